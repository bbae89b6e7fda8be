#pragma once
// Fetching a small text or picture from an address: an http:// or https:// address through
// libcurl, or a file: path read from disk (for testers and tests). A fetch never waits on a
// silent server for longer than its time-out, never keeps more than its size limit, and one
// running in the background can be cut off at once (a game that quits does not wait for it).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace ts {

struct FetchLimits {
    std::chrono::milliseconds timeout{5000};  // the whole request, connection included
    std::size_t maxBytes = std::size_t{1} << 20;
};

struct FetchResult {
    bool ok = false;      // a whole answer with status 200 (a file: always 200 when read)
    long status = 0;      // the HTTP status; 0 when no answer came
    std::string body;     // the answer's body (also kept for an error status)
    std::string problem;  // when not ok: what went wrong, in words, without the address
};

// Whether `address` is an http:// or https:// address (the scheme in any case, a host after it).
bool isWebAddress(std::string_view address);
// The path of a file: address ("file:PATH" or "file://PATH"); empty when it is none.
std::string filePathOf(std::string_view address);

// Fetches `address` now, on this thread. `cancel`, when given and set, ends the fetch at once.
FetchResult fetch(std::string_view address, const FetchLimits& limits = {},
                  const std::atomic<bool>* cancel = nullptr);

// One fetch on a thread of its own. The owner polls done() once a frame and takes the result;
// destroying it cuts the fetch off and returns within a few milliseconds.
class BackgroundFetch {
public:
    BackgroundFetch(std::string address, FetchLimits limits = {});
    ~BackgroundFetch();
    BackgroundFetch(const BackgroundFetch&) = delete;
    BackgroundFetch& operator=(const BackgroundFetch&) = delete;

    bool done() const { return state_->done.load(std::memory_order_acquire); }
    // The result once done() (moved out: call once).
    FetchResult take();

private:
    struct State {
        std::atomic<bool> done{false};
        std::atomic<bool> cancel{false};
        FetchResult result;
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

// For an owner that keeps its fetch in a pointer and polls it once a frame: the result once the
// fetch is done (the fetch is then let go), nullopt while it runs or when there is none.
std::optional<FetchResult> takeWhenDone(std::unique_ptr<BackgroundFetch>& fetch);

}  // namespace ts

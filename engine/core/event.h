#pragma once
// Event<Args...>: multicast, synchronous callbacks. subscribe() returns a handle for
// unsubscribe(). Subscribing or unsubscribing while the event is being raised is
// safe: a callback added during a raise first runs on the next raise, one removed
// during a raise is not called again.
#include <functional>
#include <vector>

namespace ts {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Handle = int;

    Handle subscribe(Callback callback) {
        subscribers_.push_back({nextHandle_, std::move(callback)});
        return nextHandle_++;
    }

    void unsubscribe(Handle handle) {
        for (auto& s : subscribers_) {
            if (s.handle == handle)
                s.handle = 0;
        }
        if (raising_ == 0)
            compact();
    }

    void clear() {
        for (auto& s : subscribers_)
            s.handle = 0;
        if (raising_ == 0)
            compact();
    }

    void raise(Args... args) {
        ++raising_;
        const size_t n = subscribers_.size();
        for (size_t i = 0; i < n; ++i) {
            if (subscribers_[i].handle == 0)
                continue;
            // Copy: the callback may unsubscribe itself or grow the list.
            Callback cb = subscribers_[i].callback;
            cb(args...);
        }
        if (--raising_ == 0)
            compact();
    }
    void operator()(Args... args) { raise(args...); }

    size_t subscriberCount() const {
        size_t n = 0;
        for (const auto& s : subscribers_)
            n += s.handle != 0;
        return n;
    }

private:
    struct Subscriber {
        Handle handle;
        Callback callback;
    };
    void compact() {
        std::erase_if(subscribers_, [](const Subscriber& s) { return s.handle == 0; });
    }

    std::vector<Subscriber> subscribers_;
    Handle nextHandle_ = 1;
    int raising_ = 0;
};

}  // namespace ts

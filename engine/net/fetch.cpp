/*
 * Turns an address into a FetchResult, through libcurl for web addresses and a disk read for file
 * ones. fetch() picks the route and blocks its caller; BackgroundFetch makes the same call on its
 * own thread. Owner and worker meet in a shared State: the worker writes the result and then sets
 * done, the owner reads the result only after seeing done, and cancel travels the other way.
 */
#include "engine/net/fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/store/read_file.h"

namespace ts {
namespace {

// The casts matter because std::tolower is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Fetches may start on several threads at once; call_once makes the others wait until the global
// set-up has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string* body;
    std::size_t maxBytes;
    bool tooBig = false;
};

// Receives each piece of the body as it arrives. The size is tested before appending, so with a
// limit of 100 and 90 bytes held, a piece of 10 is kept and one of 11 is refused whole.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooBig = true;
        return 0;  // ends the transfer
    }
    sink->body->append(data, n);
    return n;
}

FetchResult fetchFile(const std::string& path, const FetchLimits& limits) {
    FetchResult r;
    FileText read = readWholeFile(path, limits.maxBytes);
    if (!read.text) {
        r.problem = read.missing ? "no such file" : read.problem;
        return r;
    }
    r.ok = true;
    r.status = 200;
    r.body = std::move(*read.text);
    return r;
}

FetchResult fetchWeb(std::string_view address, const FetchLimits& limits, const std::atomic<bool>* cancel) {
    initCurlOnce();
    FetchResult r;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        r.problem = "the web request could not be set up";
        return r;
    }
    const std::string url(address);
    Sink sink{&r.body, limits.maxBytes};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Both lists are needed: the second one keeps a redirect from leading to another protocol,
    // such as a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tumblestick");
    curl_multi_add_handle(multi, easy);

    // Driven in short waits, so a cut-off fetch ends within one of them.
    int running = 1;
    CURLcode code = CURLE_OK;
    bool cancelled = false;
    while (running > 0) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    int left = 0;
    bool finished = false;
    // The transfer's outcome arrives as a message here, while curl_multi_perform's return code
    // speaks only for the multi handle. Without such a message, finished stays false and the
    // CURLE_OK in code is just its starting value.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
            code = msg->data.result;
            finished = true;
        }
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);

    // The order decides which reason is told. Refusing a piece also makes curl report a write
    // error, so tooBig is tested before code; a 404 is a successful transfer to curl, so the
    // status needs its own test.
    if (cancelled) {
        r.problem = "cut off";
    } else if (sink.tooBig) {
        r.problem = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (!finished) {
        r.problem = "the web request failed";
    } else if (code != CURLE_OK) {
        // curl's own words, which never hold the address.
        r.problem = curl_easy_strerror(code);
    } else if (r.status != 200) {
        r.problem = "the server answered " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(address, scheme) && address.size() > scheme.size())
            return true;
    }
    return false;
}

std::string filePathOf(std::string_view address) {
    if (startsWithNoCase(address, "file://"))
        return std::string(address.substr(7));
    if (startsWithNoCase(address, "file:"))
        return std::string(address.substr(5));
    return {};
}

FetchResult fetch(std::string_view address, const FetchLimits& limits, const std::atomic<bool>* cancel) {
    if (isWebAddress(address))
        return fetchWeb(address, limits, cancel);
    if (const std::string path = filePathOf(address); !path.empty())
        return fetchFile(path, limits);
    FetchResult r;
    r.problem = "not an http(s) address or a file: path";
    return r;
}

BackgroundFetch::BackgroundFetch(std::string address, FetchLimits limits)
    : state_(std::make_shared<State>()) {
    // The thread holds its own share of State and its own address and limits, so it touches no
    // member of this object.
    thread_ = std::thread([state = state_, address = std::move(address), limits] {
        state->result = fetch(address, limits, &state->cancel);
        state->done.store(true, std::memory_order_release);
    });
}

BackgroundFetch::~BackgroundFetch() {
    // Has to come before the join, which would otherwise wait for the fetch to run its full
    // course.
    state_->cancel.store(true, std::memory_order_relaxed);
    if (thread_.joinable())
        thread_.join();
}

FetchResult BackgroundFetch::take() {
    if (!done())
        return FetchResult{false, 0, {}, "not finished"};
    return std::move(state_->result);
}

std::optional<FetchResult> takeWhenDone(std::unique_ptr<BackgroundFetch>& fetch) {
    if (!fetch || !fetch->done())
        return std::nullopt;
    FetchResult result = fetch->take();
    fetch.reset();
    return result;
}

}  // namespace ts

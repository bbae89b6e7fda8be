/*
 * One background thread takes connections in turn: it reads a request up to its blank line, looks
 * the path up, replies and closes. Tests set answers from their own thread, so the answer map is
 * shared under a mutex, while the stop flag and the request count are atomic. A path with no
 * answer set gets a 404.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of what the game fetches: it answers every GET
// with the answer set for its path (status and body), or, for a silent path, takes the request
// and never answers. It picks a free port itself and stops when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ts::test {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;  // accept, read the request, never answer
    };

    LoopbackServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose; getsockname below then tells which port it gave.
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since serve() needs the listening socket.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // An idle thread sees the flag within one 20 ms poll. Joining comes before the closes, so
        // no descriptor is closed while serve() still uses it, and held_ needs no lock.
        stop_ = true;
        thread_.join();
        for (int fd : held_)
            ::close(fd);
        ::close(listen_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // May be called while the server runs; a later answer for the same path replaces the earlier
    // one. The path must match the request's exactly, any query string included.
    void answer(const std::string& path, Answer a) {
        std::lock_guard g(mutex_);
        answers_[path] = std::move(a);
    }
    // "http://127.0.0.1:PORT" + path.
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_.load(); }

    // A port with nothing listening on it (bound, then closed).
    static int closedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0)
                continue;
            // Counted on accept, so silent and 404 requests count too.
            ++requests_;
            std::string request;
            char buf[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{fd, POLLIN, 0};
                // A client that sends nothing for a second is given up on, so it cannot block the
                // thread for good.
                if (::poll(&q, 1, 1000) <= 0)
                    break;
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n <= 0)
                    break;
                request.append(buf, static_cast<size_t>(n));
            }
            // "GET /a.json HTTP/1.1" has its spaces at 3 and 11, giving the 7 characters
            // "/a.json".
            const size_t sp = request.find(' ');
            const size_t sp2 = request.find(' ', sp + 1);
            const std::string path = sp == std::string::npos || sp2 == std::string::npos
                                         ? ""
                                         : request.substr(sp + 1, sp2 - sp - 1);
            Answer a{404, "not here", false};
            {
                // Copied out, so the lock is not held during the write.
                std::lock_guard g(mutex_);
                if (auto it = answers_.find(path); it != answers_.end())
                    a = it->second;
            }
            if (a.silent) {
                // Kept open until destruction: closing it would show the client an ended
                // connection instead of a wait.
                held_.push_back(fd);
                continue;
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(a.status) +
                                      " X\r\nContent-Length: " + std::to_string(a.body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + a.body;
            [[maybe_unused]] const ssize_t sent = ::write(fd, reply.data(), reply.size());
            ::close(fd);
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace ts::test

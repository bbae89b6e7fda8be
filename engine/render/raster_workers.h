#pragma once
// RasterWorkers: the few threads the software raster shares out a frame's rows
// to. One pool for the program, started on first use: as many threads as the
// machine has cores, at most 4 (the environment variable TS_RENDER_THREADS sets
// another count). run() hands out task indices to the pool and to the calling
// thread, and returns when all are done.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ts {

class RasterWorkers {
public:
    static RasterWorkers& instance();
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Threads that take part in run(), the caller included (at least 1).
    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs task(0) … task(count − 1), spread over the threads; the calling thread
    // works too. Not re-entrant: one run at a time (the raster's flush).
    void run(int count, const std::function<void(int)>& task);

private:
    explicit RasterWorkers(int extraThreads);
    void work();
    void drain();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0, next_ = 0, done_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace ts

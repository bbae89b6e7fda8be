/*
 * Shares out numbered tasks among pool threads that sleep between runs. run() posts a job under
 * mutex_ and wakes them; they and the caller then pull indices in drain() until none remain, and
 * the caller waits until the finished count reaches the total.
 */
#include "engine/render/raster_workers.h"

#include <algorithm>
#include <cstdlib>

namespace ts {
namespace {
// More bands than this buys little at 1280×720: each band walks every shape's setup.
constexpr int kMaxThreads = 4;
}  // namespace

RasterWorkers& RasterWorkers::instance() {
    // TS_RENDER_THREADS=N overrides the count (1: draw on the calling thread only).
    static RasterWorkers pool([] {
        int n = static_cast<int>(std::thread::hardware_concurrency());
        if (const char* env = std::getenv("TS_RENDER_THREADS"))
            n = std::atoi(env);
        // A count of 8 clamps to 4, giving 3 extra threads beside the caller; an unknown core
        // count of 0, or a setting atoi can't read, clamps to 1 and gives none.
        return std::clamp(n, 1, kMaxThreads) - 1;
    }());
    return pool;
}

RasterWorkers::RasterWorkers(int extraThreads) {
    for (int i = 0; i < extraThreads; ++i)
        workers_.emplace_back([this] { work(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void RasterWorkers::run(int count, const std::function<void(int)>& task) {
    if (count <= 0)
        return;
    if (workers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        done_ = 0;
        // Workers compare this with the last generation they saw, so a new run wakes them once; a
        // late one finds no index left and sleeps again.
        ++generation_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock lock(mutex_);
    // Running out of indices isn't enough: a worker may still be inside its last task, using the
    // caller's function object.
    finished_.wait(lock, [this] { return done_ == count_; });
    task_ = nullptr;
}

// Takes tasks until none are left.
void RasterWorkers::drain() {
    for (;;) {
        int index;
        const std::function<void(int)>* task;
        {
            std::lock_guard lock(mutex_);
            if (!task_ || next_ >= count_)
                return;
            index = next_++;
            task = task_;
        }
        (*task)(index);
        bool last;
        {
            std::lock_guard lock(mutex_);
            last = ++done_ == count_;
        }
        if (last)
            finished_.notify_all();
    }
}

void RasterWorkers::work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
        }
        drain();
    }
}

}  // namespace ts

#include "platform/render/RasterWorkers.h"

#include <algorithm>

namespace ql {

RasterWorkers& RasterWorkers::Shared() {
    static RasterWorkers workers;
    return workers;
}

RasterWorkers::RasterWorkers() { SetThreads(0); }

RasterWorkers::~RasterWorkers() { Stop(); }

void RasterWorkers::SetThreads(int threads) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __EMSCRIPTEN__
    threads = 1;  // the browser build has no threads: every band is drawn on the calling thread
#endif
    threads = std::clamp(threads, 1, kMaxThreads);
    if (threads == threads_ && static_cast<int>(pool_.size()) == threads - 1) return;
    Stop();
    Start(threads);
}

void RasterWorkers::Start(int threads) {
    threads_ = threads;
    stopping_ = false;
    // The workers start when first needed: a program that never draws in software keeps none.
}

void RasterWorkers::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : pool_) t.join();
    pool_.clear();
    stopping_ = false;
}

void RasterWorkers::Drain(int thread) {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_; i = next_.fetch_add(1, std::memory_order_relaxed))
        (*job_)(i, thread);
}

void RasterWorkers::Work(int thread, unsigned seen) {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || batch_ != seen; });
            if (stopping_) return;
            seen = batch_;
        }
        Drain(thread);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--busy_ == 0) done_.notify_one();
    }
}

void RasterWorkers::Run(int count, const std::function<void(int job, int thread)>& job) {
    if (count <= 0) return;
    if (threads_ <= 1 || count == 1) {
        for (int i = 0; i < count; ++i) job(i, 0);
        return;
    }
    if (pool_.empty()) {
        // New workers wait for the next batch, not for one that was run before they came.
        const unsigned current = batch_;
        for (int t = 1; t < threads_; ++t) pool_.emplace_back([this, t, current] { Work(t, current); });
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        busy_ = static_cast<int>(pool_.size());
        ++batch_;
    }
    wake_.notify_all();
    Drain(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
}

}  // namespace ql

#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ql {

/// The threads that draw software frames: Run() hands out jobs 0 .. count−1 to the calling
/// thread and the workers, each job to one of them, and returns when all are done. The workers
/// wait for work between frames and cost nothing then. One set for the process (see Shared()).
class RasterWorkers {
public:
    /// At most this many threads draw (the calling thread included).
    static constexpr int kMaxThreads = 16;

    /// The process's set.
    static RasterWorkers& Shared();

    ~RasterWorkers();

    /// Threads to draw with, the calling one included: 0 picks one per core (at most
    /// kMaxThreads), 1 draws on the calling thread alone.
    void SetThreads(int threads);
    int threads() const { return threads_; }

    /// Runs `job(i, thread)` for every i in 0 .. count−1, `thread` in 0 .. threads()−1 naming the
    /// thread running it (for per-thread scratch), and waits for all of them.
    void Run(int count, const std::function<void(int job, int thread)>& job);

private:
    RasterWorkers();
    void Start(int threads);
    void Stop();
    /// A worker's loop: each batch after `seen`, once.
    void Work(int thread, unsigned seen);
    void Drain(int thread);

    int threads_ = 1;
    std::vector<std::thread> pool_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;         // workers still inside the current batch
    unsigned batch_ = 0;   // bumped for every Run, so a worker takes each batch once
    bool stopping_ = false;
};

}  // namespace ql

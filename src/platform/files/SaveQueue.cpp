#include "platform/files/SaveQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/FileRead.h"

namespace ql {
namespace {

struct Job {
    std::filesystem::path path;
    std::string content;
};

struct Outcome {
    std::filesystem::path path;
    std::string reason;  // empty: written
};

// Jobs go: frame (main thread only) -> queue (writer takes the front) -> running -> disk.
class Writer {
public:
    ~Writer() {
        Hand(std::move(frame));
        Stop();
    }

    bool background = false;
    bool failing = false;   // main thread: the last reported write failed
    std::deque<Job> frame;  // main thread only, in the order of first write in the frame
    std::set<std::filesystem::path> folders;  // main thread: folders known to exist

    void Hand(std::deque<Job>&& jobs) {
        if (jobs.empty()) return;
        {
            std::lock_guard lock(mutex_);
            for (Job& job : jobs) {
                Job* waiting = Find(queue_, job.path);
                if (waiting) waiting->content = std::move(job.content);
                else queue_.push_back(std::move(job));
            }
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        jobs.clear();
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    }

    std::vector<Outcome> TakeOutcomes() {
        std::lock_guard lock(mutex_);
        return std::exchange(outcomes_, {});
    }

    // Whether `path` is queued or running; its newest content is copied to `out` when given
    // (frame first: main thread only).
    bool Newest(const std::filesystem::path& path, std::string* out) {
        auto take = [&](const std::string& content) {
            if (out) out->assign(content);
            return true;
        };
        if (Job* job = Find(frame, path)) return take(job->content);
        std::lock_guard lock(mutex_);
        if (Job* job = Find(queue_, path)) return take(job->content);
        if (running_ && running_->path == path) return take(running_->content);
        return false;
    }

    std::uint64_t Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

    static Job* Find(std::deque<Job>& jobs, const std::filesystem::path& path) {
        for (Job& job : jobs)
            if (job.path == path) return &job;
        return nullptr;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    // Takes everything queued at once: each file is replaced (its content fsynced before the
    // rename), then each folder written into is fsynced once for all of them.
    void Run() {
        std::unique_lock lock(mutex_);
        std::set<std::filesystem::path> folders;
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, everything written
            while (!queue_.empty()) {
                running_ = std::move(queue_.front());
                queue_.pop_front();
                lock.unlock();
                std::string reason;
                const bool ok = AtomicFile::WriteUnsyncedFolder(running_->path, running_->content, &reason);
                if (ok) folders.insert(running_->path.has_parent_path() ? running_->path.parent_path() : ".");
                lock.lock();
                if (queue_.empty()) {
                    // The last of the batch: its folders are made durable before it counts as done.
                    lock.unlock();
                    for (const auto& folder : folders) AtomicFile::SyncFolder(folder);
                    folders.clear();
                    lock.lock();
                }
                outcomes_.push_back({running_->path, ok ? std::string() : reason});
                if (ok) ++written_;
                running_.reset();
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::optional<Job> running_;
    std::vector<Outcome> outcomes_;
    std::uint64_t written_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

// Reports the writer's outcomes in order; false when one of them failed.
bool Report() {
    bool ok = true;
    for (const Outcome& o : TheWriter().TakeOutcomes()) {
        TheWriter().failing = !o.reason.empty();
        if (o.reason.empty()) {
            DataWriteReport::Succeeded();
        } else {
            ok = false;
            DataWriteReport::Failed(o.path, o.reason);
        }
    }
    return ok;
}

// Whether the folder of `path` exists or could be made (main thread; remembered once it does).
bool FolderReady(Writer& writer, const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (writer.folders.contains(folder)) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return false;
    writer.folders.insert(folder);
    return true;
}

}  // namespace

bool SaveQueue::Write(const std::filesystem::path& path, std::string content, std::string* reason) {
    Writer& writer = TheWriter();
    // A folder that cannot be written is told to the caller at once: while writes fail, or where
    // the folder cannot be made, the write happens here, after everything queued before it.
    const bool here = !writer.background || writer.failing || !FolderReady(writer, path);
    if (here) {
        Flush();  // in order after everything queued, and never beside the writer
        std::string why;
        const bool ok = AtomicFile::Write(path, content, &why);
        writer.failing = !ok;
        if (!ok) {
            if (reason) *reason = why;
            else DataWriteReport::Failed(path, why);
            return false;
        }
        if (!reason) DataWriteReport::Succeeded();
        return true;
    }
    if (Job* job = Writer::Find(writer.frame, path)) job->content = std::move(content);
    else writer.frame.push_back({path, std::move(content)});
    return true;
}

std::optional<std::string> SaveQueue::Read(const std::filesystem::path& path) {
    std::string content;
    if (!ReadInto(path, content)) return std::nullopt;
    return content;
}

bool SaveQueue::ReadInto(const std::filesystem::path& path, std::string& out) {
    return TheWriter().Newest(path, &out) || FileRead::Into(path, out);
}

bool SaveQueue::Exists(const std::filesystem::path& path) {
    if (Pending(path)) return true;
    std::error_code ec;
    return std::filesystem::exists(path, ec) || ec;
}

bool SaveQueue::Pending(const std::filesystem::path& path) { return TheWriter().Newest(path, nullptr); }

void SaveQueue::EndFrame() {
    Writer& writer = TheWriter();
    writer.Hand(std::move(writer.frame));
    Report();
}

bool SaveQueue::Flush() {
    Writer& writer = TheWriter();
    writer.Hand(std::move(writer.frame));
    writer.WaitIdle();
    return Report();
}

void SaveQueue::SetBackground(bool on) {
    if (!on) Flush();
#ifdef __EMSCRIPTEN__
    on = false;  // the browser build has no threads: every save is written at once, between frames
#endif
    TheWriter().background = on;
}

bool SaveQueue::Background() { return TheWriter().background; }

std::uint64_t SaveQueue::FilesWritten() { return TheWriter().Written(); }

}  // namespace ql

#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ql {

/// Saves of the data directory's files without waiting on the disk. While the queue runs in the
/// background (an engine is alive: Engine turns it on and off), Write only keeps the new content;
/// at the end of the frame (EndFrame) the frame's writes, one per file whatever number of times
/// the file was written in the frame, go to one writer thread, which replaces each file in the
/// order they were first written with AtomicFile::Write (temporary file, fsync, rename, fsync of
/// the folder). A file still waiting for the writer when it is written again is written once,
/// with the newest content. The writer starts on a batch as soon as it is handed over, so a file
/// is on disk a few milliseconds after its frame.
///
/// Reads see the newest content: Read and Exists answer from the queue first, then the disk.
/// Flush waits until everything written so far is on disk (purchases, claims, quitting).
/// Without the background, Write replaces the file at once on the calling thread.
///
/// Failed writes are reported on the main thread (DataWriteReport) at the next EndFrame or Flush.
/// All calls except the writer's own work come from the main thread.
class SaveQueue {
public:
    /// Replaces `path` with `content` (see above). False only when, without the background, the
    /// write failed (reported through DataWriteReport unless `reason` is given).
    static bool Write(const std::filesystem::path& path, std::string content, std::string* reason = nullptr);
    /// The newest content of `path`: queued or being written, else the file; nullopt when neither.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Read into `out`, whose memory is reused; false, with `out` empty, when neither exists.
    static bool ReadInto(const std::filesystem::path& path, std::string& out);
    /// Whether `path` is queued, being written, or exists (or cannot be looked at).
    static bool Exists(const std::filesystem::path& path);
    /// Whether a write of `path` is waiting or running.
    static bool Pending(const std::filesystem::path& path);

    /// Hands the frame's writes to the writer and reports failed writes.
    static void EndFrame();
    /// Hands everything over and waits until it is on disk; false when a write since the last
    /// EndFrame or Flush failed (each failure is reported through DataWriteReport).
    static bool Flush();

    /// Turns the background on or off; turning it off flushes first.
    static void SetBackground(bool on);
    static bool Background();

    /// Files replaced on disk by the writer since the start (benchmarks).
    static std::uint64_t FilesWritten();
};

}  // namespace ql

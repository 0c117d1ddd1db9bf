#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ql {

/// Whole-file reads and crash-safe whole-file replacement.
class AtomicFile {
public:
    /// Replaces `path` with `content`: writes a temporary file beside it, flushes and fsyncs it,
    /// renames it over the target and fsyncs the directory. An interruption at any point leaves
    /// either the old or the new content, never a missing or cut-short file.
    /// Returns false when the file could not be written: with `reason` given, the reason goes
    /// there ("No space left on device") and nothing is logged; without it, it is logged.
    static bool Write(const std::filesystem::path& path, std::string_view content, std::string* reason = nullptr);

    /// The temporary file Write uses beside `path` (left behind only when the process is killed).
    static std::filesystem::path TemporaryOf(const std::filesystem::path& path);
    static constexpr std::string_view kTemporarySuffix = ".tmp";

    /// Reads the whole file; nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    /// Moves a damaged file aside as "<name>.corrupt-YYYYMMDD-HHMMSS" (a counter is added when
    /// that name exists). Returns the new path, or an empty path when the rename failed.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

}  // namespace ql

#pragma once
#include <string>
#include <string_view>

namespace ql {

/// The platform log: one line per call to standard error, prefixed with the level. Warnings and
/// errors always go out; information and debug lines only with verbose logging (--verbose).
/// Tests can capture the lines with Log::SetSink (which gets information lines too).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = void (*)(Level, std::string_view);

    static void Write(Level level, std::string_view line);
    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    /// Debug lines are dropped unless verbose logging is on.
    static void Debug(std::string_view line) { Write(Level::Debug, line); }

    /// Replaces the output (nullptr restores standard error). Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void SetVerbose(bool verbose);
    static bool verbose();
    /// Silences Info and Debug lines (warnings and errors still go out).
    static void SetQuiet(bool quiet);
};

}  // namespace ql

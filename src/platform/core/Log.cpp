#include "platform/core/Log.h"

#include <cstdio>

namespace ql {
namespace {
Log::Sink g_sink = nullptr;
bool g_verbose = false;
bool g_quiet = false;

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return "debug";
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
    if (level == Level::Debug && !g_verbose) return;
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    // Standard error is for what a user must act on: warnings and errors. Information lines
    // ("PlayerDie 1") go there only with --verbose.
    if (level == Level::Info && (g_quiet || !g_verbose)) return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = g_sink;
    g_sink = sink;
    return previous;
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }
bool Log::verbose() { return g_verbose; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace ql

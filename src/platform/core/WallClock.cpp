#include "platform/core/WallClock.h"

#include <cstdio>

namespace ql {
namespace {
bool g_simulated = false;
WallClock::TimePoint g_simStart{};
double g_simElapsed = 0.0;
double g_offset = 0.0;
}  // namespace

WallClock::TimePoint WallClock::Now() {
    auto base = g_simulated ? g_simStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double>(g_simElapsed))
                            : std::chrono::system_clock::now();
    return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(g_offset));
}

std::tm WallClock::LocalNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void WallClock::Simulate(TimePoint start) {
    g_simulated = true;
    g_simStart = start;
    g_simElapsed = 0.0;
}

void WallClock::UseSystemClock() {
    g_simulated = false;
    g_simElapsed = 0.0;
}

bool WallClock::simulated() { return g_simulated; }
void WallClock::AddOffset(double seconds) { g_offset += seconds; }

void WallClock::Advance(double seconds) {
    if (g_simulated) g_simElapsed += seconds;
}

std::optional<WallClock::TimePoint> WallClock::ParseLocal(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    std::tm tm{};
    int y, mo, d, h, mi, s;
    char tail;
    std::string buf(text);
    if (std::sscanf(buf.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    if (buf[4] != '-' || buf[7] != '-' || buf[10] != ' ' || buf[13] != ':' || buf[16] != ':') return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

std::string WallClock::FormatLocal(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace ql

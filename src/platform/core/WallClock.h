#pragma once
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ql {

/// The device's local wall-clock time, injectable for tests and automation. By default it is the
/// system clock. A simulated clock starts at a given local time and advances with the engine's
/// unscaled frame time, so headless runs see the same dates on every run. An offset can be added
/// to either ("advance-clock").
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Broken-down local time of Now().
    static std::tm LocalNow();

    /// Starts a simulated clock at `start` (advanced by Advance()).
    static void Simulate(TimePoint start);
    static void UseSystemClock();
    static bool simulated();
    /// Moves the clock forward (or back, with a negative value) by `seconds`.
    static void AddOffset(double seconds);
    /// Called by the engine once per frame with the unscaled frame time.
    static void Advance(double seconds);

    /// Parses "YYYY-MM-DD HH:MM:SS" (local time): two digits for every field but the year's four,
    /// a day that exists in that month, 00:00:00 to 23:59:59, and a year from kFirstYear to
    /// kLastYear (what the clock can hold). nullopt when the text is not such a time; `why`, when
    /// given, then says what is wrong.
    static std::optional<TimePoint> ParseLocal(std::string_view text, std::string* why = nullptr);
    static constexpr int kFirstYear = 1678;
    static constexpr int kLastYear = 2261;
    /// Formats as "YYYY-MM-DD HH:MM:SS" in local time.
    static std::string FormatLocal(TimePoint t);
};

}  // namespace ql

#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// A calendar date and time of day with 100-nanosecond resolution (ticks counted from
/// 0001-01-01T00:00:00), tagged with its kind: local wall-clock time, universal time, or
/// unspecified. This is the form record files store ("2019-05-01T21:04:09.5+07:00"). The default
/// value is 0001-01-01T00:00:00 of unspecified kind, the constructor value of a record field.
/// Local conversions use the process's time zone (TZ).
class DateTime {
public:
    enum class Kind : std::uint8_t { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    /// Ticks of 9999-12-31T23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    /// `ticks` is clamped to the valid range.
    DateTime(std::int64_t ticks, Kind kind);

    /// Builds a value from calendar fields; false in `ok` (when given) if a field is out of range,
    /// in which case the default value is returned.
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t fractionTicks, Kind kind, bool* ok = nullptr);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t, Kind kind);
    /// The current local time, read from the game's wall clock (ql::WallClock).
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Ticks below the second (0 to 9,999,999).
    std::int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }
    /// 0 Sunday … 6 Saturday.
    int DayOfWeek() const;

    /// The same instant as local time. Unspecified values are taken as universal time, as the
    /// original platform does.
    DateTime ToLocalTime() const;
    /// The same instant as universal time. Unspecified values are taken as local time.
    DateTime ToUniversalTime() const;
    /// The instant on the system clock; dates outside the clock's range (about 1678 to 2262) give
    /// its first or last instant.
    std::chrono::system_clock::time_point ToTimePoint() const;
    /// Offset of the local time zone from universal time at this local wall-clock time, seconds.
    std::int64_t LocalUtcOffsetSeconds() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    /// Wall-clock difference in seconds (kinds are not looked at, as on the original platform).
    double operator-(const DateTime& other) const {
        return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(TicksPerSecond);
    }

    /// Same instant: both values are brought to universal time (unspecified ones count as local)
    /// unless both are unspecified, which compare by their ticks.
    friend bool SameInstant(const DateTime& a, const DateTime& b);
    friend bool operator==(const DateTime& a, const DateTime& b) { return SameInstant(a, b); }

    /// The XML Schema round-trip form used by record files: "2019-05-01T21:04:09.5+07:00" for local
    /// time, a "Z" suffix for universal time, no suffix for unspecified kind; up to seven fraction
    /// digits with trailing zeros dropped.
    std::string ToXmlString() const;
    /// Parses the XML Schema dateTime (or date) forms. A value with "Z" or an offset is converted
    /// to local time; one without keeps unspecified kind. False when the text is not such a value.
    static bool TryParseXml(std::string_view text, DateTime& out);
    /// Reads `count` decimal digits of `text` from `pos` into `value`; false when any is missing
    /// or not a digit (the date parsers' building block).
    static bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value);

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

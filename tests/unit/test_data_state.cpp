// Process-wide values, the preference date layouts and date arithmetic.
#include <gtest/gtest.h>

#include "ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "data/DateTime.h"
#include "data/PublicClass.h"
#include "data/Stamp.h"
#include "data/resultStatic.h"
#include "platform/core/WallClock.h"

TEST(Stamps, WriteAndReadExactlyTheTwoLayouts) {
    // The fraction is one tick of 100 ns short of a full second, so a Format that rounded would
    // write 21:04:10. Cutting it off gives 21:04:09, and reading that back lands 0.9999999 s
    // before the start value.
    const DateTime t = DateTime::FromParts(2020, 11, 2, 21, 4, 9, 9'999'999, DateTime::Kind::Local);
    EXPECT_EQ(Stamp::Format(t), "2020-11-02 21:04:09");
    EXPECT_EQ(Stamp::FormatDate(t), "20201102");
    DateTime back;
    ASSERT_TRUE(Stamp::TryParse("2020-11-02 21:04:09", back));
    EXPECT_EQ(back - t, -0.9999999);  // fractions are not written
    ASSERT_TRUE(Stamp::TryParseDate("20201102", back));
    EXPECT_EQ(back.Hour(), 0);
    // The layout is fixed in width and separators, and the values must exist in the calendar: a
    // one-digit day, a T, missing seconds and a leading space fail on form, while month 13, 30
    // February and hour 24 fail on value.
    for (const char* bad : {"2020-11-2 21:04:09", "2020-11-02T21:04:09", "2020-11-02 21:04", " 2020-11-02 21:04:09",
                            "2020-13-02 21:04:09", "2020-02-30 10:00:00", "2020-11-02 24:00:00", ""})
        EXPECT_FALSE(Stamp::TryParse(bad, back)) << bad;
    for (const char* bad : {"2020112", "2020-11-02", "20201131", "2020110a"}) EXPECT_FALSE(Stamp::TryParseDate(bad, back)) << bad;
}

TEST(Stamps, ElapsedTimeAcrossADaylightSavingChangeIsWallClockTime) {
    ScopedTimeZone tz("Europe/Paris");
    DateTime before, after;
    // Paris clocks jump from 02:00 to 03:00 that night. The texts read 80 minutes apart, but in
    // UTC they are 00:50 and 01:10, so 20 minutes really passed.
    ASSERT_TRUE(Stamp::TryParse("2021-03-28 01:50:00", before));
    ASSERT_TRUE(Stamp::TryParse("2021-03-28 03:10:00", after));
    EXPECT_EQ(after - before, 80 * 60);  // the stored texts are subtracted as they read
    EXPECT_EQ(after.ToUniversalTime() - before.ToUniversalTime(), 20 * 60);
    EXPECT_EQ(after.DayOfWeek(), 0);  // a Sunday
}

TEST(Stamps, NowFollowsTheGameClock) {
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");
    auto start = ql::WallClock::ParseLocal("2020-11-02 21:04:09");
    ASSERT_TRUE(start);
    // The simulated clock is shared by the whole process, so the test has to end with
    // UseSystemClock or later tests would run in 2020. The zone is seven hours ahead of UTC, hence
    // 14:04:09Z below.
    ql::WallClock::Simulate(*start);
    EXPECT_EQ(Stamp::Now(), "2020-11-02 21:04:09");
    EXPECT_EQ(Stamp::Today(), "20201102");
    EXPECT_EQ(DateTime::Now().ToXmlString(), "2020-11-02T21:04:09+07:00");
    EXPECT_EQ(DateTime::UtcNow().ToXmlString(), "2020-11-02T14:04:09Z");
    ql::WallClock::UseSystemClock();
}

TEST(WallClockText, OnlyRealTimesTheClockCanHoldAreAccepted) {
    ScopedTimeZone tz("Europe/Paris");
    // The second and third texts are the first and last seconds of the accepted years. The last
    // one is the epoch itself, as Paris was at UTC+1, so a time of zero must not be taken for a
    // failure.
    for (const char* good : {"2020-02-29 23:59:59", "1678-01-01 00:00:00", "2261-12-31 23:59:59", "1970-01-01 01:00:00"})
        EXPECT_TRUE(ql::WallClock::ParseLocal(good)) << good;
    // The second field is a word that the reported reason must contain, so a text has to be
    // refused for the expected cause. Negative parts count as badly written, not as a time out of
    // range.
    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"2020-01-01 -1:-1:-1", "written"},  {"2020-02-31 10:00:00", "day"},       {"2019-02-29 10:00:00", "day"},
        {"2020-13-01 10:00:00", "month"},    {"2020-00-10 10:00:00", "month"},     {"2020-01-01 24:00:00", "time of day"},
        {"2020-01-01 10:60:00", "time of day"}, {"2020-01-01 10:00:60", "time of day"}, {"1677-12-31 23:59:59", "year"},
        {"2262-01-01 00:00:00", "year"},     {"9999-12-31 23:59:59", "year"},      {"+020-01-01 10:00:00", "written"},
        {"2020-01-01 10:00:00 ", "written"}, {"2020-1-01 10:00:00", "written"},    {"", "written"},
    };
    for (const auto& c : bad) {
        std::string why;
        EXPECT_FALSE(ql::WallClock::ParseLocal(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

TEST(WallClockText, MovingTheClockFarStopsAtItsEnds) {
    ql::WallClock::Simulate(*ql::WallClock::ParseLocal("2261-12-31 00:00:00"));
    // A billion seconds is about 31 years, far past the last moment the clock can hold, so the sum
    // must stop at max instead of wrapping round to a time in the past.
    ql::WallClock::AddOffset(1e9);
    EXPECT_EQ(ql::WallClock::Now(), ql::WallClock::TimePoint::max());
    ql::WallClock::AddOffset(-3e9);
    EXPECT_LT(ql::WallClock::Now(), *ql::WallClock::ParseLocal("2261-12-31 00:00:00"));
    // The three offsets add up to zero, so no shift is carried over into later tests.
    ql::WallClock::AddOffset(2e9);
    ql::WallClock::UseSystemClock();
}

TEST(DateTimes, TheRecordDefaultAndTheLastDayConvertToTheEndsOfTheClock) {
    ScopedTimeZone tz("America/New_York");
    using Clock = std::chrono::system_clock;
    // Both values lie far outside the range of system_clock, so the conversion clamps them to its
    // ends. A date within the range converts exactly, and being of Kind Utc it is not moved by the
    // New York zone.
    EXPECT_EQ(DateTime().ToTimePoint(), Clock::time_point::min());
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTime::Kind::Utc).ToTimePoint(), Clock::time_point::max());
    const DateTime within = DateTime::FromParts(2020, 11, 2, 21, 4, 9, 0, DateTime::Kind::Utc);
    EXPECT_EQ(Clock::to_time_t(within.ToTimePoint()), 1604351049);
}

TEST(ProcessWideValues, StartWithTheirDesignedValues) {
    // These are process-wide values, so the checks count on nothing in the same process having
    // changed them earlier.
    EXPECT_FLOAT_EQ(PublicClass::dpp, 16.6f / 1280.0f);
    EXPECT_EQ(PublicClass::level, 1);
    EXPECT_FALSE(PublicClass::IsTryGame);
    EXPECT_FLOAT_EQ(PublicClass::sound, 0.4f);
    EXPECT_FLOAT_EQ(PublicClass::music, 0.4f);
    EXPECT_TRUE(PublicClass::stringNotify.IsNull());
    EXPECT_FALSE(PublicClass::Player.has_value());
    EXPECT_TRUE(resultStatic::win);

    // Both are first moved away from their defaults, so Reset has to change them for the checks to
    // pass. A win is the default result.
    resultStatic::Score = 30;
    resultStatic::win = false;
    resultStatic::Reset();
    EXPECT_EQ(resultStatic::Score, 0);
    EXPECT_TRUE(resultStatic::win);
}

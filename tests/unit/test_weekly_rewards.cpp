// The weekly rewards: the weekday from a date server (a loopback server started here, never any
// other address), the device clock on any failure, one claim per day, and the weekly restart.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "MenuFixture.h"
#include "ScopedTimeZone.h"
#include "data/RewardDbs.h"
#include "economy/ItemRewardLoad.h"
#include "economy/ItemRewardShow.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"
#include "platform/net/LoopbackHttpServer.h"
#include "services/NetworkDate.h"

using ql::PreferenceStore;

namespace {
// Wraps the given header lines in a complete 200 reply without a body. Each header must bring its
// own \r\n, because the fixed lines follow directly; the zero Content-Length and the closing
// connection tell the client not to wait for more.
std::string Reply(const std::string& headers) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}
// 5 October 2020 was a Monday, so weekday and date agree. It also differs from the fixture's
// Thursday, which lets a test tell from the row alone which source decided.
const std::string kMondayReply = Reply("Date: Mon, 05 Oct 2020 10:00:00 GMT\r\n");
}  // namespace

class WeeklyRewardTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        UseServer("");  // never the shipped address
        SetClock("2026-01-08 12:00:00");  // the device says Thursday
    }
    // The settings are changed through static calls and do not belong to the fixture object, so
    // whatever a test overrides is put back here before the next one runs.
    void TearDown() override {
        UseServer("");
        ql::Settings::Override("online", "true");
        ql::Settings::Override("dateTimeoutMs", "3000");
        MenuTest::TearDown();
    }
    // The address gets quotes of its own because the setting's value is passed as source text: a
    // string needs them, while true or 3000 go in bare.
    static void UseServer(const std::string& url) { ql::Settings::Override("dateServer", "\"" + url + "\""); }

    /// Opens the screen and runs frames (in real time) until the rows are built; the seconds it took.
    double OpenRewards() {
        // Timed on the steady clock, since SetClock changes the date the screen sees. The loop
        // gives up after 6 seconds, well above the 3 second date wait, so a wait that is too long
        // is still measured. The short sleep lets real time pass for the reply to arrive.
        const auto start = std::chrono::steady_clock::now();
        Open("rewardMenu", 2);
        auto* list = engine->FindObjectOfType<ItemRewardLoad>();
        // EXPECT does not stop the function, so the loop below tests the pointer again. ASSERT
        // cannot be used here, as it needs a function returning void.
        EXPECT_NE(list, nullptr);
        while (list && !list->Built() && std::chrono::steady_clock::now() - start < std::chrono::seconds(6)) {
            EXPECT_TRUE(Shown("Spinner")) << "the spinner shows while the date is asked for";
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Frames(3);
        EXPECT_FALSE(Shown("Spinner"));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Days count from 1 for Monday to 7 for Sunday; -1 means there is no list and matches no day.
    int Today() const {
        auto* list = engine->FindObjectOfType<ItemRewardLoad>();
        return list ? list->indexDay : -1;
    }
    // A missing button counts as unusable, so a false result alone does not show that the button
    // is there.
    bool ClaimUsable() const {
        auto* b = ButtonAt("GetReward");
        return b && b->interactable;
    }
    /// Chooses a day's row; the claim button's label.
    std::string Choose(int day) {
        EXPECT_TRUE(Tap("ItemReward" + std::to_string(day) + "/ShowReward"));
        return TextOf("GetReward");
    }
};

TEST_F(WeeklyRewardTest, TheServersMondayDecidesNotTheDevice) {
    ScopedTimeZone zone("Europe/Berlin");  // 10:00 GMT is 12:00 Monday there
    ql::LoopbackHttpServer server(kMondayReply);
    ASSERT_FALSE(server.Url().empty());
    UseServer(server.Url());
    OpenRewards();
    EXPECT_EQ(Today(), 1);
    EXPECT_EQ(TextOf("ItemReward1/ShowReward/TextName"), "Monday");
    EXPECT_EQ(TextOf("ItemReward4/ShowReward/TextName"), "Thusday");
    EXPECT_TRUE(Shown("ItemReward1/Highlight"));
    EXPECT_FALSE(Shown("ItemReward4/Highlight"));
    EXPECT_EQ(TextOf("GetReward"), "500 Gold") << "today's row is shown from the start";
    EXPECT_TRUE(ClaimUsable());
    // The other six rows can be looked at, past and coming days alike, but the claim button
    // refuses each of them.
    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Choose(day), "Can't receive");
        EXPECT_FALSE(ClaimUsable());
    }
}

TEST_F(WeeklyRewardTest, AnyFailureFallsBackToTheDeviceWeekday) {
    struct Case {
        const char* what;
        std::optional<std::string> reply;  // nullopt: no server at all (a closed port)
        bool online;
    };
    // Each bad reply is wrong in one respect. 5 October 1970 was a Monday too, so only its year
    // can rule it out, while the Tuesday contradicts its own date. The offline case has a good
    // Monday reply waiting, so a 4 there shows that the server was not used.
    const Case cases[] = {
        {"no date header", Reply("Server: test\r\n"), true},
        {"garbage", Reply("Date: yesterday, around noon\r\n"), true},
        {"not the HTTP form", Reply("Date: 2020-10-05T10:00:00Z\r\n"), true},
        {"a weekday that does not match", Reply("Date: Tue, 05 Oct 2020 10:00:00 GMT\r\n"), true},
        {"outside the sane range", Reply("Date: Mon, 05 Oct 1970 10:00:00 GMT\r\n"), true},
        {"nobody listening", std::nullopt, true},
        {"offline", kMondayReply, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one turn of the loop: it has to be up while the screen asks for the date, and
        // it is gone before the next case sets its own address.
        std::optional<ql::LoopbackHttpServer> server;
        if (c.reply) {
            server.emplace(*c.reply);
            UseServer(server->Url());
        } else {
            // A server is started only to be given a port and is closed at the end of the inner
            // scope, which leaves a port where nobody listens.
            int port = 0;
            { ql::LoopbackHttpServer closed(kMondayReply); port = closed.Port(); }
            UseServer("http://127.0.0.1:" + std::to_string(port) + "/");
        }
        ql::Settings::Override("online", c.online ? "true" : "false");
        OpenRewards();
        EXPECT_EQ(Today(), 4) << "the device's Thursday";
        EXPECT_EQ(TextOf("GetReward"), "5 IAP");
    }
}

TEST_F(WeeklyRewardTest, AServerThatNeverAnswersGivesTheDeviceWeekdayWithinThreeSeconds) {
    ql::LoopbackHttpServer silent("");
    UseServer(silent.Url());
    EXPECT_EQ(NetworkDate::TimeoutMs(), 3000);
    ql::Settings::Override("dateTimeoutMs", "60000");
    EXPECT_EQ(NetworkDate::TimeoutMs(), NetworkDate::MaxWaitMs) << "no setting makes a player wait longer";
    // The 60000 setting is still in force here, so finishing in time shows that the cap governs
    // the real wait and not just the reported number. The half second above 3 covers opening the
    // screen and its last frames.
    const double seconds = OpenRewards();
    EXPECT_LT(seconds, 3.5);
    EXPECT_EQ(Today(), 4);
}

TEST_F(WeeklyRewardTest, OnePressPaysOnceAndSaysSo) {
    SetClock("2026-01-05 12:00:00");  // Monday
    ql::Settings::Override("online", "false");
    OpenRewards();
    ASSERT_EQ(Today(), 1);
    // Looking at other days first changes nothing about what the press pays.
    Choose(3);
    Choose(6);
    EXPECT_EQ(Choose(1), "500 Gold");
    // No frame runs between the two presses, so the second must be refused at once and cannot rely
    // on a later redraw of the button.
    ASSERT_TRUE(Tap("GetReward"));
    EXPECT_FALSE(Tap("GetReward"));
    Frames(2);
    // A second payment would make this 1000. The record list counts from 0, so Monday, day 1, is
    // entry 0.
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 500);
    EXPECT_EQ(LoadRecord<RewardDbs>().RewardDbList[0].Status, 1);
    EXPECT_EQ(PublicClass::indexNotify, ItemRewardShow::NoticeReceived);
    EXPECT_EQ(PublicClass::stringNotify.str(), "Received 500 Gold");
    EXPECT_TRUE(engine->IsSceneLoaded("notifyBox"));
    EXPECT_EQ(TextOf("GetReward"), "Received");
    EXPECT_EQ(Choose(2), "Can't receive");
    EXPECT_EQ(Choose(1), "Received");
    EXPECT_FALSE(ClaimUsable());
}

TEST_F(WeeklyRewardTest, ANewWeekClearsLastWeeksClaimsOnce) {
    ql::Settings::Override("online", "false");
    // All days start as claimed, so a day the restart missed would show up as a 1.
    EditRecord<RewardDbs>([](RewardDbs& r) {
        for (RewardDb& day : r.RewardDbList) day.Status = 1;
    });
    // The key holds the Monday of the week last seen, as year, month and day. A visit whose own
    // Monday differs from it starts a new week.
    PreferenceStore::SetString(ItemRewardLoad::WeekKey, "20251229");  // last week's Monday

    SetClock("2026-01-05 09:00:00");  // the next Monday
    OpenRewards();
    for (const RewardDb& day : LoadRecord<RewardDbs>().RewardDbList) EXPECT_EQ(day.Status, 0) << day.IdReward;
    EXPECT_EQ(PreferenceStore::GetString(ItemRewardLoad::WeekKey), "20260105");
    // Claimed after the restart, so that a second clearing in the same week would be seen as a
    // status of 0 below.
    ASSERT_TRUE(Tap("GetReward"));

    // A second visit the same Monday, and one later that week, clear nothing.
    for (const char* when : {"2026-01-05 18:00:00", "2026-01-11 23:59:00"}) {
        SCOPED_TRACE(when);
        SetClock(when);
        OpenRewards();
        EXPECT_EQ(LoadRecord<RewardDbs>().RewardDbList[0].Status, 1);
    }
    // The week after starts over, even on a Wednesday.
    SetClock("2026-01-14 08:00:00");
    OpenRewards();
    EXPECT_EQ(LoadRecord<RewardDbs>().RewardDbList[0].Status, 0);
}

TEST(HttpDate, OnlyTheExactHttpFormParses) {
    // In UTC the local hour equals the GMT hour, so the 10 can be checked directly although the
    // result is local time.
    ScopedTimeZone zone("UTC");
    const auto good = NetworkDate::ParseHttpDate("Mon, 05 Oct 2020 10:00:00 GMT");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Year(), 2020);
    EXPECT_EQ(good->Month(), 10);
    EXPECT_EQ(good->Day(), 5);
    EXPECT_EQ(good->Hour(), 10);
    EXPECT_EQ(good->GetKind(), DateTime::Kind::Local);
    // Most of these differ from the good date in one spot: a digit short, a letter's case, the
    // zone, a trailing blank, a day or hour out of range. 5 October 2103 really is a Friday, so
    // its year alone must fail it.
    for (const char* bad : {"", "Mon, 5 Oct 2020 10:00:00 GMT", "mon, 05 Oct 2020 10:00:00 GMT", "Mon, 05 oct 2020 10:00:00 GMT",
                            "Mon, 05 Oct 2020 10:00:00 UTC", "Mon, 05 Oct 2020 10:00:00 GMT ", "Mon, 32 Oct 2020 10:00:00 GMT",
                            "Mon, 05 Oct 2020 25:00:00 GMT", "Mon, 05 Oct 20x0 10:00:00 GMT", "Sun, 05 Oct 2020 10:00:00 GMT",
                            "Fri, 05 Oct 2103 10:00:00 GMT", "Monday, 05-Oct-20 10:00:00 GMT"}) {
        EXPECT_FALSE(NetworkDate::ParseHttpDate(bad)) << bad;
    }
    // Tokyo is nine hours ahead: Sunday 20:00 GMT is Monday 05:00 there. The zones are undone in
    // reverse order, this one first.
    ScopedTimeZone tokyo("Asia/Tokyo");
    const auto late = NetworkDate::ParseHttpDate("Sun, 04 Oct 2020 20:00:00 GMT");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->DayOfWeek(), 1) << "converted to local time: already Monday in Tokyo";
}

TEST_F(WeeklyRewardTest, TheHubsSideColumnOpensItOnTop) {
    // Offline, so opening the screen from the hub asks no date server.
    ql::Settings::Override("online", "false");
    Open("MainMenu");
    ASSERT_TRUE(Tap("ItemReward_OnClick"));
    Frames(60);
    EXPECT_TRUE(engine->IsSceneLoaded("rewardMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
    ASSERT_TRUE(Tap("Close"));
    Frames(2);
    EXPECT_FALSE(engine->IsSceneLoaded("rewardMenu"));
}

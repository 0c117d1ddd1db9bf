// The daily gift: the open day pays its reward once, shows an interstitial, and locks every day.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/PrefKeys.h"
#include "economy/DailyControl.h"
#include "platform/files/PreferenceStore.h"

using ql::PreferenceStore;

class DailyGiftTest : public MenuTest {};

TEST_F(DailyGiftTest, EachDayPaysItsRewardOnceAndLocksEveryDay) {
    struct Case {
        int day;
        int coin, gem, power;
    };
    const Case cases[] = {{1, 250, 0, 150},  {2, 0, 10, 150}, {3, 0, 0, 170},  {4, 0, 20, 150},
                          {5, 750, 0, 150},  {6, 0, 50, 150}, {7, 1250, 0, 150}, {8, 0, 100, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Zeroed coins and gems and a fixed 150 power make the expected figures plain totals: day
        // 3 pays nothing but 20 power, so it ends at 0, 0 and 170.
        EditRecord<PlayerDb>([](PlayerDb& p) {
            p.Coin = p.Gem = 0;
            p.Power = 150;
        });
        // The two preferences must be in place before the menu opens, since the buttons' state
        // follows from them. For day 3 the index is 3 and the last claimed day is 2, which leaves
        // button 3 as the one that can be pressed.
        PreferenceStore::SetInt(PrefKeys::IndexDayGift, c.day);
        PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, c.day - 1);
        Open("Daily");
        const int before = ads->interstitials;
        const std::string button = "PressGetGiftByDay" + std::to_string(c.day);
        for (int d = 1; d <= DailyControl::DayCount; ++d)
            EXPECT_EQ(ButtonAt("PressGetGiftByDay" + std::to_string(d))->interactable, d == c.day);
        ASSERT_TRUE(Tap(button));
        // Calling the handler directly goes round the button's interactable flag, so the refusal
        // has to come from the handler itself. The interstitial count below also covers this call:
        // it may rise by one, not two.
        engine->FindObjectOfType<DailyControl>()->PressGetGiftByDay(c.day);  // a second press pays nothing
        const PlayerDb p = LoadRecord<PlayerDb>();
        EXPECT_EQ(p.Coin, c.coin);
        EXPECT_EQ(p.Gem, c.gem);
        EXPECT_EQ(p.Power, c.power);
        EXPECT_EQ(ads->interstitials, before + 1);
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CheckDaNhanGiftDay), c.day);
        EXPECT_EQ(PreferenceStore::GetString(PrefKeys::DateDaily), "2026-01-05 12:00:00");
        EXPECT_FALSE(ButtonAt(button)->interactable);
        Open("Daily");
        EXPECT_FALSE(ButtonAt(button)->interactable) << "a claimed day stays claimed";
    }
}

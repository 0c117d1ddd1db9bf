#pragma once

/// The day counters of the daily gift and of the lucky wheel, which the hub moves on when it
/// opens (the screens themselves only mark a day as claimed and stamp it).
///
/// Daily gift: a claimed day ("CheckDaNhanGiftDay" equal to "IndexDayGift") opens the next one 24
/// hours after the claim's stamp "DateDaily", for days 1 to 7; day 8 is the last. Lucky wheel: a
/// completed ladder on day kind 1 or 2 ("CheckDaNhanLuckyDay" equal to "IndexDayLucky") starts a
/// new ladder ("NumberQuayThuong" 1) of the next day kind 24 hours after "DateLucky"; from kind 3
/// on it never moves again.
class GiftDays {
public:
    static constexpr int LastGiftDay = 8;
    static constexpr double DayHours = 24.0;

    /// Moves the gift day on when it is due. True when the gift badge should be lit: the first
    /// day is open and unclaimed, or a new day opened now.
    static bool AdvanceGiftDay();
    /// Moves the lucky-wheel day on when it is due.
    static void AdvanceLuckyDay();
};

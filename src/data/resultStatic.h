#pragma once

/// The running results of the level being played (reset when a level starts, read by the result
/// screen). Between levels they keep the last level's values.
class resultStatic {
public:
    inline static int Score = 0;
    inline static int Coin = 0;
    /// Hero health at the end, in percent.
    inline static int Health = 0;
    /// Time bonus: whole seconds left on the clock while the level counts as won.
    inline static int Bonus = 0;
    inline static bool win = true;

    /// The values at the start of a level: counters 0, win true.
    static void Reset() {
        Score = 0;
        Coin = 0;
        Health = 0;
        Bonus = 0;
        win = true;
    }
};

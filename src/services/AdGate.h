#pragma once
#include <string_view>

/// The rule that decides when a screen offers an interstitial on opening.
///
/// Each counted screen keeps its visit count under its own preference key (default 1). On
/// opening, a count above the screen's threshold resets it to 1 and tries the ad; otherwise the
/// count goes up by 1. Trying the ad succeeds only by the date rule: both "datefuture" and
/// "datenow" are stored ("yyyyMMdd", written once by the mode picker) and "datefuture" lies
/// before "datenow". A date that fails to parse skips the ad and is otherwise ignored.
///
/// Screens that log "show ads" do so themselves when CountVisit returns true.
class AdGate {
public:
    /// Counts one opening of the screen whose counter is `counterKey`; true when the screen
    /// should request an interstitial now.
    static bool CountVisit(std::string_view counterKey, int threshold);
    /// The date rule alone.
    static bool DateRuleAllows();
};

#pragma once
#include <optional>
#include <string_view>

/// The map energy (PlayerDb.Power) that comes back with wall-clock time: one point for each whole
/// minute since the stamp "DatePower", while it is below 100. Two places credit it, and both then
/// move the stamp to now: the hub when it opens, and the level map when a level is chosen (which
/// also gives the minute under way). Neither caps the result at 100.
///
/// Elapsed times are read as the game writes stamps: the current local time in the stamp layout
/// and read back (fractions of a second dropped), minus the stored stamp. A clock set back gives
/// a negative time, which credits nothing in either place.
class PowerRegen {
public:
    /// Power grows by the minute only below this; the read-out shows "/100".
    static constexpr int Full = 100;
    /// What entering a level costs, and so the least a player needs.
    static constexpr int LevelPrice = 10;

    /// Seconds from the stamp text to now; nullopt when the text is empty or not a stamp.
    static std::optional<double> SecondsSince(std::string_view stamp);
    /// Seconds since "DatePower"; nullopt when there is none yet.
    static std::optional<double> SecondsSinceStamp();
    /// Stores now in "DatePower".
    static void Restamp();

    /// What the hub adds: below Full, the whole minutes of a positive elapsed time, else 0.
    static int HubGain(int power, std::optional<double> elapsedSeconds);
    /// What the map adds when a level is chosen: below Full, the whole minutes plus one, else 0;
    /// nothing when the elapsed time is negative.
    static int MapGain(int power, std::optional<double> elapsedSeconds);
    /// `power` + `gain` without passing the largest int.
    static int Add(int power, int gain);
};

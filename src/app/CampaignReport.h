#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The balances of the profile, as the hub shows them.
struct CampaignBalances {
    int coin = 0;
    int gem = 0;
    int power = 0;
    int energy = 0;
    int iap = 0;
};

/// One level attempt of a campaign run: one JSON line on stdout,
///
///   {"event":"attempt","attempt":3,"level":2,"win":true,"stars":3,"coin":140,"gem":10,
///    "power":120,"energy":27,"iap":0,"upgrades":2,"upgradesTotal":5,"goldSpent":260,
///    "realSeconds":1.8,"playSeconds":412.5,"waitSeconds":0,"simSeconds":412.5}
///
/// The balances are those after the level, back on the hub; "upgrades" counts what was bought
/// before this attempt since the last one. "playSeconds" is game time played (menus and
/// battles), "waitSeconds" the time the player waited for energy or power, "simSeconds" the
/// simulated clock since the start (their sum).
struct CampaignAttempt {
    int attempt = 0;
    int level = 0;
    bool win = false;
    int stars = 0;
    CampaignBalances balances;
    int upgrades = 0;
    int upgradesTotal = 0;
    long goldSpent = 0;
    double realSeconds = 0.0;
    double playSeconds = 0.0;
    double waitSeconds = 0.0;
    double simSeconds = 0.0;

    std::string ToJson() const;
    static std::optional<CampaignAttempt> FromJson(std::string_view line);
};

/// How a campaign run ended: the last JSON line of the run,
///
///   {"event":"campaign","hero":1,"seed":1,"policy":"balanced","levelReached":12,"lastLevel":30,
///    "attempts":17,"wins":12,"losses":5,"upgrades":31,"goldSpent":4120,"gemsTaken":0,
///    "claims":9,"spins":3,"waitSeconds":5400,"energyWaitSeconds":3600,"powerWaitSeconds":1800,
///    "simSeconds":9200.4,"days":0.11,"realSeconds":9.3,"coin":..,"stop":"wall",
///    "reason":"lost level 13 eight times in a row with nothing left to buy"}
///
/// "stop" is "won" (the last level is won), "target" (the level asked for is won), "days" (the
/// simulated days ran out), "wall" (no progress) or "fault" (the game did not let the bot on:
/// the reason names the screen and the control).
struct CampaignSummary {
    int hero = 0;
    uint64_t seed = 0;
    std::string policy;
    int levelReached = 0;
    int lastLevel = 0;
    int attempts = 0;
    int wins = 0;
    int losses = 0;
    int upgrades = 0;
    long goldSpent = 0;
    int gemsTaken = 0;
    int claims = 0;
    int spins = 0;
    double energyWaitSeconds = 0.0;
    double powerWaitSeconds = 0.0;
    double simSeconds = 0.0;
    double realSeconds = 0.0;
    CampaignBalances balances;
    std::string stop;
    std::string reason;

    double waitSeconds() const { return energyWaitSeconds + powerWaitSeconds; }
    std::string ToJson() const;
    static std::optional<CampaignSummary> FromJson(std::string_view line);
};

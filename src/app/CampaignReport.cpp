/*
 * Turns attempts and summaries into single JSON lines and back, which is how a campaign process
 * hands its results to the matrix. The "event" field tells the two kinds apart, and Parse turns
 * away lines of another kind before any field is read. The writing and reading halves must use the
 * same keys, because a reader gives nothing at all when one field it asks for is missing or of the
 * wrong type.
 */
#include "app/CampaignReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {
// `scale` is ten to the number of decimals kept: Round(412.46, 10) goes through 4124.6 and 4125 to
// 412.5.
double Round(double v, double scale) { return std::round(v * scale) / scale; }

// The balances lie flat beside the other fields, not in an object of their own, so no other field
// of a line may use these five names.
void Put(nlohmann::ordered_json& j, const CampaignBalances& b) {
    j["coin"] = b.coin;
    j["gem"] = b.gem;
    j["power"] = b.power;
    j["energy"] = b.energy;
    j["iap"] = b.iap;
}

// Counterpart of Put. at() throws when a key is missing, so callers keep this inside their try
// block.
void Take(const nlohmann::json& j, CampaignBalances& b) {
    b.coin = j.at("coin").get<int>();
    b.gem = j.at("gem").get<int>();
    b.power = j.at("power").get<int>();
    b.energy = j.at("energy").get<int>();
    b.iap = j.at("iap").get<int>();
}

/// The line as JSON of the given event, or null.
nlohmann::json Parse(std::string_view line, const char* event) {
    // Ordinary program output is turned away by its first character, without the cost of parsing.
    // A JSON line must therefore start with the brace, with no space before it.
    if (line.empty() || line.front() != '{') return nullptr;
    // The last argument turns exceptions off: broken JSON, such as a line cut short, comes back as
    // a discarded value.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // The object test has to come before value(), which throws on anything else. A missing "event"
    // reads as empty text and does not match.
    if (j.is_discarded() || !j.is_object() || j.value("event", "") != event) return nullptr;
    return j;
}
}  // namespace

// The ordered JSON type keeps the keys as they are set here, and dump() without an indent puts
// everything on one line, which the reader needs as it splits the output by lines.
std::string CampaignAttempt::ToJson() const {
    nlohmann::ordered_json j;
    j["event"] = "attempt";
    j["attempt"] = attempt;
    j["level"] = level;
    j["win"] = win;
    j["stars"] = stars;
    Put(j, balances);
    j["upgrades"] = upgrades;
    j["upgradesTotal"] = upgradesTotal;
    j["goldSpent"] = goldSpent;
    j["realSeconds"] = Round(realSeconds, 100.0);
    j["playSeconds"] = Round(playSeconds, 10.0);
    j["waitSeconds"] = Round(waitSeconds, 10.0);
    j["simSeconds"] = Round(simSeconds, 10.0);
    return j.dump();
}

std::optional<CampaignAttempt> CampaignAttempt::FromJson(std::string_view line) {
    const nlohmann::json j = Parse(line, "attempt");
    if (j.is_null()) return std::nullopt;
    // One bad field drops the whole attempt; a half-filled one is never returned.
    try {
        CampaignAttempt a;
        a.attempt = j.at("attempt").get<int>();
        a.level = j.at("level").get<int>();
        a.win = j.at("win").get<bool>();
        a.stars = j.at("stars").get<int>();
        Take(j, a.balances);
        a.upgrades = j.at("upgrades").get<int>();
        a.upgradesTotal = j.at("upgradesTotal").get<int>();
        a.goldSpent = j.at("goldSpent").get<long>();
        a.realSeconds = j.at("realSeconds").get<double>();
        a.playSeconds = j.at("playSeconds").get<double>();
        a.waitSeconds = j.at("waitSeconds").get<double>();
        a.simSeconds = j.at("simSeconds").get<double>();
        return a;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string CampaignSummary::ToJson() const {
    nlohmann::ordered_json j;
    j["event"] = "campaign";
    j["hero"] = hero;
    j["seed"] = seed;
    j["policy"] = policy;
    j["levelReached"] = levelReached;
    j["lastLevel"] = lastLevel;
    j["attempts"] = attempts;
    j["wins"] = wins;
    j["losses"] = losses;
    j["upgrades"] = upgrades;
    j["goldSpent"] = goldSpent;
    j["gemsTaken"] = gemsTaken;
    j["claims"] = claims;
    j["spins"] = spins;
    // The total is rounded from the full values, so it can differ from the sum of the rounded
    // parts: 0.04 and 0.04 are each written as 0.0, but together as 0.1.
    j["waitSeconds"] = Round(waitSeconds(), 10.0);
    j["energyWaitSeconds"] = Round(energyWaitSeconds, 10.0);
    j["powerWaitSeconds"] = Round(powerWaitSeconds, 10.0);
    j["simSeconds"] = Round(simSeconds, 10.0);
    // Derived for whoever reads the line: 9200.4 s gives 0.11. FromJson skips it and the total
    // wait, since both follow from other fields.
    j["days"] = Round(simSeconds / 86400.0, 100.0);
    j["realSeconds"] = Round(realSeconds, 100.0);
    Put(j, balances);
    j["stop"] = stop;
    j["reason"] = reason;
    return j.dump();
}

// Times come back as rounded by ToJson, so a summary read here is not exact to the last digit.
std::optional<CampaignSummary> CampaignSummary::FromJson(std::string_view line) {
    const nlohmann::json j = Parse(line, "campaign");
    if (j.is_null()) return std::nullopt;
    try {
        CampaignSummary s;
        s.hero = j.at("hero").get<int>();
        s.seed = j.at("seed").get<uint64_t>();
        s.policy = j.at("policy").get<std::string>();
        s.levelReached = j.at("levelReached").get<int>();
        s.lastLevel = j.at("lastLevel").get<int>();
        s.attempts = j.at("attempts").get<int>();
        s.wins = j.at("wins").get<int>();
        s.losses = j.at("losses").get<int>();
        s.upgrades = j.at("upgrades").get<int>();
        s.goldSpent = j.at("goldSpent").get<long>();
        s.gemsTaken = j.at("gemsTaken").get<int>();
        s.claims = j.at("claims").get<int>();
        s.spins = j.at("spins").get<int>();
        s.energyWaitSeconds = j.at("energyWaitSeconds").get<double>();
        s.powerWaitSeconds = j.at("powerWaitSeconds").get<double>();
        s.simSeconds = j.at("simSeconds").get<double>();
        s.realSeconds = j.at("realSeconds").get<double>();
        Take(j, s.balances);
        s.stop = j.at("stop").get<std::string>();
        s.reason = j.at("reason").get<std::string>();
        return s;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

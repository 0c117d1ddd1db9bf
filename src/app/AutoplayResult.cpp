/*
 * Writes a run's outcome as one line of JSON and reads such a line back. Writing rounds the time
 * and speed figures, so a line read back gives the rounded values. Reading gives nothing, rather
 * than a half-filled result, when a required key is absent.
 */
#include "app/AutoplayResult.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {
/// One decimal for the clock, two for the wall time: enough to read, stable to compare.
double Round(double v, double scale) { return std::round(v * scale) / scale; }
}  // namespace

std::string AutoplayResult::ToJson() const {
    nlohmann::ordered_json j;
    j["event"] = "result";
    j["level"] = level;
    j["hero"] = hero;
    j["win"] = win;
    j["score"] = score;
    j["coin"] = coin;
    j["health"] = health;
    j["bonus"] = bonus;
    j["frames"] = frames;
    j["kills"] = kills;
    j["mode"] = mode;
    j["seed"] = seed;
    // Scale 10 keeps one decimal: 141.83 becomes 1418.3, rounds to 1418 and is written as 141.8.
    j["timeLeft"] = Round(timeLeft, 10.0);
    j["seconds"] = Round(seconds, 10.0);
    j["wallSeconds"] = Round(wallSeconds, 100.0);
    j["speed"] = Round(speed, 10.0);
    j["skills"] = skills;
    if (!error.empty()) j["error"] = error;
    return j.dump();
}

std::optional<AutoplayResult> AutoplayResult::FromJson(std::string_view line) {
    // The false makes unparsable text come back as a discarded value instead of an exception.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("event", "") != "result") return std::nullopt;
    AutoplayResult r;
    try {
        // at() throws on a missing key, which the catch below turns into no result.
        r.level = j.at("level").get<int>();
        r.hero = j.at("hero").get<int>();
        r.win = j.at("win").get<bool>();
        r.score = j.at("score").get<int>();
        r.coin = j.at("coin").get<int>();
        r.health = j.at("health").get<int>();
        r.bonus = j.at("bonus").get<int>();
        r.frames = j.at("frames").get<long>();
        r.kills = j.at("kills").get<int>();
        // From here on a missing key takes its default, but a string where a number belongs still
        // throws.
        r.mode = j.value("mode", 1);
        r.seed = j.value("seed", uint64_t{0});
        r.timeLeft = j.value("timeLeft", 0.0);
        r.seconds = j.value("seconds", 0.0);
        r.wallSeconds = j.value("wallSeconds", 0.0);
        r.speed = j.value("speed", 0.0);
        r.skills = j.value("skills", 0);
        r.error = j.value("error", "");
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return r;
}

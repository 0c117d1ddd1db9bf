#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The outcome of one level played by the bot: what the level's results said when the result
/// overlay (or the trial buy panel) opened, and how the run went. One JSON line on stdout:
///
///   {"event":"result","level":1,"hero":1,"win":true,"score":120,"coin":9,"health":74,
///    "bonus":141,"frames":5830,"kills":9,"mode":1,"seed":3,"timeLeft":141.8,"seconds":97.2,
///    "wallSeconds":0.41,"speed":237.1,"skills":4}
///
/// plus "error":"timeout" when the level could not end (cut off after its clock plus 30 s) and
/// "error":"no-level" when the battle never opened ("quit" when the window was closed). The
/// first eleven keys are the stable contract; the rest describe the run.
struct AutoplayResult {
    int level = 0;
    int hero = 0;
    bool win = false;
    int score = 0;
    int coin = 0;
    int health = 0;
    int bonus = 0;
    /// Frames from the bot's start to the result.
    long frames = 0;
    /// Monsters that died while the bot played.
    int kills = 0;
    /// Skill button presses of the bot that started a skill.
    int skills = 0;
    int mode = 1;
    uint64_t seed = 0;
    /// Seconds left on the level clock at the end.
    double timeLeft = 0.0;
    /// Game seconds from the battle opening to the result.
    double seconds = 0.0;
    /// Real seconds the run took, and game seconds played per real second.
    double wallSeconds = 0.0;
    double speed = 0.0;
    /// Empty, "timeout" or "no-level".
    std::string error;

    /// The result line (no newline).
    std::string ToJson() const;
    /// Reads a result line back; none when `line` is not one (other output of a run).
    static std::optional<AutoplayResult> FromJson(std::string_view line);
};

#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CampaignReport.h"

namespace ql {
class Engine;
class GameObject;
}  // namespace ql
class AutoplayRun;
class InputRecording;

/// The campaign player: plays the whole game from a fresh data folder the way a player does,
/// through taps on the on-screen controls only. It reads what the screens show (and the saved
/// balances, read-only, for its report), never writes a record or a preference itself.
///
/// Title → hub → a character made on the hero choice (the bow, gun and magic heroes bought with
/// gems taken from the shop's gem packs; a name typed on the letters) → every time on the hub:
/// the daily gift, the quests, the weekly reward and the wheel's spins it can afford are claimed,
/// gold is spent by the policy, then the world map opens the next level; the battle is played by
/// the autoplay bot, the result screen leads back to the hub. When the map shows too little
/// energy, or the level answers "Out of Power", the player waits: the simulated clock moves on
/// by what is missing (energy comes back every 5 minutes, power every minute) and the wait is
/// counted. The run stops when the last level (or the level asked for) is won, when the days
/// given have passed, when one level is lost ten times in a row (a wall), or when a screen does
/// not let it on (a fault of the game, named with the screen and the control).
///
/// Policies: "balanced" shares the gold of each visit to the hub between the upgrade hall
/// (attack, defence, health, evasion), the inventory (weapon, armour, boots) and the skill tree,
/// buying in each the track it has bought least; "greedy" always buys the one upgrade with the
/// most damage per gold of all three screens (attack, weapon, skill damage, as the screens show
/// them; a weapon's growth is learned from its last upgrade).
class CampaignBot {
public:
    enum class Policy { Balanced, Greedy };
    static std::optional<Policy> ParsePolicy(std::string_view name);
    static const char* PolicyName(Policy policy);

    struct Setup {
        int hero = 1;
        uint64_t seed = 1;
        Policy policy = Policy::Balanced;
        /// Simulated days the run may take.
        double days = 30.0;
        /// Stop once this level is won (0: the campaign's last level).
        int targetLevel = 0;
        /// Frame time of the run (seconds).
        double frameSeconds = 1.0 / 60.0;
    };
    /// Losses in a row on one level that make it a wall.
    static constexpr int WallLosses = 10;

    /// `recording` (may be null) is told every input the bot gives; `print` gets each attempt line.
    CampaignBot(ql::Engine& engine, Setup setup, InputRecording* recording, std::function<void(const std::string&)> print);
    ~CampaignBot();

    void BeforeFrame();
    void AfterFrame();
    bool finished() const { return finished_; }
    /// Frames run so far.
    long frame() const { return frame_; }
    /// The final numbers; complete once finished.
    const CampaignSummary& summary() const { return summary_; }

private:
    enum class Status { Done, Wait, Fail };
    struct Step {
        std::string what;
        std::function<Status()> run;
        /// Game seconds the step may wait before the run stops as stuck (0: no limit).
        double limit = 30.0;
        bool isTap = false;
    };
    /// An upgrade a screen offers.
    struct Offer {
        std::string screen;    // "hall", "inventory", "skills"
        std::string track;     // "atk", "weapon", "skill2", …
        std::string select;    // the control to tap first (a tab or a tile), may be empty
        std::string buy;       // the control that buys it
        int cost = 0;
        double gain = 0.0;     // damage added (0: none)
        bool available = false;
    };

    // Steps.
    void Push(Step step);
    void Tap(const std::string& path);
    void WaitScene(const std::string& scene, double limit = 30.0);
    void WaitSceneGone(const std::string& scene);
    void Frames(int n);
    void Then(std::string what, std::function<void()> decide);
    void Fault(const std::string& why);
    void Stop(const std::string& stop, const std::string& reason);

    // Phases.
    void Begin();
    void TakeGems(int needed);
    void MakeCharacter();
    void HubCycle();
    void ClaimDaily();
    void ClaimQuests();
    void ClaimWeekly();
    void SpinWheel();
    void Spend();
    void VisitScreen(const std::string& screen, std::function<void()> inside);
    void ReadOffers(const std::string& screen, std::function<void()> then);
    void BalancedShop(const std::string& screen, long budget);
    void GreedyNext();
    void Buy(const Offer& offer, std::function<void()> then);
    void ChooseLevel();
    void PlayLevel(int level);
    void AfterResult();
    void WaitClock(double seconds, bool forEnergy);

    // Looking at the screens.
    ql::GameObject* Object(const std::string& path) const;
    bool Tappable(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    std::string SceneList() const;
    std::string TappableList() const;
    bool Dismiss();
    CampaignBalances Balances() const;
    int LevelWon() const;
    int StarsOf(int level) const;
    double PlaySeconds() const;
    /// Seconds until the next point of energy, as the hub's countdown shows them.
    double EnergyCountdown() const;
    /// The damage the inventory shows for the weapon in view (0 when none is shown).
    double WeaponDamageShown();
    double SimSeconds() const;

    ql::Engine& engine_;
    Setup setup_;
    InputRecording* recording_;
    std::function<void(const std::string&)> print_;
    std::deque<Step> steps_;
    std::vector<Step> added_;
    long stepFrames_ = 0;
    long frame_ = 0;
    bool finished_ = false;
    bool tappedThisFrame_ = false;
    bool inStep_ = false;
    std::unique_ptr<AutoplayRun> battle_;
    int battleLevel_ = 0;
    bool battleWon_ = false;

    CampaignSummary summary_;
    int lastLevel_ = 30;
    int lossStreak_ = 0;
    int streakLevel_ = 0;
    int upgradesSinceAttempt_ = 0;
    int screenRotation_ = 0;
    int levelWaits_ = 0;
    std::map<std::string, Offer> offers_;   // by track
    std::map<std::string, int> bought_;     // levels bought, by track
    /// Damage growth of the weapon per upgrade, learned from the last one (a tenth until seen).
    double weaponGrowth_ = 0.1;
    /// The weapon damage the inventory showed last (0: not seen yet).
    double weaponDamage_ = 0.0;
    std::chrono::steady_clock::time_point wallStart_;
};

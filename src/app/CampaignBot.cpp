/*
 * Plays a whole campaign through the game's own screens, from the title to the last level, a wall
 * of losses or the end of the simulated days. The work is a queue of small steps; BeforeFrame runs
 * them until one has to wait or has tapped, and AfterFrame counts the frame. Steps queued by a
 * running step go in front of the rest, so a phase can call another like a subroutine. HubCycle is
 * the loop: collect gifts, spend gold, choose a level, fight, report, and back to the hub. Stop
 * ends the run and fills the summary.
 */
#include "app/CampaignBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/AutoplayRun.h"
#include "app/InputRecording.h"
#include "app/ScenarioRunner.h"
#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/SaveMaps.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

namespace {
/// Seconds for one point of campaign energy and of power to come back.
constexpr double kEnergySeconds = 300.0;
constexpr double kPowerSeconds = 60.0;
/// Power a level takes from the map.
constexpr int kLevelPower = 10;
/// Seconds the wheel turns before its result shows.
constexpr double kWheelSeconds = 11.0;
/// Gems in the shop's first gem pack.
constexpr int kGemPack = 25;
/// Gem prices of the heroes bought on the hero choice.
int HeroGemPrice(int hero) { return hero == 4 ? 50 : hero == 5 ? 100 : 0; }

/// The first whole number in a text ("1 Energy", "140/100", "Lv 3", "60 Coin"); none without one.
std::optional<long> FirstNumber(const std::string& s) {
    // A minus counts only directly before a digit, so "Gold -20" gives -20 while a dash between
    // words is skipped. Digits after a separator are left out: "140/100" gives 140.
    for (size_t i = 0; i < s.size(); ++i) {
        const bool minus = s[i] == '-' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]));
        if (std::isdigit(static_cast<unsigned char>(s[i])) || minus) return std::strtol(s.c_str() + i, nullptr, 10);
    }
    return std::nullopt;
}

/// "40 -> 44.5": the growth a skill upgrade shows; none when the text is not such a pair.
std::optional<double> ArrowGain(const std::string& s) {
    // The text has to begin with a number and have another after the arrow: "40 -> 44.5" gives
    // 4.5. An end pointer that has not moved means that no number was read.
    const size_t arrow = s.find("->");
    if (arrow == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double a = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    const char* rest = s.c_str() + arrow + 2;
    const double b = std::strtod(rest, &end);
    if (end == rest) return std::nullopt;
    return b - a;
}

// The letters MakeCharacter presses. They must be capitals, since the button number is the
// distance from 'A': Q presses 16 and U presses 20.
std::string Letters() { return "QUILL"; }

/// "30", "0.5": the days as given.
std::string DaysText(double days) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", days);
    return buf;
}
}  // namespace

std::optional<CampaignBot::Policy> CampaignBot::ParsePolicy(std::string_view name) {
    if (name == "balanced") return Policy::Balanced;
    if (name == "greedy") return Policy::Greedy;
    return std::nullopt;
}

// The reverse of ParsePolicy; a new policy has to be added to both.
const char* CampaignBot::PolicyName(Policy policy) { return policy == Policy::Greedy ? "greedy" : "balanced"; }

// Only queues the first steps; nothing is tapped until BeforeFrame runs. recording may be null and
// print may be empty, and both are tested before use.
CampaignBot::CampaignBot(ql::Engine& engine, Setup setup, InputRecording* recording, std::function<void(const std::string&)> print)
    : engine_(engine), setup_(setup), recording_(recording), print_(std::move(print)), wallStart_(std::chrono::steady_clock::now()) {
    summary_.hero = setup_.hero;
    summary_.seed = setup_.seed;
    summary_.policy = PolicyName(setup_.policy);
    try {
        const auto levels = DataRader::Read<CampaingDbs>(DataRader::RecordName("CampaingDbs"));
        if (!levels.CampaingDbList.empty()) lastLevel_ = static_cast<int>(levels.CampaingDbList.size());
    } catch (const std::exception&) {
        // The campaign screen will say what is wrong with the records; the bot stops there.
    }
    // A target of zero or less means the whole campaign, and one beyond the end is cut down:
    // target 30 with 20 levels gives 20.
    summary_.lastLevel = setup_.targetLevel > 0 ? std::min(setup_.targetLevel, lastLevel_) : lastLevel_;
    Begin();
}

CampaignBot::~CampaignBot() = default;

// ---- the step machine ----

void CampaignBot::Push(Step step) {
    if (inStep_) added_.push_back(std::move(step));
    else steps_.push_back(std::move(step));
}

// Waits until the control can be used, then taps it once. The call itself only queues the step, so
// code after it in the same function still sees the screen as it was before the tap.
void CampaignBot::Tap(const std::string& path) {
    Step s;
    s.what = "tap " + path;
    s.isTap = true;
    s.run = [this, path] {
        if (Tappable(path)) {
            std::string reason;
            if (recording_) recording_->Tap(frame_, path);
            if (!ScenarioRunner::Tap(engine_, path, reason)) {
                Fault(reason);
                return Status::Fail;
            }
            tappedThisFrame_ = true;
            return Status::Done;
        }
        // Something in the way (an advert, a notice, a rating question): answer it.
        if (stepFrames_ % 20 == 19) Dismiss();
        return Status::Wait;
    };
    Push(std::move(s));
}

void CampaignBot::WaitScene(const std::string& scene, double limit) {
    Push({"wait for the screen " + scene, [this, scene] { return engine_.IsSceneLoaded(scene) ? Status::Done : Status::Wait; }, limit});
}

void CampaignBot::WaitSceneGone(const std::string& scene) {
    Push({"wait for the screen " + scene + " to close", [this, scene] { return engine_.IsSceneLoaded(scene) ? Status::Wait : Status::Done; }});
}

// Lets exactly n frames run: with n = 2 the step waits twice and is done at the third look, in the
// same frame as the step after it. The counter lives outside the function object, so it lasts
// while the step is taken off the queue and put back.
void CampaignBot::Frames(int n) {
    auto left = std::make_shared<int>(n);
    Push({"wait " + std::to_string(n) + " frames", [left] { return (*left)-- > 0 ? Status::Wait : Status::Done; }});
}

// Puts a decision off until the steps before it have run, so that it reads the screen and the
// profile as they are by then. Steps queued by decide run before those already waiting.
void CampaignBot::Then(std::string what, std::function<void()> decide) {
    Push({std::move(what), [decide = std::move(decide)] {
              decide();
              return Status::Done;
          }});
}

// Runs queued steps before the frame. Instant steps follow one another within the frame; a waiting
// step goes back to the front, and a tap ends the turn.
void CampaignBot::BeforeFrame() {
    if (finished_) return;
    tappedThisFrame_ = false;
    // While a battle runs it gets the frames directly. The queue stands still, so the battle
    // step's waiting time does not grow. Once the battle has finished, that step runs again and
    // picks up the result.
    if (battle_ && !battle_->finished()) {
        battle_->BeforeFrame();
        return;
    }
    // The guard limits how many instant steps one frame can run; the remaining ones go on in the
    // next frame.
    for (int guard = 0; guard < 256 && !steps_.empty() && !finished_; ++guard) {
        // The step is taken out of the queue before it runs, because it may call Stop, which
        // clears the queue. The local copy keeps the running function alive.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        added_.clear();
        inStep_ = true;
        const Status status = step.run();
        inStep_ = false;
        // Has to come before the step is put back, or a stopped run would have work in its queue
        // again.
        if (finished_) return;
        if (status == Status::Wait) {
            ++stepFrames_;
            // Waiting is measured in game time, not real time: at 0.02 s a frame, a limit of 60 s
            // is about 3000 waiting frames. A limit of 0 means none.
            if (step.limit > 0.0 && static_cast<double>(stepFrames_) * setup_.frameSeconds > step.limit) {
                Fault("stuck for " + std::to_string(static_cast<int>(step.limit)) + " s at \"" + step.what + "\"");
                return;
            }
            steps_.push_front(std::move(step));
            // The battle step has just created its battle in this frame, so the battle gets its
            // first BeforeFrame here to match the AfterFrame that follows.
            if (battle_ && !battle_->finished()) battle_->BeforeFrame();
            return;
        }
        stepFrames_ = 0;
        // Puts the collected steps in front of the queue in the order in which they were added.
        steps_.insert(steps_.begin(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
        added_.clear();
        // One tap a frame, as a finger gives them.
        if (step.isTap || tappedThisFrame_) return;
    }
    // The phases lead back to the hub or to Stop, so an empty queue means that a chain of steps
    // broke off.
    if (steps_.empty() && !finished_) Fault("the bot has nothing left to do");
}

// The count goes on after the finish. Play time and the frame numbers of the recording both come
// from frame_.
void CampaignBot::AfterFrame() {
    ++frame_;
    if (finished_) return;
    if (battle_ && !battle_->finished()) battle_->AfterFrame();
}

// Adds the open screens and the usable buttons to the reason, since they can no longer be looked
// at once the run is over.
void CampaignBot::Fault(const std::string& why) {
    Stop("fault", why + " (screens: " + SceneList() + "; usable controls: " + TappableList() + ")");
}

// The first stop counts and later ones are ignored. A step may go on queueing after this call;
// BeforeFrame does nothing once finished_ is set, so those steps do not run.
void CampaignBot::Stop(const std::string& stop, const std::string& reason) {
    if (finished_) return;
    finished_ = true;
    steps_.clear();
    added_.clear();
    battle_.reset();
    summary_.stop = stop;
    summary_.reason = reason;
    summary_.levelReached = LevelWon();
    summary_.balances = Balances();
    summary_.simSeconds = SimSeconds();
    summary_.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

// ---- looking at the screens ----

ql::GameObject* CampaignBot::Object(const std::string& path) const { return ScenarioRunner::Resolve(engine_, path); }

// Whether a tap would be taken now. The object must be active together with its parents. If it has
// a Button, that alone decides; otherwise one active pointer handler is enough.
bool CampaignBot::Tappable(const std::string& path) const {
    const ql::GameObject* g = Object(path);
    if (!g || !g->activeInHierarchy()) return false;
    if (const auto* b = g->GetComponent<ql::Button>()) return b->interactable && b->enabled();
    for (auto& comp : g->components())
        if (dynamic_cast<ql::PointerHandler*>(comp.get()) && comp->isActiveAndEnabled()) return true;
    return false;
}

// Prefers the object's own text over that of a child, so a button's path gives its label. A
// missing object and one without text both give an empty text.
std::string CampaignBot::TextOf(const std::string& path) const {
    const ql::GameObject* g = Object(path);
    if (!g) return {};
    const ql::Text* t = g->GetComponent<ql::Text>();
    if (!t) t = g->GetComponentInChildren<ql::Text>(true);
    return t ? t->text : std::string();
}

std::string CampaignBot::SceneList() const {
    std::string out;
    for (const ql::Scene* s : engine_.LoadedScenes()) out += (out.empty() ? "" : ", ") + s->name();
    return out.empty() ? "none" : out;
}

std::string CampaignBot::TappableList() const {
    std::string out;
    int n = 0;
    for (const ql::Button* b : engine_.FindObjectsOfType<ql::Button>()) {
        if (!b->interactable || !b->enabled() || !b->gameObject().activeInHierarchy()) continue;
        // Stops at 24 names to keep the fault message readable.
        if (++n > 24) {
            out += ", …";
            break;
        }
        out += (out.empty() ? "" : ", ") + b->gameObject().name();
    }
    return out.empty() ? "none" : out;
}

// Answers at most one obstacle a call, the first in list order that can be tapped. Tap calls it
// when its target stays out of reach, and the claim phases call it to close a notice.
bool CampaignBot::Dismiss() {
    // What stands between a player and the next screen: adverts, notices, the rating question.
    static const char* const kAnswers[] = {"AdClose", "VideoClose", "PressOkBuySuccess", "btnRateLater", "btnNoLike", "BtnNo", "OK"};
    for (const char* name : kAnswers)
        if (Tappable(name)) {
            std::string reason;
            if (recording_) recording_->Tap(frame_, name);
            if (ScenarioRunner::Tap(engine_, name, reason)) {
                // Tells BeforeFrame to end the frame's turn, although the running step may not be
                // a tap step itself.
                tappedThisFrame_ = true;
                return true;
            }
        }
    return false;
}

// Reads the stored profile, not the numbers on the screen. An unreadable profile gives default
// balances, not a fault.
CampaignBalances CampaignBot::Balances() const {
    CampaignBalances b;
    try {
        const auto p = DataRader::Read<PlayerDb>(DataRader::RecordName("PlayerDb"));
        b = {p.Coin, p.Gem, p.Power, p.Energy, p.IAP};
    } catch (const std::exception&) {
    }
    return b;
}

// The highest level won according to the profile, or 0 when it cannot be read. The next level to
// play is one above it.
int CampaignBot::LevelWon() const {
    try {
        return DataRader::Read<PlayerDb>(DataRader::RecordName("PlayerDb")).LvCamping;
    } catch (const std::exception&) {
        return 0;
    }
}

int CampaignBot::StarsOf(int level) const {
    try {
        const auto maps = DataRader::Read<SaveMaps>(DataRader::RecordName("SaveMaps"));
        // Levels count from 1 and the list from 0, so level 1 is entry 0. A level outside the list
        // has no stars.
        if (level >= 1 && level <= static_cast<int>(maps.SaveMapList.size())) return maps.SaveMapList[static_cast<size_t>(level - 1)].Star;
    } catch (const std::exception&) {
    }
    return 0;
}

double CampaignBot::EnergyCountdown() const {
    // The hub shows "mm:ss" until the next point; without one, a whole period.
    const std::string shown = TextOf("TextEnergyRegen");
    const size_t colon = shown.find(':');
    if (colon == std::string::npos) return kEnergySeconds;
    // "03:20" gives 3 * 60 + 20 = 200 s. A countdown at zero counts as one second, so that the
    // wait always moves the clock on.
    const double seconds = std::strtod(shown.c_str(), nullptr) * 60.0 + std::strtod(shown.c_str() + colon + 1, nullptr);
    return seconds > 0.0 ? seconds : 1.0;
}

double CampaignBot::PlaySeconds() const { return static_cast<double>(frame_) * setup_.frameSeconds; }

// Time played plus time skipped by waiting. The limit in days is held against this sum.
double CampaignBot::SimSeconds() const { return PlaySeconds() + summary_.waitSeconds(); }

// Skips time by moving the game's clock instead of running frames. The skip is noted for the
// recording and added to the summary, from which SimSeconds takes it. Callers compare the wait
// with the days left first.
void CampaignBot::WaitClock(double seconds, bool forEnergy) {
    if (recording_) recording_->Clock(frame_, seconds);
    ql::WallClock::Advance(seconds);
    (forEnergy ? summary_.energyWaitSeconds : summary_.powerWaitSeconds) += seconds;
}

// ---- the phases ----

void CampaignBot::Begin() {
    WaitScene("StartGame");
    Frames(2);
    Tap("TapToPlay");
    WaitScene("MainMenu");
    Frames(3);
    if (const int price = HeroGemPrice(setup_.hero)) TakeGems(price);
    MakeCharacter();
    Then("the hub", [this] { HubCycle(); });
}

// Runs before the hero is made, because the gems must be there when PressBuy is tapped. For hero
// 4, who costs 50, a profile without gems takes two packs of 25.
void CampaignBot::TakeGems(int needed) {
    // The gem packs are the shop's gifts: a player who wants the hero takes what it costs.
    Tap("actionShopMenuGame");
    WaitScene("shopMenu");
    Frames(2);
    Tap("actionPressPanelByIndex3");
    Frames(1);
    auto more = std::make_shared<std::function<void()>>();
    *more = [this, needed, more] {
        if (Balances().gem >= needed) return;
        // gemsTaken counts packs as they are taken, whether or not the balance grows, so a shop
        // that gives nothing ends here: for a price of 50, after eight packs.
        if (summary_.gemsTaken >= needed * 4) {
            Fault("the shop's gem pack gives no gems");
            return;
        }
        Tap("PressBuyGemByIndex1");
        Frames(2);
        Then("take the gem pack", [this, more] {
            summary_.gemsTaken += kGemPack;
            // The comma puts both calls under the if: the extra frame is waited only when there is
            // a notice to close.
            if (Tappable("PressOkBuySuccess")) Tap("PressOkBuySuccess"), Frames(1);
            Then("more gems", *more);
        });
    };
    Then("gems for the hero", *more);
    Tap("actionBack_MenuShop");
    WaitSceneGone("shopMenu");
    Frames(2);
}

// Makes a new character of the wanted kind through the hero choice, then opens the heroes panel
// once more and checks in the profile that this hero is in play.
void CampaignBot::MakeCharacter() {
    Tap("PressShowCharacters");
    Frames(2);
    Tap("PressCreate");
    WaitScene("ChoseCharacter");
    Frames(2);
    Tap("SelectCharacter" + std::to_string(setup_.hero));
    Frames(1);
    Then("buy the hero", [this] {
        // Buys only when the hero is for sale and cannot be played yet; a free or owned hero goes
        // straight on to the letters.
        if (Tappable("PressBuy") && !Tappable("ChooseCharacterPlayGame")) {
            Tap("PressBuy");
            Frames(2);
        }
    });
    for (char c : Letters()) {
        Tap("PressLetter" + std::to_string(c - 'A'));
        Frames(1);
    }
    Tap("ChooseCharacterPlayGame");
    WaitScene("MainMenu");
    // MainMenu may count as loaded while the hero choice is still closing, so both are waited for
    // before the next tap.
    WaitSceneGone("ChoseCharacter");
    Frames(3);
    // The heroes panel puts the chosen slot's hero in play.
    Tap("PressShowCharacters");
    Frames(2);
    Then("the new hero is in play", [this] {
        try {
            const int inPlay = DataRader::Read<PlayerDb>(DataRader::RecordName("PlayerDb")).MC;
            if (inPlay != setup_.hero)
                Fault("the heroes panel put hero kind " + std::to_string(inPlay) + " in play, not the new " + std::to_string(setup_.hero));
        } catch (const std::exception& e) {
            Fault(std::string("the profile cannot be read: ") + e.what());
        }
    });
    Tap("CloseCharacters");
    Frames(2);
}

// One round of the campaign. The two reasons to stop are tested first, then the round is queued as
// steps. Gifts and the wheel come before Spend, so the gold they bring can be used in the same
// round.
void CampaignBot::HubCycle() {
    if (LevelWon() >= summary_.lastLevel) {
        // A target equal to or above the campaign's length is reported as "won", because lastLevel
        // has been cut down to the last level.
        Stop(summary_.lastLevel == lastLevel_ ? "won" : "target",
             summary_.lastLevel == lastLevel_ ? "won the campaign's last level (" + std::to_string(lastLevel_) + ")"
                                              : "won level " + std::to_string(summary_.lastLevel) + ", as asked");
        return;
    }
    if (SimSeconds() >= setup_.days * 86400.0) {
        Stop("days", "the " + DaysText(setup_.days) + " simulated days have passed");
        return;
    }
    ClaimDaily();
    ClaimQuests();
    ClaimWeekly();
    SpinWheel();
    Spend();
    Then("the world map", [this] { ChooseLevel(); });
}

void CampaignBot::ClaimDaily() {
    Tap("DailyGift_OnClick");
    WaitScene("Daily");
    Frames(2);
    Then("claim the daily gift", [this] {
        for (int day = 1; day <= 8; ++day) {
            const std::string gift = "PressGetGiftByDay" + std::to_string(day);
            // Tap only queues, so the other buttons still look usable here. The break keeps it to
            // one gift a visit.
            if (!Tappable(gift)) continue;
            ++summary_.claims;
            Tap(gift);
            Frames(2);
            break;
        }
    });
    Tap("actionBack_MenuGame");
    WaitSceneGone("Daily");
    Frames(2);
}

void CampaignBot::ClaimQuests() {
    Tap("actionShowQuest");
    WaitScene("questMenu");
    Frames(3);
    auto claim = std::make_shared<std::function<void()>>();
    auto rounds = std::make_shared<int>(0);
    *claim = [this, claim, rounds] {
        // Limits the claims of one visit in case a reward stays usable after its tap.
        if (++*rounds > 40) return;
        // Looks at the list afresh after each claim, from the first item on. A missing item marks
        // the end of the list, while one whose reward cannot be taken is passed over.
        for (int i = 0; i < 40; ++i) {
            const std::string reward = "QuestCanvas/QuestCard/Content/QuestItem" + std::to_string(i) + "/Reward";
            if (!Object(reward)) break;
            if (!Tappable(reward)) continue;
            ++summary_.claims;
            Tap(reward);
            Frames(3);
            Then("answer the notice", [this] {
                if (Dismiss()) Frames(2);
            });
            Then("the next quest", *claim);
            return;
        }
    };
    Then("claim the quests", *claim);
    Tap("QuestCanvas/QuestCard/Close_OnClick");
    WaitSceneGone("questMenu");
    Frames(2);
}

void CampaignBot::ClaimWeekly() {
    Tap("ItemReward_OnClick");
    WaitScene("rewardMenu");
    // Offline the weekday comes from the device clock at once; the spinner goes within a frame.
    Frames(10);
    Then("claim the weekly reward", [this] {
        // The screen opens on today's row; its button takes the reward while it is unclaimed.
        if (!Tappable("GetReward")) return;
        ++summary_.claims;
        Tap("GetReward");
        Frames(2);
        Then("answer the notice", [this] {
            if (Dismiss()) Frames(2);
        });
    });
    Tap("ItemRewardCanvas/ItemRewardCard/Close");
    WaitSceneGone("rewardMenu");
    Frames(2);
}

void CampaignBot::SpinWheel() {
    Tap("PressShowSpinWheel");
    WaitScene("SpinWheel");
    Frames(3);
    auto next = std::make_shared<std::function<void()>>();
    auto spins = std::make_shared<int>(0);
    *next = [this, next, spins] {
        const std::string label = TextOf("spin");
        const auto price = FirstNumber(label);
        // The button's label tells what a spin costs: "Free", "Watch video" or a price in gold,
        // which must be covered by the profile.
        const bool free = label == "Free";
        const bool video = label == "Watch video";
        const bool affordable = price && *price > 0 && Balances().coin >= *price;
        // At most eight rounds, then the wheel is closed. Closing belongs to this branch because
        // only the last round knows that no other follows.
        if (++*spins > 8 || !(free || video || affordable) || !Tappable("spin")) {
            Tap("HideSpins");
            WaitScene("MainMenu");
            WaitSceneGone("SpinWheel");
            Frames(3);
            return;
        }
        Tap("spin");
        if (video) {
            // Offline the wheel offers the video in a notice; answered No, the step is skipped.
            Frames(3);
            Then("answer the video offer", [this] {
                if (Tappable("BtnNo")) Tap("BtnNo"), Frames(3);
            });
        } else {
            ++summary_.spins;
            if (price) summary_.goldSpent += *price;
            // Turns the seconds of the wheel into frames: 11 s at 0.02 s a frame is 550 frames.
            Frames(static_cast<int>(std::lround(kWheelSeconds / setup_.frameSeconds)));
            Then("the wheel's result", [this] {
                if (Tappable("Claim")) Tap("Claim"), Frames(2);
            });
        }
        Then("another spin", *next);
    };
    Then("spin the wheel", *next);
}

// Opens one of the upgrade screens, runs inside, and closes the screen again. The closing steps
// are already queued when inside runs, so what it queues still happens on the open screen.
void CampaignBot::VisitScreen(const std::string& screen, std::function<void()> inside) {
    struct Door {
        const char* open;
        const char* scene;
        const char* close;
    };
    const Door door = screen == "hall"        ? Door{"actionUpgradeMenu", "UpgradeMenu", "UpgradeMenuCanvas/UpgradeCard/Close"}
                      : screen == "inventory" ? Door{"Inventory_OnClick", "Inventory", "closeOnClick"}
                                              : Door{"PressSkill", "skillMenu", "SkillMenuCanvas/SkillCard/Close"};
    Tap(door.open);
    WaitScene(door.scene);
    Frames(2);
    Then("inside " + std::string(door.scene), std::move(inside));
    Tap(door.close);
    WaitSceneGone(door.scene);
    Frames(2);
}

// Refreshes offers_ for the screen that is open now, one entry a track, then calls then. The hall
// shows its prices together and is read at once; the other two need a tap for each tab or tile, so
// their reading is queued.
void CampaignBot::ReadOffers(const std::string& screen, std::function<void()> then) {
    auto offer = [this](Offer o) {
        // A track that refused an earlier purchase stays unavailable, whatever its label shows.
        if (bought_.count("max:" + o.track)) o.available = false;
        offers_[o.track] = o;
    };
    if (screen == "hall") {
        static const char* const keys[] = {"atk", "def", "hp", "eva"};
        for (int r = 1; r <= 4; ++r) {
            const std::string key = keys[r - 1];
            Offer o{"hall", key, "", "PressUpgrade" + std::to_string(r)};
            const auto cost = FirstNumber(TextOf("TextCost" + key));
            o.available = cost.has_value() && Tappable(o.buy);
            o.cost = cost.value_or(0);
            // The attack track is the one in the hall that gets a gain in damage. GreedyNext
            // passes over offers without a gain.
            if (r == 1) o.gain = static_cast<double>(FirstNumber(TextOf("TextNextatk")).value_or(0));
            offer(o);
        }
        then();
        return;
    }
    if (screen == "inventory") {
        static const std::pair<const char*, const char*> tabs[] = {{"weapon", "Weapon_onClick"}, {"armour", "Armor_onClick"}, {"boots", "Pedal_onClick"}};
        for (const auto& [track, tab] : tabs) {
            Tap(tab);
            Frames(1);
            Then(std::string("read the ") + track, [this, offer, track = std::string(track), tab = std::string(tab)] {
                Offer o{"inventory", track, tab, "ButtonUpgrade_OnClick"};
                const std::string label = TextOf("ButtonUpgrade_OnClick");
                // Only a label with "Coin" in it is a price in gold; other labels make the offer
                // unavailable.
                const auto cost = label.find("Coin") != std::string::npos ? FirstNumber(label) : std::nullopt;
                o.available = cost.has_value() && Object("ButtonUpgrade_OnClick") && Object("ButtonUpgrade_OnClick")->activeInHierarchy();
                o.cost = cost.value_or(0);
                // An estimate from the damage last seen and the growth Buy measured: 40 damage at
                // 0.1 gives 4, while 5 at 0.1 would round down to 0 and counts as 1. With no
                // damage seen yet the gain is 0.
                if (track == "weapon") o.gain = weaponDamage_ ? std::max(1.0, std::floor(weaponDamage_ * weaponGrowth_)) : 0.0;
                offer(o);
            });
        }
        Then("the inventory is read", std::move(then));
        return;
    }
    for (int s = 1; s <= 4; ++s) {
        const std::string tile = "PressButtonSkill" + std::to_string(s);
        if (!Tappable(tile)) continue;
        Tap(tile);
        Frames(1);
        Then("read skill " + std::to_string(s), [this, offer, tile, s] {
            Offer o{"skills", "skill" + std::to_string(s), tile, "UpgradeSkill"};
            const auto cost = FirstNumber(TextOf("VangCanUpSkill"));
            o.available = cost.has_value() && Tappable("UpgradeSkill");
            o.cost = cost.value_or(0);
            const auto known = offers_.find(o.track);
            // When the text shows no pair of values, the gain from the last reading is kept.
            o.gain = ArrowGain(TextOf("ThongTinSkill")).value_or(known != offers_.end() ? known->second.gain : 0.0);
            offer(o);
        });
    }
    Then("the skills are read", std::move(then));
}

// Makes one purchase on the open screen and judges it by the gold that left the profile, not by
// the price shown. then runs whether or not the purchase went through.
void CampaignBot::Buy(const Offer& offer, std::function<void()> then) {
    if (!offer.select.empty()) {
        Tap(offer.select);
        Frames(1);
    }
    // Shared by two later steps: one fills them just before the tap, the other compares them after
    // it.
    auto before = std::make_shared<long>(0);
    auto damage = std::make_shared<double>(0.0);
    Then("before buying " + offer.track, [this, before, damage] {
        *before = Balances().coin;
        *damage = WeaponDamageShown();
    });
    Tap(offer.buy);
    Frames(2);
    Then("after buying " + offer.track, [this, offer, before, damage, then = std::move(then)] {
        const long spent = *before - Balances().coin;
        if (spent > 0) {
            ++summary_.upgrades;
            ++upgradesSinceAttempt_;
            summary_.goldSpent += spent;
            ++bought_[offer.track];
            if (offer.track == "weapon") {
                const double after = WeaponDamageShown();
                // Learns how much a weapon upgrade adds: from 40 to 44 damage gives 0.1, which
                // ReadOffers uses for its next estimate.
                if (*damage > 0.0 && after > *damage) weaponGrowth_ = (after - *damage) / *damage;
            }
        } else {
            // The screen took nothing: the track is at its top (or the price is not what it showed).
            bought_["max:" + offer.track] = 1;
        }
        then();
    });
}

// Finds the visible text with "Damage+" in it and takes the number at its beginning. The value is
// kept in weaponDamage_, which stays as it was when no such text is on the screen; the result is
// then 0.
double CampaignBot::WeaponDamageShown() {
    for (const ql::Text* t : engine_.FindObjectsOfType<ql::Text>()) {
        const size_t at = t->text.find("Damage+");
        if (at != std::string::npos && t->gameObject().activeInHierarchy()) {
            weaponDamage_ = std::strtod(t->text.c_str(), nullptr);
            return weaponDamage_;
        }
    }
    return 0.0;
}

// Buys on one screen until its share is used up, reading the prices again before each purchase.
// The price is taken off the budget even if nothing was sold, and it is above zero, so the
// repetition comes to an end.
void CampaignBot::BalancedShop(const std::string& screen, long budget) {
    ReadOffers(screen, [this, screen, budget] {
        const long coin = Balances().coin;
        const Offer* best = nullptr;
        for (const auto& [track, o] : offers_) {
            if (o.screen != screen || !o.available || o.cost <= 0 || o.cost > budget || o.cost > coin) continue;
            // The track bought least often goes first, and the cheaper one on a tie. With atk
            // bought twice at 50, def once at 80 and hp once at 70, a budget of 100 goes to hp and
            // leaves 30.
            if (!best || bought_[track] < bought_[best->track] || (bought_[track] == bought_[best->track] && o.cost < best->cost)) best = &o;
        }
        if (!best) return;
        // A copy, because reading the screen again overwrites the entries best points into.
        const Offer chosen = *best;
        Buy(chosen, [this, screen, budget, chosen] { BalancedShop(screen, budget - chosen.cost); });
    });
}

void CampaignBot::GreedyNext() {
    const long coin = Balances().coin;
    const Offer* best = nullptr;
    for (const auto& [track, o] : offers_) {
        if (!o.available || o.cost <= 0 || o.cost > coin || o.gain <= 0.0) continue;
        // Compares damage for the gold: 2 more for 40 is 0.05 a coin and beats 4.5 more for 100,
        // which is 0.045.
        if (!best || o.gain / o.cost > best->gain / best->cost) best = &o;
    }
    if (!best) return;
    const Offer chosen = *best;
    VisitScreen(chosen.screen, [this, chosen] {
        if (chosen.screen == "inventory") WeaponDamageShown();
        // Only the screen that was bought from is read again; the offers of the other two stay as
        // last seen. A refused purchase is marked by then, so this reading takes it out of the
        // choice.
        Buy(chosen, [this, chosen] { ReadOffers(chosen.screen, [] {}); });
    });
    Then("the next best upgrade", [this] { GreedyNext(); });
}

void CampaignBot::Spend() {
    static const char* const screens[] = {"hall", "inventory", "skills"};
    if (setup_.policy == Policy::Greedy) {
        // Look at every screen first, then buy the best damage for the gold, one upgrade at a time.
        for (const char* s : screens) {
            const std::string screen = s;
            VisitScreen(screen, [this, screen] {
                if (screen == "inventory") WeaponDamageShown();
                ReadOffers(screen, [] {});
            });
        }
        Then("the best upgrade", [this] { GreedyNext(); });
        return;
    }
    // Balanced: each screen in turn gets its share of the gold there is when it opens; the
    // screen that opens first changes from one visit to the next.
    const int first = screenRotation_++ % 3;
    for (int k = 0; k < 3; ++k) {
        const std::string screen = screens[(first + k) % 3];
        Then("share for the " + screen, [this, screen, k] {
            // Worked out when the step runs, so gold a screen leaves over passes to the next. With
            // 300 gold the first gets 100; if it spends 90, the second gets 210 / 2 = 105, and the
            // third gets what is then left.
            const long budget = Balances().coin / (3 - k);
            if (budget <= 0) return;
            VisitScreen(screen, [this, screen, budget] {
                if (screen == "inventory") WeaponDamageShown();
                BalancedShop(screen, budget);
            });
        });
    }
}

// Goes to the world map, makes sure there is energy for the next level, chooses it and deals with
// a lack of power. Each way on leads to PlayLevel, back to HubCycle or to a stop.
void CampaignBot::ChooseLevel() {
    Tap("actionPlayMenu");
    WaitScene("MapMenu");
    Frames(3);
    Then("choose the next level", [this] {
        const int level = std::min(LevelWon() + 1, lastLevel_);
        const std::string button = "MapCanvas/MapView/ViewContent/" + std::to_string(level);
        if (!Tappable(button)) {
            Fault("level " + std::to_string(level) + " is not open on the world map");
            return;
        }
        const long energy = FirstNumber(TextOf("MapCanvas/TopBar/EnergyPill/TextEnergy")).value_or(0);
        const long price = FirstNumber(TextOf(button + "/Plate/PriceRow/Price")).value_or(0);
        if (energy < price) {
            // Back on the hub the player reads the energy countdown, puts the game away for that
            // long (and a period more for each further point), and comes back: the hub and the
            // campaign screen count the energy that came back while away when they open.
            if (++levelWaits_ > 8) {
                Fault("waited for energy eight times and the map still shows " + std::to_string(energy) + " of " + std::to_string(price));
                return;
            }
            const long need = price - energy;
            Tap("OnClickMapMenu");
            WaitSceneGone("MapMenu");
            Frames(2);
            Then("wait for energy", [this, need] {
                // Missing 3 points with 200 s on the countdown waits 200 + 2 * 300 = 800 s.
                const double wait = EnergyCountdown() + static_cast<double>(need - 1) * kEnergySeconds;
                // Tested before the clock is moved, so the simulated time is not carried past the
                // limit by a wait.
                if (SimSeconds() + wait > setup_.days * 86400.0) {
                    Stop("days", "the " + DaysText(setup_.days) + " simulated days ran out while waiting for energy");
                    return;
                }
                WaitClock(wait, true);
                Tap("PlayCampaing_OnClick");
                WaitScene("ChooseLevelCampaing");
                Frames(3);
                Tap("Back_OnClick");
                WaitScene("MainMenu");
                WaitSceneGone("ChooseLevelCampaing");
                Frames(3);
                // Starts a whole new round instead of going straight to the map, as gifts may be
                // due again after the wait and the gold can be spent.
                Then("the hub after waiting", [this] { HubCycle(); });
            });
            return;
        }
        auto tries = std::make_shared<int>(0);
        auto choose = std::make_shared<std::function<void()>>();
        *choose = [this, button, level, tries, choose] {
            Tap(button);
            Frames(2);
            Then("the level opens", [this, level, tries, choose] {
                // A usable PressHome is the sign that the level refused to open for want of power.
                // Up to three waits are made before this counts as a fault.
                if (Tappable("PressHome")) {
                    // "Out of Power": wait for what the level needs, then choose it again.
                    if (++*tries > 3) {
                        Fault("level " + std::to_string(level) + " still answers \"Out of Power\" after waiting");
                        return;
                    }
                    const long power = Balances().power;
                    // With 3 power of 10 the wait is 7 * 60 = 420 s. Even if the profile shows
                    // enough, at least one minute is waited, so that another try does not meet the
                    // same moment.
                    const double wait = static_cast<double>(std::max(1L, kLevelPower - power)) * kPowerSeconds;
                    if (SimSeconds() + wait > setup_.days * 86400.0) {
                        Stop("days", "the " + DaysText(setup_.days) + " simulated days ran out while waiting for power");
                        return;
                    }
                    WaitClock(wait, false);
                    Tap("PressHome");
                    Frames(2);
                    Then("choose again", *choose);
                    return;
                }
                PlayLevel(level);
            });
        };
        // The map has let the level through, so the count of energy waits starts again for the
        // next one.
        levelWaits_ = 0;
        (*choose)();
    });
}

// Hands the frames to an AutoplayRun once the battle screen is there. The step runs first to
// attach it and again when it has finished; in between BeforeFrame passes the frames on.
void CampaignBot::PlayLevel(int level) {
    WaitScene("Game", 60.0);
    Step battle;
    battle.what = "play level " + std::to_string(level);
    // No limit here, because the battle has its own cut-off for a level that cannot end.
    battle.limit = 0.0;
    battle.run = [this, level] {
        if (!battle_) {
            AutoplayRun::Setup setup;
            // Only the seed is set, since Attach takes the hero, level and mode from what is
            // already chosen in the game.
            setup.seed = setup_.seed;
            battle_ = std::make_unique<AutoplayRun>(engine_, setup);
            if (recording_)
                battle_->Observe([this](std::string_view control, bool axis, float value) {
                    if (axis) recording_->Axis(frame_, std::string(control), value);
                    else recording_->Button(frame_, std::string(control), value != 0.f);
                });
            std::string error;
            if (!battle_->Attach(error)) {
                battle_.reset();
                Fault("the battle of level " + std::to_string(level) + " cannot be played: " + error);
                return Status::Fail;
            }
            battleLevel_ = level;
            return Status::Wait;
        }
        if (!battle_->finished()) return Status::Wait;
        // A copy, because the result lives inside the battle that is released on the next line.
        const AutoplayResult result = battle_->result();
        battle_.reset();
        // An error means that the level gave no proper end and the campaign stops. A lost level is
        // a normal result and goes on below.
        if (!result.error.empty()) {
            Fault("level " + std::to_string(level) + " did not end (" + result.error + ")");
            return Status::Fail;
        }
        battleWon_ = result.win;
        AfterResult();
        return Status::Done;
    };
    Push(std::move(battle));
}

// Leaves the result screen by the button that fits the outcome, reports the attempt and decides
// whether the campaign goes on. The report waits for the hub, so the balances are read after the
// result screen has closed.
void CampaignBot::AfterResult() {
    Tap(battleWon_ ? "btnMenu" : "btnMenuLose");
    WaitScene("MainMenu");
    WaitSceneGone("winloseMenu");
    Frames(3);
    Then("report the attempt", [this] {
        CampaignAttempt a;
        a.attempt = ++summary_.attempts;
        a.level = battleLevel_;
        a.win = battleWon_;
        a.stars = battleWon_ ? StarsOf(battleLevel_) : 0;
        a.balances = Balances();
        // Counts the upgrades bought since the last report, so the line shows what was added
        // before this attempt. The counter is cleared below for the next one.
        a.upgrades = upgradesSinceAttempt_;
        a.upgradesTotal = summary_.upgrades;
        a.goldSpent = summary_.goldSpent;
        a.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        a.playSeconds = PlaySeconds();
        a.waitSeconds = summary_.waitSeconds();
        a.simSeconds = SimSeconds();
        upgradesSinceAttempt_ = 0;
        if (print_) print_(a.ToJson());
        if (battleWon_) {
            ++summary_.wins;
            lossStreak_ = 0;
        } else {
            ++summary_.losses;
            // Only losses of the same level in a row add up: a loss on another level starts at 1
            // again, and a win clears the streak.
            lossStreak_ = streakLevel_ == battleLevel_ ? lossStreak_ + 1 : 1;
            streakLevel_ = battleLevel_;
            // The attempt has been printed and counted by now, so the last loss is in both the
            // report and the summary.
            if (lossStreak_ >= WallLosses) {
                Stop("wall", "lost level " + std::to_string(battleLevel_) + " " + std::to_string(WallLosses) +
                                 " times in a row (" + std::to_string(summary_.upgrades) + " upgrades bought so far, " +
                                 std::to_string(Balances().coin) + " gold left)");
                return;
            }
        }
        HubCycle();
    });
}

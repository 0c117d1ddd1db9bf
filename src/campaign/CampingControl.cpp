/*
 * Runs one campaign level from set-up to the result screen. Awake loads the level's record, lays
 * out the background, spawns the hero and lets play begin two seconds later. Update then runs the
 * clock, starts each phase when the camera reaches it, and ends the level when the time is up or
 * when the phases are spawned out and no enemy is left. Monsters come from SpawnTurns routines
 * that run beside Update, so inPhase counts phases started and countPhase those whose spawning has
 * finished. Whether the level was won and its bonus are kept in resultStatic.
 */
#include "campaign/CampingControl.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/camping.h"
#include "data/holders/player.h"
#include "data/resultStatic.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "stage/CameraFollow.h"

namespace {

/// Level units of one background tile: the tile count grows by one every this many units.
constexpr int kTileSpan = 3960;
/// Tiles stand at this x (world units) plus a whole number of tile widths, at depth 20.
constexpr float kTileStartX = -3.f;
constexpr float kTileZ = 20.f;

// Null means either that the object is missing or that it holds no text; callers have to test for
// both at once.
ql::Text* TextNamed(ql::Engine& engine, std::string_view name) {
    ql::GameObject* go = engine.Find(name);
    return go ? go->GetComponentInChildren<ql::Text>() : nullptr;
}

}  // namespace

std::string CampingControl::ClockText(double seconds) {
    // Whole seconds of the remaining time; the minutes wrap within the hour like a clock face.
    const long long total = seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0;
    // For 3725.9 seconds total is 3725: 62 minutes wrap to 2 and 5 seconds remain, shown as
    // "02:05".
    const int minutes = static_cast<int>((total / 60) % 60);
    const int secs = static_cast<int>(total % 60);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
    return buf;
}

int CampingControl::TileCount(int lastEndLockMap) {
    // An end at 3959 gives 2 tiles, at 3960 it gives 3. A negative end such as -4000 gives -1 + 1
    // = 0 further tiles, which leaves the first one.
    const int further = lastEndLockMap / kTileSpan + 1;  // integer division truncates toward zero
    return 1 + (further > 0 ? further : 0);
}

void CampingControl::Awake() {
    InstanceCampingControl = this;
    if (TextIsBoss) TextIsBoss->SetActive(false);
    if (PanelTryBuy) PanelTryBuy->SetActive(false);

    myAudio = gameObject().GetComponent<ql::AudioSource>();
    IdLevel = PublicClass::level;
    if (!LoadLevel()) {
        // Nothing to play: the level stays ended, so no clock, phase or result is counted.
        endLevel = true;
        return;
    }
    // The order matters: LoadLevel has made sure there is at least one phase, which
    // LayOutBattlefield needs for the last phase's end, and TellPhases finds the hero by its tag
    // and passes inPhaseLength on, so both must be there before it runs.
    LayOutBattlefield();
    SpawnHero();
    inPhaseLength = static_cast<int>(myPhase.size());
    TellPhases();
    // Update takes a false win as the hero's death, so the result is reset before start lets
    // Update do anything.
    resultStatic::Reset();
    Invoke([this] { start = true; }, 2.f);
}

bool CampingControl::LoadLevel() {
    yourCam = gameObject().GetComponent<camping>();
    yourPlayer_ = gameObject().GetComponent<player>();
    if (!yourCam || !yourPlayer_) {
        ql::Log::Error("CampingControl: the object \"" + gameObject().name() + "\" lacks its camping or player holder");
        return false;
    }
    // Load failures arrive as exceptions; they are turned into a log entry and false here, so that
    // Awake can leave the level ended instead of failing itself.
    try {
        yourCam->Load();
        yourPlayer_->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("CampingControl: level ") + std::to_string(IdLevel) + " cannot start: " + e.what());
        return false;
    }

    const CampaingDb* found = nullptr;
    for (const CampaingDb& c : yourCam->Player.CampaingDbList)
        if (c.IdCampaing == IdLevel) {
            found = &c;
            break;
        }
    ql::Text* level = TextNamed(engine(), "txtLevel");
    if (!found || found->PhaseList.empty()) {
        ql::Log::Error("CampingControl: level " + std::to_string(IdLevel) +
                       (found ? " has no phases" : " is not in the campaign records") + "; nothing to play");
        if (level) level->text = "Level " + std::to_string(IdLevel) + " is not available";
        return false;
    }
    MyCamp = *found;
    myPhase = MyCamp.PhaseList;
    TimeEnd = MyCamp.TimeEnd;
    if (level) level->text = MyCamp.NameCampaing.str();
    txtTimeEnd = TextNamed(engine(), "txtTimeEnd");
    ShowClock();
    return true;
}

void CampingControl::LayOutBattlefield() {
    // The break leaves just the inner loop, so when several backgrounds list the level the last of
    // them is used.
    for (const bg& b : Background)
        for (int id : b.Ids)
            if (id == IdLevel) {
                InBackground = b;
                break;
            }
    if (InBackground.Content.empty()) ql::Log::Warning("CampingControl: no background lists level " + std::to_string(IdLevel));

    const float y = transform().position().y;
    // The first tile also tells the tile width: its first box collider times that collider's
    // object's horizontal scale (a template is never changed by spawning, so the copy measures
    // the same as the template).
    ql::GameObject* first = InBackground.Content.empty()
                                ? nullptr
                                : engine().Spawn(InBackground.Content, {kTileStartX, y}, 0.f, &gameObject());
    if (first) {
        first->transform().SetZ(kTileZ);
        if (auto* measure = first->GetComponentInChildren<ql::BoxCollider2D>(true))
            Next = measure->size().x * measure->transform().localScale().x;
        else
            ql::Log::Warning("CampingControl: background tile \"" + InBackground.Content + "\" has no box collider to measure");
    }

    const int E = myPhase.back().EndLockMap;
    box = gameObject().GetComponent<ql::BoxCollider2D>();
    if (box) {
        // The end of the last phase is in level units and dpp turns it into world units. Only the
        // horizontal size and offset are replaced; a width of 90 gives an offset of 30, and the
        // height and vertical offset stay as they were.
        const float width = static_cast<float>(E) * PublicClass::dpp + 50.f;
        box->SetSize({width, box->size().y});
        box->SetOffset({width / 3.f, box->offset().y});
    }

    if (!first) return;
    // Starts at 1 because the first tile already stands at kTileStartX; with an end of 5000 two
    // more follow, one and two tile widths to its right.
    for (int j = 1; j < TileCount(E); ++j)
        if (ql::GameObject* tile = engine().Spawn(InBackground.Content, {j * Next + kTileStartX, y}, 0.f, &gameObject()))
            tile->transform().SetZ(kTileZ);
}

void CampingControl::SpawnHero() {
    // Hero kinds count from 1, so kind 3 takes the third entry of MainCharacter. A kind of 0 or
    // one past the end of the list gives no hero instead of a read outside it.
    const int kind = yourPlayer_->Player.MC;
    const std::string* hero =
        kind >= 1 && static_cast<size_t>(kind) <= MainCharacter.size() ? &MainCharacter[static_cast<size_t>(kind - 1)] : nullptr;
    if (!hero || !ql::SceneRegistry::HasTemplate(*hero)) {
        ql::Log::Warning("CampingControl: no hero template for hero kind " + std::to_string(kind) +
                         "; the level waits without a hero");
        return;
    }
    float s = 0.f, a = 0.f;
    if (ql::GameObject* camera = engine().FindWithTag("MainCamera"))
        if (const auto* cam = camera->GetComponent<ql::Camera>()) {
            s = cam->orthographicSize;
            a = cam->aspect();
        }
    // The start depends on the kind and the camera's view. With a size of 5 and an aspect of 1.6,
    // kinds 1 and 3 start at y = 5, kinds 2 and 4 at x = 2.2 - 8 = -5.8, and other kinds at the
    // origin. Without a camera both values stay 0.
    ql::Vec2 at{0.f, 0.f};
    if (kind == 1 || kind == 3)
        at = {0.f, s};
    else if (kind == 2 || kind == 4)
        at = {2.2f - s * a, 0.f};
    ql::GameObject* spawned = engine().Spawn(*hero, at);
    if (!spawned) return;
    // The hero's animation stands still until Update first gets past its waiting conditions and
    // sets the speed to 1.
    SetHeroAnimationSpeed(*spawned, 0.f);
    if (auto* mc = spawned->GetComponent<mainController>()) mc->levelHeroTemplates = MainCharacter;
}

void CampingControl::ShowClock() {
    if (ql::Text* t = txtTimeEnd.get()) t->text = ClockText(TimeEnd);
}

void CampingControl::Update() {
    if (!start) return;
    // Behind a full-screen ad the level waits, whatever the time scale says: the ad may have been
    // opened on "Next" or "Try again" and still be up when the level begins.
    if (Ads::Get().FullScreenShowing()) return;
    // Passed once per level: as long as the CustomShop scene is loaded, Update returns here, so
    // neither the clock nor the phases move and the hero stays frozen.
    if (!update) {
        if (engine().IsSceneLoaded("CustomShop")) return;
        if (ql::GameObject* hero = engine().FindWithTag("Player")) SetHeroAnimationSpeed(*hero, 1.f);
        update = true;
    }
    if (endLevel) return;

    if (!resultStatic::win) {
        // The hero has died: its own hand-over opens the result screen, so the level is over
        // here too and the clock cannot end it a second time.
        endLevel = true;
        return;
    }

    // Clock and phases depend on an object tagged Player. While there is none, no time is lost and
    // nothing is spawned, which is how a level without a hero template waits.
    if (engine().FindWithTag("Player")) {
        TimeEnd -= ql::Time::deltaTime();
        ShowClock();
        if (TimeEnd <= 100.0) {
            if (ql::Text* t = txtTimeEnd.get()) {
                t->color = ql::Colors::Red;
                // clockRed_ limits this to the first red frame, while the colour is set again each
                // frame.
                if (!clockRed_) StartClockAnimation(t->gameObject());
            }
            clockRed_ = true;
        }
        // The rest of the frame still runs after this: win is already false, so the Bonus line at
        // the end stores 0.
        if (TimeEnd <= 0.0) {
            resultStatic::win = false;
            EndLevel();
        }
        const int phases = static_cast<int>(myPhase.size());
        // At most one phase starts per frame, in list order, once the camera's x reaches the
        // phase's start converted to world units.
        if (inPhase < phases) {
            const Phase& p = myPhase[static_cast<size_t>(inPhase)];
            ql::GameObject* camera = engine().FindWithTag("MainCamera");
            if (!camera || camera->transform().position().x < static_cast<float>(p.StartPhase) * PublicClass::dpp)
                listEnemy.reset();
            else
                StartPhase(p);
        }
        // Not an else of the test above, because StartPhase may just have raised inPhase past the
        // last phase.
        if (inPhase >= phases) {
            if (CameraFollow* cam = MainCameraFollow()) cam->endLevel = true;
            // An empty field is not enough to win: between two delayed spawns there may be no
            // enemy either, so each phase must also have finished spawning.
            if (countPhase == phases && !engine().FindWithTag("Enemy")) EndLevel();
        }
    }
    // The bonus is the whole seconds left, so 42.9 gives 42. Once endLevel is set, later frames
    // return before this line and the value stays.
    resultStatic::Bonus = resultStatic::win ? static_cast<int>(TimeEnd) : 0;
}

void CampingControl::StartPhase(const Phase& phase) {
    gameObject().SendMessage("PlayAudioPhaseStart");
    if (CameraFollow* cam = MainCameraFollow()) {
        cam->StartLook = static_cast<float>(phase.StartLockMap) * PublicClass::dpp;
        cam->EndLook = static_cast<float>(phase.EndLockMap) * PublicClass::dpp;
        cam->nextPhase = false;
    }
    listEnemy = phase.TurnList;
    // The routine takes the list by value and so keeps its own copy; Update resets or replaces
    // listEnemy while the routine is still waiting between spawns.
    StartRoutine(SpawnTurns(listEnemy));
    ++inPhase;
    TellPhases();
}

// Has to be called after each change of inPhase or countPhase, because the camera and the hero
// hold copies of these numbers. A missing camera or hero is passed over.
void CampingControl::TellPhases() {
    if (CameraFollow* cam = MainCameraFollow()) {
        cam->phasesStarted = inPhase;
        cam->phasesSpawned = countPhase;
    }
    if (ql::GameObject* hero = engine().FindWithTag("Player"))
        if (auto* mc = hero->GetComponent<mainController>()) mc->SetLevelPhase(inPhase, inPhaseLength);
}

// The first usable entry wins, so a later one with the same id is reached when the earlier has no
// template. The pointer leads into Enemys and must not be kept across a change of that list.
const EnemyTemplate* CampingControl::FindEnemy(int idMonster) const {
    // An entry whose template is not registered counts as absent.
    for (const EnemyTemplate& e : Enemys)
        if (e.m_nID == idMonster && ql::SceneRegistry::HasTemplate(e.Content)) return &e;
    return nullptr;
}

ql::Routine CampingControl::SpawnTurns(std::optional<std::vector<Turn>> list) {
    if (!list) {
        // A phase without a list still counts as spawned; otherwise countPhase would stay short of
        // the number of phases and clearing the field could not end the level.
        ++countPhase;
        TellPhases();
        co_return;
    }
    for (const Turn& turn : *list) {
        const EnemyTemplate* enemy = FindEnemy(turn.IdMonster);
        // An unknown monster is skipped with its delay, and the phase can still finish.
        if (!enemy) continue;
        const std::string name = enemy->Content;  // Enemys may change while this routine waits
        if (enemy->IsBoss) {
            if (TextIsBoss) TextIsBoss->SetActive(true);
            co_await ql::WaitSeconds{8.f};
            if (TextIsBoss) TextIsBoss->SetActive(false);
        }
        // Delay is in milliseconds and runs from the end of the previous turn, so delays add up. A
        // boss with a delay of 1500 appears 8 + 1.5 = 9.5 seconds after its turn begins.
        co_await ql::WaitSeconds{static_cast<float>(turn.Delay) / 1000.f};
        const float z = ql::Random::Range(-1.f, 1.f);
        // Monster 18 is placed in world units; every other spawn entry is in level units.
        const ql::Vec2 at = turn.IdMonster == 18 ? ql::Vec2{turn.Xstay, turn.Ystay}
                                                 : ql::Vec2{turn.Xstay * PublicClass::dpp, turn.Ystay * PublicClass::dpp};
        if (ql::GameObject* monster = engine().Spawn(name, at)) monster->transform().SetZ(z);
    }
    ++countPhase;
    TellPhases();
}

void CampingControl::EndLevel() {
    endLevel = true;
    // The level ends once: a clock running out in the same frame as the last monster falls
    // must not open the result screen twice.
    if (handOverScheduled_) return;
    handOverScheduled_ = true;
    // The three seconds leave the battlefield in view; Update already returns at endLevel by then,
    // so clock and phases stand still.
    Invoke([this] { HandOver(); }, 3.f);
}

bool CampingControl::IsUnownedTrial(int heroKind) {
    const char* key = heroKind == 2   ? PrefKeys::IsBuySuccessCung
                      : heroKind == 4 ? PrefKeys::IsBuySuccessSung
                      : heroKind == 5 ? PrefKeys::IsBuySuccessPhep
                                      : nullptr;
    // Kinds without a key, such as 1 and 3, do not count as trials. For the others a preference
    // that was not stored reads as 0, meaning not bought.
    return key && ql::PreferenceStore::GetInt(key, 0) == 0;
}

void CampingControl::HandOver() {
    StopMusic();
    const int kind = yourPlayer_ ? yourPlayer_->Player.MC : 0;
    if (IsUnownedTrial(kind)) {
        if (PanelTryBuy)
            PanelTryBuy->SetActive(true);
        else
            ql::Log::Warning("CampingControl: the trial has ended but the scene has no buy panel");
        return;
    }
    // The hero's own hand-over may have opened the result screen already, so it is loaded just
    // when absent. Loading it additively keeps the level's scene underneath.
    if (!engine().IsSceneLoaded("winloseMenu")) engine().LoadScene("winloseMenu", ql::LoadSceneMode::Additive);
}

void CampingControl::PressHome() { engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single); }

void CampingControl::StartClockAnimation(ql::GameObject& clock) {
    // The scene gives the clock text its animation switched off; it runs from the red time on.
    for (const auto& c : clock.components())
        if (dynamic_cast<ql::Behaviour*>(c.get()) || dynamic_cast<ql::Animator*>(c.get())) c->SetEnabled(true);
}

void CampingControl::SetHeroAnimationSpeed(ql::GameObject& hero, float speed) const {
    if (auto* a = hero.GetComponent<ql::Animator>()) a->SetSpeed(speed);
}

void CampingControl::StopMusic() {
    if (ql::AudioSource* music = myAudio.get()) music->Stop();
}

// Looked up afresh at each call and null when the camera or its CameraFollow is absent, so callers
// test the result.
CameraFollow* CampingControl::MainCameraFollow() const {
    ql::GameObject* camera = engine().FindWithTag("MainCamera");
    return camera ? camera->GetComponent<CameraFollow>() : nullptr;
}

void CampingControl::OnDestroy() {
    // Cleared only if it still points here: another instance may have registered itself in its
    // Awake before this one is destroyed.
    if (InstanceCampingControl == this) InstanceCampingControl = nullptr;
}

const ql::OperationTable* CampingControl::Operations() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid
    // after this object is gone.
    static const auto table = ql::OperationTable::Of<CampingControl>({{"PressHome", &CampingControl::PressHome}});
    return &table;
}

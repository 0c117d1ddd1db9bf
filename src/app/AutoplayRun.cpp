/*
 * Plays one level with the bot and gathers its result. Prepare or Attach must succeed first, since
 * they settle the level, hero and mode and create the bot. Then the two frame calls go around each
 * engine frame: the one before lets the bot set its controls once the battle is open, the one
 * after counts kills and looks for an end. Finish fills the result and sets the flag that turns
 * both calls into no-ops.
 */
#include "app/AutoplayRun.h"

#include <algorithm>
#include <exception>

#include "campaign/CampingControl.h"
#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/resultStatic.h"
#include "enemies/EnemyControll.h"
#include "menus/resultScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"

AutoplayRun::AutoplayRun(ql::Engine& engine, Setup setup) : engine_(engine), setup_(setup) {
    result_.level = setup.level;
    result_.hero = setup.hero;
    result_.mode = setup.mode;
    result_.seed = setup.seed;
}

AutoplayRun::~AutoplayRun() = default;

bool AutoplayRun::ReadLevel(std::string& error) {
    CampaingDbs levels;
    try {
        levels = DataRader::Load<CampaingDbs>(DataRader::RecordName("CampaingDbs"));
    } catch (const std::exception& e) {
        error = std::string("cannot read the game records: ") + e.what();
        return false;
    }
    const CampaingDb* level = nullptr;
    int first = 0, last = 0;
    for (const CampaingDb& c : levels.CampaingDbList) {
        if (c.IdCampaing == setup_.level) level = &c;
        // Zero stands for no level seen yet, so the first id is taken as it is: ids 3, 1, 2 give
        // 3, then 1, then 1.
        first = first == 0 ? c.IdCampaing : std::min(first, c.IdCampaing);
        last = std::max(last, c.IdCampaing);
    }
    if (!level) {
        error = "--level " + std::to_string(setup_.level) + " is not a campaign level (the campaign has levels " +
                std::to_string(first) + " to " + std::to_string(last) + ")";
        return false;
    }
    // The level's own clock length, from which AfterFrame works out its time limits.
    levelSeconds_ = level->TimeEnd;
    return true;
}

// Takes two start times: the engine's unscaled time limits the wait for the battle to open, while
// the steady clock measures the wall time that Finish reports.
void AutoplayRun::StartBot() {
    bot_ = std::make_unique<AutoplayBot>(engine_, setup_.hero);
    startReal_ = ql::Time::unscaledTime();
    wallStart_ = std::chrono::steady_clock::now();
}

bool AutoplayRun::Prepare(std::string& error) {
    // The level is checked before anything is saved, so an unknown level number leaves the
    // player's profile as it was.
    if (!ReadLevel(error)) return false;
    PlayerDb profile;
    try {
        profile = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb"));
    } catch (const std::exception& e) {
        error = std::string("cannot read the game records: ") + e.what();
        return false;
    }
    // The whole profile is loaded and saved back, so that only the hero kind changes in it.
    profile.MC = setup_.hero;
    if (!DataRader::Save(DataRader::RecordName("PlayerDb"), profile)) {
        error = "cannot save the profile with hero kind " + std::to_string(setup_.hero);
        return false;
    }
    ql::PreferenceStore::SetInt(PrefKeys::ModePlay, setup_.mode);
    ql::PreferenceStore::SetInt(PrefKeys::IsTutorialGame, 1);
    PublicClass::level = setup_.level;
    PublicClass::IsTryGame = false;
    // Hero, mode and level are all stored by now, so whatever the scene reads as it loads finds
    // this run's values.
    engine_.LoadScene("Loading", ql::LoadSceneMode::Single);
    StartBot();
    return true;
}

// Joins the game as it stands: level, mode and hero come from the game and replace those of the
// setup. Both copies are updated, because ReadLevel and StartBot read the setup while the report
// uses the result.
bool AutoplayRun::Attach(std::string& error) {
    setup_.level = result_.level = PublicClass::level;
    setup_.mode = result_.mode = ql::PreferenceStore::GetInt(PrefKeys::ModePlay, 1);
    try {
        setup_.hero = result_.hero = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).MC;
    } catch (const std::exception& e) {
        error = std::string("cannot read the profile: ") + e.what();
        return false;
    }
    if (!ReadLevel(error)) return false;
    StartBot();
    return true;
}

void AutoplayRun::BeforeFrame() {
    if (finished_) return;
    // A negative opening time means no battle yet. AfterFrame sets it, so the bot first acts on
    // the frame after the battle appears.
    if (battleOpenedAt_ >= 0.0) bot_->Think();
}

// The level is over once a result screen has started and is not destroyed, or when the level has
// ended and its buy panel is showing. An ended level with neither on view keeps the run going.
bool AutoplayRun::LevelOver() const {
    const CampingControl* level = CampingControl::InstanceCampingControl;
    if (const resultScript* screen = resultScript::InstanceResultScript)
        if (screen->started() && !screen->destroyed()) return true;
    if (level && level->endLevel)
        if (const ql::GameObject* panel = level->PanelTryBuy.get()) return panel->activeInHierarchy();
    return false;
}

void AutoplayRun::CountKills() {
    // A monster counts once, when it dies: its controller says so, or is gone (it goes at
    // death), or the whole object is.
    std::erase_if(monsters_, [this](const ql::Ref<ql::GameObject>& m) {
        const ql::GameObject* o = m.get();
        const EnemyControll* e = o && !o->destroyed() ? o->GetComponent<EnemyControll>() : nullptr;
        const bool dead = !o || o->destroyed() || !e || e->destroyed() || e->m_bIsDead;
        if (dead) ++kills_;
        return dead;
    });
    // Runs after the sweep and takes in living monsters only. A dead one that can still be found
    // by its tag would otherwise be listed again and counted a second time on the next frame.
    for (ql::GameObject* m : engine_.FindGameObjectsWithTag("Enemy")) {
        const auto* e = m->GetComponent<EnemyControll>();
        if (!e || e->m_bIsDead || m->destroyed()) continue;
        if (std::none_of(monsters_.begin(), monsters_.end(), [m](const auto& r) { return r.get() == m; })) monsters_.emplace_back(m);
    }
}

void AutoplayRun::AfterFrame() {
    if (finished_) return;
    ++frames_;
    const double now = ql::Time::time();
    const double real = ql::Time::unscaledTime();
    if (battleOpenedAt_ < 0.0 && CampingControl::InstanceCampingControl) {
        battleOpenedAt_ = now;
        battleOpenedReal_ = real;
    }
    if (battleOpenedAt_ < 0.0) {
        if (engine_.quitRequested()) Finish("quit");
        else if (real - startReal_ > OpenSeconds) Finish("no-level");
        return;
    }
    // Comes before the end checks, so a kill made in the level's last frame is still in the
    // result.
    CountKills();
    // Checked ahead of quit and timeout: a level that ends in the same frame keeps its real
    // outcome.
    if (LevelOver()) {
        Finish(nullptr);
    } else if (engine_.quitRequested()) {
        Finish("quit");
    } else if (now - battleOpenedAt_ > levelSeconds_ + GraceSeconds ||
               real - battleOpenedReal_ > StuckFactor * (levelSeconds_ + GraceSeconds)) {
        Finish("timeout");
    }
}

// A null error means the level ended by itself.
void AutoplayRun::Finish(const char* error) {
    finished_ = true;
    // The bot does not think again after this, so a button still held would stay down unless let
    // go here.
    if (bot_) bot_->Release();
    // A run cut short is never a win, whatever the stored flag says; the other figures are copied
    // as they stand.
    result_.win = error ? false : resultStatic::win;
    result_.score = resultStatic::Score;
    result_.coin = resultStatic::Coin;
    result_.health = resultStatic::Health;
    result_.bonus = resultStatic::Bonus;
    result_.frames = frames_;
    result_.kills = kills_;
    result_.skills = bot_ ? bot_->skillsUsed() : 0;
    if (const CampingControl* level = CampingControl::InstanceCampingControl) result_.timeLeft = std::max(0.0, level->TimeEnd);
    // When the battle never opened, the opening time is only a negative marker, so zero is
    // reported instead of a difference.
    result_.seconds = battleOpenedAt_ >= 0.0 ? ql::Time::time() - battleOpenedAt_ : 0.0;
    result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    // Game seconds per real second: 97.2 over 0.41 gives about 237.1. The check avoids dividing by
    // zero.
    result_.speed = result_.wallSeconds > 0.0 ? result_.seconds / result_.wallSeconds : 0.0;
    if (error) result_.error = error;
}

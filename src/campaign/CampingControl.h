#pragma once
#include <optional>
#include <string>
#include <vector>

#include "campaign/EnemyTemplate.h"
#include "data/CampaingDb.h"
#include "data/Phase.h"
#include "data/Turn.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "stage/bg.h"

class CameraFollow;
class camping;
class player;
namespace ql {
class AudioSource;
class BoxCollider2D;
class Text;
}  // namespace ql

/// Runs one campaign level of the battle scene "Game". It sits on the object "Background" with a
/// `camping` and a `player` holder, the battlefield's BoxCollider2D, the level music's AudioSource
/// and the phase sound player (any behaviour offering the operation "PlayAudioPhaseStart").
///
/// Set-up happens when it is created (Awake): it lays out the background tiles, spawns the hero of
/// the profile's hero kind standing still, and 2 s later the level begins. Every frame it then
/// releases the hero (once no in-level shop is open), counts the clock down, starts each phase
/// when the main camera reaches it (locking the camera between the phase's bounds and spawning its
/// monsters one after another) and ends the level when the clock runs out or every phase is
/// spawned and cleared; 3 s after the end the result overlay "winloseMenu" opens, or the buy
/// panel after a trial of a hero kind that is not owned.
///
/// Positions in the level record are level units, multiplied by PublicClass::dpp into world
/// units (spawn entries of monster 18 are world units already).
class CampingControl : public ql::Behaviour {
public:
    /// The running controller (null when none), for the automation that watches a level. The
    /// level's own objects are told what concerns them instead (TellPhases).
    inline static CampingControl* InstanceCampingControl = nullptr;

    /// Level being played, copied from PublicClass::level.
    int IdLevel = 0;
    /// Phases started so far.
    int inPhase = 0;
    /// Phases of the level.
    int inPhaseLength = 0;
    /// Phases whose spawning has finished.
    int countPhase = 0;

    /// The holder of the campaign levels on this object.
    camping* yourCam = nullptr;
    /// The level's record and its phases.
    CampaingDb MyCamp;
    std::vector<Phase> myPhase;
    /// The spawn list handed to the spawn routine of the phase being started; none while the
    /// camera has not reached the next phase.
    std::optional<std::vector<Turn>> listEnemy;

    /// Available backgrounds (scene value); the last entry listing the level is used.
    std::vector<bg> Background;
    /// The background chosen for this level (empty Content when none lists the level).
    bg InBackground;
    /// Width of one background tile in world units.
    float Next = 0.f;
    /// The battlefield collider on this object; its width follows the level's length.
    ql::BoxCollider2D* box = nullptr;

    /// Hero template names (scene value), one per hero kind in kind order: kind k (the hero
    /// controller's MyID, PlayerDb::MC) plays entry k − 1. The bow and gun heroes respawn
    /// themselves from entries 2 and 4.
    std::vector<std::string> MainCharacter;
    /// Monster templates the level may spawn (scene value). A spawn entry whose monster id has
    /// no template here (or whose template is not registered) is skipped without waiting.
    std::vector<EnemyTemplate> Enemys;

    /// Seconds left on the level clock.
    double TimeEnd = 0.0;
    /// The clock text, found by the object name "txtTimeEnd". From 100 s left on it is red, and
    /// the animation the scene gave it switched off (its behaviours and animator) is switched on.
    ql::Ref<ql::Text> txtTimeEnd;
    /// Level music on this object, stopped when the level ends.
    ql::Ref<ql::AudioSource> myAudio;
    /// The boss banner (scene value), shown for 8 s before a boss enters.
    ql::Ref<ql::GameObject> TextIsBoss;
    /// The panel shown instead of the result screen when a trial of a hero kind that is not
    /// owned ends (scene value); its button calls PressHome.
    ql::Ref<ql::GameObject> PanelTryBuy;

    /// The level has begun (2 s after set-up).
    bool start = false;
    /// The hero has been released (its animation runs).
    bool update = false;
    /// The level is over; nothing more is counted.
    bool endLevel = false;

    /// Bound to the button of PanelTryBuy: opens the hero choice "ChoseCharacter" alone.
    void PressHome();

    /// The clock read-out: the minutes (within the hour) and seconds of `seconds`, two digits
    /// each, joined by ":" (65 → "01:05", 3700 → "01:40"). Negative times read "00:00".
    static std::string ClockText(double seconds);
    /// Number of background tiles a level of length `lastEndLockMap` (level units) gets: the
    /// first plus one for every whole 3960 units, plus one more; a length of -3960 or less gets
    /// the first tile only.
    static int TileCount(int lastEndLockMap);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const ql::OperationTable* Operations() const override;

private:
    /// Set-up steps that need the level record; false (after a log line) when the level cannot
    /// be played.
    bool LoadLevel();
    void LayOutBattlefield();
    void SpawnHero();
    void ShowClock();
    void StartPhase(const Phase& phase);
    /// Tells the camera and the hero how many phases have started and finished spawning.
    void TellPhases();
    ql::Routine SpawnTurns(std::optional<std::vector<Turn>> list);
    const EnemyTemplate* FindEnemy(int idMonster) const;
    void EndLevel();
    void HandOver();
    void StopMusic();
    /// A hero kind that must be bought has been played as a trial without owning it.
    static bool IsUnownedTrial(int heroKind);
    CameraFollow* MainCameraFollow() const;
    void SetHeroAnimationSpeed(ql::GameObject& hero, float speed) const;
    static void StartClockAnimation(ql::GameObject& clock);

    player* yourPlayer_ = nullptr;
    bool handOverScheduled_ = false;
    bool clockRed_ = false;
};

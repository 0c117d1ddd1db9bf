#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyControll.h"
#include "hero/mainController.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "stage/CameraFollow.h"

namespace {

/// The strike beat: the button is held this many frames, then let go for as many more; a hero
/// counts a strike on each release.
constexpr int kAttackHold = 3;
constexpr int kAttackGap = 5;
/// A hero told to move that stays within this distance for this many frames is stuck.
constexpr float kStuckDistance = 0.005f;
constexpr int kStuckFrames = 20;
constexpr int kJumpHold = 2;
/// A ranged hero whose strikes leave its target unhurt this long closes in to this reach.
constexpr int kHarmlessFrames = 150;
constexpr float kMeleeReach = 1.25f;
/// Frames the hero walks away from a monster it cannot reach, so the monster comes after it.
constexpr int kLureFrames = 50;
/// A monster this close counts as in front whichever way the hero faces (a hero standing inside a
/// big one is turned by his own swings).
constexpr float kFaceSlack = 0.35f;
/// Frames a close fighter steps back from a monster its blows do not hurt.
constexpr int kStepBackFrames = 25;
constexpr int kJumpCooldown = 45;
/// Skill buttons are pressed at most this often (frames), each held for a moment.
constexpr int kSkillEvery = 20;
constexpr int kSkillHold = 2;
const char* const kSkills[] = {"Skill1", "Skill2", "SkillLuot"};
/// A monster this close (beyond the hero's own reach) is worth a skill.
constexpr float kSkillReach = 2.2f;
/// The dash closes distances longer than this beyond the reach.
constexpr float kDashGap = 4.f;
/// Health (fraction) below which the bot escapes a swing with the dash, and the shield bearer
/// raises its red shield.
constexpr float kEscapeHealth = 0.35f;
constexpr float kShieldHealth = 0.75f;
constexpr int kEscapeTurn = 4;
/// A ranged hero stops this far inside the edge of the view, and shoots from there at a monster
/// up to this much beyond its reach.
constexpr float kViewEdge = 2.2f;
constexpr float kEdgeShotReach = 4.f;
/// A ranged hero this close to a camera wall has no room left to step back.
constexpr float kWallRoom = 1.5f;
constexpr float kBowLeap = 1.5f;
/// Monsters this much farther than the nearest count as one group for an area skill.
constexpr float kGroupSpread = 3.f;
/// A timed monster's blast reaches the hero this far along x; the bot runs from one that is
/// about to go off until it is this far away.
constexpr float kBlastReach = 10.5f;

bool Swinging(const ql::GameObject& monster) {
    const auto* anim = monster.GetComponent<ql::Animator>();
    if (!anim) return false;
    const auto state = anim->GetCurrentAnimatorStateInfo(0);
    return state.name == "atk_1" || state.name == "atk_2" || state.name == "atk_3";
}

}  // namespace

AutoplayBot::Reach AutoplayBot::ReachOf(int heroKind) {
    switch (heroKind) {
        case 2: return {5.5f, 1.6f};  // bow
        case 4: return {5.f, 1.6f};   // gun
        case 5: return {4.5f, 1.4f};  // magic
        case 3: return {1.15f, 0.f};  // shield
        default: return {1.25f, 0.f}; // sword
    }
}

AutoplayBot::AutoplayBot(ql::Engine& engine, int heroKind) : engine_(engine), kind_(heroKind), reach_(ReachOf(heroKind)) {}

AutoplayBot::~AutoplayBot() {
    if (ql::Engine::Exists()) Release();
}

void AutoplayBot::Press(const char* button, bool down) {
    engine_.input().SetButton(button, down, Source);
    if (observer_) observer_(button, false, down ? 1.f : 0.f);
}

void AutoplayBot::Steer(float value) {
    engine_.input().SetAxis("Horizontal", value, Source);
    if (observer_) observer_("Horizontal", true, value);
}

void AutoplayBot::Release() {
    Steer(0.f);
    for (const char* b : {"Attack", "Jump", "Skill1", "Skill2", "SkillLuot"}) Press(b, false);
    axis_ = 0.f;
    attackHeld_ = jumpHeld_ = false;
    heldSkill_.clear();
}

AutoplayBot::Target AutoplayBot::Choose(const ql::GameObject& hero) const {
    Target best;
    const float hx = hero.transform().position().x;
    float bestDistance = 1e9f;
    for (ql::GameObject* m : engine_.FindGameObjectsWithTag("Enemy")) {
        if (m->destroyed()) continue;
        if (const auto* e = m->GetComponent<EnemyControll>()) {
            if (e->m_bIsDead || !e->m_bDataLoaded || e->destroyed()) continue;
        }
        ++best.alive;
        const float dx = m->transform().position().x - hx;
        const float d = std::fabs(dx);
        if (d < bestDistance) {
            if (best.object) best.nearestOther = std::min(best.nearestOther, bestDistance);
            bestDistance = d;
            best.object = m;
            best.dx = dx;
        } else {
            best.nearestOther = std::min(best.nearestOther, d);
        }
    }
    if (best.object) best.swinging = Swinging(*best.object);
    return best;
}

void AutoplayBot::Think() {
    ql::GameObject* heroObject = engine_.FindWithTag("Player");
    mainController* hero = heroObject ? heroObject->GetComponent<mainController>() : nullptr;
    if (!hero || hero->die || !hero->update) {
        Release();
        return;
    }
    const float hx = heroObject->transform().position().x;
    const Target t = Choose(*heroObject);
    targetName_ = t.object ? t.object->name() : std::string();

    float axis = 0.f;
    bool strike = false;
    const float blast = BlastAt(hx);
    fleeing_ = blast != 0.f;
    if (fleeing_) {
        // A timed monster is about to blow up near the hero: run from it (the dash helps).
        axis = blast > 0.f ? -1.f : 1.f;
        lureFrames_ = 0;
    } else if (lureFrames_ > 0) {
        // Drawing a monster that stands beyond the camera's wall into the open.
        --lureFrames_;
        axis = t.object ? (t.dx >= 0.f ? -1.f : 1.f) : 0.f;
    } else if (!t.object) {
        axis = 1.f;  // on to the next phase
    } else {
        const float side = t.dx >= 0.f ? 1.f : -1.f;
        const float d = std::fabs(t.dx);
        const float hp = hero->maxHp > 0.f ? hero->myMC.HpDefault / hero->maxHp : 1.f;
        if (rangedProven_ && reach_.tooClose > 0.f && d < reach_.tooClose && t.nearestOther > reach_.strike &&
            !NearWall(hx, -side)) {
            axis = -side;  // a ranged hero keeps its distance, while there is room behind it
        } else if (t.swinging && hp < 0.35f && d < reach_.strike + 0.6f && t.nearestOther > 3.f) {
            axis = -side;  // hurt: step out of the blow
        } else if (d > reach_.strike) {
            axis = side;
        } else if (hero->FacingSign() != side && d > kFaceSlack) {
            axis = side;  // a touch of the stick turns the hero (one standing in it hits as he faces)
        } else {
            strike = true;
        }
        if (reach_.tooClose > 0.f && NearViewEdge(hx, axis) && hero->FacingSign() == side) {
            // A ranged hero holds its ground at the edge of the view and shoots from there: the
            // camera's walls move with the camera, and one that sweeps past a hero walking at it
            // leaves the hero outside the fight.
            axis = 0.f;
            strike = d <= reach_.strike + kEdgeShotReach;
        }
    }

    if (strike || (reach_.strike <= kMeleeReach && t.object && std::fabs(t.dx) <= reach_.strike)) WatchDamage(t);
    UseSkills(*heroObject, *hero, t, axis);
    axis_ = axis;
    Steer(axis);
    if (strike)
        Strike();
    else if (attackHeld_) {
        Press("Attack", false);
        attackHeld_ = false;
        attackBeat_ = 0;
    }
    WatchStuck(hx, axis, t.object != nullptr && std::fabs(t.dx) > reach_.strike);
}

float AutoplayBot::BlastAt(float heroX) const {
    float nearest = 0.f;
    for (ql::GameObject* m : engine_.FindGameObjectsWithTag("Enemy")) {
        if (m->destroyed()) continue;
        const auto* e = m->GetComponent<EnemyControll>();
        if (!e || !e->m_bIsDead || e->m_fTimeLife <= 0.f || e->destroyed()) continue;
        const float dx = m->transform().position().x - heroX;
        if (std::fabs(dx) < kBlastReach && (nearest == 0.f || std::fabs(dx) < std::fabs(nearest))) nearest = dx == 0.f ? 0.01f : dx;
    }
    return nearest;
}

void AutoplayBot::WatchDamage(const Target& t) {
    // Strikes from afar that never hurt (a hero whose shots are not in the game, or miss):
    // from then on the bot fights at arm's length.
    const auto* e = t.object->GetComponent<EnemyControll>();
    if (!e) return;
    if (reach_.strike <= kMeleeReach) {
        // A close fighter whose blows have left its monster unhurt for a while (standing inside
        // a big one, or striking into its guard) steps back and comes again.
        if (t.object != strikeTarget_ || e->m_fCurrentHP < strikeTargetHp_) {
            strikeTarget_ = t.object;
            strikeTargetHp_ = e->m_fCurrentHP;
            strikeFrames_ = 0;
        } else if (++strikeFrames_ >= kHarmlessFrames) {
            strikeFrames_ = 0;
            lureFrames_ = kStepBackFrames;
        }
        return;
    }
    if (t.object == strikeTarget_ && e->m_fCurrentHP < strikeTargetHp_ && std::fabs(t.dx) > kMeleeReach) rangedProven_ = true;
    if (t.object != strikeTarget_ || e->m_fCurrentHP < strikeTargetHp_) {
        strikeTarget_ = t.object;
        strikeTargetHp_ = e->m_fCurrentHP;
        strikeFrames_ = 0;
        return;
    }
    if (++strikeFrames_ >= kHarmlessFrames && !rangedProven_) reach_ = {kMeleeReach, 0.f};
}

void AutoplayBot::Strike() {
    const bool hold = attackBeat_ < kAttackHold;
    if (hold != attackHeld_) {
        Press("Attack", hold);
        attackHeld_ = hold;
    }
    attackBeat_ = (attackBeat_ + 1) % (kAttackHold + kAttackGap);
}

bool AutoplayBot::NearViewEdge(float heroX, float axis) const {
    const ql::Camera* cam = ql::Camera::main();
    if (!cam || axis == 0.f) return false;
    const ql::Rect view = cam->ViewRect();
    return axis < 0.f ? heroX < view.x + kViewEdge : heroX > view.x + view.w - kViewEdge;
}

bool AutoplayBot::NearWall(float heroX, float axis) const {
    const ql::Camera* cam = ql::Camera::main();
    if (!cam || axis == 0.f) return false;
    // The battle camera's walls stand at the edges of the part of the view the HUD leaves open.
    const ql::Rect view = cam->ViewRect();
    float left = view.x, right = view.x + view.w;
    if (const auto* follow = cam->gameObject().GetComponent<CameraFollow>()) {
        const CameraFollow::Band band = follow->FightBand();
        left = std::max(left, band.left);
        right = std::min(right, band.right);
    }
    return axis < 0.f ? heroX < left + kWallRoom : heroX > right - kWallRoom;
}

bool AutoplayBot::ButtonUsable(const char* name) const {
    ql::GameObject* go = engine_.Find(name);
    const auto* button = go ? go->GetComponent<ql::Button>() : nullptr;
    return button && button->interactable && go->activeInHierarchy();
}

int AutoplayBot::ChooseSkill(const ql::GameObject& hero, const mainController& mc, const Target& t, float axis) const {
    if (!t.object) return 0;
    const float d = std::fabs(t.dx);
    const float side = t.dx >= 0.f ? 1.f : -1.f;
    const float hp = mc.maxHp > 0.f ? mc.myMC.HpDefault / mc.maxHp : 1.f;
    const auto* skills = hero.GetComponent<mainSkillControll>();
    const bool shield = skills && skills->isHeroKhien;
    if (!skills || skills->RunningSkill() != 0) return 0;  // a press now would only cost mana
    if (fleeing_) return axis == mc.FacingSign() && ButtonUsable("SkillLuot") ? 3 : 0;
    // Escape: badly hurt under a swing, turned away from it.
    if (hp < kEscapeHealth && t.swinging && d < reach_.strike + 1.f && mc.FacingSign() != side && ButtonUsable("SkillLuot")) return 3;
    // Close a long distance to a monster that stands off alone (an archer shooting from afar),
    // running at it; never into a crowd.
    const bool alone = t.alive == 1 || t.nearestOther > d + kDashGap;
    if (alone && t.swinging && d > reach_.strike + kDashGap && axis == side && mc.FacingSign() == side && ButtonUsable("SkillLuot")) return 3;
    // Skills go the way the hero faces: only at a close monster it faces.
    const bool close = d <= reach_.strike + kSkillReach && mc.FacingSign() == side;
    if (!close) return 0;
    // The bow hero's skill 1 leaps back 1.5 units along world −x: never with the view's left
    // edge that close behind.
    const bool leapBlocked = kind_ == 2 && NearViewEdge(hero.transform().position().x - kBowLeap, -1.f);
    if (reach_.tooClose > 0.f) {
        // A ranged hero saves its area skill (the bow's arrow rain, the gun's bullet rain, the
        // mage's storm) for a group in front of it, and spends the other on a single monster.
        const int area = kind_ == 5 ? 1 : 2, single = 3 - area;
        const bool group = t.alive >= 2 && t.nearestOther <= d + kGroupSpread;
        const char* areaButton = area == 1 ? "Skill1" : "Skill2";
        const char* singleButton = single == 1 ? "Skill1" : "Skill2";
        if (group && ButtonUsable(areaButton) && !(area == 1 && leapBlocked)) return area;
        if (!group && ButtonUsable(singleButton) && !(single == 1 && leapBlocked)) return single;
        return 0;
    }
    if (!leapBlocked && ButtonUsable("Skill1")) return 1;
    if (ButtonUsable("Skill2") && (!shield || hp < kShieldHealth || t.nearestOther < reach_.strike + kSkillReach)) return 2;
    return 0;
}

void AutoplayBot::UseSkills(const ql::GameObject& hero, const mainController& mc, const Target& t, float& axis) {
    const auto* skills = hero.GetComponent<mainSkillControll>();
    if (pressedSkill_ != 0) {
        // The press of the last frames started its skill when the skill runs (or, for the bow
        // hero's skill 1, waits its moment).
        const bool started = skills && (skills->indexSkillEnable == pressedSkill_ ||
                                        (pressedSkill_ == 1 && (skills->Skill1Enable || skills->isSkill1Pending)) ||
                                        (pressedSkill_ == 2 && skills->Skill2Enable) || (pressedSkill_ == 3 && skills->Skill3Enable));
        if (started) ++skillsUsed_;
        pressedSkill_ = 0;
    }
    if (!heldSkill_.empty()) {
        if (++skillBeat_ >= kSkillHold) {
            Press(heldSkill_.c_str(), false);
            heldSkill_.clear();
        }
        return;
    }
    const float side = t.dx >= 0.f ? 1.f : -1.f;
    const float hp = mc.maxHp > 0.f ? mc.myMC.HpDefault / mc.maxHp : 1.f;
    if (fleeing_) {
        escapeFrames_ = 0;
    } else if (escapeFrames_ > 0) {
        --escapeFrames_;
        axis = -side;
    } else if (t.object && hp < kEscapeHealth && t.swinging && std::fabs(t.dx) < reach_.strike + 1.f && ButtonUsable("SkillLuot")) {
        escapeFrames_ = kEscapeTurn;  // turn away first: the dash runs the way the hero faces
        axis = -side;
    }
    if (++skillBeat_ < kSkillEvery) return;
    const int skill = ChooseSkill(hero, mc, t, axis);
    if (skill == 0) return;
    skillBeat_ = 0;
    heldSkill_ = kSkills[skill - 1];
    pressedSkill_ = skill;
    Press(heldSkill_.c_str(), true);
}

void AutoplayBot::WatchStuck(float heroX, float axis, bool chasing) {
    if (jumpHeld_) {
        if (++stuckFrames_ >= kJumpHold) {
            Press("Jump", false);
            jumpHeld_ = false;
            stuckFrames_ = 0;
        }
        lastX_ = heroX;
        return;
    }
    if (jumpCooldown_ > 0) --jumpCooldown_;
    const bool pushing = axis != 0.f && std::fabs(heroX - lastX_) < kStuckDistance;
    stuckFrames_ = pushing ? stuckFrames_ + 1 : 0;
    lastX_ = heroX;
    if (stuckFrames_ >= kStuckFrames && lureFrames_ > 0) {
        // Backed into the other wall while luring: the monster has had room to follow; go for it.
        lureFrames_ = 0;
        stuckFrames_ = 0;
    } else if (stuckFrames_ >= kStuckFrames && chasing) {
        // Held by a wall short of the monster: step back so it follows.
        lureFrames_ = kLureFrames;
        stuckFrames_ = 0;
    } else if (stuckFrames_ >= kStuckFrames && jumpCooldown_ == 0) {
        Press("Jump", true);
        jumpHeld_ = true;
        jumpCooldown_ = kJumpCooldown;
        stuckFrames_ = 0;
    }
}

/*
 * Turns a hero contact into one hit plus a timed effect that is played out frame by frame. The
 * enter handler copies the running skill into MCSkill and calls GetAtOne, which deals the damage,
 * sets the end time and leaves indexStun and indexSlow for Update to turn into an animation speed.
 * MCSkill doubles as a latch: while it holds a skill, further enters are ignored until the exit
 * handler clears it.
 */
#include "enemies/EnemyGetSkillControll.h"

#include <algorithm>
#include <cmath>

#include "data/PublicClass.h"
#include "enemies/EnemyControll.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void EnemyGetSkillControll::Awake() {
    myAnim = gameObject().GetComponent<ql::Animator>();
    myRg = gameObject().GetComponent<ql::Rigidbody2D>();
    myPro = gameObject().GetComponent<EnemyControll>();
}

bool EnemyGetSkillControll::HeroContact(const ql::Contact2D& c) const {
    // The monster's own hit box, not its weapons or bumper (their reports reach this object too).
    if (!c.collider || &c.collider->gameObject() != &gameObject() || !c.otherObject) return false;
    const int player = ql::Layers::NameToLayer("Player");
    return player >= 0 && c.otherLayer == player;
}

void EnemyGetSkillControll::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (MCSkill || !HeroContact(c)) return;
    // The hero's body or one of its hit areas (a skill's swing reaches as far as they do).
    const auto* skills = c.otherObject->GetComponentInParent<mainSkillControll>();
    // Returning here leaves MCSkill empty, so a touch made while no skill runs does not use up the
    // latch.
    if (!skills || skills->destroyed() || skills->indexSkillEnable == 0 || !skills->EnableSkill) return;
    MCSkill = *skills->EnableSkill;
    GetAtOne();
}

void EnemyGetSkillControll::OnTriggerExit2D(const ql::Contact2D& c) {
    if (!HeroContact(c)) return;
    MCSkill.reset();
    // Holds only until the next Update, which applies the slowed speed again while
    // timeToStopEffect is still ahead.
    if (myAnim) myAnim->SetSpeed(1.f);
}

bool EnemyGetSkillControll::Turned() const { return transform().localScale().x < 0.f; }

void EnemyGetSkillControll::GetAtOne() {
    EnemyControll* monster = myPro.get();
    if (!MCSkill || !monster || monster->destroyed() || monster->m_fCurrentHP <= 0.f) return;
    const SkillDb& s = *MCSkill;
    monster->TakeDamage(static_cast<int>(std::trunc(s.DameSkill)), nullptr, true, 0);
    timeToStopEffect = ql::Time::time() + s.Duration;
    if (s.TakeDown == 1) {
        if (myAnim) myAnim->SetBool("isFall", true);
    } else {
        monster->m_bGotHit = true;
    }
    // Pushes toward +x when mirrored, otherwise toward -x. This must come before the fear flip
    // below, which changes what Turned() returns.
    if (s.Knock == 1 && myRg) myRg->SetVelocity({PublicClass::dpp * (Turned() ? 1.f : -1.f), 0.f});
    if (s.Fear == 1) {
        const ql::Vec2 scale = transform().localScale();
        transform().SetLocalScale({-scale.x, scale.y});
    }
    indexStun = s.Stun;
    indexSlow = s.Slow;
    if (indexStun == 1 && monster->FightsAsBoss()) {
        // A boss is not held still: a stun only slows it, so a boss fight stays a fight.
        indexStun = 0;
        // The stronger slow wins: a stun with Slow 0.2 slows the boss by 0.5, while a Slow of 0.7
        // stays 0.7.
        indexSlow = std::max(indexSlow, kBossStunSlow);
    }
}

void EnemyGetSkillControll::Update() {
    if (!myAnim) return;
    if (ql::Time::time() <= timeToStopEffect) {
        // A stun stops the animation whatever the slow is; without one, a slow of 0.3 gives speed
        // 0.7.
        myAnim->SetSpeed(indexStun == 1 ? 0.f : 1.f - indexSlow);
    } else {
        myAnim->SetSpeed(1.f);
        indexSlow = 0.f;
        indexStun = 0;
    }
    // Death or a lost controller overrides a running effect, so a stunned monster's animation does
    // not stay frozen at speed 0.
    const EnemyControll* monster = myPro.get();
    if (!monster || monster->destroyed() || monster->m_fCurrentHP <= 0.f) {
        myAnim->SetSpeed(1.f);
        indexSlow = 0.f;
        indexStun = 0;
    }
}

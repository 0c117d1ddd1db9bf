#pragma once
#include <string>

#include "platform/anim/StateMachineBehaviour.h"

/// An attack state of a monster's state machine: the weapon area named `weapon` (a descendant of
/// the monster) is open from `open` to `close` (normalized time of the state's first pass) and
/// shut otherwise, and always when the state is left — a swing cut short by a hit leaves no
/// weapon open. Each opening lets the weapon find the hero anew.
/// Registered as "MonsterWeaponSwing"; params "weapon", "open", "close".
class MonsterWeaponSwing : public ql::StateMachineBehaviour {
public:
    MonsterWeaponSwing(std::string weapon, float open, float close) : weapon_(std::move(weapon)), open_(open), close_(close) {}

    /// Makes the type known to state machine data (once, at start-up).
    static void Register();

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

private:
    void Set(ql::Animator& animator, bool open);
    std::string weapon_;
    float open_, close_;
};

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/SkillDb.h"
#include "hero/HeroSkillLink.h"
#include "hero/MCSkill.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class mainController;
namespace ql {
class AnimatorController;
class Button;
class GameObject;
class Image;
}  // namespace ql

/// The hero's three skill buttons: skill 1 ("Skill1"), skill 2 ("Skill2") and the dash
/// ("SkillLuot"). It sits on the hero next to mainController, takes the mana, counts the
/// cool-downs down and shows them on the button icons ("ISkill1", "ISkill2", "ISkillLuot"), makes
/// the buttons usable or not, and starts each kind's skills: most heroes put on the skill's own
/// animation set (its clips call back SetEffectToDefault1, ChangePosition, ChangePositionCung,
/// EventEffectNoHeroDao and the shot patterns of the attack controllers), while the shield hero's
/// skills are a whirlwind (LocXoayKhien) and a red shield (SkeletonKhienDo) that run by themselves.
/// While a skill runs, `indexSkillEnable` and `EnableSkill` tell the monsters it touches which
/// skill reaches them.
///
/// Skill 1 opens from level 1, skill 2 from level 3, both always in a hero trial. Each starts the
/// level cooling down. Skill 1 costs MpSkill1HeroSub mana, skill 2 MpSkill2HeroSub, the dash
/// nothing; the mana is taken before anything else is decided, so a press on the running skill's
/// own button takes it again without restarting the skill.
///
/// The bow hero's skill 1 starts 0.4 s after its click; from the click on it counts as running
/// for every button (`isSkill1Pending`), and another press of skill 1 in that time is refused.
/// A click is taken only while its button is usable by the skills' state at that moment
/// (UsableNow): a press that reaches a button the last frame showed usable, after a skill ended
/// or began in between, is refused.
///
/// Needs on its object: mainController, an Animator, and (for Start) the skill holder `skill`.
class mainSkillControll : public ql::Behaviour, public HeroSkillLink {
public:
    /// The bow hero's skill 1 starts this long after its click.
    static constexpr float DelaySkill1HeroCung = 0.4f;

    /// The record of the running skill, or none.
    std::optional<SkillDb> EnableSkill;
    /// Template setting: entry 0 skill 1, entry 1 skill 2, entry 2 the dash.
    std::array<MCSkill, 3> MCSkills;
    ql::Ref<ql::Button> bSkill1, bSkill2, bSkill3;
    ql::Ref<ql::Image> tSkill1, tSkill2, tSkill3;
    mainController* mainControll = nullptr;
    /// The hero's normal animation set (template setting).
    std::shared_ptr<const ql::AnimatorController> LocalSkill;
    /// Seconds of cool-down left (the dash: of its run while it runs).
    float cSkill1 = 0.f, cSkill2 = 0.f, cSkill3 = 0.f;
    /// The skill was started and its end of effect has not run yet.
    bool Skill1Enable = false, Skill2Enable = false, Skill3Enable = false;
    /// Denominators of the icon fills.
    float maxSkill1 = 0.f, maxSkill2 = 0.f, maxSkill3 = 0.f;
    /// The running skill: 0 none, 1 skill 1, 2 skill 2, 3 the dash.
    int indexSkillEnable = 0;
    /// Template settings: the shield hero (3), the bow hero (2), the gun hero (4).
    bool isHeroKhien = false, isHeroCung = false, isHeroSung = false;
    /// The shield hero's whirlwind and how long it lasts.
    ql::Ref<ql::GameObject> LocXoayKhien;
    float secondDeleteLocXoay = 6.f;
    /// The shield hero's red shield and how long it lasts.
    ql::Ref<ql::GameObject> SkeletonKhienDo;
    float secondDeleteKhien = 8.f;
    /// Template of the sword hero's explosion.
    std::string EffectNoHeroDao;
    float MpSkill1HeroSub = 5.f;
    float MpSkill2HeroSub = 10.f;
    /// The red shield is up.
    bool isSuDungKhienDo = false;
    /// The bow hero's skill 1 was clicked and waits its 0.4 s.
    bool isSkill1Pending = false;

    // ---- buttons ----
    void Skill1Onclick();
    void Skill2Onclick();
    void Skill3Onclick();
    void Skill4Onclick() {}

    // ---- operations of the skill clips ----
    /// End of a skill (also when the whirlwind ends): the whirlwind stops, the attack value comes
    /// back from the preference "damgeAttack" (when it is not 0), the hero wears its normal set
    /// again from its state "Idle", and no skill runs.
    void SetEffectToDefault1();
    /// Pushes the hero forward (the way it faces, taken anew each step) 0.4 per physics step until
    /// a counter growing by 0.4 a step reaches `x`.
    void ChangePosition(float x);
    /// The bow hero's push: 0.3 per physics step until a counter growing by 0.2 a step reaches `x`.
    void ChangePositionCung(float x);
    /// The sword hero's explosion, 0.02 s later, three times: under the hero and 3.2 behind, 3
    /// ahead of it (world x), 1.1 below its origin.
    void EventEffectNoHeroDao();

    // ---- start and end of a skill's effect ----
    void GetSkillEffect(const SkillDb& Skill);
    void SetEffectToDefault(const SkillDb& Skill);

    // ---- queries ----
    /// Skill n (1, 2; 3 the dash) has the mana it costs.
    bool ManaCheck(int skill) const;
    /// Skill n (1, 2; 3 the dash) is open on this level (level and trial flag).
    static bool SkillOpen(int skill);
    /// Whether skill n's button is usable now: open, and either the running skill's own, or with
    /// no skill running cooled down, its last run ended and its mana there. A click is taken only
    /// then, whatever the button showed since the last frame.
    bool UsableNow(int skill) const;
    /// The skill that counts as running for the buttons: indexSkillEnable, or 1 while the bow
    /// hero's skill 1 waits to start.
    int RunningSkill() const { return isSkill1Pending ? 1 : indexSkillEnable; }
    bool IsHeroSung() const override { return isHeroSung; }
    /// True when `hero` is the shield hero behind its red shield: monster weapons and arrows do
    /// not reach it. A hero without a skill controller is never shielded.
    static bool ShieldsAgainstWeapons(const ql::GameObject& hero);

    // ---- engine hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    const ql::OperationTable* Operations() const override;

private:
    void Resolve(MCSkill& entry);
    void FindHud();
    void BindButton(const ql::Ref<ql::Button>& button, void (mainSkillControll::*click)());
    /// One skill's part of the frame (Algorithms 2.2 to 2.4); `slot` 0..2.
    void TickSkill(int slot, bool& usable);
    void SetUsable(int slot, bool usable);
    void SwapSet(const std::shared_ptr<const ql::AnimatorController>& set);
    bool WearsLocalSkill() const;
    void StartWhirlwind();
    void RaiseRedShield();
    void PlaySound(const char* operation);
    float FacingSign() const;
    ql::Routine Push(float x, float counterStep, float move);
    float& Cool(int slot);
    float& MaxCool(int slot);
    bool& Enabled(int slot);
    ql::Image* Icon(int slot) const;
    ql::Button* ButtonOf(int slot) const;

    // The frame each skill was clicked in: its end of effect waits for the next frame.
    std::array<uint64_t, 3> clickFrame_{};
};

/*
 * Runs the hero's three skills, the third being the dash: their buttons, MP costs, cool-downs,
 * speed-ups and animation sets. An accepted click pays any MP cost, starts the skill's visuals,
 * sets indexSkillEnable and the slot's enabled flag, and applies the record through
 * GetSkillEffect. Update then counts the cool-down, and TickSkill takes the speed-up back on a
 * later frame. The animation side ends separately: SetEffectToDefault1, called by a clip or by the
 * whirlwind's timer, puts LocalSkill back on, and LateUpdate clears indexSkillEnable once that set
 * is worn. MP, moveSpeed, damgeAttack, attack and useSkill live in mainController, so both classes
 * write the same numbers.
 */
#include "hero/mainSkillControll.h"

#include <algorithm>
#include <cmath>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/RecordLoadError.h"
#include "data/holders/skill.h"
#include "hero/ColliderSkillHeroKhien.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
/// The depth a hero stands at while skill 2 starts, and its normal depth.
constexpr float kSkill2Depth = 2.f;
/// The sword hero's explosions: their delay and where they go from the hero's origin.
constexpr float kExplosionDelay = 0.02f;
// World offsets added to the hero's position as they stand. They are not mirrored by facing, so
// the −3.2 explosion lands on the left whichever way the hero looks.
constexpr ql::Vec2 kExplosionAt[3] = {{0.f, -1.1f}, {-3.2f, -1.1f}, {3.f, -1.1f}};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Start.

void mainSkillControll::Awake() { mainControll = gameObject().GetComponent<mainController>(); }

// Fills each MCSkills entry with the table row of the same IdSkill, then starts the cool-downs
// from those rows, so the matching must come first. Without a skill holder the entries keep the
// records they already have.
void mainSkillControll::Start() {
    if (skill* table = gameObject().GetComponent<skill>()) {
        try {
            // A read failure is only logged here. The loop below still runs over whatever the list
            // holds and reports each skill that has no row.
            table->Load();
        } catch (const RecordLoadError& e) {
            ql::Log::Error(std::string("hero skills: the skill table cannot be read: ") + e.what());
        }
        for (MCSkill& entry : MCSkills) {
            bool found = false;
            // The first matching row wins, so a later row with the same IdSkill is ignored.
            for (const SkillDb& row : table->Skill.SkillList)
                if (row.IdSkill == entry.IDSkill) {
                    entry.DBSkill = row;
                    found = true;
                    break;
                }
            if (!found) {
                ql::Log::Error("hero skills: no skill record has IdSkill " + std::to_string(entry.IDSkill) +
                               "; that skill has no cool-down and no effect");
                entry.DBSkill = SkillDb{};
                // The default record keeps the requested id, so the entry can still be identified
                // by it.
                entry.DBSkill.IdSkill = entry.IDSkill;
            }
        }
    }
    FindHud();
    // Cool-downs start full: a skill with a positive CoolDown has to be waited for once before its
    // first use, and its icon starts filled.
    cSkill1 = maxSkill1 = MCSkills[0].DBSkill.CoolDown;
    cSkill2 = maxSkill2 = MCSkills[1].DBSkill.CoolDown;
    cSkill3 = maxSkill3 = MCSkills[2].DBSkill.CoolDown;
}

// Looks the HUD up by object name. A missing object or component gives an empty Ref, which the
// later uses test for, so the skills also run without a HUD.
void mainSkillControll::FindHud() {
    ql::Engine& e = engine();
    auto button = [&e](const char* name) {
        ql::GameObject* go = e.Find(name);
        return ql::Ref<ql::Button>(go ? go->GetComponent<ql::Button>() : nullptr);
    };
    auto image = [&e](const char* name) {
        ql::GameObject* go = e.Find(name);
        return ql::Ref<ql::Image>(go ? go->GetComponent<ql::Image>() : nullptr);
    };
    bSkill1 = button("Skill1");
    bSkill2 = button("Skill2");
    bSkill3 = button("SkillLuot");
    tSkill1 = image("ISkill1");
    tSkill2 = image("ISkill2");
    tSkill3 = image("ISkillLuot");
    BindButton(bSkill1, &mainSkillControll::Skill1Onclick);
    BindButton(bSkill2, &mainSkillControll::Skill2Onclick);
    BindButton(bSkill3, &mainSkillControll::Skill3Onclick);
    if (mainControll) mainControll->hud.ShowSkillCosts(e, MpSkill1HeroSub, MpSkill2HeroSub);
}

// Connects a button to one of the click methods. The listener holds a Ref instead of a bare
// pointer because a button may still be clicked after this component is destroyed; such a click
// does nothing.
void mainSkillControll::BindButton(const ql::Ref<ql::Button>& button, void (mainSkillControll::*click)()) {
    ql::Button* b = button.get();
    if (!b) return;
    ql::Ref<mainSkillControll> self(this);
    b->AddListener([self, click] {
        if (mainSkillControll* s = self.get(); s && !s->destroyed()) (s->*click)();
    });
}

// ---------------------------------------------------------------------------------------------
// Per frame.

bool mainSkillControll::SkillOpen(int skill) {
    if (skill == 1) return PublicClass::level > 0 || PublicClass::IsTryGame;
    if (skill == 2) return PublicClass::level > 2 || PublicClass::IsTryGame;
    return true;
}

// Without a controller MP counts as 0, so skills 1 and 2 then pass only if their cost is not
// positive. The dash has no MP cost.
bool mainSkillControll::ManaCheck(int skill) const {
    const float mp = mainControll ? mainControll->myMC.MpDefault : 0.f;
    if (skill == 1) return mp >= MpSkill1HeroSub;
    if (skill == 2) return mp >= MpSkill2HeroSub;
    return true;
}

void mainSkillControll::Update() {
    // The button gate: while a skill runs only its own button stays usable.
    if (mainControll) mainControll->useSkill = indexSkillEnable != 0;
    const int running = RunningSkill();
    std::array<bool, 3> usable{};
    // The first guess for each button. With skill 2 running this gives {false, true, false}; with
    // none running all three start true, and TickSkill then rules out those cooling down or short
    // of MP.
    for (int slot = 0; slot < 3; ++slot) usable[static_cast<size_t>(slot)] = running == 0 || running == slot + 1;
    for (int slot = 0; slot < 3; ++slot) {
        bool& u = usable[static_cast<size_t>(slot)];
        // A skill that is not open is not ticked at all, so its cool-down stands still.
        if (SkillOpen(slot + 1)) TickSkill(slot, u);
        else u = false;
    }
    for (int slot = 0; slot < 3; ++slot) SetUsable(slot, usable[static_cast<size_t>(slot)]);
}

// The same gate as Update's, but without advancing any timer. The click methods ask it too,
// because they can be called by name without passing through a button. A running skill answers
// true for itself before cool-down and MP are looked at.
bool mainSkillControll::UsableNow(int skill) const {
    if (!SkillOpen(skill)) return false;
    const int running = RunningSkill();
    if (running != 0) return running == skill;
    const int slot = skill - 1;
    const float cool = slot == 0 ? cSkill1 : slot == 1 ? cSkill2 : cSkill3;
    const bool enabled = slot == 0 ? Skill1Enable : slot == 1 ? Skill2Enable : Skill3Enable;
    return cool <= 0.f && !enabled && ManaCheck(skill);
}

void mainSkillControll::SetUsable(int slot, bool usable) {
    // Touches the button only when its state changes, since this is reached twice a frame for each
    // slot.
    if (ql::Button* b = ButtonOf(slot); b && b->interactable != usable) b->SetInteractable(usable);
}

// Advances one slot by a frame, taking one of three branches: count down, end the effect, or test
// the MP. The order matters: an enabled skill with time left keeps counting, and its effect ends
// only on a frame that begins with the timer at 0 or below.
void mainSkillControll::TickSkill(int slot, bool& usable) {
    float& cool = Cool(slot);
    bool& enabled = Enabled(slot);
    const int running = RunningSkill();
    if (cool > 0.f) {
        cool -= ql::Time::deltaTime();
        // The skill that is running keeps its button while its own timer counts. This matters for
        // the dash, whose timer holds its Duration during the run.
        if (running != slot + 1) usable = false;
    } else if (enabled && clickFrame_[static_cast<size_t>(slot)] != ql::Time::frameCount()) {
        // The end of effect: on the first frame after the click for skills 1 and 2, whose
        // cool-down starts then; for the dash once its run is over (its cool-down is not reloaded).
        if (slot < 2) cool = MaxCool(slot) = MCSkills[static_cast<size_t>(slot)].DBSkill.CoolDown;
        enabled = false;
        SetEffectToDefault(MCSkills[static_cast<size_t>(slot)].DBSkill);
    } else if (running == 0) {
        usable = ManaCheck(slot + 1);
    }
    if (ql::Image* icon = Icon(slot)) {
        // The fill is the share of the wait still left: 3 seconds of 12 give 0.25. The clamp
        // covers a timer just below 0 and a dash Duration longer than its CoolDown; a maximum of 0
        // shows an empty icon instead of dividing by it.
        const float m = MaxCool(slot);
        icon->fillAmount = m > 0.f ? std::clamp(cool / m, 0.f, 1.f) : 0.f;
    }
}

// Wearing the local set is the sign that no skill animation is running, so the index is cleared
// here. It runs after Update so that the second gate sees the cleared index.
void mainSkillControll::LateUpdate() {
    if (WearsLocalSkill()) indexSkillEnable = 0;
    // The gate again, for what this frame changed (a skill that ended, one that started), so the
    // buttons read right until the next frame's update.
    for (int slot = 0; slot < 3; ++slot) SetUsable(slot, UsableNow(slot + 1));
}

// Compares the sources of the two controllers, not their addresses, so a different controller
// object made from the same source still counts as the local set.
bool mainSkillControll::WearsLocalSkill() const {
    const ql::Animator* anim = mainControll ? mainControll->myAnim : gameObject().GetComponent<ql::Animator>();
    const ql::AnimatorController* worn = anim ? anim->controller() : nullptr;
    return worn && LocalSkill && worn->source == LocalSkill->source;
}

// ---------------------------------------------------------------------------------------------
// The buttons.

void mainSkillControll::Skill1Onclick() {
    if (!UsableNow(1) || isSkill1Pending) return;  // the bow hero's skill 1 is about to start
    // UsableNow does not look at MP while this skill itself is running, so the amount is tested
    // again before it is subtracted. The test also guarantees a controller for the code below.
    if (!mainControll || mainControll->myMC.MpDefault < MpSkill1HeroSub) return;
    mainControll->myMC.MpDefault -= MpSkill1HeroSub;
    const SkillDb& record = MCSkills[0].DBSkill;
    // This hero keeps the current animation set and shows the skill through the whirlwind object
    // instead. DameSkill is not added to damgeAttack on this path.
    if (isHeroKhien) {
        PlaySound("PlaySkill1");
        StartWhirlwind();
        indexSkillEnable = 1;
        Skill1Enable = true;
        clickFrame_[0] = ql::Time::frameCount();
        GetSkillEffect(record);
        return;
    }
    if (isHeroCung) {
        if (RunningSkill() != 0) return;
        // MP is already paid, but the skill starts only after DelaySkill1HeroCung. The flag turns
        // away further clicks until then, so the wait cannot be paid for twice.
        isSkill1Pending = true;
        Invoke(
            [this] {
                isSkill1Pending = false;
                SwapSet(MCSkills[0].Skill);
                indexSkillEnable = 1;
                Skill1Enable = true;
                clickFrame_[0] = ql::Time::frameCount();
                GetSkillEffect(MCSkills[0].DBSkill);
            },
            DelaySkill1HeroCung);
        return;
    }
    if (RunningSkill() != 0) return;
    SwapSet(MCSkills[0].Skill);
    indexSkillEnable = 1;
    Skill1Enable = true;
    clickFrame_[0] = ql::Time::frameCount();
    // The bonus is added as a float and cut toward zero: 100 with a DameSkill of 12.7 becomes 112.
    // SetEffectToDefault1 later takes the stored attack value back from the preferences.
    mainControll->damgeAttack = static_cast<int>(std::trunc(static_cast<float>(mainControll->damgeAttack) + record.DameSkill));
    GetSkillEffect(record);
}

void mainSkillControll::Skill2Onclick() {
    if (!UsableNow(2)) return;
    if (!mainControll || mainControll->myMC.MpDefault < MpSkill2HeroSub) return;
    mainControll->myMC.MpDefault -= MpSkill2HeroSub;
    if (isHeroKhien) {
        PlaySound("PlaySkill2");
        RaiseRedShield();
    } else {
        if (RunningSkill() != 0) return;
        SwapSet(MCSkills[1].Skill);
    }
    indexSkillEnable = 2;
    Skill2Enable = true;
    clickFrame_[1] = ql::Time::frameCount();
    // Holds only briefly: SetEffectToDefault puts the depth back to 0 when TickSkill ends the
    // effect on a later frame.
    transform().SetZ(kSkill2Depth);
    GetSkillEffect(MCSkills[1].DBSkill);
}

void mainSkillControll::Skill3Onclick() {
    if (!UsableNow(3) || RunningSkill() != 0) return;
    SwapSet(MCSkills[2].Skill);
    // The dash loads its timer with the Duration, not the CoolDown. TickSkill counts it down and
    // then ends the effect without reloading, so the dash is ready again as soon as its run and
    // animation are over.
    cSkill3 = MCSkills[2].DBSkill.Duration;
    indexSkillEnable = 3;
    if (mainControll && mainControll->myAnim) mainControll->myAnim->SetBool("start", true);
    Skill3Enable = true;
    clickFrame_[2] = ql::Time::frameCount();
    GetSkillEffect(MCSkills[2].DBSkill);
}

// Shows the whirlwind for secondDeleteLocXoay seconds. The same timer calls SetEffectToDefault1,
// so here the skill's end comes from the clock and not from a clip.
void mainSkillControll::StartWhirlwind() {
    ql::GameObject* whirlwind = LocXoayKhien.get();
    if (!whirlwind) return;
    whirlwind->SetActive(true);
    if (auto* area = whirlwind->GetComponent<ColliderSkillHeroKhien>()) area->IsGround = true;
    Invoke(
        [this] {
            if (ql::GameObject* w = LocXoayKhien.get()) w->SetActive(false);
            SetEffectToDefault1();
        },
        secondDeleteLocXoay);
}

// The flag, not the shield object, is what ShieldsAgainstWeapons reads; it is set even when there
// is no object to show. One timer lowers both.
void mainSkillControll::RaiseRedShield() {
    isSuDungKhienDo = true;
    if (ql::GameObject* shield = SkeletonKhienDo.get()) shield->SetActive(true);
    Invoke(
        [this] {
            isSuDungKhienDo = false;
            if (ql::GameObject* shield = SkeletonKhienDo.get()) shield->SetActive(false);
        },
        secondDeleteKhien);
}

// ---------------------------------------------------------------------------------------------
// Start and end.

void mainSkillControll::GetSkillEffect(const SkillDb& Skill) {
    if (mainControll) {
        mainControll->attack = 0;
        mainControll->moveSpeed *= 1.f + Skill.SpeedUp;
        mainControll->useSkill = true;
    }
    EnableSkill = Skill;
}

// Ends the record's part of a skill: speed, flag, attack step and depth. It leaves the animation
// set and indexSkillEnable alone; those belong to SetEffectToDefault1 and LateUpdate.
void mainSkillControll::SetEffectToDefault(const SkillDb& Skill) {
    if (mainControll) {
        // A speed-up of −1 or less never multiplied anything it could undo.
        if (1.f + Skill.SpeedUp > 0.f) mainControll->moveSpeed /= 1.f + Skill.SpeedUp;
        mainControll->useSkill = false;
        mainControll->attack = 0;
    }
    transform().SetZ(0.f);
}

// Ends the animation part of a skill and returns the hero to "Idle" in the local set. It does not
// touch moveSpeed, which SetEffectToDefault restores.
void mainSkillControll::SetEffectToDefault1() {
    if (isHeroKhien)
        if (ql::GameObject* w = LocXoayKhien.get())
            if (auto* area = w->GetComponent<ColliderSkillHeroKhien>()) area->IsGround = false;
    if (mainControll) {
        const int stored = ql::PreferenceStore::GetInt(PrefKeys::damgeAttack, 0);
        // A missing preference reads as 0, and then the current attack value is kept instead of
        // leaving the hero with none.
        if (stored != 0) mainControll->damgeAttack = stored;
        mainControll->useSkill = false;
    }
    SwapSet(LocalSkill);
    if (ql::Animator* anim = mainControll ? mainControll->myAnim : nullptr) anim->Play("Idle", 0);
    if (mainControll) mainControll->attack = 0;
    indexSkillEnable = 0;
    EnableSkill.reset();
}

void mainSkillControll::SwapSet(const std::shared_ptr<const ql::AnimatorController>& set) {
    ql::Animator* anim = mainControll ? mainControll->myAnim : gameObject().GetComponent<ql::Animator>();
    if (!anim) return;
    if (!set) {
        ql::Log::Warning("hero skills: \"" + gameObject().name() + "\" has no animation set for this skill; it keeps its own");
        return;
    }
    // Putting on the set already worn (or about to be) would restart it from its entrance.
    if (anim->nextController() == set.get()) return;
    anim->SetController(set);
}

// ---------------------------------------------------------------------------------------------
// Operations of the skill clips.

float mainSkillControll::FacingSign() const {
    if (mainControll) return mainControll->FacingSign();
    return transform().localScale().x < 0.f ? -1.f : 1.f;
}

void mainSkillControll::ChangePosition(float x) { StartRoutine(Push(x, 0.4f, 0.4f)); }
void mainSkillControll::ChangePositionCung(float x) { StartRoutine(Push(x, 0.2f, 0.3f)); }

// Moves the hero forward one step per physics step until the counter reaches x, so the distance is
// not x itself. ChangePosition(1) counts 0.4, 0.8, 1.2 and moves 3 × 0.4 = 1.2;
// ChangePositionCung(0.5) counts 0.2, 0.4, 0.6 and moves 3 × 0.3 = 0.9. An x of 0 or less moves
// nothing. Facing is read at each step, so turning midway reverses the rest of the push.
ql::Routine mainSkillControll::Push(float x, float counterStep, float move) {
    for (float i = 0.f; i < x;) {
        i += counterStep;
        transform().Translate({FacingSign() * move, 0.f});
        co_await ql::NextPhysicsStep{};
    }
}

void mainSkillControll::EventEffectNoHeroDao() {
    Invoke(
        [this] {
            PlaySound("PlayEffectNoHeroDao");
            if (EffectNoHeroDao.empty()) return;
            // The position is read after the delay, so the explosions appear where the hero is
            // then, not where the clip event fired.
            const ql::Vec2 at = transform().position();
            for (ql::Vec2 offset : kExplosionAt) engine().Spawn(EffectNoHeroDao, at + offset, 0.f);
        },
        kExplosionDelay);
}

// Sends the operation by name to the hero's own object, so this class needs no pointer to whatever
// plays the sound.
void mainSkillControll::PlaySound(const char* operation) { gameObject().SendMessage(operation); }

// ---------------------------------------------------------------------------------------------
// Helpers.

bool mainSkillControll::ShieldsAgainstWeapons(const ql::GameObject& hero) {
    const auto* skills = hero.GetComponent<mainSkillControll>();
    return skills && !skills->destroyed() && skills->isHeroKhien && skills->isSuDungKhienDo;
}

// These accessors take a slot counted from 0, while SkillOpen, ManaCheck and UsableNow take a
// skill counted from 1. The first three return references, so TickSkill changes the fields
// themselves. A slot other than 0 or 1 means the dash.
float& mainSkillControll::Cool(int slot) { return slot == 0 ? cSkill1 : slot == 1 ? cSkill2 : cSkill3; }
float& mainSkillControll::MaxCool(int slot) { return slot == 0 ? maxSkill1 : slot == 1 ? maxSkill2 : maxSkill3; }
bool& mainSkillControll::Enabled(int slot) { return slot == 0 ? Skill1Enable : slot == 1 ? Skill2Enable : Skill3Enable; }
ql::Image* mainSkillControll::Icon(int slot) const { return (slot == 0 ? tSkill1 : slot == 1 ? tSkill2 : tSkill3).get(); }
ql::Button* mainSkillControll::ButtonOf(int slot) const { return (slot == 0 ? bSkill1 : slot == 1 ? bSkill2 : bSkill3).get(); }

const ql::OperationTable* mainSkillControll::Operations() const {
    // Built once, on the first call, and shared by the instances. The strings are the names
    // callers use, so renaming one breaks the clips that call it.
    static const auto table = ql::OperationTable::Of<mainSkillControll>(
        Behaviour::Operations(), {
                                     {"Skill1Onclick", &mainSkillControll::Skill1Onclick},
                                     {"Skill2Onclick", &mainSkillControll::Skill2Onclick},
                                     {"Skill3Onclick", &mainSkillControll::Skill3Onclick},
                                     {"Skill4Onclick", &mainSkillControll::Skill4Onclick},
                                     {"SetEffectToDefault1", &mainSkillControll::SetEffectToDefault1},
                                     {"ChangePosition", &mainSkillControll::ChangePosition},
                                     {"ChangePositionCung", &mainSkillControll::ChangePositionCung},
                                     {"EventEffectNoHeroDao", &mainSkillControll::EventEffectNoHeroDao},
                                 });
    return &table;
}

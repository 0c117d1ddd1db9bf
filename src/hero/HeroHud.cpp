/*
 * Keeps handles to the battle HUD's widgets and writes the hero's numbers and pictures into them.
 * Find fills most of the handles by object name, so it has to run before the Show methods have
 * anything to write to; the hit text and the mana price tags can also be picked up later. Each
 * write first tests its handle and does nothing when that is empty, so a scene with only part of
 * the HUD still works.
 */
#include "hero/HeroHud.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// "Parent/Child" names an object by its own name and then a child of it, wherever the parent sits.
ql::GameObject* FindNamed(ql::Engine& e, std::string_view name, bool includeInactive) {
    // Without a slash, `slash` is npos and `head` is the whole name. "Skill1/Image_Skill_01" gives
    // the head "Skill1" and the child name "Image_Skill_01". A child that is inactive in the
    // hierarchy counts as not found unless `includeInactive` is set.
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    ql::GameObject* go = includeInactive ? e.FindIncludingInactive(head) : e.Find(head);
    if (!go || slash == std::string_view::npos) return go;
    ql::GameObject* child = go->FindChild(name.substr(slash + 1));
    return child && (includeInactive || child->activeInHierarchy()) ? child : nullptr;
}

// Returns an empty handle and appends `name` to `missing` both when the object is absent and when
// it lacks a T, so the caller can report all gaps together.
template <class T>
ql::Ref<T> FindOn(ql::Engine& e, const char* name, std::string& missing, bool includeInactive = false) {
    ql::GameObject* go = FindNamed(e, name, includeInactive);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) missing += (missing.empty() ? "" : ", ") + std::string(name);
    return ql::Ref<T>(c);
}
}  // namespace

void HeroHud::Find(ql::Engine& e) {
    std::string missing;
    hpBar = FindOn<ql::Image>(e, "HPImage", missing);
    mpBar = FindOn<ql::Image>(e, "LevelProgesImage", missing);
    imagePhase = FindOn<ql::Image>(e, "WavePathImage", missing);
    textGold = FindOn<ql::Text>(e, "txtGold", missing);
    TextLevelPlayer = FindOn<ql::Text>(e, "LevelTxt", missing);
    BtnJump = FindOn<ql::Button>(e, "btnJump", missing);
    ImageAttack = FindOn<ql::Image>(e, "AttackNormalBtn/Image_Attack_Thuong", missing);
    ImageSkill1 = FindOn<ql::Image>(e, "Skill1/Image_Skill_01", missing);
    ImageSkill2 = FindOn<ql::Image>(e, "Skill2/Image_Skill_02", missing);
    ImageLuot = FindOn<ql::Image>(e, "SkillLuot/Image_Skill_Luot", missing);
    ImageJump = FindOn<ql::Image>(e, "btnJump/Image_Jump", missing);
    // The lock badges are searched among inactive objects too, because ShowIcons switches them off
    // once their skill is open.
    ImageKhoa1 = FindOn<ql::Image>(e, "ImageKhoa1", missing, true);
    ImageKhoa2 = FindOn<ql::Image>(e, "ImageKhoa2", missing, true);
    AvataImage = FindOn<ql::Image>(e, "AvataImage", missing);
    if (!missing.empty()) ql::Log::Warning("hero: the battle HUD lacks " + missing);
    // Optional: the damage and hit texts.
    if (ql::GameObject* go = e.Find("txtDamage")) textdamage = go->GetComponent<ql::Text>();
    FindHitText(e);
}

// When no "TextHit" is found, the handle keeps its previous value.
void HeroHud::FindHitText(ql::Engine& e) {
    if (ql::GameObject* go = e.Find("TextHit")) TextHit = go->GetComponent<ql::Text>();
}

void HeroHud::ShowIcons(ql::Engine& e, const std::array<HeroSprite, 5>& icons, const HeroSprite& lock, const HeroSprite& avatar,
                        bool skill1Open, bool skill2Open) {
    // An empty sprite leaves the image's present picture in place.
    auto show = [](const ql::Ref<ql::Image>& image, const HeroSprite& sprite) {
        if (ql::Image* img = image.get(); img && sprite) img->paint = sprite;
    };
    // The pairs hold pointers to the member handles. A badge is active exactly while its skill is
    // still closed.
    for (auto [badge, open] : {std::pair{&ImageKhoa1, skill1Open}, std::pair{&ImageKhoa2, skill2Open}})
        if (ql::Image* img = badge->get()) img->gameObject().SetActive(!open);
    show(ImageAttack, icons[0]);
    show(ImageSkill1, skill1Open ? icons[1] : lock);
    show(ImageSkill2, skill2Open ? icons[2] : lock);
    show(ImageLuot, icons[3]);
    show(ImageJump, icons[4]);
    show(AvataImage, avatar);
    // Slots 3 and 4 have no handle: they are looked up on each call, and their absence is not
    // logged.
    for (const char* path : {"Skill3/Image_Skill_03", "Skill4/Image_Skill_04"})
        if (ql::GameObject* go = FindNamed(e, path, false))
            if (auto* img = go->GetComponent<ql::Image>(); img && lock) img->paint = lock;
}

void HeroHud::ShowSkillCosts(ql::Engine& e, float skill1, float skill2) {
    // A tag is searched for, inactive ones included, only while its handle is empty, so a tag
    // built later is found by a later call. The cast drops the fraction: a cost of 12.9 shows as
    // "12".
    for (auto [text, name, cost] : {std::tuple{&TextMpSkill1, "txtMpSkill1", skill1}, std::tuple{&TextMpSkill2, "txtMpSkill2", skill2}}) {
        if (!text->get())
            if (ql::GameObject* go = FindNamed(e, name, true)) *text = go->GetComponent<ql::Text>();
        if (ql::Text* t = text->get()) t->text = std::to_string(static_cast<int>(cost));
    }
}

void HeroHud::ShowBars(float hp, float mp, float phase) {
    if (ql::Image* b = hpBar.get()) b->fillAmount = hp;
    if (ql::Image* b = mpBar.get()) b->fillAmount = mp;
    if (ql::Image* b = imagePhase.get()) b->fillAmount = phase;
}

void HeroHud::ShowGold(int coin) {
    if (ql::Text* t = textGold.get()) t->text = std::to_string(coin);
}

void HeroHud::ShowLevel(int level) {
    if (ql::Text* t = TextLevelPlayer.get()) t->text = std::to_string(level);
}

void HeroHud::ShowDamage(int damage, bool critical) {
    ql::Text* t = textdamage.get();
    if (!t) return;
    // A miss changes only the words; it returns before the animation, weight and size are touched.
    if (damage == 0) {
        t->text = "Miss";
        return;
    }
    t->text = std::to_string(damage);
    if (auto* anim = t->gameObject().GetComponent<ql::Animator>()) anim->Play("TextEffect", 0, 0.f);
    t->bold = critical;
    t->fontSize = critical ? 28.f : 18.f;
}

// Counts below 1 leave the old text standing; removing it takes ClearHits.
void HeroHud::ShowHits(int hits) {
    if (ql::Text* t = TextHit.get(); t && hits >= 1) t->text = "Hit " + std::to_string(hits);
}

void HeroHud::ClearHits() {
    if (ql::Text* t = TextHit.get()) t->text.clear();
}

void HeroHud::SetJumpUsable(bool usable) {
    // The button is touched only when the state really changes, so repeated calls with the same
    // value cost just a comparison.
    if (ql::Button* b = BtnJump.get(); b && b->interactable != usable) b->SetInteractable(usable);
}

void HeroHud::KeepHpBarLevel() {
    if (ql::Image* b = hpBar.get()) b->gameObject().transform().SetLocalRotation(0.f);
}

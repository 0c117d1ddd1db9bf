/*
 * Shows up to five saved characters as cards and lets the player choose, create, delete or play
 * one. Refresh loads the records, fills the cards and picks a starting slot through OnClickChoose,
 * which keeps index_CHOOSE for the delete and play buttons. Two numberings run side by side:
 * slots, counted from 1, and hero kinds (IdMC), which select the portrait, preview and skills.
 * loaded_ tells whether the slot list may be used.
 */
#include "menus/SelectCharater.h"

#include <string>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/HolderLoad.h"
#include "menus/MainMenuNew_CreateCharacter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "services/AdGate.h"
#include "services/Ads.h"

namespace {
using ql::PreferenceStore;
// Serves both as the number of cards and as the highest hero kind with a preview and skills.
constexpr int kSlots = 5;
constexpr int kAdThreshold = 4;
constexpr int kNoticeMaxCharacters = 4;
constexpr int kNoticeChooseCharacter = 13;
constexpr int kNoticeDelete = 100;
constexpr const char* kScene = "SelectCharacter";

void Show(ql::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void Set(ql::Text* t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

SelectCharater::~SelectCharater() {
    // Clears the shared pointer only if it still names this object, so destroying an old screen
    // doesn't wipe out a newer one's registration.
    if (InstanceSelectCharater == this) InstanceSelectCharater = nullptr;
}

void SelectCharater::Awake() {
    if (!yourChoose) yourChoose = gameObject().GetComponent<chooseCharacter>();
    if (!Player) Player = gameObject().GetComponent<player>();
    if (!Skills) Skills = gameObject().GetComponent<skill>();
}

void SelectCharater::Start() {
    InstanceSelectCharater = this;
    if (AdGate::CountVisit(PrefKeys::CountAdmodSelectCharacter, kAdThreshold)) {
        ql::Log::Info("show ads");
        Ads::Get().ShowInterstitial();
    }
    Refresh();
}

ql::GameObject* SelectCharater::Card(int n, const char* child) const {
    if (!pCreateNhanVat) return nullptr;
    ql::GameObject* o = pCreateNhanVat->FindChild("CreatePlayer_0" + std::to_string(n));
    // Without a child name the card itself is returned; null means that the parent, the card or
    // the child was not found, and callers check for it.
    return o && child ? o->FindChild(child) : o;
}

void SelectCharater::Refresh() {
    index_CHOOSE = 0;
    LoadHolder(Player, "character slots (panels)", "PlayerDb");
    LoadHolder(Skills, "character slots (panels)", "SkillDbs");
    // Only the slot list decides loaded_; the cards are still filled when the profile or the
    // skills fail to load.
    loaded_ = LoadHolder(yourChoose, "character slots (panels)", "ChooseCharacters");
    // Kind 0 matches no preview and no skill, so this and the next call blank the right-hand
    // details before a possible early return.
    SelectCharacter(0);
    ShowSkills(0);
    if (!loaded_) return;
    const auto& slots = yourChoose->choose.CharacterPlayerList;
    bool emptyShown = false;
    for (int i = 1; i <= kSlots; ++i) {
        // Null for a card beyond the end of the list: with three slots, cards 4 and 5 are hidden
        // and offer no creation.
        const CharacterDb* slot = i <= static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(i - 1)] : nullptr;
        ql::GameObject* portrait = Card(i, "Anh_NhanVat");
        ql::Text* level = Card(i, "Lv") ? Card(i, "Lv")->GetComponentInChildren<ql::Text>(true) : nullptr;
        ql::Text* name = Card(i, "Ten_NhanVat") ? Card(i, "Ten_NhanVat")->GetComponentInChildren<ql::Text>(true) : nullptr;
        // Kinds 2, 0, 0 in a list of three show a filled first card, an offer on the second and
        // nothing on the third.
        if (!slot || slot->IdMC <= 0) {
            // The first empty card offers creation; the later ones stay hidden.
            const bool offer = slot && !emptyShown;
            Show(Card(i), offer);
            Show(Card(i, "CreateNewCharacter"), offer);
            Show(portrait, false);
            Set(level, "");
            Set(name, "");
            if (slot) emptyShown = true;
            continue;
        }
        Show(Card(i), true);
        Show(Card(i, "CreateNewCharacter"), false);
        Show(portrait, true);
        if (ql::Image* image = portrait ? portrait->GetComponent<ql::Image>() : nullptr; image && portraitOf) image->paint = portraitOf(slot->IdMC);
        Set(level, "Lv: " + std::to_string(slot->Level));
        Set(name, slot->Name.str());
    }
    // Requires a filled first slot because OnClickChoose on an empty one would leave for
    // "ChoseCharacter" as soon as this screen opened.
    if (!slots.empty() && slots.front().IdMC > 0) {
        int chosen = PreferenceStore::GetInt(PrefKeys::IndexChooseHero, -1);
        // A stored choice that is unset, out of range or now empty falls back to slot 1, which the
        // check above has shown to be filled.
        if (chosen < 1 || chosen > static_cast<int>(slots.size()) || slots[static_cast<size_t>(chosen - 1)].IdMC <= 0) chosen = 1;
        OnClickChoose(chosen);
    }
}

void SelectCharater::OnClickChoose(int index) {
    if (!loaded_) return;
    const auto& slots = yourChoose->choose.CharacterPlayerList;
    if (index < 1 || index > static_cast<int>(slots.size())) return;
    const CharacterDb& slot = slots[static_cast<size_t>(index - 1)];
    // Clicking an empty slot starts creation instead of choosing it, so index_CHOOSE keeps its
    // earlier value.
    if (slot.IdMC <= 0) {
        PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 0);
        engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single);
        return;
    }
    index_CHOOSE = index;
    // The chosen card wears a frame.
    for (int i = 1; i <= kSlots; ++i)
        if (ql::Image* frame = Card(i) ? Card(i)->GetComponent<ql::Image>() : nullptr) frame->outlineWidth = i == index ? 5.f : 1.f;
    // From here the kind counts, not the slot: slot 2 holding kind 4 frames card 2 but shows
    // preview 4.
    SelectCharacter(slot.IdMC);
    ShowSkills(slot.IdMC);
}

void SelectCharater::SelectCharacter(int idmc) {
    for (int k = 1; k <= kSlots; ++k) Show(previews[static_cast<size_t>(k - 1)], k == idmc);
}

void SelectCharater::ShowSkills(int idmc) {
    const bool known = idmc >= 1 && idmc <= kSlots;
    // The icons start out as default paints, which also clears the pictures left by an earlier
    // choice when the kind is unknown.
    std::array<ql::Image::Paint, 3> icons{};
    if (known && skillIconsOf) icons = skillIconsOf(idmc);
    for (size_t s = 0; s < 3; ++s) {
        const SkillDb* row = nullptr;
        if (known && Skills) {
            const auto& list = Skills->Skill.SkillList;
            // Records lie four to a kind: kind 2 reads indexes 4, 5 and 6 and leaves out 7.
            const size_t at = static_cast<size_t>((idmc - 1) * 4) + s;  // the kind's records 1 to 3
            if (at < list.size()) row = &list[at];
        }
        if (ATKSkill[s]) ATKSkill[s]->paint = icons[s];
        Set(LvSkill[s], row ? "Lv: " + std::to_string(row->UpLevel) : "");
        Set(NameSkill[s], row ? row->NameSkill.str() : "");
    }
}

void SelectCharater::PressCreate() {
    // Moves the tutorial mark to 1 unless it has already reached 2, which is kept.
    if (PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0) != 2) PreferenceStore::SetInt(PrefKeys::IsTutorialSelectGame, 1);
    int filled = 0;
    if (loaded_)
        for (const CharacterDb& c : yourChoose->choose.CharacterPlayerList)
            if (c.IdMC > 0) ++filled;
    // A list that failed to load counts as zero filled slots, so creation stays open.
    if (filled < kSlots) {
        PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 0);
        engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single);
        return;
    }
    // The box's OK reads this code: PauseMenuGame answers 4 by clearing the chosen slot and
    // loading "MainMenu".
    PublicClass::indexAlertShop = kNoticeMaxCharacters;
    engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
}

void SelectCharater::PressDelete() {
    AskToDelete();
    // Both route fields name this screen, and they are set with the notice id before the box is
    // loaded.
    PublicClass::ScenePrev = kScene;
    PublicClass::SceneNext = kScene;
    PublicClass::indexNotify = kNoticeDelete;
    engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
}

void SelectCharater::actionDelete() {
    // Skipped when the slot list failed to load; the screen still closes and the hub is loaded.
    if (loaded_) MainMenuNew_CreateCharacter::DeleteSlot(*yourChoose, index_CHOOSE);
    engine().UnloadScene(kScene);
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

void SelectCharater::PressNext() {
    // When PlaySlot returns false the player stays on this screen.
    if (MainMenuNew_CreateCharacter::PlaySlot(engine(), yourChoose, Player, index_CHOOSE, loaded_, "character slots (panels)"))
        engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

void SelectCharater::PressBack() { engine().UnloadScene(kScene); }

const ql::OperationTable* SelectCharater::Operations() const {
    using C = SelectCharater;
    static const auto table = ql::OperationTable::Of<C>({
        {"OnClickChoose", &C::OnClickChoose},
        {"PressCreate", &C::PressCreate},
        {"PressDelete", &C::PressDelete},
        {"PressNext", &C::PressNext},
        {"PressBack", &C::PressBack},
        {"actionDelete", &C::actionDelete},
    });
    return &table;
}

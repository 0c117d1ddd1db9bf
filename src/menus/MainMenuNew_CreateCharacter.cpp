/*
 * Runs the character slot screen: it lists the stored slots, lets one be chosen and then played or
 * deleted, and sends the player to hero creation. Refresh runs on each enable, loads the profile
 * and the slots, fills the rows and chooses a slot through OnClickChoose. That method records the
 * choice in index_CHOOSE, which PressPlay and actionDelete use later. loaded_ tells whether the
 * slots could be read, and the handlers check it before touching them. Slot numbers start at 1, so
 * the list is indexed with the number minus one.
 */
#include "menus/MainMenuNew_CreateCharacter.h"

#include <string>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/player.h"
#include "menus/HolderLoad.h"
#include "menus/SelectHero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace {
using ql::PreferenceStore;
constexpr int kSlots = 5;
// This code and the next go to PublicClass::indexAlertShop for "NotifyBoxBuySuccess";
// kNoticeDelete goes to PublicClass::indexNotify for "NotifyBoxGame".
constexpr int kNoticeMaxCharacters = 4;
constexpr int kNoticeChooseCharacter = 13;
constexpr int kNoticeDelete = 100;

void Show(ql::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

MainMenuNew_CreateCharacter::~MainMenuNew_CreateCharacter() {
    // Another instance may have registered itself since, and its pointer must survive this one's
    // destruction.
    if (InstanceMainMenuNew == this) InstanceMainMenuNew = nullptr;
}

void MainMenuNew_CreateCharacter::Awake() {
    // Holders assigned beforehand win; otherwise they are looked up on this object.
    if (!yourChoose) yourChoose = gameObject().GetComponent<chooseCharacter>();
    if (!Player) Player = gameObject().GetComponent<player>();
}

void MainMenuNew_CreateCharacter::OnEnable() { Refresh(); }

// Finds a row, or a part of it whose name ends in the same number: Row(3, "Level_Txt_") looks for
// "Level_Txt_3" under "ListBox_3". The result is nullptr when the list, row or part is missing, so
// callers must check it.
ql::GameObject* MainMenuNew_CreateCharacter::Row(int n, const char* child) const {
    if (!pListBankCreateNV) return nullptr;
    const std::string row = "ListBox_" + std::to_string(n);
    ql::GameObject* o = pListBankCreateNV->FindChild(row);
    if (!o || !child) return o;
    return o->FindChild(std::string(child) + std::to_string(n));
}

ql::Image::Paint MainMenuNew_CreateCharacter::GetSpriteFromIDMC(int idmc) const {
    if (idmc >= 1 && idmc <= 5 && portraitOf) return portraitOf(idmc);
    return imageNoCharacter;
}

void MainMenuNew_CreateCharacter::Refresh() {
    InstanceMainMenuNew = this;
    index_CHOOSE = 0;
    LoadHolder(Player, "character slots", "PlayerDb");
    const int stage = PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0);
    Show(Tutorial_01, stage == 0);
    Show(Tutorial_02, stage == 1);
    loaded_ = LoadHolder(yourChoose, "character slots", "ChooseCharacters");
    // No preview has the number 0, so this hides all five until a slot is chosen.
    SelectCharacter(0);
    if (Name_Player_Txt) Name_Player_Txt->text.clear();
    if (!loaded_) return;
    const auto& slots = yourChoose->choose.CharacterPlayerList;
    bool emptyShown = false;
    for (int i = 1; i <= kSlots; ++i) {
        Show(Row(i, "TickChonNhanVat_"), false);
        ql::GameObject* row = Row(i);
        ql::Text* level = nullptr;
        if (ql::GameObject* l = Row(i, "Level_Txt_")) level = l->GetComponent<ql::Text>();
        // A list shorter than five yields nullptr for the remaining rows, which are then hidden.
        const CharacterDb* slot = i <= static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(i - 1)] : nullptr;
        ql::Image* portrait = row ? row->GetComponent<ql::Image>() : nullptr;
        if (!slot || slot->IdMC <= 0) {
            // Only the first empty slot keeps a visible row, as the place to create a character.
            // With kinds 2, 5, 0, 0, 0, rows 1 and 2 are filled, row 3 is blank and rows 4 and 5
            // are hidden.
            Show(row, !emptyShown && slot);
            if (!emptyShown && slot) {
                if (portrait) portrait->paint = imageNoCharacter;
                if (level) level->text.clear();
            }
            if (slot) emptyShown = true;
            continue;
        }
        Show(row, true);
        if (portrait) portrait->paint = GetSpriteFromIDMC(slot->IdMC);
        if (level) level->text = "Lv " + std::to_string(slot->Level);
    }
    // Filled slots sit at the front, so an empty first slot means there is nothing to choose.
    if (!slots.empty() && slots.front().IdMC > 0) {
        int chosen = PreferenceStore::GetInt(PrefKeys::IndexChooseHero, -1);
        if (chosen == -1) chosen = 1;
        // A stored slot that is empty now (or out of range) falls back to the first one.
        if (chosen < 1 || chosen > static_cast<int>(slots.size()) || slots[static_cast<size_t>(chosen - 1)].IdMC <= 0) chosen = 1;
        // The slot is certain to be filled here. That matters because OnClickChoose on an empty
        // one would leave this screen for the hero choice.
        OnClickChoose(chosen);
    }
}

void MainMenuNew_CreateCharacter::OpenHeroChoice() {
    PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 0);
    engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single);
}

void MainMenuNew_CreateCharacter::OnClickChoose(int index) {
    if (!loaded_) return;
    auto& slots = yourChoose->choose.CharacterPlayerList;
    if (index < 1 || index > static_cast<int>(slots.size())) return;
    index_CHOOSE = index;
    const CharacterDb& slot = slots[static_cast<size_t>(index - 1)];
    if (slot.IdMC <= 0) {
        // Stage 2, set by PlaySlot, is final; the check keeps a finished tutorial from falling
        // back to 1.
        if (PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0) != 2) PreferenceStore::SetInt(PrefKeys::IsTutorialSelectGame, 1);
        OpenHeroChoice();
        return;
    }
    if (Name_Player_Txt) Name_Player_Txt->text = slot.Name.str();
    for (int i = 1; i <= kSlots; ++i) Show(Row(i, "TickChonNhanVat_"), i == index);
    if (Player) {
        // The profile is saved at once, so the chosen kind is kept even if play is never pressed.
        Player->Player.MC = slot.IdMC;
        Player->Save();
    }
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, index);
    SelectCharacter(slot.IdMC);
}

void MainMenuNew_CreateCharacter::SelectCharacter(int idmc) {
    // The position decides the kind: dao is shown for 1 and phep for 5, so the order must not
    // change.
    ql::GameObject* const previews[5] = {dao, cung, khien, sung, phep};
    for (int k = 1; k <= 5; ++k) Show(previews[k - 1], k == idmc);
}

void MainMenuNew_CreateCharacter::PressCreate() {
    if (PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0) != 2) PreferenceStore::SetInt(PrefKeys::IsTutorialSelectGame, 1);
    int filled = 0;
    if (loaded_)
        for (const CharacterDb& c : yourChoose->choose.CharacterPlayerList)
            if (c.IdMC > 0) ++filled;
    // Slots that could not be loaded count as 0 filled and also lead to the hero choice; the
    // notice appears only when all five are taken.
    if (filled < kSlots) {
        OpenHeroChoice();
        return;
    }
    PublicClass::indexAlertShop = kNoticeMaxCharacters;
    engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
}

// Removes nothing itself: it asks for confirmation and opens the notice box, while the removal
// happens in actionDelete.
void MainMenuNew_CreateCharacter::PressDelete() {
    AskToDelete();
    PublicClass::ScenePrev = "SelectCharacter";
    PublicClass::SceneNext = "SelectCharacter";
    PublicClass::indexNotify = kNoticeDelete;
    engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
}

bool MainMenuNew_CreateCharacter::DeleteSlot(chooseCharacter& holder, int index) {
    auto& slots = holder.choose.CharacterPlayerList;
    const int count = static_cast<int>(slots.size());
    // Only a chosen, filled slot can go; nothing else is touched.
    if (index < 1 || index > count || slots[static_cast<size_t>(index - 1)].IdMC <= 0) return false;
    // Read before the shift below overwrites this slot with its neighbour.
    const int kind = slots[static_cast<size_t>(index - 1)].IdMC;
    if (SelectHero::InstanceSelectHero) SelectHero::InstanceSelectHero->ResetLevelUpAfterDeleteHero(kind);
    // With five slots and index 2, slots 3, 4 and 5 move to 2, 3 and 4. For the last slot the loop
    // does not run.
    for (int p = index; p < count; ++p) {
        CharacterDb& to = slots[static_cast<size_t>(p - 1)];
        const CharacterDb& from = slots[static_cast<size_t>(p)];
        to.IdMC = from.IdMC;
        to.Name = from.Name;
        to.Level = from.Level;
    }
    // After the shift the last slot still holds a duplicate of the one before it, so it is reset;
    // when the last slot itself is deleted, this is what clears it.
    CharacterDb& last = slots.back();
    last.IdMC = 0;
    last.Name = "Tavro";
    last.Level = 1;
    holder.Save();
    // Refresh reads -1 as no stored choice and falls back to slot 1.
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
    return true;
}

void MainMenuNew_CreateCharacter::actionDelete() {
    if (loaded_) DeleteSlot(*yourChoose, index_CHOOSE);
    // The main menu opens whether or not a slot was deleted.
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

bool MainMenuNew_CreateCharacter::PlaySlot(ql::Engine& engine, const chooseCharacter* slots, player* profile, int index, bool loaded,
                                           const char* reloadFor) {
    // Stage 2 matches neither tutorial panel in Refresh; it is stored even when the call goes on
    // to return false.
    PreferenceStore::SetInt(PrefKeys::IsTutorialSelectGame, 2);
    if (index <= 0 || !loaded || !slots) {
        PublicClass::indexAlertShop = kNoticeChooseCharacter;
        engine.LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
        return false;
    }
    if (profile) {
        // Reloading has to come before MC is set, or it would overwrite the new kind; the save
        // then writes the fresh profile with only MC changed.
        if (reloadFor) LoadHolder(profile, reloadFor, "PlayerDb");
        profile->Player.MC = slots->choose.CharacterPlayerList[static_cast<size_t>(index - 1)].IdMC;
        profile->Save();
    }
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, index);
    return true;
}

void MainMenuNew_CreateCharacter::PressPlay() {
    // nullptr skips the reload, as Refresh has already loaded this profile.
    if (PlaySlot(engine(), yourChoose, Player, index_CHOOSE, loaded_, nullptr)) engine().LoadScene("MapMenu", ql::LoadSceneMode::Additive);
}

void MainMenuNew_CreateCharacter::PressBack() { engine().LoadScene("StartGame", ql::LoadSceneMode::Single); }

const ql::OperationTable* MainMenuNew_CreateCharacter::Operations() const {
    using C = MainMenuNew_CreateCharacter;
    static const auto table = ql::OperationTable::Of<C>({
        {"OnClickChoose", &C::OnClickChoose},
        {"PressCreate", &C::PressCreate},
        {"PressDelete", &C::PressDelete},
        {"PressPlay", &C::PressPlay},
        {"PressBack", &C::PressBack},
        {"actionDelete", &C::actionDelete},
    });
    return &table;
}

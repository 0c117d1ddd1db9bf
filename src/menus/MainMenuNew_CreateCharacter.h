#pragma once
#include <functional>

#include "menus/CharacterDeleter.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class chooseCharacter;
class player;
namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The character slots, list-box layout: the five slots of `ChooseCharacters` as rows under
/// `pListBankCreateNV` ("ListBox_N" with "Level_Txt_N" and "TickChonNhanVat_N"), the preview of
/// the chosen character, and create, delete, play and back.
///
/// Choosing a filled slot makes its kind the one in play (the profile's MC) and stores the slot in
/// "IndexChooseHero"; choosing the empty row, or create, opens the hero choice "ChoseCharacter".
/// Filled slots stay packed at the front: deleting one moves the later ones up.
class MainMenuNew_CreateCharacter : public ql::Behaviour, public CharacterDeleter {
public:
    /// The open slot screen, nullptr when none.
    inline static MainMenuNew_CreateCharacter* InstanceMainMenuNew = nullptr;

    // Scene values.
    chooseCharacter* yourChoose = nullptr;
    player* Player = nullptr;
    /// The portrait of a kind (1 to 5) and of an empty slot.
    std::function<ql::Image::Paint(int idmc)> portraitOf;
    ql::Image::Paint imageNoCharacter;
    ql::GameObject* pListBankCreateNV = nullptr;
    ql::GameObject* dao = nullptr;
    ql::GameObject* cung = nullptr;
    ql::GameObject* khien = nullptr;
    ql::GameObject* sung = nullptr;
    ql::GameObject* phep = nullptr;
    ql::Text* Name_Player_Txt = nullptr;
    ql::GameObject* Tutorial_01 = nullptr;
    ql::GameObject* Tutorial_02 = nullptr;

    /// The chosen slot number, 0 when none.
    int index_CHOOSE = 0;

    MainMenuNew_CreateCharacter() { InstanceMainMenuNew = this; }
    ~MainMenuNew_CreateCharacter() override;

    void Awake() override;
    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }

    /// Fills the rows from the stored slots and chooses the stored slot (slot 1 when none).
    void Refresh();

    void OnClickChoose(int index);
    void PressCreate();
    void PressDelete();
    void PressPlay();
    void PressBack();
    /// Deletes the chosen slot (1 to 5, filled) and moves the later ones up; nothing otherwise.
    void actionDelete() override;

    /// The deletion both layouts share: slot `index` (1 to the last, filled) goes, the later slots
    /// move one up and the last is cleared ("Tavro", level 1); the kind's hero level is reset on an
    /// open hero choice; the slots are saved and "IndexChooseHero" is cleared. False, touching
    /// nothing, for any other index.
    static bool DeleteSlot(chooseCharacter& slots, int index);
    /// The play both layouts share: without a chosen, filled slot (`index` 1 to 5 of loaded slots)
    /// the notice to choose one opens and the answer is false; otherwise the profile's hero becomes
    /// the slot's kind (read afresh first for the screen `reloadFor` when given, then saved) and
    /// "IndexChooseHero" the slot.
    static bool PlaySlot(ql::Engine& engine, const chooseCharacter* slots, player* profile, int index, bool loaded,
                         const char* reloadFor);

    /// Shows the preview of kind `idmc` only; any other value hides all five.
    void SelectCharacter(int idmc);
    ql::Image::Paint GetSpriteFromIDMC(int idmc) const;

    const ql::OperationTable* Operations() const override;

private:
    ql::GameObject* Row(int n, const char* child = nullptr) const;
    void OpenHeroChoice();
    bool loaded_ = false;
};

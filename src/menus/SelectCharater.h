#pragma once
#include <array>
#include <functional>

#include "menus/CharacterDeleter.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class chooseCharacter;
class player;
class skill;
namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The character slots, panel layout, scene "SelectCharacter" (over the hub): the same five slots
/// and rules as the list-box layout, each slot a card "CreatePlayer_0N" under `pCreateNhanVat`
/// with a create marker, a portrait, a level label "Lv: N" and the name. Choosing a filled card
/// previews the kind and its three skills (icon, "Lv: " level, name) without changing the kind in
/// play; Next makes it the one in play and goes back to the hub. Its delete deletes its own choice.
class SelectCharater : public ql::Behaviour, public CharacterDeleter {
public:
    inline static SelectCharater* InstanceSelectCharater = nullptr;

    // Scene values.
    chooseCharacter* yourChoose = nullptr;
    player* Player = nullptr;
    skill* Skills = nullptr;
    std::function<ql::Image::Paint(int idmc)> portraitOf;
    /// A kind's skill pictures: 0 skill 1, 1 skill 2, 2 skill 3.
    std::function<std::array<ql::Image::Paint, 3>(int idmc)> skillIconsOf;
    ql::GameObject* pCreateNhanVat = nullptr;
    /// The preview of each kind (index kind − 1), one shown at a time.
    std::array<ql::GameObject*, 5> previews{};
    std::array<ql::Image*, 3> ATKSkill{};
    std::array<ql::Text*, 3> LvSkill{};
    std::array<ql::Text*, 3> NameSkill{};

    /// The chosen slot number, 0 when none.
    int index_CHOOSE = 0;

    SelectCharater() { InstanceSelectCharater = this; }
    ~SelectCharater() override;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    /// Fills the cards from the stored slots and chooses the stored slot (slot 1 when none).
    void Refresh();
    void OnClickChoose(int index);
    void PressCreate();
    void PressDelete();
    void PressNext();
    /// Back to the list, closing this layout.
    void PressBack();
    /// Deletes this screen's chosen slot as the list-box layout does, then closes this layout.
    void actionDelete() override;
    void SelectCharacter(int idmc);

    const ql::OperationTable* Operations() const override;

private:
    ql::GameObject* Card(int n, const char* child = nullptr) const;
    void ShowSkills(int idmc);
    bool loaded_ = false;
};

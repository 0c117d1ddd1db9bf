#pragma once
#include "platform/core/Behaviour.h"

class item;
namespace ql {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ql

/// One row of the inventory: the item's icon ("Items/Icons/<IdItem>"), name and level
/// ("Level: +<Uplevel>"), and a check mark when the item belongs to the hero kind in play; such
/// a row also shows itself in the detail panel when it starts. Its button shows it there.
class ItemInventoryControll : public ql::Behaviour {
public:
    int IdItem = 0;
    /// The hero kind in play (set by the list).
    int IdMC = 0;
    ql::Image* ImageView = nullptr;
    ql::Button* ButtonShow = nullptr;
    ql::Text* TextView = nullptr;
    ql::GameObject* CheckView = nullptr;
    ql::Text* textName = nullptr;
    item* Items = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void ButtonShow_OnClick();
    /// Reads the items again and refreshes the labels.
    void Load();

    const ql::OperationTable* Operations() const override;
};

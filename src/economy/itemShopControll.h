#pragma once
#include <string>

#include "data/ItemDb.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class mainController;
namespace ql {
class Button;
class GameObject;
}  // namespace ql

/// One row of the in-level shop: an item for gold, bought at most once per opening. Its labels
/// under `ContentItem` whose object names contain "Name" show the item's name and those that
/// contain "tion" its description; `RightItem` holds the gold price and the buy button, which is
/// usable only while the hero's profile holds the price, and never again once bought.
class itemShopControll : public ql::Behaviour {
public:
    ql::GameObject* LeftItem = nullptr;
    ql::GameObject* ContentItem = nullptr;
    ql::GameObject* RightItem = nullptr;
    ItemDb myItem;
    ql::Ref<mainController> main;

    void Start() override;
    void LateUpdate() override;

    /// The icon's resource path: "UI/Shop/" and the item's type.
    std::string IconPath() const { return "UI/Shop/" + std::to_string(myItem.TypeItem); }
    void BuyItem();
    void Refresh();

    const ql::OperationTable* Operations() const override;

private:
    ql::Button* BuyButton() const;
    bool shown_ = false;
};

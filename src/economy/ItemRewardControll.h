#pragma once

#include "data/ItemDb.h"
#include "data/PlayerDb.h"
#include "data/RewardDb.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

namespace ql {
class Button;
class GameObject;
class Text;
}  // namespace ql

/// One weekday row of the weekly rewards: its label ("Monday" … "Sunday"), the reward's icon and
/// a button that shows the reward in the detail panel. Today's row is highlighted and shown in
/// the panel from the start; its icon is lit while it is still open.
class ItemRewardControll : public ql::Behaviour {
public:
    RewardDb Reward;
    bool IsGetReward = false;
    ItemDb Item;
    PlayerDb Player;

    // Layout.
    ql::Button* ShowReward = nullptr;
    ql::Image* Content = nullptr;
    ql::Text* TextName = nullptr;
    /// The glow around today's row.
    ql::GameObject* Highlight = nullptr;
    /// Icons by reward kind; `ImageOther` for an item that pays nothing.
    ql::Image::Paint ImageGold, ImageEnergy, ImageIAP, ImageOther;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void ShowReward_Onclick();
    /// The day label of IdReward 1 to 7; empty for any other.
    static const char* DayLabel(int IdReward);

    const ql::OperationTable* Operations() const override;
};

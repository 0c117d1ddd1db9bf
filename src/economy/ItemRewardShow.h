#pragma once
#include <string>

#include "data/ItemDb.h"
#include "data/PlayerDb.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class reward;
namespace ql {
class Button;
class Text;
}  // namespace ql

/// The detail panel of the weekly rewards (tag "ItemReward"): the chosen day's picture and the
/// claim button, which reads "<Count> <NameItem>" when the day is today and open, "Received"
/// once claimed and "Can't receive" on another day. A claim pays and marks the day in one change
/// (RecordBatch): a kill never pays twice nor marks a day without paying.
class ItemRewardShow : public ql::Behaviour {
public:
    static constexpr int NoticeReceived = 8;

    reward* Reward = nullptr;
    PlayerDb Player;
    ItemDb Item;
    int IdReward = 0;
    bool IsGetReward = false;

    // Layout.
    ql::Button* GetReward = nullptr;
    ql::Text* GetRewardLabel = nullptr;
    ql::Image* Content = nullptr;
    ql::Text* DayName = nullptr;
    /// Pictures by reward kind; `PictureNone` before a day is chosen.
    ql::Image::Paint PictureGold, PictureEnergy, PictureIAP, PictureNone;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void Load();
    void GetReward_OnClick();

    /// The balance a reward item of that name pays into; null for any other name.
    static int* Balance(PlayerDb& player, const std::string& NameItem);

    const ql::OperationTable* Operations() const override;

private:
    bool started_ = false;
};

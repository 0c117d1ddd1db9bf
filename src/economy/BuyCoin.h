#pragma once
#include <vector>

#include "economy/ItemCoin.h"
#include "platform/core/Behaviour.h"

class player;

/// The gold exchange, overlay "BuyCoin": rows of gold packs bought with the premium balance. A
/// row's button (the first button under its object) is usable only while the profile holds its
/// price; its first two labels read "<Coin> Coin" and "<IAP> IAP". A purchase is one write of the
/// profile (gold up and IAP down together), then notice 5 in "notifyBox".
class BuyCoin : public ql::Behaviour {
public:
    static constexpr int NoticeBought = 5;

    std::vector<ItemCoin> itemsCoin;
    player* Player = nullptr;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void buy_OnClick(int index);
    void Close_OnClick();

    const ql::OperationTable* Operations() const override;

private:
    void Refresh();
    bool Reload();
};

#pragma once
#include "platform/core/Behaviour.h"

class player;
namespace ql {
class Button;
class Text;
}  // namespace ql

/// The energy exchange, overlay "BuyEnergy": the player picks an amount in steps of `minEnergy`
/// and buys it with the premium balance, one IAP per point. Buying is possible only for at least
/// one step and at most the IAP held when the screen opened. A purchase is one write of the
/// profile (energy up and IAP down together), then notice 6 in "notifyBox".
class BuyEnergy : public ql::Behaviour {
public:
    static constexpr int NoticeBought = 6;

    ql::Text* TextView = nullptr;
    ql::Button* Buy = nullptr;
    ql::Button* Close = nullptr;
    int minEnergy = 10;
    int inEnergy = 0;
    int hasEnergy = 0;
    int maxIAP = 0;
    player* playerDb = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Add_Onclick();
    void Minus_Onclick();
    void Buy_OnClick();
    void Close_OnClick();

    const ql::OperationTable* Operations() const override;

private:
    void ReadBalances();
    bool CanBuy() const;
};

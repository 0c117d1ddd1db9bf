#pragma once
#include "platform/core/Behaviour.h"

class player;
namespace ql {
class Text;
}

/// Shows the balances of a screen's profile holder in its read-outs, every frame: power followed
/// by "/100", energy, gold and gems (each read-out optional).
class BalanceReadout : public ql::Behaviour {
public:
    player* Player = nullptr;
    ql::Text* TextPower = nullptr;
    ql::Text* TextEnergy = nullptr;
    ql::Text* TextCoin = nullptr;
    ql::Text* TextGem = nullptr;

    void Awake() override;
    void LateUpdate() override;
};

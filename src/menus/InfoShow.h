#pragma once
#include <string>

#include "data/PlayerDb.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class player;
namespace ql {
class Text;
}

/// A small balance read-out: the profile's gold ("N Coin") and premium balance ("N IAP"). While
/// an overlay is open (more than one scene loaded) it reloads the profile every frame, so
/// purchases made in the overlay show at once.
class InfoShow : public ql::Behaviour {
public:
    /// The profile, from the `player` holder on the same object.
    PlayerDb playerDb;
    ql::Ref<ql::Text> txtCoin;
    ql::Ref<ql::Text> txtIAP;
    /// Which read-outs to show (scene values).
    bool coinShow = true;
    bool IAPShow = true;
    /// What follows the premium balance (scene value); a read-out with its own icon beside it
    /// shows the bare number.
    std::string IAPSuffix = " IAP";

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Reload();
    player* holder_ = nullptr;
    bool failing_ = false;
};

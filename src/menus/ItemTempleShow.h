#pragma once
#include "platform/core/Behaviour.h"

class ItemDbs;
class MCDb;
class item;
namespace ql {
class GameObject;
class Image;
class Text;
}  // namespace ql

/// The temple's detail overlay: the kind handed over through `PublicClass::Player`, its name,
/// description, picture ("Player/Animators/<IdMC>") on its backdrop ("UI/Items/Icons/ground") and
/// its totals with its items (all but types 3 and 4): health, armour and magic resistance
/// compound by each item's share; damage, critical, life steal and evasion add up.
class ItemTempleShow : public ql::Behaviour {
public:
    struct Totals {
        float hp = 0, am = 0, mr = 0, damage = 0, crist = 0, vamp = 0, dodge = 0;
    };

    /// The shown record (a copy of `PublicClass::Player`).
    MCDb* Player = nullptr;
    item* Items = nullptr;
    ql::Text* Name = nullptr;
    ql::Text* Description = nullptr;
    ql::Text* HPContent = nullptr;
    ql::Text* AMContent = nullptr;
    ql::Text* MRContent = nullptr;
    ql::Text* DamageContent = nullptr;
    ql::Text* CristContent = nullptr;
    ql::Text* DodgeContent = nullptr;
    ql::Text* VampContent = nullptr;
    ql::Image* Viewer = nullptr;
    ql::Image* ContentView = nullptr;
    /// The overlay's panel, shown by Open and hidden by Close.
    ql::GameObject* Panel = nullptr;
    Totals totals;

    bool WantsFrameHooks() const override { return false; }

    /// Shows the overlay for the kind in `PublicClass::Player`.
    void Open();
    void Close();

    static Totals Sum(const MCDb& kind, const ItemDbs& items);

    const ql::OperationTable* Operations() const override;
};

#pragma once
#include <optional>

#include "data/ItemDb.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class mainController;
namespace ql {
class Rigidbody2D;
}

/// A pickup on the battlefield, dropped by a killed monster. When it is created it takes a copy
/// of its item record from the `item` holder of the object "database", makes its circle collider
/// a trigger, rests on its edge collider (offset 0, −0.3) on a dynamic body that cannot turn, and
/// jumps aside by a random 0–2 units (and 3 units nearer the camera). After resting 2 to 3
/// seconds it flies straight at the hero (the object tagged "Player") at 9 to 12 units a second,
/// however far away the hero is. The first touch of the hero's body (layer "Player", an object
/// with the hero controller) gives one gold and the item's bonuses times its bonus factor, and
/// removes the pickup.
///
/// Object layout the template must have: this behaviour, a Rigidbody2D and an EdgeCollider2D on
/// the root, and a CircleCollider2D on the root or a child. The content puts the edge on a layer
/// that meets only the ground and the circle on a layer that meets only the hero, so a resting
/// coin never blocks anyone.
class ItemControl : public ql::Behaviour {
public:
    /// The item id (template setting): an ItemDb IdItem.
    int IdItem = 0;
    /// The item's record, copied when the pickup is created; none when ItemDbs has no entry with
    /// IdItem (the pickup then still gives its gold, but no bonuses).
    std::optional<ItemDb> item;
    /// The hero the pickup flies to.
    ql::Ref<ql::GameObject> main;
    /// Homing has started.
    bool update = false;
    /// Flying speed, units per second (12 until homing starts, then 9 to 12).
    float speed = 12.f;
    /// The distance moved in the current frame.
    float f = 0.f;

    /// The bonus factor of an item: Uplevel × UpAbility + 1.
    static float Factor(const ItemDb& item);
    /// Adds one pickup's worth to the hero: one gold (saved to the profile at once), and, when
    /// `item` is given, armour and resistance to the hero's record copy and attack, critical
    /// chance and life steal to the hero, each times the factor (whole points truncated).
    static void Grant(mainController& hero, const ItemDb* item);

    /// Starts homing: light body, nearly no gravity, a random speed from 9 to 12.
    void StartHoming();
    /// Seconds the pickup rests before homing (drawn at creation, 2 to 3).
    float restSeconds() const { return rest_; }
    bool picked() const { return picked_; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    const ql::OperationTable* Operations() const override;

private:
    void TakeRecord();
    ql::GameObject* Hero();

    ql::Rigidbody2D* body_ = nullptr;
    float rest_ = 0.f;
    bool picked_ = false;
};

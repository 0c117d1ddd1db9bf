#pragma once
#include "platform/core/Vec2.h"

namespace ql {

class Collider2D;
class GameObject;

/// What a behaviour learns about a contact: its own collider, the other collider, that collider's
/// object and layer. For solid contacts also a contact point, the normal (pointing from this
/// object towards the other) and the relative velocity.
struct Contact2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    GameObject* otherObject = nullptr;
    int otherLayer = 0;
    Vec2 point{};
    Vec2 normal{};
    Vec2 relativeVelocity{};
};

}  // namespace ql

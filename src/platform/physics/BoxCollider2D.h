#pragma once
#include "platform/physics/Collider2D.h"

namespace ql {

/// A rectangle of `size` (metres, before the object's scale) centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    /// Negative components are taken as their absolute value.
    void SetSize(Vec2 size);

protected:
    void CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                        std::vector<b2Fixture*>& out) const override;
    Rect LocalBounds() const override;

private:
    Vec2 size_{1.f, 1.f};
};

}  // namespace ql

#pragma once
#include "platform/physics/Collider2D.h"

namespace ql {

/// A circle of `radius` (metres, scaled by the larger of the object's two scales) centred on the
/// offset.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    /// Negative radii are taken as their absolute value.
    void SetRadius(float radius);

protected:
    void CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                        std::vector<b2Fixture*>& out) const override;
    Rect LocalBounds() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace ql

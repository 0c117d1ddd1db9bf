#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace ql {

/// An open polyline (ground, walls) through `points` (local space, offset added). Two-sided:
/// bodies collide with it from either side. Needs at least two points that are not closer than
/// half a centimetre; otherwise it takes no part in the world (with a log line).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                        std::vector<b2Fixture*>& out) const override;
    Rect LocalBounds() const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

}  // namespace ql

/*
 * Keeps a radius and builds it as a Box2D circle around the transformed offset. A new radius only
 * marks the shape for rebuilding.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace ql {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

Rect CircleCollider2D::LocalBounds() const {
    return {offset().x - radius_, offset().y - radius_, radius_ * 2.f, radius_ * 2.f};
}

void CircleCollider2D::CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                                      std::vector<b2Fixture*>& out) const {
    const float sx = toBody.ApplyVector({1.f, 0.f}).Length();
    const float sy = toBody.ApplyVector({0.f, 1.f}).Length();
    const Vec2 c = toBody.Apply(offset());
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    // Radius 0.5 under scales 2 and 3 gives 1.5, since a Box2D circle cannot be stretched into an
    // ellipse. The floor keeps a zero scale from giving a zero radius.
    shape.m_radius = std::max(radius_ * std::max(sx, sy), 0.005f);
    b2FixtureDef fd = def;
    fd.shape = &shape;
    out.push_back(body.CreateFixture(&fd));
}

}  // namespace ql

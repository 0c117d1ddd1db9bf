/*
 * Keeps a rectangle's size and builds it as a four-cornered Box2D polygon in the body's space. A
 * new size only marks the shape for rebuilding.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace ql {
namespace {
constexpr float kMinExtent = 0.01f;  // Box2D needs a polygon larger than its linear slop
}

void BoxCollider2D::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

Rect BoxCollider2D::LocalBounds() const {
    return {offset().x - size_.x * 0.5f, offset().y - size_.y * 0.5f, size_.x, size_.y};
}

void BoxCollider2D::CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                                   std::vector<b2Fixture*>& out) const {
    // The box's axes after the transform; a vanishing box keeps a minimal extent.
    Vec2 ax = toBody.ApplyVector({size_.x * 0.5f, 0.f});
    // Both are half axes: a size of 2 by 1 under a scale of 3 gives lengths 3 and 1.5.
    Vec2 ay = toBody.ApplyVector({0.f, size_.y * 0.5f});
    // A side that is too short keeps its direction and gets a half length of 0.005.
    if (ax.Length() < kMinExtent * 0.5f) ax = toBody.ApplyVector({1.f, 0.f}).Normalized() * (kMinExtent * 0.5f);
    if (ay.Length() < kMinExtent * 0.5f) ay = toBody.ApplyVector({0.f, 1.f}).Normalized() * (kMinExtent * 0.5f);
    // A scale of zero leaves no direction to keep, so the body's own axis stands in.
    if (ax.LengthSquared() == 0.f) ax = {kMinExtent * 0.5f, 0.f};
    if (ay.LengthSquared() == 0.f) ay = {0.f, kMinExtent * 0.5f};
    const Vec2 c = toBody.Apply(offset());
    // Mirroring reverses the winding of these corners; Box2D's Set builds a convex hull, so their
    // order does not matter.
    const Vec2 corners[4] = {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay};
    b2Vec2 pts[4];
    for (int i = 0; i < 4; ++i) pts[i].Set(corners[i].x, corners[i].y);
    b2PolygonShape shape;
    shape.Set(pts, 4);
    b2FixtureDef fd = def;
    fd.shape = &shape;
    out.push_back(body.CreateFixture(&fd));
}

}  // namespace ql

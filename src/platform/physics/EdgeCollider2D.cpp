/*
 * Builds a polyline as separate Box2D edge fixtures on the body it is given. SetPoints stores the
 * points and announces a shape change through ShapeChanged; CreateFixtures later moves them into
 * the body's frame and drops those that nearly coincide.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ql {
namespace {
constexpr float kMinSegment = 0.005f;
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

Rect EdgeCollider2D::LocalBounds() const {
    // Without points the bounds shrink to an empty rectangle at the offset, and points_[0] is not
    // read.
    if (points_.empty()) return {offset().x, offset().y, 0.f, 0.f};
    Vec2 lo = points_[0], hi = points_[0];
    for (const Vec2& p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x + offset().x, lo.y + offset().y, hi.x - lo.x, hi.y - lo.y};
}

void EdgeCollider2D::CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                                    std::vector<b2Fixture*>& out) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    for (const Vec2& p : points_) {
        const Vec2 q = toBody.Apply(p + offset());
        // Distance is taken from the last kept point, in body space. With x at 0, 0.003 and 0.006
        // the second is dropped and the third kept.
        if (pts.empty() || Vec2::Distance(pts.back(), q) >= kMinSegment) pts.push_back(q);
    }
    if (pts.size() < 2) {
        Log::Warning("edge collider on \"" + gameObject().name() + "\" needs two distinct points; it takes no part in physics");
        return;
    }
    // One two-sided edge per segment (Box2D chains collide from one side only).
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided({pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y});
        // A copy of def carries the shape pointer; CreateFixture clones the shape, so the local
        // one may go out of scope.
        b2FixtureDef fd = def;
        fd.shape = &shape;
        out.push_back(body.CreateFixture(&fd));
    }
}

}  // namespace ql

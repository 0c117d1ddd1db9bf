/*
 * Owns the Box2D world and keeps it in line with the bodies, colliders and transforms of the game
 * objects. Components are queued and only become Box2D objects in ApplyQueued, which runs before a
 * step or a query. A step pushes moved transforms and layer changes into Box2D, simulates, writes
 * the results back to the transforms and then has the contact tracker report. The synced positions
 * are the shared reference by which both directions tell a real move from an echo of their own.
 * Queries find colliders through the pointer in each fixture's user data.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody2D.h"

namespace ql {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
constexpr float kMoveEpsilon = 1e-5f;

Collider2D* FromFixture(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Each fixture carries its collider's layer in its filter's group (-1 out of range), so the
// contact filter decides without reaching for the collider. Box2D's own group rule is not used.
int16_t LayerGroup(int layer) { return layer >= 0 && layer < 32 ? static_cast<int16_t>(layer) : int16_t{-1}; }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

// The small tolerance keeps rounding in the transform from counting as a move, which would
// reposition and wake a resting body.
bool Moved(Vec2 a, Vec2 b, float ra, float rb) {
    return std::fabs(a.x - b.x) > kMoveEpsilon || std::fabs(a.y - b.y) > kMoveEpsilon || std::fabs(ra - rb) > 1e-4f;
}

bool SameAffine(const Affine& x, const Affine& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e && std::fabs(x.d - y.d) < e &&
           std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

// The frame of a body: the object's world position and rotation, no scale.
Affine BodyFrame(const Transform& t) { return Affine::TRS(t.position(), t.rotation(), {1.f, 1.f}); }

}  // namespace

// Whether the collider's object, its ancestors and its body are exactly as when NoteChain last
// ran: then its shape still sits where it was built, and a static shape's body where it was put.
bool PhysicsWorld::ChainUnchanged(const Collider2D& c) {
    const int n = c.checkedLinks_;
    // Zero links means nothing was noted, after a Queue or for a chain too deep to keep. A
    // collider that changed bodies fails as well, since its placement was relative to the old one.
    if (c.checkedBody_ != c.attached_ || n == 0) return false;
    int i = 0;
    for (const Transform* t = &c.transform(); t; t = t->parent(), ++i) {
        if (i >= n) return false;
        const Collider2D::ChainLink& l = c.checkedChain_[i];
        const Vec2 p = t->localPosition(), s = t->localScale();
        // Scale is compared for the body's own object too, because it is built into the shape's
        // geometry and does not follow the body.
        if (l.transform != t || l.scale.x != s.x || l.scale.y != s.y) return false;
        // A body at the top of its tree places its shapes with it: where it stands and how it
        // turns leaves them where they are on it (the common case of a walking body).
        const bool placesShapes = c.attached_ && !c.ownBody_ && !t->parent() && t == &c.attached_->transform();
        if (!placesShapes && (l.position.x != p.x || l.position.y != p.y || l.rotation != t->localRotation())) return false;
    }
    // A chain that ended early has lost ancestors since it was noted, so it counts as changed.
    return i == n;
}

void PhysicsWorld::NoteChain(Collider2D& c) {
    int n = 0;
    for (const Transform* t = &c.transform(); t; t = t->parent(), ++n) {
        // Reached only when there is one more ancestor than the array can hold, so a chain of
        // exactly kChainLinks is still kept.
        if (n == Collider2D::kChainLinks) {
            ForgetChain(c);  // too deep to keep: checked on every step
            return;
        }
        c.checkedChain_[n] = {t, t->localPosition(), t->localRotation(), t->localScale()};
    }
    c.checkedLinks_ = n;
    c.checkedBody_ = c.attached_;
}

void PhysicsWorld::ForgetChain(Collider2D& c) {
    c.checkedLinks_ = 0;
    c.checkedBody_ = nullptr;
}

// Removes by moving the last element into the gap, so order is not kept. In [A, B, C], erasing A
// puts C at 0 and sets its worldIndex_ to 0. index refers to the removed element's own
// worldIndex_, so it is set to -1 last; otherwise erasing the final element would leave a valid
// index behind. A second call then does nothing.
template <class T>
void PhysicsWorld::EraseAt(std::vector<T*>& list, size_t& index) {
    if (index >= list.size()) return;
    list[index] = list.back();
    list[index]->worldIndex_ = index;
    list.pop_back();
    index = static_cast<size_t>(-1);
}

struct PhysicsWorld::Hooks : b2ContactFilter, b2ContactListener {
    ContactTracker* tracker = nullptr;
    // The group index holds a layer here. A fixture marked -1 collides with nothing, since the
    // matrix answers false for layers out of range.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (!fa->GetUserData().pointer || !fb->GetUserData().pointer) return false;
        return CollisionMatrix::Collides(fa->GetFilterData().groupIndex, fb->GetFilterData().groupIndex);
    }
    void BeginContact(b2Contact* contact) override { tracker->NoteBegin(*contact); }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))),
      contacts_(std::make_unique<ContactTracker>()),
      hooks_(std::make_unique<Hooks>()) {
    hooks_->tracker = contacts_.get();
    world_->SetContactFilter(hooks_.get());
    world_->SetContactListener(hooks_.get());
    // Fixtures are filtered by the matrix as it stands when they meet, so earlier edits need no
    // re-filtering in the first step.
    matrixVersion_ = CollisionMatrix::version();
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world forget it; the world frees every body itself.
    contacts_->Clear();
    // The tracker was cleared first because it writes to the colliders of its pairs. Here only the
    // components' pointers into the world are dropped, with no fixture destroyed one by one.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->world_ = nullptr;
    }
    for (Rigidbody2D* rb : queuedBodies_) rb->world_ = nullptr;
    for (Collider2D* c : queuedColliders_) c->world_ = nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { world_->SetGravity(ToB2(g)); }

int PhysicsWorld::BodyCount() const { return world_->GetBodyCount(); }
size_t PhysicsWorld::ContactCount() const { return contacts_->size(); }
bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const { return contacts_->Touching(a, b); }

// ---- membership -----------------------------------------------------------------------------

void PhysicsWorld::Queue(Rigidbody2D& rb) {
    rb.world_ = this;
    // A body already waiting or already built needs no second entry; ApplyQueued relies on at most
    // one.
    if (rb.queued_ || rb.body_) return;
    rb.queued_ = true;
    queuedBodies_.push_back(&rb);
}

// Also used for a collider that is already live, where it means a rebuild. dirty_ stays set until
// BuildCollider has run.
void PhysicsWorld::Queue(Collider2D& c) {
    c.world_ = this;
    c.dirty_ = true;
    ForgetChain(c);
    if (c.queued_) return;
    c.queued_ = true;
    queuedColliders_.push_back(&c);
}

void PhysicsWorld::Remove(Rigidbody2D& rb, bool report) {
    if (rb.queued_) {
        std::erase(queuedBodies_, &rb);
        rb.queued_ = false;
    }
    if (rb.body_) DestroyBody(rb, report);
}

void PhysicsWorld::Remove(Collider2D& c, bool report) {
    if (c.queued_) {
        std::erase(queuedColliders_, &c);
        c.queued_ = false;
    }
    if (c.worldIndex_ == static_cast<size_t>(-1)) return;
    // Must be read before DestroyFixtures, which clears attached_; the exit reports still need
    // this body.
    Rigidbody2D* formerBody = c.attached_;
    DestroyFixtures(c);
    EraseAt(colliders_, c.worldIndex_);
    // Exits last: a report may change the world, and this collider is already out of it.
    contacts_->RemoveCollider(c, report, formerBody);
}

// Walks from the collider's object upwards, so the nearest body wins. Queued bodies count as well:
// a shape below a body still waiting is then not claimed by one further up.
Rigidbody2D* PhysicsWorld::FindOwner(const Collider2D& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        for (auto& comp : o->components()) {
            auto* rb = ComponentCast<Rigidbody2D>(comp.get());
            if (rb && (rb->body_ || rb->queued_)) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = rb.type_ == BodyType::Dynamic ? b2_dynamicBody : rb.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
    def.position = ToB2(t.position());
    def.angle = t.rotation() * kDegToRad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = HasFlag(rb.constraints_, BodyConstraints::FreezeRotation);
    def.bullet = rb.bullet_;
    def.enabled = rb.simulated_;
    rb.body_ = world_->CreateBody(&def);
    // Recording the starting pose keeps the next sync from taking it for a move.
    rb.syncedPosition_ = t.position();
    rb.syncedRotation_ = t.rotation();
    rb.worldIndex_ = bodies_.size();
    bodies_.push_back(&rb);
    // Shapes below it that belonged elsewhere (a static shape of their own, an outer body) move to it.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
        // Only shapes whose nearest body is this one are taken; those below a deeper body stay
        // with that body.
        if ((c->IsLive() || c->queued_) && FindOwner(*c) == &rb) Queue(*c);
    }
    rb.ApplyMass();
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb, bool report) {
    // Its shapes leave with exit reports; those that stay enabled come back without it next step.
    std::vector<Collider2D*> shapes = rb.colliders_;
    // The loop runs over a copy, because Remove takes each collider out of rb.colliders_. Reports
    // sent on the way can run game code, so each shape's state is read after its removal, before
    // it is queued again.
    for (Collider2D* c : shapes) {
        Remove(*c, report);
        if (report && !c->destroyed() && c->isActiveAndEnabled() && c->started()) Queue(*c);
    }
    // Tested again because a handler called above may have destroyed this body already. The
    // velocities are read before the Box2D body goes, so CreateBody can start from them if the
    // component returns.
    if (rb.body_) {
        rb.velocity_ = rb.velocity();
        rb.angularVelocity_ = rb.angularVelocity();
        world_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
    rb.colliders_.clear();
    EraseAt(bodies_, rb.worldIndex_);
}

// A shared body loses only this collider's fixtures and recomputes its mass. A static body of the
// collider's own is destroyed whole, which frees its fixtures too. Tracked contacts are left
// alone, so a rebuild does not produce exits by itself.
void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    if (c.attached_) {
        std::erase(c.attached_->colliders_, &c);
        if (c.attached_->body_) {
            for (b2Fixture* f : c.fixtures_) c.attached_->body_->DestroyFixture(f);
            c.attached_->ApplyMass();
        }
        c.attached_ = nullptr;
    }
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.fixtures_.clear();
}

void PhysicsWorld::BuildCollider(Collider2D& c) {
    b2Body* body = nullptr;
    const GameObject* bodyObject = &c.gameObject();
    // Without a built body the collider gets a static one of its own, placed at its transform.
    if (Rigidbody2D* rb = FindOwner(c); rb && rb->body_) {
        body = rb->body_;
        bodyObject = &rb->gameObject();
        c.attached_ = rb;
        rb->colliders_.push_back(&c);
    } else {
        const Transform& t = c.transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.position());
        def.angle = t.rotation() * kDegToRad;
        c.ownBody_ = world_->CreateBody(&def);
        c.syncedPosition_ = t.position();
        c.syncedRotation_ = t.rotation();
        body = c.ownBody_;
    }
    // Takes collider space to world and then into the body's frame. With an unrotated body at (10,
    // 0) and a child at (12, 0) the shape lands at (2, 0). The body frame has no scale, so the
    // object's scale ends up in the shape.
    const Affine toBody = BodyFrame(bodyObject->transform()).Inverse() * c.transform().LocalToWorld();
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    def.isSensor = c.trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.layer_ = c.gameObject().layer();
    def.filter.groupIndex = LayerGroup(c.layer_);
    c.CreateFixtures(*body, def, toBody, c.fixtures_);
    // A sleeping body would not notice what its new or re-enabled shape touches.
    if (c.attached_ && body->GetType() != b2_staticBody) body->SetAwake(true);
    // Kept so that SyncBeforeStep can tell whether the collider has since moved relative to its
    // body.
    c.builtToBody_ = toBody;
    c.dirty_ = false;
    if (c.attached_) c.attached_->ApplyMass();
    c.worldIndex_ = colliders_.size();
    colliders_.push_back(&c);
}

void PhysicsWorld::ApplyQueued() {
    // Bodies first, so the shapes queued with them find them.
    while (!queuedBodies_.empty()) {
        std::vector<Rigidbody2D*> bodies = std::move(queuedBodies_);
        queuedBodies_.clear();
        for (Rigidbody2D* rb : bodies) {
            rb->queued_ = false;
            if (!rb->body_) CreateBody(*rb);
        }
    }
    // Taken only after the bodies are done, because CreateBody can queue further shapes, and those
    // are built in this same pass.
    std::vector<Collider2D*> shapes = std::move(queuedColliders_);
    queuedColliders_.clear();
    for (Collider2D* c : shapes) {
        c->queued_ = false;
        // A live shape is rebuilt: its tracked contacts carry on when the new shape still touches.
        if (c->worldIndex_ != static_cast<size_t>(-1)) {
            // The old entry must go first, since BuildCollider appends the collider to colliders_
            // and gives it a new index.
            DestroyFixtures(*c);
            EraseAt(colliders_, c->worldIndex_);
        }
        BuildCollider(*c);
    }
}

// ---- stepping -------------------------------------------------------------------------------

void PhysicsWorld::SyncBeforeStep() {
    const bool refilterAll = matrixVersion_ != CollisionMatrix::version();
    matrixVersion_ = CollisionMatrix::version();
    // Shapes: layer changes, geometry that moved relative to its body.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        const int layer = c.gameObject().layer();
        if (layer != c.layer_ || refilterAll) {
            c.layer_ = layer;
            for (b2Fixture* f : c.fixtures_) {
                b2Filter filter = f->GetFilterData();
                filter.groupIndex = LayerGroup(layer);
                f->SetFilterData(filter);  // re-filters its contacts
            }
        }
        if (!c.dirty_ && ChainUnchanged(c)) continue;
        Affine toBody;
        // Here body and collider share position and rotation, so these cancel out and only the
        // scale remains. An object scaled by (2, 1) gives just that scale wherever it stands,
        // which avoids an inverse and its rounding.
        if (!c.attached_ || &c.attached_->gameObject() == &c.gameObject()) {
            toBody = Affine::Scale(c.transform().lossyScale());
        } else {
            toBody = BodyFrame(c.attached_->transform()).Inverse() * c.transform().LocalToWorld();
        }
        if (c.dirty_ || !SameAffine(toBody, c.builtToBody_)) {
            // Queue only appends to the waiting list, so colliders_ keeps its order during this
            // loop; the rebuild happens after it.
            Queue(c);
            ForgetChain(c);
        } else {
            NoteChain(c);
        }
        if (c.ownBody_) {
            const Transform& t = c.transform();
            const Vec2 p = t.position();
            const float r = t.rotation();
            // A static shape that only moved or turned has its body shifted along instead of being
            // rebuilt.
            if (Moved(p, c.syncedPosition_, r, c.syncedRotation_)) {
                c.ownBody_->SetTransform(ToB2(p), r * kDegToRad);
                c.syncedPosition_ = p;
                c.syncedRotation_ = r;
            }
        }
    }
    // Comes before the body loop, so a body moved there already carries its new shapes.
    if (!queuedColliders_.empty()) ApplyQueued();
    for (Rigidbody2D* rb : bodies_) {
        const Transform& t = rb->transform();
        const Vec2 p = t.position();
        const float r = t.rotation();
        // True when something other than the physics moved the transform since the last sync. The
        // body is then placed there and woken, as a sleeping one would not react to its new
        // surroundings. Otherwise Box2D's own pose is kept.
        if (Moved(p, rb->syncedPosition_, r, rb->syncedRotation_)) {
            rb->body_->SetTransform(ToB2(p), r * kDegToRad);
            rb->body_->SetAwake(true);
            rb->syncedPosition_ = p;
            rb->syncedRotation_ = r;
        }
        if (rb->constraints_ != BodyConstraints::None) {
            b2Vec2 v = rb->body_->GetLinearVelocity();
            const bool fx = HasFlag(rb->constraints_, BodyConstraints::FreezePositionX);
            const bool fy = HasFlag(rb->constraints_, BodyConstraints::FreezePositionY);
            // Clears speed that forces or game code gave a frozen axis, so the step starts without
            // it. SyncAfterStep clears what the step itself adds.
            if (fx) v.x = 0.f;
            if (fy) v.y = 0.f;
            if (fx || fy) rb->body_->SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld::SyncAfterStep() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Static, disabled and sleeping bodies were not moved by the step, so their transforms
        // need no writing.
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
        b2Vec2 pos = b->GetPosition();
        const bool fx = HasFlag(rb->constraints_, BodyConstraints::FreezePositionX);
        const bool fy = HasFlag(rb->constraints_, BodyConstraints::FreezePositionY);
        if (fx || fy) {
            // A frozen axis returns to the last synced value while the other keeps the result.
            // With X frozen at 3 and a step ending at (3.2, 5), the body goes to (3, 5).
            b2Vec2 fixedPos(fx ? rb->syncedPosition_.x : pos.x, fy ? rb->syncedPosition_.y : pos.y);
            if (fixedPos.x != pos.x || fixedPos.y != pos.y) {
                b->SetTransform(fixedPos, b->GetAngle());
                pos = fixedPos;
            }
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) v.x = 0.f;
            if (fy) v.y = 0.f;
            b->SetLinearVelocity(v);
        }
        Transform& t = rb->transform();
        const Vec2 p{pos.x, pos.y};
        const float r = b->GetAngle() * kRadToDeg;
        if (!Moved(p, rb->syncedPosition_, r, rb->syncedRotation_)) continue;
        // Under a parent the world pose is converted to a local one, and reading it back may
        // differ slightly. The value read back is stored, or the next sync could take that
        // difference for a move. For a root, local and world are the same, so the pose is stored
        // directly.
        if (t.parent()) {
            t.SetPosition(p);
            t.SetRotation(r);
            rb->syncedPosition_ = t.position();
            rb->syncedRotation_ = t.rotation();
        } else {
            t.SetLocalPosition(p);
            t.SetLocalRotation(r);
            rb->syncedPosition_ = p;
            rb->syncedRotation_ = r;
        }
    }
}

void PhysicsWorld::ApplyPending() {
    // Box2D cannot create or destroy bodies during a step, so a call from inside one leaves the
    // queues for later.
    if (world_->IsLocked()) return;
    if (!queuedBodies_.empty() || !queuedColliders_.empty()) ApplyQueued();
}

// The order matters: queued objects exist before transforms are compared, and transforms hold the
// new poses before any handler runs. Reports go out after Step has returned, when the world is
// unlocked and handlers may add or remove bodies.
void PhysicsWorld::PhysicsStep(float dt) {
    ApplyPending();
    SyncBeforeStep();
    world_->Step(dt, velocityIterations, positionIterations);
    SyncAfterStep();
    contacts_->Update(*world_);
    contacts_->Deliver();
}

// ---- queries --------------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask, bool hitTriggers) const {
    struct Callback : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = FromFixture(f);
            // Returning -1 makes Box2D skip this fixture and go on with the ray at its current
            // length.
            if (!c || (f->IsSensor() && !triggers) || !(mask & (1u << (c->layer_ & 31)))) return -1.f;
            hit.collider = c;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            hit.distance = fraction;
            // Returning the fraction cuts the ray at this hit, so later reports can only be nearer
            // and the last one stored is the closest.
            return fraction;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    // Builds components still queued, so the ray can hit an object added since the last step.
    // Transforms moved since then are not pushed to Box2D here.
    const_cast<PhysicsWorld*>(this)->ApplyPending();
    const Vec2 dir = direction.Normalized();
    // A ray without length or direction gives an empty hit and never reaches Box2D.
    if (distance <= 0.f || dir.LengthSquared() == 0.f) return {};
    const Vec2 end = origin + dir * distance;
    world_->RayCast(&cb, ToB2(origin), ToB2(end));
    // Box2D reports a fraction of the ray: 0.25 on a ray of length 10 becomes a distance of 2.5.
    if (cb.hit.collider) cb.hit.distance *= distance;
    return cb.hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, unsigned layerMask) const {
    struct Callback : b2QueryCallback {
        b2Vec2 p;
        unsigned mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = FromFixture(f);
            // Stops at the first match, so among overlapping colliders the result depends on
            // Box2D's tree order. Box2D edges have no inside, so an edge collider is not found
            // this way. Triggers are found like solid shapes.
            if (c && (mask & (1u << (c->layer_ & 31))) && f->TestPoint(p)) {
                found = c;
                return false;
            }
            return true;
        }
    } cb;
    cb.p = ToB2(point);
    cb.mask = layerMask;
    const_cast<PhysicsWorld*>(this)->ApplyPending();
    b2AABB box;
    // The box only gathers candidates and needs just a little width around the point; TestPoint
    // decides.
    box.lowerBound = cb.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = cb.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&cb, box);
    return cb.found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, unsigned layerMask) const {
    struct Callback : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        unsigned mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = FromFixture(f);
            if (!c || !(mask & (1u << (c->layer_ & 31)))) return true;
            // A collider can own several fixtures, such as the segments of a polyline, and must be
            // listed once.
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            const b2Shape* s = f->GetShape();
            for (int i = 0; i < s->GetChildCount(); ++i) {
                // The query box is larger than the circle: for radius 1 its corner lies 1.41 from
                // the centre. This exact test rejects shapes that only touch the corners.
                if (b2TestOverlap(&circle, 0, s, i, xf, f->GetBody()->GetTransform())) {
                    found.push_back(c);
                    break;
                }
            }
            return true;
        }
    } cb;
    cb.circle.m_radius = radius;
    // The circle shape keeps its own centre at zero, and this transform carries it to the
    // requested place.
    cb.xf.Set(ToB2(center), 0.f);
    cb.mask = layerMask;
    const_cast<PhysicsWorld*>(this)->ApplyPending();
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
    box.upperBound = ToB2(center) + b2Vec2(radius, radius);
    world_->QueryAABB(&cb, box);
    return cb.found;
}

}  // namespace ql

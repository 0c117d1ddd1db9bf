/*
 * Turns Box2D's contact list into Enter, Stay and Exit reports per pair of colliders. NoteBegin
 * runs inside the step and saves the approach velocity before the solver changes it; Update then
 * stamps the pairs that touch, queues reports and drops pairs with an old stamp; Deliver sends the
 * queue to both objects and their bodies' objects. pairs_ and index_ must change together, and a
 * collider's trackedPairs_ counts its entries in pairs_. RemoveCollider bypasses the queue and
 * sends its exits at once.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include "platform/core/Component.h"
#include "platform/core/Contact2D.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace ql {
namespace {
Collider2D* FromFixture(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool IsSensor(b2Contact& c) { return c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor(); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// Velocity of b minus velocity of a at the contact point, and the point and normal (a to b).
void Measure(b2Contact& c, Vec2& point, Vec2& normal, Vec2& relVel) {
    b2WorldManifold wm;
    c.GetWorldManifold(&wm);
    const int n = c.GetManifold()->pointCount;
    b2Vec2 p(0, 0);
    // The point is the mean of the manifold points: (0, 0) and (2, 0) give (1, 0). Without points
    // it stays at the origin.
    for (int i = 0; i < n; ++i) p += wm.points[i];
    if (n > 0) p *= 1.f / static_cast<float>(n);
    point = ToVec(p);
    normal = ToVec(wm.normal);
    const b2Vec2 va = c.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p);
    const b2Vec2 vb = c.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p);
    relVel = ToVec(vb - va);
}
}  // namespace

uint16_t ContactTracker::HooksOf(bool trigger) {
    return trigger ? Component::kTriggerHooks : Component::kCollisionHooks;
}

bool ContactTracker::Heard(Collider2D& a, Collider2D& b, bool trigger) {
    const uint16_t hooks = HooksOf(trigger);
    return SideListens(a, hooks) || SideListens(b, hooks);
}

// The body's object counts only when it is a different object, as with a collider on a child;
// otherwise its hooks were tested already.
bool ContactTracker::SideListens(Collider2D& c, uint16_t hooks) {
    if (c.gameObject().componentHooks() & hooks) return true;
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb && &rb->gameObject() != &c.gameObject() && (rb->gameObject().componentHooks() & hooks);
}

// Runs while the world is locked, so it only reads the contact. Sensor and unheard pairs leave no
// entry, and a pair with several child contacts keeps the velocity of the last one to begin.
void ContactTracker::NoteBegin(b2Contact& contact) {
    Collider2D* a = FromFixture(contact.GetFixtureA());
    Collider2D* b = FromFixture(contact.GetFixtureB());
    if (!a || !b || IsSensor(contact) || !Heard(*a, *b, false)) return;
    Vec2 point, normal, rel;
    Measure(contact, point, normal, rel);
    const uint64_t key = Key(a->id_, b->id_);
    // Stored as "b minus a" for the lower id first, so Update can orient it.
    beginVelocity_[key] = a->id_ < b->id_ ? rel : -rel;
}

void ContactTracker::Update(b2World& world) {
    ++stamp_;
    events_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact once the bounding boxes overlap, so those whose shapes do not
        // touch are passed over here.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* ca = FromFixture(c->GetFixtureA());
        Collider2D* cb = FromFixture(c->GetFixtureB());
        if (!ca || !cb) continue;
        const uint64_t key = Key(ca->id_, cb->id_);
        // The proposed value is the index the pair gets once pushed: with 3 pairs tracked, a new
        // one gets 3. For a known pair the stored index is kept and slot points to it.
        auto [slot, inserted] = index_.Insert(key, static_cast<uint32_t>(pairs_.size()));
        if (inserted) {
            Pair p;
            p.a = ca;
            p.b = cb;
            p.key = key;
            p.trigger = IsSensor(*c);
            p.seen = stamp_;
            // Where and how hard only matter to someone who hears it.
            if (!p.trigger && Heard(*ca, *cb, false)) {
                Measure(*c, p.point, p.normal, p.relativeVelocity);
                // Measure has just read the velocity left after the solver, so the one saved at
                // begin replaces it. If ca has id 7 and cb id 3, the saved value is seen from 3,
                // hence the minus.
                if (auto v = beginVelocity_.find(key); v != beginVelocity_.end())
                    p.relativeVelocity = ca->id_ < cb->id_ ? v->second : -v->second;
            }
            ++ca->trackedPairs_;
            ++cb->trackedPairs_;
            pairs_.push_back(p);
            events_.push_back({Kind::Enter, p});
            continue;
        }
        Pair& p = pairs_[*slot];
        if (p.seen == stamp_) continue;  // another child contact of the same pair (polyline edges)
        p.seen = stamp_;
        // Refreshed even when nobody listens, since a later Exit picks trigger or collision hooks
        // by the last stored value.
        p.trigger = IsSensor(*c);
        // Nobody on either side hears it: nothing to measure, no report to queue.
        if (!Heard(*ca, *cb, p.trigger)) continue;
        if (!p.trigger) {
            Measure(*c, p.point, p.normal, p.relativeVelocity);
            if (ca != p.a) {  // Box2D may order a rebuilt pair the other way round
                p.normal = -p.normal;
                p.relativeVelocity = -p.relativeVelocity;
            }
        }
        events_.push_back({Kind::Stay, p});
    }
    beginVelocity_.clear();
    // After an Erase i stays put, because the last pair has moved into that place and still needs
    // its check. The exit event copies the pair before it is overwritten.
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].seen != stamp_) {
            events_.push_back({Kind::Exit, pairs_[i]});
            Erase(i);
        } else {
            ++i;
        }
    }
}

// Swap-and-pop keeps pairs_ dense: removing index 1 of 4 moves pair 3 to index 1 and rewrites its
// index_ entry. Both colliders are dereferenced for their counts, so a pair must go before either
// is freed.
void ContactTracker::Erase(size_t i) {
    index_.Erase(pairs_[i].key);
    --pairs_[i].a->trackedPairs_;
    --pairs_[i].b->trackedPairs_;
    if (i + 1 != pairs_.size()) {
        pairs_[i] = pairs_.back();
        *index_.Find(pairs_[i].key) = static_cast<uint32_t>(i);
    }
    pairs_.pop_back();
}

void ContactTracker::Deliver() {
    // Handlers run inside the loop, so it walks a local list. Each event holds its own copy of the
    // pair, which a removal that reorders pairs_ does not alter.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        // A report earlier in this list may have ended the contact (a collider was disabled).
        if (e.kind != Kind::Exit && !index_.Contains(e.pair.key)) continue;
        Send(e);
    }
}

// The exits are collected and the pairs erased before the first one is sent, so handlers already
// see the contacts as gone. The count spares a collider without contacts the scan.
void ContactTracker::RemoveCollider(const Collider2D& collider, bool report, Rigidbody2D* formerBody) {
    if (collider.trackedPairs_ == 0) return;
    std::vector<Event> exits;
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a == &collider || pairs_[i].b == &collider) {
            exits.push_back({Kind::Exit, pairs_[i]});
            Erase(i);
        } else {
            ++i;
        }
    }
    if (!report) return;
    // PhysicsWorld::Remove has cleared the collider's attached_ by now, so SendSide takes the body
    // from here instead.
    removing_ = &collider;
    removingBody_ = formerBody;
    for (const Event& e : exits) Send(e);
    removing_ = nullptr;
    removingBody_ = nullptr;
}

// Answers from the pairs of the last Update, less those removed since, not from the current
// geometry.
bool ContactTracker::Touching(const Collider2D& a, const Collider2D& b) const {
    return index_.Contains(Key(a.id_, b.id_));
}

void ContactTracker::Clear() {
    for (Pair& p : pairs_) p.a->trackedPairs_ = p.b->trackedPairs_ = 0;
    pairs_.clear();
    index_.Clear();
    events_.clear();
    beginVelocity_.clear();
}

// Each side gets the other's collider and vectors from its own view: a normal of (0, 1) for a is
// (0, -1) for b.
void ContactTracker::Send(const Event& e) {
    const Pair& p = e.pair;
    Contact2D toA{p.a, p.b, &p.b->gameObject(), p.b->gameObject().layer(), p.point, p.normal, p.relativeVelocity};
    SendSide(e.kind, p.trigger, *p.a, *p.b, toA);
    Contact2D toB{p.b, p.a, &p.a->gameObject(), p.a->gameObject().layer(), p.point, -p.normal, -p.relativeVelocity};
    SendSide(e.kind, p.trigger, *p.b, *p.a, toB);
}

void ContactTracker::SendSide(Kind kind, bool trigger, Collider2D& self, Collider2D& other, const Contact2D& info) {
    const uint16_t hook = HookOf(kind, trigger);
    GameObject& own = self.gameObject();
    if (own.componentHooks() & hook) SendTo(own, kind, trigger, info);
    Rigidbody2D* rb = &self == removing_ ? removingBody_ : self.attachedRigidbody();
    if (rb && &rb->gameObject() != &own && (rb->gameObject().componentHooks() & hook))
        SendTo(rb->gameObject(), kind, trigger, info);
}

uint16_t ContactTracker::HookOf(Kind kind, bool trigger) {
    switch (kind) {
        case Kind::Enter: return trigger ? Component::kTriggerEnterHook : Component::kCollisionEnterHook;
        case Kind::Stay: return trigger ? Component::kTriggerStayHook : Component::kCollisionStayHook;
        case Kind::Exit: break;
    }
    return trigger ? Component::kTriggerExitHook : Component::kCollisionExitHook;
}

void ContactTracker::SendTo(GameObject& object, Kind kind, bool trigger, const Contact2D& info) {
    if (object.destroyed()) return;
    const uint16_t hook = HookOf(kind, trigger);
    // Copy the ones that hear it: a report may add or remove components.
    Component* small[16];
    std::vector<Component*> large;
    Component** comps = small;
    const auto& all = object.components();
    const auto& hooks = object.componentHookList();
    const size_t total = all.size();
    // Up to 16 components fit on the stack. The buffer is sized for the whole list, so it also
    // holds when every component listens.
    if (total > 16) {
        large.resize(total);
        comps = large.data();
    }
    size_t n = 0;
    for (size_t i = 0; i < total; ++i)
        if (hooks[i] & hook) comps[n++] = all[i].get();
    for (size_t i = 0; i < n; ++i) {
        Component* c = comps[i];
        // Tested before each call, because an earlier handler may have destroyed this component or
        // the whole object.
        if (c->destroyed() || !c->started() || object.destroyed()) continue;
        switch (kind) {
            case Kind::Enter: trigger ? c->OnTriggerEnter2D(info) : c->OnCollisionEnter2D(info); break;
            case Kind::Stay: trigger ? c->OnTriggerStay2D(info) : c->OnCollisionStay2D(info); break;
            case Kind::Exit: trigger ? c->OnTriggerExit2D(info) : c->OnCollisionExit2D(info); break;
        }
    }
}

}  // namespace ql

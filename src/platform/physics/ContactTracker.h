#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/PairIndex.h"

class b2Contact;
class b2World;

namespace ql {

class Collider2D;
class GameObject;
struct Contact2D;
class Rigidbody2D;

/// The contacts the physics world reports, kept per pair of colliders (a pair made of several
/// Box2D contacts, as with polyline edges, is one contact). After each step it compares the
/// touching pairs with the previous step's and reports Enter, Stay and Exit to both sides.
/// Internal to the physics world.
class ContactTracker {
public:
    /// Called from Box2D's begin-contact callback (inside the step): remembers the velocities
    /// before the collision is resolved.
    void NoteBegin(b2Contact& contact);
    /// Compares the world's touching contacts with the tracked pairs and queues the reports.
    void Update(b2World& world);
    /// Sends the reports queued by Update. Behaviours may change the world meanwhile.
    void Deliver();
    /// Ends every contact of `collider` now, with exit reports to both sides when `report`.
    /// `formerBody` is the body the collider belonged to before it left the world, so that body's
    /// object still hears the exits of a collider on a child object.
    void RemoveCollider(const Collider2D& collider, bool report = true, Rigidbody2D* formerBody = nullptr);
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    size_t size() const { return pairs_.size(); }
    /// Forgets everything without reports (world teardown).
    void Clear();

private:
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint64_t key = 0;
        bool trigger = false;
        Vec2 point{}, normal{}, relativeVelocity{};  // normal from a to b; velocity of b minus a
        uint32_t seen = 0;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
    };

    static uint64_t Key(uint32_t a, uint32_t b) {
        return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
    }
    void Erase(size_t index);
    // While a removed collider's exits go out: that collider and the body it belonged to.
    static inline const Collider2D* removing_ = nullptr;
    static inline Rigidbody2D* removingBody_ = nullptr;
    /// Whether a component on the collider's side (its object, its body's object) implements one
    /// of `hooks` (Component::Hook bits).
    static bool SideListens(Collider2D& c, uint16_t hooks);
    /// Whether either side has a behaviour for this kind of contact (trigger or solid).
    static bool Heard(Collider2D& a, Collider2D& b, bool trigger);
    /// The hooks that hear trigger or solid contacts; the hook of one report.
    static uint16_t HooksOf(bool trigger);
    static uint16_t HookOf(Kind kind, bool trigger);
    void Send(const Event& e);
    static void SendSide(Kind kind, bool trigger, Collider2D& self, Collider2D& other, const Contact2D& info);
    static void SendTo(GameObject& object, Kind kind, bool trigger, const Contact2D& info);

    std::vector<Pair> pairs_;
    PairIndex index_;  // pair key → index in pairs_
    std::vector<Event> events_;
    std::unordered_map<uint64_t, Vec2> beginVelocity_;
    uint32_t stamp_ = 0;
};

}  // namespace ql

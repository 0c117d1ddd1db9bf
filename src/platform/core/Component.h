#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Contact2D.h"
#include "platform/core/OperationTable.h"

namespace ql {

class Engine;
class GameObject;
class Transform;

/// Base of everything attached to a GameObject. The engine calls the hooks below at fixed points
/// of the frame (see Engine.h for the order). Hooks never run after the component or its object
/// was destroyed, and the per-frame hooks run only while the component is enabled and its object
/// active in the hierarchy.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Enables or disables the component (OnEnable/OnDisable when its object is active).
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    bool started() const { return started_; }

    /// The operations this class offers to calls by name; null when it offers none.
    virtual const OperationTable* Operations() const { return nullptr; }
    /// Calls one of this component's operations by name; false when it has no such operation.
    bool CallOperation(std::string_view name, const OperationArg& arg = {});

    /// Creation: once, when the component is added (after the whole tree is built when it is
    /// part of a scene or template build) and its object is active.
    virtual void Awake() {}
    /// Each time the component becomes enabled while its object is active (after Awake).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the component's first Update, in the start phase of a frame.
    virtual void Start() {}
    /// Once per frame.
    virtual void Update() {}
    /// Once per physics step (0.02 s of game time), before the world step.
    virtual void FixedUpdate() {}
    /// Once per frame after every Update, routine and animation.
    virtual void LateUpdate() {}
    /// Once, when the component or its object is removed (at the end of the frame).
    virtual void OnDestroy() {}

    /// Contact reports from the physics world: Enter on the first step of a contact, Stay on each
    /// later step, Exit when it ends (including removal of either collider).
    virtual void OnTriggerEnter2D(const Contact2D&) {}
    virtual void OnTriggerStay2D(const Contact2D&) {}
    virtual void OnTriggerExit2D(const Contact2D&) {}
    virtual void OnCollisionEnter2D(const Contact2D&) {}
    virtual void OnCollisionStay2D(const Contact2D&) {}
    virtual void OnCollisionExit2D(const Contact2D&) {}

    /// Whether the engine should call the per-frame hooks (Update/FixedUpdate/LateUpdate) at all.
    /// Passive components (renderers, colliders, UI pieces) return false and cost nothing per frame.
    virtual bool WantsFrameHooks() const { return true; }

    /// The per-frame and contact hooks, as bits.
    enum Hook : uint16_t {
        kFixedUpdateHook = 1 << 0,
        kUpdateHook = 1 << 1,
        kLateUpdateHook = 1 << 2,
        kTriggerEnterHook = 1 << 3,
        kTriggerStayHook = 1 << 4,
        kTriggerExitHook = 1 << 5,
        kCollisionEnterHook = 1 << 6,
        kCollisionStayHook = 1 << 7,
        kCollisionExitHook = 1 << 8,
        kFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
        kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook,
        kCollisionHooks = kCollisionEnterHook | kCollisionStayHook | kCollisionExitHook,
    };
    /// The hooks this component's class implements (the others do nothing, and the engine does not
    /// call them). Where the compiler cannot tell, every hook counts as implemented.
    uint16_t hooks() const { return hooks_; }

private:
    friend class Engine;
    friend class GameObject;
    /// Finds which hooks the class of this component overrides.
    uint16_t FindHooks();

    GameObject* object_ = nullptr;
    uint16_t hooks_ = 0xFFFF;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    size_t updateIndex_ = static_cast<size_t>(-1);
    size_t allIndex_ = static_cast<size_t>(-1);
};

}  // namespace ql

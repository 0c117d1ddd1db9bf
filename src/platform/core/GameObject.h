#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/OperationTable.h"
#include "platform/core/PoolAllocator.h"
#include "platform/core/Transform.h"

namespace ql {

class Component;
class Engine;
class Scene;

/// A named object in a scene: tag, layer, active flag, a transform and a list of components.
/// Objects are created and destroyed through the Engine; destruction is deferred to the end of
/// the frame. Children are owned by their parent, roots by their scene. Keep a `Ref<GameObject>`
/// (Handle.h) instead of a raw pointer when a reference may outlive the object.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    /// Changes the tag and keeps the engine's tag index current.
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer on this object and every descendant.
    void SetLayerRecursively(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const PoolVector<std::shared_ptr<GameObject>>& children() const { return children_; }
    /// Moves this object under `parent` (nullptr makes it a root of its scene). Keeps the world
    /// position when `keepWorld` is true.
    void SetParent(GameObject* parent, bool keepWorld = true);
    /// A direct child by name, or a descendant by slash path ("Panel/Button"); nullptr when absent.
    GameObject* FindChild(std::string_view pathOrName) const;
    /// Depth-first search of all descendants by name.
    GameObject* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetAsLastSibling();
    /// The slash path from the scene root ("Canvas/Panel/Button").
    std::string Path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object. Components get OnEnable/OnDisable; deactivation stops
    /// the routines of the object's behaviours.
    void SetActive(bool active);

    Scene* scene() const { return scene_; }
    /// True once Destroy has been asked for it or an ancestor (the object still exists until the
    /// end of the frame but gets no further calls).
    bool destroyed() const { return destroyed_; }

    /// Adds a component. Awake runs at once (or, while a scene or template is being built, once the
    /// build ends), OnEnable follows when the object is active, Start before its first update.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth-first. Inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const PoolVector<std::shared_ptr<Component>>& components() const { return components_; }
    std::shared_ptr<Component> SharedComponent(const Component* c) const;
    /// The hooks any of its components implements (Component::Hook bits), and each component's,
    /// in the order of components().
    uint16_t componentHooks() const { return componentHooks_; }
    const PoolVector<uint16_t>& componentHookList() const { return hookList_; }

    /// Calls the named operation on every enabled behaviour of this object that has it.
    /// Returns true when at least one had it.
    bool SendMessage(std::string_view operation, const OperationArg& arg = {}) const;

private:
    friend class Engine;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> c);
    /// Drops a component from the list (the engine, when the component is removed).
    void DetachComponent(const Component& c);
    void UpdateActiveInHierarchy(bool parentActive);

    // What the frame loops read of every object sits together at the front (its place, parent,
    // layer, state flags, and the components with their hooks); names and bookkeeping follow.
    Transform transform_;
    GameObject* parent_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    uint16_t componentHooks_ = 0;
    PoolVector<std::shared_ptr<Component>> components_;
    PoolVector<uint16_t> hookList_;  // Component::hooks() of components_, side by side
    PoolVector<std::shared_ptr<GameObject>> children_;
    Engine& engine_;
    Scene* scene_ = nullptr;
    size_t tagSlot_ = 0;  // place in the engine's list of objects with its tag
    // The end-of-frame removal's marks, read only while it runs.
    bool inRemovalBatch_ = false;  // in the batch being taken down now
    bool removed_ = false;         // taken down (hooks run, out of every index)
    bool leaving_ = false;         // removed, still in its parent's (or scene's) list until the batch ends
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace ql

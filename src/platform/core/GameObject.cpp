/*
 * Keeps the object tree consistent: ownership, scene, active state and component hooks. Shared
 * pointers in the parent's children_ or the scene's roots_ own the objects, while parent_ and
 * scene_ are plain back pointers that must change along with those lists. Active state is cached
 * per object and pushed down the tree when a flag or a parent changes. Tag changes, activation
 * changes and new components are reported to the engine.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace ql {

GameObject::GameObject(Engine& engine, std::string name) : transform_(*this), engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    // tag_ already holds the new tag here, so the old one is passed along to tell the engine which
    // list the object was filed under.
    engine_.TagChanged(*this, old);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // An object already taken down (its removal under way) has nowhere to go.
    if (parent == parent_ || removed_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    Vec2 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    // Holds the object alive: the erase below drops the list's shared pointer, which may be the
    // only owner.
    auto self = shared_from_this();
    if (parent_) {
        std::erase(parent_->children_, self);
    } else if (scene_) {
        std::erase(scene_->roots_, self);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
        scene_ = parent->scene_;
    } else if (scene_) {
        scene_->roots_.push_back(self);
    }
    // Children follow the new parent's scene.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene_;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // A root counts as having an active parent, so its own flag alone decides.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Each turn takes one name off the front and steps into the first child bearing it: "Panel/Button"
// goes to Panel, then Button. A second child of the same name is not tried. An empty path never
// leaves this object and gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetAsLastSibling() {
    if (removed_) return;
    auto self = shared_from_this();
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(list, self);
    list.push_back(self);
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (!destroyed_) engine_.ActivationChanged(*this, now);
    }
    // Indexed, with the size read afresh, because hooks may add children and move the list's
    // storage.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The zero holds the place, so both lists stay the same length while Register runs and may
    // change them.
    hookList_.push_back(0);
    engine_.Register(ref);
    // Register found the hooks; the component is still at the end unless Awake removed some.
    for (size_t i = components_.size(); i-- > 0;)
        if (components_[i].get() == &ref) {
            hookList_[i] = ref.hooks_;
            break;
        }
    componentHooks_ |= ref.hooks_;
}

void GameObject::DetachComponent(const Component& c) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == &c) {
            components_.erase(components_.begin() + static_cast<long>(i));
            hookList_.erase(hookList_.begin() + static_cast<long>(i));
            break;
        }
    componentHooks_ = 0;
    // Rebuilt rather than cleared bit by bit, since components can share a hook: with 0b011 and
    // 0b110, dropping the first must leave 0b110, not 0b100.
    for (uint16_t h : hookList_) componentHooks_ |= h;
}

std::shared_ptr<Component> GameObject::SharedComponent(const Component* c) const {
    for (auto& p : components_)
        if (p.get() == c) return p;
    return nullptr;
}

bool GameObject::SendMessage(std::string_view operation, const OperationArg& arg) const {
    bool any = false;
    // Copy: an operation may add components.
    auto comps = components_;
    // The copy also shares ownership, so a component dropped midway still exists when its turn
    // comes and destroyed() can be asked.
    for (auto& c : comps) {
        if (c->destroyed() || !c->enabled()) continue;
        if (c->CallOperation(operation, arg)) any = true;
    }
    return any;
}

}  // namespace ql

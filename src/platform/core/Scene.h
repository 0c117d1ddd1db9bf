#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/PoolAllocator.h"

namespace ql {

class GameObject;

/// A loaded scene: its name and root objects. Owned by the engine.
class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    /// Root objects in creation order (includes inactive ones).
    std::vector<GameObject*> RootObjects() const;
    bool unloading() const { return unloading_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int handle_;
    bool unloading_ = false;
    PoolVector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace ql

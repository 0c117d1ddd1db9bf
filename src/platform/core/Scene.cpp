/*
 * Hands out the scene's root objects as plain pointers; the scene keeps ownership.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace ql {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace ql

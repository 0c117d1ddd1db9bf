#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ql {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroyed_ || !object_ || !object_->activeInHierarchy() || !awoken_) return;
    object_->engine().ComponentActivationChanged(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    const OperationTable* t = Operations();
    return t && t->Call(*this, name, arg);
}

}  // namespace ql

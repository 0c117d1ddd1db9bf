#include "platform/ui/UiPuppet.h"

#include "platform/core/Engine.h"
#include "platform/render/WorldRenderSystem.h"

namespace ql {

void UiPuppet::OnEnable() {
    Puppet::OnEnable();
    // Animated by the animation system, drawn only by its view.
    engine().GetSystem<WorldRenderSystem>().Remove(*this);
}

}  // namespace ql

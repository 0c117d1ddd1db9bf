#include "content/heroes/HeroStateMachine.h"

#include "platform/anim/AnimatorControllerLoader.h"

namespace HeroStateMachine {

std::string Path(HeroKind kind) { return "anim/heroes/" + HeroKinds::PuppetName(kind) + ".json"; }

std::shared_ptr<const ql::AnimatorController> For(HeroKind kind) {
    const int id = HeroKinds::Id(kind);
    if (id < 1 || id > HeroKinds::kCount) return nullptr;
    return ql::AnimatorControllerLoader::Get(Path(kind));
}

}  // namespace HeroStateMachine

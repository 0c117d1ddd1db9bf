#include "content/monsters/MonsterStateMachine.h"

#include "content/monsters/MonsterKinds.h"
#include "platform/anim/AnimatorControllerLoader.h"

namespace MonsterStateMachine {

std::string Path(const MonsterKind& kind) { return "anim/monsters/" + kind.puppet + ".json"; }

std::shared_ptr<const ql::AnimatorController> For(const MonsterKind& kind) { return ql::AnimatorControllerLoader::Get(Path(kind)); }

std::shared_ptr<const ql::AnimatorController> DamageLabel() { return ql::AnimatorControllerLoader::Get("anim/monsters/DamageLabel.json"); }

}  // namespace MonsterStateMachine

/*
 * Turns a hero kind, and a skill slot, into the path of its state machine data and fetches it
 * through the loader; a kind or slot without a machine yields null or an empty path before the
 * loader is asked.
 */
#include "content/heroes/HeroStateMachine.h"

#include "platform/anim/AnimatorControllerLoader.h"

namespace HeroStateMachine {

std::string Path(HeroKind kind) { return "anim/heroes/" + HeroKinds::PuppetName(kind) + ".json"; }

std::shared_ptr<const ql::AnimatorController> For(HeroKind kind) {
    const int id = HeroKinds::Id(kind);
    if (id < 1 || id > HeroKinds::kCount) return nullptr;
    return ql::AnimatorControllerLoader::Get(Path(kind));
}

std::string SkillPath(HeroKind kind, int slot) {
    if (slot < 0 || slot > 2) return {};
    if (kind == HeroKind::Shield && slot < 2) return {};
    static const char* const kSuffix[3] = {"Skill1", "Skill2", "Luot"};
    return "anim/heroes/" + HeroKinds::PuppetName(kind) + kSuffix[slot] + ".json";
}

std::shared_ptr<const ql::AnimatorController> SkillSet(HeroKind kind, int slot) {
    const std::string path = SkillPath(kind, slot);
    return path.empty() ? nullptr : ql::AnimatorControllerLoader::Get(path);
}

// Kind id 3 with slot 1 gives 2 × 4 + 2 + 1 = 11. The slot is not checked here.
int SkillId(HeroKind kind, int slot) { return (HeroKinds::Id(kind) - 1) * 4 + 2 + slot; }

}  // namespace HeroStateMachine

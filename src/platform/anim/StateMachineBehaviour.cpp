#include "platform/anim/StateMachineBehaviour.h"

#include <unordered_map>

namespace ql {
namespace {
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> f;
    return f;
}
}  // namespace

void StateMachineBehaviour::Register(std::string type, Factory factory) { Factories()[std::move(type)] = std::move(factory); }

bool StateMachineBehaviour::IsRegistered(std::string_view type) { return Factories().contains(std::string(type)); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view type, const StateBehaviourParams& params) {
    auto it = Factories().find(std::string(type));
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second(params);
}

}  // namespace ql

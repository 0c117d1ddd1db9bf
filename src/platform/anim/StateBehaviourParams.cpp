#include "platform/anim/StateBehaviourParams.h"

namespace ql {

void StateBehaviourParams::Set(std::string name, Value v) {
    for (auto& [n, val] : values_)
        if (n == name) {
            val = std::move(v);
            return;
        }
    values_.emplace_back(std::move(name), std::move(v));
}

const StateBehaviourParams::Value* StateBehaviourParams::Find(std::string_view name) const {
    for (auto& [n, v] : values_)
        if (n == name) return &v;
    return nullptr;
}

bool StateBehaviourParams::GetBool(std::string_view name, bool fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(v)) return *b;
    if (auto* i = std::get_if<int>(v)) return *i != 0;
    if (auto* f = std::get_if<float>(v)) return *f != 0.f;
    return fallback;
}

int StateBehaviourParams::GetInt(std::string_view name, int fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (auto* i = std::get_if<int>(v)) return *i;
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return fallback;
}

float StateBehaviourParams::GetFloat(std::string_view name, float fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(v)) return *b ? 1.f : 0.f;
    return fallback;
}

std::string StateBehaviourParams::GetString(std::string_view name, std::string fallback) const {
    const Value* v = Find(name);
    if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return fallback;
}

}  // namespace ql

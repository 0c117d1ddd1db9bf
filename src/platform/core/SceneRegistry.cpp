/*
 * Keeps two name-to-builder maps, one for scenes and one for templates, behind static functions.
 * Registering a name again replaces its builder, and lookups return a pointer into the map, or
 * null for an unknown name.
 */
#include "platform/core/SceneRegistry.h"

#include <algorithm>
#include <map>

namespace ql {
namespace {
// The map is created on first use, so registration works even from another file's static
// initializer. std::less<> lets find take a string_view without building a string.
std::map<std::string, SceneRegistry::SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, SceneRegistry::SceneBuilder, std::less<>> m;
    return m;
}
std::map<std::string, SceneRegistry::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, SceneRegistry::TemplateBuilder, std::less<>> m;
    return m;
}
}  // namespace

void SceneRegistry::RegisterScene(std::string name, SceneBuilder builder) { Scenes()[std::move(name)] = std::move(builder); }
void SceneRegistry::RegisterTemplate(std::string name, TemplateBuilder builder) {
    Templates()[std::move(name)] = std::move(builder);
}

const SceneRegistry::SceneBuilder* SceneRegistry::FindScene(std::string_view name) {
    auto it = Scenes().find(name);
    // Map nodes don't move, so the pointer stays good when more scenes are registered.
    return it == Scenes().end() ? nullptr : &it->second;
}

const SceneRegistry::TemplateBuilder* SceneRegistry::FindTemplate(std::string_view name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, not in order of registration.
std::vector<std::string> SceneRegistry::SceneNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Scenes()) out.push_back(k);
    return out;
}

std::vector<std::string> SceneRegistry::TemplateNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Templates()) out.push_back(k);
    return out;
}

}  // namespace ql

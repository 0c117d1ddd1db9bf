#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

class Engine;
class GameObject;

/// Scene builders and object templates, registered by name at start-up by the content layer.
/// A scene builder creates the scene's objects with engine.CreateObject (they land in the scene
/// being built). A template builder creates one object tree and returns its root; spawning a
/// template calls its builder again, so a template is never changed by spawning.
class SceneRegistry {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<GameObject&(Engine&)>;

    static void RegisterScene(std::string name, SceneBuilder builder);
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static const SceneBuilder* FindScene(std::string_view name);
    static const TemplateBuilder* FindTemplate(std::string_view name);
    static bool HasScene(std::string_view name) { return FindScene(name) != nullptr; }
    static bool HasTemplate(std::string_view name) { return FindTemplate(name) != nullptr; }
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> TemplateNames();
};

}  // namespace ql

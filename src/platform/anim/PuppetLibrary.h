#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

class PuppetData;

/// The puppets of the game by name, registered at start-up by the content (heroes, monsters,
/// bosses, props). Each is built on first use and then shared.
class PuppetLibrary {
public:
    using Builder = std::function<std::shared_ptr<const PuppetData>()>;
    /// Registers (or replaces) a puppet. `category` groups it in the gallery ("Heroes", "Monsters").
    static void Register(std::string name, Builder builder, std::string category = "Puppets");
    /// The puppet's data, built on first use; null (and a log line) when unknown or its build failed.
    static std::shared_ptr<const PuppetData> Get(std::string_view name);
    static bool Has(std::string_view name);
    /// Names in registration order.
    static std::vector<std::string> Names();
    static std::string CategoryOf(std::string_view name);
};

}  // namespace ql

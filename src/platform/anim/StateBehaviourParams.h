#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ql {

/// Settings of a state behaviour as written in the state machine's data ("params": {...}).
/// Numbers convert between int and float; a missing name gives the fallback.
class StateBehaviourParams {
public:
    using Value = std::variant<bool, int, float, std::string>;

    void Set(std::string name, Value v);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    std::string GetString(std::string_view name, std::string fallback = {}) const;
    const std::vector<std::pair<std::string, Value>>& values() const { return values_; }

private:
    const Value* Find(std::string_view name) const;
    std::vector<std::pair<std::string, Value>> values_;
};

}  // namespace ql

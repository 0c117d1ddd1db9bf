/*
 * Finds an operation by name and runs it on the target. The wrappers stored in the table use the
 * conversions here, so an argument of another type is converted, or becomes zero or empty text.
 */
#include "platform/core/OperationTable.h"

#include <charconv>

namespace ql {

bool OperationTable::Call(Component& target, std::string_view name, const OperationArg& arg) const {
    auto it = ops_.find(name);
    if (it == ops_.end()) return false;
    it->second(target, arg);
    return true;
}

bool OperationTable::Has(std::string_view name) const { return ops_.find(name) != ops_.end(); }

int OperationTable::AsInt(const OperationArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        // Parsing stops at the first character that doesn't fit: "12.7" gives 12. Text without a
        // leading number, or too large for int, leaves v at 0.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float OperationTable::AsFloat(const OperationArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            // std::stof throws on text that is no number or out of range; both end as 0.
            return std::stof(*s);
        } catch (...) {
            return 0.f;
        }
    }
    return 0.f;
}

std::string OperationTable::AsString(const OperationArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // std::to_string writes six decimals, so 1.5f becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

}  // namespace ql

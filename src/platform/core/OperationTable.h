#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace ql {

class Component;

/// The argument of an operation called by name: none, an int, a float or a string.
using OperationArg = std::variant<std::monostate, int, float, std::string>;

/// The per-class table of operations that can be called by name (animation clip events,
/// buttons wired in layouts, calls scheduled by name). Built once per class:
///
///     const ql::OperationTable* Operations() const override {
///         static const auto table = ql::OperationTable::Of<mainController>(Base::Operations(), {
///             {"GetAttack2Zero", &mainController::GetAttack2Zero},
///             {"DameUp", &mainController::DameUp}});
///         return &table;
///     }
class OperationTable {
public:
    using Fn = std::function<void(Component&, const OperationArg&)>;

    struct Entry {
        std::string name;
        Fn fn;

        template <class T>
        Entry(std::string n, void (T::*m)()) : name(std::move(n)), fn([m](Component& c, const OperationArg&) {
              (static_cast<T&>(c).*m)();
          }) {}
        template <class T>
        Entry(std::string n, void (T::*m)(int)) : name(std::move(n)), fn([m](Component& c, const OperationArg& a) {
              (static_cast<T&>(c).*m)(AsInt(a));
          }) {}
        template <class T>
        Entry(std::string n, void (T::*m)(float)) : name(std::move(n)), fn([m](Component& c, const OperationArg& a) {
              (static_cast<T&>(c).*m)(AsFloat(a));
          }) {}
        template <class T>
        Entry(std::string n, void (T::*m)(const std::string&))
            : name(std::move(n)), fn([m](Component& c, const OperationArg& a) { (static_cast<T&>(c).*m)(AsString(a)); }) {}
        template <class T>
        Entry(std::string n, void (T::*m)(std::string))
            : name(std::move(n)), fn([m](Component& c, const OperationArg& a) { (static_cast<T&>(c).*m)(AsString(a)); }) {}
    };

    OperationTable() = default;

    /// A table for class T holding the entries of `base` (may be null) and `entries`
    /// (an entry of T replaces a base entry of the same name).
    template <class T>
    static OperationTable Of(const OperationTable* base, std::initializer_list<Entry> entries) {
        OperationTable t;
        if (base) t.ops_ = base->ops_;
        for (auto& e : entries) t.ops_[e.name] = e.fn;
        return t;
    }
    template <class T>
    static OperationTable Of(std::initializer_list<Entry> entries) {
        return Of<T>(nullptr, entries);
    }

    /// Calls the named operation on `target`; false when the table has no such name.
    bool Call(Component& target, std::string_view name, const OperationArg& arg = {}) const;
    bool Has(std::string_view name) const;

    static int AsInt(const OperationArg& a);
    static float AsFloat(const OperationArg& a);
    static std::string AsString(const OperationArg& a);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Fn, Hash, std::equal_to<>> ops_;
};

}  // namespace ql

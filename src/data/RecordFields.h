#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DateTime.h"
#include "data/NullableString.h"
#include "platform/core/Portable.h"

/// The one declaration of a record class's stored fields.
///
/// A record class lists its fields once, in declaration order, with QL_RECORD:
///
///     class Turn {
///     #define TURN_FIELDS(X) X(int, Delay) X(int, IdMonster) X(float, Xstay)
///         QL_RECORD(Turn, TURN_FIELDS)
///     #undef TURN_FIELDS
///     };
///
/// This declares the public members (each starting at zero, empty or absent), the class name
/// used in record files (`Turn::RecordName`), the field table (`Turn::Fields()`) and equality.
/// The field table drives XML writing and reading (RecordXml.h), field paths (RecordPath.h) and
/// equality. Field kinds: int, float, NullableString, DateTime, a nested record, and
/// std::vector of a record.
namespace rec {

template <class C, class M>
struct Field {
    using Class = C;
    using Member = M;
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> MakeField(std::string_view name, M C::*member) {
    return {name, member};
}

struct ListStart {};
template <class... F>
constexpr auto FieldList(ListStart, F... fields) {
    return std::tuple<F...>(fields...);
}

template <class T>
concept Record = requires {
    { T::RecordName } -> std::convertible_to<std::string_view>;
    T::Fields();
};

template <class T>
struct VectorTraits : std::false_type {};
template <class T, class A>
struct VectorTraits<std::vector<T, A>> : std::true_type {
    using Item = T;
};

template <class M>
inline constexpr bool IsRecordArray = VectorTraits<M>::value;

/// Calls `fn(field)` for every field of T, in declaration order.
template <class T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}

/// Number of fields of T.
template <class T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(T::Fields())>;
}

/// The names of T's fields, in declaration order.
template <class T>
constexpr auto FieldNames() {
    return std::apply([](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
                      T::Fields());
}

/// Calls `fn(field)` for field number `index` of T; false when there is no such field.
template <class T, class Fn>
constexpr bool WithField(std::size_t index, Fn&& fn) {
    return std::apply([&](const auto&... field) {
        std::size_t i = 0;
        return ((i++ == index ? (fn(field), true) : false) || ...);
    }, T::Fields());
}

template <class M>
bool FieldEqual(const M& a, const M& b);

/// Field-by-field equality: floats bit for bit (so a NaN equals the same NaN, and 0 and -0 differ),
/// strings with their absent state, date-times by instant, arrays item by item.
template <class T>
bool Equal(const T& a, const T& b) {
    bool same = true;
    ForEachField<T>([&](const auto& field) {
        if (same && !FieldEqual(a.*(field.member), b.*(field.member))) same = false;
    });
    return same;
}

template <class M>
bool FieldEqual(const M& a, const M& b) {
    if constexpr (std::is_same_v<M, float>) {
        return ql::BitCast<std::uint32_t>(a) == ql::BitCast<std::uint32_t>(b);
    } else if constexpr (IsRecordArray<M>) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Equal(a[i], b[i])) return false;
        return true;
    } else if constexpr (Record<M>) {
        return Equal(a, b);
    } else {
        return a == b;
    }
}

}  // namespace rec

#define QL_RECORD_MEMBER_(type, name) type name{};
#define QL_RECORD_ENTRY_(type, name) , ::rec::MakeField(#name, &Self::name)

/// Declares the stored fields of a record class (see the comment of namespace rec).
#define QL_RECORD(ClassName, FIELDS)                                                      \
public:                                                                                   \
    FIELDS(QL_RECORD_MEMBER_)                                                             \
    using Self = ClassName;                                                               \
    static constexpr std::string_view RecordName = #ClassName;                            \
    static constexpr auto Fields() { return ::rec::FieldList(::rec::ListStart{} FIELDS(QL_RECORD_ENTRY_)); } \
    friend bool operator==(const ClassName& a, const ClassName& b) { return ::rec::Equal(a, b); }

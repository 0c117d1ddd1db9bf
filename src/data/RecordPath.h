#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/RecordFields.h"
#include "data/RecordValues.h"

/// Field paths into records, for scenario scripts and tools: "Coin",
/// "CampaingDbList[0].PhaseList[1].EndLockMap", "MonsterDbList[2].ESC.RangerArlet".
/// Reading formats a value as its record-file text (strings as they are, an absent string as
/// empty); a path that ends at a list gives its length. Writing parses the text by the field's
/// kind; writing a number to a list path resizes the list (new items at their constructor values,
/// at most kMaxListItems).
namespace rec {

struct PathSegment {
    std::string name;
    bool indexed = false;
    std::size_t index = 0;
};

/// Splits a field path; false (with a reason) when it is malformed.
bool ParseFieldPath(std::string_view path, std::vector<PathSegment>& out, std::string& error);

std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const NullableString& value);
std::string ValueText(const DateTime& value);
bool ParseValueText(std::string_view text, int& out);
bool ParseValueText(std::string_view text, float& out);
bool ParseValueText(std::string_view text, NullableString& out);
/// XML Schema date-time, or the stamp layout "yyyy-MM-dd HH:mm:ss" (local time).
bool ParseValueText(std::string_view text, DateTime& out);

template <class R, class Op>
bool NavigatePath(R& record, std::span<const PathSegment> segments, Op& op, std::string& error,
                  const std::string& walked);

template <class M, class MemberRef, class Op>
bool NavigateMember(MemberRef& member, const PathSegment& segment, std::span<const PathSegment> rest, Op& op,
                    std::string& error, std::string here) {
    if constexpr (IsRecordArray<M>) {
        if (segment.indexed) {
            if (segment.index >= member.size()) {
                error = here + "[" + std::to_string(segment.index) + "] is out of range: the list has " +
                        std::to_string(member.size()) + " items";
                return false;
            }
            here += "[" + std::to_string(segment.index) + "]";
            if (rest.empty()) {
                error = here + " is a record: name one of its fields";
                return false;
            }
            return NavigatePath(member[segment.index], rest, op, error, here);
        }
        if (!rest.empty()) {
            error = here + " is a list: give an index, as in " + here + "[0]." + rest.front().name;
            return false;
        }
        return op.List(member, here, error);
    } else if constexpr (Record<M>) {
        if (segment.indexed) {
            error = here + " is not a list";
            return false;
        }
        if (rest.empty()) {
            error = here + " is a record: name one of its fields";
            return false;
        }
        return NavigatePath(member, rest, op, error, here);
    } else {
        if (segment.indexed) {
            error = here + " is not a list";
            return false;
        }
        if (!rest.empty()) {
            error = here + " is a value and has no field \"" + rest.front().name + "\"";
            return false;
        }
        return op.Value(member, here, error);
    }
}

template <class R, class Op>
bool NavigatePath(R& record, std::span<const PathSegment> segments, Op& op, std::string& error,
                  const std::string& walked) {
    using T = std::remove_const_t<R>;
    const PathSegment& segment = segments.front();
    bool found = false;
    bool ok = false;
    ForEachField<T>([&](const auto& field) {
        if (found || field.name != segment.name) return;
        found = true;
        auto& member = record.*(field.member);
        using M = std::remove_cvref_t<decltype(member)>;
        ok = NavigateMember<M>(member, segment, segments.subspan(1), op, error,
                               walked.empty() ? segment.name : walked + "." + segment.name);
    });
    if (!found) {
        error = "no field \"" + segment.name + "\" in " + std::string(T::RecordName) +
                (walked.empty() ? std::string() : " (at " + walked + ")");
        return false;
    }
    return ok;
}

struct GetOp {
    std::string& value;
    template <class M>
    bool Value(const M& member, const std::string&, std::string&) {
        value = ValueText(member);
        return true;
    }
    template <class V>
    bool List(const V& list, const std::string&, std::string&) {
        value = std::to_string(list.size());
        return true;
    }
};

/// The longest list a field path may set: records hold at most a few hundred items, and a length
/// far beyond that would only eat the memory.
inline constexpr int kMaxListItems = 10000;

struct SetOp {
    std::string_view text;
    template <class M>
    bool Value(M& member, const std::string& here, std::string& error) {
        M parsed{};
        if (!ParseValueText(text, parsed)) {
            error = "\"" + std::string(text) + "\" is not a valid value for " + here;
            return false;
        }
        member = parsed;
        return true;
    }
    template <class V>
    bool List(V& list, const std::string& here, std::string& error) {
        int size = 0;
        if (!ParseInt(text, size) || size < 0) {
            error = here + " is a list: only a length (a whole number from 0) can be set";
            return false;
        }
        if (size > kMaxListItems) {
            error = here + " is a list of at most " + std::to_string(kMaxListItems) + " items; " + std::string(text) +
                    " is too many";
            return false;
        }
        list.resize(static_cast<std::size_t>(size));
        return true;
    }
};

/// Reads the field at `path` of `record` as text.
template <Record T>
bool GetField(const T& record, std::string_view path, std::string& value, std::string& error) {
    std::vector<PathSegment> segments;
    if (!ParseFieldPath(path, segments, error)) return false;
    GetOp op{value};
    return NavigatePath(record, std::span<const PathSegment>(segments), op, error, std::string());
}

/// Sets the field at `path` of `record` from text; the record is unchanged when this fails.
template <Record T>
bool SetField(T& record, std::string_view path, std::string_view value, std::string& error) {
    std::vector<PathSegment> segments;
    if (!ParseFieldPath(path, segments, error)) return false;
    SetOp op{value};
    return NavigatePath(record, std::span<const PathSegment>(segments), op, error, std::string());
}

}  // namespace rec

#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

/// The string kind of record fields: text that may also be absent (null). An absent string is
/// written as no element at all, an empty one as an empty element, so the two stay apart through
/// a save and a load. Reading an absent string gives the empty text, and comparing it with any
/// text (the empty text included) gives false, as in the game's original language.
class NullableString {
public:
    NullableString() = default;
    NullableString(std::nullptr_t) {}
    NullableString(const char* text) : null_(text == nullptr), value_(text ? text : "") {}
    NullableString(std::string text) : null_(false), value_(std::move(text)) {}
    NullableString(std::string_view text) : null_(false), value_(text) {}

    bool IsNull() const { return null_; }
    /// The text; empty when absent.
    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }

    friend bool operator==(const NullableString& a, const NullableString& b) {
        return a.null_ == b.null_ && a.value_ == b.value_;
    }
    friend bool operator==(const NullableString& a, const std::string& b) { return !a.null_ && a.value_ == b; }
    friend bool operator==(const NullableString& a, std::string_view b) { return !a.null_ && a.value_ == b; }
    friend bool operator==(const NullableString& a, const char* b) {
        return b == nullptr ? a.null_ : (!a.null_ && a.value_ == b);
    }

    friend std::string operator+(const NullableString& a, std::string_view b) { return a.value_ + std::string(b); }
    friend std::string operator+(std::string_view a, const NullableString& b) { return std::string(a) + b.value_; }
    friend std::string operator+(const NullableString& a, const char* b) { return a.value_ + b; }
    friend std::string operator+(const char* a, const NullableString& b) { return a + b.value_; }
    friend std::string operator+(const NullableString& a, const std::string& b) { return a.value_ + b; }
    friend std::string operator+(const std::string& a, const NullableString& b) { return a + b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const NullableString& s) { return out << s.value_; }

private:
    bool null_ = true;
    std::string value_;
};

#pragma once
// What some standard libraries still lack, in one place: the browser build's library (and Android's) has no
// <coroutine> yet (only its experimental form), no std::bit_cast and no floating-point to_chars/from_chars.
// Everything here is the standard facility where the library has it.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace ql::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ql::co
#else
#include <experimental/coroutine>
namespace ql::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ql::co
#endif

namespace ql {

/// std::bit_cast.
template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

/// std::to_chars(first, last, value, std::chars_format::scientific): the shortest digits that read back as
/// the same float, as "d.ddde+XX".
std::to_chars_result FloatToCharsScientific(char* first, char* last, float value);

/// std::from_chars(first, last, value, std::chars_format::general) for a float: digits, an optional
/// fraction and exponent, no sign, no hexadecimal; result_out_of_range when the value does not fit.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

/// The two above built on the C library alone, for libraries without floating-point charconv.
std::to_chars_result FloatToCharsByPrintf(char* first, char* last, float value);
std::from_chars_result FloatFromCharsByStrtof(const char* first, const char* last, float& value);

}  // namespace ql

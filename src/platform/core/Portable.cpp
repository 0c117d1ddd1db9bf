#include "platform/core/Portable.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace ql {

std::to_chars_result FloatToCharsByPrintf(char* first, char* last, float value) {
    // The fewest significant digits (1 to 9) whose correctly rounded text reads back as the same float.
    char buf[32];
    int length = 0;
    for (int precision = 0; precision < 9; ++precision) {
        length = std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (length <= 0 || last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

std::from_chars_result FloatFromCharsByStrtof(const char* first, const char* last, float& value) {
    auto digits = [&](const char* p) {
        while (p != last && *p >= '0' && *p <= '9') ++p;
        return p;
    };
    const char* p = digits(first);
    bool any = p != first;
    if (p != last && *p == '.') {
        const char* q = digits(p + 1);
        any = any || q != p + 1;
        p = q;
    }
    if (!any) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* r = digits(q);
        if (r != q) p = r;  // an "e" without digits is not part of the number
    }
    const std::string text(first, p);
    errno = 0;
    const float parsed = std::strtof(text.c_str(), nullptr);
    // The C library also reports a subnormal result as a range error; charconv takes it as it is.
    if (errno == ERANGE && (parsed == 0.f || std::isinf(parsed))) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

// libstdc++ announces floating-point conversions with __cpp_lib_to_chars; libc++ 13 has only the integer ones.
std::to_chars_result FloatToCharsScientific(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::scientific);
#else
    return FloatToCharsByPrintf(first, last, value);
#endif
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return FloatFromCharsByStrtof(first, last, value);
#endif
}

}  // namespace ql

/*
 * Converts numbers and strings to and from the text used in record files. The Append functions add
 * to the end of the caller's string, so a record can be built in one buffer; the Parse functions
 * trim XML white space, demand that the whole text is used, and leave `out` untouched when they
 * return false. AppendEscapedText and MakeValidUtf8 share one UTF-8 decoder and replace what they
 * cannot keep with U+FFFD, returning false when they did.
 */
#include "data/RecordValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/Portable.h"

namespace rec {
namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at p (1..4) and its code point; 0 when invalid.
size_t DecodeUtf8(const unsigned char* p, size_t n, char32_t& cp) {
    // The first byte is read without a test, so n must be at least 1. `cp` may hold a partial
    // value when the result is 0.
    const unsigned char c = p[0];
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t len;
    char32_t min;
    // `min` is the smallest code point that needs this length. It rejects overlong forms: C0 AF
    // would decode to 0x2F, below 0x80.
    if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (len > n) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Surrogates are refused as well: ED A0 80 decodes to 0xD800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// The characters XML 1.0 allows. Valid UTF-8 can still fail here, as control characters such as
// 0x01 and the code point U+FFFE do.
bool IsXmlChar(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}
}  // namespace

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The result points into the caller's text and lives no longer than that.
std::string_view TrimXmlSpace(std::string_view s) {
    while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
    return s;
}

void AppendInt(std::string& out, int value) {
    // The longest int, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    // Negative zero also equals 0.0f, so the sign bit is what tells "-0" from "0".
    if (value == 0.0f) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }
    // Shortest round-trip digits, then the general layout of the original platform: plain
    // notation while the decimal exponent lies in [-5, max(digits, 9)), scientific otherwise,
    // with an "E", a sign and at least two exponent digits.
    char buf[32];
    auto r = ql::FloatToCharsScientific(buf, buf + sizeof buf, value);
    std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const size_t e = sci.find('e');
    // Shortest round-trip digits of a float number at most nine, so they fit. For 12.5 the text
    // "1.25e+01" gives digits "125", exponent 1 and scale 2.
    char digits[16];
    size_t count = 0;
    for (char c : sci.substr(0, e))
        if (c != '.') digits[count++] = c;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a "+" is stepped over.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    const int scale = exponent + 1;  // position of the decimal point after the first digit
    const int maxDigits = std::max<int>(static_cast<int>(count), 9);
    if (negative) out += '-';
    // By this test 0.0001 (scale -3) stays plain and 0.00001 (scale -4) becomes "1E-05"; 100000000
    // (scale 9) stays plain and 1000000000 (scale 10) becomes "1E+09".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10) out += '0';
        AppendInt(out, absExp);
    } else if (scale <= 0) {
        // The point lies before the digits: 0.05 has digit "5" and scale -1, so one zero goes
        // between.
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out.append(digits, count);
    } else if (static_cast<size_t>(scale) >= count) {
        // A whole number, filled up with zeros: 1500 has digits "15" and scale 4. No ".0" is
        // added.
        out.append(digits, count);
        out.append(static_cast<size_t>(scale) - count, '0');
    } else {
        out.append(digits, static_cast<size_t>(scale));
        out += '.';
        out.append(digits + scale, count - static_cast<size_t>(scale));
    }
}

std::string FloatText(float value) {
    std::string out;
    AppendFloat(out, value);
    return out;
}

bool ParseInt(std::string_view text, int& out) {
    text = TrimXmlSpace(text);
    // from_chars refuses a leading plus, so it is removed here; the second test then keeps "+-5"
    // from passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters, as in "12a", and values outside int, such as 3000000000.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    text = TrimXmlSpace(text);
    if (text == "INF" || text == "Infinity" || text == "+Infinity") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "-INF" || text == "-Infinity") {
        out = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Requiring a digit or a point keeps out a second sign and the spellings of infinity and NaN
    // that the number parser may know but the lists above do not.
    if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return false;
    float value = 0.0f;
    auto r = ql::FloatFromChars(body.data(), body.data() + body.size(), value);
    if (r.ptr != body.data() + body.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a float: the nearest value is infinity or (signed) zero.
        std::string copy(body);
        // strtod needs a terminated string, hence the copy. The double shows which end was passed:
        // 1e40 is at least 1 and becomes infinity, 1e-50 narrows to zero. Testing first avoids
        // casting a double too large for a float.
        const double wide = std::strtod(copy.c_str(), nullptr);
        value = std::fabs(wide) >= 1.0 ? std::numeric_limits<float>::infinity() : static_cast<float>(wide);
    } else if (r.ec != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

bool AppendEscapedText(std::string& out, std::string_view text) {
    bool clean = true;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    // Bytes from `run` to `i` are accepted but not yet written. Each replacement must flush them
    // first and then move `run` past the bytes it consumed, or text would be lost or doubled.
    size_t run = 0;  // start of the pending run of bytes copied unchanged
    size_t i = 0;
    auto flush = [&](size_t end) {
        if (end > run) out.append(text.data() + run, end - run);
    };
    while (i < n) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>') {
            ++i;
            continue;
        }
        const char* entity = nullptr;
        size_t len = 1;
        switch (c) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            // XML readers turn a raw carriage return into a line feed, so it survives only as a
            // character reference. Tabs and line feeds stay as they are.
            case '\r': entity = "&#xD;"; break;
            case '\t':
            case '\n': ++i; continue;
            default: {
                char32_t cp = 0;
                len = DecodeUtf8(p + i, n - i, cp);
                if (len != 0 && IsXmlChar(cp)) {
                    i += len;
                    continue;
                }
                // An invalid byte is skipped alone, so decoding resumes at the next one. A
                // well-formed but forbidden character is skipped whole and gives a single U+FFFD.
                if (len == 0) len = 1;
                flush(i);
                out += kReplacement;
                clean = false;
                i += len;
                run = i;
                continue;
            }
        }
        flush(i);
        out += entity;
        i += len;
        run = i;
    }
    flush(n);
    return clean;
}

// Looks for the first invalid byte and copies nothing if there is none. Only the encoding is
// tested, so control characters that AppendEscapedText would replace are kept.
bool MakeValidUtf8(std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    // The top bit of each of eight bytes. If none is set the block is pure ASCII, whatever the
    // byte order; memcpy keeps the unaligned reads legal.
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    while (i < n) {
        // ASCII 32 bytes at a time, else eight.
        if (i + 32 <= n) {
            std::uint64_t w[4];
            std::memcpy(w, p + i, sizeof w);
            if (((w[0] | w[1] | w[2] | w[3]) & kHigh) == 0) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & kHigh) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const size_t len = DecodeUtf8(p + i, n - i, cp);
        if (len == 0) break;
        i += len;
    }
    if (i == n) return true;
    // Everything before i is known to be valid and is copied in one piece. After that each invalid
    // byte gives one U+FFFD.
    std::string fixed(text, 0, i);
    while (i < n) {
        char32_t cp;
        size_t len = p[i] < 0x80 ? 1 : DecodeUtf8(p + i, n - i, cp);
        if (len == 0) {
            fixed += kReplacement;
            ++i;
        } else {
            fixed.append(text, i, len);
            i += len;
        }
    }
    // Assigned only after the loop, because `p` still reads from the old text until then.
    text = std::move(fixed);
    return false;
}

}  // namespace rec

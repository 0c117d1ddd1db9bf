/*
 * Reads a document by moving p_ forward once towards end_, with no way back. Prolog stops at the
 * root's '<'; from there the header's templates alternate NextMarkup and StartTag, take each value
 * with ValueText or pass it over with Skip, and close each element with EndTag, until Epilog finds
 * the end. Every step relies on the position the one before it left. A false result leaves p_
 * where it stood, so the caller must abandon the whole read. Names and plain values are views into
 * the input; only values with entities are decoded, into the shared scratch_.
 */
#include "data/RecordXmlReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace rec {

namespace {
// What each byte is to the reader.
enum : unsigned char { kNameStart = 1, kName = 2, kSpace = 4, kTextStop = 8, kValueStop = 16 };
// One lookup answers several questions about a byte. '<' and zero stop both scans, while '&' and a
// carriage return stop only the scan of a value. Bytes from 0x80 up get no class, so a name
// holding one ends early and the tag is declined.
constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
        const bool digit = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (letter) t[c] |= kNameStart | kName;
        if (digit) t[c] |= kName;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') t[c] |= kSpace;
        if (c == '<' || c == '\0') t[c] |= kTextStop | kValueStop;
        if (c == '&' || c == '\r') t[c] |= kValueStop;
    }
    return t;
}
constexpr auto kClasses = MakeClasses();
// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index.
inline bool Is(char c, unsigned char what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }
inline bool IsNameStart(char c) { return Is(c, kNameStart); }
inline bool IsNameChar(char c) { return Is(c, kName); }
inline bool IsSpace(char c) { return Is(c, kSpace); }

// Names are short: a loop beats a call to memcmp.
inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}
}  // namespace

namespace {
// Splits the code into groups of six bits behind a lead byte: 0xE9 becomes C3 A9.
// CharacterReference has already refused surrogates and codes above 0x10FFFF.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

struct Entity {
    // Keeping the ';' in the name makes a prefix test enough, and "&lt" without it matches
    // nothing.
    std::string_view name;  // after the '&', with the ';'
    char character;
};
constexpr Entity kEntities[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};

/// A character reference's digits ("65" or "x41") up to its ';' in `raw`, from `i`; the code
/// point, or 0 when it is not one this reader takes.
unsigned CharacterReference(std::string_view raw, std::size_t& i) {
    // Only a small 'x' marks hexadecimal: "x41" gives 4 * 16 + 1 = 65, while "X41" fails at its
    // first character.
    const bool hex = i < raw.size() && raw[i] == 'x';
    if (hex) ++i;
    unsigned code = 0;
    int digits = 0;
    for (; i < raw.size() && raw[i] != ';'; ++i, ++digits) {
        const char c = raw[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return 0;
        // Seven digits hold the largest code point in either base and cannot overflow 32 bits. A
        // longer run is refused even when it is only leading zeros.
        if (digits >= 7) return 0;
        code = code * (hex ? 16 : 10) + d;
    }
    if (i == raw.size() || digits == 0) return 0;
    ++i;  // the ';'
    // A reference to code 0 needs no test of its own, since 0 already means refused.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code;
}
}  // namespace

bool RecordXmlReader::Prolog() {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (static_cast<std::size_t>(end_ - p_) >= kMark.size() && std::memcmp(p_, kMark.data(), kMark.size()) == 0)
        p_ += kMark.size();
    constexpr std::string_view kOpen = "<?xml";
    // The white space after "<?xml" tells the declaration from an instruction whose name merely
    // starts that way; such a one then fails the last test of this method.
    if (static_cast<std::size_t>(end_ - p_) > kOpen.size() && std::memcmp(p_, kOpen.data(), kOpen.size()) == 0 &&
        IsSpace(p_[kOpen.size()])) {
        // Looks only for the closing "?>" and does not interpret what the declaration says.
        for (p_ += kOpen.size();; ++p_) {
            if (end_ - p_ < 2 || *p_ == '\0' || *p_ == '<') return false;
            if (p_[0] == '?' && p_[1] == '>') break;
        }
        p_ += 2;
    }
    while (p_ < end_ && IsSpace(*p_)) ++p_;
    return end_ - p_ >= 2 && *p_ == '<' && IsNameStart(p_[1]);
}

bool RecordXmlReader::Epilog() {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
    // A comment after the root is enough to decline here, even though the record has been filled
    // by then.
    return p_ == end_;
}

bool RecordXmlReader::StartTag(Tag& tag) {
    // At '<', with a name start after it (NextMarkup and Prolog make sure of that).
    const char* name = ++p_;
    while (p_ < end_ && IsNameChar(*p_)) ++p_;
    tag.name = std::string_view(name, static_cast<std::size_t>(p_ - name));
    bool nilSeen = false;
    // Each turn either ends the tag or reads one attribute.
    for (;;) {
        if (p_ == end_) return false;
        if (*p_ == '>') {
            ++p_;
            return true;
        }
        if (*p_ == '/') {
            if (end_ - p_ < 2 || p_[1] != '>') return false;
            p_ += 2;
            tag.empty = true;
            return true;
        }
        // An attribute, after white space.
        if (!IsSpace(*p_)) return false;
        while (p_ < end_ && IsSpace(*p_)) ++p_;
        if (p_ == end_) return false;
        // White space was only padding before the end of the tag, as in "<Name />"; the next turn
        // handles the end.
        if (*p_ == '>' || *p_ == '/') continue;
        if (!IsNameStart(*p_)) return false;
        const char* attribute = p_;
        while (p_ < end_ && IsNameChar(*p_)) ++p_;
        const std::string_view attributeName(attribute, static_cast<std::size_t>(p_ - attribute));
        while (p_ < end_ && IsSpace(*p_)) ++p_;
        if (p_ == end_ || *p_ != '=') return false;
        ++p_;
        while (p_ < end_ && IsSpace(*p_)) ++p_;
        if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) return false;
        const char quote = *p_++;
        const char* value = p_;
        while (p_ < end_ && *p_ != quote) {
            if (*p_ == '<' || *p_ == '\0') return false;
            ++p_;
        }
        if (p_ == end_) return false;
        const std::string_view attributeValue(value, static_cast<std::size_t>(p_ - value));
        ++p_;
        // Attributes must be set apart by white space, so a="1"b="2" is declined.
        if (p_ < end_ && !IsSpace(*p_) && *p_ != '>' && *p_ != '/') return false;
        if (attributeName == "xsi:nil" && !nilSeen) {
            // Only the first xsi:nil counts; one with entities in its value is left to the tree
            // reader.
            nilSeen = true;
            if (attributeValue.find('&') != std::string_view::npos) return false;
            const std::string_view v = TrimXmlSpace(attributeValue);
            // The same test as IsNil in RecordXml.cpp; the two must change together, or the
            // readers would disagree on null values.
            tag.nil = v == "true" || v == "1";
        }
    }
}

bool RecordXmlReader::EndTag(std::string_view name) {
    // At "</".
    p_ += 2;
    if (static_cast<std::size_t>(end_ - p_) < name.size() || !SameBytes(p_, name.data(), name.size())) return false;
    p_ += name.size();
    // Without this, "</NameX>" would pass as the end of "Name" up to the 'X'.
    if (p_ < end_ && IsNameChar(*p_)) return false;
    while (p_ < end_ && IsSpace(*p_)) ++p_;
    if (p_ == end_ || *p_ != '>') return false;
    ++p_;
    return true;
}

RecordXmlReader::Next RecordXmlReader::NextMarkup() {
    // Mostly a line end and the indent of the next line: eight spaces at a time.
    if (p_ < end_ && *p_ == '\n') ++p_;
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;
    // memcpy allows a load from any address, and as all eight bytes are equal, byte order does not
    // matter. An indent of 20 spaces takes two steps here and leaves four to the loop below.
    for (std::uint64_t eight; end_ - p_ >= 8 && (std::memcpy(&eight, p_, 8), eight == kEightSpaces);) p_ += 8;
    while (p_ < end_ && !Is(*p_, kTextStop)) ++p_;
    // The length is tested first, so both *p_ and p_[1] can be read from here on.
    if (end_ - p_ < 2 || *p_ == '\0') return Next::Decline;
    if (p_[1] == '/') return Next::End;
    return IsNameStart(p_[1]) ? Next::Child : Next::Decline;
}

bool RecordXmlReader::Skip(const Tag& tag, int depth) {
    if (tag.empty) return true;
    // Bounds the recursion, and with it the stack, whatever the input's nesting. An empty element
    // needs no descent and passes at any depth.
    if (depth >= kMaxSkipDepth) return false;
    return Children(tag.name, [&](const Tag& child) { return Skip(child, depth + 1); });
}

bool RecordXmlReader::ValueText(const Tag& tag, std::string_view& text) {
    if (tag.empty) {
        text = {};
        return true;
    }
    const char* start = p_;
    bool escaped = false;
    for (;;) {
        while (p_ < end_ && !Is(*p_, kValueStop)) ++p_;
        // An '&' only marks the value as escaped and the scan goes on; any other stop ends it. A
        // child element then fails the "</" test below.
        if (p_ == end_ || *p_ != '&') break;
        escaped = true;
        ++p_;
    }
    // A carriage return (a line end to normalise) or a zero byte is left to the tree reader.
    if (end_ - p_ < 2 || *p_ != '<' || p_[1] != '/') return false;
    text = std::string_view(start, static_cast<std::size_t>(p_ - start));
    if (escaped) {
        // The raw view points into the input and not into scratch_, so Unescape may clear scratch_
        // while reading it. The returned view lasts until scratch_ is next reused.
        if (!Unescape(text)) return false;
        text = scratch_;
    }
    return EndTag(tag.name);
}

// Copies the runs between entities and decodes each entity once: "x&#65;&amp;y" becomes "xA&y".
// Decoded characters are not scanned again, so "&amp;lt;" gives the text "&lt;".
bool RecordXmlReader::Unescape(std::string_view raw) {
    scratch_.clear();
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            scratch_.append(raw.substr(i));
            break;
        }
        scratch_.append(raw.substr(i, amp - i));
        i = amp + 1;
        if (i < raw.size() && raw[i] == '#') {
            ++i;
            const unsigned code = CharacterReference(raw, i);
            if (code == 0) return false;
            AppendUtf8(scratch_, code);
            continue;
        }
        const std::string_view rest = raw.substr(i);
        const Entity* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                            [&](const Entity& e) { return rest.starts_with(e.name); });
        // An unknown name or a bare '&' declines the document, leaving its meaning to the tree
        // reader.
        if (entity == std::end(kEntities)) return false;
        scratch_ += entity->character;
        i += entity->name.size();
    }
    return true;
}

}  // namespace rec

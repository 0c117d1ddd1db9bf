#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ql {

/// Base64 with the standard alphabet ("+", "/") and "=" padding, written on one line without
/// breaks. Decoding skips white space (space, tab, CR, LF) anywhere and refuses anything else
/// outside the alphabet, a length that is not whole 4-character groups, and misplaced padding.
class Base64 {
public:
    /// The text of `bytes`.
    static std::string Encode(std::string_view bytes);
    /// The bytes of `text`; nullopt when `text` is not valid Base64 (see above).
    static std::optional<std::string> Decode(std::string_view text);
    /// Decode into `out`, whose memory is reused (a caller decoding often keeps one buffer).
    /// False, with `out` empty, when `text` is not valid Base64.
    static bool DecodeInto(std::string_view text, std::string& out);
};

}  // namespace ql

#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

/// Base64 with the standard alphabet and "=" padding, no line breaks. Decoding ignores white
/// space (space, tab, CR, LF) and fails on anything else that is not of the alphabet, on a length
/// that is not a whole number of 4-character groups, and on misplaced padding.
/// A behaviour of its own in the game; the operations are static and need no object.
class Base64 : public ql::Behaviour {
public:
    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    /// nullopt when `text` is not valid Base64.
    static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

    /// The same on byte strings (no copies to and from vectors).
    static std::string Encode(std::string_view bytes);
    static bool Decode(std::string_view text, std::string& bytes);

    bool WantsFrameHooks() const override { return false; }

private:
    static bool DecodeCarefully(std::string_view text, std::string& bytes);
};

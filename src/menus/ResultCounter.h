#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

/// Rolls a number of the result screen up on screen. `source` is the text the screen writes: it
/// always holds the exact value and is never drawn. `display` shows the same text with its
/// number counting from the value shown before to the new one over `seconds` of game time,
/// starting `delay` seconds after the counter first sees a value (a full-screen ad, which stops
/// game time, holds the count). Text without a number is shown as it is.
class ResultCounter : public ql::Behaviour {
public:
    ql::Text* source = nullptr;
    ql::Text* display = nullptr;
    float delay = 0.f;
    float seconds = 0.8f;
    /// Appended to the shown text ("%" after a health value).
    std::string unit;

    void Awake() override;
    void LateUpdate() override;
    /// The shown text has caught up with the source: its count has run to the end.
    bool settled() const { return !source || !display || (!counting_ && target_ == source->text); }

    /// Splits `text` at its first whole number ("+9" → "+", 9, ""); false when it has none.
    static bool SplitNumber(const std::string& text, std::string& prefix, long long& number, std::string& suffix);

private:
    std::string target_;
    std::string prefix_, suffix_;
    long long from_ = 0, to_ = 0, shown_ = 0;
    float t_ = 0.f;
    bool counting_ = false;
    bool first_ = true;
};

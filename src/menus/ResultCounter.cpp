/*
 * Animates a number by watching another text. LateUpdate compares source with the last text seen,
 * splits a changed one into prefix, number and suffix, and then moves shown_ towards the new value
 * frame by frame. Awake makes the source invisible through its alpha, so its text stays readable
 * to the code.
 */
#include "menus/ResultCounter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

bool ResultCounter::SplitNumber(const std::string& text, std::string& prefix, long long& number, std::string& suffix) {
    size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) return false;
    size_t start = i;
    // A minus directly before the digits belongs to the number: "HP -12/50" splits into "HP ", -12
    // and "/50".
    const bool negative = start > 0 && text[start - 1] == '-';
    if (negative) --start;
    size_t end = i;
    long long value = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        // Once value reaches 10^14, further digits are stepped over without being added, which
        // keeps it far from overflowing.
        if (value < 100'000'000'000'000LL) value = value * 10 + (text[end] - '0');
        ++end;
    }
    prefix = text.substr(0, start);
    number = negative ? -value : value;
    suffix = text.substr(end);
    return true;
}

void ResultCounter::Awake() {
    if (source) source->color.a = 0.f;
}

void ResultCounter::LateUpdate() {
    if (!source || !display) return;
    if (source->text != target_) {
        target_ = source->text;
        long long value = 0;
        if (!SplitNumber(target_, prefix_, value, suffix_)) {
            counting_ = false;
            display->text = target_.empty() ? target_ : target_ + unit;
            return;
        }
        // Counting starts from the number now on display, so a change in mid-count carries on
        // without a jump.
        from_ = shown_;
        to_ = value;
        // A negative t_ is clamped to k = 0, which holds the starting number until the delay has
        // passed; later changes start at once.
        t_ = first_ ? -delay : 0.f;
        first_ = false;
        counting_ = true;
    }
    if (!counting_) return;
    t_ += ql::Time::deltaTime();
    const float k = seconds > 0.f ? std::clamp(t_ / seconds, 0.f, 1.f) : 1.f;
    // Ease out: fast at first, settling on the value.
    const float eased = 1.f - (1.f - k) * (1.f - k) * (1.f - k);
    // From 0 to 100 at half time, eased is 0.875 and the shown number is 88.
    shown_ = from_ + static_cast<long long>(std::llround(static_cast<double>(to_ - from_) * eased));
    if (k >= 1.f) {
        shown_ = to_;
        counting_ = false;
    }
    display->text = prefix_ + std::to_string(shown_) + suffix_ + unit;
}

#pragma once
#include <cstdio>
#include <string>

/// A float as the read-outs show it: its general decimal form to the seven significant digits a
/// float holds, so 435, 0.4, 20.655 (and 7.205 for the float nearest 7.2050004).
inline std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

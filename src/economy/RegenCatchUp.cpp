#include "economy/RegenCatchUp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

RegenCatchUp RegenCatchUp::After(double elapsed, int stored, int period, bool neverSaved) {
    RegenCatchUp out;
    period = std::max(period, 1);
    stored = std::clamp(stored, 0, period);
    // A clock set back (or a first start) is no absence: before, the distance between the two
    // was paid whatever its sign, so moving the clock back an hour paid twelve points.
    if (neverSaved || !(elapsed > 0.0)) {
        out.countdown = stored;
        return out;
    }
    const double gone = std::trunc(elapsed);
    if (gone < stored) {
        out.countdown = stored - gone;
        return out;
    }
    const double l = std::min(gone - stored, static_cast<double>(INT_MAX));
    const double m = std::floor(l / period);
    out.points = static_cast<int>(std::min(m, static_cast<double>(INT_MAX)));
    out.countdown = l - m * period;
    return out;
}

int RegenCatchUp::Raise(int energy, int points, int cap) {
    if (energy >= cap || points <= 0) return energy;
    return static_cast<int>(std::min<long long>(static_cast<long long>(energy) + points, cap));
}

const char* RegenCatchUp::Clock(double seconds, char (&buf)[8]) {
    const long long s = std::max(0LL, static_cast<long long>(seconds));
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", (s / 60) % 60, s % 60);
    return buf;
}

#pragma once

/// What a regeneration timer gives for the time the game was away: whole periods counted from
/// the moment the saved countdown ran out, and the countdown to resume with.
///
/// A record never saved, or a clock now earlier than the last save, counts as no absence: the
/// countdown resumes where it was saved and nothing is paid. Energy comes back only up to the
/// cap; a balance already above it is never lowered.
class RegenCatchUp {
public:
    int points = 0;
    double countdown = 0.0;

    /// `elapsed`: seconds since the last save (negative when the clock went back); `stored`: the
    /// countdown saved then; `period`: seconds of one period. `neverSaved` counts no absence.
    static RegenCatchUp After(double elapsed, int stored, int period, bool neverSaved);
    /// `energy` raised by `points`, at most to `cap`; a balance at or above the cap is kept.
    static int Raise(int energy, int points, int cap);
    /// "mm:ss" of a countdown (the minutes and seconds parts; hours are not shown).
    static const char* Clock(double seconds, char (&buf)[8]);
};

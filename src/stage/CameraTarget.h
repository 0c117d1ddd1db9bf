#pragma once

/// What the battle camera asks of the object it follows (tag "Player"). The hero implements it;
/// an object without one is followed with no marker and at the base speed.
class CameraTarget {
public:
    virtual ~CameraTarget() = default;
    /// Hero kind 1–5 whose marker the phase bar shows (0: none).
    virtual int CameraMarkerKind() const = 0;
    /// The camera moves three times as fast while this holds (the hero is using a skill).
    virtual bool CameraHurries() const = 0;
};

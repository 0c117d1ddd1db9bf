#pragma once
#include <cstdint>

namespace ql {

/// Read-only view of the engine's game clock for behaviours (written by the Engine).
/// Game time = real frame time × time scale; time scale 0 stops physics, game time and timed waits.
class Time {
public:
    /// Game seconds of the current frame (or physics step inside FixedUpdate and contacts).
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Game seconds since the engine started.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    /// Game time when the last scene loaded alone (not added to others) was built.
    static double levelLoadTime() { return levelLoadTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0.f ? 0.f : s; }
    static uint64_t frameCount() { return frameCount_; }

private:
    friend class Engine;
    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double levelLoadTime_ = 0.0;
    static inline float timeScale_ = 1.f;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace ql

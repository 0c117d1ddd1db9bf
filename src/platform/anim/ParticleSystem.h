#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/PoolAllocator.h"
#include "platform/render/WorldMesh.h"
#include "platform/render/WorldRenderer.h"

namespace ql {

/// A burst of `count` particles at `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0.f;
    int count = 10;
};

/// A key of a curve over a particle's life: `t` 0 (birth) to 1 (death).
struct ParticleColorKey {
    float t;
    Color color;
};
struct ParticleSizeKey {
    float t;
    float size;  // multiplies the start size
};

/// A particle emitter (blood, dust, sparks, explosions, freeze, rain): particles are emitted at a
/// rate and in bursts, fly from the emitter's shape in a direction with a spread, fall with
/// gravity, slow with drag, and change colour and size over their life. It advances in the
/// animation phase (game time) and starts empty (no prewarming). Changing a start value while it
/// runs (startLifetime, startSpeed, …) applies to the particles emitted from then on.
/// Particles are drawn as small meshes of the chosen look, in world space by default (they stay
/// where they were emitted when the emitter moves).
class ParticleSystem : public WorldRenderer {
public:
    enum class Look { SoftDot, Disc, Spark, Square, Ring };
    enum class Shape { Point, Circle, Box };

    // ---- main ----
    /// Seconds of one emission cycle.
    float duration = 1.f;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds a particle lives, and its random variation (fraction: 0.2 = ±20 %).
    float startLifetime = 1.f;
    float lifetimeVariation = 0.f;
    /// Start speed (m/s) and size (world units), drawn uniformly in [min, max].
    float startSpeedMin = 2.f, startSpeedMax = 2.f;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    /// Start colour, drawn between the two.
    Color startColorA = Colors::White, startColorB = Colors::White;
    /// Emission direction (degrees, counter-clockwise from +x; 90 = up) and the full spread.
    float direction = 90.f;
    float spread = 30.f;
    /// Multiplies 9.81 m/s² of downward pull.
    float gravityModifier = 0.f;
    /// Velocity damping per second.
    float drag = 0.f;
    /// Spin in degrees per second, drawn in [−spin, spin].
    float spin = 0.f;
    /// Sparks stretch along their motion.
    Look look = Look::SoftDot;
    bool worldSpace = true;
    int maxParticles = 400;

    // ---- emission and shape ----
    /// Particles per second.
    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;
    Shape shape = Shape::Point;
    float shapeRadius = 0.5f;
    Vec2 shapeBox{1.f, 1.f};

    // ---- over life (empty: constant) ----
    std::vector<ParticleColorKey> colorOverLife;
    std::vector<ParticleSizeKey> sizeOverLife;

    /// Starts (or restarts) a cycle; emission resumes.
    void Play();
    /// Stops emitting; live particles play out (all vanish at once with `clear`).
    void Stop(bool clear = false);
    void Clear() {
        particles_.clear();
        looks_.clear();
        boundsDirty_ = true;
    }
    /// Emits `count` particles now.
    void Emit(int count);
    /// Emitting or particles still alive.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Seconds from a start until the last particle a non-looping cycle emits has died (bursts
    /// and rate as set now, the longest lifetime the variation allows), with a few frames of
    /// slack: emission lands on the first frame at or after its time, and a system made after
    /// this frame's animation starts on the next. Infinity when looping. Effects are removed
    /// after it rather than after a guess, so nothing finished lingers.
    float PlayOutTime() const;
    static constexpr float kPlayOutSlack = 0.05f;

    /// Advances by `dt` game seconds (the animation system calls it every frame).
    void Advance(float dt);

    /// What the live particles cover (world units), worked out on demand after each advance.
    Rect bounds() const override;
    void Draw(WorldDrawList& list) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    size_t animationSlot_ = SIZE_MAX;  // place in the animation system's list
    // Enabled and active: it belongs to the animation system while it has anything to do (a
    // finished system leaves, and playing or emitting again brings it back).
    bool animated_ = false;
    void Wake();
    // Asks the memory for what Advance reads (the system's state, then its first particles) a
    // little ahead of the call: the animation system walks thousands of small systems a frame.
    void PrefetchState() const;
    void PrefetchParticles() const;
    // A particle in two parts side by side: what every advance moves (kept small, so a frame
    // streams through it), and what only drawing reads (its turn is worked out from its age).
    struct Particle {
        Vec2 position, velocity;
        float age, life;
    };
    struct ParticleLook {
        float size, rotation, spin;  // rotation at birth
        Color color;
    };
    void Spawn();
    float Uniform(float a, float b);
    Color ColorAt(float t) const;
    float SizeAt(float t) const;
    const WorldMesh& LookMesh() const;

    PoolVector<Particle> particles_;
    PoolVector<ParticleLook> looks_;  // same order as particles_
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    bool playing_ = false;
    bool cycleStarted_ = false;
    mutable Rect bounds_{};
    mutable bool boundsDirty_ = false;
    std::minstd_rand rng_;
};

}  // namespace ql

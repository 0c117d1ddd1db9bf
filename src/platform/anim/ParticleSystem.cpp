/*
 * Simulates and draws a 2D particle effect. Enabling the component registers it with the
 * AnimationSystem; Advance then ages and moves the living particles first and emits new ones
 * after, and Draw places one shared mesh per particle. Motion data and appearance live in two
 * parallel arrays, particles_ and looks_, which must stay the same length and order. Positions are
 * in world space or in the object's own space depending on `worldSpace`, and spawning, bounds and
 * drawing all have to agree on that.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldDrawList.h"

namespace ql {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;

// Effects draw their own random numbers, so they never shift the game's random sequence.
uint32_t NextSeed() {
    static uint32_t seed = 12345u;
    seed = seed * 1664525u + 1013904223u;
    return seed | 1u;
}

// Shapes are built around the origin at roughly unit size and in white, so Draw can use a
// particle's size as the scale and its colour as the tint.
WorldMesh MakeLook(ParticleSystem::Look look) {
    WorldMesh m;
    const Color w = Colors::White, clear{1, 1, 1, 0};
    switch (look) {
        case ParticleSystem::Look::SoftDot: m.RadialEllipse({0, 0}, {0.5f, 0.5f}, w, clear, 12); break;
        case ParticleSystem::Look::Disc: m.Ellipse({0, 0}, {0.5f, 0.5f}, w, w, 12); break;
        case ParticleSystem::Look::Square: m.Rect({-0.5f, -0.5f, 1.f, 1.f}, w, w); break;
        case ParticleSystem::Look::Ring: {
            m.Outline(WorldMesh::EllipsePoints({0, 0}, {0.42f, 0.42f}, 16), 0.12f, w, true);
            break;
        }
        case ParticleSystem::Look::Spark: {
            const Vec2 pts[4] = {{0.5f, 0.f}, {0.f, 0.12f}, {-0.5f, 0.f}, {0.f, -0.12f}};
            m.Polygon(pts, w, w);
            break;
        }
    }
    return m;
}
}  // namespace

// Each instance gets its own seed, so effects created together do not all emit the same pattern.
void ParticleSystem::Awake() {
    rng_.seed(NextSeed());
    if (playOnAwake) playing_ = true;
}

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    animated_ = true;
    engine().GetSystem<AnimationSystem>().Add(*this);
}

// Clearing animated_ keeps Wake from registering a disabled effect when Play or Emit is called on
// it. OnEnable registers it again.
void ParticleSystem::OnDisable() {
    WorldRenderer::OnDisable();
    animated_ = false;
    if (auto* s = engine().FindSystem<AnimationSystem>()) s->Remove(*this);
}

void ParticleSystem::PrefetchState() const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&gravityModifier);
    __builtin_prefetch(&particles_);
#endif
}

// Touches at most the first 384 bytes, in steps of 64. It is only a hint to the processor and
// changes no state.
void ParticleSystem::PrefetchParticles() const {
#if defined(__GNUC__) || defined(__clang__)
    const char* p = reinterpret_cast<const char*>(particles_.data());
    const size_t bytes = std::min<size_t>(particles_.size() * sizeof(Particle), 6 * 64);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at);
#endif
}

// A slot of SIZE_MAX means the effect is not registered, so repeated calls do not add it twice.
void ParticleSystem::Wake() {
    if (animated_ && animationSlot_ == SIZE_MAX) engine().GetSystem<AnimationSystem>().Add(*this);
}

// An empty or reversed range returns `a` without drawing a number, so fixed settings do not
// advance the generator.
float ParticleSystem::Uniform(float a, float b) {
    if (b <= a) return a;
    return a + (b - a) * (static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min()));
}

// Restarts the cycle but keeps the particles still alive from an earlier run.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.f;
    emitDebt_ = 0.f;
    cycleStarted_ = false;
    Wake();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

// An upper bound counted from Play. With a duration of 1, a steady rate, a lifetime of 2 and a
// variation of 0.25, it is 1 + 2.5 plus the slack.
float ParticleSystem::PlayOutTime() const {
    if (looping) return std::numeric_limits<float>::infinity();
    const float cycle = std::max(duration, 1e-3f);
    // The last moment anything is emitted: the end of the cycle with a steady rate, else the
    // latest burst inside it.
    float last = -1.f;
    if (rateOverTime > 0.f) last = cycle;
    for (const ParticleBurst& b : bursts)
        if (b.count > 0 && b.time <= cycle) last = std::max(last, std::max(b.time, 0.f));
    if (last < 0.f) return kPlayOutSlack;
    return last + std::max(0.01f, startLifetime * (1.f + std::max(0.f, lifetimeVariation))) + kPlayOutSlack;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    if (count > 0) {
        boundsDirty_ = true;
        Wake();
    }
}

// At maxParticles the request is dropped, not queued. Otherwise one entry goes into each array,
// which keeps their indices matched.
void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    ParticleLook l;
    Vec2 local{};
    switch (shape) {
        case Shape::Point: break;
        case Shape::Circle: {
            // The square root spreads points evenly over the area: a draw of 0.25 gives half the
            // radius, and that inner disc is a quarter of the whole. Without it they would crowd
            // the centre.
            const float a = Uniform(0.f, 2.f * kPi), r = shapeRadius * std::sqrt(Uniform(0.f, 1.f));
            local = {std::cos(a) * r, std::sin(a) * r};
            break;
        }
        case Shape::Box: local = {Uniform(-0.5f, 0.5f) * shapeBox.x, Uniform(-0.5f, 0.5f) * shapeBox.y}; break;
    }
    // `spread` is the full cone in degrees: direction 90 with spread 30 gives angles from 75 to
    // 105.
    const float angle = (direction + Uniform(-0.5f, 0.5f) * spread) * kPi / 180.f;
    const float speed = Uniform(startSpeedMin, startSpeedMax);
    Vec2 v{std::cos(angle) * speed, std::sin(angle) * speed};
    if (worldSpace) {
        const Affine m = transform().LocalToWorld();
        p.position = m.Apply(local);
        // The object's transform turns the velocity, but normalizing removes its scale, so the
        // chosen speed holds in world units.
        v = m.ApplyVector(v).Normalized() * speed;
    } else {
        p.position = local;
    }
    p.velocity = v;
    p.age = 0.f;
    // The floor keeps `life` above zero, as bounds and Draw divide by it.
    p.life = std::max(0.01f, startLifetime * (1.f + Uniform(-lifetimeVariation, lifetimeVariation)));
    l.size = Uniform(startSizeMin, startSizeMax);
    l.rotation = Uniform(0.f, 360.f);
    l.spin = Uniform(-spin, spin);
    l.color = Color::Lerp(startColorA, startColorB, Uniform(0.f, 1.f));
    particles_.push_back(p);
    looks_.push_back(l);
}

// Expects keys sorted by t. Before the first and after the last key the end colour holds; between
// two keys it is blended.
Color ParticleSystem::ColorAt(float t) const {
    if (colorOverLife.empty()) return Colors::White;
    if (t <= colorOverLife.front().t) return colorOverLife.front().color;
    for (size_t i = 0; i + 1 < colorOverLife.size(); ++i) {
        const auto& a = colorOverLife[i];
        const auto& b = colorOverLife[i + 1];
        if (t <= b.t) return Color::Lerp(a.color, b.color, b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.f);
    }
    return colorOverLife.back().color;
}

// Works like ColorAt: with sizes 1 at 0 and 3 at 0.5, a t of 0.25 gives 2.
float ParticleSystem::SizeAt(float t) const {
    if (sizeOverLife.empty()) return 1.f;
    if (t <= sizeOverLife.front().t) return sizeOverLife.front().size;
    for (size_t i = 0; i + 1 < sizeOverLife.size(); ++i) {
        const auto& a = sizeOverLife[i];
        const auto& b = sizeOverLife[i + 1];
        if (t <= b.t) return a.size + (b.size - a.size) * (b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.f);
    }
    return sizeOverLife.back().size;
}

void ParticleSystem::Advance(float dt) {
    // Finished (or never started): nothing moves and nothing is emitted.
    if (!playing_ && particles_.empty()) return;
    if (dt < 0.f) dt = 0.f;
    // Age and move what lives.
    const float g = gravityModifier * kGravity;
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The clamp at zero stops a long frame from
    // reversing the motion.
    const float damp = drag > 0.f ? std::max(0.f, 1.f - drag * dt) : 1.f;
    // Survivors are packed towards the front in their old order, `w` being the next free place.
    // Both arrays move together, or particles would take on each other's looks.
    size_t w = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity.y -= g * dt;
        p.velocity *= damp;
        p.position += p.velocity * dt;
        particles_[w] = p;
        if (w != i) looks_[w] = looks_[i];
        ++w;
    }
    particles_.resize(w);
    looks_.resize(w);

    // Emission over the cycle (bursts at a cycle's start fire once, also on a zero-length frame).
    if (playing_) {
        const float cycle = std::max(duration, 1e-3f);
        float remaining = dt;
        // Splits the frame at cycle ends: at 0.9 of a 1 s loop, a dt of 0.3 runs 0.1 and then 0.2
        // in the next cycle. The guard limits how many cycles one frame can run through.
        for (int guard = 0; guard < 64 && playing_; ++guard) {
            const float step = std::min(remaining, cycle - time_);
            const float from = time_, to = time_ + step;
            // Only a cycle's first step includes its starting time. Later steps exclude it, so a
            // burst on the border of two frames fires once.
            const bool atStart = !cycleStarted_;
            cycleStarted_ = true;
            for (const ParticleBurst& b : bursts)
                if ((atStart ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
            // Fractions carry over: a rate of 10 over 0.25 s makes 2.5, so 2 are emitted and 0.5
            // waits.
            emitDebt_ += rateOverTime * step;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
            time_ = to;
            remaining -= step;
            if (time_ >= cycle - 1e-6f) {
                time_ = 0.f;
                cycleStarted_ = false;
                // Only emission ends here; living particles go on until their life runs out.
                if (!looping) playing_ = false;
            }
            if (remaining <= 0.f) break;
        }
    }

    // The bounds follow when they are asked for (drawing, measuring): a run that draws nothing
    // never works them out.
    boundsDirty_ = true;
}

Rect ParticleSystem::bounds() const {
    if (!boundsDirty_) return bounds_;
    boundsDirty_ = false;
    if (particles_.empty()) {
        bounds_ = {};
        return bounds_;
    }
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const float r = looks_[i].size * SizeAt(p.age / p.life) * (look == Look::Spark ? 1.f : 0.5f);
        lo = {std::min(lo.x, p.position.x - r), std::min(lo.y, p.position.y - r)};
        hi = {std::max(hi.x, p.position.x + r), std::max(hi.y, p.position.y + r)};
    }
    const Rect local{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // World-space positions need no transform, while local ones go through the object's.
    bounds_ = worldSpace ? local : WorldBoundsOf(local);
    return bounds_;
}

const WorldMesh& ParticleSystem::LookMesh() const {
    // Built once and shared by all instances. LookMesh indexes it by the enum's value, so the
    // order here must match the declaration of Look.
    static const WorldMesh looks[5] = {MakeLook(Look::SoftDot), MakeLook(Look::Disc), MakeLook(Look::Spark),
                                       MakeLook(Look::Square), MakeLook(Look::Ring)};
    return looks[static_cast<int>(look)];
}

void ParticleSystem::Draw(WorldDrawList& list) {
    if (particles_.empty()) return;
    const Affine space = worldSpace ? list.view() : list.view() * transform().LocalToWorld();
    const WorldColorEffect base = WorldColorEffect::From(color, properties());
    const WorldMesh& mesh = LookMesh();
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const ParticleLook& l = looks_[i];
        const float t = p.age / p.life;
        const float size = l.size * SizeAt(t);
        if (size <= 0.f) continue;
        const Color c = l.color * ColorAt(t);
        if (c.a <= 0.f) continue;
        float rot = l.rotation + l.spin * p.age;
        Vec2 scale{size, size};
        // Sparks point along their velocity instead of using their own rotation, and stretch with
        // speed: 2.5 times the size at speed 10, at most 4 times from speed 20.
        if (look == Look::Spark) {
            rot = std::atan2(p.velocity.y, p.velocity.x) * 180.f / kPi;
            scale.x = size * (1.f + std::min(3.f, p.velocity.Length() * 0.15f));
        }
        list.AddMesh(mesh, space * Affine::TRS(p.position, rot, scale), base.Tinted(c));
    }
}

}  // namespace ql

/*
 * Lays out the gallery: a title on top, a grid of library puppets below it and a band of particle
 * effects at the bottom. BuildGalleryScene first derives the grid from the number of names, then
 * sizes the camera to hold it, and only then places plates, puppets and labels. That order
 * matters, because GalleryLabel turns world points into screen positions through the camera once,
 * at creation. The puppets go to a GalleryDirector, which plays their clips and rewrites their
 * labels.
 */
#include "content/gallery/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/gallery/GalleryDirector.h"
#include "content/gallery/SamplePuppets.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using ql::Color;
using ql::Vec2;

namespace {
// The most columns in a row; the bands and cells below are in world units and add up to the height
// that the camera must show.
constexpr int kColumns = 5;
constexpr float kCellWidth = 3.2f;
constexpr float kCellHeight = 2.9f;
constexpr float kTitleBand = 0.9f;
constexpr float kEffectsBand = 2.5f;


// Places an emitter in the world, not under a parent, with an order that puts it in front of the
// backdrop at -100. The look and the timing are left to the caller.
ql::ParticleSystem& Effect(ql::Engine& engine, const char* name, Vec2 at) {
    ql::GameObject& o = engine.CreateObject(name);
    o.transform().SetPosition(at);
    auto& ps = o.AddComponent<ql::ParticleSystem>();
    ps.sortingOrder = 5;
    return ps;
}

void BuildEffects(ql::Engine& engine, ql::GameObject& canvas, const ql::Camera& cam, float y, float width) {
    const char* names[] = {"Dust", "Sparks", "Fire", "Blood", "Freeze"};
    const float step = width / 5.f;
    // Centre of slot i when the width is cut into five. With a width of 15 the step is 3, and the
    // slots lie at -6, -3, 0, 3 and 6.
    auto at = [&](int i) { return Vec2{-width * 0.5f + step * (static_cast<float>(i) + 0.5f), y}; };

    auto& dust = Effect(engine, "EffectDust", at(0));
    dust.rateOverTime = 0.f;
    dust.duration = 1.2f;
    dust.bursts = {{0.f, 14}};
    dust.startLifetime = 0.9f;
    dust.lifetimeVariation = 0.25f;
    dust.startSpeedMin = 0.4f, dust.startSpeedMax = 1.4f;
    dust.direction = 90.f, dust.spread = 170.f;
    dust.startSizeMin = 0.2f, dust.startSizeMax = 0.35f;
    dust.drag = 1.5f;
    dust.colorOverLife = {{0.f, Color::Hex(0xD9C3A0, 0.9f)}, {1.f, Color::Hex(0xA08868, 0.f)}};
    dust.sizeOverLife = {{0.f, 1.f}, {1.f, 2.2f}};

    auto& sparks = Effect(engine, "EffectSparks", at(1) + Vec2{0.f, 0.3f});
    sparks.look = ql::ParticleSystem::Look::Spark;
    sparks.rateOverTime = 0.f;
    sparks.duration = 0.7f;
    sparks.bursts = {{0.f, 26}};
    sparks.startLifetime = 0.6f;
    sparks.lifetimeVariation = 0.3f;
    sparks.startSpeedMin = 2.5f, sparks.startSpeedMax = 5.5f;
    sparks.spread = 140.f;
    sparks.gravityModifier = 0.9f;
    sparks.startSizeMin = 0.22f, sparks.startSizeMax = 0.36f;
    sparks.colorOverLife = {{0.f, Color::Hex(0xFFF6B0)}, {0.5f, Color::Hex(0xFFB030)}, {1.f, Color::Hex(0xE04010, 0.f)}};

    auto& fire = Effect(engine, "EffectFire", at(2) - Vec2{0.f, 0.5f});
    fire.rateOverTime = 45.f;
    fire.shape = ql::ParticleSystem::Shape::Circle;
    fire.shapeRadius = 0.18f;
    fire.startLifetime = 0.9f;
    fire.lifetimeVariation = 0.3f;
    fire.startSpeedMin = 0.6f, fire.startSpeedMax = 1.3f;
    fire.spread = 25.f;
    // Negative gravity makes the flames climb, while the size curve thins them towards the tip.
    fire.gravityModifier = -0.08f;
    fire.startSizeMin = 0.35f, fire.startSizeMax = 0.5f;
    fire.colorOverLife = {{0.f, Color::Hex(0xFFF3A0)}, {0.35f, Color::Hex(0xFF9A2E, 0.9f)}, {0.7f, Color::Hex(0xC8321E, 0.6f)},
                          {1.f, Color::Hex(0x3A2A2A, 0.f)}};
    fire.sizeOverLife = {{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 0.25f}};

    auto& blood = Effect(engine, "EffectBlood", at(3) + Vec2{0.f, 0.2f});
    blood.look = ql::ParticleSystem::Look::Disc;
    blood.rateOverTime = 0.f;
    blood.duration = 1.4f;
    blood.bursts = {{0.f, 18}};
    blood.startLifetime = 0.7f;
    blood.startSpeedMin = 1.5f, blood.startSpeedMax = 3.5f;
    blood.direction = 60.f, blood.spread = 90.f;
    blood.gravityModifier = 1.1f;
    blood.startSizeMin = 0.08f, blood.startSizeMax = 0.16f;
    // The two reds are set as start colours, so the curve below stays white and only fades the
    // alpha over the last fifth.
    blood.startColorA = Color::Hex(0xC0182A), blood.startColorB = Color::Hex(0x7A0C18);
    blood.colorOverLife = {{0.f, ql::Colors::White}, {0.8f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};

    auto& freeze = Effect(engine, "EffectFreeze", at(4));
    freeze.look = ql::ParticleSystem::Look::Ring;
    freeze.rateOverTime = 5.f;
    freeze.startLifetime = 1.4f;
    freeze.startSpeedMin = 0.f, freeze.startSpeedMax = 0.1f;
    // The rings hardly move; the size curve does the work, growing them from 0.15 to 0.9.
    freeze.startSizeMin = 0.3f, freeze.startSizeMax = 0.3f;
    freeze.colorOverLife = {{0.f, Color::Hex(0xBFF4FF, 0.9f)}, {1.f, Color::Hex(0x6FC8FF, 0.f)}};
    freeze.sizeOverLife = {{0.f, 0.5f}, {1.f, 3.f}};
    // A second emitter in the same slot as the rings, so six emitters share five labels.
    auto& snow = Effect(engine, "EffectFreezeFlakes", at(4));
    snow.rateOverTime = 24.f;
    snow.shape = ql::ParticleSystem::Shape::Circle;
    snow.shapeRadius = 0.5f;
    snow.startLifetime = 1.1f;
    snow.startSpeedMin = 0.2f, snow.startSpeedMax = 0.6f;
    snow.spread = 360.f;
    snow.startSizeMin = 0.08f, snow.startSizeMax = 0.16f;
    snow.colorOverLife = {{0.f, Color::Hex(0xFFFFFF, 0.f)}, {0.2f, Color::Hex(0xE8FBFF)}, {1.f, Color::Hex(0x9FE2FF, 0.f)}};

    for (int i = 0; i < 5; ++i)
        GalleryLabel(canvas, cam, std::string("EffectLabel") + names[i], at(i) - Vec2{0.f, 1.0f}, names[i], 18.f, Color::Hex(0xD8D2F0));
}
}  // namespace

// Runs on an empty library too: the column and row counts are held at one or more, which leaves
// the title, an empty grid row and the effects.
void BuildGalleryScene(ql::Engine& engine) {
    const std::vector<std::string> names = ql::PuppetLibrary::Names();
    const int count = static_cast<int>(names.size());
    // At least 1, because the row count divides by it. The row count rounds up: 7 puppets in 5
    // columns give (7 + 4) / 5 = 2 rows.
    const int cols = std::clamp(count, 1, kColumns);
    const int rows = std::max(1, (count + cols - 1) / cols);
    const float gridWidth = static_cast<float>(std::max(cols, 3)) * kCellWidth;
    const float totalHeight = kTitleBand + static_cast<float>(rows) * kCellHeight + kEffectsBand;
    const float top = totalHeight * 0.5f;

    ql::GameObject& camObject = engine.CreateObject("Main Camera");
    camObject.SetTag("MainCamera");
    auto& cam = camObject.AddComponent<ql::Camera>();
    // Takes the largest of a minimum, the height needed and the width needed, the last turned into
    // a half height for a 16:9 view. Three puppets need 3.25 and 2.925, so the minimum of 3.4
    // wins; ten need 4.7 and 4.725, so the width decides.
    cam.orthographicSize = std::max({3.4f, totalHeight * 0.5f + 0.1f, (gridWidth * 0.5f + 0.4f) * 9.f / 16.f});
    const float halfW = cam.orthographicSize * cam.aspect();

    // Backdrop: a dusk gradient, a plate under each puppet and a band for the effects.
    ql::GameObject& back = engine.CreateObject("Backdrop");
    auto& shapes = back.AddComponent<ql::ShapeRenderer>();
    shapes.sortingOrder = -100;
    // The reference stays in use: the loop below adds the plates to this same mesh, after the
    // gradient that lies behind them.
    ql::WorldMesh& m = shapes.Edit();
    m.Rect({-halfW - 1.f, -cam.orthographicSize - 1.f, halfW * 2.f + 2.f, cam.orthographicSize * 2.f + 2.f}, Color::Hex(0x2B2150),
           Color::Hex(0x0F0C1E));
    const float effectsTop = top - kTitleBand - static_cast<float>(rows) * kCellHeight;
    m.RoundedRect({-halfW + 0.3f, effectsTop - kEffectsBand + 0.2f, halfW * 2.f - 0.6f, kEffectsBand - 0.4f}, 0.25f,
                  Color::Hex(0x1D1838, 0.9f), Color::Hex(0x141029, 0.9f));

    ql::GameObject& canvas = ql::Canvas::Create(engine, "GalleryCanvas");
    GalleryLabel(canvas, cam, "Title", {0.f, top - kTitleBand * 0.45f}, "Gallery", 30.f, Color::Hex(0xF6C453)).bold = true;

    ql::GameObject& directorObject = engine.CreateObject("GalleryDirector");
    auto& director = directorObject.AddComponent<GalleryDirector>();
    for (int i = 0; i < count; ++i) {
        const int r = i / cols, c = i % cols;
        // A short last row is centred by its own width. With 7 puppets in 5 columns the second row
        // is 6.4 wide, and its two puppets stand at -1.6 and 1.6.
        const float rowWidth = static_cast<float>(std::min(cols, count - r * cols)) * kCellWidth;
        const float x = -rowWidth * 0.5f + kCellWidth * (static_cast<float>(c) + 0.5f);
        // Ground line of the cell, 0.75 above its lower edge, which leaves room for the label.
        const float feet = top - kTitleBand - static_cast<float>(r) * kCellHeight - kCellHeight + 0.75f;
        m.RoundedRect({x - kCellWidth * 0.5f + 0.12f, feet - 0.62f, kCellWidth - 0.24f, kCellHeight - 0.2f}, 0.22f,
                      Color::Hex(0x3A2F68, 0.55f), Color::Hex(0x1F1A3C, 0.55f));
        m.Ellipse({x, feet}, {1.1f, 0.14f}, Color::Hex(0x5A4C8C, 0.6f), Color::Hex(0x3A3068, 0.6f));

        ql::GameObject& o = engine.CreateObject(names[static_cast<size_t>(i)]);
        o.transform().SetPosition({x, feet});
        auto& puppet = o.AddComponent<ql::Puppet>();
        puppet.defaultMix = 0.08f;
        // Without data the plate stays empty: no label is made and the director never hears of the
        // puppet.
        if (!puppet.SetData(std::string_view(names[static_cast<size_t>(i)]))) continue;
        // Big puppets (bosses) are shown smaller so they stay on their plate.
        if (const ql::Rect b = puppet.bounds(); b.w > 0.f && b.h > 0.f) {
            // Shrinks but never enlarges. The limits are 2.2 high and 2.9 wide, so a puppet 4.4
            // tall gets a scale of 0.5. The check above keeps an empty bound out of the division.
            const float fit = std::min({1.f, (kCellHeight - 0.7f) / b.h, (kCellWidth - 0.3f) / b.w});
            o.transform().SetLocalScale({fit, fit});
        }
        ql::Text& label = GalleryLabel(canvas, cam, "Label" + names[static_cast<size_t>(i)], {x, feet - 0.4f},
                                names[static_cast<size_t>(i)], 14.f, Color::Hex(0xFFF4DC));
        director.Add(puppet, &label);
    }
    // The row sits above the middle of its band, since its labels hang one unit lower.
    BuildEffects(engine, canvas, cam, effectsTop - kEffectsBand * 0.42f, std::min(halfW * 2.f - 1.f, 16.f));
}

// Registers the samples along with the scene. The scene reads the library's names when it is
// built, so puppets registered before then show up too.
void RegisterGalleryScene() {
    SamplePuppets::Register();
    ql::SceneRegistry::RegisterScene("Gallery", BuildGalleryScene);
}

// The position is worked out once, so set the camera's size before calling this; a later change
// would leave the label behind.
ql::Text& GalleryLabel(ql::GameObject& canvas, const ql::Camera& cam, const std::string& name, ql::Vec2 world,
                       const std::string& text, float size, ql::Color color) {
    ql::GameObject& o = ql::Engine::Get().CreateObject(name, &canvas);
    const ql::Vec2 px = cam.WorldToScreen(world);
    // Tall enough for the two lines the director writes: size 14 gives a box 39.2 high, shifted by
    // half its size to centre it on the point.
    const ql::Vec2 box{300.f, size * 2.8f};
    o.AddComponent<ql::UIRect>().At({0.f, 0.f}, {px.x - box.x * 0.5f, px.y - box.y * 0.5f}, box);
    auto& t = o.AddComponent<ql::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.shadow = 2.f;
    t.wrap = false;
    return t;
}

#include "content/battlefield/TimeOfDay.h"

#include "content/battlefield/CameraRig.h"
#include "platform/core/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldMesh.h"

namespace {
using ql::Color;

struct Hour {
    const char* name;
    Color skyTint;   // the sky leans towards it
    float skyBy;
    Color landTint;  // ridges and ground lean towards it
    float landBy;
    Color shade;
    bool stars;      // night shows its stars
};

// Morning is cool and pale, noon is the place as it is, afternoon is warm, evening glows
// orange under violet, nightfall is deep blue.
constexpr Hour kHours[5] = {
    {"Morning", Color::Hex(0xFFD8C2), 0.22f, Color::Hex(0xB8C8E8), 0.12f, Color::Hex(0xFFE6D0, 0.06f), false},
    {"Noon", Color::Hex(0xFFFFFF), 0.f, Color::Hex(0xFFFFFF), 0.f, Color::Hex(0xFFFFFF, 0.f), false},
    {"Afternoon", Color::Hex(0xFFD98A), 0.2f, Color::Hex(0xE8B070), 0.12f, Color::Hex(0xFFC870, 0.07f), false},
    {"Evening", Color::Hex(0xE0705A), 0.45f, Color::Hex(0x5A3A5A), 0.3f, Color::Hex(0xC0506A, 0.14f), false},
    {"Nightfall", Color::Hex(0x1C2148), 0.62f, Color::Hex(0x1A2040), 0.45f, Color::Hex(0x141C40, 0.26f), true},
};

void Lean(Color& c, const Color& to, float by) {
    const float a = c.a;
    c = Color::Lerp(c, to, by);
    c.a = a;
}
}  // namespace

TimeOfDay TimeOfDay::For(int level) {
    const Hour& h = kHours[level >= 1 ? (level - 1) % 5 : 1];
    TimeOfDay t{h.name, BattlefieldThemeFor(level), h.shade};
    BattlefieldTheme& th = t.theme;
    for (Color* c : {&th.skyTop, &th.skyLow, &th.glow}) Lean(*c, h.skyTint, h.skyBy);
    for (Color* c : {&th.far, &th.farLow, &th.mid, &th.midLow, &th.groundTop, &th.groundLow, &th.turf}) Lean(*c, h.landTint, h.landBy);
    th.stars = th.stars || h.stars;
    return t;
}

void TimeOfDay::LayShade(ql::Engine& engine, ql::GameObject& camera) const {
    if (shade.a <= 0.f) return;
    // Over the ground (-20), under the grass (-10), like a cloud's shade.
    constexpr int kShadeOrder = -13;
    constexpr float halfW = kBattleOrthographicSize * 16.f / 9.f + 1.5f, halfH = kBattleOrthographicSize + 1.5f;
    ql::GameObject& go = engine.CreateObject("DayShade", &camera);
    ql::WorldMesh m;
    m.Rect({-halfW, -halfH, 2.f * halfW, 2.f * halfH}, shade, shade);
    auto& art = go.AddComponent<ql::ShapeRenderer>();
    art.SetMesh(std::move(m));
    art.sortingOrder = kShadeOrder;
}

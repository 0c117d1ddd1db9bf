#include "content/art/Landscape.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/UiKit.h"
#include "data/PublicClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The battlefield before the level controller exists: the level's landscape, its name and a way
// back to the hub.
void BuildGameScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    auto& bg = UiKit::Fill(canvas, "Background").AddComponent<ql::Image>();
    bg.shape = ql::Image::Shape::None;
    bg.raycastTarget = false;
    bg.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color) {
        float t = static_cast<float>(ql::Time::unscaledTime());
        Landscape::Paint(p, r, Landscape::Mood::Dusk, t, 0.f);
        // The ground the fight will stand on.
        p.RectGradient({r.x, r.y + r.h * 0.84f, r.w, r.h * 0.16f}, ql::Color::Hex(0x4A3426), ql::Color::Hex(0x22160F));
        p.Rect({r.x, r.y + r.h * 0.84f, r.w, 6.f}, ql::Color::Hex(0x6E9A3E));
    };
    ql::GameObject& head = UiKit::Element(canvas, "LevelTxt", {0.5f, 0.f}, {0, 24}, {600, 56});
    UiKit::Label(head, "LevelText", "Level " + std::to_string(PublicClass::level), 40, true, UiKit::Palette::Gold).shadow = 3.f;
    auto& home = UiKit::PillButton(canvas, "HomeButton", "Menu", {0.f, 0.f}, {24, 24}, {150, 60}, UiKit::Palette::Red,
                                   ql::Color::Hex(0x9E2F2A));
    home.AddListener([&engine] { engine.LoadScene("MainMenu"); });
}

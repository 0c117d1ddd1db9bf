/*
 * Builds the loading overlay: a shade filling the canvas, then a box with a turning ring and a
 * label, and last the LoadPopUpControll that goes with them. The ring is drawn by code, and the
 * Loading component carries its turning speed.
 */
#include "content/scenes/LaunchScenes.h"
#include "content/ui/UiKit.h"
#include "menus/LoadPopUpControll.h"
#include "menus/Loading.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BuildLoadPopUpScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "LoadPopUpCanvas", 500);
    // Dim the screen and swallow taps until the next screen is there.
    auto& shade = UiKit::Fill(canvas, "Shade").AddComponent<ql::Image>();
    shade.color = ql::Color{0.02f, 0.01f, 0.06f, 0.55f};

    ql::GameObject& box = UiKit::Element(canvas, "Box", {0.5f, 0.5f}, {0, 0}, {260, 120});
    UiKit::Panel(box, UiKit::Palette::Panel, UiKit::Palette::PanelDeep, 22.f);
    ql::GameObject& spin = UiKit::Element(box, "Spinner", {0.f, 0.5f}, {30, 0}, {56, 56});
    auto& ring = spin.AddComponent<ql::Image>();
    // With no shape of its own, the image shows just what the paint function draws.
    ring.shape = ql::Image::Shape::None;
    ring.raycastTarget = false;
    ring.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        // Eight arcs of 26 degrees every 30 leave a third of the circle open, and alpha falls from
        // 1 to 0.23, so the turning can be seen.
        for (int i = 0; i < 8; ++i)
            p.Arc(r.Center(), r.w * 0.32f, r.w * 0.5f, -90.f + i * 30.f, -90.f + i * 30.f + 26.f,
                  UiKit::Palette::Gold.WithAlpha(1.f - i * 0.11f) * tint, 4);
    };
    spin.AddComponent<Loading>().speedRotate = 300;
    ql::GameObject& label = UiKit::Element(box, "Label", {1.f, 0.5f}, {-24, 0}, {150, 40});
    UiKit::Label(label, "LabelText", "Loading", 26, true, UiKit::Palette::Cream, ql::TextAlign::Left);

    canvas.AddComponent<LoadPopUpControll>();
}

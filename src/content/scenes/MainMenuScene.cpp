#include "content/art/Landscape.h"
#include "content/scenes/HubPlaceholder.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BuildMainMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    UiKit::Backdrop(canvas, Landscape::Mood::Day, 4.f);

    ql::GameObject& panel = UiKit::Element(canvas, "HubPanel", {0.5f, 0.5f}, {0, -20}, {620, 400});
    UiKit::Panel(panel, UiKit::Palette::Panel, UiKit::Palette::PanelDeep, 28.f);
    ql::GameObject& head = UiKit::Element(panel, "Heading", {0.5f, 0.f}, {0, 30}, {560, 60});
    UiKit::Label(head, "HeadingText", "Main Menu", 44, true, UiKit::Palette::Gold).shadow = 3.f;
    ql::GameObject& body = UiKit::Element(panel, "Body", {0.5f, 0.f}, {0, 104}, {520, 120});
    UiKit::Label(body, "BodyText",
                 "Heroes, shops and quests gather here soon. For now, the road leads straight to the first battle.", 22,
                 false, UiKit::Palette::Cream);

    auto& hub = canvas.AddComponent<HubPlaceholder>();
    auto& play = UiKit::PillButton(panel, "PlayButton", "Play level 1", {0.5f, 1.f}, {0, -40}, {340, 84}, UiKit::Palette::Green,
                                   UiKit::Palette::GreenDeep);
    play.AddOperation(hub, "PressPlay");
}

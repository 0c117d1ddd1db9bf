#include "content/art/Landscape.h"
#include "content/scenes/PauseScenes.h"
#include "content/ui/ModePickerPanel.h"
#include "content/ui/UiKit.h"
#include "menus/MenuGame.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

// The mode picker panel alone, as the hub places it, with its own power read-out at 95/100.
void BuildModePickerTestScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    UiKit::Backdrop(canvas, Landscape::Mood::Day, 0.f);
    MenuGame& picker = ModePickerPanel::Build(canvas, {0.5f, 0.5f}, {0.f, 0.f}, nullptr, true);
    picker.NangLuongText->text = "95/100";
}

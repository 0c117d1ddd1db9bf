#include <gtest/gtest.h>

#include <SDL_image.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace {
ql::GameObject& Box(ql::GameObject& parent, const char* name, ql::Vec2 at, ql::Vec2 size) {
    auto& go = parent.engine().CreateObject(name, &parent);
    go.AddComponent<ql::UIRect>().At(at, {0, 0}, size);
    go.AddComponent<ql::Image>();
    return go;
}
}  // namespace

using UiTest = EngineTest;

TEST_F(UiTest, AnchorsPivotsAndStretching) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    auto& panel = Box(canvas, "Panel", {1.f, 1.f}, {200, 100});  // bottom-right corner
    auto& child = engine->CreateObject("Child", &panel);
    child.AddComponent<ql::UIRect>().Fill(10);
    ql::Rect p = panel.GetComponent<ql::UIRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(p.x, 1080);
    EXPECT_FLOAT_EQ(p.y, 620);
    ql::Rect c = child.GetComponent<ql::UIRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(c.x, 1090);
    EXPECT_FLOAT_EQ(c.w, 180);
    EXPECT_FLOAT_EQ(c.h, 80);
}

TEST_F(UiTest, TopmostTargetTakesThePressAndClicksNeedPressAndRelease) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    auto& under = Box(canvas, "Under", {0.5f, 0.5f}, {300, 300});
    auto& over = Box(canvas, "Over", {0.5f, 0.5f}, {100, 100});
    int underClicks = 0, overClicks = 0;
    under.AddComponent<ql::Button>().AddListener([&] { ++underClicks; });
    auto& overButton = over.AddComponent<ql::Button>();
    overButton.AddListener([&] { ++overClicks; });
    auto tap = [&](ql::Vec2 down, ql::Vec2 up) {
        engine->input().QueuePointer({ql::PointerEvent::Type::Down, down, 0});
        engine->input().QueuePointer({ql::PointerEvent::Type::Up, up, 0});
        Frames(1);
    };
    const ql::Vec2 center{640, 360};
    tap(center, center);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0) << "the topmost target takes the press";
    tap(center, {10, 10});
    EXPECT_EQ(overClicks, 1) << "releasing outside the button is no click";
    tap({520, 360}, {520, 360});
    EXPECT_EQ(underClicks, 1);
    overButton.SetInteractable(false);
    tap(center, center);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1) << "a disabled button still covers what is under it";
    over.SetActive(false);
    tap(center, center);
    EXPECT_EQ(underClicks, 2) << "hidden elements take no presses";
}

// A slider takes its value from where the pointer presses and drags along the track, from the
// arrow keys while it has the keyboard, and tells its listeners of every change once.
TEST_F(UiTest, SliderFollowsTheDragAndTheKeysAndReportsEachChange) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    auto& track = Box(canvas, "Track", {0.5f, 0.5f}, {400, 40});  // x 440..840
    auto& slider = track.AddComponent<ql::Slider>();
    ql::Image* fill = Box(track, "Fill", {0.5f, 0.5f}, {400, 40}).GetComponent<ql::Image>();
    fill->raycastTarget = false;
    auto& handle = engine->CreateObject("Handle", &track);
    handle.AddComponent<ql::UIRect>().At({0.f, 0.5f}, {0, 0}, {30, 30});
    slider.fill = fill;
    slider.handle = &handle;
    slider.SetValueWithoutNotify(0.4f);
    std::vector<float> heard;
    slider.AddListener([&](float v) { heard.push_back(v); });
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(handle.GetComponent<ql::UIRect>()->anchorMin.x, 0.4f);

    auto pointer = [&](ql::PointerEvent::Type type, float x) {
        engine->input().QueuePointer({type, {x, 360}, 0});
        Frames(1);
    };
    pointer(ql::PointerEvent::Type::Down, 540);   // a quarter along
    pointer(ql::PointerEvent::Type::Move, 1000);  // past the end: clamped
    pointer(ql::PointerEvent::Type::Move, 1100);  // no change, no report
    pointer(ql::PointerEvent::Type::Move, 440);
    pointer(ql::PointerEvent::Type::Up, 440);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard[0], 0.25f);
    EXPECT_FLOAT_EQ(heard[1], 1.f);
    EXPECT_FLOAT_EQ(heard[2], 0.f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    EXPECT_EQ(ql::Slider::Selected(), &slider) << "a press gives the slider the keyboard";

    auto key = [&](int code) {
        engine->input().SetKey(code, true);
        Frames(1);
        engine->input().SetKey(code, false);
        Frames(1);
    };
    heard.clear();
    key(ql::KeyCodes::Right);
    key(ql::KeyCodes::Right);
    key(ql::KeyCodes::Left);
    key(ql::KeyCodes::End);
    key(ql::KeyCodes::Home);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_NEAR(heard[1], 0.2f, 1e-6f);
    EXPECT_NEAR(heard[2], 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(heard[3], 1.f);
    EXPECT_FLOAT_EQ(heard[4], 0.f);

    slider.interactable = false;
    pointer(ql::PointerEvent::Type::Down, 800);
    pointer(ql::PointerEvent::Type::Up, 800);
    key(ql::KeyCodes::End);
    EXPECT_EQ(heard.size(), 5u) << "a slider that is not interactable does not move";
}

TEST_F(UiTest, OffscreenScreenshotHasTheRequestedSize) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    Box(canvas, "Panel", {0.5f, 0.5f}, {400, 200}).GetComponent<ql::Image>()->color = ql::Color{1, 0, 0, 1};
    for (auto [w, h] : {std::pair{640, 360}, std::pair{800, 800}}) {
        auto renderer = ql::Renderer2D::CreateOffscreen(w, h);
        ASSERT_TRUE(renderer);
        engine->Render(*renderer);
        auto path = dataDir / "shot.png";
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        // The red panel sits at the centre of the picture.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const Uint8* px = static_cast<Uint8*>(rgba->pixels) + (h / 2) * rgba->pitch + (w / 2) * 4;
        EXPECT_GT(px[0], 200);
        EXPECT_LT(px[1], 40);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

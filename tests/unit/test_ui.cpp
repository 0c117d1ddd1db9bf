/*
 * Drives the UI as a player would, by queueing pointer, wheel, key and axis input and running
 * frames, then reads positions, click counts and reported values. Other tests render to an
 * offscreen surface and look at single pixels. The expected numbers follow from a canvas of
 * 1280×720 with y running downwards, so pointer positions can be worked out from the anchors and
 * sizes given. The scroll tests share one scene, built by BuildScroll(), and attach their own
 * click listeners to it.
 */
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
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace {
// Makes a child whose anchor and pivot are both at the given fraction of the parent: {0.5, 0.5}
// centres it, {1, 1} sets it flush in the bottom-right corner. The Image gives it something to
// draw and makes it a target for presses.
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
    // 1280 − 200 = 1080 and 720 − 100 = 620. The child keeps 10 units clear on each side, so it
    // starts at 1090 and measures 200 − 20 by 100 − 20.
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
    // Created after Under and with the same centre, so it lies on top: Over spans x 590..690 and
    // Under 490..790.
    auto& over = Box(canvas, "Over", {0.5f, 0.5f}, {100, 100});
    int underClicks = 0, overClicks = 0;
    under.AddComponent<ql::Button>().AddListener([&] { ++underClicks; });
    auto& overButton = over.AddComponent<ql::Button>();
    overButton.AddListener([&] { ++overClicks; });
    auto tap = [&](ql::Vec2 down, ql::Vec2 up) {
        // Press and release are queued together and handled in one frame; a click must not depend
        // on a frame passing between them.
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
    // x = 520 is within Under but left of Over, so the lower button is reachable there.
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
    // The fill covers the whole track and lies above it; as a target it would take the presses
    // meant for the slider.
    fill->raycastTarget = false;
    auto& handle = engine->CreateObject("Handle", &track);
    handle.AddComponent<ql::UIRect>().At({0.f, 0.5f}, {0, 0}, {30, 30});
    slider.fill = fill;
    slider.handle = &handle;
    // Fill and handle are attached by now, so this call already moves them to 0.4, as the checks
    // below expect, and the listener is added only afterwards.
    slider.SetValueWithoutNotify(0.4f);
    std::vector<float> heard;
    slider.AddListener([&](float v) { heard.push_back(v); });
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(handle.GetComponent<ql::UIRect>()->anchorMin.x, 0.4f);

    auto pointer = [&](ql::PointerEvent::Type type, float x) {
        engine->input().QueuePointer({type, {x, 360}, 0});
        Frames(1);
    };
    // (540 − 440) / 400 = 0.25.
    pointer(ql::PointerEvent::Type::Down, 540);   // a quarter along
    pointer(ql::PointerEvent::Type::Move, 1000);  // past the end: clamped
    pointer(ql::PointerEvent::Type::Move, 1100);  // no change, no report
    pointer(ql::PointerEvent::Type::Move, 440);
    pointer(ql::PointerEvent::Type::Up, 440);
    // Five pointer events but three changes: the press, the move past the end and the move back to
    // the start.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard[0], 0.25f);
    EXPECT_FLOAT_EQ(heard[1], 1.f);
    EXPECT_FLOAT_EQ(heard[2], 0.f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    EXPECT_EQ(ql::Slider::Selected(), &slider) << "a press gives the slider the keyboard";

    // Holds the key for one frame and lets it go for another, so that two Rights in a row count as
    // two separate presses.
    auto key = [&](int code) {
        engine->input().SetKey(code, true);
        Frames(1);
        engine->input().SetKey(code, false);
        Frames(1);
    };
    // The slider stands at 0 after the drag. The arrows step by 0.1, giving 0.1, 0.2 and 0.1; End
    // then jumps to 1 and Home back to 0.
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

    // A press at 800 would mean 0.9 and End would mean 1; either one would add a sixth report if
    // it got through.
    slider.interactable = false;
    pointer(ql::PointerEvent::Type::Down, 800);
    pointer(ql::PointerEvent::Type::Up, 800);
    key(ql::KeyCodes::End);
    EXPECT_EQ(heard.size(), 5u) << "a slider that is not interactable does not move";
}

TEST_F(UiTest, OffscreenScreenshotHasTheRequestedSize) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    Box(canvas, "Panel", {0.5f, 0.5f}, {400, 200}).GetComponent<ql::Image>()->color = ql::Color{1, 0, 0, 1};
    // One size has the canvas's 16:9 shape and the other is square; the centred panel must cover
    // the middle pixel in both.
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
        // Rows are stepped by pitch, which may be wider than w × 4. In RGBA32 the bytes lie in
        // memory as red, green, blue, alpha, so px[0] is red and px[1] green.
        const Uint8* px = static_cast<Uint8*>(rgba->pixels) + (h / 2) * rgba->pitch + (w / 2) * 4;
        EXPECT_GT(px[0], 200);
        EXPECT_LT(px[1], 40);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

namespace {
/// A 600×300 scroll view at canvas (300, 100) over a 2000-wide red content with a button at
/// content (50, 50).
struct ScrollScene {
    // Both pointers refer to objects owned by the engine and are good only as long as those
    // objects exist.
    ql::ScrollRect* scroll = nullptr;
    ql::GameObject* item = nullptr;
    // Raised by listeners that hold a reference to the test's own ScrollScene, so that scene must
    // outlive the input it receives.
    int clicks = 0;
};

// Returns the scene by value and adds no click listener itself: one that captured the local here
// could be left with a dead reference after the return.
ScrollScene BuildScroll(ql::Engine& engine) {
    ScrollScene s;
    auto& canvas = ql::Canvas::Create(engine, "Canvas");
    auto& view = engine.CreateObject("View", &canvas);
    view.AddComponent<ql::UIRect>().At({0, 0}, {300, 100}, {600, 300});
    view.AddComponent<ql::RectMask>();
    // Invisible, but still a target, so the view itself answers presses where no item lies.
    view.AddComponent<ql::Image>().color = ql::Colors::Clear;
    s.scroll = &view.AddComponent<ql::ScrollRect>();
    s.scroll->axis = "Horizontal";
    auto& content = engine.CreateObject("Content", &view);
    content.AddComponent<ql::UIRect>().At({0, 0}, {0, 0}, {2000, 300});
    auto& red = content.AddComponent<ql::Image>();
    red.color = ql::Color{1, 0, 0, 1};
    // Lets presses on the bare content through to the view behind it.
    red.raycastTarget = false;
    s.scroll->content = &content;
    s.item = &Box(content, "Item", {0, 0}, {100, 100});
    // With the view at (300, 100), the item covers canvas x 350..450 and y 150..250 while the
    // scroll position is 0.
    s.item->GetComponent<ql::UIRect>()->anchoredPosition = {50, 50};
    return s;
}
}  // namespace

TEST_F(UiTest, ScrollViewDragsFromAButtonWithoutClickingItAndStaysInRange) {
    ScrollScene s = BuildScroll(*engine);
    s.item->AddComponent<ql::Button>().AddListener([&s] { ++s.clicks; });
    Frames(1);
    auto& in = engine->input();
    auto drag = [&](ql::Vec2 from, float dx) {
        in.QueuePointer({ql::PointerEvent::Type::Down, from, 0});
        Frames(1);
        in.QueuePointer({ql::PointerEvent::Type::Move, from + ql::Vec2{dx * 0.02f, 0}, 0});  // still a tap
        Frames(1);
        in.QueuePointer({ql::PointerEvent::Type::Move, from + ql::Vec2{dx, 0}, 0});
        Frames(10);  // held still: no fling on release
        in.QueuePointer({ql::PointerEvent::Type::Up, from + ql::Vec2{dx, 0}, 0});
        Frames(1);
    };
    // The middle of the item while the view is unscrolled.
    const ql::Vec2 onItem{400, 200};
    in.QueuePointer({ql::PointerEvent::Type::Down, onItem, 0});
    in.QueuePointer({ql::PointerEvent::Type::Up, onItem, 0});
    Frames(1);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FLOAT_EQ(s.scroll->position().x, 0.f) << "a tap does not scroll";

    drag(onItem, -200);
    EXPECT_EQ(s.clicks, 1) << "a drag that began on the button is no click";
    EXPECT_FLOAT_EQ(s.scroll->position().x, -200.f);
    // Starts from −200, so a free drag would end at +300; the position is held at 0.
    drag({700, 200}, 500);
    EXPECT_FLOAT_EQ(s.scroll->position().x, 0.f) << "the content never leaves the left edge";
    drag({700, 200}, -5000);
    // The lowest position is the view's width less the content's: 600 − 2000 = −1400.
    EXPECT_FLOAT_EQ(s.scroll->position().x, -1400.f) << "nor the right one";
    EXPECT_FLOAT_EQ(s.scroll->position().y, 0.f) << "a sideways view never moves up or down";

    // The wheel over the view (up: back towards the start), and not elsewhere.
    in.QueuePointer({ql::PointerEvent::Type::Move, {600, 250}, 0});
    // The wheel acts on what is under the pointer, so the pointer is moved there first.
    in.QueueWheel({0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(s.scroll->position().x, -1400.f + s.scroll->wheelStep);
    // y = 600 is below the view, which ends at 400, so this turn of the wheel must change nothing.
    in.QueuePointer({ql::PointerEvent::Type::Move, {600, 600}, 0});
    in.QueueWheel({0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(s.scroll->position().x, -1400.f + s.scroll->wheelStep);

    // The axis (arrow keys): half a second to the left.
    in.SetAxis("Horizontal", -1.f, 5);
    Frames(30);
    in.SetAxis("Horizontal", 0.f, 5);
    // Thirty frames are 0.5 s. A negative axis moves the view left, which raises the content's
    // position towards 0; the tolerance of 1 allows for the frame steps.
    EXPECT_NEAR(s.scroll->position().x, -1400.f + s.scroll->wheelStep + s.scroll->axisSpeed * 0.5f, 1.f);
}

TEST_F(UiTest, MaskClipsTheContentsDrawingAndPresses) {
    ScrollScene s = BuildScroll(*engine);
    s.item->AddComponent<ql::Button>().AddListener([&s] { ++s.clicks; });
    Frames(1);
    s.scroll->SetPosition({-400, 0});  // the item now lies at canvas x -50..50, left of the view
    auto& ui = engine->GetSystem<ql::UISystem>();
    EXPECT_EQ(ui.HitTest({20, 200}), nullptr) << "outside the view the item takes no press";
    s.scroll->SetPosition({-200, 0});  // back inside: canvas x 150..250, half in the view
    EXPECT_EQ(ui.HitTest({200, 200}), nullptr);
    // x = 320 is just inside the view's left edge at 300. The red content there takes no presses,
    // so the view is what gets hit.
    EXPECT_EQ(ui.HitTest({320, 200}), engine->Find("View")) << "inside the view, clear of the item";
    s.scroll->SetPosition({0, 0});
    EXPECT_EQ(ui.HitTest({400, 200}), s.item);

    // Rendered at the canvas's own size, so canvas coordinates can be used directly as pixel
    // coordinates.
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine->Render(*renderer);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgba);
    auto red = [rgba](int x, int y) { return static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
    EXPECT_GT(red(600, 300), 200) << "the content shows inside the view";
    // The content reaches from x 300 to 2300 but the view ends at 900, so without the mask this
    // pixel would be red. The next one, at y = 50, lies above the view's top edge at 100.
    EXPECT_LT(red(1000, 300), 60) << "and not beyond it";
    EXPECT_LT(red(600, 50), 60);
    SDL_FreeSurface(rgba);
}

TEST_F(UiTest, AQuickFlickGlidesOnThenRests) {
    ScrollScene s = BuildScroll(*engine);
    Frames(1);
    auto& in = engine->input();
    in.QueuePointer({ql::PointerEvent::Type::Down, {800, 200}, 0});
    Frames(1);
    // Four moves of 40 units on successive frames, 160 in all, with no pause before the release,
    // so the view still has speed when the pointer lifts.
    for (int i = 1; i <= 4; ++i) {
        in.QueuePointer({ql::PointerEvent::Type::Move, {800.f - 40.f * i, 200}, 0});
        Frames(1);
    }
    in.QueuePointer({ql::PointerEvent::Type::Up, {640, 200}, 0});
    Frames(1);
    const float released = s.scroll->position().x;
    // Already beyond the 160 that the pointer covered: the glide begins in the very frame of the
    // release.
    EXPECT_LT(released, -160.f);
    Frames(240);
    EXPECT_LT(s.scroll->position().x, released - 50.f) << "it glides on after the release";
    EXPECT_GE(s.scroll->position().x, -1400.f);
    // After 240 frames, about 4 s, the speed must be exactly 0 and not merely very small, so the
    // glide has a definite end.
    EXPECT_EQ(s.scroll->velocity().x, 0.f) << "and comes to rest";
}

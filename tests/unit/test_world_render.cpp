/*
 * Renders small scenes offscreen and checks the result, mostly by saving a PNG, loading it again
 * and reading single pixels. A test sets up a camera and some renderers, turns world points into
 * canvas points with the camera, and looks up the colours there, so the colour tests rest on the
 * camera mapping that has a test of its own. Culling is checked through the world render system's
 * counters instead. The same system's raster mode is switched to compare the CPU filling with the
 * renderer's own triangles.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "EngineFixture.h"
#include "content/gallery/GalleryScene.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WorldRenderSystem.h"

namespace {

// A picture of what the engine draws, read back from its PNG.
class Picture {
public:
    // Draws the engine's present state at 1280×720 without running a frame, then goes through the
    // file and back. If saving, loading or converting fails, surface_ stays null and ok() is
    // false; the reading methods use the surface unchecked, so test ok() first.
    Picture(ql::Engine& engine, const std::filesystem::path& path) {
        auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
        engine.Render(*renderer);
        ok_ = renderer->SaveScreenshot(path);
        if (!ok_) return;
        SDL_Surface* s = IMG_Load(path.c_str());
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the
        // p[0] to p[3] reads below depend on. The conversion makes a new surface, so the loaded
        // one is freed separately.
        surface_ = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        ok_ = surface_ != nullptr;
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return ok_; }
    // The canvas point is cut down to a whole pixel and must lie inside the picture, as nothing
    // clamps it. Rows are stepped by pitch, which may be larger than width times 4.
    SDL_Color At(ql::Vec2 canvas) const {
        const int x = static_cast<int>(canvas.x), y = static_cast<int>(canvas.y);
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    /// Distinct colours over a coarse grid: a measure of how much is drawn.
    /// Differences from another picture of the same size, per channel (0..255): the mean, the
    /// mean signed (this minus the other), and the largest mean over 40×40 blocks.
    struct Difference {
        // The three figures catch different faults. Errors of +10 and -10 in equal number give a
        // mean of 10 but a signed mean of 0, while a uniform shift shows in both.
        double mean = 0, signedMean = 0, worstBlock = 0;
    };
    // Walks both pictures by this one's size, so the other must be as large. Alpha is left out. At
    // 1280×720 there are 32×18 blocks; rounding up gives a partial edge block its own entry,
    // though its sum is still divided by a full block's area.
    Difference Compare(const Picture& o) const {
        Difference d;
        constexpr int B = 40;
        const int bw = (surface_->w + B - 1) / B, bh = (surface_->h + B - 1) / B;
        std::vector<double> blocks(static_cast<size_t>(bw * bh), 0.0);
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
                const Uint8* q = static_cast<const Uint8*>(o.surface_->pixels) + y * o.surface_->pitch + x * 4;
                for (int c = 0; c < 3; ++c) {
                    const int diff = int(p[c]) - int(q[c]);
                    d.mean += std::abs(diff);
                    d.signedMean += diff;
                    // Blocks are stored row by row: pixel (100, 50) falls in column 2 of row 1,
                    // entry 1 * 32 + 2 = 34.
                    blocks[static_cast<size_t>((y / B) * bw + x / B)] += std::abs(diff);
                }
            }
        const double n = 3.0 * surface_->w * surface_->h;
        d.mean /= n;
        d.signedMean /= n;
        // A local error almost vanishes in the overall mean: one block of 576 that is off by 48
        // throughout adds only about 0.08 there, but gives 48 here.
        for (double b : blocks) d.worstBlock = std::max(d.worstBlock, b / (3.0 * B * B));
        return d;
    }
    // Samples every sixth pixel each way and keeps the top five bits of each channel, so close
    // shades count as one: 200 and 207 both become 25. An empty or flat picture therefore scores
    // very low.
    size_t Variety() const {
        std::set<Uint32> seen;
        for (int y = 0; y < surface_->h; y += 6)
            for (int x = 0; x < surface_->w; x += 6) {
                const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
                seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            }
        return seen.size();
    }

private:
    SDL_Surface* surface_ = nullptr;
    bool ok_ = false;
};

class WorldRenderTest : public EngineTest {
protected:
    // The size is half the height seen, in world units: 4 shows 8 units from top to bottom, and
    // the width follows from the aspect.
    ql::Camera& MainCamera(ql::Vec2 at, float size) {
        auto& o = engine->CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(at);
        auto& cam = o.AddComponent<ql::Camera>();
        cam.orthographicSize = size;
        return cam;
    }
    // Two units wide and high, centred on the object, so a square at x = 1 covers 0 to 2. A higher
    // order is drawn later and ends up on top.
    ql::ShapeRenderer& Square(const char* name, ql::Vec2 at, ql::Color c, int order) {
        auto& o = engine->CreateObject(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<ql::ShapeRenderer>();
        r.Edit().Rect({-1.f, -1.f, 2.f, 2.f}, c, c);
        r.sortingOrder = order;
        return r;
    }
};

TEST_F(WorldRenderTest, CameraMapsWorldToCanvasBothWays) {
    auto& cam = MainCamera({10.f, 2.f}, 4.f);
    EXPECT_FLOAT_EQ(cam.aspect(), 16.f / 9.f);
    // 720 pixels over 2 * 4 units make 90 per unit. One unit right and up from the centre (640,
    // 360) is therefore (730, 270).
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 90.f);
    const ql::Vec2 centre = cam.WorldToScreen({10.f, 2.f});
    EXPECT_NEAR(centre.x, 640.f, 1e-3);
    EXPECT_NEAR(centre.y, 360.f, 1e-3);
    const ql::Vec2 upRight = cam.WorldToScreen({11.f, 3.f});  // y up in the world, down on the canvas
    EXPECT_NEAR(upRight.x, 730.f, 1e-3);
    EXPECT_NEAR(upRight.y, 270.f, 1e-3);
    // The point is off centre on both axes, so a wrong sign or swapped axis in either direction
    // would spoil the round trip.
    const ql::Vec2 back = cam.ScreenToWorld({100.f, 700.f});
    const ql::Vec2 again = cam.WorldToScreen(back);
    EXPECT_NEAR(again.x, 100.f, 1e-3);
    EXPECT_NEAR(again.y, 700.f, 1e-3);
    const ql::Rect view = cam.ViewRect();
    EXPECT_NEAR(view.h, 8.f, 1e-4);
    EXPECT_NEAR(view.w, 8.f * 16.f / 9.f, 1e-3);
    EXPECT_EQ(ql::Camera::main(), &cam);
}

TEST_F(WorldRenderTest, DepthOrderTintAndColourParameters) {
    auto& cam = MainCamera({0.f, 0.f}, 5.f);
    auto& red = Square("Red", {0.f, 0.f}, ql::Colors::Red, 1);
    auto& blue = Square("Blue", {1.f, 0.f}, ql::Color{0, 0, 1, 1}, 0);
    // Red covers x from -1 to 1 and blue from 0 to 2, so 0.5 lies in both and 1.8 in blue alone.
    const ql::Vec2 overlap = cam.WorldToScreen({0.5f, 0.f});
    const ql::Vec2 blueOnly = cam.WorldToScreen({1.8f, 0.f});
    struct Case {
        const char* name;
        void (*setup)(ql::ShapeRenderer& red, ql::ShapeRenderer& blue);
        SDL_Color expected;  // at the overlap
    };
    // Each setup changes the starting state set in the loop, red at order 1 over blue at 0.
    // Half-transparent red over blue gives 128, 0, 128. A fill phase of 0.5 goes halfway from red
    // to green, 128, 128, 0, and stays opaque, so no blue shows.
    const Case cases[] = {
        {"higher order on top", [](auto&, auto&) {}, {255, 0, 0, 255}},
        {"lower order below", [](auto& r, auto& b) { b.sortingOrder = 2; }, {0, 0, 255, 255}},
        {"equal order: the nearer (smaller z) on top",
         [](auto& r, auto& b) {
             b.sortingOrder = 1;
             r.transform().SetZ(1.f);
         },
         {0, 0, 255, 255}},
        {"half-transparent tint blends", [](auto& r, auto& b) { r.color = ql::Color{1, 1, 1, 0.5f}; }, {128, 0, 128, 255}},
        {"white _Black flashes white", [](auto& r, auto& b) { r.SetColorProperty("_Black", ql::Colors::White); }, {255, 255, 255, 255}},
        {"_FillColor at half phase",
         [](auto& r, auto& b) {
             r.SetColorProperty("_FillColor", ql::Color{0, 1, 0, 1});
             r.SetFloatProperty("_FillPhase", 0.5f);
         },
         {128, 128, 0, 255}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The squares are shared by all cases, so whatever a setup may have changed is put back
        // first. The empty property block drops _Black and the fill values, which would otherwise
        // colour the cases that follow.
        red.sortingOrder = 1;
        blue.sortingOrder = 0;
        red.transform().SetZ(0.f);
        red.color = ql::Colors::White;
        red.SetPropertyBlock({});
        c.setup(red, blue);
        Picture pic(*engine, dataDir / ("order" + std::to_string(n++) + ".png"));
        ASSERT_TRUE(pic.ok());
        const SDL_Color got = pic.At(overlap);
        // Three steps of leeway allow for rounding when colours are blended.
        EXPECT_NEAR(got.r, c.expected.r, 3);
        EXPECT_NEAR(got.g, c.expected.g, 3);
        EXPECT_NEAR(got.b, c.expected.b, 3);
        // Blue must be visible beside the overlap in each case; otherwise red could win simply
        // because blue was not drawn.
        EXPECT_EQ(pic.At(blueOnly).b, 255);
    }
}

TEST_F(WorldRenderTest, SpritesFlashThroughTheirSilhouette) {
    // Green is 20 in both kinds of square, so a high green value can only come from the flash. Red
    // would be a weaker sign, as the light squares already have 200.
    ql::TextureCache::Register("test/checker", 8, 8, [](int w, int h, std::vector<unsigned char>& px) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &px[static_cast<size_t>(y * w + x) * 4];
                const bool dark = (x + y) % 2;
                p[0] = dark ? 40 : 200;
                p[1] = 20;
                p[2] = 20;
                p[3] = 255;
            }
    });
    auto& cam = MainCamera({0.f, 0.f}, 5.f);
    auto& o = engine->CreateObject("Sprite");
    auto& sprite = o.AddComponent<ql::SpriteRenderer>();
    sprite.sprite = {"test/checker", {4.f, 4.f}};
    // Eight texels over 4 units make half a unit each, so 0.25 is the middle of a texel and the
    // sample stays clear of the border between two squares.
    const ql::Vec2 centre = cam.WorldToScreen({0.25f, 0.25f});
    {
        Picture pic(*engine, dataDir / "sprite.png");
        ASSERT_TRUE(pic.ok());
        EXPECT_LT(pic.At(centre).g, 40);
        EXPECT_NEAR(sprite.bounds().w, 4.f, 1e-4);
    }
    // White in _Black must lift the dark channels to full while the texture's shape stays, so
    // green goes from 20 to nearly 255.
    sprite.SetColorProperty("_Black", ql::Colors::White);
    Picture flash(*engine, dataDir / "sprite-flash.png");
    ASSERT_TRUE(flash.ok());
    EXPECT_GT(flash.At(centre).g, 245);
    EXPECT_GT(flash.At(centre).r, 245);
}

TEST_F(WorldRenderTest, BoundsFollowTheTransformAndCullTheView) {
    MainCamera({0.f, 0.f}, 5.f);
    auto& a = Square("Visible", {0.f, 0.f}, ql::Colors::White, 0);
    // The square runs from -1 to 1 before scaling, so the bounds become x from -2 to 2 and a
    // height of 1.
    a.transform().SetLocalScale({2.f, 0.5f});
    const ql::Rect b = a.bounds();
    EXPECT_NEAR(b.x, -2.f, 1e-5);
    EXPECT_NEAR(b.w, 4.f, 1e-5);
    EXPECT_NEAR(b.h, 1.f, 1e-5);
    // The view reaches about 8.9 units to each side (5 * 16 / 9), and this square starts at 39. It
    // is still counted as a renderer but must not be drawn.
    Square("FarAway", {40.f, 0.f}, ql::Colors::White, 0);
    auto renderer = ql::Renderer2D::CreateOffscreen(320, 180);
    engine->Render(*renderer);
    auto& world = engine->GetSystem<ql::WorldRenderSystem>();
    EXPECT_EQ(world.rendererCount(), 2u);
    EXPECT_EQ(world.drawnLastFrame(), 1u);
    // A disabled renderer costs nothing and draws nothing.
    a.SetEnabled(false);
    // Only the far square is left now: one renderer counted, none drawn.
    engine->Render(*renderer);
    EXPECT_EQ(world.rendererCount(), 1u);
    EXPECT_EQ(world.drawnLastFrame(), 0u);
}

TEST_F(WorldRenderTest, MirroredPuppetDrawsOnTheOtherSide) {
    auto& cam = MainCamera({0.f, 0.f}, 2.f);
    ql::PuppetBuilder b("Flag");
    // The pole sits 0.5 to the right of the root and the flag starts there, so it covers x from
    // 0.5 to 1.5. The sample points at 1 and -1 are the middle of the flag and of its mirror
    // image.
    b.Bone("root").Bone("pole", "root", {0.5f, 0.f});
    b.Slot("flag", "pole").Attachment("flag").RoundedRect({0.f, -0.5f, 1.f, 1.f}, 0.f, ql::PuppetFill::Solid(ql::Colors::Red));
    auto& o = engine->CreateObject("Flag");
    auto& puppet = o.AddComponent<ql::Puppet>();
    puppet.SetData(b.Build());
    const ql::Vec2 right = cam.WorldToScreen({1.f, 0.f}), left = cam.WorldToScreen({-1.f, 0.f});
    {
        Picture pic(*engine, dataDir / "flag.png");
        ASSERT_TRUE(pic.ok());
        EXPECT_GT(pic.At(right).r, 240);
        EXPECT_LT(pic.At(left).r, 100);
    }
    // A negative x scale also reverses the winding of the triangles, so the red on the left shows
    // that they are not dropped for facing the other way.
    o.transform().SetLocalScale({-1.f, 1.f});
    Picture pic(*engine, dataDir / "flag-mirrored.png");
    ASSERT_TRUE(pic.ok());
    EXPECT_LT(pic.At(right).r, 100);
    EXPECT_GT(pic.At(left).r, 240);
}

TEST_F(WorldRenderTest, CpuFillingMatchesTheRenderersOwnTriangles) {
    // Software renderers fill the world on the CPU; the picture must be the one the renderer's
    // triangles give: nothing missing, no seams, double-blended edges or shifted colours. SDL's
    // own software triangles snap corners to whole pixels (the CPU filling samples pixel centres,
    // as graphics cards do) and round colours down, so edges may differ by a pixel and shades by
    // a step; a missing or miscoloured part shows as a bad block.
    RegisterGalleryScene();
    engine->LoadScene("Gallery");
    Frames(40);
    auto& sprite = engine->CreateObject("Sprite").AddComponent<ql::SpriteRenderer>();
    // Red rises along the row and green from row to row, so a shifted or flipped texture changes
    // colours. The last eight rows have alpha 150, which brings blending into the comparison.
    ql::TextureCache::Register("test/gradient", 16, 16, [](int w, int h, std::vector<unsigned char>& px) {
        for (int i = 0; i < w * h; ++i) {
            px[static_cast<size_t>(i) * 4] = static_cast<unsigned char>(i % w * 16);
            px[static_cast<size_t>(i) * 4 + 1] = static_cast<unsigned char>(i / w * 16);
            px[static_cast<size_t>(i) * 4 + 2] = 128;
            px[static_cast<size_t>(i) * 4 + 3] = static_cast<unsigned char>(i / w < 8 ? 255 : 150);
        }
    });
    sprite.sprite = {"test/gradient", {2.f, 2.f}};
    sprite.transform().SetPosition({0.f, -1.f});
    // Turned so that its edges run at a slant, where the two ways of filling are most likely to
    // disagree.
    sprite.transform().SetLocalRotation(20.f);
    auto& world = engine->GetSystem<ql::WorldRenderSystem>();
    // Taken before the mode is changed, and no frame runs between the two pictures, so both show
    // the puppets and effects at the same moment.
    Picture cpu(*engine, dataDir / "cpu.png");
    world.SetRasterMode(ql::WorldRenderSystem::RasterMode::Never);
    Picture sdl(*engine, dataDir / "sdl.png");
    ASSERT_TRUE(cpu.ok() && sdl.ok());
    const auto d = cpu.Compare(sdl);
    // The mean allows for small differences along edges, the signed mean rules out a general
    // brightening or darkening, and the block limit finds a part that is missing in one place.
    EXPECT_LT(d.mean, 2.5);
    EXPECT_LT(std::abs(d.signedMean), 2.0);
    EXPECT_LT(d.worstBlock, 25.0);
    // Two empty pictures would agree perfectly, so the scene must also be shown to have been
    // drawn.
    EXPECT_GT(cpu.Variety(), 150u);
}

TEST_F(WorldRenderTest, HandMadeTrianglesKeepTheirPlaceAmongShapes) {
    // A mesh of a red rectangle, a green band of hand-made triangles over it and a blue disc
    // over both: the CPU filling draws the band between the two shapes, as the renderer does.
    MainCamera({0.f, 0.f}, 4.f);
    auto& o = engine->CreateObject("Layers");
    ql::WorldMesh& m = o.AddComponent<ql::ShapeRenderer>().Edit();
    m.Rect({-3.f, -2.f, 6.f, 4.f}, ql::Colors::Red, ql::Colors::Red);
    const ql::Color green{0.f, 1.f, 0.f, 1.f};
    // The rectangle's vertices are already in the mesh, so the band's indices have to start after
    // them; counting from 0 would draw the rectangle's corners instead.
    const int base = static_cast<int>(m.vertices.size());
    for (ql::Vec2 p : {ql::Vec2{-3.f, -0.5f}, ql::Vec2{3.f, -0.5f}, ql::Vec2{3.f, 0.5f}, ql::Vec2{-3.f, 0.5f}})
        m.vertices.push_back({p, {}, green});
    // Two triangles that share the diagonal from the first corner to the third make up the band.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Added last because parts of one mesh cover each other in the order they are added.
    m.Ellipse({0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 1.f, 1.f}, {0.f, 0.f, 1.f, 1.f});
    Frames(1);
    const ql::Camera& cam = *engine->GetSystem<ql::WorldRenderSystem>().MainCamera();
    // The same points must pass in both modes, so the order within the mesh cannot depend on who
    // fills the triangles.
    for (auto mode : {ql::WorldRenderSystem::RasterMode::Auto, ql::WorldRenderSystem::RasterMode::Never}) {
        engine->GetSystem<ql::WorldRenderSystem>().SetRasterMode(mode);
        Picture pic(*engine, dataDir / "layers.png");
        ASSERT_TRUE(pic.ok());
        // The first point lies above the band, the second on the band but outside the disc of
        // radius 1, and the third where all three overlap. The low red and green limits show that
        // nothing shines through from below.
        const SDL_Color red = pic.At(cam.WorldToScreen({-2.f, 1.5f}));
        const SDL_Color band = pic.At(cam.WorldToScreen({-2.f, 0.f}));
        const SDL_Color disc = pic.At(cam.WorldToScreen({0.f, 0.f}));
        EXPECT_GT(red.r, 240);
        EXPECT_GT(band.g, 240);
        EXPECT_LT(band.r, 15);
        EXPECT_GT(disc.b, 240);
        EXPECT_LT(disc.g, 15);
    }
}

TEST_F(WorldRenderTest, GalleryDrawsEveryPuppetAndEffect) {
    RegisterGalleryScene();
    engine->LoadScene("Gallery");
    Frames(120);
    ASSERT_TRUE(engine->IsSceneLoaded("Gallery"));
    auto& world = engine->GetSystem<ql::WorldRenderSystem>();
    // Setting the variable keeps the gallery picture at a chosen path for looking at; without it
    // the picture goes to the test's data folder.
    const char* path = std::getenv("QUILLON_GALLERY_PNG");
    Picture pic(*engine, path ? std::filesystem::path(path) : dataDir / "gallery.png");
    ASSERT_TRUE(pic.ok());
    EXPECT_GT(pic.Variety(), 150u);
    // Culled renderers are not in this count, so at least eight must really be in view.
    EXPECT_GE(world.drawnLastFrame(), 3u + 5u);  // the sample puppets and the effects
    EXPECT_TRUE(engine->Find("SampleKnight"));
    auto* knight = engine->Find("SampleKnight")->GetComponent<ql::Puppet>();
    // The knight must also have an animation current on track 0, which a still picture cannot
    // show.
    ASSERT_TRUE(knight && knight->GetCurrent(0));
}

}  // namespace

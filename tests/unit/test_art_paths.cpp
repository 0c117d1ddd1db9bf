// The resource paths screens load their pictures by: every shipped item, skill, stat and hero kind
// has drawn art of its own, no two alike at icon size, and a path without art shows the
// placeholder with one log line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/ItemDbs.h"
#include "data/MCDbs.h"
#include "data/SkillDbs.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

namespace {

// Filled by Capture, which is a plain function without state of its own. A test that uses it
// clears it first.
std::vector<std::string> gWarnings;
// Log sink that keeps warnings only, so lines of other levels cannot upset the count.
void Capture(ql::Log::Level level, std::string_view line) {
    if (level == ql::Log::Level::Warning) gWarnings.emplace_back(line);
}

// Starts each test from an emptied art registry filled again by RegisterContent. The registry is
// used through static calls, so art added by an earlier test could otherwise still be there.
class ArtPathTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ql::ArtRegistry::Clear();
        RegisterContent();
    }

    /// Every path the shipped records make the screens ask for.
    static std::vector<std::string> ShippedPaths() {
        std::vector<std::string> paths;
        // The path ends in the record's id, so item 12 asks for "Items/Icons/12". Skills and hero
        // kinds work the same way below.
        for (const ItemDb& item : DataRader::Load<ItemDbs>(DataRader::RecordName("ItemDbs")).ItemDbList)
            paths.push_back("Items/Icons/" + std::to_string(item.IdItem));
        for (const SkillDb& skill : DataRader::Load<SkillDbs>(DataRader::RecordName("SkillDbs")).SkillList)
            paths.push_back("Skills/Icons/" + std::to_string(skill.IdSkill));
        // The stat names are listed by hand, not read from records, so a new stat has to be added
        // here to be checked.
        for (const char* stat : {"DameAtk", "CristUp", "Vamp", "AMIncrease", "HpIncrease", "MRIncrease", "DodgeIncrease"})
            paths.push_back(std::string("UI/Items/Icons/") + stat);
        for (const MCDb& kind : DataRader::Load<MCDbs>(DataRader::RecordName("MCDbs")).MC)
            paths.push_back("Player/Default/" + std::to_string(kind.IdMC));
        return paths;
    }
};

}  // namespace

// First checks that every path has art, then draws all icons on one sheet and compares them pair
// by pair.
TEST_F(ArtPathTest, EveryShippedPathHasArtAndNoTwoIconsLookAlikeAt64Pixels) {
    const std::vector<std::string> paths = ShippedPaths();
    // Guards against records that load empty, which would let the loops below pass without
    // checking anything.
    ASSERT_GT(paths.size(), 50u);
    for (const std::string& path : paths) EXPECT_TRUE(ql::ArtRegistry::Has(path)) << path;
    EXPECT_TRUE(ql::ArtRegistry::Has("UI/Items/Icons/ground"));
    EXPECT_TRUE(ql::ArtRegistry::Has("Player/Animators/3"));
    EXPECT_TRUE(ql::ArtRegistry::Has("UI/Items/Icons/12")) << "the item detail shows the row's icon";

    // Lay every icon out on a grid of 64-pixel cells and compare the cells pixel by pixel.
    constexpr int kCell = 64, kStep = 72, kPerRow = 1280 / kStep;
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    for (size_t i = 0; i < paths.size(); ++i) {
        auto& cell = engine->CreateObject(paths[i], &canvas);
        // A row holds 1280 / 72 = 17 cells. Icon 20 lands in column 3 of row 1, at x = 216, y =
        // 72. The 8 spare pixels keep neighbours apart.
        const float x = static_cast<float>((i % kPerRow) * kStep), y = static_cast<float>((i / kPerRow) * kStep);
        cell.AddComponent<ql::UIRect>().At({0, 0}, {x, y}, {kCell, kCell});
        auto& image = cell.AddComponent<ql::Image>();
        image.shape = ql::Image::Shape::None;
        image.paint = ql::ArtRegistry::Find(paths[i]);
    }
    // Ten rows of 72 pixels fit into the height of 720, so the sheet has room for 170 icons. More
    // paths than that need a larger surface.
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    // Black, so that pixels an icon leaves empty do not count as lit below.
    renderer->SetClearColor(ql::Color{0, 0, 0, 1});
    engine->Render(*renderer);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which is what the
    // offsets in cellPixels rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgba);
    // Copies one cell as 64 * 64 * 3 = 12288 colour values and leaves out alpha. Rows are found
    // through the pitch because a surface may pad them. The grid arithmetic must match the layout
    // above.
    auto cellPixels = [&](size_t i) {
        std::vector<int> px;
        const int x0 = static_cast<int>((i % kPerRow) * kStep), y0 = static_cast<int>((i / kPerRow) * kStep);
        for (int y = y0; y < y0 + kCell; ++y)
            for (int x = x0; x < x0 + kCell; ++x)
                for (int c = 0; c < 3; ++c) px.push_back(static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + c]);
        return px;
    };
    std::vector<std::vector<int>> cells;
    for (size_t i = 0; i < paths.size(); ++i) cells.push_back(cellPixels(i));
    // The cells are copies by now. cellPixels reads this surface and must not be called after this
    // point.
    SDL_FreeSurface(rgba);
    for (size_t a = 0; a < cells.size(); ++a) {
        long lit = 0;
        for (int v : cells[a]) lit += v > 40;
        // More than 1228 of the 12288 values, about a tenth, must be brighter than 40.
        EXPECT_GT(lit, 64 * 64 * 3 / 10) << paths[a] << " draws next to nothing";
        // Starting at a + 1 compares each pair once and never an icon with itself.
        for (size_t b = a + 1; b < cells.size(); ++b) {
            long differ = 0;
            for (size_t k = 0; k < cells[a].size(); k += 3) {
                const int d = std::abs(cells[a][k] - cells[b][k]) + std::abs(cells[a][k + 1] - cells[b][k + 1]) +
                              std::abs(cells[a][k + 2] - cells[b][k + 2]);
                // A pixel counts as different when its three channels together differ by more than
                // 90 out of a possible 765, so slight shading does not count.
                differ += d > 90;
            }
            // More than 204 of the 4096 pixels, about 5 %, have to differ.
            EXPECT_GT(differ, 64 * 64 / 20) << paths[a] << " and " << paths[b] << " look alike";
        }
    }
}

TEST_F(ArtPathTest, APathWithoutArtShowsThePlaceholderAndLogsOnce) {
    gWarnings.clear();
    const auto previous = ql::Log::SetSink(&Capture);
    // The first path comes again at the end: four requests, but only three lines expected in the
    // log.
    for (const char* path : {"Items/Icons/999", "Skills/Icons/banana", "Nowhere/at/all", "Items/Icons/999"}) {
        const ql::Image::Paint art = ql::ArtRegistry::Find(path);
        ASSERT_TRUE(art) << path << ": something is always drawn";
        // Asking for the art must not register the placeholder under the missing path.
        EXPECT_FALSE(ql::ArtRegistry::Has(path));
    }
    ql::Log::SetSink(previous);
    ASSERT_EQ(gWarnings.size(), 3u) << "one line for each missing path, however often it is asked for";
    EXPECT_NE(gWarnings[0].find("Items/Icons/999"), std::string::npos);
}

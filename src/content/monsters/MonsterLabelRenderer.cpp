/*
 * Turns the text of a Text component into a mesh of stroked digits and draws it in the world.
 * Awake finds the Text, and both bounds and Draw go through Rebuild, which calls Figures only when
 * the text, size or weight has changed. Colour is left out of the mesh and applied at drawing
 * time, so fading a label costs no rebuild.
 */
#include "content/monsters/MonsterLabelRenderer.h"

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/WorldDrawList.h"
#include "platform/ui/Text.h"

using ql::Vec2;

namespace {

/// One figure: strokes (open polylines unless closed) on a cell 0.6 wide and 1 high.
struct Figure {
    std::vector<std::vector<Vec2>> strokes;
    // Runs parallel to strokes: one flag for each, read by the same index.
    std::vector<bool> closed;
};

std::vector<Vec2> Oval(Vec2 c, Vec2 r) { return ql::WorldMesh::EllipsePoints(c, r, 20); }

// Half a turn about the cell's centre (0.3, 0.5), which makes the 9 out of the 6: (0.5, 0.95) goes
// to (0.1, 0.05).
std::vector<Vec2> Turned(const std::vector<Vec2>& pts) {
    std::vector<Vec2> out;
    for (Vec2 p : pts) out.push_back({0.6f - p.x, 1.f - p.y});
    return out;
}

const Figure* FigureFor(char ch) {
    // Built once and kept, so the returned pointers stay valid. Index 10 is the minus sign.
    static const std::array<Figure, 11> figures = [] {
        std::array<Figure, 11> f;
        f[0] = {{Oval({0.3f, 0.5f}, {0.27f, 0.48f})}, {true}};
        f[1] = {{{{0.1f, 0.78f}, {0.34f, 1.f}, {0.34f, 0.f}}}, {false}};
        f[2] = {{{{0.05f, 0.76f}, {0.14f, 0.94f}, {0.3f, 1.f}, {0.46f, 0.95f}, {0.55f, 0.8f}, {0.52f, 0.62f}, {0.05f, 0.f}, {0.58f, 0.f}}},
                {false}};
        f[3] = {{{{0.06f, 0.9f}, {0.28f, 1.f}, {0.48f, 0.94f}, {0.55f, 0.78f}, {0.47f, 0.6f}, {0.26f, 0.53f}, {0.49f, 0.46f},
                  {0.57f, 0.26f}, {0.49f, 0.07f}, {0.28f, 0.f}, {0.05f, 0.08f}}},
                {false}};
        f[4] = {{{{0.46f, 0.f}, {0.46f, 1.f}, {0.03f, 0.3f}, {0.6f, 0.3f}}}, {false}};
        f[5] = {{{{0.55f, 1.f}, {0.11f, 1.f}, {0.06f, 0.56f}, {0.3f, 0.62f}, {0.5f, 0.55f}, {0.58f, 0.32f}, {0.5f, 0.08f},
                  {0.29f, 0.f}, {0.05f, 0.08f}}},
                {false}};
        const std::vector<Vec2> six{{0.5f, 0.95f}, {0.3f, 1.f},   {0.12f, 0.88f}, {0.04f, 0.55f}, {0.06f, 0.2f},
                                    {0.2f, 0.02f}, {0.38f, 0.f},  {0.54f, 0.12f}, {0.58f, 0.32f}, {0.48f, 0.5f},
                                    {0.3f, 0.56f}, {0.12f, 0.48f}, {0.05f, 0.34f}};
        f[6] = {{six}, {false}};
        f[7] = {{{{0.03f, 1.f}, {0.58f, 1.f}, {0.22f, 0.f}}}, {false}};
        f[8] = {{Oval({0.3f, 0.77f}, {0.21f, 0.22f}), Oval({0.3f, 0.28f}, {0.27f, 0.27f})}, {true, true}};
        f[9] = {{Turned(six)}, {false}};
        f[10] = {{{{0.1f, 0.5f}, {0.5f, 0.5f}}}, {false}};
        return f;
    }();
    if (ch >= '0' && ch <= '9') return &figures[static_cast<size_t>(ch - '0')];
    if (ch == '-') return &figures[10];
    return nullptr;
}

}  // namespace

ql::WorldMesh MonsterLabelRenderer::Figures(const std::string& text, float height, float width) {
    ql::WorldMesh rim, ink;
    // A cell is 0.6 wide plus a gap of 0.12; the total drops the gap after the last figure. "25"
    // at height 1 is 1.44 - 0.12 = 1.32 wide and starts at -0.66.
    const float advance = 0.72f * height;
    const float total = advance * static_cast<float>(text.size()) - 0.12f * height;
    float x = -total * 0.5f;
    const ql::Color dark{0.12f, 0.05f, 0.08f, 0.9f};
    for (char ch : text) {
        if (const Figure* f = FigureFor(ch))
            for (size_t i = 0; i < f->strokes.size(); ++i) {
                std::vector<Vec2> pts;
                for (Vec2 p : f->strokes[i]) pts.push_back({x + p.x * height, (p.y - 0.5f) * height});
                // The rim is 1.9 times the stroke width, so 0.45 of a stroke shows on either side
                // of the white.
                rim.Outline(pts, width * height * 1.9f, dark, f->closed[i]);
                ink.Outline(pts, width * height, ql::Colors::White, f->closed[i]);
            }
        // Also runs for characters without a figure, which is what leaves their gap.
        x += advance;
    }
    // All white strokes go on after all rims; otherwise the rim of one figure could cover the edge
    // of its neighbour.
    rim.Append(ink);
    return rim;
}

// Looked up just once, so the Text must already be on the object. Without one the mesh stays empty
// and nothing is drawn.
void MonsterLabelRenderer::Awake() { text_ = gameObject().GetComponent<ql::Text>(); }

void MonsterLabelRenderer::Rebuild() {
    if (!text_) return;
    if (text_->text == builtText_ && text_->fontSize == builtSize_ && text_->bold == builtBold_) return;
    builtText_ = text_->text;
    builtSize_ = text_->fontSize;
    builtBold_ = text_->bold;
    // Converts canvas pixels to world units: size 30 gives 0.72 * 30 / 77.1, about 0.28 high. Bold
    // only thickens the strokes.
    mesh_ = Figures(builtText_, 0.72f * builtSize_ / kPixelsPerUnit, builtBold_ ? 0.17f : 0.12f);
}

ql::Rect MonsterLabelRenderer::bounds() const {
    // Bounds may be asked for before the first Draw, so the cached mesh is refreshed here too,
    // despite the const.
    const_cast<MonsterLabelRenderer*>(this)->Rebuild();
    return mesh_.empty() ? ql::Rect{} : WorldBoundsOf(mesh_.Bounds());
}

void MonsterLabelRenderer::Draw(ql::WorldDrawList& list) {
    Rebuild();
    if (mesh_.empty() || !text_) return;
    // The product lets either colour hide the label: an alpha of 0 in one is enough to skip
    // drawing.
    const ql::Color tint = text_->color * color;
    if (tint.a <= 0.f) return;
    list.AddMesh(mesh_, list.view() * transform().LocalToWorld(), ql::WorldColorEffect::From(tint, properties()));
}

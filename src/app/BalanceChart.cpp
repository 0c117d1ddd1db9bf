/*
 * Turns the summary cells into one picture, with grouped win-rate bars above and lines of seconds
 * left below. Save indexes the cells by level and hero, lays out two panels over the same level
 * slots and paints their shapes through a Painter. Axis and legend texts are collected as labels
 * on the way and drawn once the painter has been flushed, so they come after the shapes. Saving
 * the picture is the last step; a failure returns false with a reason in error.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/ChartStyle.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer2D.h"

namespace BalanceChart {
namespace {

using ql::Color;
using ql::Rect;
using ql::Vec2;

using namespace ChartStyle;
const Color kBad = Color::Hex(0xFF4A4A);

struct Label {
    Rect box;
    std::string text;
    ql::TextAlign align;
};

// Where one panel lies and which levels share its width. Slot divides by the number of levels, so
// neither helper may be used before the empty case is ruled out. With 20 levels on a width of 1160
// a slot is 58 wide, and the first level's centre lies 29 from the left edge.
struct Frame {
    Rect plot;
    std::vector<int> levels;
    std::vector<int> heroes;
    float Slot() const { return plot.w / static_cast<float>(levels.size()); }
    float LevelX(size_t i) const { return plot.x + Slot() * (static_cast<float>(i) + 0.5f); }
};

// Draws ticks + 1 grid lines, from 0 at the bottom to top at the upper edge. For top 100 and 4
// ticks the labels run 0%, 25%, 50%, 75%, 100%. ticks is a divisor and must be above zero.
void Axes(ql::Painter& p, const Frame& f, float top, int ticks, const std::string& unit,
          std::vector<Label>& labels) {
    for (int i = 0; i <= ticks; ++i) {
        const float y = f.plot.y + f.plot.h * (1.f - static_cast<float>(i) / ticks);
        p.Rect({f.plot.x, y, f.plot.w, 1.f}, kGrid);
        const float v = top * static_cast<float>(i) / ticks;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g%s", std::round(v * 10.f) / 10.f, unit.c_str());
        labels.push_back({{f.plot.x - 70.f, y - 10.f, 62.f, 20.f}, buf, ql::TextAlign::Right});
    }
    p.Rect({f.plot.x, f.plot.y + f.plot.h, f.plot.w, 2.f}, kDim);
    // Level numbers under every slot while they fit, else every n-th.
    const size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil(28.f / f.Slot())));
    // With 100 levels a slot is 11.6 wide; 28 / 11.6 rounds up to 3, so the first, fourth and
    // seventh levels are numbered, and so on.
    for (size_t i = 0; i < f.levels.size(); i += every)
        labels.push_back({{f.LevelX(i) - 20.f, f.plot.y + f.plot.h + 4.f, 40.f, 18.f}, std::to_string(f.levels[i]), ql::TextAlign::Center});
}

}  // namespace

bool Save(const std::vector<BalanceMatrix::Cell>& cells, int mode, int runs, const std::filesystem::path& file, std::string& error) {
    auto renderer = ql::Renderer2D::CreateOffscreen(ql::Renderer2D::LogicalWidth, ql::Renderer2D::LogicalHeight);
    if (!renderer) {
        error = "cannot make an offscreen surface for the chart";
        return false;
    }
    std::set<int> levelSet, heroSet;
    std::map<std::pair<int, int>, const BalanceMatrix::Cell*> at;
    int failures = 0;
    for (const auto& c : cells) {
        levelSet.insert(c.level);
        heroSet.insert(c.hero);
        // Points into the caller's vector, which does not change during the drawing. Of two cells
        // with the same level and hero, the later one is drawn.
        at[{c.level, c.hero}] = &c;
        failures += c.failures;
    }
    Frame win{{90.f, 92.f, 1160.f, 230.f}, {levelSet.begin(), levelSet.end()}, {heroSet.begin(), heroSet.end()}};
    Frame left{{90.f, 420.f, 1160.f, 230.f}, win.levels, win.heroes};
    // Has to come before the first use of Slot, which would divide by zero levels.
    if (win.levels.empty()) {
        error = "no runs to chart";
        return false;
    }

    renderer->SetClearColor(Color::Hex(0x161A24));
    renderer->BeginFrame();
    ql::Painter p;
    std::vector<Label> labels;

    // Win rate: grouped bars, one per hero kind, in each level's slot.
    Axes(p, win, 100.f, 4, "%", labels);
    // A fifth of the slot stays free as the gap between levels. With 20 levels and 3 heroes the
    // group is 46.4 wide and each bar about 15.5.
    const float group = win.Slot() * 0.8f;
    const float bar = group / static_cast<float>(win.heroes.size());
    for (size_t li = 0; li < win.levels.size(); ++li) {
        bool failed = false;
        for (size_t hi = 0; hi < win.heroes.size(); ++hi) {
            auto it = at.find({win.levels[li], win.heroes[hi]});
            if (it == at.end()) continue;
            const auto& c = *it->second;
            failed |= c.failures > 0;
            const float h = win.plot.h * static_cast<float>(c.WinRate());
            const float x = win.LevelX(li) - group * 0.5f + bar * static_cast<float>(hi);
            const Color col = HeroColor(c.hero);
            // A win rate of zero still gets a faint stub 1.5 high, which tells a pair that was
            // played and not won from one that has no cell and leaves a gap.
            p.Rect({x + 0.5f, win.plot.y + win.plot.h - std::max(h, 1.5f), std::max(bar - 1.f, 1.f), std::max(h, 1.5f)},
                   h > 0.f ? col : col.WithAlpha(0.35f));
        }
        if (failed) p.Circle({win.LevelX(li), win.plot.y + win.plot.h + 28.f}, 4.f, kBad);
    }

    // Time left when won: a line per hero kind over the levels where it won at all.
    float most = 0.f;
    for (const auto& c : cells) most = std::max(most, static_cast<float>(c.meanTimeLeft));
    constexpr int kTimeTicks = 5;
    const float top = static_cast<float>(NiceStep(most, kTimeTicks)) * kTimeTicks;
    Axes(p, left, top, kTimeTicks, "s", labels);
    for (int hero : left.heroes) {
        const Color col = HeroColor(hero);
        bool havePrev = false;
        Vec2 prev;
        for (size_t li = 0; li < left.levels.size(); ++li) {
            auto it = at.find({left.levels[li], hero});
            // A level without a win has no mean time and also breaks the line: wins on levels 3
            // and 5 but not on 4 give two dots with no line across 4.
            if (it == at.end() || it->second->wins == 0) {
                havePrev = false;
                continue;
            }
            const Vec2 pt{left.LevelX(li), left.plot.y + left.plot.h * (1.f - static_cast<float>(it->second->meanTimeLeft) / top)};
            if (havePrev) p.Line(prev, pt, 2.5f, col);
            p.Circle(pt, 4.f, col);
            prev = pt;
            havePrev = true;
        }
    }

    // Legend swatches.
    float lx = 760.f;
    for (int hero : win.heroes) {
        p.RoundedRect({lx, 30.f, 16.f, 16.f}, 3.f, HeroColor(hero), HeroColor(hero));
        labels.push_back({{lx + 22.f, 28.f, 80.f, 20.f}, HeroName(hero), ql::TextAlign::Left});
        lx += 96.f;
    }
    p.Flush(*renderer);

    renderer->DrawText("Quillon balance", {24.f, 14.f, 500.f, 34.f}, 26.f, true, kInk, ql::TextAlign::Left, false);
    const std::string sub = std::to_string(runs) + " bot runs, " + (mode == 2 ? "hard" : "normal") + " mode" +
                            (failures ? ", " + std::to_string(failures) + " failed (red dots)" : std::string());
    renderer->DrawText(sub, {24.f, 46.f, 700.f, 22.f}, 16.f, false, kDim, ql::TextAlign::Left, false);
    renderer->DrawText("Win rate per level", {90.f, 70.f, 600.f, 20.f}, 17.f, true, kInk, ql::TextAlign::Left, false);
    renderer->DrawText("Seconds left on the clock when won (mean)", {90.f, 396.f, 700.f, 20.f}, 17.f, true, kInk, ql::TextAlign::Left,
                       false);
    bool anyWin = false;
    for (const auto& c : cells) anyWin |= c.wins > 0;
    if (!anyWin)
        renderer->DrawText("no run was won", left.plot, 20.f, false, kDim, ql::TextAlign::Center, false);
    renderer->DrawText("level", {1190.f, 676.f, 60.f, 18.f}, 14.f, false, kDim, ql::TextAlign::Right, false);
    for (const Label& l : labels) renderer->DrawText(l.text, l.box, 14.f, false, kDim, l.align, false);
    if (!renderer->SaveScreenshot(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace BalanceChart

/*
 * Turns the finished runs of a matrix into one picture with a large panel for levels and four
 * small ones for balances. A first pass over the successful runs finds the ranges the panels
 * share: the longest time, the last level and the peak of each balance. Later passes draw the
 * curves through Plot, which maps hours and values to pixels. Shapes collect in one Painter that
 * is flushed before any text is drawn, so labels met along the way wait in a list until then.
 * Failed runs are skipped in each pass and only counted in the subtitle.
 */
#include "app/CampaignChart.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/ChartStyle.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer2D.h"

namespace CampaignChart {
namespace {

using ql::Color;
using ql::Rect;
using ql::Vec2;

using namespace ChartStyle;

// A text put aside while shapes are being collected; Save draws them all after the flush, so grid
// lines and curves do not cover them.
struct Label {
    Rect box;
    std::string text;
    float size;
    ql::TextAlign align;
};

// Rounds to one decimal, and %g then drops a trailing zero: 2.04 gives "2" and 2.56 gives "2.6".
// %g keeps six significant digits, so values from a million up turn to exponent form.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 10.0) / 10.0);
    return buf;
}

/// A plot: x is hours, y a value from 0 to `top`.
struct Plot {
    Rect box;
    double hours;
    double top;
    // Screen y grows downward, hence the 1 minus the share. In a box with y 96 and height 250,
    // value 15 of top 30 lands at 96 + 125 = 221. Values outside 0 to `top` stick to the edge, but
    // hours are not clamped. Both `hours` and `top` must be above zero, as they are divisors.
    Vec2 At(double h, double v) const {
        return {box.x + box.w * static_cast<float>(h / hours), box.y + box.h * (1.f - static_cast<float>(std::clamp(v / top, 0.0, 1.0)))};
    }
    void Axes(ql::Painter& p, int yTicks, std::vector<Label>& labels, bool hourLabels) const {
        // Counts from the bottom line up, both ends included: with top 30 and 6 ticks the labels
        // read 0, 5, 10 and so on to 30.
        for (int i = 0; i <= yTicks; ++i) {
            const float y = box.y + box.h * (1.f - static_cast<float>(i) / yTicks);
            p.Rect({box.x, y, box.w, 1.f}, kGrid);
            // The box ends 6 pixels left of the plot and is centred on its grid line, 9 pixels to
            // each side.
            labels.push_back({{box.x - 58.f, y - 9.f, 52.f, 18.f}, Num(top * i / yTicks), 13.f, ql::TextAlign::Right});
        }
        p.Rect({box.x, box.y + box.h, box.w, 2.f}, kDim);
        if (!hourLabels) return;
        const double step = NiceStep(hours, 6);
        // The small allowance keeps the last tick when repeated adding has carried h a hair past
        // `hours`.
        for (double h = 0.0; h <= hours + 1e-9; h += step) {
            const float x = box.x + box.w * static_cast<float>(h / hours);
            p.Rect({x, box.y, 1.f, box.h}, kGrid);
            labels.push_back({{x - 30.f, box.y + box.h + 4.f, 60.f, 16.f}, Num(h), 13.f, ql::TextAlign::Center});
        }
    }
};

double Hours(double seconds) { return seconds / 3600.0; }

}  // namespace

bool Save(const std::vector<CampaignMatrix::Run>& runs, const std::string& policy, const std::filesystem::path& file, std::string& error) {
    auto renderer = ql::Renderer2D::CreateOffscreen(ql::Renderer2D::LogicalWidth, ql::Renderer2D::LogicalHeight);
    if (!renderer) {
        error = "cannot make an offscreen surface for the chart";
        return false;
    }
    double hours = 0.0;
    // Starting at 1 keeps the top of the level panel above zero, which Plot::At divides by.
    int lastLevel = 1, ok = 0;
    double most[4] = {0, 0, 0, 0};
    // A set gives the legend one entry per hero, in ascending order, however many seeds were
    // played.
    std::set<int> heroes;
    for (const auto& r : runs) {
        if (!r.ok) continue;
        ++ok;
        heroes.insert(r.hero);
        hours = std::max(hours, Hours(r.summary.simSeconds));
        lastLevel = std::max(lastLevel, r.summary.lastLevel);
        for (const auto& a : r.attempts) {
            const auto& b = a.balances;
            most[0] = std::max(most[0], static_cast<double>(b.coin));
            most[1] = std::max(most[1], static_cast<double>(b.gem));
            most[2] = std::max(most[2], static_cast<double>(b.power));
            most[3] = std::max(most[3], static_cast<double>(b.energy));
        }
    }
    // Without a single summary there is no time range to draw, so nothing is written.
    if (ok == 0) {
        error = "no campaign gave a summary to chart";
        return false;
    }
    // Rounds the time range up to a whole number of steps. If the step for 23 h is 5, ceil(4.6) =
    // 5 steps give 25 h. The floor of 0.1 keeps the range above zero when the runs took almost no
    // time.
    hours = NiceStep(std::max(hours, 0.1), 6) * std::ceil(std::max(hours, 0.1) / NiceStep(std::max(hours, 0.1), 6));

    renderer->SetClearColor(Color::Hex(0x161A24));
    renderer->BeginFrame();
    ql::Painter p;
    std::vector<Label> labels;

    const Plot progress{{80.f, 96.f, 1170.f, 250.f}, hours, static_cast<double>(lastLevel)};
    progress.Axes(p, 6, labels, true);
    for (const auto& r : runs) {
        if (!r.ok) continue;
        const Color col = HeroColor(r.hero).WithAlpha(0.85f);
        // Level reached is the highest level won so far: a step line over the attempts.
        int reached = 0;
        Vec2 prev = progress.At(0.0, 0.0);
        for (const auto& a : r.attempts) {
            // A lost attempt, or a win on a level already passed, leaves `reached` as it was, so
            // the line runs flat over it.
            if (a.win) reached = std::max(reached, a.level);
            const Vec2 at = progress.At(Hours(a.simSeconds), reached);
            // Across at the old level first, then up at the moment of the win; one slanted line
            // would suggest progress between attempts.
            p.Line(prev, {at.x, prev.y}, 2.f, col);
            p.Line({at.x, prev.y}, at, 2.f, col);
            prev = at;
        }
        // The last stretch goes to the summary's own clock, which covers time spent after the last
        // attempt.
        const Vec2 end = progress.At(Hours(r.summary.simSeconds), r.summary.levelReached);
        p.Line(prev, end, 2.f, col);
        if (r.summary.stop == "wall" || r.summary.stop == "fault") {
            p.Line({end.x - 6.f, end.y - 6.f}, {end.x + 6.f, end.y + 6.f}, 2.5f, col);
            p.Line({end.x - 6.f, end.y + 6.f}, {end.x + 6.f, end.y - 6.f}, 2.5f, col);
        } else {
            p.Circle(end, 5.f, col);
        }
    }

    static const char* const kBalanceNames[] = {"Gold", "Gems", "Power", "Energy"};
    for (int k = 0; k < 4; ++k) {
        // Four equal steps make the top, so the four grid intervals fall on multiples of the step:
        // a step of 50 gives 0, 50, 100, 150 and 200. The floor of 1 covers a balance that stayed
        // at zero.
        const double top = NiceStep(std::max(most[k], 1.0), 4) * 4;
        // Panels start 300 pixels apart and are 240 wide; the gap of 60 holds the tick labels,
        // which reach 58 pixels to the left of a box.
        const Plot plot{{80.f + k * 300.f, 430.f, 240.f, 220.f}, hours, top};
        plot.Axes(p, 4, labels, false);
        labels.push_back({{plot.box.x, plot.box.y - 24.f, 240.f, 20.f}, kBalanceNames[k], 16.f, ql::TextAlign::Left});
        labels.push_back({{plot.box.x, plot.box.y + plot.box.h + 4.f, 120.f, 16.f}, "0 h", 13.f, ql::TextAlign::Left});
        labels.push_back({{plot.box.x + 120.f, plot.box.y + plot.box.h + 4.f, 120.f, 16.f}, Num(hours) + " h", 13.f, ql::TextAlign::Right});
        for (const auto& r : runs) {
            if (!r.ok) continue;
            const Color col = HeroColor(r.hero).WithAlpha(0.7f);
            // The first attempt has no point before it, so a run with one attempt leaves no line
            // here.
            bool first = true;
            Vec2 prev;
            for (const auto& a : r.attempts) {
                const auto& b = a.balances;
                // The order of k must match both `most` and kBalanceNames, or a curve would be
                // scaled or titled as another balance.
                const double v = k == 0 ? b.coin : k == 1 ? b.gem : k == 2 ? b.power : b.energy;
                const Vec2 at = plot.At(Hours(a.simSeconds), v);
                if (!first) p.Line(prev, at, 1.5f, col);
                prev = at;
                first = false;
            }
        }
    }

    float lx = 780.f;
    for (int hero : heroes) {
        p.RoundedRect({lx, 30.f, 16.f, 16.f}, 3.f, HeroColor(hero), HeroColor(hero));
        // The range test comes before the table is read, so a hero number outside 1 to 5 shows as
        // "?" and does not index past the names.
        labels.push_back({{lx + 22.f, 28.f, 70.f, 20.f}, hero >= 1 && hero <= 5 ? kHeroNames[hero] : "?", 14.f, ql::TextAlign::Left});
        lx += 92.f;
    }
    p.Flush(*renderer);

    renderer->DrawText("Quillon campaign", {24.f, 14.f, 500.f, 34.f}, 26.f, true, kInk, ql::TextAlign::Left, false);
    const std::string sub = std::to_string(ok) + " campaigns played by the bot, " + policy + " spending" +
                            (ok < static_cast<int>(runs.size()) ? ", " + std::to_string(runs.size() - ok) + " failed" : std::string());
    renderer->DrawText(sub, {24.f, 46.f, 700.f, 22.f}, 16.f, false, kDim, ql::TextAlign::Left, false);
    renderer->DrawText("Level reached against simulated time (hours, waiting included); x: stopped at a wall", {80.f, 72.f, 1000.f, 20.f},
                       17.f, true, kInk, ql::TextAlign::Left, false);
    renderer->DrawText("hours", {1190.f, 366.f, 60.f, 18.f}, 14.f, false, kDim, ql::TextAlign::Right, false);
    renderer->DrawText("Balances after each attempt", {80.f, 382.f, 600.f, 20.f}, 17.f, true, kInk, ql::TextAlign::Left, false);
    for (const Label& l : labels) renderer->DrawText(l.text, l.box, l.size, false, kDim, l.align, false);
    if (!renderer->SaveScreenshot(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace CampaignChart

/*
 * Lays out all entries of MonsterKinds() on a grid of plates and hands each puppet with its label
 * to one GalleryDirector. The grid's height follows from the number of kinds, and the camera is
 * then sized to the grid, so a new kind needs no change here.
 */
#include "content/monsters/MonsterGalleryScene.h"

#include <algorithm>
#include <string>

#include "content/gallery/GalleryDirector.h"
#include "content/gallery/GalleryScene.h"
#include "content/monsters/MonsterKinds.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
constexpr int kColumns = 5;
constexpr float kCellWidth = 4.4f;
constexpr float kCellHeight = 4.2f;
constexpr float kTitle = 0.9f;
/// Bosses are shown smaller so they fit a plate.
constexpr float kBossScale = 0.75f;

}  // namespace

void BuildMonsterGalleryScene(ql::Engine& engine) {
    const auto& kinds = MonsterKinds();
    const int count = static_cast<int>(kinds.size());
    // Rounds up, so a partly filled last row still gets its height: 15 kinds give 3 rows, 16 give
    // 4.
    const int rows = (count + kColumns - 1) / kColumns;
    const float height = kTitle + rows * kCellHeight;
    const float top = height * 0.5f;

    ql::GameObject& camObject = engine.CreateObject("Main Camera");
    camObject.SetTag("MainCamera");
    auto& cam = camObject.AddComponent<ql::Camera>();
    // Takes the larger of the half height needed by the rows and the one needed by the columns on
    // a 16:9 view. With 3 rows that is max(6.85, 6.36), so the height decides.
    cam.orthographicSize = std::max(height * 0.5f + 0.1f, (kColumns * kCellWidth * 0.5f + 0.3f) * 9.f / 16.f);
    cam.backgroundColor = ql::Color::Hex(0x1C1830);

    ql::GameObject& back = engine.CreateObject("Plates");
    auto& plates = back.AddComponent<ql::ShapeRenderer>();
    plates.sortingOrder = -50;
    ql::GameObject& canvas = ql::Canvas::Create(engine, "MonsterGalleryCanvas");
    GalleryLabel(canvas, cam, "Title", {0.f, top - kTitle * 0.45f}, "Monsters", 30.f, ql::Color::Hex(0xF6C453)).bold = true;
    auto& director = engine.CreateObject("GalleryDirector").AddComponent<GalleryDirector>();
    for (int i = 0; i < count; ++i) {
        const MonsterKind& k = kinds[static_cast<size_t>(i)];
        const int r = i / kColumns, c = i % kColumns;
        const float x = (c - (kColumns - 1) * 0.5f) * kCellWidth;
        // Leaves 0.8 below the feet for the label. In the first of 3 rows, feet = 6.75 - 0.9 - 4.2
        // + 0.8 = 2.45.
        const float feet = top - kTitle - (r + 1) * kCellHeight + 0.8f;
        plates.Edit().RoundedRect({x - kCellWidth * 0.5f + 0.1f, feet - 0.7f, kCellWidth - 0.2f, kCellHeight - 0.2f}, 0.25f,
                                  ql::Color::Hex(0x3A2F68, 0.6f), ql::Color::Hex(0x1F1A3C, 0.6f));
        ql::GameObject& o = engine.CreateObject(k.puppet);
        o.transform().SetPosition({x, feet});
        const float s = k.boss ? kBossScale : 1.f;
        o.transform().SetLocalScale({s, s});
        auto& puppet = o.AddComponent<ql::Puppet>();
        puppet.defaultMix = 0.06f;
        // Without puppet data the plate stays empty: no label is made and the director never sees
        // the puppet.
        if (!puppet.SetData(std::string_view(k.puppet))) continue;
        // Cuts the 7 letters of "Monster", so "MonsterBogHound" reads "BogHound". A name shorter
        // than 7 characters would make substr throw.
        director.Add(puppet, &GalleryLabel(canvas, cam, "Label", {x, feet - 0.4f}, k.puppet.substr(7), 14.f, ql::Color::Hex(0xFFF4DC)));
    }
}

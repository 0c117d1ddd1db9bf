#pragma once
#include "platform/core/Vec2.h"

class player;
namespace ql {
class GameObject;
class ScrollRect;
}  // namespace ql

/// The world map both level screens show ("MapMenu" over the hub, "ChooseLevelCampaing" alone):
/// a landscape drifting behind a long meadow that runs through three lands (the Vale, the Crypts,
/// the Obsidian Keep), with the level buttons along a winding trail. The trail is gold as far as
/// the player has come. It scrolls sideways by drag, wheel and the "Horizontal" axis (arrow keys),
/// and opens centred on the next level to play.
///
/// Every place and size of the map is in LevelMap.cpp; the level buttons are spawned from the
/// template "LevelButton" by the screen's LoadLevelControll under the map's "ViewContent".
class LevelMap {
public:
    /// Where the map's view starts: the level screens' top bars are this tall.
    static constexpr float Top = 84.f;
    static constexpr const char* ButtonTemplate = "LevelButton";

    struct View {
        ql::GameObject& viewport;
        /// "ViewContent": the level buttons go under it.
        ql::GameObject& content;
        ql::ScrollRect& scroll;
    };
    /// The landscape over the whole canvas and the scrolling map under the top bar. `profile`
    /// (the screen's profile holder) tells how far the trail is gold and where the map opens.
    static View Build(ql::GameObject& canvas, player* profile);
    /// The not-enough-power panel "PanelBuyPower" (hidden), with its buttons "PressHome" and
    /// "PressBuy" (the level button that opens it answers them).
    static ql::GameObject& BuyPowerPanel(ql::GameObject& canvas);
    /// Registers the level-button template.
    static void RegisterTemplates();

    /// Width of the map for `count` levels, and the centre of level `index` (from 0) in map
    /// pixels from its top-left.
    static float ContentWidth(int count);
    static ql::Vec2 NodeCenter(int index);
};

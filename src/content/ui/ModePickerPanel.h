#pragma once
#include "platform/core/Vec2.h"
#include "platform/ui/Image.h"

class MenuGame;
namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The mode picker's panel, for a menu screen to place (the hub does): the power read-out with
/// the countdown to the next refill ("TimeText"), and the mode buttons "PressModePlay1" (Normal)
/// and "PressModePlay2" (Hard), whose images "NormalModeGameBtn" and "HardModeGameBtn" show the
/// check picture on the chosen mode. The panel carries the MenuGame behaviour.
class ModePickerPanel {
public:
    /// Size of the panel, with or without the back button.
    static ql::Vec2 SizeFor(bool backButton) { return {backButton ? 602.f : 540.f, 176.f}; }

    /// Builds the panel under `parent`, anchored at `at` (0..1 of the parent) with `offset`.
    /// `powerReadout` is the screen's own power read-out (a number followed by "/100"), which must
    /// show the power by the time the panel starts; without one the panel shows its own,
    /// "NangLuongText", for the screen to fill. `backButton` adds "BackMenuGame" at the panel's
    /// left.
    static MenuGame& Build(ql::GameObject& parent, ql::Vec2 at, ql::Vec2 offset, ql::Text* powerReadout = nullptr,
                           bool backButton = false);

    /// The chosen mode's picture: a gold disc with a tick. The other mode's: an empty ring.
    static ql::Image::Paint CheckPicture();
    static ql::Image::Paint NotCheckPicture();
};

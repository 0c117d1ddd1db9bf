#pragma once
#include <string>
#include <string_view>

namespace ql {
class Engine;
}

/// How the menus open other screens: on top of the open scenes, through the loading pop-up, or
/// alone. A screen that is not in the game yet is not loaded; the player gets a notice box saying
/// so instead of a button that does nothing.
class ScreenRoute {
public:
    /// The notice (NotifyDb Id, Type 4: one Ok, the text set by the caller) that says a screen
    /// is not open yet.
    static constexpr int NoticeNotOpenYet = 9;

    /// Loads `scene` on top of the open scenes. False (after the notice) when it does not exist.
    static bool OpenOverlay(ql::Engine& engine, std::string_view scene);
    /// Loads `scene` alone, replacing every open scene (with progress when `async`).
    static bool OpenAlone(ql::Engine& engine, std::string_view scene, bool async = false);
    /// The loading pop-up route: ScenePrev := the active scene, SceneNext := `scene`,
    /// typeLoading := `typeLoading`, then "LoadPopUp" on top, which opens `scene` (0 on top,
    /// 1 alone) and removes itself.
    static bool PopUp(ql::Engine& engine, std::string_view scene, int typeLoading);
    /// Whether the game has a screen of that name.
    static bool Exists(std::string_view scene);
    /// The notice box with "<title> is not open yet…".
    static void NotOpenYet(ql::Engine& engine, std::string_view scene);
    /// The name a player knows a screen by ("Temple", "Gold exchange"); the scene name itself for
    /// one it does not know.
    static std::string Title(std::string_view scene);
};

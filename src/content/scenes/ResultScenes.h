#pragma once

namespace ql {
class Engine;
}

/// The result overlay "winloseMenu" and the house-ad overlay templates ("HouseAdInterstitial",
/// "HouseAdBanner", "HouseAdVideo").
void RegisterResultScenes();

void BuildWinLoseMenuScene(ql::Engine& engine);
void RegisterAdTemplates();

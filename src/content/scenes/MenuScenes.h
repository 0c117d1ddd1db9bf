#pragma once

namespace ql {
class Engine;
}

/// The level screens: the world map "MapMenu" (on top of the hub) and the campaign level choice
/// "ChooseLevelCampaing" (alone), with the level-button template they share.
void RegisterMenuScenes();

void BuildMapMenuScene(ql::Engine& engine);
void BuildChooseLevelCampaingScene(ql::Engine& engine);

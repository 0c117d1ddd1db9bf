#pragma once

namespace ql {
class Engine;
}

/// The incentive overlays: the quest board ("questMenu", also "Quest") and the weekly rewards
/// ("rewardMenu").
void BuildQuestMenuScene(ql::Engine& engine);
void BuildItemRewardScene(ql::Engine& engine);
void RegisterRewardScenes();

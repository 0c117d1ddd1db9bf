#pragma once
#include <optional>
#include <string>

#include "data/MCDb.h"
#include "data/NullableString.h"

/// Process-wide values that live as long as the game runs: navigation between scenes, the level
/// to play, volumes, notice codes and the world scale of level data.
class PublicClass {
public:
    /// World units per level unit: 16.6 world units span the logical screen width of 1280.
    /// Level data (phase bounds, spawn positions) are multiplied by it.
    inline static float dpp = 16.6f / 1280.0f;
    /// The campaign level to play (a CampaingDb::IdCampaing, from 1).
    inline static int level = 1;
    /// The level is being played as a hero trial.
    inline static bool IsTryGame = false;
    /// Sound-effect and music volumes, 0 to 1.
    inline static float sound = 0.4f;
    inline static float music = 0.4f;
    /// The scene to return to when an overlay closes, and the scene the loading overlay or a
    /// confirmed notice opens.
    inline static std::string ScenePrev;
    inline static std::string SceneNext;
    /// How the loading overlay opens SceneNext: 0 on top of the open scenes, 1 alone.
    inline static int typeLoading = 0;
    /// The NotifyDb::Id the confirmation box shows (100, 101, 102 also select special actions).
    inline static int indexNotify = 0;
    /// The code of the alert box's text and OK action.
    inline static int indexAlertShop = 0;
    /// Text shown by a notice of Type 4.
    inline static NullableString stringNotify;
    /// The hero record the temple's detail overlay shows.
    inline static std::optional<MCDb> Player;
};

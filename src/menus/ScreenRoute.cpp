/*
 * Opens screens by name after checking that the scene registry knows them. Each opener returns
 * true once it has asked the engine for a load; for an unknown name it goes through NotOpenYet and
 * returns false. The notice box and the loading pop-up get their input through PublicClass fields,
 * so these are filled in before the scene is loaded.
 */
#include "menus/ScreenRoute.h"

#include <utility>

#include "data/PublicClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"

namespace {
// Looked up by exact, case-sensitive scene name. Several scenes may share a title, as "dailyMenu"
// and "Daily" do.
constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
    {"MapMenu", "The world map"},
    {"ChooseLevelCampaing", "The campaign"},
    {"libraryMenu", "The library"},
    {"UpgradeMenu", "The upgrade hall"},
    {"shopMenu", "The shop"},
    {"dailyMenu", "The daily gift"},
    {"Daily", "The daily gift"},
    {"questMenu", "The quest board"},
    {"Quest", "The quest board"},
    {"rewardMenu", "The weekly rewards"},
    {"skillMenu", "The skill tree"},
    {"Skill", "The item skills"},
    {"SpinWheel", "The lucky wheel"},
    {"settingMenu", "The settings screen"},
    {"BuyEnergy", "The energy exchange"},
    {"BuyCoin", "The gold exchange"},
    {"Inventory", "The inventory"},
    {"Temple", "The temple"},
};
}  // namespace

bool ScreenRoute::Exists(std::string_view scene) { return ql::SceneRegistry::HasScene(scene); }

std::string ScreenRoute::Title(std::string_view scene) {
    for (const auto& [name, title] : kTitles)
        if (name == scene) return std::string(title);
    return std::string(scene);
}

void ScreenRoute::NotOpenYet(ql::Engine& engine, std::string_view scene) {
    // The title opens the sentence, which is why the table's titles begin with a capital: "Temple"
    // gives "The temple is not open yet."
    const std::string text = Title(scene) + " is not open yet. It arrives with a coming update - keep fighting!";
    ql::Log::Info("screen \"" + std::string(scene) + "\" is not in the game yet");
    PublicClass::stringNotify = text;
    PublicClass::indexNotify = NoticeNotOpenYet;
    // The box is checked here instead of being opened through OpenOverlay, which would call back
    // into this method without end if the box itself were unknown. When it is already open, no
    // second copy is loaded.
    if (Exists("NotifyBoxGame") && !engine.IsSceneLoaded("NotifyBoxGame"))
        engine.LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
}

bool ScreenRoute::OpenOverlay(ql::Engine& engine, std::string_view scene) {
    if (!Exists(scene)) {
        NotOpenYet(engine, scene);
        return false;
    }
    engine.LoadScene(scene, ql::LoadSceneMode::Additive);
    return true;
}

bool ScreenRoute::OpenAlone(ql::Engine& engine, std::string_view scene, bool async) {
    if (!Exists(scene)) {
        NotOpenYet(engine, scene);
        return false;
    }
    if (async) engine.LoadSceneAsync(scene, ql::LoadSceneMode::Single);
    else engine.LoadScene(scene, ql::LoadSceneMode::Single);
    return true;
}

bool ScreenRoute::PopUp(ql::Engine& engine, std::string_view scene, int typeLoading) {
    if (!Exists(scene)) {
        NotOpenYet(engine, scene);
        return false;
    }
    const ql::Scene* active = engine.ActiveScene();
    // With no active scene, ScenePrev becomes empty instead of keeping the name from an earlier
    // route.
    PublicClass::ScenePrev = active ? active->name() : std::string();
    PublicClass::SceneNext = std::string(scene);
    PublicClass::typeLoading = typeLoading;
    engine.LoadScene("LoadPopUp", ql::LoadSceneMode::Additive);
    return true;
}

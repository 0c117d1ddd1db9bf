/*
 * Runs the content modules' registration functions in one fixed sequence, and separately gives
 * script code two callbacks onto the record store. RegisterContent keeps no state or guard of its
 * own, so a second call repeats the whole sequence and each module has to cope with that itself;
 * RegisterGameSounds does so with a function-local static.
 */
#include "content/ContentRegistry.h"

#include "content/audio/GameSounds.h"
#include "content/battlefield/BattlefieldContent.h"
#include "content/gallery/GalleryScene.h"
#include "content/heroes/HeroTemplates.h"
#include "content/hud/HudTextPop.h"
#include "content/monsters/MonsterTemplates.h"
#include "content/items/ItemContent.h"
#include "content/scenes/CharacterScenes.h"
#include "content/scenes/EconomyScenes.h"
#include "content/scenes/LaunchScenes.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/NoticeScenes.h"
#include "content/scenes/PauseScenes.h"
#include "content/scenes/ProgressionScenes.h"
#include "content/scenes/ResultScenes.h"
#include "content/scenes/RewardScenes.h"
#include "content/scenes/SettingScenes.h"
#include "content/ui/ArtPaths.h"
#include "data/RecordRegistry.h"

void RegisterContent() {
    RegisterGameSounds();
    RegisterBattlefieldContent();
    RegisterGalleryScene();
    RegisterHeroTemplates();
    RegisterMonsterTemplates();
    RegisterLaunchScenes();
    RegisterMenuScenes();
    RegisterCharacterScenes();
    RegisterNoticeScenes();
    RegisterPauseScenes();
    RegisterProgressionScenes();
    RegisterSettingScenes();
    RegisterRewardScenes();
    RegisterResultScenes();
    RegisterEconomyScenes();
    ItemContent::Register();
    HudTextPop::Register();
    RegisterArtPaths();
}

// Replaces whatever both arguments held. The lambdas capture nothing, so the stored functions do
// not depend on this call's arguments or locals once it returns. RecordRegistry's bool result and
// its error text reach the caller unchanged.
void BindRecordAccess(
    std::function<bool(const std::string&, const std::string&, std::string&, std::string&)>& get,
    std::function<bool(const std::string&, const std::string&, const std::string&, std::string&)>& set) {
    get = [](const std::string& cls, const std::string& field, std::string& value, std::string& error) {
        return RecordRegistry::Get(cls, field, value, error);
    };
    set = [](const std::string& cls, const std::string& field, const std::string& value, std::string& error) {
        return RecordRegistry::Set(cls, field, value, error);
    };
}

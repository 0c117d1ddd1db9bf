/*
 * Runs the hub: Start loads the profile and the quests and then works through the advert, badge,
 * power and read-out steps, while the button operations open overlays or toggle panels. The two
 * load results are kept as flags, and steps that need a record test them first, so a failed load
 * skips only what depends on it. Kill and death counts come from the preference store, the score
 * and the balances from the loaded profile.
 */
#include "menus/ControlUIMainMenu.h"

#include <exception>

#include "data/PrefKeys.h"
#include "data/QuestDbs.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "economy/GiftDays.h"
#include "economy/PowerRegen.h"
#include "menus/ScreenRoute.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"
#include "platform/host/UrlOpener.h"
#include "platform/ui/Text.h"
#include "services/AdGate.h"
#include "services/Ads.h"

namespace {
using ql::PreferenceStore;

// Turns a missing holder or a standard exception from Load into a logged error and false, so that
// the rest of Start still runs.
template <class Holder>
bool TryLoad(Holder* holder, const char* what) {
    if (!holder) {
        ql::Log::Error(std::string("hub: no ") + what + " holder on its object");
        return false;
    }
    try {
        holder->Load();
        return true;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("hub: cannot load ") + what + ": " + e.what());
        return false;
    }
}
}  // namespace

void ControlUIMainMenu::Awake() {
    if (!MyPlayer) MyPlayer = gameObject().GetComponent<player>();
    if (!QuestDb) QuestDb = gameObject().GetComponent<quest>();
}

void ControlUIMainMenu::Start() {
    // Both loads come first because later steps read their flags.
    profileLoaded_ = TryLoad(MyPlayer, "PlayerDb");
    questsLoaded_ = TryLoad(QuestDb, "QuestDbs");
    CountInterstitial();
    ShowQuestBadge();
    // Must come before ShowBalances, or the read-out would lack the power credited here.
    CatchUpPower();
    ShowGiftBadge();
    GiftDays::AdvanceLuckyDay();
    ShowBalances();
    PreferenceStore::SetInt(PrefKeys::IsBuyNotGem, 0);
}

void ControlUIMainMenu::CountInterstitial() {
    // This call also counts the visit, so it has to run once per start even when no advert
    // follows.
    if (!AdGate::CountVisit(PrefKeys::CountAdmodMainMenu, 4)) return;
    ql::Log::Info("show ads");
    Ads::Get().ShowInterstitial();
}

bool ControlUIMainMenu::CheckIsGetQuest(const QuestDbs& quests, int IdQuest) const {
    // Ids count from 1. With five quests, 1 to 5 pass, while 0 and 6 are logged and refused before
    // they can index the list.
    if (IdQuest < 1 || IdQuest > static_cast<int>(quests.QuestList.size())) {
        ql::Log::Warning("hub: the quest list has no quest " + std::to_string(IdQuest));
        return false;
    }
    // The position alone selects the record, so the list must be in id order: quest 3 is read from
    // index 2.
    const ::QuestDb& q = quests.QuestList[static_cast<size_t>(IdQuest - 1)];
    // The targets below are plain thresholds that stay met as the counters grow, so this flag is
    // what puts out a quest already paid.
    if (q.Rewarded != 0) return false;
    // Shared by quests 2 and 5: 60 kills meet the first and not the second.
    const int kills = PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0);
    switch (IdQuest) {
        // The flag is tested first because MyPlayer may be null when the load failed.
        case 1: return profileLoaded_ && MyPlayer->Player.Score >= 100;
        case 2: return kills >= 50;
        case 3: return PreferenceStore::GetInt(PrefKeys::CountBOSSDie, 0) >= 1;
        case 4: return PreferenceStore::GetInt(PrefKeys::PlayerDie, 0) >= 1;
        case 5: return kills >= 100;
        default: return false;
    }
}

void ControlUIMainMenu::ShowQuestBadge() {
    // One claimable quest is enough, so the loop returns at the first. Quests that did not load
    // fall through to the normal picture.
    if (questsLoaded_)
        for (const ::QuestDb& q : QuestDb->Quest.QuestList)
            if (CheckIsGetQuest(QuestDb->Quest, q.IdQuest)) {
                SetSprite(btnQuest, ImageGetQuest);
                return;
            }
    SetSprite(btnQuest, ImageQuestNormal);
}

void ControlUIMainMenu::CatchUpPower() {
    if (profileLoaded_) {
        PlayerDb& p = MyPlayer->Player;
        // The gain depends on the time since the last stamp, so it must be worked out before
        // Restamp below moves that stamp.
        const int gain = PowerRegen::HubGain(p.Power, PowerRegen::SecondsSinceStamp());
        // Without a gain the profile is neither changed nor saved.
        if (gain > 0) {
            p.Power = PowerRegen::Add(p.Power, gain);
            MyPlayer->Save();
        }
    }
    // Time spent at or above the top never counts later.
    PowerRegen::Restamp();
}

void ControlUIMainMenu::ShowGiftBadge() {
    // AdvanceGiftDay moves the gift day on as well as choosing the picture. As an argument it runs
    // even when btnGift is null, so it must not be moved behind a null test.
    SetSprite(btnGift, GiftDays::AdvanceGiftDay() ? ImageGetGift : ImageGiftNormal);
}

void ControlUIMainMenu::ShowBalances() {
    if (!profileLoaded_) return;
    const PlayerDb& p = MyPlayer->Player;
    if (TextCoin) TextCoin->text = std::to_string(p.Coin);
    if (TextGem) TextGem->text = std::to_string(p.Gem);
    if (TextPower) TextPower->text = std::to_string(p.Power) + "/100";
}

void ControlUIMainMenu::SetSprite(ql::Image* image, const ql::Image::Paint& sprite) {
    if (image) image->paint = sprite;
}

void ControlUIMainMenu::Show(ql::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void ControlUIMainMenu::OpenShop(int panel) {
    // The panel number reaches the shop through the preference store, so it is written before the
    // scene opens. The gold button passes 1, power 2 and gems 3.
    PreferenceStore::SetInt(PrefKeys::indexPanel, panel);
    ScreenRoute::OpenOverlay(engine(), "shopMenu");
}

void ControlUIMainMenu::actionPlayMenu() { ScreenRoute::OpenOverlay(engine(), "MapMenu"); }
void ControlUIMainMenu::actionLibraryMenu() { ScreenRoute::OpenOverlay(engine(), "libraryMenu"); }
void ControlUIMainMenu::actionUpgradeMenu() { ScreenRoute::OpenOverlay(engine(), "UpgradeMenu"); }
void ControlUIMainMenu::actionShopMenuGame() { OpenShop(1); }
void ControlUIMainMenu::actionBuyMoreGoldShop() { OpenShop(1); }
void ControlUIMainMenu::actionBuyMorePowerShop() { OpenShop(2); }
void ControlUIMainMenu::actionBuyMoreGemShop() { OpenShop(3); }

void ControlUIMainMenu::actionShowDailyMenu() {
    // The badge goes out as soon as the menu is opened, whether or not a gift is then claimed.
    SetSprite(btnGift, ImageGiftNormal);
    ScreenRoute::OpenOverlay(engine(), "dailyMenu");
}

void ControlUIMainMenu::actionShowQuest() { ScreenRoute::OpenOverlay(engine(), "questMenu"); }
void ControlUIMainMenu::PressSkill() { ScreenRoute::OpenOverlay(engine(), "skillMenu"); }
void ControlUIMainMenu::PressShowSpinWheel() { ScreenRoute::OpenOverlay(engine(), "SpinWheel"); }
void ControlUIMainMenu::PressShowSetting() { ScreenRoute::OpenOverlay(engine(), "settingMenu"); }
void ControlUIMainMenu::PressShowPanelSaveGame() { Show(PanelSaveGame, true); }
void ControlUIMainMenu::actionShowNewsGame() { Show(PanelNewsGame, true); }
void ControlUIMainMenu::actionCloseNewsGame() { Show(PanelNewsGame, false); }
void ControlUIMainMenu::actionShowLinkGame() { Show(PanelLinkGame, true); }
void ControlUIMainMenu::PressBackLinkGame() { Show(PanelLinkGame, false); }

void ControlUIMainMenu::PressDowloadNowLinkGame() {
    ql::UrlOpener::Open(linkToStore);
    Show(PanelLinkGame, false);
}

// Loads the hub scene anew instead of uncovering the present one, so Start and its bookkeeping run
// again.
void ControlUIMainMenu::actionBackMenu() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }
void ControlUIMainMenu::actionBackMenuToSceneSelect() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }
void ControlUIMainMenu::SelectCharacter(int) {}

const ql::OperationTable* ControlUIMainMenu::Operations() const {
    using C = ControlUIMainMenu;
    // Each string is the name its operation is looked up by, so it must keep matching the name the
    // buttons use even if the method is renamed.
    static const auto table = ql::OperationTable::Of<C>({
        {"actionPlayMenu", &C::actionPlayMenu},
        {"actionLibraryMenu", &C::actionLibraryMenu},
        {"actionUpgradeMenu", &C::actionUpgradeMenu},
        {"actionShopMenuGame", &C::actionShopMenuGame},
        {"actionBuyMoreGoldShop", &C::actionBuyMoreGoldShop},
        {"actionBuyMorePowerShop", &C::actionBuyMorePowerShop},
        {"actionBuyMoreGemShop", &C::actionBuyMoreGemShop},
        {"actionShowDailyMenu", &C::actionShowDailyMenu},
        {"actionShowQuest", &C::actionShowQuest},
        {"PressSkill", &C::PressSkill},
        {"PressShowSpinWheel", &C::PressShowSpinWheel},
        {"PressShowSetting", &C::PressShowSetting},
        {"PressShowPanelSaveGame", &C::PressShowPanelSaveGame},
        {"actionShowNewsGame", &C::actionShowNewsGame},
        {"actionCloseNewsGame", &C::actionCloseNewsGame},
        {"actionShowLinkGame", &C::actionShowLinkGame},
        {"PressBackLinkGame", &C::PressBackLinkGame},
        {"PressDowloadNowLinkGame", &C::PressDowloadNowLinkGame},
        {"actionBackMenu", &C::actionBackMenu},
        {"actionBackMenuToSceneSelect", &C::actionBackMenuToSceneSelect},
        {"SelectCharacter", &C::SelectCharacter},
    });
    return &table;
}

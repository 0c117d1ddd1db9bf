#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class player;
class quest;
class QuestDbs;
namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The hub, scene "MainMenu": the balances, the daily-gift and quest badges, the news, link and
/// save-game panels and the buttons that open the other screens on top of it. It sits on an object
/// with the holders `player` and `quest`.
///
/// When it starts it runs the game's wall-clock bookkeeping, in this order: it loads the profile
/// and the quests; counts the visit for the interstitial ("CountAdmodMainMenu", every fifth
/// opening, date rule); lights the quest badge when a quest's target is met and not yet rewarded;
/// credits the power earned since "DatePower" (below 100 only; the stamp moves to now either
/// way); lights the gift badge and moves the daily-gift and lucky-wheel days on when 24 hours
/// have passed since their claims; shows gold, gems and power ("/100"); and clears "IsBuyNotGem".
/// A profile that cannot be read is left alone: no power is credited and the read-outs stay as
/// the layout has them.
class ControlUIMainMenu : public ql::Behaviour {
public:
    // Scene values.
    /// Opened by the link panel's download button (an https address; settings key "linkToStore").
    std::string linkToStore;
    ql::Text* TextCoin = nullptr;
    ql::Text* TextGem = nullptr;
    ql::Text* TextPower = nullptr;
    ql::Image::Paint ImageGetGift;
    ql::Image::Paint ImageGiftNormal;
    ql::Image* btnGift = nullptr;
    ql::GameObject* PanelSaveGame = nullptr;
    ql::GameObject* PanelNewsGame = nullptr;
    ql::GameObject* PanelLinkGame = nullptr;
    ql::Image::Paint ImageGetQuest;
    ql::Image::Paint ImageQuestNormal;
    ql::Image* btnQuest = nullptr;

    /// The holders on the same object, loaded when the hub starts.
    player* MyPlayer = nullptr;
    quest* QuestDb = nullptr;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    // Buttons.
    void actionPlayMenu();
    void actionLibraryMenu();
    void actionUpgradeMenu();
    void actionShopMenuGame();
    void actionBuyMoreGoldShop();
    void actionBuyMorePowerShop();
    void actionBuyMoreGemShop();
    void actionShowDailyMenu();
    void actionShowQuest();
    void PressSkill();
    void PressShowSpinWheel();
    void PressShowSetting();
    void PressShowPanelSaveGame();
    void actionShowNewsGame();
    void actionCloseNewsGame();
    void actionShowLinkGame();
    void PressBackLinkGame();
    void PressDowloadNowLinkGame();
    void actionBackMenu();
    void actionBackMenuToSceneSelect();
    void SelectCharacter(int index);

    /// Whether quest `IdQuest` (record IdQuest − 1 of the list) has met its target and is not
    /// rewarded yet: 1 score ≥ 100, 2 kills ≥ 50, 3 a boss, 4 a hero death, 5 kills ≥ 100.
    bool CheckIsGetQuest(const QuestDbs& quest, int IdQuest) const;

    const ql::OperationTable* Operations() const override;

private:
    void CountInterstitial();
    void ShowQuestBadge();
    void CatchUpPower();
    void ShowGiftBadge();
    void ShowBalances();
    void OpenShop(int panel);
    static void SetSprite(ql::Image* image, const ql::Image::Paint& sprite);
    static void Show(ql::GameObject* panel, bool shown);

    bool profileLoaded_ = false;
    bool questsLoaded_ = false;
};

#pragma once
#include <string>
#include <vector>

#include "economy/WheelVideoOffer.h"
#include "platform/core/Behaviour.h"

class player;
namespace ql {
class Button;
class GameObject;
class Text;
}  // namespace ql

/// The lucky wheel, overlay "SpinWheel": eight segments (segment k at k × 45 degrees) and a ladder
/// of spins per lucky day ("NumberQuayThuong"): 1 free, 2 after a rewarded video, 3 to 5 for 30,
/// 50 and 70 gold (twice that on a doubled day, "IndexDayLucky" 2 or more, when prizes double
/// too), 6 none left. Step 5, paid or not, completes the lucky day.
///
/// A spin is settled before the wheel turns: the ladder moves on (stored and flushed first), then
/// the price and the prize go into the profile in one write; the 10-second turn only shows it.
/// So closing the wheel mid-spin or without Claim never gives the same step again, and a kill
/// can at worst use a step up without paying for it or winning; a prize is never paid twice.
class Spins : public ql::Behaviour, public WheelVideoOffer {
public:
    struct Prize {
        enum Kind { Power, Gold, Gem };
        Kind kind;
        int amount;
    };
    static constexpr int SegmentCount = 8;
    static constexpr Prize Prizes[SegmentCount] = {{Prize::Power, 100}, {Prize::Gold, 100}, {Prize::Gem, 5},  {Prize::Gold, 250},
                                                   {Prize::Gold, 10},   {Prize::Power, 20}, {Prize::Gem, 100}, {Prize::Gold, 1000}};
    static constexpr int NoticeVideoOffline = 102;
    static constexpr int AlertNoGold = 11;

    /// The segment a draw of 0..99 lands on.
    static int SegmentFor(int draw);
    /// The price of a ladder step (3 to 5) on a day of kind `indexDay`; 0 for the others.
    static int PriceOf(int step, int indexDay);
    /// The spin button's label for a ladder step.
    static std::string LabelOf(int step, int indexDay);
    /// Skips the video step of the stored ladder (the notice box's "No"); needs no open wheel.
    static void SkipVideoStep();

    inline static Spins* InstanceSpins = nullptr;

    ql::GameObject* obj = nullptr;
    int count = 10;
    float angle = 360.f;
    int numberItem = 0;
    int oldnumberitem = 0;
    bool isfirst = false;
    int _quantity = 0;
    int indexDay = 1;
    int NUMBER_COIN_QUAY_LAN_3 = 30;
    int NUMBER_COIN_QUAY_LAN_4 = 50;
    int NUMBER_COIN_QUAY_LAN_5 = 70;
    player* Player = nullptr;
    ql::Button* spinsbtn = nullptr;
    ql::Button* closebtn = nullptr;
    ql::Text* Spin_price_text = nullptr;
    ql::Text* TextX2Gift = nullptr;
    ql::GameObject* EffectPanel = nullptr;
    /// Where the won prize's icon shows; `icons` holds one per segment, shown one at a time.
    std::vector<ql::GameObject*> icons;
    ql::Text* quantity = nullptr;
    std::vector<ql::GameObject*> spins_effect;
    ql::GameObject* PanelAlerts = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

    void spin();
    void Claim();
    void HideSpins();
    void PressByNumberQuay(int number);
    void actionQuaySpin();
    void ShowAdsVideo();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void actionSkipWatchVideo() override;
    void showTextFromNumerQuay(int number);
    void ResetSpins();
    /// Whether a spin is turning now.
    bool Spinning() const { return spinning_; }

    const ql::OperationTable* Operations() const override;

private:
    int Factor() const { return indexDay >= 2 ? 2 : 1; }
    bool PaidSpin(int price, bool completesDay);
    bool Settle(int price, int nextStep, bool completesDay);
    void Turn();
    void ShowResult();
    bool spinning_ = false;
};

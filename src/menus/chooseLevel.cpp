/*
 * Carries one level button from drawing to payment. Start shows the stars and loads the profile
 * from holders on parent objects, then binds the click. ChooseLevel settles the regenerated power
 * first and only then compares it with the price, ending in the loading scene or in the buy-power
 * panel. That panel is shared, so it is rewired to this button when the button opens it.
 */
#include "menus/chooseLevel.h"

#include <exception>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/player.h"
#include "data/holders/saveMap.h"
#include "economy/PowerRegen.h"
#include "menus/ScreenRoute.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "services/Ads.h"

namespace {
void SetShown(ql::GameObject& button, const char* path, bool shown) {
    if (ql::GameObject* star = button.FindChild(path)) star->SetActive(shown);
}
}  // namespace

void chooseLevel::Start() {
    if (!button) button = gameObject().GetComponent<ql::Button>();
    if (!yourMap) yourMap = gameObject().GetComponentInParent<saveMap>();
    if (!McPlayer) McPlayer = gameObject().GetComponentInParent<player>();
    if (!PanelBuyPower) PanelBuyPower = engine().FindIncludingInactive("PanelBuyPower");
    ShowStars();
    if (McPlayer) {
        try {
            McPlayer->Load();
            profileLoaded_ = true;
        } catch (const std::exception& e) {
            ql::Log::Error(std::string("level button: cannot load the profile: ") + e.what());
        }
    }
    // The click is wired even when the profile failed to load; profileLoaded_ is then false and
    // ChooseLevel stops before it touches McPlayer.
    if (button) button->AddOperation(*this, "ChooseLevel");
}

void chooseLevel::ShowStars() {
    if (!yourMap) return;
    try {
        yourMap->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("level button: cannot load the stars: ") + e.what());
        return;
    }
    const auto& list = yourMap->Map.SaveMapList;
    if (Level < 1 || Level > static_cast<int>(list.size())) return;
    // Stored before the range check, so stars() reports the record's count even where no star is
    // drawn. With 2, Star01 and Star02 are shown and Star03 is hidden.
    stars_ = list[static_cast<size_t>(Level - 1)].Star;
    if (stars_ < 1 || stars_ > 3) return;
    ql::GameObject& self = gameObject();
    SetShown(self, "StarPanel/Star01", true);
    SetShown(self, "StarPanel/Star02", stars_ >= 2);
    SetShown(self, "StarPanel/Star03", stars_ >= 3);
}

void chooseLevel::ChooseLevel() {
    Ads::Get().ShowBanner(AdService::BannerPosition::Top, AdService::BannerSize::Standard);
    if (!profileLoaded_) {
        ql::Log::Warning("level button: no profile; level " + std::to_string(Level) + " cannot be paid");
        return;
    }
    PlayerDb& p = McPlayer->Player;
    // The gain has to be worked out before Restamp moves the stamp, or the time that earned it
    // would be lost.
    const int gain = PowerRegen::MapGain(p.Power, PowerRegen::SecondsSinceStamp());
    p.Power = PowerRegen::Add(p.Power, gain);
    PowerRegen::Restamp();
    PublicClass::level = Level;
    // A level from the map is never a trial, whatever the last trial left behind.
    PublicClass::IsTryGame = false;
    // Check first, then pay: too little power takes nothing but keeps the top-up.
    if (p.Power < PowerRegen::LevelPrice) {
        // With 7 power and a gain of 2 the player has 9, under the price of 10, so the 9 is saved
        // and the panel opens. Without a gain the profile is unchanged and needs no save.
        if (gain > 0) McPlayer->Save();
        WirePanel();
        if (PanelBuyPower) PanelBuyPower->SetActive(true);
        return;
    }
    p.Energy -= Energy;
    p.Power -= PowerRegen::LevelPrice;
    // The payment is saved before the load is requested, because a Single load replaces the scene
    // this button lives in.
    McPlayer->Save();
    engine().LoadScene("Loading", ql::LoadSceneMode::Single);
}

void chooseLevel::WirePanel() {
    // The one panel serves every button: its buttons answer the button that opened it.
    if (!PanelBuyPower) return;
    if (ql::GameObject* home = PanelBuyPower->FindDescendant("PressHome"))
        if (auto* b = home->GetComponent<ql::Button>()) {
            // Without the removal, listeners would pile up with each opening and one press would
            // also run the handlers of buttons that opened the panel earlier.
            b->RemoveAllListeners();
            b->AddOperation(*this, "PressHome");
        }
    if (ql::GameObject* buy = PanelBuyPower->FindDescendant("PressBuy"))
        if (auto* b = buy->GetComponent<ql::Button>()) {
            b->RemoveAllListeners();
            b->AddOperation(*this, "PressBuy");
        }
}

void chooseLevel::PressHome() {
    if (PanelBuyPower) PanelBuyPower->SetActive(false);
}

void chooseLevel::PressBuy() {
    ql::PreferenceStore::SetInt(PrefKeys::indexPanel, 2);
    ScreenRoute::OpenOverlay(engine(), "shopMenu");
}

const ql::OperationTable* chooseLevel::Operations() const {
    static const auto table = ql::OperationTable::Of<chooseLevel>({
        {"ChooseLevel", &chooseLevel::ChooseLevel},
        {"PressHome", &chooseLevel::PressHome},
        {"PressBuy", &chooseLevel::PressBuy},
    });
    return &table;
}

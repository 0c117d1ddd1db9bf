/*
 * Runs an energy timer and two cooldowns against a stored time record. Start reads the records and
 * begins the periodic save; from then on Update counts the timers down and passes the ones that
 * run out to Add, and LateUpdate writes the results to the screen. McPlayer is a copy of the
 * profile for display and for the cap test, while changes to the energy go through the Player
 * holder and are copied back. Until started_ is set, the frame hooks and OnDestroy do nothing.
 */
#include "economy/ReplayProperties.h"

#include <cmath>
#include <exception>
#include <string>

#include "data/DateTime.h"
#include "data/TimeStatic.h"
#include "data/holders/player.h"
#include "data/holders/realtime.h"
#include "economy/RegenCatchUp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ReplayProperties::Awake() {
    if (!Player) Player = gameObject().GetComponent<player>();
    if (!RealTime) RealTime = gameObject().GetComponent<realtime>();
}

// When loading throws, the copy is skipped, so McPlayer keeps the last values that were read
// successfully.
void ReplayProperties::ReloadProfile() {
    if (!Player) return;
    try {
        Player->Load();
        McPlayer = Player->Player;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("energy: cannot load the profile: ") + e.what());
    }
}

void ReplayProperties::Start() {
    if (!Player || !RealTime) {
        ql::Log::Error("energy: the regeneration engine needs the player and realtime holders on its object");
        // Leaving here keeps started_ false, so OnDestroy will not write countdowns that were
        // never loaded.
        SetEnabled(false);
        return;
    }
    ReloadProfile();
    TimeStatic::realTimeStatic = &RealTime->RealTime;
    GetData(Energy, 1);
    GetData(Blood, 2);
    GetData(Defense, 3);
    // A stored 0 means that no cooldown is running, so the timer must not start out enabled and
    // lock its button.
    if (RealTime->RealTime.TimeBlood == 0) Blood.Enable = false;
    if (RealTime->RealTime.TimeDefense == 0) Defense.Enable = false;
    started_ = true;
    // This moves LastTimeUpdate to the present, so the next start measures its absence from here.
    Save();
    StartRoutine(SaveEvery2s());
}

ql::Routine ReplayProperties::SaveEvery2s() {
    for (;;) {
        // The wait comes first because Start has just saved.
        co_await ql::WaitSeconds{2.f};
        Save();
    }
}

void ReplayProperties::GetData(ItemRegen& Item, int Type) {
    const RealTimeDb& rec = RealTime->RealTime;
    // A date in year 1 is taken as a record never written. Without this test the absence would
    // span some two thousand years and fill the energy at once.
    const bool neverSaved = rec.LastTimeUpdate.Year() <= 1;
    const double elapsed = DateTime::Now() - rec.LastTimeUpdate;
    const int stored = Type == 1 ? rec.TimeEnergy : Type == 2 ? rec.TimeBlood : Type == 3 ? rec.TimeDefense : 0;
    const RegenCatchUp up = RegenCatchUp::After(elapsed, stored, Item.maxTimeDelay, neverSaved);
    Item.inTimeDelay = up.countdown;
    // Points are paid for energy only; the two cooldowns take just their countdown from the
    // result.
    if (Type != 1 || up.points == 0) return;
    ReloadProfile();
    // With 7 energy, 5 points and a cap of 10, raised is 10 and 3 points are logged. With 12
    // energy it stays 12, and the next line leaves without writing anything.
    const int raised = RegenCatchUp::Raise(Player->Player.Energy, up.points, Item.maxItemIn);
    if (raised == Player->Player.Energy) return;
    ql::Log::Info("energy: " + std::to_string(raised - Player->Player.Energy) + " points came back while away");
    // The countdown and the time of this catch-up are stored first, so that the points cannot be
    // paid a second time.
    Save();
    Player->Player.Energy = raised;
    Player->Save();
    McPlayer = Player->Player;
}

// Gathers frame time in acc and takes at most one second off the countdown per call. It returns
// true on every call while the countdown is at or below zero, so the caller has to refill or
// disable the timer to stop it from firing again.
bool ReplayProperties::Tick(ItemRegen& item, float& acc) {
    acc += ql::Time::deltaTime();
    if (acc >= 1.f) {
        item.inTimeDelay -= 1.0;
        acc = 0.f;
    }
    return item.inTimeDelay <= 0.0;
}

void ReplayProperties::Lock(ItemRegen& item, bool locked) {
    if (item.button) item.button->interactable = !locked;
}

void ReplayProperties::Update() {
    if (!started_) return;
    // While a second scene is loaded the profile is read again each frame, so energy changed there
    // reaches the cap test and the read-out.
    if (engine().LoadedScenes().size() > 1) ReloadProfile();
    if (Energy.Enable) {
        Energy.Enable = McPlayer.Energy < Energy.maxItemIn;
        if (Energy.Enable) {
            Lock(Energy, true);
            if (Tick(Energy, x)) Add(1, 0, 0);
        }
    }
    if (!Energy.Enable && Energy.Show && Energy.textViewRegen) Energy.textViewRegen->text.clear();
    // The members item and acc are references, so ticking a copied Cooldown still changes Blood or
    // Defense and its y or z. bx and by choose which event fires: Blood ends in Add(0, 1, 0),
    // Defense in Add(0, 0, 1).
    struct Cooldown {
        ItemRegen& item;
        float& acc;
        float bx, by;
    };
    for (Cooldown c : {Cooldown{Blood, y, 1.f, 0.f}, Cooldown{Defense, z, 0.f, 1.f}}) {
        if (c.item.Enable) {
            if (c.item.Show) Lock(c.item, true);
            if (Tick(c.item, c.acc)) Add(0, c.bx, c.by);
        } else if (c.item.Show && c.item.textViewRegen) {
            c.item.textViewRegen->text.clear();
        }
    }
}

void ReplayProperties::LateUpdate() {
    if (!started_) return;
    char buf[8];
    if (Energy.Show) {
        if (Energy.textView)
            Energy.textView->text =
                std::to_string(McPlayer.Energy) + "/" + std::to_string(Energy.maxItemIn) + " Energy";
        if (Energy.Enable && Energy.textViewRegen) Energy.textViewRegen->text = RegenCatchUp::Clock(Energy.inTimeDelay, buf);
    }
    for (ItemRegen* item : {&Blood, &Defense}) {
        if (!item->Show) continue;
        if (item->Enable && item->inTimeDelay <= 0.0) {
            // Clamped so that a countdown below zero is neither shown nor saved.
            item->inTimeDelay = 0.0;
            item->Enable = false;
            Lock(*item, false);
        }
        if (item->Enable && item->textViewRegen) item->textViewRegen->text = RegenCatchUp::Clock(item->inTimeDelay, buf);
    }
}

// Each argument works as a flag that counts when it is exactly 1, and item_x is also the number of
// energy points added. Update calls Add(1, 0, 0) when an energy period ends.
void ReplayProperties::Add(float item_x, float item_y, float item_z) {
    if (item_x == 1.f) Energy.inTimeDelay = Energy.maxTimeDelay;
    if (item_y == 1.f && Blood.Show) {
        Lock(Blood, false);
        Blood.Enable = false;
    }
    if (item_z == 1.f && Defense.Show) {
        Lock(Defense, false);
        Defense.Enable = false;
    }
    // Saved after the refill above, so the record holds a full new period; with the old value a
    // restart would resume from a countdown already spent.
    Save();
    if (item_x != 0.f && Player) {
        // Read fresh: another screen may have spent or bought energy since the last read.
        ReloadProfile();
        Player->Player.Energy += static_cast<int>(item_x);
        Player->Save();
        McPlayer = Player->Player;
    }
}

// The countdowns and the time stamp belong together, because GetData sets the time passed since
// LastTimeUpdate against the stored countdowns. Fractions are cut off: 42.7 is stored as 42.
bool ReplayProperties::Save() {
    if (!RealTime) return true;
    RealTimeDb& rec = RealTime->RealTime;
    rec.TimeEnergy = static_cast<int>(std::trunc(Energy.inTimeDelay));
    rec.TimeBlood = static_cast<int>(std::trunc(Blood.inTimeDelay));
    rec.TimeDefense = static_cast<int>(std::trunc(Defense.inTimeDelay));
    rec.LastTimeUpdate = DateTime::Now();
    RealTime->Save();
    return true;
}

void ReplayProperties::OnDestroy() {
    if (started_) Save();
}

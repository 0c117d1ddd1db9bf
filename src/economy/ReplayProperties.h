#pragma once
#include "data/PlayerDb.h"
#include "economy/ItemRegen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class player;
class realtime;

/// The regeneration engine of a screen that shows the campaign energy (PlayerDb.Energy): one
/// point per period while below the energy timer's cap, with the countdown kept across absences
/// in RealTimeDb. It also runs the two cooldown timers "Blood" and "Defense". It sits on an object
/// with the holders `player` and `realtime`.
///
/// When it starts it catches every timer up with the time since the last save (GetData), then
/// ticks them once a second and saves the timers every 2 seconds and when it goes. The profile is
/// read fresh before the engine changes it, and only the engine's own change is written, so
/// purchases made meanwhile by other screens are never overwritten. The timer record is written
/// before the profile: a kill between the two loses a point, it never pays one twice.
class ReplayProperties : public ql::Behaviour {
public:
    /// The profile as last read (shown in the read-outs).
    PlayerDb McPlayer;
    ItemRegen Energy;
    ItemRegen Blood;
    ItemRegen Defense;
    /// Seconds since the last one-second tick of each timer.
    float x = 0.f, y = 0.f, z = 0.f;

    player* Player = nullptr;
    realtime* RealTime = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Catches one timer up after an absence (Type 1 energy, 2 blood, 3 defense).
    void GetData(ItemRegen& Item, int Type);
    /// Fires the events of the timers whose argument is 1.
    void Add(float item_x, float item_y, float item_z);
    /// Writes the countdowns and the time of the save. Always true.
    bool Save();

private:
    bool Tick(ItemRegen& item, float& acc);
    void ReloadProfile();
    static void Lock(ItemRegen& item, bool locked);
    ql::Routine SaveEvery2s();

    bool started_ = false;
};

#pragma once
#include "platform/core/Behaviour.h"

/// The timing of a boss attack effect that warns before it hurts. Its children:
///  - "Marker": a ground mark that pulses for `warn` seconds, then goes;
///  - "Drop" (optional): falls from `dropHeight` above to the effect's place over the warning;
///  - "Blast": hidden during the warning, then springs up and fades over `fade` seconds;
///  - "HitArea": a trigger (with EnemySkillControl) open for `open` seconds from the blast.
/// With `toGround` the effect first moves onto the ground line (y = `groundY`), so a strike
/// spawned below or above the field still lands on it. At the warning and at the blast it plays
/// its object's sounds (soundEnemyControll: PlayAudioStart, then PlayAudioAtk1).
class BossTelegraph : public ql::Behaviour {
public:
    float warn = 0.5f;
    float open = 0.3f;
    float fade = 0.7f;
    float dropHeight = 0.f;
    bool toGround = false;
    float groundY = 0.f;

    void Start() override;
    void Update() override;

private:
    void Show(const char* child, bool on);
    float age_ = 0.f;
    bool blasted_ = false, closed_ = false;
};

#pragma once

/// "BossArena15" and "BossArena16": a one-screen field where the sword hero stands idle before a
/// boss (the Thornmother or the Cinder Wyrm), which walks up and uses its attacks on him. No level
/// controller runs. Used to look at a boss's attacks and their warnings (screenshots, scripts).
void RegisterBossArenaScenes();

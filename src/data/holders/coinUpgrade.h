#pragma once
#include "data/CoinUpgrades.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the skill-upgrade prices (CoinUpgrades). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class coinUpgrade : public RecordHolderOf<CoinUpgrades, UpgradeSlot> {};

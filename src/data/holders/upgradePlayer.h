#pragma once
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/UpgradePlayers.h"

/// Holder of the stat-upgrade tracks (UpgradePlayers). It loads the record by itself when it starts.
class upgradePlayer : public RecordHolderOf<UpgradePlayers, UpgradeSlot> {};

#pragma once
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/RewardDbs.h"

/// Holder of the weekly rewards (RewardDbs). It loads the record by itself when it starts.
class reward : public RecordHolderOf<RewardDbs, RewardSlot> {};

#pragma once
#include "data/CampaingDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the campaign levels (CampaingDbs). It loads the record by itself when it starts. The game never
/// saves this record (it is game data read from its shipped copy).
class camping : public RecordHolderOf<CampaingDbs, PlayerSlot> {};

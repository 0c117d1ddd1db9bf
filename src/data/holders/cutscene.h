#pragma once
#include "data/CutsceneDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the cutscenes (CutsceneDbs). It loads the record by itself when it starts. The game never saves
/// this record (it is game data read from its shipped copy).
class cutscene : public RecordHolderOf<CutsceneDbs, PlayerSlot> {};

#pragma once
#include "data/ChooseCharacters.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the character slots (ChooseCharacters). It loads the record by itself when it starts.
class chooseCharacter : public RecordHolderOf<ChooseCharacters, ChooseSlot> {};

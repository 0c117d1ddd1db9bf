#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/CharacterDb.h"

/// The character slots, in slot order.
class ChooseCharacters {
#define CHOOSECHARACTERS_FIELDS(X) \
    X(std::vector<CharacterDb>, CharacterPlayerList)
    QL_RECORD(ChooseCharacters, CHOOSECHARACTERS_FIELDS)
#undef CHOOSECHARACTERS_FIELDS
};

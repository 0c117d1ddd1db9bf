#pragma once
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/StringDBs.h"

/// Holder of the string table (StringDBs). It starts with an empty record and never loads by itself.
class stringdb : public RecordHolderOf<StringDBs, StringDbsSlot, HolderLoad::Never> {};

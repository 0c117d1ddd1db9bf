#pragma once
#include "data/Notifys.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the confirmation-box messages (Notifys). It loads the record by itself when it is
/// created, so the box finds the messages when it starts. The game never saves this record (it is
/// game data read from its shipped copy).
class Notify : public RecordHolderOf<Notifys, NoticationSlot, HolderLoad::OnAwake> {};

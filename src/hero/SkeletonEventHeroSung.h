#pragma once
#include "hero/SkeletonEventHeroCung.h"

/// The gun hero's event bridge: the same events and calls as the bow hero's (it calls the bow
/// attack controller, ActionHeroCung, on the object tagged "Player"); the gun hero's own shots
/// leave from its state machine's clip events instead.
class SkeletonEventHeroSung : public SkeletonEventHeroCung {};

/*
 * Hands its object to the engine's delayed destruction when it starts.
 */
#include "enemies/DestroyByTime.h"

#include "platform/core/Engine.h"

void DestroyByTime::Start() { engine().Destroy(gameObject(), destroyTime); }

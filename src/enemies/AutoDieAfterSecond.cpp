/*
 * Schedules the removal once; TimeDie is read only at start.
 */
#include "enemies/AutoDieAfterSecond.h"

#include "platform/core/Engine.h"

void AutoDieAfterSecond::Start() { engine().Destroy(gameObject(), TimeDie); }

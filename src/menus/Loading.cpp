/*
 * Rotates its object every frame, scaled by the elapsed frame time.
 */
#include "menus/Loading.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Loading::Update() { transform().Rotate(-static_cast<float>(speedRotate) * ql::Time::deltaTime()); }

/*
 * Decides at the pickup's destruction whether to chime, by asking its ItemControl; with no tagged
 * player or no sound controller on him, nothing plays.
 */
#include "content/items/PickupSound.h"

#include "campaign/ItemControl.h"
#include "hero/soundMainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void PickupSound::OnDestroy() {
    const auto* pickup = gameObject().GetComponent<ItemControl>();
    if (!pickup || !pickup->picked()) return;
    ql::GameObject* hero = engine().FindWithTag("Player");
    if (auto* sounds = hero ? hero->GetComponent<soundMainController>() : nullptr) sounds->PlayerOtherSound(SoundName);
}

/*
 * Resets the campaign to level 1, switches IsTryGame off, then loads "Loading".
 */
#include "content/scenes/HubPlaceholder.h"

#include "data/PublicClass.h"
#include "platform/core/Engine.h"

void HubPlaceholder::PressPlay() {
    // Set before the load, since the loading scene prints this level while it is built.
    PublicClass::level = 1;
    PublicClass::IsTryGame = false;
    engine().LoadScene("Loading", ql::LoadSceneMode::Single);
}

const ql::OperationTable* HubPlaceholder::Operations() const {
    static const auto table = ql::OperationTable::Of<HubPlaceholder>({{"PressPlay", &HubPlaceholder::PressPlay}});
    return &table;
}

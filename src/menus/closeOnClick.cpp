/*
 * Unloads the scene named in the call; a press for a scene that is not loaded does nothing.
 */
#include "menus/closeOnClick.h"

#include "platform/core/Engine.h"

void closeOnClick::OnClick(const std::string& NameScene) {
    if (engine().IsSceneLoaded(NameScene)) engine().UnloadScene(NameScene);
}

const ql::OperationTable* closeOnClick::Operations() const {
    static const auto table = ql::OperationTable::Of<closeOnClick>({{"OnClick", &closeOnClick::OnClick}});
    return &table;
}

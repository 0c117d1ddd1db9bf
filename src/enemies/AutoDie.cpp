/*
 * Exposes DestroyThis by name in the operation table, on top of the operations inherited from
 * Behaviour.
 */
#include "enemies/AutoDie.h"

#include "platform/core/Engine.h"

void AutoDie::DestroyThis() { engine().Destroy(gameObject()); }

const ql::OperationTable* AutoDie::Operations() const {
    static const auto table = ql::OperationTable::Of<AutoDie>(Behaviour::Operations(), {{"DestroyThis", &AutoDie::DestroyThis}});
    return &table;
}

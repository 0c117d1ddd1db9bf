#pragma once
#include "platform/core/Handle.h"

namespace ql {
class GameObject;
}

/// One gold pack of the gold shop: the gold it gives, its price in the premium balance, its place
/// in the shop's list and the object that shows it.
class ItemCoin {
public:
    int Coin = 0;
    int IAP = 0;
    int index = 0;
    ql::Ref<ql::GameObject> Item;
};

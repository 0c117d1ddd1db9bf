#pragma once
#include <string_view>

#include "platform/ui/Image.h"

/// The shop screens' icons by resource path ("UI/Shop/Coin", "UI/Shop/4" for an item of type 4).
/// For now each path maps to one of the procedural menu icons; an unknown path gives the chest.
class ShopIcon {
public:
    static ql::Image::Paint For(std::string_view path);
};

#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ql {
class GameObject;
}
class InfoShow;

/// The premium balance as players read it: a dark pill with the premium icon and the bare number
/// (object "txtIAP"), kept up to date by an InfoShow (with its own profile holder) on the pill.
namespace PremiumBalance {
InfoShow& Build(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, float width);
}

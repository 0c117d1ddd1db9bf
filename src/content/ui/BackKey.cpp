/*
 * Keeps the enabled back keys in one shared list, and only the last one enabled polls its button
 * and clicks its target.
 */
#include "content/ui/BackKey.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace {
// Enabled back keys, oldest first.
std::vector<BackKey*>& Open() {
    static std::vector<BackKey*> open;
    return open;
}
}  // namespace

void BackKey::OnEnable() { Open().push_back(this); }

// Removes by value, so overlays may close in any order.
void BackKey::OnDisable() { std::erase(Open(), this); }

void BackKey::Update() {
    if (Open().empty() || Open().back() != this || !target) return;
    if (engine().input().GetButtonDown(virtualButton)) target->Click();
}

#pragma once
#include "platform/core/Behaviour.h"

class SelectHero;

/// Lets a physical keyboard type the hero choice's name: letter keys type, backspace erases,
/// through the same operations as the on-screen letters.
class NameKeyboard : public ql::Behaviour {
public:
    SelectHero* screen = nullptr;
    void Update() override;
};

/*
 * Polls the letter keys and Backspace each frame and hands a letter on as its offset from A, so A
 * itself is 0.
 */
#include "menus/NameKeyboard.h"

#include "menus/SelectHero.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"

void NameKeyboard::Update() {
    if (!screen) return;
    const ql::Input& input = engine().input();
    for (int key = ql::KeyCodes::A; key <= ql::KeyCodes::Z; ++key)
        if (input.GetKeyDown(key)) screen->PressLetter(key - ql::KeyCodes::A);
    if (input.GetKeyDown(ql::KeyCodes::Backspace)) screen->PressErase();
}

/*
 * Checks at compile time that the Tab, arrow, Home and End codes equal SDL's; a mismatch stops the
 * build.
 */
#include "platform/input/KeyCodes.h"

#include <SDL_keycode.h>

// The spelled codes are SDL's.
static_assert(ql::KeyCodes::Tab == SDLK_TAB);
static_assert(ql::KeyCodes::Right == SDLK_RIGHT);
static_assert(ql::KeyCodes::Left == SDLK_LEFT);
static_assert(ql::KeyCodes::Down == SDLK_DOWN);
static_assert(ql::KeyCodes::Up == SDLK_UP);
static_assert(ql::KeyCodes::Home == SDLK_HOME);
static_assert(ql::KeyCodes::End == SDLK_END);

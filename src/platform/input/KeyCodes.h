#pragma once

namespace ql {

/// Codes of the keys the engine's own widgets read from Input (Input::GetKey, GetKeyDown): the
/// platform's key codes, spelled here so code outside the engine can press them in tests.
namespace KeyCodes {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
/// The letter keys are their small letters, 'a' to 'z'.
inline constexpr int A = 'a';
inline constexpr int Z = 'z';
inline constexpr int Right = 0x4000004F;
inline constexpr int Left = 0x40000050;
inline constexpr int Down = 0x40000051;
inline constexpr int Up = 0x40000052;
inline constexpr int Home = 0x4000004A;
inline constexpr int End = 0x4000004D;
}  // namespace KeyCodes

}  // namespace ql

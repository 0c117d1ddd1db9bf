#pragma once

/// Puts the game's drawn art under the resource paths the screens load it by:
/// "Items/Icons/<IdItem>" and "UI/Items/Icons/<IdItem>" (item icons), "UI/Items/Icons/<stat>"
/// (stat icons), "UI/Items/Icons/ground" (the temple's backdrop), "Skills/Icons/<IdSkill>",
/// "Player/Default/<IdMC>" (portraits) and "Player/Animators/<IdMC>" (the kind's still picture,
/// shown where its animated model cannot be).
void RegisterArtPaths();

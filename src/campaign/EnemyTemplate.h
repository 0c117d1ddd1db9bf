#pragma once
#include <string>

/// One monster template the level may spawn (a scene value of the level controller): the
/// template's name and the two settings of its enemy controller the level reads before spawning
/// a copy (the monster id a spawn entry selects it by, and whether it is a boss, which delays its
/// entry behind the boss banner).
class EnemyTemplate {
public:
    std::string Content;
    int m_nID = 0;
    bool IsBoss = false;
};

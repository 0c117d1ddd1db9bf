#pragma once

/// Which progress field of PlayerDb limits a level map: LvCamping, LvBloodCastle or LvDefenseBase.
enum class TypeMap { Campaing = 0, Bloodcastle = 1, Defendsebase = 2 };

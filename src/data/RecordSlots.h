#pragma once

// The names the game reads its holders' live records by (`player->Player`, `quest->Quest`).
// Each slot is a base of RecordHolderOf with that one member; the holder reaches it by position,
// so a name is written here and nowhere else. Several holders share a name (ten say `Player`).

template <class T>
struct PlayerSlot {
    T Player;
};
template <class T>
struct NoticationSlot {
    T Notication;
};
template <class T>
struct ChooseSlot {
    T choose;
};
template <class T>
struct UpgradeSlot {
    T upgrade;
};
template <class T>
struct LevelSlot {
    T Level;
};
template <class T>
struct MapSlot {
    T Map;
};
template <class T>
struct QuestSlot {
    T Quest;
};
template <class T>
struct RealTimeSlot {
    T RealTime;
};
template <class T>
struct RewardSlot {
    T Reward;
};
template <class T>
struct SkillSlot {
    T Skill;
};
template <class T>
struct StringDbsSlot {
    T StringDbs;
};

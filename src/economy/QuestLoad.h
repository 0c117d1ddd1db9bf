#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

class player;
class quest;
class QuestDbs;
class QuestItemControll;
namespace ql {
class GameObject;
}

/// The quest board, scenes "questMenu" and "Quest": one row per quest, rebuilt (and the list
/// saved) when the screen opens and after every claim. A quest's progress is not its own: each
/// build copies it from the counter the combat code keeps (score, kills, bosses, deaths).
class QuestLoad : public ql::Behaviour {
public:
    // Scene values.
    quest* Quest = nullptr;
    player* Player = nullptr;
    /// Makes one row under `Content` (the row template of the layout).
    std::function<QuestItemControll&(ql::GameObject& content)> QuestItem;
    ql::GameObject* Content = nullptr;

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

    /// Builds the list again: the rows are replaced, each quest's progress copied, the list saved.
    void Load();
    /// Copies the progress of quest `IdQuest` (1 to 5; other ids change nothing).
    void SetValueByIdQuest(QuestDbs& quest, int IdQuest) const;
    /// Back to the hub.
    void Close_OnClick();

    const ql::OperationTable* Operations() const override;
};

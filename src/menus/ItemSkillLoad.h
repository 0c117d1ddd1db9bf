#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class player;
class skill;
namespace ql {
class GameObject;
}

/// The skill list of the hero kind in play: one row per skill of that kind, in list order. When
/// it starts it also shows each in the detail panel, so the kind's last skill ends up shown.
/// Like `closeOnClick`, it also closes a scene.
class ItemSkillLoad : public ql::Behaviour {
public:
    ql::GameObject* ContentView = nullptr;
    /// The row template (a registered template name).
    std::string ItemSkill;
    skill* Skills = nullptr;
    player* Player = nullptr;
    float RowStep = 96.f;

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

    void Load();
    /// Rebuilds the rows without touching the detail panel.
    void OnLoadItem();
    void OnClick(const std::string& NameScene);

    const ql::OperationTable* Operations() const override;

private:
    void Build(bool show);
};

#pragma once
#include "data/SkillDb.h"
#include "platform/core/Behaviour.h"

namespace ql {
class Button;
class Image;
class Text;
}  // namespace ql

/// One row of the skill list: the skill's icon ("Skills/Icons/<IdSkill>"), name and a level bar
/// filled UpLevel / UpMax with "+<UpLevel>/<UpMax>" inside. Its button shows it in the detail panel.
class ItemSkillControll : public ql::Behaviour {
public:
    SkillDb item;
    int IdMC = 0;
    ql::Image* ImageSkill = nullptr;
    ql::Text* NameSkill = nullptr;
    /// The bar's fill and its label.
    ql::Image* Process = nullptr;
    ql::Text* ProcessText = nullptr;
    ql::Button* Button = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void Load();
    void Show_OnClick();
    void ReLoad();

    const ql::OperationTable* Operations() const override;

private:
    bool bound_ = false;
};

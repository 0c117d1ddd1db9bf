#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class item;
class mainController;
namespace ql {
class GameObject;
}

/// The in-level shop, overlay "CustomShop" over the running level: one row (`ItemView`, a
/// template name) per item of type 4, the hero's gold and "Close in: N" in `Top`'s two labels. It
/// closes itself 10 seconds after opening (real seconds: the level's clock does not count while
/// it waits for the shop), and closing puts the time scale back to 1. The level does not start
/// while it is open.
class shopControll : public ql::Behaviour {
public:
    static constexpr float OpenSeconds = 10.f;

    std::string ItemView;
    ql::GameObject* Top = nullptr;
    ql::GameObject* Content = nullptr;
    item* Items = nullptr;
    ql::Ref<mainController> main;
    float TimeToClose = OpenSeconds;
    /// Pixels from one row to the next under `Content`.
    float RowStep = 100.f;

    void Start() override;
    void Update() override;

    void CloseOnClick();

    const ql::OperationTable* Operations() const override;

private:
    void ShowTop(int label, const std::string& text);
    bool closed_ = false;
};

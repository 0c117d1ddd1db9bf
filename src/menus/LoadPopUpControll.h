#pragma once
#include "platform/core/Behaviour.h"

/// The loading overlay "LoadPopUp": opens PublicClass::SceneNext on top of the open scenes
/// (typeLoading 0) or alone (typeLoading 1), then removes itself.
class LoadPopUpControll : public ql::Behaviour {
public:
    void Start() override;

private:
    ql::Routine Run();
};

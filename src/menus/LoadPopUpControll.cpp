/*
 * Loads the scene named in PublicClass::SceneNext and then unloads its own overlay. Start launches
 * Run as a routine that checks the load once per physics step; SceneNext and typeLoading must be
 * set before that.
 */
#include "menus/LoadPopUpControll.h"

#include "data/PublicClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LoadPopUpControll::Start() { StartRoutine(Run()); }

ql::Routine LoadPopUpControll::Run() {
    // Only 1 replaces the open scenes; a value such as 2 opens on top with a warning.
    const auto mode = PublicClass::typeLoading == 1 ? ql::LoadSceneMode::Single : ql::LoadSceneMode::Additive;
    if (PublicClass::typeLoading != 0 && PublicClass::typeLoading != 1)
        ql::Log::Warning("loading overlay: typeLoading " + std::to_string(PublicClass::typeLoading) + " is neither 0 nor 1; opening on top");
    auto load = engine().LoadSceneAsync(PublicClass::SceneNext, mode);
    while (!load->isDone()) co_await ql::NextPhysicsStep{};
    // A full-screen load has already closed this overlay together with everything else.
    if (engine().IsSceneLoaded("LoadPopUp")) engine().UnloadScene("LoadPopUp");
}

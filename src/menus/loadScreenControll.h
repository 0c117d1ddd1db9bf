#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class AsyncOperation;
class Image;
class Text;
}

/// The full-screen loading screen: loads the battle scene "Game" asynchronously and shows the
/// progress in the bar "ProcessBar" and the status text.
class loadScreenControll : public ql::Behaviour {
public:
    /// The text element showing the status line (scene value).
    ql::Text* Status = nullptr;
    /// The line to show.
    std::string status;
    /// The fill image, found by name "ProcessBar" at start.
    ql::Image* ProcessBar = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<ql::AsyncOperation> load_;
};

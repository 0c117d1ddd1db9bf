#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ql {

/// A component with game logic: adds routines and timed calls, both owned by the behaviour
/// (they die with it). Timed calls keep running while the behaviour is disabled; routines stop
/// when the object is deactivated.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// Starts a routine; it runs now until its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls `fn` after `delay` seconds of game time.
    void Invoke(std::function<void()> fn, float delay);
    /// Calls the named operation (of this behaviour's table) after `delay` seconds of game time.
    void Invoke(std::string_view operation, float delay);
    /// Calls the named operation after `delay` seconds, then every `rate` seconds.
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    /// Cancels the named pending calls (all pending calls, named or not, when empty).
    void CancelInvoke(std::string_view operation = {});
    bool IsInvoking(std::string_view operation) const;

protected:
    Behaviour() = default;
};

}  // namespace ql

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/StateBehaviourParams.h"

namespace ql {

class Animator;
struct AnimatorStateInfo;

/// Game code attached to a state of a state machine. Each animator gets its own instances, made
/// when the state machine is set. Hooks run in the animation phase of the frame:
///  - OnStateEnter when the state is entered (the first animation phase after a transition, a
///    Play or a state machine swap);
///  - OnStateUpdate once per animation phase while the state is current (also the entry frame),
///    after time advanced; not while the animator's speed is 0;
///  - OnStateExit when the state is left (only after its OnStateEnter ran).
/// Hooks may set parameters, Play states and swap the state machine (the swap applies at the end
/// of the animation phase).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const StateBehaviourParams&)>;
    /// Makes a behaviour type known to state machine data by name (at start-up, before data loads).
    static void Register(std::string type, Factory factory);
    static bool IsRegistered(std::string_view type);
    /// A new instance; null when the type is unknown.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view type, const StateBehaviourParams& params);
};

}  // namespace ql

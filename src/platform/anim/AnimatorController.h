#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/StateBehaviourParams.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/OperationTable.h"

namespace ql {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// Initial value (bools and triggers: 0 or 1).
    float defaultValue = 0.f;
};

/// A call by name at a time of a clip (seconds from the clip's start, 0..length).
struct AnimationEventDef {
    float time = 0.f;
    std::string function;
    OperationArg arg;
};

/// A clip as the state machine knows it: its length, loop flag and events. A length of 0 takes
/// the length of the driven puppet's animation of the same name (1 s when there is none).
struct AnimationClipDef {
    std::string name;
    float length = 0.f;
    bool loop = false;
    std::vector<AnimationEventDef> events;  // sorted by time after Validate
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
    int parameterIndex = -1;  // resolved by Validate
};

/// A transition to `to` when every condition holds and, with an exit time, once the state's
/// normalized time reaches `exitTime` (looping states: at that point of every loop when below 1).
/// Taking it consumes the triggers its conditions read.
struct AnimatorTransitionDef {
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    /// Normalized time the destination starts at.
    float offset = 0.f;
    /// Any-state transitions only: may it restart the state it leads to.
    bool canTransitionToSelf = false;
    int destination = -1;  // resolved by Validate
};

struct StateBehaviourDef {
    std::string type;
    StateBehaviourParams params;
    /// A machine built in code (tests) may give a factory instead of a registered type.
    StateMachineBehaviour::Factory factory;
};

struct AnimatorStateDef {
    std::string name;
    /// Clip name: a clip of this machine, or an animation of the driven puppet. Empty: the name.
    std::string clip;
    float speed = 1.f;
    /// Loop flag; unset takes the clip's.
    int loop = -1;
    std::vector<StateBehaviourDef> behaviours;
    std::vector<AnimatorTransitionDef> transitions;
    int clipIndex = -1;  // resolved by Validate; -1 when the clip is not one of this machine's
    const std::string& clipName() const { return clip.empty() ? name : clip; }
};

struct AnimatorLayerDef {
    std::string name = "Base";
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> anyState;
    int defaultIndex = 0;  // resolved by Validate
};

/// A state machine's data: parameters, clips and layers of states with transitions. The game's
/// machines are JSON files under assets/anim (AnimatorControllerLoader); tests may build one in
/// code. Validate() must succeed before an Animator uses it. Shared read-only by every animator
/// that plays it.
class AnimatorController {
public:
    /// Where it came from (file name) for messages.
    std::string source;
    /// Drive the puppet on the animator's object or its children (state clip → puppet animation).
    bool drivesPuppet = false;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimationClipDef> clips;
    std::vector<AnimatorLayerDef> layers;

    /// Resolves names to indices and checks the whole machine. Returns an empty string when it
    /// is valid, else the first problem with its place ("layers[0].states[2].transitions[1].to:
    /// no state named \"Rnu\"").
    std::string Validate();
    bool valid() const { return valid_; }

    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int FindLayer(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> parameterIndex_, clipIndex_;
    std::vector<std::unordered_map<std::string, int, Hash, std::equal_to<>>> stateIndex_;
    bool valid_ = false;
};

}  // namespace ql

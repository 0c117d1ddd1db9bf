#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/PoolAllocator.h"

namespace ql {

class Puppet;
class PuppetTrackEntry;
class StateMachineBehaviour;

/// Runs a state machine (AnimatorController) for its object: parameters, the current state of
/// each layer, transitions, clip events and state behaviours. It advances in the animation phase
/// of every frame by game time × `speed` × the state's speed; speed 0 freezes it (no time, no
/// transitions, no events, no state updates).
///
/// Clip events call operations by name on the object's components (GameObject::SendMessage) at
/// their times: once per pass of the clip, also when a long frame jumps over them or across the
/// loop end (every pass jumped over fires). Transitions are instant: an exit-time transition
/// leaves at its exact point, and the rest of the frame's time plays in the next state.
///
/// Optionally it drives a puppet: entering a state plays the puppet animation named by the
/// state's clip on track 0 (looping as the state does), at the animator's speed.
class Animator : public Component {
public:
    Animator() = default;
    ~Animator() override;

    /// Sets (or swaps) the state machine. Parameters take the new machine's defaults and every
    /// layer starts in its default state (entered in the next animation phase). Behaviours of the
    /// old machine get no exit call. An invalid machine (Validate() failed) is refused with a log
    /// line. Inside a state behaviour or clip event the swap happens at the end of the phase.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// Sets the machine loaded from a resource path ("anim/hero.json"); false when it cannot load.
    bool SetController(std::string_view resourcePath);
    const AnimatorController* controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }
    /// The machine that plays from the next animation phase on: the one a pending swap brings, else
    /// the current one.
    const AnimatorController* nextController() const { return pendingSwap_ ? pendingController_.get() : controller_.get(); }

    // ---- parameters: unknown names and wrong types are ignored with one log line per name ----
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Sets a trigger: it stays set until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Playback speed multiplier (0 freezes).
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    /// Switches a layer to a state now, at `normalizedTime`; layer −1 searches every layer for the
    /// name. False (and a log line) when no state has the name. After a swap that waits for the
    /// end of the animation phase (SetController inside a clip event or state behaviour) the state
    /// is one of the coming machine's, played as that machine takes over.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    /// The current state of a layer; an empty info (stateIndex −1) when there is no machine.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// The name of a layer's current state (empty when there is none): what
    /// GetCurrentAnimatorStateInfo(layer).name says, without making the rest of the info.
    const std::string& CurrentStateName(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// A clip by name: this machine's clips, else the driven puppet's animations. Length in
    /// seconds; −1 when there is none.
    float GetClipLength(std::string_view clip) const;
    bool HasClip(std::string_view clip) const { return GetClipLength(clip) >= 0.f; }

    /// Drives `puppet` (null stops driving). Machines with "puppet": true find it themselves on
    /// the object or its children.
    void DrivePuppet(Puppet* puppet);
    Puppet* drivenPuppet() const { return puppet_.get(); }

    /// Advances by `dt` game seconds (the animation system calls it every frame).
    void Advance(float dt);

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    size_t animationSlot_ = SIZE_MAX;  // place in the animation system's list
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int state = 0;
        float time = 0.f;          // clip seconds since the state was entered (plus offset)
        bool pendingEnter = true;  // OnStateEnter not called yet
        bool entered = false;      // OnStateEnter ran for the current state
        bool includeStart = true;  // events at the entry time still to fire
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::shared_ptr<PuppetTrackEntry> puppetEntry;  // what this layer plays on the driven puppet
        mutable float length = -1.f;  // clip length of the current state; negative: not looked up yet
    };

    int Param(std::string_view name, AnimatorParameterType type, bool write) const;
    int FindParameterCached(std::string_view name) const;
    void Warn(std::string_view name, const char* what) const;
    void ApplyController(std::shared_ptr<const AnimatorController> c);
    void ResolvePuppet();
    void AdvanceLayer(int li, float dt);
    void EnterPending(int li);
    void SwitchTo(int li, const AnimatorTransitionDef* t, int destination, float normalizedTime);
    bool ConditionsHold(const AnimatorTransitionDef& t) const;
    void Consume(const AnimatorTransitionDef& t);
    const AnimatorTransitionDef* FindImmediate(int li) const;
    const AnimatorTransitionDef* FindExit(int li, float from, float to, float& at) const;
    void FireEvents(int li, float from, float to);
    float ClipLength(const AnimatorStateDef& s) const;
    /// ClipLength of the layer's current state, kept until the state or the puppet changes.
    float CurrentLength(int li) const;
    /// Forgets the kept lengths when the driven puppet or its data is not the one they came from.
    void CheckLengths();
    float PuppetLength(const Puppet& p, const AnimatorStateDef& s) const;
    bool Loops(const AnimatorStateDef& s) const;
    AnimatorStateInfo Info(int li) const;
    void PlayOnPuppet(int li);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorController> pendingController_;
    bool pendingSwap_ = false;
    // A Play asked for after a pending swap: applied to the coming machine.
    struct PendingPlay {
        std::string state;
        int layer = -1;
        float normalizedTime = 0.f;
    };
    std::vector<PendingPlay> pendingPlays_;
    uint64_t switchSerial_ = 0;  // grows on every state change and machine swap
    PoolVector<Value> values_;
    PoolVector<Layer> layers_;
    float speed_ = 1.f;
    Ref<Puppet> puppet_;
    bool puppetResolved_ = false;
    int advancing_ = 0;
    bool registered_ = false;
    mutable std::unordered_set<std::string> warned_;
    // Where parameter names were last found, by where the name's characters are.
    struct ParamHit {
        const char* data = nullptr;
        size_t size = 0;
        int index = -1;
    };
    mutable std::array<ParamHit, 8> paramHits_{};
    // Lengths of the driven puppet's animations per layer and state (negative: not looked up
    // yet), valid for the puppet and puppet data they were read from.
    mutable std::vector<std::vector<float>> puppetLengths_;
    mutable const Puppet* lengthsPuppet_ = nullptr;
    mutable const void* lengthsData_ = nullptr;
    const Puppet* layerLengthsPuppet_ = nullptr;
    const void* layerLengthsData_ = nullptr;
};

}  // namespace ql

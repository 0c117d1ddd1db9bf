/*
 * Runs a layered state machine over a shared, read-only controller, while parameter values,
 * current states and times belong to each animator. Advance takes every layer through the frame:
 * enter a waiting state, take an immediate transition, then walk the time in stretches from one
 * exit point to the next, firing clip events on the way. SwitchTo only marks a new state;
 * EnterPending starts its puppet clip and its behaviours. Events and behaviours may call Play or
 * SetController, so loops watch switchSerial_ to notice a switch, and a new controller waits until
 * Advance is done.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ql {
namespace {
// Tolerance in seconds for comparing times, so rounding does not lose an event or exit that lies
// right on a boundary.
constexpr float kEps = 1e-5f;
// Limits the state changes one layer can make in a frame; transitions that lead round in a circle
// without using time would otherwise never end.
constexpr int kMaxHops = 8;
constexpr long kMaxPassesPerFrame = 64;
}  // namespace

Animator::~Animator() = default;

void Animator::OnEnable() {
    engine().GetSystem<AnimationSystem>().Add(*this);
    registered_ = true;
}

void Animator::OnDisable() {
    // Unlike OnEnable, this copes with a missing system, so an animator can still be disabled when
    // there is none to leave.
    if (auto* s = engine().FindSystem<AnimationSystem>()) s->Remove(*this);
    registered_ = false;
}

// ---- machine --------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Null is let through: it removes the machine. An invalid controller is refused and the
    // current one stays.
    if (controller && !controller->valid()) {
        Log::Error("animator on \"" + gameObject().name() + "\": the state machine " + controller->source +
                   " did not pass validation and is not used");
        return;
    }
    // Swapping now would destroy the layers and behaviours that Advance is still walking, so the
    // controller is parked. A later call replaces a parked one, and plays queued for the earlier
    // one are dropped with it.
    if (advancing_ > 0) {
        pendingController_ = std::move(controller);
        pendingSwap_ = true;
        pendingPlays_.clear();
        return;
    }
    pendingSwap_ = false;
    pendingPlays_.clear();
    ApplyController(std::move(controller));
}

bool Animator::SetController(std::string_view resourcePath) {
    auto c = AnimatorControllerLoader::Get(resourcePath);
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

// The caches, values and layers all hold indices into the old controller, so they are dropped
// together. Parameters return to their defaults even when the same controller is set again.
void Animator::ApplyController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    warned_.clear();
    puppetLengths_.clear();
    lengthsPuppet_ = nullptr;
    paramHits_ = {};
    values_.clear();
    layers_.clear();
    // The new controller may drive a puppet where the old one did not, so the next Advance
    // searches again.
    puppetResolved_ = false;
    ++switchSerial_;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        // The default is stored in all three forms, and the parameter's type decides which is read
        // later: 2.0 becomes 2.0, 2 and true.
        Value v;
        v.f = p.defaultValue;
        v.i = static_cast<int>(p.defaultValue);
        v.b = p.defaultValue != 0.f;
        values_.push_back(v);
    }
    layers_.resize(controller_->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayerDef& def = controller_->layers[l];
        Layer& L = layers_[l];
        L.state = def.defaultIndex;
        // Behaviours are created for each animator, so whatever they remember is not shared by
        // objects that use the same controller.
        L.behaviours.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s)
            for (const StateBehaviourDef& b : def.states[s].behaviours) {
                // A definition's own factory goes before lookup by type name. A behaviour that
                // cannot be created is left out, so this list can be shorter than the
                // definition's.
                auto inst = b.factory ? b.factory(b.params) : StateMachineBehaviour::Create(b.type, b.params);
                if (inst) L.behaviours[s].push_back(std::move(inst));
            }
    }
}

// Marking the puppet as resolved keeps Advance from searching for another. The track entries
// belonged to the previous puppet and are dropped; the new one gets a clip only when a state is
// next entered.
void Animator::DrivePuppet(Puppet* puppet) {
    puppet_ = puppet;
    puppetResolved_ = true;
    for (Layer& L : layers_) L.puppetEntry.reset();
}

void Animator::ResolvePuppet() {
    // Set before the search, so a missing puppet is looked for and warned about once per
    // controller, not every frame.
    puppetResolved_ = true;
    if (!controller_ || !controller_->drivesPuppet || puppet_.get()) return;
    puppet_ = gameObject().GetComponentInChildren<Puppet>(true);
    if (!puppet_.get()) Log::Warning("animator on \"" + gameObject().name() + "\": " + controller_->source + " drives a puppet but none was found");
}

// ---- parameters -----------------------------------------------------------------------------

void Animator::Warn(std::string_view name, const char* what) const {
    // Kind of complaint and name together form the key, so a call repeated every frame logs one
    // line until the controller changes.
    std::string key = std::string(what) + ":" + std::string(name);
    if (!warned_.insert(key).second) return;
    Log::Warning("animator on \"" + gameObject().name() + "\"" + (controller_ ? " (" + controller_->source + ")" : std::string()) +
                 ": " + what + " \"" + std::string(name) + "\"");
}

int Animator::FindParameterCached(std::string_view name) const {
    // Behaviours set the same few parameters every frame, mostly by the same string literals:
    // remember where each name was found, and confirm it by the name itself.
    ParamHit& hit = paramHits_[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % paramHits_.size()];
    const auto& params = controller_->parameters;
    // The same address and size could by now hold other text, so the name is compared as well.
    // Names that share a slot just overwrite each other.
    if (hit.data == name.data() && hit.size == name.size() && hit.index >= 0 && static_cast<size_t>(hit.index) < params.size() &&
        params[static_cast<size_t>(hit.index)].name == name)
        return hit.index;
    const int i = controller_->FindParameter(name);
    // A name that was not found is not remembered, so it is searched for again each time.
    if (i >= 0) hit = {name.data(), name.size(), i};
    return i;
}

// Gives the parameter's index, or -1 after a warning if the name or type does not fit. A trigger
// may be read as a bool but not written as one, so GetBool accepts it and SetBool refuses it.
int Animator::Param(std::string_view name, AnimatorParameterType type, bool write) const {
    if (!controller_) return -1;
    const int i = FindParameterCached(name);
    if (i < 0) {
        Warn(name, "no parameter named");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(i)].type;
    const bool ok = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger && !write);
    if (!ok) {
        Warn(name, "parameter has another type:");
        return -1;
    }
    return i;
}

// The setters only store the value; transitions see it when AdvanceLayer next tests conditions.
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool, true); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int, true); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float, true); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
// A trigger is a bool that stays set until a transition that tests it is taken (see Consume) or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
// The getters fall back to false or 0 when the parameter cannot be used.
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool, false);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.f;
}
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// ---- states ---------------------------------------------------------------------------------

float Animator::ClipLength(const AnimatorStateDef& s) const {
    if (s.clipIndex >= 0) {
        const float len = controller_->clips[static_cast<size_t>(s.clipIndex)].length;
        if (len > 0.f) return len;
    }
    if (Puppet* p = puppet_.get()) {
        const float d = PuppetLength(*p, s);
        if (d > 0.f) return d;
    }
    return 1.f;
}

float Animator::PuppetLength(const Puppet& p, const AnimatorStateDef& s) const {
    // The cache holds for one puppet with one set of data and is refilled when either changes.
    if (lengthsPuppet_ != &p || lengthsData_ != p.data() || puppetLengths_.size() != controller_->layers.size()) {
        lengthsPuppet_ = &p;
        lengthsData_ = p.data();
        puppetLengths_.resize(controller_->layers.size());
        // -2 means not asked yet. The test against -1.5 below lets an answer of -1 be cached like
        // any other.
        for (size_t l = 0; l < puppetLengths_.size(); ++l) puppetLengths_[l].assign(controller_->layers[l].states.size(), -2.f);
    }
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const auto& states = controller_->layers[l].states;
        // The state's index comes from its address within a layer's array, so layers whose array
        // does not contain it are skipped.
        if (states.empty() || &s < states.data() || &s >= states.data() + states.size()) continue;
        float& cached = puppetLengths_[l][static_cast<size_t>(&s - states.data())];
        if (cached < -1.5f) cached = p.AnimationDuration(s.clipName());
        return cached;
    }
    return p.AnimationDuration(s.clipName());
}

bool Animator::Loops(const AnimatorStateDef& s) const {
    // A negative value leaves the choice to the clip; 0 or above overrides it.
    if (s.loop >= 0) return s.loop != 0;
    if (s.clipIndex >= 0) return controller_->clips[static_cast<size_t>(s.clipIndex)].loop;
    return false;
}

AnimatorStateInfo Animator::Info(int li) const {
    AnimatorStateInfo info;
    if (!controller_ || li < 0 || li >= static_cast<int>(layers_.size())) return info;
    const Layer& L = layers_[static_cast<size_t>(li)];
    const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(li)];
    const AnimatorStateDef& s = def.states[static_cast<size_t>(L.state)];
    const float len = ClipLength(s);
    info.name = s.name;
    info.layerName = def.name;
    info.stateIndex = L.state;
    info.speed = s.speed;
    info.loop = Loops(s);
    // Playing time at the state's own speed: a 2 second clip lasts 4 seconds at speed 0.5 and 1
    // second at -2. A stopped state reports the plain length.
    info.length = s.speed != 0.f ? len / std::fabs(s.speed) : len;
    // Not wrapped or clamped: 3 seconds into a 2 second clip gives 1.5.
    info.normalizedTime = L.time / len;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return Info(layer); }

// The reference points into the controller, or to an empty static string when there is no such
// layer, so copy the name to keep it past a controller change.
const std::string& Animator::CurrentStateName(int layer) const {
    static const std::string none;
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return none;
    return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(layers_[static_cast<size_t>(layer)].state)].name;
}

float Animator::CurrentLength(int li) const {
    const Layer& L = layers_[static_cast<size_t>(li)];
    // Negative marks a length as unknown. SwitchTo fills it in, and CheckLengths clears it when
    // the puppet or its data changes.
    if (L.length < 0.f) L.length = ClipLength(controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.state)]);
    return L.length;
}

void Animator::CheckLengths() {
    const Puppet* p = puppet_.get();
    const void* data = p ? p->data() : nullptr;
    // The stored pointers are only compared, never followed, so it does not matter if the old
    // puppet is gone.
    if (p == layerLengthsPuppet_ && data == layerLengthsData_) return;
    layerLengthsPuppet_ = p;
    layerLengthsData_ = data;
    for (Layer& L : layers_) L.length = -1.f;
}

float Animator::GetClipLength(std::string_view clip) const {
    if (controller_) {
        const int i = controller_->FindClip(clip);
        if (i >= 0) {
            const float len = controller_->clips[static_cast<size_t>(i)].length;
            if (len > 0.f) return len;
        }
    }
    if (Puppet* p = puppet_.get()) {
        const float d = p->AnimationDuration(clip);
        if (d > 0.f) return d;
    }
    // A clip the controller knows but nobody can measure counts as 1 second, as in ClipLength; an
    // unknown clip gives -1.
    if (controller_ && controller_->FindClip(clip) >= 0) return 1.f;
    return -1.f;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // While a swap waits, the state is looked up in the coming machine and the request is queued.
    // Advance replays the queue once that machine is in place.
    if (pendingSwap_) {
        const AnimatorController* next = pendingController_.get();
        bool found = false;
        for (int l = 0; next && l < static_cast<int>(next->layers.size()) && !found; ++l)
            found = (layer < 0 || layer == l) && next->FindState(l, state) >= 0;
        if (!found) {
            Warn(state, "no state in the coming machine named");
            return false;
        }
        pendingPlays_.push_back({std::string(state), layer, normalizedTime});
        return true;
    }
    if (!controller_) return false;
    int li = layer, si = -1;
    // A negative layer means the first layer that has a state of this name.
    if (layer < 0) {
        for (int l = 0; l < layerCount() && si < 0; ++l)
            if ((si = controller_->FindState(l, state)) >= 0) li = l;
    } else {
        si = controller_->FindState(layer, state);
    }
    if (si < 0) {
        Warn(state, "no state named");
        return false;
    }
    // Also restarts a state that is already current. Its entry callbacks wait for the next
    // EnterPending.
    SwitchTo(li, nullptr, si, normalizedTime);
    return true;
}

void Animator::SwitchTo(int li, const AnimatorTransitionDef* t, int destination, float normalizedTime) {
    Layer& L = layers_[static_cast<size_t>(li)];
    // Only a state that was really entered gets OnStateExit; one replaced while still waiting gets
    // neither callback. The flag is cleared first, so a Play inside OnStateExit does not send the
    // exit again.
    if (L.entered) {
        L.entered = false;
        const AnimatorStateInfo info = Info(li);
        const uint64_t serial = ++switchSerial_;
        for (auto& b : L.behaviours[static_cast<size_t>(L.state)]) {
            b->OnStateExit(*this, info, li);
            // A behaviour that switches the state itself ends the remaining exit calls. This
            // switch still goes on afterwards, so its destination wins.
            if (switchSerial_ != serial) break;
        }
    }
    // Triggers are used up after the exit callbacks and before the entry, so one set in
    // OnStateEnter survives for the next transition.
    if (t) Consume(*t);
    const AnimatorStateDef& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(destination)];
    L.state = destination;
    L.length = ClipLength(s);
    // The start is a fraction of the length: 0.25 in a 2 second state begins at 0.5 seconds.
    L.time = normalizedTime * L.length;
    L.pendingEnter = true;
    // Lets events and exit points lying exactly on the starting time count once.
    L.includeStart = true;
    L.puppetEntry.reset();
    ++switchSerial_;
}

void Animator::EnterPending(int li) {
    Layer& L = layers_[static_cast<size_t>(li)];
    // OnStateEnter may play another state, which sets pendingEnter again, hence the loop. Past the
    // hop limit, the state still waiting is entered on the next frame.
    for (int guard = 0; guard < kMaxHops && L.pendingEnter; ++guard) {
        L.pendingEnter = false;
        L.entered = true;
        PlayOnPuppet(li);
        auto& behaviours = L.behaviours[static_cast<size_t>(L.state)];
        if (behaviours.empty()) continue;
        const AnimatorStateInfo info = Info(li);
        const uint64_t serial = switchSerial_;
        for (auto& b : behaviours) {
            b->OnStateEnter(*this, info, li);
            // The rest of the behaviours belong to a state that has just been left, so they are
            // not told it was entered.
            if (switchSerial_ != serial) break;
        }
    }
}

void Animator::PlayOnPuppet(int li) {
    Puppet* p = puppet_.get();
    if (!p) return;
    Layer& L = layers_[static_cast<size_t>(li)];
    const AnimatorStateDef& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.state)];
    // A clip the puppet does not have leaves its track as it was. The layer number serves as the
    // track number.
    if (!p->HasAnimation(s.clipName())) return;
    L.puppetEntry = p->SetAnimation(li, s.clipName(), Loops(s));
    if (L.puppetEntry) {
        // The track starts at the state's own time, so a state begun with an offset stays in step
        // with its puppet clip.
        L.puppetEntry->trackTime = L.time;
        L.puppetEntry->timeScale = speed_ * s.speed;
    }
}

bool Animator::ConditionsHold(const AnimatorTransitionDef& t) const {
    // All conditions must hold, and a transition without conditions always passes.
    for (const TransitionCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameterIndex)];
        const AnimatorParameterType type = controller_->parameters[static_cast<size_t>(c.parameterIndex)].type;
        const float num = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = num > c.threshold; break;
            case ConditionMode::Less: ok = num < c.threshold; break;
            // Equality works on the integer value with the threshold cut to an int: 2.9 compares
            // as 2.
            case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears just the triggers tested by the transition taken; others stay set for later.
void Animator::Consume(const AnimatorTransitionDef& t) {
    for (const TransitionCondition& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameterIndex)].b = false;
}

const AnimatorTransitionDef* Animator::FindImmediate(int li) const {
    const Layer& L = layers_[static_cast<size_t>(li)];
    const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(li)];
    // Any-state transitions go before the state's own, and within each list the first that holds
    // wins.
    for (const auto& t : def.anyState) {
        // Without the self check, a condition that stays true would restart its own destination
        // every frame.
        if (t.hasExitTime || (!t.canTransitionToSelf && t.destination == L.state)) continue;
        if (ConditionsHold(t)) return &t;
    }
    for (const auto& t : def.states[static_cast<size_t>(L.state)].transitions)
        if (!t.hasExitTime && ConditionsHold(t)) return &t;
    return nullptr;
}

// Finds the earliest exit point the stretch reaches and returns its time in at. On a tie the one
// considered first wins, so any-state transitions come before the state's own. It reads
// includeStart and must therefore run before FireEvents clears it.
const AnimatorTransitionDef* Animator::FindExit(int li, float from, float to, float& at) const {
    const Layer& L = layers_[static_cast<size_t>(li)];
    const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(li)];
    const AnimatorStateDef& s = def.states[static_cast<size_t>(L.state)];
    const float len = CurrentLength(li);
    const bool loop = Loops(s);
    const AnimatorTransitionDef* best = nullptr;
    float bestAt = 0.f;
    auto consider = [&](const AnimatorTransitionDef& t) {
        if (!t.hasExitTime || !ConditionsHold(t)) return;
        const float point = t.exitTime * len;
        float c;
        if (!loop || t.exitTime >= 1.f) {
            // A 2 second state with exit time 0.9 has its point at 1.8; if the conditions only
            // come true at 2.5, the exit is taken at 2.5.
            c = std::max(from, point);  // reached once, and holds afterwards
        } else {
            // The next time the loop passes the point (at the entry itself too).
            c = std::floor(from / len) * len + point;
            // With length 2 and exit time 0.25, a stretch from 4.3 finds the point at 4.5, while
            // one from 4.6 has missed that and gets 6.5. A stretch that starts right on the point
            // counts it only at the state's entry or at time 0.
            if (c < from - kEps || (c <= from + kEps && !L.includeStart && from > 0.f)) c += len;
        }
        if (c <= to + kEps && (!best || c < bestAt)) {
            best = &t;
            bestAt = c;
        }
    };
    for (const auto& t : def.anyState)
        if (t.canTransitionToSelf || t.destination != L.state) consider(t);
    for (const auto& t : s.transitions) consider(t);
    at = bestAt;
    return best;
}

void Animator::FireEvents(int li, float from, float to) {
    Layer& L = layers_[static_cast<size_t>(li)];
    const bool inclusive = L.includeStart;
    // Used for the first stretch only. Later ones leave out their start, so an event at 0.5 fires
    // in the stretch from 0.4 to 0.5 and not again from 0.5 to 0.6.
    L.includeStart = false;
    const AnimatorStateDef& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.state)];
    // Time running backwards fires no events.
    if (s.clipIndex < 0 || to < from) return;
    const AnimationClipDef& clip = controller_->clips[static_cast<size_t>(s.clipIndex)];
    if (clip.events.empty()) return;
    const float len = CurrentLength(li);
    const uint64_t serial = switchSerial_;
    auto due = [&](float t) { return (inclusive ? t >= from - kEps : t > from) && t <= to; };
    auto fire = [&](const AnimationEventDef& e) {
        gameObject().SendMessage(e.function, e.arg);
        // The receiver may have played another state or destroyed the object; false then stops the
        // remaining events.
        return switchSerial_ == serial && !gameObject().destroyed();
    };
    if (!Loops(s)) {
        for (const auto& e : clip.events)
            if (due(e.time) && !fire(e)) return;
        return;
    }
    // k counts whole passes of the loop. With length 2, a stretch from 1.8 to 4.3 covers passes 0
    // to 2, and an event at 0.5 is due once, at 2.5.
    long k0 = static_cast<long>(std::floor(from / len));
    const long k1 = static_cast<long>(std::floor(to / len));
    // A very short clip in a long frame could have a huge number of passes; only the last one and
    // the 64 before it are looked at.
    if (k1 - k0 > kMaxPassesPerFrame) k0 = k1 - kMaxPassesPerFrame;
    for (long k = k0; k <= k1; ++k)
        for (const auto& e : clip.events) {
            const float t = static_cast<float>(k) * len + e.time;
            if (due(t) && !fire(e)) return;
        }
}

// ---- advancing ------------------------------------------------------------------------------

void Animator::Advance(float dt) {
    if (!controller_) return;
    // While this count is above zero, SetController parks its controller instead of swapping.
    ++advancing_;
    if (!puppetResolved_) ResolvePuppet();
    // Must come before the layers are advanced, since they use the cached lengths.
    CheckLengths();
    for (int li = 0; li < layerCount() && controller_; ++li) AdvanceLayer(li, dt);
    --advancing_;
    if (advancing_ == 0 && pendingSwap_) {
        // Cleared first, so the queued Play calls below act on the new machine instead of being
        // queued again. They run in the order they were made, and their states are entered on the
        // next Advance.
        pendingSwap_ = false;
        ApplyController(std::move(pendingController_));
        std::vector<PendingPlay> plays = std::move(pendingPlays_);
        pendingPlays_.clear();
        for (const PendingPlay& p : plays) Play(p.state, p.layer, p.normalizedTime);
    }
}

void Animator::AdvanceLayer(int li, float dt) {
    // A state chosen since the last frame is entered before its time moves, so its behaviours get
    // OnStateEnter first.
    EnterPending(li);
    Layer& L = layers_[static_cast<size_t>(li)];
    // A stopped animator freezes its puppet track and skips transitions, events and updates. The
    // entry above has still been made.
    if (speed_ == 0.f) {
        if (L.puppetEntry) L.puppetEntry->timeScale = 0.f;
        return;
    }
    if (const AnimatorTransitionDef* t = FindImmediate(li)) {
        SwitchTo(li, t, t->destination, t->offset);
        EnterPending(li);
    }
    float remaining = std::max(0.f, dt) * speed_;
    // Each round plays up to the next exit point and gives the time left over to the state that
    // follows.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const AnimatorStateDef& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.state)];
        const float from = L.time;
        const float to = from + remaining * s.speed;
        const uint64_t serial = switchSerial_;
        float at = 0.f;
        const AnimatorTransitionDef* t = remaining >= 0.f ? FindExit(li, from, to, at) : nullptr;
        if (!t) {
            FireEvents(li, from, to);
            // If an event played another state, SwitchTo has already set that state's time, which
            // must not be overwritten.
            if (switchSerial_ == serial) L.time = to;
            break;
        }
        FireEvents(li, from, at);
        if (switchSerial_ != serial) break;  // an event played another state
        L.time = at;
        // With 0.5 seconds left at speed 2, going from 1.0 to an exit at 1.6 uses 0.3 and leaves
        // 0.2 for the next state. A state with speed 0 uses up all that remains.
        const float used = s.speed != 0.f ? (at - from) / s.speed : remaining;
        remaining = std::max(0.f, remaining - used);
        SwitchTo(li, t, t->destination, t->offset);
        EnterPending(li);
    }
    const AnimatorStateDef& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(L.state)];
    // Set again every frame, so a changed animator speed, or the end of a stop, reaches the
    // running track.
    if (L.puppetEntry) L.puppetEntry->timeScale = speed_ * s.speed;
    // The shared state definition says whether there can be any: most states have none, and the
    // per-animator list would be one more memory line to fetch per animator and frame.
    if (s.behaviours.empty()) return;
    auto& behaviours = L.behaviours[static_cast<size_t>(L.state)];
    // Can be empty even when the definition lists behaviours, because those that could not be
    // created were left out.
    if (behaviours.empty()) return;
    const AnimatorStateInfo info = Info(li);
    const uint64_t serial = switchSerial_;
    for (auto& b : behaviours) {
        b->OnStateUpdate(*this, info, li);
        // An update that switches the state ends the loop, as the remaining behaviours belong to
        // the state just left.
        if (switchSerial_ != serial) break;
    }
}

}  // namespace ql

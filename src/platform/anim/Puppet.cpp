/*
 * Turns the clips on numbered tracks into bone transforms, and those into drawn meshes and bounds.
 * Each Advance steps the tracks first, delivering events and end notices, then drops dead
 * subscriptions, and last notes which clips to apply at which times. The skeleton is worked out
 * later by EnsurePosed, which the pose queries, bounds and Draw call before they read it. Handlers
 * run in the middle of a track's step and may change tracks or subscriptions, so an entry's
 * current_ flag tells the running step whether to go on.
 */
#include "platform/anim/Puppet.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/WorldDrawList.h"

namespace ql {
namespace {
constexpr long kMaxPassesPerFrame = 64;

// animationName returns a reference, so an entry without an animation needs a string that outlives
// the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

// ---- track entries --------------------------------------------------------------------------

const std::string& PuppetTrackEntry::animationName() const { return animation_ ? animation_->name : EmptyName(); }
float PuppetTrackEntry::animationEnd() const { return animation_ ? animation_->duration : 0.f; }

// Maps the ever-growing track time into the clip. For a 1 s clip, 2.5 gives 0.5 when looping and
// holds at 1 otherwise; a looping -0.25 wraps to 0.75, because fmod keeps the sign.
float PuppetTrackEntry::AnimationTime() const {
    const float end = animationEnd();
    if (end <= 0.f) return 0.f;
    if (loop) {
        const float t = std::fmod(trackTime, end);
        return t < 0.f ? t + end : t;
    }
    return std::clamp(trackTime, 0.f, end);
}

// ---- puppet ---------------------------------------------------------------------------------

Puppet::~Puppet() = default;

void Puppet::OnEnable() {
    WorldRenderer::OnEnable();
    engine().GetSystem<AnimationSystem>().Add(*this);
}

void Puppet::OnDisable() {
    WorldRenderer::OnDisable();
    // FindSystem may give null, and then there is no list to leave.
    if (auto* s = engine().FindSystem<AnimationSystem>()) s->Remove(*this);
}

// Tracks go first because their entries point at animations found in the old data. SetToSetupPose
// then discards pending_, which holds the same kind of pointer.
void Puppet::SetData(std::shared_ptr<const PuppetData> data) {
    ClearTracks();
    data_ = std::move(data);
    SetToSetupPose();
}

// An unknown name leaves the current data and tracks as they are.
bool Puppet::SetData(std::string_view libraryName) {
    auto d = PuppetLibrary::Get(libraryName);
    if (!d) return false;
    SetData(std::move(d));
    return true;
}

bool Puppet::HasAnimation(std::string_view name) const { return data_ && data_->FindAnimation(name); }

float Puppet::AnimationDuration(std::string_view name) const {
    const PuppetAnimation* a = data_ ? data_->FindAnimation(name) : nullptr;
    return a ? a->duration : -1.f;
}

// Builds an entry without placing it on a track. The blend time is copied from defaultMix here, so
// a later change of defaultMix does not reach entries already made.
std::shared_ptr<PuppetTrackEntry> Puppet::NewEntry(int track, std::string_view name, bool loop) {
    const PuppetAnimation* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (!a) {
        // Shared by all puppets and keyed by data and clip name, so a missing clip requested every
        // frame warns once.
        static std::unordered_set<std::string> reported;
        const std::string key = (data_ ? data_->name : std::string("?")) + "/" + std::string(name);
        if (reported.insert(key).second)
            Log::Warning("puppet \"" + (data_ ? data_->name : std::string("(no data)")) + "\" on \"" + gameObject().name() +
                         "\" has no animation named \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto e = std::allocate_shared<PuppetTrackEntry>(PoolAllocator<PuppetTrackEntry>{});
    e->animation_ = a;
    e->track_ = track;
    e->loop = loop;
    e->mixDuration = defaultMix;
    return e;
}

std::shared_ptr<PuppetTrackEntry> Puppet::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    auto e = NewEntry(track, name, loop);
    // Returning before the slot is touched lets the old entry play on when the clip is missing.
    if (!e) return nullptr;
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    auto& slot = tracks_[static_cast<size_t>(track)];
    if (slot) {
        // When this call comes from a handler of the old entry, clearing the flag ends the
        // delivery still running for it.
        slot->current_ = false;
        slot->next_.reset();
        if (e->mixDuration > 0.f) {
            slot->mixingFrom_.reset();  // no chains of blends
            e->mixingFrom_ = slot;
        }
    }
    e->current_ = true;
    slot = e;
    return e;
}

std::shared_ptr<PuppetTrackEntry> Puppet::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0) return nullptr;
    if (tracks_.size() <= static_cast<size_t>(track) || !tracks_[static_cast<size_t>(track)])
        return SetAnimation(track, name, loop);
    auto e = NewEntry(track, name, loop);
    if (!e) return nullptr;
    // Measured on the track time of the entry before it, whose timeScale therefore counts: behind
    // an entry running at 2, a delay of 1 passes in half a second.
    e->delay = delay;
    PuppetTrackEntry* last = tracks_[static_cast<size_t>(track)].get();
    while (last->next_) last = last->next_.get();
    last->next_ = e;
    return e;
}

PuppetTrackEntry* Puppet::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].get();
}

void Puppet::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[static_cast<size_t>(track)]) return;
    // The entry can outlive its slot through a caller's pointer or a running AdvanceTrack, so the
    // flag has to say that it no longer plays.
    tracks_[static_cast<size_t>(track)]->current_ = false;
    tracks_[static_cast<size_t>(track)].reset();
}

void Puppet::ClearTracks() {
    for (auto& t : tracks_)
        if (t) t->current_ = false;
    tracks_.clear();
}

void Puppet::SetToSetupPose() {
    // Without this, the next read would evaluate the pose noted by the last Advance and overwrite
    // the setup pose.
    posePending_ = false;
    pending_.clear();
    if (!data_) {
        pose_ = {};
        boneWorld_.clear();
        return;
    }
    data_->SetupPose(pose_);
    ComputeWorld();
}

// ---- subscriptions --------------------------------------------------------------------------

int Puppet::SubscribeEvent(EventHandler handler, Component* owner) {
    // Ids count up from 1, which leaves 0 free to mark a cancelled subscription.
    const int id = nextSubscription_++;
    // hasOwner tells a subscription made without an owner from one whose owner has gone; only the
    // second is skipped and removed.
    subscriptions_.push_back({id, std::move(handler), nullptr, Ref<Component>(owner), owner != nullptr});
    return id;
}

int Puppet::SubscribeComplete(CompleteHandler handler, Component* owner) {
    const int id = nextSubscription_++;
    subscriptions_.push_back({id, nullptr, std::move(handler), Ref<Component>(owner), owner != nullptr});
    return id;
}

// Blanks the subscription and keeps its place: erasing it would shift the list under a Fire or
// Complete loop walking it by index.
void Puppet::Unsubscribe(int id) {
    for (auto& s : subscriptions_)
        if (s.id == id) {
            s.id = 0;  // dropped after the current delivery
            s.onEvent = nullptr;
            s.onComplete = nullptr;
        }
}

void Puppet::Fire(PuppetTrackEntry& e, const PuppetEvent& ev) {
    // The size is read again on each turn, so a subscription added by a handler still hears this
    // event.
    for (size_t i = 0; i < subscriptions_.size() && e.current_; ++i) {
        if (subscriptions_[i].hasOwner && !subscriptions_[i].owner.alive()) continue;
        if (auto fn = subscriptions_[i].onEvent) fn(e, ev);  // a copy: the handler may subscribe
    }
    if (GameObject* target = messageTarget_.get(); target && !target->destroyed() && e.current_) {
        OperationArg arg;
        // The first value that is set wins: an empty string, float 0 and int 3 send 3.
        if (!ev.stringValue.empty()) arg = ev.stringValue;
        else if (ev.floatValue != 0.f) arg = ev.floatValue;
        else if (ev.intValue != 0) arg = ev.intValue;
        target->SendMessage(ev.name, arg);
    }
}

void Puppet::Complete(PuppetTrackEntry& e) {
    for (size_t i = 0; i < subscriptions_.size() && e.current_; ++i) {
        if (subscriptions_[i].hasOwner && !subscriptions_[i].owner.alive()) continue;
        if (auto fn = subscriptions_[i].onComplete) fn(e);
    }
}

// ---- advancing ------------------------------------------------------------------------------

void Puppet::AdvanceTrack(size_t t, float dt) {
    // This copy keeps the entry alive when a handler replaces or clears it in the slot.
    std::shared_ptr<PuppetTrackEntry> e = tracks_[t];
    if (!e) return;
    const float from = e->trackTime;
    const float to = from + dt * timeScale * e->timeScale;
    const float dur = e->animationEnd();
    // The first step includes its own start, so an event at time 0 fires. Later steps exclude it,
    // because the step before already covered that moment.
    const bool inclusive = !e->started_;
    e->started_ = true;
    // The outgoing entry keeps moving at its own speed but fires nothing. The blend clock follows
    // the puppet's timeScale, not the entry's.
    if (e->mixingFrom_) {
        e->mixTime += dt * timeScale;
        e->mixingFrom_->trackTime += dt * timeScale * e->mixingFrom_->timeScale;
        if (e->mixTime >= e->mixDuration) e->mixingFrom_.reset();
    }
    // A track running backwards moves its position but delivers nothing.
    if (to >= from) {
        const auto& events = e->animation_->events;
        auto due = [&](float time) { return (inclusive ? time >= from : time > from) && time <= to; };
        if (e->loop && dur > 0.f) {
            // Passes are counted on the unwrapped clock. For a 1 s clip stepping from 0.9 to 2.1,
            // passes 0 to 2 are checked: an event at 0.05 fires for 1.05 and 2.05, and the ends at
            // 1 and 2 complete.
            long k0 = static_cast<long>(std::floor(from / dur));
            const long k1 = static_cast<long>(std::floor(to / dur));
            // A huge step keeps only its latest passes: going from pass 0 to 100, k0 becomes 36
            // and the notices of earlier passes are dropped.
            if (k1 - k0 > kMaxPassesPerFrame) k0 = k1 - kMaxPassesPerFrame;
            for (long k = k0; k <= k1 && e->current_; ++k) {
                for (const PuppetEvent& ev : events) {
                    if (due(static_cast<float>(k) * dur + ev.time)) Fire(*e, ev);
                    if (!e->current_) break;
                }
                const float end = static_cast<float>(k + 1) * dur;
                if (e->current_ && end > from && end <= to) Complete(*e);
            }
        } else {
            for (const PuppetEvent& ev : events) {
                if (due(ev.time)) Fire(*e, ev);
                if (!e->current_) break;
            }
            // A zero-length clip comes here even when looping, which avoids dividing by its
            // duration; starting at 0, it completes once, on its first step.
            if (e->current_ && (inclusive ? dur >= from : dur > from) && dur <= to) Complete(*e);
        }
    }
    if (!e->current_) return;  // a handler replaced it
    e->trackTime = to;
    // A queued entry takes over once its time has come.
    if (auto next = e->next_) {
        const float start = next->delay > 0.f ? next->delay : dur;
        if (e->trackTime >= start) {
            e->next_.reset();
            e->current_ = false;
            next->current_ = true;
            // The overshoot carries over: a 1 s clip that has reached 1.02 starts the next one at
            // 0.02.
            next->trackTime = e->trackTime - start;
            if (next->mixDuration > 0.f) next->mixingFrom_ = e;
            next->next_ = std::move(e->next_);
            tracks_[t] = next;
        }
    }
}

void Puppet::Advance(float dt) {
    if (!data_) return;
    // Walks by index because a handler may grow or clear tracks_ during the loop.
    for (size_t t = 0; t < tracks_.size(); ++t) AdvanceTrack(t, dt);
    // Waits until the tracks are done, when this step's deliveries no longer index the list.
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.id == 0 || (s.hasOwner && !s.owner.get()); });
    Pose();
}

void Puppet::Pose() {
    // Only notes what to apply; EnsurePosed does the work when the pose is read.
    pending_.clear();
    for (const auto& e : tracks_) {
        if (!e || !e->animation_) continue;
        // A blend notes two clips: the outgoing one at full weight, then the incoming one over it
        // by the share elapsed. At 0.05 s of a 0.2 s blend that is 0.25.
        if (auto& from = e->mixingFrom_; from && from->animation_ && e->mixDuration > 0.f) {
            pending_.push_back({from->animation_, from->AnimationTime(), 1.f});
            pending_.push_back({e->animation_, e->AnimationTime(), std::min(1.f, e->mixTime / e->mixDuration)});
        } else {
            pending_.push_back({e->animation_, e->AnimationTime(), 1.f});
        }
    }
    posePending_ = true;
}

void Puppet::EnsurePosed() const {
    if (!posePending_) return;
    posePending_ = false;
    if (!data_) return;
    // Apply mixes into what it finds, so each evaluation must restart from the setup pose or the
    // previous result would leak in.
    data_->SetupPose(pose_);
    for (const PendingApply& a : pending_) a.animation->Apply(*data_, pose_, a.time, a.alpha);
    ComputeWorld();
}

// Each parent must stand before its children in bones, since its finished transform is read in the
// same pass.
void Puppet::ComputeWorld() const {
    const size_t n = data_->bones.size();
    boneWorld_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const PuppetPose::BonePose& b = pose_.bones[i];
        const Affine local = Affine::TRS(b.position, b.rotation, b.scale);
        const int p = data_->bones[i].parent;
        boneWorld_[i] = p >= 0 ? boneWorld_[static_cast<size_t>(p)] * local : local;
    }
}

// ---- pose queries and drawing ---------------------------------------------------------------

Affine Puppet::BoneToSkeleton(std::string_view bone) const {
    EnsurePosed();
    const int i = data_ ? data_->FindBone(bone) : -1;
    return i >= 0 && static_cast<size_t>(i) < boneWorld_.size() ? boneWorld_[static_cast<size_t>(i)] : Affine{};
}

// An unknown bone gives the object's own origin, as its transform is the identity.
Vec2 Puppet::BoneWorldPosition(std::string_view bone) const {
    return transform().LocalToWorld().Apply(BoneToSkeleton(bone).Apply({0.f, 0.f}));
}

Rect Puppet::bounds() const {
    EnsurePosed();
    if (!data_ || boneWorld_.size() != data_->bones.size()) return {};
    bool any = false;
    Vec2 lo{}, hi{};
    for (size_t s = 0; s < data_->slots.size(); ++s) {
        const int a = pose_.slotAttachments[s];
        // Slots that Draw skips must not widen the box.
        if (a < 0 || pose_.slotColors[s].a <= 0.f) continue;
        const PuppetSlot& slot = data_->slots[s];
        const Rect& r = slot.attachments[static_cast<size_t>(a)].bounds;
        const Affine& m = boneWorld_[static_cast<size_t>(slot.bone)];
        // A bone may turn the box, so all four corners count: 2 by 1 turned by 90 degrees covers 1
        // by 2.
        const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
        for (const Vec2& p : c) {
            // The first corner seeds both limits; starting from zero would stretch the box to the
            // origin.
            if (!any) {
                lo = hi = p;
                any = true;
            }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    if (!any) return {};
    return WorldBoundsOf({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void Puppet::Draw(WorldDrawList& list) {
    EnsurePosed();
    if (!data_ || boneWorld_.size() != data_->bones.size()) return;
    // Products apply right to left: a mesh goes through its bone to skeleton space, then to the
    // world, then to the view.
    const Affine base = list.view() * transform().LocalToWorld();
    const WorldColorEffect effect = WorldColorEffect::From(color, properties());
    for (size_t s = 0; s < data_->slots.size(); ++s) {
        const int a = pose_.slotAttachments[s];
        if (a < 0) continue;
        const Color slotColor = pose_.slotColors[s];
        if (slotColor.a <= 0.f) continue;
        const PuppetSlot& slot = data_->slots[s];
        list.AddMesh(slot.attachments[static_cast<size_t>(a)].mesh, base * boneWorld_[static_cast<size_t>(slot.bone)],
                     effect.Tinted(slotColor));
    }
}

}  // namespace ql

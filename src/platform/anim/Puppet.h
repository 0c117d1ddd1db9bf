#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/PuppetAnimation.h"
#include "platform/anim/PuppetData.h"
#include "platform/anim/PuppetTrackEntry.h"
#include "platform/core/Handle.h"
#include "platform/core/PoolAllocator.h"
#include "platform/render/WorldRenderer.h"

namespace ql {

/// A skeletal puppet on its object: plays PuppetData animations on tracks and draws the slots'
/// shapes through its bones. Each animation phase it advances its tracks (game time × timeScale
/// × each entry's timeScale), delivers events and end-of-clip notices, then poses the skeleton:
/// the setup pose with every track's animation applied in track order (higher tracks override).
///
/// The skeleton lives in the object's local space; the object's transform places it, so a
/// negative x scale mirrors the drawing while bones keep their own (skeleton-space) values.
///
/// Events fire once per pass at their times, also when a long frame jumps over them or over the
/// loop end; the end notice ("complete") fires at the end of every pass of a looping entry and
/// once for a one-shot entry. Handlers may set animations; an entry that was replaced stops
/// firing for the rest of the frame.
class Puppet : public WorldRenderer {
public:
    using EventHandler = std::function<void(PuppetTrackEntry& entry, const PuppetEvent& event)>;
    using CompleteHandler = std::function<void(PuppetTrackEntry& entry)>;

    Puppet() = default;
    ~Puppet() override;

    /// Sets the puppet's data: tracks are cleared and the setup pose shown.
    void SetData(std::shared_ptr<const PuppetData> data);
    /// Data from the puppet library by name; false (and a log line) when unknown.
    bool SetData(std::string_view libraryName);
    const PuppetData* data() const { return data_.get(); }
    const std::shared_ptr<const PuppetData>& sharedData() const { return data_; }

    /// Multiplies the speed of every track.
    float timeScale = 1.f;
    /// Blend time used by SetAnimation when an entry replaces another (seconds; 0 = cut).
    float defaultMix = 0.f;

    bool HasAnimation(std::string_view name) const;
    /// Seconds of an animation; −1 when there is none.
    float AnimationDuration(std::string_view name) const;

    /// Plays an animation on a track from its start, replacing what plays there (and anything
    /// queued). Null (and one log line per name) when the animation does not exist.
    std::shared_ptr<PuppetTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation after the track's last entry: `delay` seconds after that one started,
    /// or when it ends for a delay ≤ 0. Plays at once on an empty track.
    std::shared_ptr<PuppetTrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0.f);
    /// The entry playing on a track, or null.
    PuppetTrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    /// Bones and slots back to the setup pose now (the tracks keep playing from the next frame).
    void SetToSetupPose();

    /// Subscribes to named events / end-of-clip notices. With an `owner`, the subscription ends
    /// when that component goes. Returns an id for Unsubscribe.
    int SubscribeEvent(EventHandler handler, Component* owner = nullptr);
    int SubscribeComplete(CompleteHandler handler, Component* owner = nullptr);
    void Unsubscribe(int id);
    /// When set, every event also calls the operation of its name on this object's components
    /// (argument: the event's string, else its float, else its int when not zero).
    void SendEventsTo(GameObject* target) { messageTarget_ = target; }

    // ---- pose ----
    /// A bone's transform in skeleton space (the object's local space); identity when unknown.
    Affine BoneToSkeleton(std::string_view bone) const;
    /// A bone's origin in world space (mirroring included).
    Vec2 BoneWorldPosition(std::string_view bone) const;
    const PuppetPose& pose() const {
        EnsurePosed();
        return pose_;
    }

    /// Advances by `dt` game seconds (the animation system calls it every frame).
    void Advance(float dt);

    Rect bounds() const override;
    void Draw(WorldDrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    size_t animationSlot_ = SIZE_MAX;  // place in the animation system's list
    struct Subscription {
        int id;
        EventHandler onEvent;
        CompleteHandler onComplete;
        Ref<Component> owner;
        bool hasOwner;
    };
    std::shared_ptr<PuppetTrackEntry> NewEntry(int track, std::string_view name, bool loop);
    void AdvanceTrack(size_t track, float dt);
    void Fire(PuppetTrackEntry& e, const PuppetEvent& ev);
    void Complete(PuppetTrackEntry& e);
    void Pose();
    void ComputeWorld() const;
    /// Evaluates the pose noted by the last Advance, if nobody has read it yet.
    void EnsurePosed() const;

    std::shared_ptr<const PuppetData> data_;
    PoolVector<std::shared_ptr<PuppetTrackEntry>> tracks_;
    // The pose is evaluated when first read (drawing, bone queries), from what the tracks showed
    // at the last Advance: most frames of an off-screen or unwatched puppet never need it.
    struct PendingApply {
        const PuppetAnimation* animation;
        float time;
        float alpha;
    };
    mutable PuppetPose pose_;
    mutable PoolVector<Affine> boneWorld_;  // bone → skeleton space
    mutable PoolVector<PendingApply> pending_;
    mutable bool posePending_ = false;
    std::vector<Subscription> subscriptions_;
    int nextSubscription_ = 1;
    Ref<GameObject> messageTarget_;
    bool registered_ = false;
};

}  // namespace ql

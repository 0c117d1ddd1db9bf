#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace ql {

/// How a value moves from a key to the next one.
enum class PuppetCurve {
    Linear,
    /// Holds the key's value until the next key.
    Stepped,
    /// Eases in and out (smoothstep).
    Smooth,
    /// Fast start, soft stop.
    EaseOut,
    /// Soft start, fast stop.
    EaseIn,
};

/// A named event keyed in a puppet animation.
struct PuppetEvent {
    std::string name;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

/// The pose of a puppet being built up by the animations of its tracks.
struct PuppetPose {
    struct BonePose {
        Vec2 position{};
        float rotation = 0.f;  // degrees
        Vec2 scale{1.f, 1.f};
    };
    std::vector<BonePose> bones;
    std::vector<Color> slotColors;
    std::vector<int> slotAttachments;  // -1: nothing shown
};

class PuppetData;

/// A keyframed clip of a puppet: bone rotation (degrees added to the setup rotation), translation
/// (added to the setup position), scale (multiplying the setup scale), slot colour (replacing the
/// setup colour), attachment switches and events. Keys are in seconds within [0, duration].
class PuppetAnimation {
public:
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneKey {
        float time;
        Vec2 value;  // rotation in x
        PuppetCurve curve;
    };
    struct BoneTimeline {
        int bone;
        BoneProperty property;
        std::vector<BoneKey> keys;
    };
    struct ColorKey {
        float time;
        Color value;
        PuppetCurve curve;
    };
    struct ColorTimeline {
        int slot;
        std::vector<ColorKey> keys;
    };
    struct AttachmentKey {
        float time;
        int attachment;  // index in the slot's attachments, -1 for none
        PuppetCurve curve = PuppetCurve::Stepped;
    };
    struct AttachmentTimeline {
        int slot;
        std::vector<AttachmentKey> keys;
    };

    std::string name;
    float duration = 0.f;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<PuppetEvent> events;  // sorted by time

    /// Mixes this animation at `time` (seconds, within the duration) into `pose` with weight
    /// `alpha` (1 replaces, 0 keeps). `setup` is the puppet's setup pose. Attachments switch
    /// when alpha is at least one half.
    void Apply(const PuppetData& setup, PuppetPose& pose, float time, float alpha) const;
    /// Sorts keys and events by time (the builder calls it).
    void SortKeys();
};

}  // namespace ql

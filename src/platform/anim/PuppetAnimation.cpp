/*
 * Evaluates a clip at one moment and lays it over a pose. Apply finds the keys around the time
 * with Locate, interpolates them, combines bone values with the setup pose and mixes the result in
 * by alpha. Locate searches by halves, so SortKeys must have run on unsorted keys first.
 */
#include "platform/anim/PuppetAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/PuppetData.h"

namespace ql {
namespace {
// At t = 0.25, Smooth gives about 0.156, EaseOut 0.4375 and EaseIn 0.0625. Stepped gives 0, which
// makes Apply keep the key's own value.
float Ease(PuppetCurve c, float t) {
    switch (c) {
        case PuppetCurve::Linear: return t;
        case PuppetCurve::Stepped: return 0.f;
        case PuppetCurve::Smooth: return t * t * (3.f - 2.f * t);
        case PuppetCurve::EaseOut: return 1.f - (1.f - t) * (1.f - t);
        case PuppetCurve::EaseIn: return t * t;
    }
    return t;
}

// The index of the last key at or before `time` (0 when before the first), and the eased
// fraction towards the next key.
template <class Key>
size_t Locate(const std::vector<Key>& keys, float time, float& fraction) {
    fraction = 0.f;
    if (keys.size() <= 1 || time <= keys.front().time) return 0;
    if (time >= keys.back().time) return keys.size() - 1;
    // Finds the first key after the time, then steps back one. With linear keys at 0, 1 and 3,
    // time 2 gives index 1 and fraction 0.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    fraction = span > 0.f ? Ease(keys[i].curve, (time - keys[i].time) / span) : 0.f;
    return i;
}

// The signed turn within half a circle: from 350 to 10 the difference is -340, which becomes +20.
float ShortestAngle(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
}  // namespace

void PuppetAnimation::Apply(const PuppetData& data, PuppetPose& pose, float time, float alpha) const {
    if (alpha <= 0.f) return;
    for (const BoneTimeline& tl : bones) {
        if (tl.keys.empty()) continue;
        float f;
        const size_t i = Locate(tl.keys, time, f);
        Vec2 v = tl.keys[i].value;
        if (f > 0.f && i + 1 < tl.keys.size()) {
            const Vec2 n = tl.keys[i + 1].value;
            // Between keys the raw degrees count, so keys 0 and 360 make a full turn; only mixing
            // into the pose takes the short way.
            v = tl.property == BoneProperty::Rotate ? Vec2{v.x + (n.x - v.x) * f, 0.f} : Vec2::Lerp(v, n, f);
        }
        const PuppetBone& setup = data.bones[static_cast<size_t>(tl.bone)];
        PuppetPose::BonePose& b = pose.bones[static_cast<size_t>(tl.bone)];
        switch (tl.property) {
            case BoneProperty::Rotate: {
                const float target = setup.rotation + v.x;
                b.rotation += ShortestAngle(b.rotation, target) * alpha;
                break;
            }
            case BoneProperty::Translate: b.position = Vec2::Lerp(b.position, setup.position + v, alpha); break;
            case BoneProperty::Scale:
                b.scale = Vec2::Lerp(b.scale, Vec2{setup.scale.x * v.x, setup.scale.y * v.y}, alpha);
                break;
        }
    }
    for (const ColorTimeline& tl : colors) {
        if (tl.keys.empty()) continue;
        float f;
        const size_t i = Locate(tl.keys, time, f);
        Color c = tl.keys[i].value;
        if (f > 0.f && i + 1 < tl.keys.size()) c = Color::Lerp(c, tl.keys[i + 1].value, f);
        Color& slot = pose.slotColors[static_cast<size_t>(tl.slot)];
        slot = Color::Lerp(slot, c, alpha);
    }
    if (alpha >= 0.5f) {
        for (const AttachmentTimeline& tl : attachments) {
            // Before its first key, a timeline leaves the attachment set by the setup pose or an
            // earlier clip.
            if (tl.keys.empty() || time < tl.keys.front().time) continue;
            float f;
            const size_t i = Locate(tl.keys, time, f);
            pose.slotAttachments[static_cast<size_t>(tl.slot)] = tl.keys[i].attachment;
        }
    }
}

void PuppetAnimation::SortKeys() {
    // Stable sorting keeps keys and events with equal times in the order they were added.
    auto byTime = [](auto& a, auto& b) { return a.time < b.time; };
    for (auto& tl : bones) std::stable_sort(tl.keys.begin(), tl.keys.end(), byTime);
    for (auto& tl : colors) std::stable_sort(tl.keys.begin(), tl.keys.end(), byTime);
    for (auto& tl : attachments) std::stable_sort(tl.keys.begin(), tl.keys.end(), byTime);
    std::stable_sort(events.begin(), events.end(), byTime);
}

}  // namespace ql

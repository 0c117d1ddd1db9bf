#include "platform/anim/PuppetData.h"

namespace ql {

int PuppetSlot::FindAttachment(std::string_view n) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == n) return static_cast<int>(i);
    return -1;
}

int PuppetData::FindBone(std::string_view n) const {
    auto it = boneIndex_.find(n);
    return it == boneIndex_.end() ? -1 : it->second;
}

int PuppetData::FindSlot(std::string_view n) const {
    auto it = slotIndex_.find(n);
    return it == slotIndex_.end() ? -1 : it->second;
}

const PuppetAnimation* PuppetData::FindAnimation(std::string_view n) const {
    auto it = animationIndex_.find(n);
    return it == animationIndex_.end() ? nullptr : &animations[static_cast<size_t>(it->second)];
}

void PuppetData::Index() {
    boneIndex_.clear();
    slotIndex_.clear();
    animationIndex_.clear();
    for (size_t i = 0; i < bones.size(); ++i) boneIndex_.emplace(bones[i].name, static_cast<int>(i));
    for (size_t i = 0; i < slots.size(); ++i) slotIndex_.emplace(slots[i].name, static_cast<int>(i));
    for (size_t i = 0; i < animations.size(); ++i) animationIndex_.emplace(animations[i].name, static_cast<int>(i));
}

void PuppetData::SetupPose(PuppetPose& pose) const {
    pose.bones.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) pose.bones[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
    pose.slotColors.resize(slots.size());
    pose.slotAttachments.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        pose.slotColors[i] = slots[i].color;
        pose.slotAttachments[i] = slots[i].setupAttachment;
    }
}

}  // namespace ql

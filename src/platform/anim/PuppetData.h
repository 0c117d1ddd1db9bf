#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/PuppetAnimation.h"
#include "platform/core/Vec2.h"
#include "platform/render/WorldMesh.h"

namespace ql {

/// A bone of a puppet's skeleton: its setup transform relative to its parent (position in
/// world units, rotation in degrees, scale). Parents come before their children.
struct PuppetBone {
    std::string name;
    int parent = -1;
    Vec2 position{};
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};
};

/// A drawing a slot can show: a tessellated mesh in the slot bone's space.
struct PuppetAttachment {
    std::string name;
    WorldMesh mesh;
    Rect bounds{};
};

/// A slot: a place in the draw order, on a bone, with a colour and a set of attachments of which
/// at most one shows. Slots draw in their order (first at the back).
struct PuppetSlot {
    std::string name;
    int bone = 0;
    Color color = Colors::White;
    int setupAttachment = -1;
    std::vector<PuppetAttachment> attachments;
    int FindAttachment(std::string_view name) const;
};

/// A puppet's shared, read-only data: skeleton, slots with their drawings, animations.
/// Made with PuppetBuilder; shared by every Puppet that shows it.
class PuppetData {
public:
    std::string name;
    std::vector<PuppetBone> bones;
    std::vector<PuppetSlot> slots;
    std::vector<PuppetAnimation> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const PuppetAnimation* FindAnimation(std::string_view name) const;
    /// Builds the name indices (the builder calls it).
    void Index();
    /// The setup pose.
    void SetupPose(PuppetPose& pose) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> boneIndex_, slotIndex_, animationIndex_;
};

}  // namespace ql

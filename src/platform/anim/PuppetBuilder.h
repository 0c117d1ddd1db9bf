#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/PuppetData.h"

namespace ql {

/// How a puppet shape is filled: a vertical gradient (top = highest y of the shape in its bone's
/// space) or, when `radial`, from `top` at the centre to `bottom` at the rim.
struct PuppetFill {
    Color top = Colors::White;
    Color bottom = Colors::White;
    bool radial = false;
    static PuppetFill Solid(Color c) { return {c, c, false}; }
    static PuppetFill Gradient(Color top, Color bottom) { return {top, bottom, false}; }
    static PuppetFill Radial(Color inner, Color outer) { return {inner, outer, true}; }
};

/// An outline around a puppet shape (width in world units; 0 = none).
struct PuppetStroke {
    Color color = Colors::Black;
    float width = 0.f;
};

/// Builds PuppetData in code: bones, slots with shape attachments, animations with keys and
/// events. Calls name what came before (a bone's parent, a slot's bone, an animation's bones,
/// slots and attachments); a wrong name is recorded and Build() reports the first one.
///
///     PuppetBuilder b("Slime");
///     b.Bone("root").Bone("body", "root", {0, 0.4f});
///     b.Slot("body", "body").Attachment("body").Ellipse({0, 0}, {0.5f, 0.4f}, PuppetFill::Gradient(top, bottom),
///                                                     {Colors::Black, 0.03f});
///     b.Animation("Idle", 1.f).Scale("body", 0, {1, 1}).Scale("body", 0.5f, {1.1f, 0.9f}, PuppetCurve::Smooth)
///      .Scale("body", 1, {1, 1});
///     auto data = b.Build();
class PuppetBuilder {
public:
    explicit PuppetBuilder(std::string name);

    // ---- skeleton ----
    /// A bone under `parent` (empty: a root) with its setup transform.
    PuppetBuilder& Bone(const std::string& name, const std::string& parent = {}, Vec2 position = {}, float rotation = 0.f,
                        Vec2 scale = {1.f, 1.f});

    // ---- slots and attachments (shapes in the slot bone's space) ----
    /// A slot on `bone`, drawn after the slots before it. It becomes the current slot.
    PuppetBuilder& Slot(const std::string& name, const std::string& bone, Color color = Colors::White);
    /// A new attachment of the current slot; the first one is shown in the setup pose. Shapes
    /// added next go into it.
    PuppetBuilder& Attachment(const std::string& name);
    /// The attachment the current slot shows in the setup pose (empty: none).
    PuppetBuilder& SetupAttachment(const std::string& name);
    PuppetBuilder& Polygon(const std::vector<Vec2>& points, PuppetFill fill, PuppetStroke stroke = {});
    PuppetBuilder& Ellipse(Vec2 center, Vec2 radii, PuppetFill fill, PuppetStroke stroke = {});
    PuppetBuilder& Capsule(Vec2 a, Vec2 b, float radius, PuppetFill fill, PuppetStroke stroke = {});
    PuppetBuilder& RoundedRect(const Rect& r, float radius, PuppetFill fill, PuppetStroke stroke = {});
    PuppetBuilder& Line(Vec2 a, Vec2 b, float width, Color color);
    /// Any mesh, in the bone's space.
    PuppetBuilder& Mesh(const WorldMesh& mesh);

    // ---- animations ----
    /// A new animation; keys added next go into it. Keys are relative to the setup pose.
    PuppetBuilder& Animation(const std::string& name, float duration);
    PuppetBuilder& Rotate(const std::string& bone, float time, float degrees, PuppetCurve curve = PuppetCurve::Linear);
    PuppetBuilder& Translate(const std::string& bone, float time, Vec2 offset, PuppetCurve curve = PuppetCurve::Linear);
    PuppetBuilder& Scale(const std::string& bone, float time, Vec2 scale, PuppetCurve curve = PuppetCurve::Linear);
    PuppetBuilder& SlotColor(const std::string& slot, float time, Color color, PuppetCurve curve = PuppetCurve::Linear);
    /// Shows `attachment` in `slot` from `time` on (empty: nothing).
    PuppetBuilder& Attach(const std::string& slot, float time, const std::string& attachment);
    PuppetBuilder& Event(float time, const std::string& name, int intValue = 0, float floatValue = 0.f,
                         const std::string& stringValue = {});

    /// The finished data; null (with `error` set and a log line) when something was wrong.
    std::shared_ptr<const PuppetData> Build(std::string* error = nullptr);

    /// The data so far (to look things up while building).
    const PuppetData& data() const { return *data_; }

private:
    void Error(const std::string& what);
    PuppetAttachment* CurrentAttachment();
    PuppetAnimation* CurrentAnimation();
    void AddStroke(WorldMesh& mesh, const std::vector<Vec2>& outline, const PuppetStroke& stroke);
    PuppetAnimation::BoneTimeline& BoneTimeline(int bone, PuppetAnimation::BoneProperty p);
    void BoneKey(const std::string& bone, PuppetAnimation::BoneProperty p, float time, Vec2 v, PuppetCurve c);

    std::shared_ptr<PuppetData> data_;
    int slot_ = -1;
    int attachment_ = -1;
    int animation_ = -1;
    std::string error_;
};

}  // namespace ql

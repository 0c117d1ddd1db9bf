#include "platform/anim/PuppetBuilder.h"

#include "platform/core/Log.h"

namespace ql {
namespace {
std::string Quote(const std::string& s) { return "\"" + s + "\""; }
// An opaque outline hides the fill's edge, which then needs no soft fringe of its own.
bool Stroked(const PuppetStroke& s) { return s.width > 0.f && s.color.a > 0.f; }
}  // namespace

PuppetBuilder::PuppetBuilder(std::string name) : data_(std::make_shared<PuppetData>()) { data_->name = std::move(name); }

void PuppetBuilder::Error(const std::string& what) {
    if (error_.empty()) error_ = what;
}

PuppetBuilder& PuppetBuilder::Bone(const std::string& name, const std::string& parent, Vec2 position, float rotation, Vec2 scale) {
    if (data_->FindBone(name) >= 0) {
        Error("bone " + Quote(name) + " is defined twice");
        return *this;
    }
    int p = -1;
    if (!parent.empty() && (p = data_->FindBone(parent)) < 0) {
        Error("bone " + Quote(name) + ": no bone named " + Quote(parent) + " (parents come first)");
        return *this;
    }
    data_->bones.push_back({name, p, position, rotation, scale});
    data_->Index();
    return *this;
}

PuppetBuilder& PuppetBuilder::Slot(const std::string& name, const std::string& bone, Color color) {
    const int b = data_->FindBone(bone);
    if (b < 0) {
        Error("slot " + Quote(name) + ": no bone named " + Quote(bone));
        slot_ = attachment_ = -1;
        return *this;
    }
    if (data_->FindSlot(name) >= 0) {
        Error("slot " + Quote(name) + " is defined twice");
        slot_ = attachment_ = -1;
        return *this;
    }
    PuppetSlot s;
    s.name = name;
    s.bone = b;
    s.color = color;
    data_->slots.push_back(std::move(s));
    data_->Index();
    slot_ = static_cast<int>(data_->slots.size()) - 1;
    attachment_ = -1;
    return *this;
}

PuppetBuilder& PuppetBuilder::Attachment(const std::string& name) {
    if (slot_ < 0) {
        Error("attachment " + Quote(name) + " comes before any slot");
        return *this;
    }
    PuppetSlot& s = data_->slots[static_cast<size_t>(slot_)];
    if (s.FindAttachment(name) >= 0) {
        Error("slot " + Quote(s.name) + ": attachment " + Quote(name) + " is defined twice");
        return *this;
    }
    s.attachments.push_back({name, {}, {}});
    attachment_ = static_cast<int>(s.attachments.size()) - 1;
    if (s.setupAttachment < 0 && attachment_ == 0) s.setupAttachment = 0;
    return *this;
}

PuppetBuilder& PuppetBuilder::SetupAttachment(const std::string& name) {
    if (slot_ < 0) {
        Error("setup attachment " + Quote(name) + " comes before any slot");
        return *this;
    }
    PuppetSlot& s = data_->slots[static_cast<size_t>(slot_)];
    if (name.empty()) {
        s.setupAttachment = -1;
        return *this;
    }
    const int a = s.FindAttachment(name);
    if (a < 0) Error("slot " + Quote(s.name) + ": no attachment named " + Quote(name));
    else s.setupAttachment = a;
    return *this;
}

PuppetAttachment* PuppetBuilder::CurrentAttachment() {
    if (slot_ < 0 || attachment_ < 0) {
        Error("a shape comes before any attachment");
        return nullptr;
    }
    return &data_->slots[static_cast<size_t>(slot_)].attachments[static_cast<size_t>(attachment_)];
}

void PuppetBuilder::AddStroke(WorldMesh& mesh, const std::vector<Vec2>& outline, const PuppetStroke& stroke) {
    if (Stroked(stroke)) mesh.Outline(outline, stroke.width, stroke.color, true, stroke.color.a >= 1.f);
}

PuppetBuilder& PuppetBuilder::Polygon(const std::vector<Vec2>& points, PuppetFill fill, PuppetStroke stroke) {
    if (auto* a = CurrentAttachment()) {
        if (points.size() < 3) {
            Error("attachment " + Quote(a->name) + ": a polygon needs three points");
            return *this;
        }
        a->mesh.Polygon(points, fill.top, fill.bottom, !Stroked(stroke));
        AddStroke(a->mesh, points, stroke);
    }
    return *this;
}

PuppetBuilder& PuppetBuilder::Ellipse(Vec2 center, Vec2 radii, PuppetFill fill, PuppetStroke stroke) {
    if (auto* a = CurrentAttachment()) {
        if (fill.radial) a->mesh.RadialEllipse(center, radii, fill.top, fill.bottom);
        else a->mesh.Ellipse(center, radii, fill.top, fill.bottom, 0, !Stroked(stroke));
        if (Stroked(stroke)) AddStroke(a->mesh, WorldMesh::EllipsePoints(center, radii), stroke);
    }
    return *this;
}

PuppetBuilder& PuppetBuilder::Capsule(Vec2 p, Vec2 q, float radius, PuppetFill fill, PuppetStroke stroke) {
    if (auto* a = CurrentAttachment()) {
        a->mesh.Capsule(p, q, radius, fill.top, fill.bottom, !Stroked(stroke));
        if (Stroked(stroke)) AddStroke(a->mesh, WorldMesh::CapsulePoints(p, q, radius), stroke);
    }
    return *this;
}

PuppetBuilder& PuppetBuilder::RoundedRect(const Rect& r, float radius, PuppetFill fill, PuppetStroke stroke) {
    if (auto* a = CurrentAttachment()) {
        a->mesh.RoundedRect(r, radius, fill.top, fill.bottom, !Stroked(stroke));
        if (Stroked(stroke)) AddStroke(a->mesh, WorldMesh::RoundedRectPoints(r, radius), stroke);
    }
    return *this;
}

PuppetBuilder& PuppetBuilder::Line(Vec2 p, Vec2 q, float width, Color color) {
    if (auto* a = CurrentAttachment()) a->mesh.Line(p, q, width, color);
    return *this;
}

PuppetBuilder& PuppetBuilder::Mesh(const WorldMesh& mesh) {
    if (auto* a = CurrentAttachment()) a->mesh.Append(mesh);
    return *this;
}

// ---- animations -----------------------------------------------------------------------------

PuppetBuilder& PuppetBuilder::Animation(const std::string& name, float duration) {
    if (data_->FindAnimation(name)) {
        Error("animation " + Quote(name) + " is defined twice");
        animation_ = -1;
        return *this;
    }
    if (!(duration >= 0.f)) {
        Error("animation " + Quote(name) + ": the duration must be 0 or more seconds");
        animation_ = -1;
        return *this;
    }
    PuppetAnimation a;
    a.name = name;
    a.duration = duration;
    data_->animations.push_back(std::move(a));
    data_->Index();
    animation_ = static_cast<int>(data_->animations.size()) - 1;
    return *this;
}

PuppetAnimation* PuppetBuilder::CurrentAnimation() {
    if (animation_ < 0) {
        Error("a key comes before any animation");
        return nullptr;
    }
    return &data_->animations[static_cast<size_t>(animation_)];
}

PuppetAnimation::BoneTimeline& PuppetBuilder::BoneTimeline(int bone, PuppetAnimation::BoneProperty p) {
    PuppetAnimation& a = *CurrentAnimation();
    for (auto& tl : a.bones)
        if (tl.bone == bone && tl.property == p) return tl;
    a.bones.push_back({bone, p, {}});
    return a.bones.back();
}

void PuppetBuilder::BoneKey(const std::string& bone, PuppetAnimation::BoneProperty p, float time, Vec2 v, PuppetCurve c) {
    PuppetAnimation* a = CurrentAnimation();
    if (!a) return;
    const int b = data_->FindBone(bone);
    if (b < 0) {
        Error("animation " + Quote(a->name) + ": no bone named " + Quote(bone));
        return;
    }
    if (time < 0.f || time > a->duration + 1e-5f) {
        Error("animation " + Quote(a->name) + ": a key of bone " + Quote(bone) + " at " + std::to_string(time) +
              " s is outside the animation");
        return;
    }
    BoneTimeline(b, p).keys.push_back({time, v, c});
}

PuppetBuilder& PuppetBuilder::Rotate(const std::string& bone, float time, float degrees, PuppetCurve curve) {
    BoneKey(bone, PuppetAnimation::BoneProperty::Rotate, time, {degrees, 0.f}, curve);
    return *this;
}

PuppetBuilder& PuppetBuilder::Translate(const std::string& bone, float time, Vec2 offset, PuppetCurve curve) {
    BoneKey(bone, PuppetAnimation::BoneProperty::Translate, time, offset, curve);
    return *this;
}

PuppetBuilder& PuppetBuilder::Scale(const std::string& bone, float time, Vec2 scale, PuppetCurve curve) {
    BoneKey(bone, PuppetAnimation::BoneProperty::Scale, time, scale, curve);
    return *this;
}

PuppetBuilder& PuppetBuilder::SlotColor(const std::string& slot, float time, Color color, PuppetCurve curve) {
    PuppetAnimation* a = CurrentAnimation();
    if (!a) return *this;
    const int s = data_->FindSlot(slot);
    if (s < 0) {
        Error("animation " + Quote(a->name) + ": no slot named " + Quote(slot));
        return *this;
    }
    for (auto& tl : a->colors)
        if (tl.slot == s) {
            tl.keys.push_back({time, color, curve});
            return *this;
        }
    a->colors.push_back({s, {{time, color, curve}}});
    return *this;
}

PuppetBuilder& PuppetBuilder::Attach(const std::string& slot, float time, const std::string& attachment) {
    PuppetAnimation* a = CurrentAnimation();
    if (!a) return *this;
    const int s = data_->FindSlot(slot);
    if (s < 0) {
        Error("animation " + Quote(a->name) + ": no slot named " + Quote(slot));
        return *this;
    }
    int index = -1;
    if (!attachment.empty() && (index = data_->slots[static_cast<size_t>(s)].FindAttachment(attachment)) < 0) {
        Error("animation " + Quote(a->name) + ": slot " + Quote(slot) + " has no attachment named " + Quote(attachment));
        return *this;
    }
    for (auto& tl : a->attachments)
        if (tl.slot == s) {
            tl.keys.push_back({time, index, PuppetCurve::Stepped});
            return *this;
        }
    a->attachments.push_back({s, {{time, index, PuppetCurve::Stepped}}});
    return *this;
}

PuppetBuilder& PuppetBuilder::Event(float time, const std::string& name, int intValue, float floatValue, const std::string& stringValue) {
    PuppetAnimation* a = CurrentAnimation();
    if (!a) return *this;
    if (name.empty() || time < 0.f || time > a->duration + 1e-5f) {
        Error("animation " + Quote(a->name) + ": event " + Quote(name) + " needs a name and a time inside the animation");
        return *this;
    }
    a->events.push_back({name, time, intValue, floatValue, stringValue});
    return *this;
}

std::shared_ptr<const PuppetData> PuppetBuilder::Build(std::string* error) {
    if (data_->bones.empty()) Error("a puppet needs at least one bone");
    if (!error_.empty()) {
        const std::string message = "puppet " + Quote(data_->name) + ": " + error_;
        Log::Error(message);
        if (error) *error = message;
        return nullptr;
    }
    for (auto& slot : data_->slots)
        for (auto& att : slot.attachments) att.bounds = att.mesh.Bounds();
    for (auto& a : data_->animations) a.SortKeys();
    data_->Index();
    return data_;
}

}  // namespace ql

/*
 * Leaves after-images on a timer. Run arms the trail, Update counts down both the run and the gap
 * to the next image, and LeaveImage builds a separate object from what is drawn now. That object
 * is handed to a delayed Destroy and to Dim, so the trail keeps no list of its images.
 */
#include "hero/GhostHero.h"

#include <algorithm>
#include <memory>

#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/OperationTable.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

// Calling it again restarts the time rather than adding to it. Negative seconds become 0, which
// Update reads as a run without an end.
void GhostHero::Run(float seconds) {
    on_ = true;
    left_ = std::max(seconds, 0.f);
    untilNext_ = 0.f;  // the first image comes with the next update
}

void GhostHero::Start() {
    if (!WaitForRun) Run(0.f);
}

void GhostHero::Update() {
    if (!on_) return;
    if (left_ > 0.f) {
        left_ -= ql::Time::deltaTime();
        // The end is checked before the image timer, so the update in which the time runs out
        // leaves no image.
        if (left_ <= 0.f) {
            left_ = 0.f;
            on_ = false;
            return;
        }
    }
    untilNext_ -= ql::Time::deltaTime();
    if (untilNext_ > 0.f) return;
    // Adding the interval instead of resetting to it carries the overshoot: at -0.016 the next gap
    // becomes 0.184, which keeps the average at 0.2. One update leaves at most one image.
    untilNext_ += interval;
    LeaveImage();
}

const ql::OperationTable* GhostHero::Operations() const {
    static const auto table = ql::OperationTable::Of<GhostHero>({{"GhostTrail", &GhostHero::Run}});
    return &table;
}

ql::GameObject* GhostHero::LeaveImage() {
    ql::GameObject* drawing = &gameObject();
    if (!drawing->GetComponent<ql::SpriteRenderer>() && !drawing->GetComponent<ql::Puppet>())
        if (auto* under = gameObject().GetComponentInChildren<ql::Puppet>(true)) drawing = &under->gameObject();
    ql::GameObject& self = *drawing;
    ql::WorldRenderer* drawn = nullptr;
    ql::GameObject* image = nullptr;
    // A sprite renderer without a valid sprite falls through to the puppet. The image object is
    // created only once there is something to copy, so the null return leaves nothing behind.
    if (auto* sprite = self.GetComponent<ql::SpriteRenderer>(); sprite && sprite->sprite.valid()) {
        image = &engine().CreateObject("GhostHero");
        auto& copy = image->AddComponent<ql::SpriteRenderer>();
        copy.sprite = sprite->sprite;
        copy.flipX = sprite->flipX;
        copy.flipY = sprite->flipY;
        drawn = sprite;
    } else if (auto* puppet = self.GetComponent<ql::Puppet>(); puppet && puppet->data()) {
        image = &engine().CreateObject("GhostHero");
        auto& copy = image->AddComponent<ql::Puppet>();
        copy.SetData(puppet->sharedData());
        // Each track's animation at the time it shows now, held still.
        for (int track = 0; track < 8; ++track) {
            const ql::PuppetTrackEntry* now = puppet->GetCurrent(track);
            if (!now) continue;
            // The copy gets its own track entries, so freezing them does not stop the hero's
            // animation.
            if (auto entry = copy.SetAnimation(track, now->animationName(), now->loop)) {
                entry->trackTime = now->trackTime;
                entry->timeScale = 0.f;
            }
        }
        copy.timeScale = 0.f;
        copy.Advance(0.f);  // posed now, not only at the next animation pass
        // A puppet faces by the sign of its object's x scale: keep the facing, not the size.
        if (self.transform().lossyScale().x < 0.f) image->transform().SetLocalScale({-1.f, 1.f});
        drawn = puppet;
    }
    if (!image) return nullptr;
    ++made_;
    image->transform().SetPosition(self.transform().position());
    // Both kinds of copy are found through their common base, so colour and order are set in one
    // place.
    if (auto* r = image->GetComponent<ql::WorldRenderer>()) {
        r->color = drawn->color;
        r->sortingOrder = drawn->sortingOrder - 1;
    }
    engine().Destroy(*image, lifetime);
    StartRoutine(Dim(image));
    return image;
}

// Takes a handle because the image may be gone by the end of the frame. Opacity stops at zero: 1
// becomes 0.5, and 0.3 becomes 0.
ql::Routine GhostHero::Dim(ql::Ref<ql::GameObject> image) {
    co_await ql::EndOfFrame{};
    if (ql::GameObject* g = image.get())
        if (auto* r = g->GetComponent<ql::WorldRenderer>()) r->color.a = std::max(r->color.a - 0.5f, 0.f);
}

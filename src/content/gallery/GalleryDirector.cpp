/*
 * Tours the clips of the gallery's puppets. Add copies a puppet's clip names, Start plays the
 * first clip of each entry, and Update counts an entry's time down and lets PlayNext move on,
 * wrapping round after the last clip. A puppet that is gone or has no clips is passed over.
 */
#include "content/gallery/GalleryDirector.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Puppet.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace {
// Clips whose names say they end on their own play once; the rest loop.
bool IsOneShot(const std::string& name) {
    for (const char* s : {"Attack", "Hurt", "Die", "Jump", "Hop", "Cast", "Skill", "Hit", "Shoot"})
        if (name.find(s) != std::string::npos) return true;
    return false;
}
}  // namespace

void GalleryDirector::Add(ql::Puppet& puppet, ql::Text* label) {
    Entry e;
    e.puppet = &puppet;
    e.label = label;
    if (const ql::PuppetData* d = puppet.data())
        for (const auto& a : d->animations) e.clips.push_back(a.name);
    entries_.push_back(std::move(e));
}

void GalleryDirector::Start() {
    for (Entry& e : entries_) PlayNext(e);
}

void GalleryDirector::PlayNext(Entry& e) {
    ql::Puppet* p = e.puppet.get();
    if (!p || e.clips.empty()) return;
    const std::string& clip = e.clips[e.next % e.clips.size()];
    ++e.next;
    const bool once = IsOneShot(clip);
    // Clears what the last clip left behind, such as the slime's eyes hidden by its "Die".
    p->SetToSetupPose();
    p->SetAnimation(0, clip, !once);
    const float d = std::max(0.05f, p->AnimationDuration(clip));
    // A 0.7 s attack gets 0.7 + 0.5 = 1.2 s; a 1.6 s idle needs two passes to reach 2.4 s, so 3.2
    // s.
    e.left = once ? d + holdSeconds : d * std::ceil(minSeconds / d);
    if (ql::Text* t = e.label.get()) {
        // Name on the first line (without its family prefix, so it fits the cell), clip below.
        std::string name = p->data()->name;
        for (const char* prefix : {"Monster", "Hero", "Sample"})
            if (name.rfind(prefix, 0) == 0 && name.size() > std::char_traits<char>::length(prefix)) {
                name = name.substr(std::char_traits<char>::length(prefix));
                break;
            }
        t->text = name + "\n" + clip;
    }
}

void GalleryDirector::Update() {
    const float dt = ql::Time::deltaTime();
    for (Entry& e : entries_) {
        e.left -= dt;
        if (e.left <= 0.f) PlayNext(e);
    }
}

#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
class Text;
}  // namespace ql

/// Plays every clip of each gallery puppet in turn and shows the clip's name under it. Looping
/// clips play for at least `minSeconds` (whole passes); one-shots play once and hold a moment.
class GalleryDirector : public ql::Behaviour {
public:
    float minSeconds = 2.4f;
    float holdSeconds = 0.5f;

    /// Adds a puppet to the tour; its clips play in their data order.
    void Add(ql::Puppet& puppet, ql::Text* label);

    void Start() override;
    void Update() override;

private:
    struct Entry {
        ql::Ref<ql::Puppet> puppet;
        ql::Ref<ql::Text> label;
        std::vector<std::string> clips;
        size_t next = 0;
        float left = 0.f;
    };
    void PlayNext(Entry& e);
    std::vector<Entry> entries_;
};

#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace ql {

AudioClip::AudioClip(std::string name, float seconds, Render render, bool loopable)
    : name_(std::move(name)), seconds_(seconds), render_(std::move(render)), loopable_(loopable) {}

AudioClip::~AudioClip() {
    // The bytes are ours (quick-loaded): the chunk frees only itself. Clips live until the
    // process ends, when the device may already be closed; freeing the header is safe then.
    if (chunk_) Mix_FreeChunk(chunk_);
}

void AudioClip::RenderAhead(int rate) {
    if (rate_ == rate || ahead_.valid() || !render_) return;
#ifdef __EMSCRIPTEN__
    return;  // the browser build has no threads: the clip is made when it first plays
#endif
    aheadRate_ = rate;
    ahead_ = std::async(std::launch::async, [render = render_, rate] {
        std::vector<float> samples;
        render(samples, rate);
        return samples;
    });
}

const std::vector<float>& AudioClip::Samples(int rate) {
    if (ahead_.valid() && aheadRate_ == rate && rate_ != rate) {
        samples_ = ahead_.get();
        rate_ = rate;
    }
    if (rate_ != rate) {
        samples_.clear();
        if (render_) render_(samples_, rate);
        rate_ = rate;
    }
    return samples_;
}

}  // namespace ql

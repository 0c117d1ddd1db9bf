#include "platform/audio/AudioBank.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/Log.h"

namespace ql {
namespace {
// Layered voices can sum past full scale: bring the peak down to `ceiling` (never up).
void Normalize(std::vector<float>& s, float ceiling) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak <= ceiling) return;
    const float k = ceiling / peak;
    for (float& v : s) v *= k;
}

struct Registry {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> reported;
};

Registry& Bank() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<AudioClip> AudioBank::Load(std::string_view path) {
    Registry& r = Bank();
    if (auto it = r.clips.find(path); it != r.clips.end()) return it->second;
    if (r.reported.insert(std::string(path)).second) Log::Warning("no sound at \"" + std::string(path) + "\"");
    return nullptr;
}

bool AudioBank::Has(std::string_view path) { return Bank().clips.find(path) != Bank().clips.end(); }

void AudioBank::Register(std::string path, float seconds, AudioClip::Render render, bool loopable) {
    Registry& r = Bank();
    r.clips[path] = std::make_shared<AudioClip>(path, seconds, std::move(render), loopable);
}

void AudioBank::RegisterEffect(std::string path, std::vector<SynthVoice> voices) {
    float seconds = 0.f;
    for (const SynthVoice& v : voices) seconds = std::max(seconds, v.seconds());
    Register(std::move(path), seconds, [voices = std::move(voices)](std::vector<float>& out, int rate) {
        unsigned seed = 7;
        for (const SynthVoice& v : voices) v.Render(out, rate, 0.f, seed++);
        Normalize(out, 0.9f);
    });
}

void AudioBank::RegisterSequence(std::string path, SynthSequence sequence, bool loopable) {
    const float seconds = sequence.seconds();
    Register(
        std::move(path), seconds,
        [sequence = std::move(sequence)](std::vector<float>& out, int rate) {
            sequence.Render(out, rate);
            Normalize(out, 0.8f);
        },
        loopable);
}

bool AudioBank::Alias(std::string path, std::string_view existing) {
    Registry& r = Bank();
    auto it = r.clips.find(existing);
    if (it == r.clips.end()) return false;
    r.clips[std::move(path)] = it->second;
    return true;
}

void AudioBank::RenderAhead(int rate, float seconds) {
    for (auto& [path, clip] : Bank().clips)
        if (clip->length() >= seconds) clip->RenderAhead(rate);
}

std::vector<std::string> AudioBank::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Bank().clips) out.push_back(k);
    return out;
}

}  // namespace ql

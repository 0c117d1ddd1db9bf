#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace ql {
namespace {
struct Device {
    bool tried = false;
    bool open = false;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};
Device g_device;
// Clips at least this long are rendered ahead, off the main thread.
constexpr float kRenderAheadSeconds = 2.f;

void CloseDevice() {
    if (!g_device.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    g_device.open = false;
}

// Converts mono float samples to the device's format and channel count.
std::vector<unsigned char> ToDevice(const std::vector<float>& mono) {
    const size_t frames = mono.size();
    const int ch = std::max(1, g_device.channels);
    std::vector<unsigned char> bytes;
    auto clamp = [](float v) { return std::clamp(v, -1.f, 1.f); };
    if (g_device.format == AUDIO_F32SYS) {
        bytes.resize(frames * ch * sizeof(float));
        float* out = reinterpret_cast<float*>(bytes.data());
        for (size_t i = 0; i < frames; ++i)
            for (int c = 0; c < ch; ++c) out[i * ch + c] = clamp(mono[i]);
        return bytes;
    }
    // Everything else goes through signed 16-bit and SDL's converter.
    std::vector<Sint16> s16(frames * ch);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < ch; ++c) s16[i * ch + c] = static_cast<Sint16>(clamp(mono[i]) * 32000.f);
    SDL_AudioCVT cvt;
    const int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(ch), g_device.rate, g_device.format,
                                       static_cast<Uint8>(ch), g_device.rate);
    bytes.resize(s16.size() * sizeof(Sint16) * static_cast<size_t>(need > 0 ? cvt.len_mult : 1));
    std::memcpy(bytes.data(), s16.data(), s16.size() * sizeof(Sint16));
    if (need > 0) {
        cvt.len = static_cast<int>(s16.size() * sizeof(Sint16));
        cvt.buf = bytes.data();
        if (SDL_ConvertAudio(&cvt) == 0) bytes.resize(static_cast<size_t>(cvt.len_cvt));
    } else if (need < 0) {
        bytes.clear();
    }
    return bytes;
}
}  // namespace

namespace {
// The sound library's own complaints ("ALSA lib … cannot find card '0'") go straight to standard
// error while SDL looks for a device. On a machine without a sound card they say nothing a player
// can act on, so they are dropped unless the log is verbose; the game's one line about it is in
// the log as information.
extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietenSoundLibrary() {
#ifdef __EMSCRIPTEN__
    return;  // a web page has no ALSA and loads no libraries
#endif
    if (Log::verbose()) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // not on this machine: nothing will speak
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SilentAlsaError);
    // The library stays loaded: SDL uses it (and the handler) from now on.
}
}  // namespace

void AudioSystem::PreferDummyDriver() {
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void AudioSystem::UseNoDevice() { g_device.tried = true; }

AudioSystem::AudioSystem() : voices_(kChannels) { Open(); }

AudioSystem::~AudioSystem() { StopAll(); }

bool AudioSystem::Open() {
    if (g_device.tried) return g_device.open;
    g_device.tried = true;
    QuietenSoundLibrary();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: the audio system cannot start (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("no sound: the audio device cannot be opened (") + Mix_GetError() + ")");
        return false;
    }
    Mix_QuerySpec(&g_device.rate, &g_device.format, &g_device.channels);
    Mix_AllocateChannels(kChannels);
    g_device.open = true;
    std::atexit(CloseDevice);
    // Music and other long clips are made off the frame from now on, ready before they play.
    AudioBank::RenderAhead(g_device.rate, kRenderAheadSeconds);
    return true;
}

bool AudioSystem::hasDevice() const { return g_device.open; }

void AudioSystem::SetMasterVolume(float v) {
    master_ = std::clamp(v, 0.f, 1.f);
    for (int c = 0; c < kChannels; ++c) Apply(c);
}

void AudioSystem::Apply(int channel) {
    if (!g_device.open || voices_[static_cast<size_t>(channel)].handle == 0) return;
    const float v = std::clamp(voices_[static_cast<size_t>(channel)].volume * master_, 0.f, 1.f);
    Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

uint64_t AudioSystem::Play(AudioClip& clip, float volume, bool loop) {
    const uint64_t handle = nextHandle_++;
    if (!g_device.open) return handle;
    if (!clip.chunk_) {
        clip.deviceBytes_ = ToDevice(clip.Samples(g_device.rate));
        if (clip.deviceBytes_.empty()) return handle;
        clip.chunk_ = Mix_QuickLoad_RAW(clip.deviceBytes_.data(), static_cast<Uint32>(clip.deviceBytes_.size()));
        if (!clip.chunk_) return handle;
    }
    const int channel = Mix_PlayChannel(-1, clip.chunk_, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every voice is busy
    voices_[static_cast<size_t>(channel)] = {handle, volume};
    Apply(channel);
    return handle;
}

void AudioSystem::Stop(uint64_t handle) {
    if (!handle) return;
    for (int c = 0; c < kChannels; ++c)
        if (voices_[static_cast<size_t>(c)].handle == handle) {
            voices_[static_cast<size_t>(c)].handle = 0;
            if (g_device.open) Mix_HaltChannel(c);
        }
}

void AudioSystem::SetVolume(uint64_t handle, float volume) {
    if (!handle) return;
    for (int c = 0; c < kChannels; ++c)
        if (voices_[static_cast<size_t>(c)].handle == handle) {
            voices_[static_cast<size_t>(c)].volume = volume;
            Apply(c);
        }
}

void AudioSystem::StopAll() {
    for (int c = 0; c < kChannels; ++c)
        if (voices_[static_cast<size_t>(c)].handle) {
            voices_[static_cast<size_t>(c)].handle = 0;
            if (g_device.open) Mix_HaltChannel(c);
        }
}

}  // namespace ql

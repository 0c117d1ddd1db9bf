/*
 * Paints textures by running registered generators and keeps the pixels in memory. The generators
 * are shared by the whole process, while entries belong to one cache. Find is the common way in:
 * it creates the entry and paints it on first use; Get and GetSilhouette then upload it to the
 * bound renderer, and Pixels gives the bytes without one.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"

namespace ql {
namespace {
struct Registered {
    int width, height;
    TextureCache::Generator generator;
};
// Built on the first call, so Register also works from static initialisers in other source files.
std::unordered_map<std::string, Registered>& Generators() {
    static std::unordered_map<std::string, Registered> g;
    return g;
}
std::unordered_set<std::string>& Reported() {
    static std::unordered_set<std::string> r;
    return r;
}
}  // namespace

void TextureCache::Register(std::string name, int width, int height, Generator generator) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    Generators()[std::move(name)] = Registered{width, height, std::move(generator)};
}

bool TextureCache::Has(std::string_view name) { return Generators().contains(std::string(name)); }

TextureCache::Entry* TextureCache::Find(std::string_view name) {
    const std::string key(name);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        auto g = Generators().find(key);
        if (g == Generators().end()) {
            if (Reported().insert(key).second) Log::Warning("no texture named \"" + key + "\" is registered");
            return nullptr;
        }
        it = entries_.emplace(key, Entry{}).first;
    }
    Entry& e = it->second;
    // The lookup below cannot fail: an entry is only created for a registered name, and names are
    // never removed. Once made, an entry keeps its pixels even if its generator is replaced.
    if (!e.made) {
        const Registered& r = Generators().at(key);
        e.width = r.width;
        e.height = r.height;
        e.rgba.assign(static_cast<size_t>(r.width) * r.height * 4, 0);
        if (r.generator) r.generator(r.width, r.height, e.rgba);
        // The generator may have resized the vector; uploads and silhouettes count on exactly
        // width × height × 4 bytes.
        e.rgba.resize(static_cast<size_t>(r.width) * r.height * 4, 0);
        e.made = true;
    }
    return &e;
}

void TextureCache::Bind(Renderer2D& renderer) {
    if (renderer_ == &renderer) return;
    // A different renderer: its textures are all new.
    renderer_ = &renderer;
    // An id of 0 makes the next Get upload again from the kept pixels, without running the
    // generator.
    for (auto& [name, e] : entries_) e.texture = e.silhouette = 0;
}

TextureId TextureCache::Get(Renderer2D& renderer, std::string_view name) {
    Bind(renderer);
    Entry* e = Find(name);
    if (!e) return 0;
    if (!e->texture) e->texture = renderer.CreateTexture(e->width, e->height, e->rgba);
    return e->texture;
}

TextureId TextureCache::GetSilhouette(Renderer2D& renderer, std::string_view name) {
    Bind(renderer);
    Entry* e = Find(name);
    if (!e) return 0;
    if (!e->silhouette) {
        std::vector<unsigned char> white(e->rgba.size());
        for (size_t i = 0; i + 3 < white.size(); i += 4) {
            white[i] = white[i + 1] = white[i + 2] = 255;
            white[i + 3] = e->rgba[i + 3];
        }
        e->silhouette = renderer.CreateTexture(e->width, e->height, white);
    }
    return e->silhouette;
}

const std::vector<unsigned char>* TextureCache::Pixels(std::string_view name, int* width, int* height) {
    Entry* e = Find(name);
    if (!e) return nullptr;
    if (width) *width = e->width;
    if (height) *height = e->height;
    // Entries are never erased, so the pointer holds as long as the cache does.
    return &e->rgba;
}

}  // namespace ql

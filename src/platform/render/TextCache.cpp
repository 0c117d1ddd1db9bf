/*
 * Renders each line of text once with SDL_ttf and hands the result out again until it goes unused.
 * Get finds or makes the line, opening its font through Font, and stamps it with the current tick;
 * Tick advances that count and drops old lines. Depending on keepPixels, a new line holds a
 * texture or raw pixels, from which a texture can still be made later.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/files/Settings.h"

namespace ql {

TextCache::TextCache(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
}

// Must run while the SDL renderer still exists, since destroying that renderer also frees its
// textures.
TextCache::~TextCache() {
    for (auto& [k, l] : lines_)
        if (l.texture) SDL_DestroyTexture(l.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    // Size and weight share one number, the weight in the lowest bit: 16 regular is 32, 16 bold is
    // 33, 17 regular is 34.
    int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = bold ? Settings::String("fontBoldPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
                            : Settings::String("fontPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f && !warned_) {
        warned_ = true;
        Log::Error("cannot open font " + path + ": " + TTF_GetError() + " (texts will not be drawn)");
    }
    // A failed open is stored as null too, so the file is not tried again for every text.
    fonts_[key] = f;
    return f;
}

void TextCache::Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h) {
    w = h = 0;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return;
    std::string s(text);
    // An empty line still has the font's height, with width 0, so it can take up room in a layout.
    if (s.empty()) {
        h = TTF_FontHeight(f);
        return;
    }
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
}

const TextCache::Line& TextCache::Get(std::string_view text, int pixelSize, bool bold) { return Get(text, pixelSize, bold, true); }

const TextCache::Line& TextCache::Get(std::string_view text, int pixelSize, bool bold, bool texture) {
    if (text.empty()) return empty_;
    std::string key;
    key.reserve(text.size() + 8);
    // The text goes last, after the separator: "Hi" at 16 bold gives "16b|Hi".
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += '|';
    key += text;
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Line line;
        if (TTF_Font* f = Font(pixelSize, bold)) {
            std::string s(text);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
                line.width = surf->w;
                line.height = surf->h;
                if (keepPixels_) {
                    line.rgba.resize(static_cast<size_t>(surf->w) * static_cast<size_t>(surf->h) * 4);
                    SDL_ConvertPixels(surf->w, surf->h, surf->format->format, surf->pixels, surf->pitch, SDL_PIXELFORMAT_RGBA32,
                                      line.rgba.data(), surf->w * 4);
                } else {
                    line.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                    if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
                }
                SDL_FreeSurface(surf);
            }
        }
        // A line that could not be rendered is kept as well, with size 0. References into the map
        // survive later insertions, so the returned line stays valid until Tick drops it.
        it = lines_.emplace(std::move(key), std::move(line)).first;
    }
    Line& line = it->second;
    line.lastUsed = tick_;
    if (texture && !line.texture && !line.rgba.empty()) {
        // Drawn by the renderer after all: a texture from the kept pixels.
        line.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, line.width, line.height);
        if (line.texture) {
            SDL_UpdateTexture(line.texture, nullptr, line.rgba.data(), line.width * 4);
            SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return line;
}

void TextCache::Tick(unsigned frames) {
    ++tick_;
    // Sweeps only on every 60th tick, so a line can outlive its limit a little: with 240 frames,
    // one last used at tick 10 stays at tick 240 (230 unused) and goes at 300.
    if (tick_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (tick_ - it->second.lastUsed > frames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ql

#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/files/Settings.h"

namespace ql {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [k, l] : lines_)
        if (l.texture) SDL_DestroyTexture(l.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = bold ? Settings::String("fontBoldPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
                            : Settings::String("fontPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f && !warned_) {
        warned_ = true;
        Log::Error("cannot open font " + path + ": " + TTF_GetError() + " (texts will not be drawn)");
    }
    fonts_[key] = f;
    return f;
}

void TextCache::Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h) {
    w = h = 0;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return;
    std::string s(text);
    if (s.empty()) {
        h = TTF_FontHeight(f);
        return;
    }
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
}

const TextCache::Line& TextCache::Get(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return empty_;
    std::string key;
    key.reserve(text.size() + 8);
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += '|';
    key += text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = tick_;
        return it->second;
    }
    Line line;
    line.lastUsed = tick_;
    if (TTF_Font* f = Font(pixelSize, bold)) {
        std::string s(text);
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (surf) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, surf);
            line.width = surf->w;
            line.height = surf->h;
            if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surf);
        }
    }
    return lines_.emplace(std::move(key), line).first->second;
}

void TextCache::Tick(unsigned frames) {
    ++tick_;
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

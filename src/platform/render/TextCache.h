#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ql {

/// Rendered text lines as textures, keyed by text, pixel size and weight; white glyphs tinted at
/// draw time. Entries unused for a while are dropped. Fonts come from the settings "fontPath" and
/// "fontBoldPath" (DejaVu Sans by default). For drawing on the CPU the lines keep their pixels,
/// and their textures are only made when the renderer draws them itself.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long lastUsed = 0;
        /// width × height × 4 bytes (R, G, B, A: white, the glyphs' coverage in A) when the cache
        /// keeps pixels.
        std::vector<unsigned char> rgba;
    };

    /// `keepPixels`: lines keep their pixels (see Line::rgba) for drawing on the CPU.
    explicit TextCache(SDL_Renderer* renderer, bool keepPixels = false);
    ~TextCache();

    /// The texture of one line at `pixelSize`; texture is null when the font is unavailable or the
    /// text is empty.
    const Line& Get(std::string_view text, int pixelSize, bool bold);
    /// The line with its pixels (see Line::rgba), its texture made only when `texture` is set.
    const Line& Get(std::string_view text, int pixelSize, bool bold, bool texture);
    /// Width and height of one line in pixels at `pixelSize`.
    void Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h);
    /// Drops entries not used in the last `frames` calls to Tick.
    void Tick(unsigned frames = 240);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    bool keepPixels_ = false;
    std::unordered_map<std::string, Line> lines_;
    std::unordered_map<int, TTF_Font*> fonts_;
    unsigned long long tick_ = 0;
    bool warned_ = false;
    Line empty_{};
};

}  // namespace ql

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/Renderer2D.h"

namespace ql {

/// A picture for a SpriteRenderer: a texture of the cache by name, its size in world units, the
/// pivot (0..1 from the bottom-left corner) and the part of the texture shown (uv, 0..1 from the
/// top-left).
struct Sprite {
    std::string texture;
    Vec2 size{1.f, 1.f};
    Vec2 pivot{0.5f, 0.5f};
    Rect uv{0.f, 0.f, 1.f, 1.f};
    bool valid() const { return !texture.empty(); }
};

/// Painted textures made in code. Generators are registered by name once (process-wide, at
/// start-up); each engine's world drawing makes the pixels on first use, keeps them, and uploads
/// them to its renderer. A white silhouette of every texture (same alpha) serves the flash and
/// fill effects of sprites.
class TextureCache {
public:
    /// Fills `rgba` (width × height × 4 bytes, rows from the top, already sized and cleared).
    using Generator = std::function<void(int width, int height, std::vector<unsigned char>& rgba)>;

    /// Registers (or replaces) a generator. Width and height in pixels, 1..4096.
    static void Register(std::string name, int width, int height, Generator generator);
    static bool Has(std::string_view name);

    /// The texture on `renderer`, made on first use; 0 (and one log line per name) when no
    /// generator has that name.
    TextureId Get(Renderer2D& renderer, std::string_view name);
    /// Its white silhouette.
    TextureId GetSilhouette(Renderer2D& renderer, std::string_view name);
    /// The generated pixels (made on first use); null when unknown.
    const std::vector<unsigned char>* Pixels(std::string_view name, int* width = nullptr, int* height = nullptr);

private:
    struct Entry {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        TextureId texture = 0, silhouette = 0;
        bool made = false;
    };
    Entry* Find(std::string_view name);
    void Bind(Renderer2D& renderer);

    std::unordered_map<std::string, Entry> entries_;
    Renderer2D* renderer_ = nullptr;
};

}  // namespace ql

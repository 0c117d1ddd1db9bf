#include "platform/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/TextCache.h"
#include "platform/render/WorldRaster.h"

namespace ql {

struct TextureTable {
    std::unordered_map<TextureId, SDL_Texture*> map;
    TextureId next = 1;
};

namespace {
SDL_Color ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Splits text into lines that fit `maxWidth` (logical) using `measure`; explicit "\n" breaks too.
template <class Measure>
std::vector<std::string> WrapLines(std::string_view text, float maxWidth, bool wrap, Measure measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!wrap || measure(para) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && measure(candidate) > maxWidth) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}
}  // namespace

std::unique_ptr<Renderer2D> Renderer2D::CreateWindowed(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer2D> r(new Renderer2D());
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->window_) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Video drivers without a screen (SDL's "offscreen" and "dummy") get the software renderer:
    // there is no GPU to show frames on, and a GL context on an offscreen surface never shows
    // one, so everything drawn into it stays queued and the memory grows with every frame.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool screenless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!screenless)
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->Setup();
    return r;
}

int Renderer2D::refreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

std::unique_ptr<Renderer2D> Renderer2D::CreateOffscreen(int width, int height) {
    std::unique_ptr<Renderer2D> r(new Renderer2D());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        Log::Error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->Setup();
    return r;
}

void Renderer2D::Setup() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_RenderSetLogicalSize(renderer_, LogicalWidth, LogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<TextCache>(renderer_);
    textures_ = std::make_unique<TextureTable>();
}

Renderer2D::~Renderer2D() {
    cpu_.reset();
    text_.reset();
    if (textures_)
        for (auto& [id, t] : textures_->map) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Renderer2D::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer2D::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer2D::BeginFrame() {
    // Plain fills, not blends: the software renderer blends rectangles pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (std::lround(LogicalWidth * sx) < ow || std::lround(LogicalHeight * sy) < oh) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);  // letterbox bars
    }
    auto c = ToSdl(clear_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_Rect all{0, 0, LogicalWidth, LogicalHeight};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_->Tick();
}

void Renderer2D::EndFrame() {
    if (window_) SDL_RenderPresent(renderer_);
}

void Renderer2D::BeginCpuFill() {
    if (cpuFill_ || !surface_ || !renderer_) return;
    if (!cpu_) cpu_ = std::make_unique<WorldRaster>();
    if (!WorldRaster::IsSoftware(*this) || !cpu_->Begin(*this)) return;
    cpuFill_ = true;
    if (clipped_) cpu_->SetClip(clip_);
}

void Renderer2D::EndCpuFill() {
    if (!cpuFill_) return;
    cpuFill_ = false;
    cpu_->End();
}

void Renderer2D::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture) {
    if (vertices.empty()) return;
    if (cpuFill_ && texture == 0 && !indices.empty()) {
        // What SDL has queued (text, pictures) lands first, so the order of drawing holds.
        SDL_RenderFlush(renderer_);
        cpu_->Triangles(vertices, indices);
        return;
    }
    static thread_local std::vector<SDL_Vertex> buf;
    buf.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        buf[i].position = SDL_FPoint{vertices[i].position.x, vertices[i].position.y};
        buf[i].color = ToSdl(vertices[i].color);
        buf[i].tex_coord = SDL_FPoint{vertices[i].uv.x, vertices[i].uv.y};
    }
    SDL_Texture* tex = nullptr;
    if (texture) {
        auto it = textures_->map.find(texture);
        if (it != textures_->map.end()) tex = it->second;
    }
    SDL_RenderGeometry(renderer_, tex, buf.data(), static_cast<int>(buf.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer2D::SetClip(const Rect& r) {
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
               static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &c);
    clipped_ = true;
    clip_ = r;
    if (cpuFill_) cpu_->SetClip(r);
}

void Renderer2D::ClearClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    if (cpuFill_) cpu_->ClearClip();
}

TextureId Renderer2D::CreateTexture(int width, int height, std::span<const unsigned char> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return 0;
    SDL_UpdateTexture(t, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureId id = textures_->next++;
    textures_->map[id] = t;
    return id;
}

void Renderer2D::DestroyTexture(TextureId id) {
    auto it = textures_->map.find(id);
    if (it == textures_->map.end()) return;
    SDL_DestroyTexture(it->second);
    textures_->map.erase(it);
}

namespace {
float OutputScale(SDL_Renderer* r) {
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(r, &sx, &sy);
    return std::max(0.25f, std::min(sx, sy));
}
}  // namespace

Vec2 Renderer2D::MeasureText(std::string_view text, float size, bool bold) {
    float scale = OutputScale(renderer_);
    int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    int w = 0, h = 0;
    text_->Measure(text, px, bold, w, h);
    return {w / scale, h / scale};
}

void Renderer2D::DrawText(std::string_view text, const Rect& box, float size, bool bold, Color color, TextAlign align,
                          bool wrap, float rotationDegrees, Vec2 pivot) {
    if (text.empty() || color.a <= 0.f) return;
    const float scale = OutputScale(renderer_);
    const int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    auto measure = [&](std::string_view s) {
        int w = 0, h = 0;
        text_->Measure(s, px, bold, w, h);
        return w / scale;
    };
    auto lines = WrapLines(text, box.w, wrap, measure);
    int lw = 0, lh = 0;
    text_->Measure("Ag", px, bold, lw, lh);
    const float lineH = lh / scale;
    const float total = lineH * static_cast<float>(lines.size());
    float y = box.y + (box.h - total) * 0.5f;
    const auto c = ToSdl(color);
    for (auto& line : lines) {
        const auto& l = text_->Get(line, px, bold);
        if (l.texture) {
            float w = l.width / scale, h = l.height / scale;
            float x = align == TextAlign::Left ? box.x : align == TextAlign::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
            SDL_SetTextureColorMod(l.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(l.texture, c.a);
            SDL_FRect dst{x, y, w, h};
            if (rotationDegrees != 0.f) {
                SDL_FPoint center{pivot.x - x, pivot.y - y};
                SDL_RenderCopyExF(renderer_, l.texture, nullptr, &dst, -rotationDegrees, &center, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer_, l.texture, nullptr, &dst);
            }
        }
        y += lineH;
    }
}

Vec2 Renderer2D::WindowToLogical(float x, float y) const {
    float lx = x, ly = y;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    return {lx, ly};
}

bool Renderer2D::SaveScreenshot(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (surface_) {
        SDL_RenderFlush(renderer_);
        if (IMG_SavePNG(surface_, path.c_str()) != 0) {
            Log::Error("cannot write screenshot " + path.string() + ": " + IMG_GetError());
            return false;
        }
        return true;
    }
    int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // Read the whole output, ignoring the logical viewport.
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_RenderSetLogicalSize(renderer_, LogicalWidth, LogicalHeight);
    SDL_FreeSurface(s);
    if (!ok) Log::Error("cannot write screenshot " + path.string());
    return ok;
}

}  // namespace ql

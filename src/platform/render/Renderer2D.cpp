/*
 * Draws a 2D canvas of fixed logical size into a window or an offscreen surface, scaled and
 * letterboxed by SDL. Drawing takes one of two paths: straight through SDL's renderer or, when SDL
 * itself would draw in software, recorded in raster_ and put into the target's pixels later by
 * DrawRecorded. Both creators end in Setup, which decides whether raster_ exists. BeginFrame,
 * drawing calls and EndFrame then follow in that order. Recorded drawing must be put out before
 * anything that reads the target, switches paths or frees a texture.
 */
#include "platform/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FrameRaster.h"
#include "platform/render/TextCache.h"

namespace ql {

// The two tables share ids; `pixels` is filled just when the renderer has a raster_.
struct TextureTable {
    struct Pixels {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
    };
    std::unordered_map<TextureId, SDL_Texture*> map;
    /// Software renderers: each texture's pixels, for drawing on the CPU.
    std::unordered_map<TextureId, Pixels> pixels;
    // Starts at 1 because 0 means "no texture" in DrawTriangles and failure in CreateTexture.
    // Destroyed ids are not handed out again.
    TextureId next = 1;
};

namespace {
SDL_Color ToSdl(const Color& c) {
    // Clamping comes before the cast, since converting a float outside the Uint8 range is
    // undefined. Adding 0.5 rounds: 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Splits text into lines that fit `maxWidth` (logical) using `measure`; explicit "\n" breaks too.
template <class Measure>
std::vector<std::string> WrapLines(std::string_view text, float maxWidth, bool wrap, Measure measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    // `<=` rather than `<` keeps the empty line after a final newline: "a\n" gives "a" and "".
    // Empty text likewise gives one empty line, so the result has at least one entry.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!wrap || measure(para) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t i = 0;
            // Greedy filling. With one unit per character and maxWidth 5, "aa bb cc" grows to "aa
            // bb" (5, still fits), then "aa bb cc" (8) is too wide, so "aa bb" is stored and "cc"
            // starts the next line.
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                // The test for an empty line lets a single word wider than maxWidth stand on a
                // line of its own, unbroken, without an empty line before it.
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

namespace {
// Whether the machine has no graphics device at all, so that whatever OpenGL there is draws on
// the CPU (a virtual display, a server). Only known on Linux: elsewhere there is a card.
bool NoGraphicsDevice() {
#if defined(__linux__)
    // With an error code, a missing /dev/dri gives an empty iteration instead of an exception, and
    // the check goes on to the node outside that directory.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", ec);
#else
    return false;
#endif
}

// Whether an OpenGL renderer is a software rasterizer after all (Mesa's llvmpipe and softpipe,
// Windows' generic one, SwiftShader): its triangles cost more than drawing on the CPU ourselves.
bool SoftwareOpenGl(SDL_Renderer* r) {
    // Whatever cannot be found out here answers false, which keeps the accelerated renderer. The
    // search for "opengl" also matches SDL's "opengles2" driver.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so the program needs no OpenGL library at link time. It describes the
    // current context, so this has to run while the renderer's context is current, as it is right
    // after creation.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader", "GDI Generic"})
        if (std::strstr(name, soft)) return true;
    return false;
}
}  // namespace

// Returns null after logging the reason. The early returns rely on the destructor coping with an
// object whose members are only partly set.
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
    // A render driver named through SDL's hint is respected: neither the device check nor the
    // software OpenGL check overrules it. A screenless video driver still does.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // The software renderer draws straight into the window's own pixels (no OpenGL test window).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!screenless && (chosen || !NoGraphicsDevice())) {
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (r->renderer_ && !chosen && SoftwareOpenGl(r->renderer_)) {
            // The rejected renderer must go before the fallback is made, as an SDL window takes
            // one renderer at a time.
            SDL_DestroyRenderer(r->renderer_);
            r->renderer_ = nullptr;
        }
    }
    // Reached with no renderer in three cases: the accelerated one was not tried, could not be
    // created, or was rejected as software OpenGL.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    r->Setup();
    return r;
}

// Gives 0 when the rate is unknown: offscreen, on failure, or where SDL reports it as unspecified.
// Callers must not divide by it unchecked.
int Renderer2D::refreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

std::unique_ptr<Renderer2D> Renderer2D::CreateOffscreen(int width, int height) {
    std::unique_ptr<Renderer2D> r(new Renderer2D());
    // ARGB8888 is a layout DrawRecorded can draw into directly, so offscreen frames skip the
    // conversion surface.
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

// Shared last step of both creators; needs renderer_ to be set.
void Renderer2D::Setup() {
    // SDL reads this hint when a texture is created, so it must be set before the first one is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_RenderSetLogicalSize(renderer_, LogicalWidth, LogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Has to come before the TextCache, which is told whether a raster_ exists. The flag is also
    // set for the renderer CreateOffscreen makes.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) raster_ = std::make_unique<FrameRaster>();
    text_ = std::make_unique<TextCache>(renderer_, raster_ != nullptr);
    textures_ = std::make_unique<TextureTable>();
}

// Textures go before the renderer, because destroying an SDL renderer frees its textures and would
// leave the pointers in the table dangling. The window or surface it draws on goes after it.
// Recorded drawing not yet put out is dropped.
Renderer2D::~Renderer2D() {
    raster_.reset();
    text_.reset();
    if (textures_)
        for (auto& [id, t] : textures_->map) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (convert_) SDL_FreeSurface(convert_);
}

// Real output pixels, not logical units; on a high-DPI display this can exceed the window's size.
// Stays 0 if SDL cannot tell.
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

void Renderer2D::SetCpuDrawing(bool on) {
    if (!raster_ || on == cpuDrawing_) return;
    // Puts out what was recorded under the old setting first, so that later drawing through SDL
    // lands on top of it.
    DrawRecorded();
    cpuDrawing_ = on;
}

FrameRaster* Renderer2D::raster() { return CpuDrawing() ? &Recording() : nullptr; }

// Gives the recording in progress, starting one if there is none, so drawing calls need not care
// who comes first. Requires raster_.
FrameRaster& Renderer2D::Recording() {
    FrameRaster& raster = *raster_;
    if (raster.begun()) return raster;
    // The canvas in real pixels, placed in the output as SDL letterboxes it.
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const int w = static_cast<int>(std::lround(LogicalWidth * sx)), h = static_cast<int>(std::lround(LogicalHeight * sy));
    // Half of the spare space goes on each side: an output 1100 wide with a canvas 1000 wide gives
    // frameX_ = 50. If rounding makes the canvas larger than the output, the offset stays 0 and
    // the size passed to Begin is cut to fit.
    frameX_ = std::max(0, (ow - w) / 2);
    frameY_ = std::max(0, (oh - h) / 2);
    raster.Begin(std::min(w, ow - frameX_), std::min(h, oh - frameY_), sx);
    return raster;
}

void Renderer2D::BeginFrame() {
    // Plain fills, not blends: the software renderer blends rectangles pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // The bars are cleared just when the scaled canvas leaves some of the output uncovered;
    // otherwise the canvas fill below reaches every pixel and a clear would be wasted.
    if (std::lround(LogicalWidth * sx) < ow || std::lround(LogicalHeight * sy) < oh) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);  // letterbox bars
    }
    if (CpuDrawing()) {
        raster_->Begin(0, 0, 1.f);  // what was recorded and not put out is dropped
        Recording().Clear(clear_);
    } else {
        auto c = ToSdl(clear_);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_Rect all{0, 0, LogicalWidth, LogicalHeight};
        SDL_RenderFillRect(renderer_, &all);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_->Tick();
}

// Puts the recorded drawing into the target's pixels. Besides EndFrame, it is called mid-frame
// wherever the target must be up to date, so it may run several times in a frame or find nothing
// to do.
void Renderer2D::DrawRecorded() {
    if (!raster_ || !raster_->begun()) return;
    if (raster_->empty()) {
        raster_->Begin(0, 0, 1.f);
        return;
    }
    // The software renderer draws a window through this same surface, so pixels written here are
    // the ones SDL presents.
    SDL_Surface* target = surface_ ? surface_ : (window_ ? SDL_GetWindowSurface(window_) : nullptr);
    FrameRaster& raster = *raster_;
    const int w = target ? std::min(raster.width(), target->w - frameX_) : 0;
    const int h = target ? std::min(raster.height(), target->h - frameY_) : 0;
    // The recording was laid out for the size found in Recording. If the window has since shrunk
    // from 1000 to 900 pixels wide, w comes out below the recorded width and the frame is dropped
    // instead of being written past the edge. No target gives 0 and ends here too.
    if (w != raster.width() || h != raster.height() || w <= 0 || h <= 0) {
        raster.Begin(0, 0, 1.f);  // the output changed size under the frame: nothing to draw into
        return;
    }
    SDL_RenderFlush(renderer_);  // SDL's own drawing (the letterbox) first
    const Uint32 format = target->format->format;
    // RGB888 in SDL also takes 32 bits per pixel with the colours in the same places and the top
    // byte unused, so both layouts can be written alike.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
            raster.Begin(0, 0, 1.f);
            return;
        }
        // Pitch counts bytes and the raster counts pixels. The start is moved past the bars: with
        // a stride of 1000, frameX_ 0 and frameY_ 50 it lies 50,000 pixels in.
        const int stride = target->pitch / 4;
        auto* px = static_cast<uint32_t*>(target->pixels) + static_cast<size_t>(frameY_) * static_cast<size_t>(stride) + static_cast<size_t>(frameX_);
        raster.Draw(px, stride);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        return;
    }
    // Another pixel layout: drawn in one of ours (kept from frame to frame), then copied over.
    if (convert_ && (convert_->w != w || convert_->h != h)) {
        SDL_FreeSurface(convert_);
        convert_ = nullptr;
    }
    if (!convert_) convert_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* frame = convert_;
    if (!frame) {
        raster.Begin(0, 0, 1.f);
        return;
    }
    SDL_Rect area{frameX_, frameY_, w, h};
    // The target's present contents are copied in first, so that blended drawing mixes with what
    // is already there. Blending is off for both copies to carry the pixels over unchanged.
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(target, &area, frame, nullptr);
    raster.Draw(static_cast<uint32_t*>(frame->pixels), frame->pitch / 4);
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame, nullptr, target, &area);
}

void Renderer2D::EndFrame() {
    DrawRecorded();
    // Offscreen there is nothing to present; the frame stays in surface_.
    if (!window_) return;
    SDL_RenderPresent(renderer_);
}


void Renderer2D::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture) {
    if (vertices.empty()) return;
    if (CpuDrawing()) {
        if (!texture) {
            Recording().Triangles(vertices, indices);
            return;
        }
        // The image points into the table's own pixels rather than copying them. Adding other
        // textures does not move them, as unordered_map keeps its elements in place, but erasing
        // this one frees them. An unknown id draws nothing here.
        auto it = textures_->pixels.find(texture);
        if (it == textures_->pixels.end()) return;
        const RasterImage image{it->second.rgba.data(), it->second.width, it->second.height};
        Recording().TexturedTriangles(vertices, indices, image);
        return;
    }
    // Kept between calls, one per thread, so that its memory is reused instead of being allocated
    // for each draw.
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
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, tex, buf.data(), static_cast<int>(buf.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

// The clip goes to SDL even during CPU drawing, so it still holds there if SetCpuDrawing switches
// paths. SDL takes whole logical units, while the raster gets the rectangle unrounded.
void Renderer2D::SetClip(const Rect& r) {
    if (CpuDrawing()) Recording().SetClip(&r);
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.w)),
               static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &c);
}

void Renderer2D::ClearClip() {
    if (CpuDrawing()) Recording().SetClip(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

TextureId Renderer2D::CreateTexture(int width, int height, std::span<const unsigned char> rgba) {
    // Too few bytes would make SDL read past the span: a 2×2 image needs 16. Widening to size_t
    // before multiplying keeps large sizes from overflowing int. Surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return 0;
    SDL_UpdateTexture(t, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureId id = textures_->next++;
    textures_->map[id] = t;
    // SDL's static texture cannot be read back for CPU drawing, so a copy is kept.
    if (raster_)
        textures_->pixels[id] = {width, height, std::vector<unsigned char>(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(width) * height * 4)};
    return id;
}

// Unknown ids, 0 included, are ignored.
void Renderer2D::DestroyTexture(TextureId id) {
    auto it = textures_->map.find(id);
    if (it == textures_->map.end()) return;
    if (raster_) {
        DrawRecorded();  // the frame may still draw it
        textures_->pixels.erase(id);
    }
    SDL_DestroyTexture(it->second);
    textures_->map.erase(it);
}

namespace {
float OutputScale(SDL_Renderer* r) {
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(r, &sx, &sy);
    // Callers divide by this, so it must not reach 0. The floor also keeps text from being made at
    // tiny pixel sizes in a very small window.
    return std::max(0.25f, std::min(sx, sy));
}
}  // namespace

// Measures at the rounded pixel size DrawText uses, so both agree. Size 20 at scale 1.5 is
// measured at 30 pixels, and a width of 90 pixels comes back as 60 logical units.
Vec2 Renderer2D::MeasureText(std::string_view text, float size, bool bold) {
    float scale = OutputScale(renderer_);
    int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    int w = 0, h = 0;
    text_->Measure(text, px, bold, w, h);
    return {w / scale, h / scale};
}

// Wraps the text, centres the block of lines vertically in the box, and aligns each line
// horizontally on its own. Text taller than the box sticks out equally above and below.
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
    // One height taken from a sample with an ascender and a descender serves for all lines, so
    // spacing does not depend on their letters and empty lines keep their room.
    text_->Measure("Ag", px, bold, lw, lh);
    const float lineH = lh / scale;
    const float total = lineH * static_cast<float>(lines.size());
    // Two lines of height 20 in a box 100 high make a total of 40, so the first starts 30 below
    // the top of the box and the second 50 below.
    float y = box.y + (box.h - total) * 0.5f;
    const auto c = ToSdl(color);
    const bool cpu = CpuDrawing();
    for (auto& line : lines) {
        const auto& l = text_->Get(line, px, bold, !cpu);
        if (cpu && !l.rgba.empty()) {
            const float w = l.width / scale, h = l.height / scale;
            const float x = align == TextAlign::Left ? box.x : align == TextAlign::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
            const RasterImage image{l.rgba.data(), l.width, l.height, true};
            if (rotationDegrees != 0.f) {
                // Turned about the pivot, counter-clockwise on screen.
                const float a = -rotationDegrees * 3.14159265358979f / 180.f, ca = std::cos(a), sa = std::sin(a);
                // The screen's y axis points down, hence the negated angle. At 90 degrees ca is 0
                // and sa is -1, so a point 1 to the right of the pivot moves to 1 above it.
                auto turn = [&](Vec2 p) {
                    const Vec2 d = p - pivot;
                    return Vec2{pivot.x + d.x * ca - d.y * sa, pivot.y + d.x * sa + d.y * ca};
                };
                const Vec2 corners[4] = {turn({x, y}), turn({x + w, y}), turn({x + w, y + h}), turn({x, y + h})};
                Recording().Quad(corners, {0.f, 0.f, 1.f, 1.f}, color, image);
            } else {
                Recording().Blit(image, {x, y, w, h}, color);
            }
        } else if (l.texture) {
            float w = l.width / scale, h = l.height / scale;
            float x = align == TextAlign::Left ? box.x : align == TextAlign::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
            // A cached texture keeps the last colour and alpha set on it, so both are set again
            // before every copy.
            SDL_SetTextureColorMod(l.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(l.texture, c.a);
            SDL_FRect dst{x, y, w, h};
            if (rotationDegrees != 0.f) {
                // SDL wants the centre relative to the rectangle's corner: pivot (100, 50) with
                // the line at (80, 40) gives (20, 10). Since the lines share one pivot, the block
                // turns as a whole. SDL turns clockwise, hence the minus sign.
                SDL_FPoint center{pivot.x - x, pivot.y - y};
                SDL_RenderCopyExF(renderer_, l.texture, nullptr, &dst, -rotationDegrees, &center, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer_, l.texture, nullptr, &dst);
            }
        }
        // Moves on even when nothing was drawn, so blank lines leave a gap.
        y += lineH;
    }
}

Vec2 Renderer2D::WindowToLogical(float x, float y) const {
    float lx = x, ly = y;
    // Undoes the letterbox offset and the scale. SDL takes whole window coordinates here, so
    // fractions are cut off: 10.9 counts as 10.
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    return {lx, ly};
}

bool Renderer2D::SaveScreenshot(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ec;
        // A failure here is left to show up when the PNG is written.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    DrawRecorded();
    if (surface_) {
        // EndFrame does not present offscreen, so SDL may still hold queued drawing that has not
        // reached the surface.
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
    // Nothing is written if reading fails. The logical size is restored below in either case,
    // since later drawing and Recording depend on the scale it sets.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_RenderSetLogicalSize(renderer_, LogicalWidth, LogicalHeight);
    SDL_FreeSurface(s);
    if (!ok) Log::Error("cannot write screenshot " + path.string());
    return ok;
}

}  // namespace ql

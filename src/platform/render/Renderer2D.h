#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Vec2.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace ql {

class FrameRaster;
class TextCache;

/// One corner of a triangle: logical canvas position (1280×720, origin top-left, y down),
/// colour and texture coordinate.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv{};
};

/// A texture made by the game (procedural art), owned by the renderer. 0 is "none".
using TextureId = unsigned;

enum class TextAlign { Left, Center, Right };

/// The drawing surface: a window, or an offscreen software surface for headless runs and
/// screenshots. Coordinates are logical canvas pixels; the output is letterboxed to keep 16:9.
///
/// Software renderers (offscreen, and windows without a graphics card) draw the whole frame on
/// the CPU with worker threads (FrameRaster): the drawing is recorded as it is asked for and
/// drawn when the frame is put out (EndFrame, a screenshot). A window opens with SDL's renderer
/// for the graphics card where there is one, and with the software renderer where there is none
/// or where OpenGL itself draws in software; SDL's render-driver hint, when set, decides instead.
/// Video drivers without a screen always get the software renderer.
class Renderer2D {
public:
    static constexpr int LogicalWidth = 1280;
    static constexpr int LogicalHeight = 720;

    /// A resizable window of the given size. nullptr (and a log line) when no window can be made.
    static std::unique_ptr<Renderer2D> CreateWindowed(const std::string& title, int width, int height);
    /// An offscreen software renderer of exactly width×height pixels.
    static std::unique_ptr<Renderer2D> CreateOffscreen(int width, int height);
    ~Renderer2D();

    int pixelWidth() const;
    int pixelHeight() const;
    bool windowed() const { return window_ != nullptr; }
    /// Whether this renderer draws in software (on the CPU).
    bool software() const { return raster_ != nullptr; }
    /// On a software renderer: the frame's drawing on the CPU (the default), or SDL's own software
    /// drawing when off (slower; kept as the reference pictures are compared with).
    void SetCpuDrawing(bool on);
    /// The CPU drawing of the frame being drawn, or nullptr when SDL draws (graphics card, or CPU
    /// drawing off).
    FrameRaster* raster();
    /// Frames a second of the window's display; 0 when not known (or no window).
    int refreshRate() const;

    /// Clears to the background colour.
    void BeginFrame();
    /// Puts the frame out: draws what was recorded (software) and shows it (windowed; the frame
    /// loop holds a window to the display's refresh).
    void EndFrame();
    void SetClearColor(Color c) { clear_ = c; }

    /// Draws indexed triangles (untextured when texture is 0).
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture = 0);
    /// Restricts drawing to a logical rectangle until ClearClip().
    void SetClip(const Rect& r);
    void ClearClip();

    /// A texture from RGBA8 pixels (row-major, width*height*4 bytes).
    TextureId CreateTexture(int width, int height, std::span<const unsigned char> rgba);
    void DestroyTexture(TextureId id);

    /// Size of a single line of text in logical pixels.
    Vec2 MeasureText(std::string_view text, float size, bool bold);
    /// Draws text inside `box` (logical). Lines wrap at the box width when `wrap` is set;
    /// horizontal alignment as given, vertical centring in the box.
    void DrawText(std::string_view text, const Rect& box, float size, bool bold, Color color, TextAlign align,
                  bool wrap = true, float rotationDegrees = 0.f, Vec2 pivot = {});

    /// Converts a window pixel position (mouse, touch) to logical canvas coordinates.
    Vec2 WindowToLogical(float x, float y) const;
    /// Writes what the frame shows as a PNG of pixelWidth()×pixelHeight(). False on failure.
    bool SaveScreenshot(const std::filesystem::path& path);

    SDL_Renderer* sdl() const { return renderer_; }
    /// The offscreen surface drawn into (nullptr for windows).
    SDL_Surface* surface() const { return surface_; }

private:
    Renderer2D() = default;
    void Setup();
    bool CpuDrawing() const { return raster_ && cpuDrawing_; }
    /// Starts the CPU frame when nothing has (drawing outside BeginFrame).
    FrameRaster& Recording();
    /// Draws the recorded drawing into the frame.
    void DrawRecorded();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> text_;
    Color clear_{0.05f, 0.06f, 0.1f, 1.f};
    std::unique_ptr<struct TextureTable> textures_;
    std::unique_ptr<FrameRaster> raster_;
    bool cpuDrawing_ = true;
    int frameX_ = 0, frameY_ = 0;  // the canvas's corner in the output (letterbox)
    SDL_Surface* convert_ = nullptr;  // the frame drawn for an output of another pixel layout
};

}  // namespace ql

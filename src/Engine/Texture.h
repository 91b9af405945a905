#pragma once

#include "Engine/Color.h"
#include "Engine/Event.h"
#include "Engine/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class FilterMode { Point, Smooth };

/// A picture in memory, held by shared_ptr. Row 0 is the bottom row. A texture that is not on screen may be made
/// and used on any thread.
class Texture {
public:
    static constexpr int kMaxDecodedSide = 4096;

    /// Transparent all over.
    Texture(int width, int height, FilterMode filter = FilterMode::Point);
    Texture(int width, int height, std::vector<Color32> pixels, FilterMode filter = FilterMode::Point);

    /// Goes by the content and honours the camera's orientation. Gives null for bytes that are no picture, or that
    /// declare a side longer than maxSide.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, int maxSide = kMaxDecodedSide);

    std::string EncodeToPng() const;
    std::string EncodeToJpeg() const;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    FilterMode GetFilterMode() const { return _filter; }
    void SetFilterMode(FilterMode filter);

    const std::vector<Color32>& GetPixels() const { return _pixels; }
    Color32 GetPixel(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    /// A region that is not inside the texture throws.
    std::vector<Color32> GetPixels(RectInt region) const;

    // Changes reach the screen with the next Apply.
    void SetPixel(int x, int y, Color32 color) { _pixels[IndexOf(x, y)] = color; }
    void SetPixels(RectInt region, std::span<const Color32> pixels);
    void Reinitialize(int width, int height, std::vector<Color32> pixels);
    void Apply() { OnApplied(); }

    Event<> OnApplied;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
    void RequireInside(RectInt region) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
    FilterMode _filter;
};

} // namespace Engine

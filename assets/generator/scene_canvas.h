#pragma once
// A floating-point RGB canvas (values 0 to 1, sRGB) that the scene layers paint into.
#include <QImage>
#include <vector>

namespace scene {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
// The colour `t` of the way from `a` to `b`.
constexpr Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // The canvas as 8-bit RGB, each channel clamped to 0..1 and rounded.
    QImage ToImage() const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace scene

/*
 * Converts the canvas's floating-point colours into an 8-bit RGB image, reading the pixels row by
 * row from one array.
 */
#include "scene_canvas.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// Clamping first keeps values above 1 at 255 instead of wrapping round; 0.5 gives 127.5, rounded
// to 128.
uchar Channel(float v) { return static_cast<uchar>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

QImage Canvas::ToImage() const {
    QImage image(width_, height_, QImage::Format_RGB888);
    for (int y = 0; y < height_; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width_; ++x) {
            const Rgb& c = pixels_[static_cast<std::size_t>(y * width_ + x)];
            line[3 * x] = Channel(c.r);
            line[3 * x + 1] = Channel(c.g);
            line[3 * x + 2] = Channel(c.b);
        }
    }
    return image;
}

}  // namespace scene

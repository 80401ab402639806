#pragma once

#include <QRect>

// Positions and sizes are given in twips (1/1440 inch); the screen shows 15 twips to a pixel.
namespace twips {

constexpr int perPixel = 15;

constexpr int toPixels(double twips) { return static_cast<int>(twips / perPixel); }
constexpr int fromPixels(int pixels) { return pixels * perPixel; }

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips

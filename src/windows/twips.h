// Places and sizes are designed in twips; the screen counts pixels at 15
// twips per pixel. Every conversion of the windows goes through here.
//
// A document's type is sized in points, which the screen's dots per inch
// turn into pixels. Lengths that go with the type, such as the space
// between lines, are converted at that scale instead (TypePixels).
#pragma once

#include <QRect>

namespace tolvane {

inline constexpr int kTwipsPerPixel = 15;

// To the nearest pixel; a half goes up (7.5 pixels of twips is rare and
// either neighbour looks the same).
constexpr int Pixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

// Twips at 20 to the point, and the point as many pixels as the screen
// makes it.
constexpr double TypePixels(int twips, double pixelsPerPoint) { return twips / 20.0 * pixelsPerPoint; }

// A designed place and size: left, top, width and height in twips.
struct TwipsRect {
  int left, top, width, height;
};

inline QRect PixelRect(const TwipsRect& r) {
  return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
}

}  // namespace tolvane

// Places and sizes are designed in twips; the screen counts pixels at 15
// twips per pixel. Every conversion of the windows goes through here.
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

// A designed place and size: left, top, width and height in twips.
struct TwipsRect {
  int left, top, width, height;
};

inline QRect PixelRect(const TwipsRect& r) {
  return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
}

}  // namespace tolvane

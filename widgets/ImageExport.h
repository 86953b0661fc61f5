// Pictures of windows and images: saved as Windows BMP files or put on the
// system clipboard.
#pragma once

#include "base/FoxCompat.h"

class ImageExport {
 public:
  ImageExport() {}
  ~ImageExport() {}

  /// The BMP file bytes of the whole area of a window or image; false when
  /// it has no area or cannot be drawn.
  static bool encodeBMP(FXApp* app, FXDrawable* drawable, FXString& bytes);
  /// Writes the BMP file (through a temporary file that replaces the
  /// target only when complete); `errorNumber`, when given, takes the
  /// system's error of a failed write (0 when nothing was written at all).
  static bool saveBMP(FXApp* app, FXDrawable* drawable, const FXString& path, int* errorNumber = nullptr);
  /// Offers the picture on the clipboard as "image/bmp".
  static bool copyToClipboard(FXApp* app, FXImage* image);
};

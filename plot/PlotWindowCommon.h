// What the single-curve and the multi-curve plot windows do alike: the
// plot font, the image save or copy with its failure message, the Save
// menu's scale radios, and which Y-axis checks the drawn axes allow.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotOptions.h"

class PlotWindowCommon {
public:
  /// The extension the save dialog's "Bitmap (*.bmp)" gives a picture.
  static constexpr const char* PICTURE_EXTENSION = ".bmp";
  /// A new, created font: the application's normal font at scale x points.
  static FXFont* makePlotFont(FXApp* app, int points, int scale);
  /// Saves the plot of a width x height canvas to the options' plot path
  /// (or copies it) at the options' scale; a failure is told in a message.
  static void saveOrCopy(FXWindow* owner, UIColorsStruct colors, MakePlotImage* renderer, int width, int height,
                         const PlotOptions& options, bool toFile);
  /// Lets the file dialog disappear and the window repaint (flush, pending
  /// events, flush), then arms the one-shot timer that writes the image.
  static void saveWhenDialogIsGone(FXApp* app, FXObject* target, FXSelector timer, long long delayNs);
  /// Puts the image scale index in range, checks its radio and captions
  /// the Save menu "Save (%dx)".
  static void showImageScale(PlotOptions& options, std::vector<FXRadioButton*>& radios, FXMenuTitle* saveTitle);
  /// Enables the invert and start-at-zero checks as the drawn Y axis allows
  /// (before any drawing: Y logarithmic unless linear is chosen, limits 0).
  static void enableYAxisChecks(const MakePlotImage* renderer, int property, int yScaling, FXCheckButton* invert,
                                FXCheckButton* startsAtZero);
};

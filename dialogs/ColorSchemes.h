// The colours the colour dialog offers: the program defaults of the
// element and highlight wells, the five element-colour presets and the
// eleven named schemes.  Plain data, so tests read it without a display.
#pragma once

#include "base/FoxCompat.h"

class ColorSchemes {
public:
  /// The six colour wells, also the order of theme files and random sets.
  enum Well {
    WINDOW_WELL = 0,
    WIDGET_WELL = 1,
    GAS_WELL = 2,
    LIQUID_WELL = 3,
    SOLID_WELL = 4,
    HIGHLIGHT_WELL = 5,
    NUM_WELLS = 6
  };

  static constexpr int NUM_ELEMENT_PRESETS = 5;
  /// Element presets, indexed by preset number - 1.
  static const FXColor SOLID_COLORS[NUM_ELEMENT_PRESETS];
  static const FXColor LIQUID_COLORS[NUM_ELEMENT_PRESETS];
  static const FXColor GAS_COLORS[NUM_ELEMENT_PRESETS];

  static const FXColor DEFAULT_GAS;
  static const FXColor DEFAULT_LIQUID;
  static const FXColor DEFAULT_SOLID;
  static const FXColor DEFAULT_HIGHLIGHT;

  /// A named scheme: window, widget and highlight colour and the element
  /// preset (1 to 5) that gives gas, liquid and solid.
  struct Scheme {
    const char* caption;
    FXColor window;
    FXColor widgets;
    FXColor highlight;
    int elementPreset;
  };
  static constexpr int NUM_SCHEMES = 11;
  /// In the order of their command ids (the first follows "System Colors").
  static const Scheme SCHEMES[NUM_SCHEMES];

  /// The six well colours of a scheme, in well order.
  static void schemeColors(const Scheme& scheme, FXColor colors[NUM_WELLS]);
};

// The colour tables of the colour dialog.
#include "dialogs/ColorSchemes.h"

// The three element tables are read with one shared index, so a preset is a column across them.
// Preset 5 is index 4: solid 220 215 190, liquid 170 100 104 and gas 110 205 135.
const FXColor ColorSchemes::SOLID_COLORS[NUM_ELEMENT_PRESETS] = {
    FXRGB(175, 215, 215), FXRGB(210, 215, 255), FXRGB(200, 200, 255), FXRGB(255, 210, 255),
    FXRGB(220, 215, 190)};
const FXColor ColorSchemes::LIQUID_COLORS[NUM_ELEMENT_PRESETS] = {
    FXRGB(100, 170, 100), FXRGB(55, 215, 215), FXRGB(210, 155, 160), FXRGB(100, 170, 100),
    FXRGB(170, 100, 104)};
const FXColor ColorSchemes::GAS_COLORS[NUM_ELEMENT_PRESETS] = {
    FXRGB(220, 215, 190), FXRGB(205, 205, 85), FXRGB(150, 205, 180), FXRGB(205, 205, 150),
    FXRGB(110, 205, 135)};

// The gas, liquid and solid defaults repeat the first entry of each table as separate literals, so
// a change to preset 1 does not reach them.
const FXColor ColorSchemes::DEFAULT_GAS = FXRGB(220, 215, 190);
const FXColor ColorSchemes::DEFAULT_LIQUID = FXRGB(100, 170, 100);
const FXColor ColorSchemes::DEFAULT_SOLID = FXRGB(175, 215, 215);
const FXColor ColorSchemes::DEFAULT_HIGHLIGHT = FXRGB(220, 255, 220);

namespace {
const FXColor DARK_GREEN = FXRGB(0, 100, 0);
}

// A row's position is also its command id offset in ColorWindow, whose button order lists these
// indexes too; moving a row means changing that list.
const ColorSchemes::Scheme ColorSchemes::SCHEMES[NUM_SCHEMES] = {
    {" My Current Favorites ", FXRGB(230, 230, 230), FXRGB(200, 190, 140), FXRGB(220, 255, 220), 1},
    {"Blue Steel", FXRGB(135, 150, 180), FXRGB(100, 110, 180), DARK_GREEN, 1},
    {"Tan", FXRGB(180, 155, 105), FXRGB(160, 130, 75), DARK_GREEN, 5},
    {"Blue", FXRGB(60, 140, 185), FXRGB(15, 30, 95), DARK_GREEN, 5},
    {"Green", FXRGB(90, 160, 130), FXRGB(0, 60, 0), DARK_GREEN, 1},
    {"Red", FXRGB(160, 90, 95), FXRGB(130, 25, 15), DARK_GREEN, 1},
    {"Purple", FXRGB(160, 90, 160), FXRGB(110, 15, 130), DARK_GREEN, 1},
    {"Gray", FXRGB(165, 165, 165), FXRGB(20, 20, 20), DARK_GREEN, 1},
    {"Lite Gray", FXRGB(165, 165, 165), FXRGB(80, 80, 80), DARK_GREEN, 1},
    {"Olive", FXRGB(155, 155, 90), FXRGB(130, 125, 70), DARK_GREEN, 1},
    {"Blue && Green", FXRGB(95, 135, 200), FXRGB(121, 158, 95), FXRGB(121, 158, 95), 5},
};

void ColorSchemes::schemeColors(const Scheme& scheme, FXColor colors[NUM_WELLS]) {
  // Presets count from 1, the tables from 0: "Tan" has preset 5 and reads index 4. A preset of 0
  // would read before the tables.
  const int preset = scheme.elementPreset - 1;
  colors[WINDOW_WELL] = scheme.window;
  colors[WIDGET_WELL] = scheme.widgets;
  colors[GAS_WELL] = GAS_COLORS[preset];
  colors[LIQUID_WELL] = LIQUID_COLORS[preset];
  colors[SOLID_WELL] = SOLID_COLORS[preset];
  colors[HIGHLIGHT_WELL] = scheme.highlight;
}

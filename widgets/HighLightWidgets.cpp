/*
 * Walks a window tree and gives radio and check buttons a background, a matching text colour and a
 * font according to their state. The options are plain stored values, so changing them restyles
 * nothing until highLightWidgets runs again.
 */
#include "widgets/HighLightWidgets.h"

#include <cstring>

#include "widgets/ChangeWidgetColors.h"

namespace {

// Compares exact class names, so a class derived from one of these does not count.
bool isButtonContainer(const char* name) {
  return !std::strcmp(name, "FXMatrix") || !std::strcmp(name, "FXHorizontalFrame") ||
         !std::strcmp(name, "FXVerticalFrame") || !std::strcmp(name, "FXGroupBox");
}

}  // namespace

HighLightWidgets::HighLightWidgets(bool useColors, bool useBoldFont, FXColor normalColor,
                                   FXColor highlightColor, FXFont* normalFont, FXFont* boldFont) {
  updateColorsAndFonts(useColors, useBoldFont, normalColor, highlightColor, normalFont, boldFont);
}

void HighLightWidgets::updateColorsAndFonts(bool colors, bool bold, FXColor normal,
                                            FXColor highlight, FXFont* normalF, FXFont* boldF) {
  useColors = colors;
  useBoldFont = bold;
  normalColor = normal;
  highlightColor = highlight;
  normalFont = normalF;
  boldFont = boldF;
}

void HighLightWidgets::updateHighlightingOptions(bool colors, bool bold) {
  useColors = colors;
  useBoldFont = bold;
}

void HighLightWidgets::highLightWidgets(FXWindow* window) {
  if (!window || (!useColors && !useBoldFont)) return;
  walk(window);
}

// Unchecked buttons are set back to the normal look, which undoes an earlier highlight. A checked
// button with enabledForColour false keeps the normal colour but can still turn bold.
void HighLightWidgets::styleButton(FXLabel* button, bool checked, bool enabledForColour) {
  FXColor back = normalColor;
  FXFont* font = normalFont;
  if (checked) {
    if (useColors && enabledForColour) back = highlightColor;
    if (useBoldFont) font = boldFont;
  }
  button->setBackColor(back);
  button->setTextColor(ChangeWidgetColors::getFontColor(back));
  // A null font leaves the button's present font in place.
  if (font) button->setFont(font);
}

void HighLightWidgets::walk(FXWindow* window) {
  if (isButtonContainer(window->getClassName())) {
    for (FXWindow* child = window->getFirst(); child; child = child->getNext()) {
      const char* name = child->getClassName();
      if (!std::strcmp(name, "FXRadioButton")) {
        FXRadioButton* radio = static_cast<FXRadioButton*>(child);
        styleButton(radio, radio->getCheck() != FALSE, radio->isEnabled());
      } else if (!std::strcmp(name, "FXCheckButton")) {
        // A check button in the undecided state counts as checked, and a
        // disabled one is coloured like an enabled one.
        FXCheckButton* check = static_cast<FXCheckButton*>(child);
        styleButton(check, check->getCheck() != FALSE, true);
      }
    }
  }
  // Descends into every child, not just the containers above, so a frame nested in some other
  // widget is still found.
  for (FXWindow* child = window->getFirst(); child; child = child->getNext()) walk(child);
}

#include "widgets/ScreenTextFit.h"

#include <algorithm>

#include "widgets/TextLineFit.h"

namespace {

// A tip shows 20 pixels below the pointer or, where the screen ends before
// its bottom, 10 above it; with some room to spare and the tip's frame.
constexpr int TIP_OFFSETS = 20 + 10 + 20;
constexpr int TIP_FRAME = 8;

// The text for lines that take at most `linesHeight` pixels of the screen.
FXString fitToHeight(FXApp* app, FXFont* font, const FXString& text, int linesHeight) {
  FXWindow* root = app->getRootWindow();
  // fit() leaves MARGIN of the height it is given to the window around the lines.
  return ScreenTextFit::fit(root->getWidth(), linesHeight + ScreenTextFit::MARGIN, font->getFontHeight(), text,
                            [font](const FXString& line) { return FoxCompat::textWidth(font, line); });
}

}  // namespace

FXString ScreenTextFit::fit(FXApp* app, FXFont* font, const FXString& text) {
  if (!app || !font || !font->id()) return text;
  return fitToHeight(app, font, text, app->getRootWindow()->getHeight() - MARGIN);
}

// No taller than half the screen, so that it has room above the pointer
// or below it wherever the pointer is.
FXString ScreenTextFit::fitTip(FXApp* app, FXFont* font, const FXString& text) {
  if (!app || !font || !font->id()) return text;
  return fitToHeight(app, font, text, (app->getRootWindow()->getHeight() - TIP_OFFSETS) / 2 - TIP_FRAME);
}

FXString ScreenTextFit::fit(int screenWidth, int screenHeight, int lineHeight, const FXString& text,
                            const std::function<int(const FXString&)>& widthOf) {
  const int width = screenWidth - MARGIN;
  const int maxLines = std::max(1, (screenHeight - MARGIN) / std::max(1, lineHeight));
  if (width <= 0) return text;
  bool fits = true;
  int lines = 0;
  for (int start = 0; fits && start <= text.length(); ++lines) {
    int end = text.find('\n', start);
    if (end < 0) end = text.length();
    fits = lines < maxLines && widthOf(text.mid(start, end - start)) <= width;
    start = end + 1;
  }
  return fits ? text : TextLineFit::fit(text, width, maxLines, widthOf);
}

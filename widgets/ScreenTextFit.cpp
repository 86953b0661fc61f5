#include "widgets/ScreenTextFit.h"

#include <algorithm>

#include "widgets/TextLineFit.h"

namespace {

FXString fitToPart(FXApp* app, FXFont* font, const FXString& text, int heightParts) {
  if (!app || !font || !font->id()) return text;
  FXWindow* root = app->getRootWindow();
  return ScreenTextFit::fit(root->getWidth(), root->getHeight() / heightParts, font->getFontHeight(), text,
                            [font](const FXString& line) { return FoxCompat::textWidth(font, line); });
}

}  // namespace

FXString ScreenTextFit::fit(FXApp* app, FXFont* font, const FXString& text) { return fitToPart(app, font, text, 1); }

FXString ScreenTextFit::fitTip(FXApp* app, FXFont* font, const FXString& text) {
  return fitToPart(app, font, text, 2);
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

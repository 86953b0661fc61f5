// The options dialogs' highlighter and bold font.
#include "dialogs/SelectionHighlighter.h"

#include "utilities/Utilities_voru.h"
#include "widgets/HighLightWidgets.h"

// Holds one bold font and one highlighter for a dialog: configure makes the highlighter on its
// first call and updates it on later ones, and apply hands it the window whose buttons are to be
// marked.
SelectionHighlighter::SelectionHighlighter(FXApp* application)
    : app(application), boldFont(Utilities_voru::getBoldFont(application)) {}

SelectionHighlighter::~SelectionHighlighter() {
  // The highlighter was given the bold font, so it goes before the font does.
  delete highlighter;
  if (boldFont) boldFont->destroy();
  delete boldFont;
}

void SelectionHighlighter::configure(bool useColors, bool useBoldFont, FXColor normalColor,
                                     FXColor highlightColor) {
  FXFont* normalFont = app->getNormalFont();
  if (highlighter)
    highlighter->updateColorsAndFonts(useColors, useBoldFont, normalColor, highlightColor,
                                      normalFont, boldFont);
  else
    highlighter = new HighLightWidgets(useColors, useBoldFont, normalColor, highlightColor,
                                       normalFont, boldFont);
}

void SelectionHighlighter::apply(FXWindow* window) {
  if (highlighter) highlighter->highLightWidgets(window);
}

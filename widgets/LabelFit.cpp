#include "widgets/LabelFit.h"

#include "widgets/TextLineFit.h"

namespace {

int frameOf(FXLabel* w) { return w->getPadLeft() + w->getPadRight() + 2 * w->getBorderWidth(); }

}  // namespace

bool LabelFit::refit(FXLabel* widget, const FXString& fullText, int maxLines, FXString* shown, bool refill) {
  FXFont* font = widget->getFont();
  // Measured in pieces: the toolkit's own sum of a long line's width wraps
  // round in 16 bits, and a name of thousands of characters then seemed to fit.
  const auto widthOf = [font](const FXString& s) { return FoxCompat::textWidth(font, s); };
  const int room = widget->getWidth() - frameOf(widget);
  const FXString lines = refill ? TextLineFit::refill(fullText, room, maxLines, widthOf)
                                : TextLineFit::fit(fullText, room, maxLines, widthOf);
  const FXString asLabel = FoxCompat::labelText(lines);
  if (asLabel == *shown) return false;
  *shown = asLabel;
  widget->setText(asLabel);
  return true;
}

FXint LabelFit::narrowestWidth(FXLabel* widget) {
  return frameOf(widget) + widget->getFont()->getTextWidth(TextLineFit::ELLIPSIS);
}

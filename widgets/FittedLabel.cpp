#include "widgets/FittedLabel.h"

#include "widgets/TextLineFit.h"

FXIMPLEMENT(FittedLabel, FXLabel, nullptr, 0)

FittedLabel::FittedLabel(FXComposite* parent, int lines, FXuint options)
    : FXLabel(parent, FXString(), nullptr, options), maxLines(lines) {}

void FittedLabel::setFullText(const FXString& text) {
  fullText = FoxCompat::drawableText(text);
  fullText.substitute('\t', ' ', true);  // as a label shows a tab
  setTipText(fullText);
  refit();
}

FXint FittedLabel::getDefaultWidth() {
  // Room for the ellipsis; the rest of the width comes from the layout.
  return padleft + padright + (border << 1) + font->getTextWidth(TextLineFit::ELLIPSIS);
}

void FittedLabel::layout() {
  refit();
  FXLabel::layout();
}

void FittedLabel::refit() {
  const int room = width - padleft - padright - (border << 1);
  const FXString shown = TextLineFit::fit(fullText, room, maxLines,
                                          [this](const FXString& s) { return font->getTextWidth(s); });
  // Set only when it changes: a new text lays the window out again.
  const FXString asLabel = FoxCompat::labelText(shown);
  if (asLabel == shownText) return;
  shownText = asLabel;
  setText(asLabel);
}

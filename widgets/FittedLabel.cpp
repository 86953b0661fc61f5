/*
 * Fits a label's text to its width: setFullText() keeps the text whole and fits it at once, and
 * layout() fits it again at the width it finds.
 */
#include "widgets/FittedLabel.h"

#include "widgets/LabelFit.h"

FXDEFMAP(FittedLabel) FittedLabelMap[] = {FXMAPFUNC(SEL_CHORE, FittedLabel::ID_REFIT, FittedLabel::onChoreRefit)};

FXIMPLEMENT(FittedLabel, FXLabel, FittedLabelMap, ARRAYNUMBER(FittedLabelMap))

FittedLabel::FittedLabel(FXComposite* parent, int lines, FXuint options)
    : FXLabel(parent, FXString(), nullptr, options), maxLines(lines) {}

void FittedLabel::setFullText(const FXString& text) {
  fullText = FoxCompat::drawableText(text);
  fullText.substitute('\t', ' ', true);  // as a label shows a tab
  // Set from the whole text, so what is cut from the label can still be read.
  setTipText(fullText);
  LabelFit::refit(this, fullText, maxLines, &shownText);
}

FXint FittedLabel::getDefaultWidth() { return LabelFit::narrowestWidth(this); }

FittedLabel::~FittedLabel() { getApp()->removeChore(this, ID_REFIT); }

void FittedLabel::layout() {
  // The chore is added just when refit() returns true, so layouts stop once the lines settle.
  if (LabelFit::refit(this, fullText, maxLines, &shownText)) getApp()->addChore(this, ID_REFIT);
  FXLabel::layout();
}

long FittedLabel::onChoreRefit(FXObject*, FXSelector, void*) {
  recalc();
  return 1;
}

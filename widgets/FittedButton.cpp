/*
 * Fits a button's caption to the width that layout gives it. setFullText() keeps the whole
 * caption, and layout() refits from that copy, not from the lines shown, so text cut earlier is
 * still at hand.
 */
#include "widgets/FittedButton.h"

#include "widgets/LabelFit.h"

FXDEFMAP(FittedButton) FittedButtonMap[] = {FXMAPFUNC(SEL_CHORE, FittedButton::ID_REFIT, FittedButton::onChoreRefit)};

FXIMPLEMENT(FittedButton, FXButton, FittedButtonMap, ARRAYNUMBER(FittedButtonMap))

FittedButton::FittedButton(FXComposite* parent, const FXString& caption, FXObject* target, FXSelector selector,
                           FXuint options)
    : FXButton(parent, FXString(), nullptr, target, selector, options, 0, 0, 0, 0, 0, 0, 0, 0) {
  setFullText(caption);
}

void FittedButton::setFullText(const FXString& caption) {
  fullText = FoxCompat::drawableText(caption);
  fullText.substitute('\t', ' ', true);
  // Before the first layout the caption shows as it is written.
  shownText = FoxCompat::labelText(fullText);
  setText(shownText);
}

FXint FittedButton::getDefaultWidth() { return LabelFit::narrowestWidth(this); }

// A chore still pending would otherwise reach a deleted button.
FittedButton::~FittedButton() { getApp()->removeChore(this, ID_REFIT); }

void FittedButton::layout() {
  // Put off to a chore because the layout in progress clears the dirty mark that recalc() sets.
  if (LabelFit::refit(this, fullText, MOST_LINES, &shownText, true)) getApp()->addChore(this, ID_REFIT);
  FXButton::layout();
}

long FittedButton::onChoreRefit(FXObject*, FXSelector, void*) {
  recalc();
  return 1;
}

/*
 * Trims text on its way into a multi-line box. replace() counts the characters held and about to
 * be replaced, lets takenPart() decide what goes in, and hands only that to the toolkit. With no
 * limit and line breaks kept, the text passes straight through.
 */
#include "widgets/LimitedText.h"

#include "widgets/LimitedTextField.h"

FXIMPLEMENT(LimitedText, FXText, nullptr, 0)

LimitedText::LimitedText(FXComposite* parent, int most, LineBreaks breaks, FXObject* target, FXSelector selector,
                         FXuint options)
    : FXText(parent, target, selector, options), maxCharacters(most < 0 ? NO_LIMIT : most), lineBreaks(breaks) {}

FXString LimitedText::takenPart(const FXString& inserted, int held, int replaced, int limit, LineBreaks breaks) {
  // NO_LIMIT is -1, so it must be caught here: as a real limit it would leave no room at all.
  FXString taken = limit == NO_LIMIT ? inserted : LimitedTextField::fittingPart(inserted, held, replaced, limit);
  // One byte replaces one byte, so replace() can still tell a cut text by its shorter length.
  if (breaks == LINE_BREAKS_AS_BLANKS)
    for (FXint i = 0; i < taken.length(); ++i)
      if (taken[i] == '\r' || taken[i] == '\n') taken[i] = ' ';
  return taken;
}

void LimitedText::replace(FXint pos, FXint m, const FXchar* text, FXint n, FXint style) {
  if (maxCharacters == NO_LIMIT && lineBreaks == KEEPS_LINE_BREAKS) {
    FXText::replace(pos, m, text, n, style);
    return;
  }
  const FXString inserted(text, n);
  int held = 0, replaced = 0;
  if (maxCharacters != NO_LIMIT) {
    FXString old;
    extractText(old, pos, m);
    held = FoxCompat::characterCount(getText());
    replaced = FoxCompat::characterCount(old);
  }
  const FXString taken = takenPart(inserted, held, replaced, maxCharacters, lineBreaks);
  if (taken.length() < inserted.length()) getApp()->beep();  // the rest is left out
  // An empty insertion is a plain deletion and must go on to the toolkit.
  if (taken.empty() && !inserted.empty()) return;  // a full box: the selection stays too
  FXText::replace(pos, m, taken.text(), taken.length(), style);
}

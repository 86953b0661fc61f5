/*
 * Builds a menu entry around a quoted text and shortens only that text, one character at a time,
 * until the entry fits.
 */
#include "widgets/MenuEntryText.h"

#include "base/QuotedText.h"

FXString MenuEntryText::of(FXApp* app, FXFont* font, const FXString& before, const FXString& quoted,
                           const FXString& after) {
  // Without a created font nothing can be measured, so the text is quoted at its default length.
  if (!app || !font || !font->id()) return before + FoxCompat::labelText(QuotedText::of(quoted)) + after;
  return of(app->getRootWindow()->getWidth(), before, quoted, after,
            [font](const FXString& entry) { return FoxCompat::textWidth(font, entry); });
}

FXString MenuEntryText::of(int screenWidth, const FXString& before, const FXString& quoted, const FXString& after,
                           const std::function<int(const FXString&)>& widthOf) {
  const int room = screenWidth - MARGIN;
  FXString entry = before + FoxCompat::labelText(quoted) + after;
  if (widthOf(entry) <= room) return entry;
  // As a message quotes it, or shorter still where that does not fit (a
  // narrow screen, a large font).
  const int characters = FoxCompat::characterCount(quoted);
  // The whole text has just failed to fit, so the search starts at least one character below it.
  int most = characters - 1 < QuotedText::MAX_CHARACTERS ? characters - 1 : QuotedText::MAX_CHARACTERS;
  for (;; --most) {
    entry = before + FoxCompat::labelText(QuotedText::of(quoted, most)) + after;
    // The minimum ends the loop even if the entry is still too wide.
    if (most <= QuotedText::MIN_CHARACTERS || widthOf(entry) <= room) return entry;
  }
}

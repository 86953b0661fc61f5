/*
 * Keeps a one-line field within a count of characters at two points: an inserted string is cut to
 * the room left before the toolkit's handler gets it, and the verify handler refuses a candidate
 * text that is over the limit. Kept texts come in through setLimitedText(), under the same limit
 * and line break rule.
 */
#include "widgets/LimitedTextField.h"

#include <algorithm>

FXDEFMAP(LimitedTextField) LimitedTextFieldMap[] = {
    FXMAPFUNC(SEL_COMMAND, FXTextField::ID_INSERT_STRING, LimitedTextField::onCmdInsertString),
    FXMAPFUNC(SEL_VERIFY, 0, LimitedTextField::onVerify),
};

FXIMPLEMENT(LimitedTextField, FXTextField, LimitedTextFieldMap, ARRAYNUMBER(LimitedTextFieldMap))

LimitedTextField::LimitedTextField(FXComposite* parent, int visibleColumns, int most, FXObject* target,
                                   FXSelector selector, FXuint options, FXint x, FXint y, FXint w, FXint h,
                                   FXint pl, FXint pr, FXint pt, FXint pb)
    : FXTextField(parent, visibleColumns, target, selector, options & ~TEXTFIELD_LIMITED, x, y, w, h, pl, pr,
                  pt, pb),
      maxCharacters(std::max(most, 0)) {}

FXString LimitedTextField::withBlanksForLineBreaks(const FXString& text) {
  FXString s;
  const int n = text.length();
  for (int i = 0; i < n; ++i) {
    const char c = text[i];
    // The LF that follows gives the blank: "a\r\nb" becomes "a b".
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') continue;  // CR LF is one break
    s.append(c == '\r' || c == '\n' ? ' ' : c);
  }
  return s;
}

void LimitedTextField::setLimitedText(const FXString& text) { setText(limitedText(text)); }

FXString LimitedTextField::limitedText(const FXString& text) const {
  // Line breaks are converted before the cut, because CR LF shrinks to one character and would
  // otherwise use up two.
  return FoxCompat::firstCharacters(lineBreaksAsBlanks ? withBlanksForLineBreaks(text) : text, maxCharacters);
}

FXString LimitedTextField::fittingPart(const FXString& inserted, int held, int replaced, int limit) {
  // With limit 10, held 8 and replaced 3, the room is 10 - (8 - 3) = 5. Clamping `replaced` to
  // 0..held keeps a wrong count from making room beyond the limit.
  const int room = limit - (held - std::min(std::max(replaced, 0), held));
  return room > 0 ? FoxCompat::firstCharacters(inserted, room) : FXString();
}

long LimitedTextField::onCmdInsertString(FXObject* sender, FXSelector sel, void* ptr) {
  if (!ptr) return 1;
  FXString inserted((const FXchar*)ptr);
  if (lineBreaksAsBlanks) inserted = withBlanksForLineBreaks(inserted);
  // The toolkit replaces the selection when the cursor is in it.
  int replaced = 0;
  if (isPosSelected(cursor)) {
    // The anchor may lie on either side of the cursor.
    const int from = std::min(anchor, cursor), to = std::max(anchor, cursor);
    replaced = FoxCompat::characterCount(contents.mid(from, to - from));
  }
  const FXString fitting = fittingPart(inserted, FoxCompat::characterCount(contents), replaced, maxCharacters);
  // `inserted` already has its blanks here, so a CR LF that shrank causes no beep.
  if (fitting.length() < inserted.length()) getApp()->beep();
  // Returning before the toolkit's handler keeps the selection when nothing fits.
  if (fitting.empty() && !inserted.empty()) return 1;
  return FXTextField::onCmdInsertString(sender, sel, (void*)fitting.text());
}

long LimitedTextField::onVerify(FXObject* sender, FXSelector sel, void* ptr) {
  // A nonzero result refuses the change; a text within the limit still goes to the base handler.
  if (ptr && FoxCompat::characterCount(FXString((const FXchar*)ptr)) > maxCharacters) return 1;
  return FXTextField::onVerify(sender, sel, ptr);
}

/*
 * Gives a holder a text of its own: the new characters are copied first, the old text is released,
 * and take() then moves the copy into a fresh counted node.
 */
#include "model/SharedText.h"

SharedText::SharedText(const FXString& text) : rep_(nullptr) {
  FXString copy(text);
  take(copy);
}

SharedText::SharedText(const FXchar* text) : rep_(nullptr) {
  FXString copy(text);
  take(copy);
}

SharedText& SharedText::operator=(const FXString& text) {
  FXString copy(text);  // text may be this holder's own
  release();
  // take() leaves rep_ alone for an empty text, so without this reset the holder would still point
  // at the text just released.
  rep_ = nullptr;
  take(copy);
  return *this;
}

SharedText& SharedText::operator=(const FXchar* text) { return *this = FXString(text); }

SharedText& SharedText::operator+=(const FXString& tail) {
  if (tail.empty()) return *this;
  return *this = str() + tail;
}

void SharedText::trimBlanks() {
  FXString trimmed(str());
  *this = trimmed.trim();
}

bool operator==(const SharedText& a, const SharedText& b) {
  return a.sharesWith(b) || a.str() == b.str();
}
bool operator==(const SharedText& a, const FXString& b) { return a.str() == b; }
bool operator==(const FXString& a, const SharedText& b) { return a == b.str(); }
bool operator==(const SharedText& a, const FXchar* b) { return a.str() == b; }
bool operator==(const FXchar* a, const SharedText& b) { return a == b.str(); }

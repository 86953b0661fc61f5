#include "model/SharedText.h"

#include "model/TextTrim.h"

SharedText::SharedText(const FXString& text) : rep_(nullptr) {
  FXString copy(text);
  take(copy);
}

SharedText::SharedText(const FXchar* text) : rep_(nullptr) {
  FXString copy(text);
  take(copy);
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
  if (other.rep_) ++other.rep_->holders;
  release();
  rep_ = other.rep_;
  return *this;
}

SharedText& SharedText::operator=(const FXString& text) {
  FXString copy(text);  // text may be this holder's own
  release();
  rep_ = nullptr;
  take(copy);
  return *this;
}

SharedText& SharedText::operator=(const FXchar* text) { return *this = FXString(text); }

SharedText& SharedText::operator+=(const FXString& tail) {
  if (tail.empty()) return *this;
  return *this = str() + tail;
}

SharedText SharedText::adopt(FXString& text) {
  SharedText made;
  made.take(text);
  return made;
}

void SharedText::trim() {
  if (TextTrim::hasOuterBlanks(str())) {
    FXString trimmed(str());
    *this = trimmed.trim();
  }
}

const FXString& SharedText::none() {
  static const FXString* const empty = new FXString;  // outlives every static holder
  return *empty;
}

void SharedText::take(FXString& text) {
  const FXint n = text.length();
  if (n == 0) return;
  Rep* rep = new Rep;
  rep->holders = 1;
  rep->length = n;
  rep->text.adopt(text);
  rep_ = rep;
}

bool operator==(const SharedText& a, const SharedText& b) { return a.sharesWith(b) || a.str() == b.str(); }
bool operator==(const SharedText& a, const FXString& b) { return a.str() == b; }
bool operator==(const FXString& a, const SharedText& b) { return a == b.str(); }
bool operator==(const SharedText& a, const FXchar* b) { return a.str() == b; }
bool operator==(const FXchar* a, const SharedText& b) { return a == b.str(); }

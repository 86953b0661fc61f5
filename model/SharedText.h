// A text that many data sets hold at once without a copy each.  The text
// itself never changes: copying a SharedText shares it (a count is raised),
// and assigning a new FXString gives this holder a text of its own while
// every other holder keeps the old one.  The empty text allocates nothing.
//
// It converts to `const FXString&`, so code that reads a data set's texts
// reads them as before.  The count is not atomic: texts are shared only
// among the objects of one thread (the data tree belongs to the window
// thread).  A SharedText holds one pointer and may be moved bitwise (it can
// live in an FXArray).
#pragma once

#include "model/PooledNode.h"
#include "base/FoxCompat.h"

class SharedText {
public:
  SharedText() noexcept : rep_(nullptr) {}
  SharedText(const FXString& text);
  SharedText(const FXchar* text);
  SharedText(const SharedText& other) noexcept : rep_(other.rep_) {
    if (rep_) ++rep_->holders;
  }
  ~SharedText() { release(); }

  SharedText& operator=(const SharedText& other) noexcept {
    if (other.rep_) ++other.rep_->holders;
    release();
    rep_ = other.rep_;
    return *this;
  }
  /// Replaces the text for this holder only.
  SharedText& operator=(const FXString& text);
  SharedText& operator=(const FXchar* text);
  /// Appends to this holder's text (the others keep theirs).
  SharedText& operator+=(const FXString& tail);

  /// A text made of text's characters without copying them; text is left
  /// empty.
  static SharedText adopt(FXString& text) {
    SharedText made;
    made.take(text);
    return made;
  }

  const FXString& str() const { return rep_ ? rep_->text : none(); }
  operator const FXString&() const { return str(); }
  const FXchar* text() const { return str().text(); }
  FXint length() const { return rep_ ? rep_->length : 0; }
  bool empty() const { return rep_ == nullptr; }
  /// The same as FXString::find.
  FXint find(const FXchar* what, FXint pos = 0) const { return str().find(what, pos); }
  FXint find(const FXString& what, FXint pos = 0) const { return str().find(what, pos); }

  /// Whether both hold the very same text (not only equal characters).
  bool sharesWith(const SharedText& other) const { return rep_ == other.rep_; }
  /// Removes outer white space, as FXString::trim() does; a text without
  /// any is left shared.
  void trim() {
    if (rep_ && (isBlank(rep_->text[0]) || isBlank(rep_->text[rep_->length - 1]))) trimBlanks();
  }

private:
  struct Rep : PooledNode<Rep> {
    FXint holders;
    FXint length;
    FXString text;
  };

  static const FXString& none() {
    static const FXString* const empty = new FXString;  // outlives every static holder
    return *empty;
  }
  /// The white space FXString::trim() removes.
  static bool isBlank(FXchar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  void trimBlanks();
  void release() noexcept {
    if (rep_ && --rep_->holders == 0) delete rep_;
  }
  /// Holds text's characters (taken over) from now on; rep_ is free.
  void take(FXString& text) {
    const FXint n = text.length();
    if (n == 0) return;
    Rep* rep = new Rep;
    rep->holders = 1;
    rep->length = n;
    rep->text.adopt(text);
    rep_ = rep;
  }

  Rep* rep_;
};

bool operator==(const SharedText& a, const SharedText& b);
bool operator==(const SharedText& a, const FXString& b);
bool operator==(const FXString& a, const SharedText& b);
bool operator==(const SharedText& a, const FXchar* b);
bool operator==(const FXchar* a, const SharedText& b);
inline bool operator!=(const SharedText& a, const SharedText& b) { return !(a == b); }
inline bool operator!=(const SharedText& a, const FXString& b) { return !(a == b); }
inline bool operator!=(const FXString& a, const SharedText& b) { return !(a == b); }
inline bool operator!=(const SharedText& a, const FXchar* b) { return !(a == b); }
inline bool operator!=(const FXchar* a, const SharedText& b) { return !(a == b); }

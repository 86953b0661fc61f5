// A text that many data sets hold at once without a copy each.  The text
// itself never changes: copying a SharedText shares it (a count is raised),
// and assigning a new FXString gives this holder a text of its own while
// every other holder keeps the old one.  The empty text allocates nothing.
//
// A SharedText may also refer to a lasting text it does not own (a text of
// the compiled data tables or of the catalogue, see lasting()): nothing is
// counted or copied then, and assigning a new text works as for any other.
//
// It converts to `const FXString&`, so code that reads a data set's texts
// reads them as before.  The count is not atomic: texts are shared only
// among the objects of one thread (the data tree belongs to the window
// thread).  A SharedText holds one pointer and may be moved bitwise (it can
// live in an FXArray).
#pragma once

#include <cstdint>

#include "model/PooledNode.h"
#include "base/FoxCompat.h"

class SharedText {
public:
  SharedText() noexcept : rep_(nullptr) {}
  SharedText(const FXString& text);
  SharedText(const FXchar* text);
  SharedText(const SharedText& other) noexcept : rep_(other.rep_) {
    if (Rep* own = counted()) ++own->holders;
  }
  ~SharedText() { release(); }

  SharedText& operator=(const SharedText& other) noexcept {
    if (Rep* own = other.counted()) ++own->holders;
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

  /// A holder of text, which it neither owns nor copies: text must not
  /// change and must outlive every holder (a text of the compiled data or
  /// an FXString that is never destroyed).  An empty text gives the empty
  /// holder.
  static SharedText lasting(const FXString& text) {
    SharedText made;
    if (!text.empty()) made.rep_ = reinterpret_cast<Rep*>(reinterpret_cast<std::uintptr_t>(&text) | LASTING);
    return made;
  }
  /// Whether the text is a lasting one this holder does not own.
  bool isLasting() const { return (reinterpret_cast<std::uintptr_t>(rep_) & LASTING) != 0; }

  const FXString& str() const {
    if (isLasting()) return *reinterpret_cast<const FXString*>(reinterpret_cast<std::uintptr_t>(rep_) & ~LASTING);
    return rep_ ? rep_->text : none();
  }
  operator const FXString&() const { return str(); }
  const FXchar* text() const { return str().text(); }
  FXint length() const { return isLasting() ? str().length() : rep_ ? rep_->length : 0; }
  bool empty() const { return rep_ == nullptr; }
  /// The same as FXString::find.
  FXint find(const FXchar* what, FXint pos = 0) const { return str().find(what, pos); }
  FXint find(const FXString& what, FXint pos = 0) const { return str().find(what, pos); }

  /// Whether both hold the very same text (not only equal characters).
  bool sharesWith(const SharedText& other) const { return rep_ == other.rep_; }
  /// Removes outer white space, as FXString::trim() does; a text without
  /// any is left shared.
  void trim() {
    if (rep_ && (isBlank(str()[0]) || isBlank(str()[length() - 1]))) trimBlanks();
  }

private:
  struct Rep : PooledNode<Rep> {
    FXint holders;
    FXint length;
    FXString text;
  };

  // Counted texts lie at even addresses (pooled nodes); a lasting text is
  // the address of its FXString with the lowest bit set.
  static constexpr std::uintptr_t LASTING = 1;
  Rep* counted() const noexcept { return isLasting() ? nullptr : rep_; }

  static const FXString& none() {
    static const FXString* const empty = new FXString;  // outlives every static holder
    return *empty;
  }
  /// The white space FXString::trim() removes.
  static bool isBlank(FXchar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  void trimBlanks();
  void release() noexcept {
    Rep* own = counted();
    if (own && --own->holders == 0) delete own;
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

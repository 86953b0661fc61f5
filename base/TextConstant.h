// A named, compile-time text of the note and reference catalogue.
//
// The holder classes (ConstantsForData, References, ...) keep their texts as
// `static constexpr TextConstant` members.  They are constant-initialised, so
// any code, including other files' start-up initialisers, may use them
// without caring about the order in which source files are initialised.
// A TextConstant converts to FXString wherever one is expected and joins with
// texts by `+` like an FXString does.
#pragma once

#include "base/FoxCompat.h"

class TextConstant {
public:
  constexpr TextConstant(const char* text) : str_(text), len_(measure(text)) {}

  constexpr const char* text() const { return str_; }
  constexpr int length() const { return len_; }
  constexpr bool empty() const { return len_ == 0; }

  FXString str() const { return FXString(str_, len_); }
  operator FXString() const { return str(); }

private:
  static constexpr int measure(const char* s) {
    int n = 0;
    while (s[n] != '\0') ++n;
    return n;
  }

  const char* str_;
  int len_;
};

inline FXString operator+(const TextConstant& a, const TextConstant& b) { return a.str() + b.str(); }
inline FXString operator+(const TextConstant& a, const char* b) { return a.str() + b; }
inline FXString operator+(const char* a, const TextConstant& b) { return FXString(a) + b.str(); }
inline bool operator==(const TextConstant& a, const char* b) { return a.str() == b; }
inline bool operator==(const TextConstant& a, const TextConstant& b) { return a.str() == b.str(); }

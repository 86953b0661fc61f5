// The composition of the sample a data set was measured on.
#pragma once

#include "model/SharedText.h"

class Composition {
public:
  int code;              ///< passed as 0 by the data definitions; nothing reads it
  SharedText composition;  ///< the composition text, trimmed (copies share it)

  Composition() : code(0) {}
  Composition(int code, FXString text);
  Composition(int code, const FXchar* text);
  Composition(int code, const SharedText& text);
  Composition(const Composition& other) : code(0) { copy(other); }
  Composition& operator=(const Composition& other);
  ~Composition() {}

  void copy(const Composition& other);
  FXString getComposition() const { return composition; }
  int getCode() const { return code; }
};

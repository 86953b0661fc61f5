// The composition of the sample a data set was measured on.
#pragma once

#include "widgets/FoxCompat.h"

class Composition {
public:
  int code;              ///< passed as 0 by the data definitions; nothing reads it
  FXString composition;  ///< the composition text, trimmed

  Composition() : code(0) {}
  Composition(int code, FXString text);
  Composition(const Composition& other) : code(0) { copy(other); }
  Composition& operator=(const Composition& other);
  ~Composition() {}

  void copy(const Composition& other);
  FXString getComposition() const { return composition; }
  int getCode() const { return code; }
};

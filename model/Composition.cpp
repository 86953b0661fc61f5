#include "model/Composition.h"

#include "model/TextTrim.h"

Composition::Composition(int c, FXString text) : code(c) {
  composition.adopt(text);
  TextTrim::trim(composition);
}

Composition& Composition::operator=(const Composition& other) {
  if (this != &other) copy(other);
  return *this;
}

void Composition::copy(const Composition& other) {
  code = other.code;
  composition = other.composition;
}

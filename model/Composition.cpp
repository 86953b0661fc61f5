#include "model/Composition.h"

Composition::Composition(int c, FXString text) : code(c) {
  composition.adopt(text);
  composition.trim();
}

Composition& Composition::operator=(const Composition& other) {
  if (this != &other) copy(other);
  return *this;
}

void Composition::copy(const Composition& other) {
  code = other.code;
  composition = other.composition;
}

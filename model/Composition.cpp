/*
 * Builds a composition from a code and a text given in one of three forms; each constructor trims
 * the text, so copying takes it over without trimming again.
 */
#include "model/Composition.h"

Composition::Composition(int c, FXString text) : code(c), composition(SharedText::adopt(text)) {
  composition.trim();
}

Composition::Composition(int c, const FXchar* text) : code(c), composition(text) {
  composition.trim();
}

Composition::Composition(int c, const SharedText& text) : code(c), composition(text) {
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

/*
 * Translates between element indexes and symbols through one table, scanning it from the start to
 * find a symbol; "Fe" gives 25.
 */
#include "model/Elements.h"

#include <cstring>

FXString Elements::getSymbol(int index) {
  if (!isValidIndex(index)) return FXString();
  return ELEMENT_SYMBOLS[index];
}

int Elements::findSymbol(const FXString& symbol) {
  for (int i = 0; i < NUM_ELEMENTS; ++i) {
    if (ELEMENT_SYMBOLS[i].length() == symbol.length() &&
        std::strcmp(ELEMENT_SYMBOLS[i].text(), symbol.text()) == 0)
      return i;
  }
  return -1;
}

/*
 * Walks the text number by number until max values are stored or none follows.
 */
#include "catalog/NumberScanner.h"

int NumberScanner::scan(const FXString& text, double* values, int max) {
  const char* p = text.text();
  int count = 0;
  while (count < max) {
    const char* end = p;
    double v = FoxCompat::scanDouble(p, &end);
    // An unmoved end means no number was found.
    if (end == p) break;
    values[count++] = v;
    p = end;
  }
  return count;
}

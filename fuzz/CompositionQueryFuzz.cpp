// Fuzz target of the composition query reader and the reference-year test:
// a query string from the settings file or a caller, and a reference text,
// never write past the caller's arrays and never crash the matcher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "search/CompositionMatch.h"
#include "search/CompositionQuery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 16;
  if (size > limit) size = limit;
  const FXString text(reinterpret_cast<const char*>(data), (FXint)size);
  const int capacity = 3;
  FXString names[capacity + 1];
  double mins[capacity + 1], maxs[capacity + 1];
  bool excludes[capacity + 1];
  names[capacity] = "guard";
  for (bool keepEmpty : {false, true}) {
    const int n = CompositionQuery::getElementsAndRanges(keepEmpty, text, capacity, names, mins, maxs, excludes);
    if (n < 0 || n > capacity || names[capacity] != "guard") std::abort();
  }
  if (CompositionQuery::getNumElements(text) > CompositionQuery::MAX_ROWS) std::abort();
  const CompositionMatch::Parsed parsed = CompositionMatch::parse(text);
  CompositionMatch::matches(text, parsed);
  CompositionQuery::getYearFromReference(text, true, true, 1900, 2000, text.left(3));
  CompositionQuery::readLimitField(text);
  return 0;
}

// Fuzz target of typed search texts: the search normal form holds only
// ASCII letters, digits, '.' and year parentheses (or is a separator name),
// the history keeps 15 distinct texts newest first, and a text's own normal
// form is always found in itself.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "search/QuickSearchHistory.h"
#include "search/SearchText.h"

namespace {

bool allowed(char c, bool years) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         (years && (c == '(' || c == ')'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 14;
  if (size > limit) size = limit;
  FuzzInput input(data, size);
  const bool caseSensitive = input.choice(2) == 1;
  const bool years = input.choice(2) == 1;
  const FXString text = input.rest();
  const FXString normal = SearchText::convertSearchString(text, caseSensitive, years);
  if (normal != Material::BREAK_STRING.text()) {
    for (FXint i = 0; i < normal.length(); ++i) FuzzInput::fault(!allowed(normal[i], years));
    if (!caseSensitive)
      for (FXint i = 0; i < normal.length(); ++i) FuzzInput::fault(normal[i] >= 'A' && normal[i] <= 'Z');
  }
  FuzzInput::fault(normal.length() > text.length());
  FuzzInput::fault(!SearchText::contains(SearchText::convertSearchString(text), SearchText::convertSearchString(text)));

  // The history holds what the search field gives: a text without NULs (the
  // toolkit compares texts as C strings, so texts differing only after a NUL
  // would count as one).
  const FXString typed = text.before('\0');
  static FXString history[QuickSearchHistory::NUM_ENTRIES];
  QuickSearchHistory::add(history, typed);
  FuzzInput::fault(history[0] != typed);
  const int used = QuickSearchHistory::used(history);
  for (int i = 0; i < used; ++i)
    for (int j = i + 1; j < used; ++j) FuzzInput::fault(history[i] == history[j]);
  return 0;
}

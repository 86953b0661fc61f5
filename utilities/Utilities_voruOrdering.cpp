// Orderings of search results and of names with parallel arrays.
#include "utilities/ExchangeSort.h"
#include "utilities/Utilities_voru.h"

namespace {

// Shared by the three orderings of SearchResults, which differ only in the key they extract. The
// keys stay in their original order while the sort works on indices, so keys[k] must belong to
// results[k] on entry.
template <class Key>
void orderByKey(int n, SearchResults* results, const std::vector<Key>& keys, bool descending) {
  if (n <= 1) return;
  // Both comparisons are strict, so equal keys never ask for an exchange in either direction.
  std::vector<int> from = ExchangeSort::order(n, [&](int a, int b) {
    return descending ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  ExchangeSort::apply(from, results);
}

}  // namespace

void Utilities_voru::orderSearchResultsAlphabetically(int n, SearchResults* results,
                                                      SearchResults::OrderType order) {
  if (n <= 1) return;
  std::vector<FXString> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = results[k].sortKey;
  // Only the one ascending constant sorts upwards here, whereas the numeric and filler orderings
  // sort downwards only for their one descending constant. An unexpected order value therefore has
  // opposite effects.
  orderByKey(n, results, keys, order != SearchResults::ALPHABETICAL_ASCENDING);
}

void Utilities_voru::orderSearchResultsNumerically(int n, SearchResults* results,
                                                   SearchResults::OrderType order) {
  if (n <= 1) return;
  std::vector<long> keys(n);
  for (int k = 0; k < n; ++k) {
    const FXString& row = results[k].displayText;
    const int tab = row.find('\t');
    // A row without a TAB is read as a whole.
    keys[k] = FoxCompat::toLong(tab < 0 ? row : row.left(tab));
  }
  orderByKey(n, results, keys, order == SearchResults::NUMERIC_DESCENDING);
}

void Utilities_voru::orderSearchResultsByFillerLoading(int n, SearchResults* results,
                                                       SearchResults::OrderType order) {
  if (n <= 1) return;
  std::vector<double> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = results[k].fillerContentWtPct;
  orderByKey(n, results, keys, order == SearchResults::NUMERIC_DESCENDING);
}

void Utilities_voru::orderSearchResultsAlphabetically(UserLabels::Encoding encoding, int n,
                                                      FXString* names, long* indices) {
  if (n <= 1) return;
  orderSearchResultsAlphabetically(encoding, n, names, indices, nullptr, nullptr, nullptr, 1);
}

void Utilities_voru::orderSearchResultsAlphabetically(UserLabels::Encoding encoding, int n,
                                                      FXString* names, long* indices,
                                                      FXString* texts1, FXString* texts2,
                                                      int* values, int direction) {
  // Without names there is nothing to derive an order from, so the parallel arrays stay untouched
  // too.
  if (n <= 1 || !names) return;
  std::vector<FXString> keys(n);
  // Keys are built once per name, not once per comparison, because each takes many substitutions.
  for (int k = 0; k < n; ++k) keys[k] = getNameOrderingKey(encoding, names[k]);
  std::vector<int> from = ExchangeSort::order(
      n, [&](int a, int b) { return swapStrings(direction, keys[a], keys[b]); });
  // One permutation moves every array, which keeps entry k of each belonging to the same name;
  // each array given must hold n entries.
  ExchangeSort::apply(from, names);
  ExchangeSort::apply(from, indices);
  ExchangeSort::apply(from, texts1);
  ExchangeSort::apply(from, texts2);
  ExchangeSort::apply(from, values);
}

FXString Utilities_voru::getNameOrderingKey(UserLabels::Encoding encoding, const FXString& name) {
  FXString key(name);
  // Example in plain text: "PA 6.10 (dry)" loses its brackets, then digits and point, and becomes
  // "PA  DRY". Only the ends are trimmed, so both inner blanks stay.
  key.substitute("(", "", true);
  key.substitute(")", "", true);
  if (encoding != UserLabels::PLAIN_TEXT_ENCODING) {
    // Whole subscript forms go first: the HTML form holds a digit itself.
    const char subscripted[] = "0123456789+-.";
    for (const char* c = subscripted; *c; ++c)
      key.substitute(UserLabels::getEncodingForSubScriptInteger(encoding, (unsigned char)*c), "",
                     true);
    key.substitute(UserLabels::getEncodingForSubScript_x(encoding), "", true);
    key.substitute(UserLabels::getEncodingForSubScript_y(encoding), "", true);
  }
  FXString kept;
  // Names that differ only in digits get equal keys: "PA 6" and "PA 66" both become "PA".
  for (int i = 0; i < key.length(); ++i)
    if (!(key[i] >= '0' && key[i] <= '9') && key[i] != '.') kept.append(key[i]);
  kept.trim();
  // Falls back to the untouched name, brackets included, so "(66)" is ordered as "(66)" and not as
  // an empty text.
  if (kept.empty()) kept = name;
  return FoxCompat::upperCase(kept);
}

bool Utilities_voru::swapStrings(int direction, FXString first, FXString second) {
  // Equal texts give false in both directions.
  return direction == 1 ? compare(first, second) > 0 : compare(first, second) < 0;
}

void Utilities_voru::swap(FXString* first, FXString* second) {
  FXString kept(*first);
  *first = *second;
  *second = kept;
}

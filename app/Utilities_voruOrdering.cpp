// Orderings of search results and of names with parallel arrays.
#include "app/ExchangeSort.h"
#include "app/Utilities_voru.h"

namespace {

// Sorts through a permutation: the keys stay in place while indexes are ordered, and the results
// are rearranged once at the end. The test is strict both ways, so equal keys do not count as out
// of order.
template <class Key>
void orderByKey(int n, SearchResults* results, const std::vector<Key>& keys, bool descending) {
  if (n <= 1) return;
  std::vector<int> from = ExchangeSort::order(n, [&](int a, int b) {
    return descending ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  ExchangeSort::apply(from, results);
}

}  // namespace

void Utilities_voru::orderSearchResultsAlphabetically(int n, SearchResults* results,
                                                      SearchResults::OrderType order) {
  // Has to come before the vector is made: a negative n would convert to a huge size.
  if (n <= 1) return;
  std::vector<FXString> keys(n);
  for (int k = 0; k < n; ++k) keys[k] = results[k].sortKey;
  // Any order but ascending sorts descending here, whereas the two numeric orderings below fall
  // back to ascending.
  orderByKey(n, results, keys, order != SearchResults::ALPHABETICAL_ASCENDING);
}

void Utilities_voru::orderSearchResultsNumerically(int n, SearchResults* results,
                                                   SearchResults::OrderType order) {
  if (n <= 1) return;
  std::vector<long> keys(n);
  for (int k = 0; k < n; ++k) {
    const FXString& row = results[k].displayText;
    const int tab = row.find('\t');
    // A row of "120", a tab and more text sorts by 120; without a tab the whole row is converted.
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

// Swaps nothing, but tells whether the pair is out of order. With direction 1, "b" before "a"
// gives true; any other direction tests for descending order, and equal strings give false.
bool Utilities_voru::swapStrings(int direction, FXString first, FXString second) {
  return direction == 1 ? compare(first, second) > 0 : compare(first, second) < 0;
}

void Utilities_voru::swap(FXString* first, FXString* second) {
  FXString kept(*first);
  *first = *second;
  *second = kept;
}

// Stable ordering of results-table rows by text or by number.
#include "search/ResultsTableOrdering.h"

#include <algorithm>
#include <cmath>
#include <cstring>

double ResultsTableOrdering::cellNumber(const FXString& cell) {
  FXString t = cell;
  t.substitute(',', '.');
  double v = FoxCompat::toDouble(t);
  // A NaN among the keys would break the strict ordering that std::stable_sort relies on.
  return std::isfinite(v) ? v : 0.0;
}

std::vector<int> ResultsTableOrdering::order(const std::vector<FXString>& cells, bool byText,
                                             bool ascending) {
  const int n = (int)cells.size();
  std::vector<int> at(n > 0 ? n : 0);
  for (int i = 0; i < n; ++i) at[i] = i;
  // Titles and one data row leave nothing to sort. The return also keeps begin() + 1 below valid
  // for an empty table.
  if (n <= 2) return at;
  std::vector<FXString> keys(byText ? n : 0);
  std::vector<double> values(byText ? 0 : n);
  for (int i = 0; i < n; ++i) {
    if (byText) keys[i] = FoxCompat::upperCase(cells[i]);
    else values[i] = cellNumber(cells[i]);
  }
  auto before = [&](int a, int b) {
    if (byText) {
      const int c = strcmp(keys[a].text(), keys[b].text());
      return ascending ? c < 0 : c > 0;
    }
    return ascending ? values[a] < values[b] : values[a] > values[b];
  };
  // Both directions compare strictly, so ties stay put. Values 3, 1, 2 in rows 1 to 3, ascending,
  // give {0, 2, 3, 1}.
  std::stable_sort(at.begin() + 1, at.end(), before);
  return at;
}

// The exchange ordering shared by the search-result and name orderings.
//
// For every position i and every later position j, in increasing order, the
// elements at i and j are exchanged when they are out of order.  The result
// is not stable, and callers rely on exactly the order this yields for equal
// keys.  The procedure runs on positions only; callers move their records
// once at the end, so large records are not copied at every exchange.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class ExchangeSort {
public:
  /// For each final position, the original position of the element that
  /// ends there.  mustExchange(a, b) is asked with the original positions of
  /// the elements now at i and at j (i < j) and answers whether they swap.
  template <class MustExchange>
  static std::vector<int> order(int n, MustExchange mustExchange) {
    std::vector<int> at(n > 0 ? n : 0);
    for (int k = 0; k < n; ++k) at[k] = k;
    for (int i = 0; i + 1 < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (mustExchange(at[i], at[j])) std::swap(at[i], at[j]);
    return at;
  }

  /// Rearranges items[0..n-1] so that position k receives what was at from[k].
  template <class T>
  static void apply(const std::vector<int>& from, T* items) {
    if (!items || from.empty()) return;
    std::vector<T> old(items, items + from.size());
    for (std::size_t k = 0; k < from.size(); ++k) items[k] = old[from[k]];
  }
};

// Whether a material's composition answers a composition query: the base
// element as balance (metal bases) and every filled row within its range,
// or absent when the row is excluded.  The main window's composition search
// and the window tests use it.
#pragma once

#include <vector>

#include "model/Material.h"

class CompositionMatch {
public:
  /// The query's rows, parsed once.
  struct Parsed {
    FXString base;
    std::vector<FXString> names;
    std::vector<double> mins, maxs;
    std::vector<bool> excludes;
    bool metalBase = true;
  };

  static Parsed parse(const FXString& query);
  static bool matches(const FXString& composition, const Parsed& query);
  /// Indices of the matching materials in first to last (both inclusive).
  static std::vector<long> find(const FXArray<Material>& materials, long first, long last,
                                const FXString& query);
};

// Puts the tables of several data sets side by side, one column block per
// data set: row by row, each block's line and a separator, or two
// separators where a shorter block has no line left.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class SideBySideTables {
public:
  static FXString join(const std::vector<FXString>& blocks, const FXString& separator);
};

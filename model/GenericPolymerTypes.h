// The generic polymer classes a polymer grade can be given (0 to 94).
// Several values share one name: they are separate classes of one family.
#pragma once

#include <map>

#include "base/FoxCompat.h"

class GenericPolymerTypes {
public:
  enum PolymerTypes { NOT_DEFINED = 0, LAST_POLYMER_TYPE = 94 };
  static constexpr int NUM_POLYMER_TYPES = 95;

  /// Value -> name, 95 entries 0 to 94; built on first use.
  static const std::map<int, FXString>& zadarGenericPolymerNames();

  /// The name of a value, or "unknown" outside 0 to 94.
  static FXString getName(int type);
};

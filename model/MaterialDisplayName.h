// The name a material is listed and searched by before any label rendering:
// its plain full name (or its Unicode name when Unicode symbols are on),
// followed by " (standard designation)" for every standard chosen.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/MaterialStandardsEnums.h"

class Material;

class MaterialDisplayName {
public:
  /// showStandard has NUM_STANDARDS flags.
  static FXString of(const Material& material, bool useUnicodeSymbols,
                     const bool showStandard[MaterialStandardsEnums::NUM_STANDARDS]);
};

/*
 * Builds a material's listing name by choosing a base name and appending one bracketed piece for
 * each chosen standard that has a designation.
 */
#include "model/MaterialDisplayName.h"

#include "model/Material.h"

FXString MaterialDisplayName::of(const Material& material, bool useUnicodeSymbols,
                                 const bool showStandard[MaterialStandardsEnums::NUM_STANDARDS]) {
  FXString name = material.getFullNamePlainText();
  if (useUnicodeSymbols && !material.getUnicodeName().empty())
    name = material.getUnicodeName().trim();
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    const MaterialStandardsEnums::MaterialStandardsTypes type =
        (MaterialStandardsEnums::MaterialStandardsTypes)s;
    if (!showStandard[s] || material.getMaterialStandard(type).empty()) continue;
    FXString piece;
    piece.format(" (%s %s)", MaterialStandardsEnums::STANDARD_NAMES[s].text(),
                 material.getMaterialStandard(type, true).text());
    // Doubled ampersands are reduced to single ones in the appended piece only, so "A&&B" reads
    // "A&B" while the base name stays as it is.
    name += piece.substitute("&&", "&", true);
  }
  return name;
}

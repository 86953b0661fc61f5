/*
 * Derives both names from the full name through UserLabels, differing in the encoding asked for;
 * nothing is written back to the material.
 */
#include "model/MaterialNames.h"

#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "catalog/UserLabels.h"
#include "model/Material.h"

namespace {

// The one entry whose Unicode name spells its "e" as a Greek epsilon.
const long POLY_E_CAPROLACTONE_UNIQUE_ID = 17935;

}  // namespace

FXString MaterialNames::plainName(const Material& material) {
  return UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING, material.getFullName());
}

FXString MaterialNames::unicodeName(const Material& material) {
  const FXString name = material.getFullName();
  if (name == Material::BREAK_STRING.text()) return FXString();
  FXString unicode = UserLabels::getCompoWithSubScripts(UserLabels::UNICODE_ENCODING, name);
  // Tested by id, so the same spelling in other records keeps its Latin "e".
  if (material.getMatUniqueID() == POLY_E_CAPROLACTONE_UNIQUE_ID)
    unicode.substitute("e-caprolactone",
                       UnicodeXmlHTMLSpecialChars::UNICODE_GREEK_EPSILON_SYMBOL + "-caprolactone", true);
  // An empty result tells callers to use the ordinary name.
  return unicode != name ? unicode : FXString();
}

/*
 * Builds the display texts for a material from its record and the caller's rendering choices,
 * keeping no state between calls. Labels and formulas are rendered by UserLabels, while the code
 * here decides which parts appear and how they are joined. Temperatures count as known only above
 * a shared lower limit.
 */
#include "app/VoruInfoTexts.h"

#include "catalog/DefinePropNames.h"
#include "data/RecordIndex.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "model/MaterialDisplayName.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

// Skips an empty part and puts the separator only before a later one, so no text starts with or
// doubles ", ".
void joinTo(FXString& text, const FXString& part) {
  if (part.empty()) return;
  if (!text.empty()) text += ", ";
  text += part;
}

}  // namespace

FXString VoruInfoTexts::getAvailablePropertyStr(const Material& material) {
  // A results list writes this for every hit: a built-in record answers
  // from the compiled record index, and its tree is built only when opened.
  FXString text;
  for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
    // The loop counts display positions; the property id comes from the order table and is what
    // the record index and the symbol lookup expect.
    const int id = DefinePropNames::propertyOrderInUI[i];
    if (!RecordIndex::offers(material, id)) continue;
    text += DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, id);
    if (!RecordIndex::hasCurveData(material, id)) text += ConstantsForSinglePointData::SINGLE_POINT_DATA_SYMBOL;
    if (i != DefinePropNames::NUM_PROPERTIES - 1) text += "  ";
  }
  return text.empty() ? FXString("none") : text;
}

FXString VoruInfoTexts::getCompositionStr(const Material& material, bool useUnicodeSymbols) {
  return UserLabels::getCompoWithSubScripts(
      useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING,
      material.getComposition());
}

FXString VoruInfoTexts::getMatNote(const Material& material, UserLabels::Encoding labelEncoding,
                                   UserLabels::Encoding encoding,
                                   OutputOptions::Formatting formatting, bool withDesignations) {
  FXString text = UserLabels::getLabel(labelEncoding, formatting, material.getMaterialNote());
  const double limit = NoteAndReference::MIN_Tg_Tmp_Tsol_Tliq_Tbp;
  // One temperature above the limit is enough to add the part; all five values are then passed on,
  // and getTgTmpTsolTliqTbpString gets the unset ones too.
  if (material.getTg() > limit || material.getTmp() > limit || material.getTsol() > limit ||
      material.getTliq() > limit || material.getTbp() > limit)
    joinTo(text, UserLabels::getLabel(encoding, formatting,
                                      NoteAndReference::getTgTmpTsolTliqTbpString(
                                          material.getTg(), material.getTmp(), material.getTsol(),
                                          material.getTliq(), material.getTbp())));
  // The designations are appended as they are, without passing through getLabel as the note and
  // the temperatures do.
  if (withDesignations) joinTo(text, getMaterialStandards(material));
  return text;
}

FXString VoruInfoTexts::getMaterialStandards(const Material& material) {
  FXString designations[MaterialStandardsEnums::NUM_STANDARDS];
  material.getAllMaterialStandards(designations, false);
  return UserLabels::getMatStandardsStr(designations);
}

FXString VoruInfoTexts::getDisplayName(
    const Material& material, bool useUnicodeSymbols,
    const bool showStandard[MaterialStandardsEnums::NUM_STANDARDS]) {
  return MaterialDisplayName::of(material, useUnicodeSymbols, showStandard);
}

FXString VoruInfoTexts::getElementToolTip(const Material& element,
                                          UserLabels::Encoding labelEncoding,
                                          OutputOptions::Formatting formatting) {
  const double weight = element.getMolecularWeight();
  // The number of decimals depends on the mass itself and is handed to the "%.*lf" formats below,
  // which take it just before the value.
  const int decimals = CompoStr::getNDForElementAtomicMass(weight);
  FXString tip;
  if (!element.getOtherNames().empty())
    tip.format("%s (%s)\natomic mass = %.*lf", element.getFullName().text(),
               element.getOtherNames().text(), decimals, weight);
  else
    tip.format("%s\natomic mass = %.*lf", element.getFullName().text(), decimals, weight);
  if (element.getTmp() > NoteAndReference::MIN_Tg_Tmp_Tsol_Tliq_Tbp) {
    FXString melting;
    melting.format("\n%s = %s%.2lf%s", UserLabels::Tmp_str.text(),
                   UserLabels::getTemperatureSymbol_left().text(), element.getTmp(),
                   UserLabels::getTemperatureSymbol_right().text());
    // Only the melting line is rendered through getLabel; the name and mass lines stay as
    // formatted.
    tip += UserLabels::getLabel(labelEncoding, formatting, melting);
  }
  return tip;
}

FXString VoruInfoTexts::getSaltListTitle(const FXString& baseTitle, const FXString& currentText,
                                         UserLabels::Encoding labelEncoding) {
  // Searching from the end keeps brackets within the title out of the count: "A(B) (12)" gives
  // "(12)". Without any "(" the count is empty and the title ends in the blank.
  const FXint open = currentText.rfind('(');
  const FXString count = open >= 0 ? currentText.mid(open, currentText.length() - open) : "";
  return UserLabels::getCompoWithSubScripts(labelEncoding, baseTitle) + " " + count;
}

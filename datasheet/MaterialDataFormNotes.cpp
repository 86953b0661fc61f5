// The Reference and Note tabs of the data sheet, the comment block of
// generated code and the data-range tool tips of the phase and
// orientation buttons.
#include "datasheet/MaterialDataForm.h"

#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "numeric/CodeCommentText.h"
#include "model/NoteAndReference.h"
#include "base/Utilities_zrk1.h"

// Follows the flag kept by setData, so reference and tool tips change encoding together.
UserLabels::Encoding MaterialDataForm::encoding() const {
  return useUnicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
}

// Returns an empty text when no phase is selected. The reference of a selected orientation is used
// in preference to that of the phase.
FXString MaterialDataForm::getReference() const {
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return FXString();
  const Orientation* o = selection->selectedOrientation(*options);
  const bool titles = outputOptions->includeArticleTitleInReference;
  const bool quotes = outputOptions->enquoteArticleTitleInReference;
  const FXString shown = o ? o->getReference(titles, quotes, encoding())
                           : phase->getReference(titles, quotes, encoding());
  return UserLabels::getLabel(outputOptions->formatting, shown);
}

// Builds a plain and a Unicode version in step, from the composition, the note and the data set
// identifier, joined by commas. A composition "Fe-18Cr", a note "annealed" and an identifier "A1"
// give "Fe-18Cr, annealed, A1". Both stay empty without a phase.
void MaterialDataForm::getNote(FXString* plain, FXString* unicode) const {
  *plain = FXString();
  *unicode = FXString();
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return;
  const Orientation* o = selection->selectedOrientation(*options);
  const Material& m = material;
  const FXString identifier = o ? o->getDatasetUniqueIdentifierStr()
                                : phase->getDatasetUniqueIdentifierStr();
  FXString note = o ? o->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(),
                                 m.getMaterialNote())
                    : phase->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(),
                                     m.getMaterialNote());
  FXString composition = m.getComposition();
  const FXString own = o ? o->getComposition() : phase->getComposition();
  // A composition given for the data set itself replaces that of the material.
  if (!own.empty()) composition = own;

  // Added before the note is formatted, so the designations go through the same encoding; they can
  // also form a note where there was none.
  if (options->showAllMatDesignationsInNote_Menu_Chk) {
    FXString designations[MaterialStandardsEnums::NUM_STANDARDS];
    m.getAllMaterialStandards(designations, false);
    const FXString standards = UserLabels::getMatStandardsStr(designations);
    if (!standards.empty()) note += (note.empty() ? "" : ", ") + standards;
  }
  FXString plainNote, unicodeNote, plainCompo, unicodeCompo;
  if (!note.empty()) {
    plainNote = UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, outputOptions->formatting, note);
    // With Unicode off both versions are the same text, so callers may use either.
    unicodeNote = useUnicode
                      ? UserLabels::getLabel(UserLabels::UNICODE_ENCODING, outputOptions->formatting, note)
                      : plainNote;
  }
  if (!composition.empty()) {
    plainCompo = UserLabels::getLabel(outputOptions->formatting, composition);
    unicodeCompo = useUnicode
                       ? UserLabels::getCompoWithSubScripts(UserLabels::UNICODE_ENCODING, composition)
                       : plainCompo;
  }
  *plain = plainCompo;
  *unicode = unicodeCompo;
  if (!note.empty()) {
    // The separator is written only after a composition, so a note standing alone does not begin
    // with a comma.
    if (!plain->empty()) *plain += ", ";
    if (!unicode->empty()) *unicode += ", ";
    *plain += plainNote;
    *unicode += unicodeNote;
  }
  // User materials carry no identifier of the database.
  if (materialIndex <= lastDatabaseIndex && !identifier.empty()) {
    // One test serves both strings, because their parts are added under the same conditions.
    if (!plain->empty()) {
      *plain += ", ";
      *unicode += ", ";
    }
    *plain += identifier;
    *unicode += identifier;
  }
}

FXString MaterialDataForm::getNoteRefCompo(const FXString& indent, const FXString& open,
                                          const FXString& close) const {
  FXString plain, unicode;
  // Both versions are filled, but only the plain one goes into the comments of generated code. The
  // user fields are read from their tab, so showUserFields must have run for this material first.
  getNote(&plain, &unicode);
  return CodeCommentText::noteComments(options->equationOutputFormat, getReference(), plain,
                                       tabTexts[USER_FIELDS_TAB]->getText(), indent, open, close);
}

void MaterialDataForm::displayReference() {
  const FXString reference = getReference();
  tabTexts[REFERENCE_TAB]->setText(reference);
  // Compared in upper case, so any spelling of http or https counts as a link. Without one the tip
  // is cleared, or that of an earlier reference would remain.
  if (FoxCompat::upperAscii(reference).find("HTTP") >= 0)
    tabTexts[REFERENCE_TAB]->setTipText(UserLabels::FOLLOW_DOI_LINK.text());
  else
    tabTexts[REFERENCE_TAB]->setTipText("");
}

void MaterialDataForm::displayNote() {
  FXString plain, unicode;
  getNote(&plain, &unicode);
  // The check mark counts only while the box is enabled; setData disables it when Unicode is off,
  // and the plain text is shown then in any case.
  const bool forcePlain = plainNoteCheck->isEnabled() && plainNoteCheck->getCheck();
  tabTexts[NOTE_TAB]->setText(useUnicode && !forcePlain ? unicode : plain);
}

// Words the range of the data for one property. Temperature-dependent properties are handled
// first, then the property numbers with their own wording, then strain properties; anything else
// gives an empty text and so no tip.
FXString MaterialDataForm::getToolTip(int property, int type, double lo, double hi) const {
  FXString s;
  if (DefinePropNames::isPropTemperatureDependent(property)) {
    const FXString& l = UserLabels::getTemperatureSymbol_left();
    const FXString& r = UserLabels::getTemperatureSymbol_right();
    s.format("data is available from %s%.1lf%s to %s%.1lf%s", l.text(), lo, r.text(), l.text(), hi,
             r.text());
    return UserLabels::getLabel(encoding(), outputOptions->formatting, s);
  }
  switch (property) {
    case 6: case 14: return s.format("data is available from %.1le to %.1le cycles", lo, hi);
    case 37: case 22: case 30:
      // For this equation type the limits are plain numbers, not hours: 2.5 and 30 read "from 2.50
      // to 30.00".
      if (type == EquationTypeEnums::LMP) return s.format("data is available from %.2lf to %.2lf", lo, hi);
      return s.format("data is available from %.1le h to %.1le h", lo, hi);
    case 51: return s.format("data is available from %.2lE/s to %.2lE/s", lo, hi);
    case 34: return s.format("data is available from %.0lf/s to %.0lf/s", lo, hi);
    case 23: case 7: case 15: {
      const FXString u = UnitsDefinitions::getUnitLabel(31, displayUnits);
      return s.format("data is available from %.1le %s to %.1le %s", lo, u.text(), hi, u.text());
    }
    case 43: case 44: case 31: {
      const FXString u = UnitsDefinitions::getUnitLabel(23, displayUnits);
      return s.format("data is available from %.1le %s to %.1le %s", lo, u.text(), hi, u.text());
    }
    case 41: case 42:
      return "data is available from " + UserLabels::Hz_str(lo) + " to " + UserLabels::Hz_str(hi);
    case 45: case 49: return s.format("data is available from %.1lf nm to %.1lf nm", lo, hi);
    default: break;
  }
  if (DefinePropNames::isPropX_Strain(property))
    return s.format("data is available from %.2le to %.2le", lo, hi);
  return FXString();
}

// Puts the data range into the tool tips and into dataRangeLow and dataRangeHigh. The enabled
// orientations are used if they have data; the phase's own range is used only if none has. Without
// a phase nothing changes.
void MaterialDataForm::setDataToolTipTemperatureRange() {
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return;
  const int property = options->iMaterialProperty;
  FXRadioButton* phaseButton = phaseButtons[options->iPhaseToGetDataFor];
  bool any = false;
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k) {
    // Cleared for disabled buttons as well, so no tip of an earlier selection survives.
    orientationButtons[k]->setTipText("");
    if (!selection->isOrientationEnabled(k)) continue;
    phaseButton->setTipText("");
    const Orientation* o = phase->getOrientation(k);
    if (!o) continue;
    // n equations are bounded by n + 1 values: with 2 equations, value 0 is the lower end and
    // value 2 the upper. With n of 0 the tip stays empty.
    const int n = o->getNumEquation();
    const double lo = o->getTemperature(0), hi = o->getTemperature(n);
    orientationButtons[k]->setTipText(n > 0 ? getToolTip(property, o->getEquationType(), lo, hi)
                                            : FXString());
    // Overwritten in each pass, so the range left after the loop is that of the last enabled
    // orientation found.
    dataRangeLow = lo;
    dataRangeHigh = hi;
    any = true;
  }
  if (!any) {
    const int n = phase->getNumEquation();
    const double lo = phase->getTemperature(0), hi = phase->getTemperature(n);
    phaseButton->setTipText(n > 0 ? getToolTip(property, phase->getEquationType(), lo, hi)
                                  : FXString());
    dataRangeLow = lo;
    dataRangeHigh = hi;
  }
}

// Opens the link at the cursor of the Reference tab. Other senders get 0, which leaves the message
// unhandled.
long MaterialDataForm::onCmdOpenWebSite(FXObject*, FXSelector sel, void*) {
  if (FXSELID(sel) != ID_TEXT_REFERENCE) return 0;
  FXText* text = tabTexts[REFERENCE_TAB];
  const int at = text->getCursorPos();
  if (at < 0) return 1;
  const FXString all = text->getText();
  FXString link = Utilities_voru::getURLFromReference(all, at);
  // With several references the separator between them can cling to the end of the link, so it is
  // cut off. With a single reference the same character is kept, as it may belong to the address.
  if (NoteAndReference::getNumOfReferences(all) > 1 && !link.empty() &&
      link[link.length() - 1] == NoteAndReference::getRefSepChar()[0])
    link.trunc(link.length() - 1);
  // A click beside a link finds no address; the message counts as handled and nothing is opened.
  if (link.empty()) return 1;
  getApp()->beginWaitCursor();
  Utilities_zrk1::openWebSite(link);
  getApp()->endWaitCursor();
  return 1;
}

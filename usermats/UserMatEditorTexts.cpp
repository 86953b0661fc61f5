#include "usermats/UserMatEditorTexts.h"

#include "catalog/UserLabels.h"
#include "model/NoteAndReference.h"
#include "usermats/UserMatEquationTypes.h"

FXString UserMatEditorTexts::note(const BlockOfData& data) { return data.getNote(); }

FXString UserMatEditorTexts::reference(const BlockOfData& data, OutputOptions::Formatting formatting) {
  return UserLabels::getLabel(formatting,
                              NoteAndReference::getReference(&data, true, true, UserLabels::PLAIN_TEXT_ENCODING));
}

// Cleaned, an unchanged box would give the stored text back otherwise: the
// titles it shows quoted would keep single quotes, and a note from a file
// with blanks at its ends would lose them.
UserMatEditorTexts::Stored UserMatEditorTexts::stored(const BlockOfData* shown, OutputOptions::Formatting formatting,
                                                      const FXString& noteBox, const FXString& referenceBox) {
  Stored s;
  s.note = shown && noteBox == note(*shown) ? shown->note.str() : UserMatEquationTypes::cleanString(noteBox);
  const bool referenceShown = shown && referenceBox == reference(*shown, formatting);
  s.reference = referenceShown ? shown->reference.str() : UserMatEquationTypes::cleanString(referenceBox);
  return s;
}

namespace {

/// A text as a radio gives it back (FoxCompat::labelText, read with getText).
FXString asRadioShows(const FXString& text) {
  FXString shown = FoxCompat::drawableText(text);
  shown.substitute('\t', ' ');
  return shown;
}

}  // namespace

FXString UserMatEditorTexts::name(const FXString& label, const FXString& stored, OutputOptions::Formatting formatting) {
  if (stored.empty()) return label;
  const FXString rendered = UserLabels::getLabel(formatting, stored);
  for (const FXString& shown : {stored, rendered})
    if (label == shown || label == asRadioShows(shown)) return stored;
  return label;
}

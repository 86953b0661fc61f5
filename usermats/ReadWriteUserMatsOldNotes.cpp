// Notes written by versions before 8.455 repeated their test conditions; the
// reader trims them to one of each.
#include "catalog/UserLabels.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "usermats/ReadWriteUserMats.h"

namespace {

// Shortens old notes by plain text search, keeping the last of several repeated test conditions.
// Phrases about unknown strain rates go first, then repeated temperature clauses, then repeated
// strain-rate clauses. The clause cuts erase from the start of the note, so text standing before a
// repeated clause goes with it.
int occurrences(const FXString& text, const FXString& part) {
  int n = 0;
  for (FXint at = text.find(part); at >= 0; at = text.find(part, at + part.length())) ++n;
  return n;
}

// The pattern must hold exactly one %s, which the fill replaces before every occurrence is
// removed.
void removeAll(FXString& note, const char* pattern, const FXString& fill) {
  FXString part;
  part.format(pattern, fill.text());
  note.substitute(part, "", true);
}

void cutLeadingComma(FXString& note) {
  if (note.left(2) == ", ") note.erase(0, 2);
}

/// Of n repeated clauses starting with the text, the first n - 1 are cut,
/// each through the closing kelvin marker.
void keepLastTemperatureClause(FXString& note, const FXString& start) {
  const int n = occurrences(note, start);
  const FXString& closing = UserLabels::getTemperatureSymbol_right();
  // With three clauses the loop cuts two; a single clause is left alone.
  for (int i = 0; n >= 2 && i < n - 1; ++i) {
    const FXint at = note.find(start);
    if (at < 0) break;
    // Searching from the clause's start skips closing markers that belong to earlier text.
    const FXint end = note.find(closing, at);
    if (end < 0) break;
    note.erase(0, end + closing.length());
    cutLeadingComma(note);
  }
}

}  // namespace

FXString ReadWriteUserMats::cleanOldNote(FXString note) {
  const FXString tension = ConstantsForEstimatedFrom::IN_TENSION;
  const FXString compression = ConstantsForEstimatedFrom::IN_COMPRESSION;
  for (const FXString* fill : {&tension, &compression}) {
    // The form with the trailing comma goes first, or its ", " would be left behind.
    removeAll(note, "tested at an unknown strain rate %s, ", *fill);
    removeAll(note, "tested at an unknown strain rate %s", *fill);
  }
  // Comes after the longer "tested at" phrases, which contain this one and would otherwise leave a
  // stray "tested ".
  removeAll(note, "at an unknown strain rate %s", tension);
  removeAll(note, "at an unknown strain rate %s", compression);
  const FXString& opening = UserLabels::getTemperatureSymbol_left();
  keepLastTemperatureClause(note, "the reference temperature is " + opening);
  const FXString undefinedR = ", R is undefined, ";
  for (int n = occurrences(note, undefinedR); n >= 2; --n) {
    const FXint at = note.find(undefinedR);
    note.erase(at, undefinedR.length());
  }
  keepLastTemperatureClause(note, "tested at " + opening);
  const FXString rate = "tested at a strain rate of ";
  const int n = occurrences(note, rate);
  for (int i = 0; n >= 2 && i < n - 1; ++i) {
    FXString marker = "/s " + tension;
    FXint at = note.find(marker);
    // The compression marker is tried only when no tension marker is found past the note's start.
    if (at <= 0) {
      marker = "/s " + compression;
      at = note.find(marker);
    }
    if (note.find(rate) < 0 || at < 0) break;
    note.erase(0, at + marker.length());
    cutLeadingComma(note);
  }
  note.substitute(", ", "", true);
  return note;
}

/*
 * Turns a stored reference into the shown one and lists a material's characteristic temperatures.
 * getReference first replaces the stored separators; then it either has cutTitles remove the
 * titles, or exchanges the title markers for quotes or nothing and renders the formulas. The text
 * from cutTitles is returned without that rendering.
 */
#include "model/NoteAndReference.h"

#include <vector>

const FXString& NoteAndReference::getReferenceSeparator() {
  static const FXString REF_SEP("|||");
  return REF_SEP;
}

int NoteAndReference::getNumOfReferences(const FXString& shownReference) {
  const FXString sep = REF_SEP_CHAR_SEEN_IN_UI;
  int count = 0;
  // The search resumes behind each separator found. An empty text has none and so counts as 1.
  for (FXint pos = shownReference.find(sep); pos >= 0; pos = shownReference.find(sep, pos + sep.length()))
    ++count;
  return count + 1;
}

FXString NoteAndReference::getReference(FXString reference, bool showTitles, bool quoteTitles,
                                        UserLabels::Encoding encoding) {
  reference.substitute(getReferenceSeparator(), REF_SEP_CHAR);
  if (!showTitles) return cutTitles(reference);
  const FXString mark = quoteTitles ? "\"" : "";
  reference.substitute(LEFT_SYM, mark);
  reference.substitute(RIGHT_SYM, mark);
  return UserLabels::getCompoWithSubScripts(encoding, reference);
}

FXString NoteAndReference::getReference(const BlockOfData* data, bool showTitles, bool quoteTitles,
                                        UserLabels::Encoding encoding) {
  if (!data) return FXString();
  return getReference(data->getReference(), showTitles, quoteTitles, encoding);
}

FXString NoteAndReference::cutTitles(const FXString& reference) {
  const FXString left = LEFT_SYM;
  const FXString right = RIGHT_SYM;
  FXString text = reference;
  const FXint opens = text.contains(left);
  if (opens == 0 || opens != text.contains(right)) return reference;
  // The comma after a title goes first, so that the one extra character in each range below is the
  // space. "A, TT(B)TT, C" becomes "A, TT(B)TT C"; positions 3 to 10 are then cut, which leaves
  // "A, C".
  text.substitute(right + ",", right);

  // Closed ranges from each "TT(" through the character after its ")TT".
  std::vector<FXint> starts, ends;
  for (FXint s = text.find(left); s >= 0; s = text.find(left, s + left.length())) {
    const FXint close = text.find(right, s);
    if (close < 0) return reference;  // a title that is never closed
    starts.push_back(s);
    ends.push_back(close + right.length());
  }
  FXString kept;
  for (FXint i = 0; i < text.length(); ++i) {
    bool inside = false;
    for (size_t k = 0; k < starts.size() && !inside; ++k) inside = i >= starts[k] && i <= ends[k];
    if (!inside) kept += text[i];
  }
  return kept;
}

FXString NoteAndReference::getTgTmpTsolTliqTbpString(double Tg, double Tmp, double Tsol,
                                                     double Tliq, double Tbp) {
  const double values[5] = {Tg, Tmp, Tsol, Tliq, Tbp};
  const TextConstant labels[5] = {UserLabels::Tg_str, UserLabels::Tmp_str, UserLabels::Tsol_str,
                                  UserLabels::Tliq_str, UserLabels::Tbp_str};
  FXString text;
  for (int i = 0; i < 5; ++i) {
    // Written as a negated comparison so that a NaN is skipped too.
    if (!(values[i] > MIN_Tg_Tmp_Tsol_Tliq_Tbp)) continue;
    FXString part;
    part.format(" %s %s %s%.1lf%s", labels[i].text(), "=",
                UserLabels::getTemperatureSymbol_left().text(), values[i],
                UserLabels::getTemperatureSymbol_right().text());
    // Each part starts with a space, which follows the comma between two parts and is trimmed from
    // the first.
    if (text.empty()) {
      text = part.trim();
    } else {
      text += "," + part;
    }
  }
  return text;
}

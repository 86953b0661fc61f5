// The composition search over the material array.
#include "search/CompositionSearch.h"

#include <algorithm>
#include <vector>

#include "catalog/UserLabels.h"
#include "model/CompoStr.h"
#include "model/ElementConcentration.h"
#include "search/CompositionQuery.h"
#include "search/CompositionTables.h"
#include "search/SearchText.h"

namespace {

// Counts occurrences that do not overlap. The part must not be empty, since its length is what
// moves the search forward.
int occurrences(const FXString& text, const FXString& part) {
  int n = 0;
  for (FXint at = text.find(part); at >= 0; at = text.find(part, at + part.length())) ++n;
  return n;
}

FXString upper(const FXString& text) { return FoxCompat::upperAscii(text); }

FXString replaced(FXString text, const char* what, const char* with) {
  return text.substitute(what, with);
}

} // namespace

// Both ends of a box's range belong to it, and where ranges overlap the first box wins. run builds
// its own table by the same rule.
const ListBoxStruct* CompositionSearch::listBoxOf(const ListBoxStruct* boxes, long index) {
  for (int b = 0; b < NUM_BUILT_IN_LIST_BOXES; ++b)
    if (boxes[b].firstIndex <= index && index <= boxes[b].lastIndex) return &boxes[b];
  return nullptr;
}

// Returns TAKES_PART or 0. run repeats these conditions inline, so a change here has to be made
// there as well.
int CompositionSearch::getSearchTypeForThisMaterial(const FXArray<Material>& materials,
                                                    const ListBoxStruct* boxes, long index) {
  if (index < 0 || index >= materials.no()) return 0;
  const Material& m = materials[(FXint)index];
  if (m.getFullName().trim() == Material::BREAK_STRING.text() || m.getComposition().empty())
    return 0;
  const ListBoxStruct* box = listBoxOf(boxes, index);
  return box && (box->inCompositionSearch || box->compositionInTextSearch) ? TAKES_PART : 0;
}

// Such a composition is given twice, by weight and then by mole, joined by the "or" text. This
// returns the half asked for, or an empty string unless both labels are present and the mole label
// occurs exactly once.
FXString CompositionSearch::saltOrGlassPart(const FXString& composition, bool byWeightPercent) {
  const FXString orText = CompoStr::OR_CONNECTION_STR.text();
  const FXString wt = CompoStr::WT_PERCENT_STR.text();
  const FXString mol = CompoStr::MOL_PERCENT_STR.text();
  const FXint orAt = composition.find(orText);
  if (orAt < 0 || composition.find(wt) < 0 || occurrences(composition, mol) != 1) return FXString();
  if (byWeightPercent) return composition.left(orAt);
  FXString second = composition.mid(orAt + orText.length(), composition.length());
  const FXint next = second.find(orText);
  // A further alternative after the mole half is cut off.
  if (next >= 0) second = second.left(next);
  // Only the label is exchanged, so that both halves read alike in the later comparison. The
  // numbers remain mole percent, and the query's limits are then compared with them as such.
  return second.substitute(mol, wt);
}

// Keeps the text up to and including the weight label. With no label, or more than one, it is
// unclear which numbers count, and the result is empty.
FXString CompositionSearch::weightPercentPart(const FXString& composition) {
  const FXString wt = CompoStr::WT_PERCENT_STR.text();
  if (occurrences(composition, wt) != 1) return FXString();
  return composition.left(composition.find(wt) + wt.length());
}

CompositionSearch::Result CompositionSearch::run(const FXArray<Material>& materials,
                                                 const ListBoxStruct* boxes, const FXString& query,
                                                 const Options& options, int limit) {
  Result result;
  const FXString glass = upper(CompositionTables::GLASSES_STR);
  const FXString salt = upper(CompositionTables::SALTS_STR);
  // The query carries only the first word of a base caption, so "Filled polymers" has to be
  // compared by its first word too.
  const FXString filledWord = upper(CompositionTables::FILLED_POLYMERS_STR).section(' ', 0);
  const FXString base = upper(query.before(CompositionQuery::SECTION_SEPARATOR).trim());

  FXString names[CompositionQuery::MAX_ROWS];
  double mins[CompositionQuery::MAX_ROWS], maxs[CompositionQuery::MAX_ROWS];
  bool excludes[CompositionQuery::MAX_ROWS];
  const int rows = CompositionQuery::getElementsAndRanges(false, query, CompositionQuery::MAX_ROWS,
                                                          names, mins, maxs, excludes);
  result.filled = base == filledWord;
  const bool saltOrGlass = !result.filled && (base == salt || base == glass);
  // Without a row mins[0] and maxs[0] hold no value, so this return must come before they are
  // used.
  if (rows <= 0 || base.empty()) return result;
  const double lo = mins[0] + FILLER_RAISE, hi = maxs[0] + FILLER_RAISE;

  // The list box of every material, the first that holds it.
  std::vector<const ListBoxStruct*> boxOf((size_t)materials.no(), nullptr);
  // Filled once in advance, so the main loop need not search the boxes for each material. The
  // bounds are cut to the array, and an entry already set is kept.
  for (int b = 0; b < NUM_BUILT_IN_LIST_BOXES; ++b)
    for (long i = std::max(0L, boxes[b].firstIndex); i <= boxes[b].lastIndex && i < materials.no(); ++i)
      if (!boxOf[(size_t)i]) boxOf[(size_t)i] = &boxes[b];

  for (long i = 0; i < materials.no(); ++i) {
    const Material& m = materials[(FXint)i];
    const ListBoxStruct* box = boxOf[(size_t)i];
    // getSearchTypeForThisMaterial, with the list box found above.
    if (m.isSeparator() || m.composition.empty() || !box ||
        !(box->inCompositionSearch || box->compositionInTextSearch))
      continue;
    FXString family = upper(m.getElementFamily());
    // The base is looked for anywhere in the family text, so a short element symbol could turn up
    // inside these family names. A blank takes their place to keep the neighbouring words apart.
    if (!saltOrGlass) {
      family = replaced(family, CompoStr::SALTS_FAMILY.text(), " ");
      family = replaced(family, CompoStr::GLASSES_FAMILY.text(), " ");
      family = replaced(family, CompoStr::COMPLEX_OXIDES_FAMILY.text(), " ");
    }
    // For a filled polymer query the polymer lists take part whatever their family says, because
    // the filler content decides below.
    const bool polymerList = result.filled && box->type == MaterialTypes::POLYMERS;
    const bool familyMatch = (!family.empty() && family.find(base) >= 0) || polymerList ||
                             (base == glass && options.includeComplexOxides &&
                              family.find(CompoStr::COMPLEX_OXIDES_FAMILY.text()) >= 0);
    if (!familyMatch) continue;
    // The compared part of the composition; without one the family is
    // taken as empty, and only the polymer lists still match.
    const FXString comp = saltOrGlass ? saltOrGlassPart(UserLabels::getCompoWithSubScripts(
                                                            UserLabels::PLAIN_TEXT_ENCODING, m.getComposition()),
                                                        options.saltsByWeightPercent)
                                      : weightPercentPart(m.getComposition());
    if (comp.empty() && !polymerList) continue;

    bool accepted = true;
    if (result.filled) {
      // Only the first row's limits are used here, both raised by the same amount; further rows
      // have no effect. A material of unknown filler content passes only if the option allows it.
      const double filler = m.getFillerContentWtPct();
      accepted = (lo <= filler && filler <= hi) ||
                 (options.includeUnknownFiller && Material::fillerContentIsUndefined(filler));
    } else {
      // Every named row must hold, and the loop stops at the first that does not.
      for (int r = 0; r < rows && accepted; ++r)
        if (!names[r].empty())
          accepted = ElementConcentration::elementConcentrationIsInRange(
              comp, names[r], mins[r], maxs[r], excludes[r], saltOrGlass);
    }
    if (!accepted) continue;
    result.indices.push_back(i);
    // Tested after adding, so limitReached says that the limit was met, not that more matches
    // exist. A limit of 0 still returns one match if there is one.
    if ((int)result.indices.size() >= limit) {
      result.limitReached = true;
      break;
    }
  }
  return result;
}

// Matching compositions against a composition query string.
#include "search/CompositionMatch.h"

#include "model/CompoStr.h"
#include "model/ElementConcentration.h"
#include "search/CompositionQuery.h"
#include "search/CompositionTables.h"

CompositionMatch::Parsed CompositionMatch::parse(const FXString& query) {
  Parsed p;
  p.base = query.before(CompositionQuery::SECTION_SEPARATOR).trim();
  const int base = CompositionTables::findBase(p.base);
  // A base that the tables do not know counts as a metal, so matches will demand it as the balance
  // element.
  p.metalBase = base < 0 || CompositionTables::baseClass(base) == CompositionTables::METAL;
  FXString names[CompositionQuery::MAX_ROWS];
  double mins[CompositionQuery::MAX_ROWS], maxs[CompositionQuery::MAX_ROWS];
  bool excludes[CompositionQuery::MAX_ROWS];
  // With false as first argument the empty rows are dropped, so the lists hold filled rows only
  // and stay parallel.
  const int n = CompositionQuery::getElementsAndRanges(false, query, CompositionQuery::MAX_ROWS,
                                                       names, mins, maxs, excludes);
  for (int i = 0; i < n; ++i) {
    p.names.push_back(names[i]);
    p.mins.push_back(mins[i]);
    p.maxs.push_back(maxs[i]);
    p.excludes.push_back(excludes[i]);
  }
  return p;
}

bool CompositionMatch::matches(const FXString& composition, const Parsed& q) {
  // A query without filled rows matches nothing, rather than everything.
  if (q.names.empty()) return false;
  // A metal must name the base right after the balance word; for other bases this test is skipped
  // and the rows alone decide.
  if (q.metalBase && composition.find(FXString(CompoStr::BALANCE) + " " + q.base) < 0) return false;
  for (size_t i = 0; i < q.names.size(); ++i)
    if (!ElementConcentration::elementConcentrationIsInRange(composition, q.names[i], q.mins[i],
                                                             q.maxs[i], q.excludes[i], !q.metalBase))
      return false;
  return true;
}

std::vector<long> CompositionMatch::find(const FXArray<Material>& materials, long first,
                                         long last, const FXString& query) {
  const Parsed q = parse(query);
  std::vector<long> out;
  // The range is cut to the array. For an empty array last becomes -1 and the loop does not run.
  if (first < 0) first = 0;
  if (last >= materials.no()) last = materials.no() - 1;
  for (long i = first; i <= last; ++i) {
    const Material& m = materials[i];
    // Separator entries carry no material.
    if (m.getFullName().trim() == Material::BREAK_STRING) continue;
    if (matches(m.getComposition(), q)) out.push_back(i);
  }
  return out;
}

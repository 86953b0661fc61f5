// The material ranges of the "Materials to include" checks.
#include "search/SearchReportRanges.h"

namespace {

typedef MaterialTypes T;

// Indexed by Check, so both must keep the same order. Entry 0 still holds a %s for the list name,
// which caption() hands out unfilled.
const char* const CAPTIONS[SearchReportRanges::NUM_CLASS_CHECKS] = {
    "Current list only (%s)", "All materials (includes user mats)", "All metal alloys",
    "All polymers", "All glasses", "All borides", "All carbides", "All carbons",
    "All nitrides/oxynitrides", "All silicides", "All intermetallics", "All salts", "All foods",
    "All woods", "All elements", "All semi/super-conductors/optical/thermoelectric materials",
    "All organics/hydrocarbons", "All oxides/silicates"};

// The class checks in visiting order with the list-box types they take.
struct ClassCheck {
  int check;
  T::MatType type;
  // A second list-box type for the same check. It repeats type where the class has one type; the
  // salts use it to take mixtures and non-mixtures together.
  T::MatType alsoType;
};

// This order, not that of the Check enum, is the order in which the ranges come out and so the
// order of the visit. CURRENT_LIST and ALL_MATERIALS are not here because ranges() handles them
// itself.
const ClassCheck CLASS_ORDER[] = {
    {SearchReportRanges::METAL_ALLOYS, T::METAL_ALLOYS, T::METAL_ALLOYS},
    {SearchReportRanges::POLYMERS, T::POLYMERS, T::POLYMERS},
    {SearchReportRanges::SALTS, T::SALT_NON_MIXTURES, T::SALT_MIXTURES},
    {SearchReportRanges::ELEMENTS, T::ELEMENTS, T::ELEMENTS},
    {SearchReportRanges::GLASSES, T::GLASSES, T::GLASSES},
    {SearchReportRanges::CARBIDES, T::CARBIDES, T::CARBIDES},
    {SearchReportRanges::NITRIDES, T::NITRIDES_OXYNITRIDES, T::NITRIDES_OXYNITRIDES},
    {SearchReportRanges::SILICIDES, T::SILICIDES, T::SILICIDES},
    {SearchReportRanges::BORIDES, T::BORIDES, T::BORIDES},
    {SearchReportRanges::INTERMETALLICS, T::INTERMETALLICS, T::INTERMETALLICS},
    {SearchReportRanges::ORGANICS, T::ORGANICS_HYDROCARBONS, T::ORGANICS_HYDROCARBONS},
    {SearchReportRanges::CARBONS, T::CARBONS, T::CARBONS},
    {SearchReportRanges::FOODS, T::FOODS, T::FOODS},
    {SearchReportRanges::WOODS, T::WOODS, T::WOODS},
    {SearchReportRanges::OXIDES, T::OXIDES_SIMPLE_COMPLEX_SILICATES,
     T::OXIDES_SIMPLE_COMPLEX_SILICATES},
    {SearchReportRanges::SEMI_SUPER_OPTICAL, T::SEMI_SUPER_COND_OPTICAL_THERMO_ELECT,
     T::SEMI_SUPER_COND_OPTICAL_THERMO_ELECT},
};

}  // namespace

const char* SearchReportRanges::caption(int check) {
  return check >= 0 && check < NUM_CLASS_CHECKS ? CAPTIONS[check] : "";
}

std::vector<std::pair<long, long>> SearchReportRanges::ranges(const bool checks[NUM_CLASS_CHECKS],
                                                              const ListBoxes& boxes,
                                                              long materialCount, int currentTab,
                                                              int currentListBox) {
  std::vector<std::pair<long, long>> out;
  if (checks[ALL_MATERIALS]) {
    // This check overrides all others, so no material is visited twice. A count of 0 gives the
    // range 0 to -1, which holds no index.
    out.emplace_back(0, materialCount - 1);
    return out;
  }
  const bool haveBoxes = boxes.first && boxes.last && boxes.type;
  bool anyClass = false;
  for (const ClassCheck& c : CLASS_ORDER) {
    if (!checks[c.check]) continue;
    // Set before any list box is looked at: a ticked class without a matching box gives no range,
    // and does not fall back to the current list.
    anyClass = true;
    // One test covers both types, so a box is added once even where type and alsoType are equal.
    for (int i = 0; i < NUM_LIST_BOXES && haveBoxes; ++i)
      if (boxes.type[i] == c.type || boxes.type[i] == c.alsoType)
        out.emplace_back(boxes.first[i], boxes.last[i]);
  }
  if (anyClass || !checks[CURRENT_LIST]) return out;
  // Tab 0 has no list box and stands for the elements, records 0 to 102. An index outside the list
  // boxes, or missing arrays, ends in the same range.
  if (currentTab != 0 && haveBoxes && currentListBox >= 0 && currentListBox < NUM_LIST_BOXES)
    out.emplace_back(boxes.first[currentListBox], boxes.last[currentListBox]);
  else
    out.emplace_back(0, LAST_ELEMENT_INDEX);
  return out;
}

bool SearchReportRanges::endsWithUserMaterials(const std::vector<std::pair<long, long>>& ranges,
                                               const ListBoxes& boxes) {
  // Only the end index is compared, so the single range of ALL_MATERIALS also counts when the user
  // materials close the array.
  return !ranges.empty() && boxes.last &&
         ranges.back().second == boxes.last[USER_MATERIAL_LIST_BOX];
}

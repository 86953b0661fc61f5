// The fixed definitions of the material tabs and list boxes.
#include "loader/SetUpTabsAndListboxes.h"

#include "catalog/ListBoxIDs.h"

namespace {

// One row of TAB_TABLE. Slot k of listBoxIds and slot k of widths describe the same list box, so
// both initializers must have the same length and order. Slots that a row leaves out are
// zero-filled by the language.
struct TabRow {
  const char* title;
  // Set in the rows that use a width other than 30 or 0, such as tab 6 with 45, 23, 27, 0. Rows
  // with only 30s and 0s leave it false, so a false value does not rule out a stacked list box:
  // tabs 12 and 19 have one.
  bool useWidths;
  // Must equal the number of ids written in the row and stay within MAX_LIST_BOXES_PER_TAB; tab 19
  // uses all 7 slots. The count is what tells a real id 0 (Elements) from zero-filled padding. If
  // it is too small, the last list boxes of the row are not found on any tab and defineListBoxes
  // returns false.
  int numListBoxes;
  // Display order, not numeric order. Across the table the ids 0 to 100 each occur exactly once,
  // which gives every list box one definite tab; moving a list box means removing its id from the
  // old row as well as adding it to the new one.
  int listBoxIds[TabIDs::MAX_LIST_BOXES_PER_TAB];
  // Because a 0 stacks, the columns of a tab are its non-zero widths. Tab 19 has seven list boxes
  // in six columns, with 11 below 12, and tab 24 has 74 below 43 while 100 gets its own column of
  // 60.
  int widths[TabIDs::MAX_LIST_BOXES_PER_TAB];
};

// Tab number, then in display order the list boxes and their relative
// widths; a width of 0 stacks a list box below the one before it.
const TabRow TAB_TABLE[TabIDs::NUM_TABS] = {
    {"Elements", false, 1, {0}, {30}},  // 0
    {"Fe, Ni, Cu, && Controlled\nexpansion alloys", false, 4, {1, 2, 3, 4}, {30, 30, 30, 30}},  // 1
    {"Al, Mg, Ti, && Co alloys", false, 4, {5, 6, 7, 75}, {30, 30, 30, 30}},  // 2
    {"Refractory metals, Intermetallics,\nCermets, && High entropy alloys", false, 4, {18, 17, 13, 19}, {30, 30, 30, 30}},  // 3
    {"Zn, Solders, Brazes, Low melting,\nPrecious metal, Rare earth, &&\nBimetal alloys", false, 4, {66, 67, 68, 77}, {30, 30, 30, 30}},  // 4
    {"Tool, Resistance, Thermocouple,\nMagnetic, && Electrical steels", false, 4, {14, 76, 69, 78}, {30, 30, 30, 30}},  // 5
    {"Cast irons, Thermal insulation,\nThermal coatings, && Mold materials", true, 4, {97, 16, 20, 99}, {45, 23, 27, 0}},  // 6
    {"Metal && Ceramic matrix composites,\nCircuit boards, && Antenna substrates", false, 3, {79, 80, 37}, {30, 30, 30}},  // 7
    {"DAP, DAIP, ECTFE,\nPFA, ETFE, && PE", false, 4, {39, 50, 51, 52}, {30, 30, 30, 30}},  // 8
    {"PP, PET, PBT, PC, && blends", false, 4, {44, 45, 49, 32}, {30, 30, 30, 30}},  // 9
    {"Nylons, PA/PI, PAI,\nPPA, && Polyesters", false, 4, {21, 22, 23, 24}, {30, 30, 30, 30}},  // 10
    {"ABS, PEI, PEBA, && PLA", false, 4, {58, 25, 60, 27}, {30, 30, 30, 30}},  // 11
    {"PES/PESU, PPS, PSU,\nPPSU/PPSF, && PCT", false, 5, {63, 64, 62, 65, 46}, {30, 30, 30, 30, 0}},  // 12
    {"Acetal, POM, PVF, PVDF,\nPVC, EVA, && PARA", false, 4, {29, 30, 31, 26}, {30, 30, 30, 30}},  // 13
    {"m-PPE, PPE/PA,\nPPE/PP, && PPE/PS", false, 4, {53, 54, 55, 57}, {30, 30, 30, 30}},  // 14
    {"PPE/TPE, TPV, SEBS, LCP,\nPCT, TPC, && Structural foams", false, 4, {56, 28, 47, 48}, {30, 30, 30, 30}},  // 15
    {"PAEK, PEEK, UR, PU, TPU,\nParylenes, Polyolefins, &&\nThermally conductive polymers", false, 4, {61, 33, 35, 59}, {30, 30, 30, 30}},  // 16
    {"PMMA, PMMI, Acrylics, Epoxies,\nAdhesives, Underfills, Silicones,\nElastomers, && Misc. polymers", true, 5, {41, 40, 38, 34, 36}, {32, 36, 27, 30, 0}},  // 17
    {"Metallic glasses, Electro-ceramics,\nSemi/Superconductors, Optical, &&\nThermoelectric materials", false, 4, {95, 90, 70, 91}, {30, 30, 30, 30}},  // 18
    {"Borides, Carbides, Fluorides,\nHydrides, Nitrides, Oxynitrides,\nOxides, && Silicides", false, 7, {93, 10, 12, 11, 96, 8, 92}, {30, 30, 30, 0, 30, 30, 30}},  // 19
    {"Glasses, Complex oxides/silicates,\nSlags, Minerals, Rocks, && Soils", true, 3, {94, 9, 42}, {39, 44, 21}},  // 20
    {"Organics, Hydrocarbons, Lubricants,\nRefrigerants, Foods, && Acids", true, 4, {71, 72, 73, 98}, {33, 55, 23, 0}},  // 21
    {"Salts\n(single && ternary mixtures)", true, 5, {82, 83, 84, 81, 89}, {30, 30, 30, 30, 45}},  // 22
    {"Salts\n(binary mixtures)", false, 4, {85, 86, 87, 88}, {30, 30, 30, 30}},  // 23
    {"Carbons, Woods, Other materials,\n&& User Materials", true, 4, {15, 43, 74, 100}, {30, 30, 0, 60}},  // 24
};

// One row of LIST_BOX_TABLE. The row holds no id of its own: its position is the id, so a row
// inserted or removed in the middle would shift the title, class and flags of every later list box
// against the ids in TAB_TABLE.
struct ListBoxRow {
  // Borrowed characters that the row does not own: a string literal, except in rows 86 and 87,
  // which point into base titles kept in ListBoxIDs so that the wording has one source.
  const char* title;
  // Does not identify a list box, since many share a class: rows 1 to 7 are all METAL_ALLOYS. Nor
  // does it follow from the tab: on tab 18, list box 95 is METAL_ALLOYS and 90 is OTHERS.
  MaterialTypes::MatType type;
  // Set row by row because the class does not decide it: METAL_ALLOYS is true in row 1 and false
  // in row 79, and OTHERS is true in row 13 and false in row 74.
  bool inCompositionSearch;
  // No row sets this together with inCompositionSearch, and some rows, such as 0 and 15, set
  // neither. It is true for all POLYMERS rows and also for row 42, whose class is OTHERS, so it
  // cannot be replaced by a test for polymers.
  bool compositionInTextSearch;
};

// Indexed by the list-box id.
const ListBoxRow LIST_BOX_TABLE[ListBoxIDs::NUM_LIST_BOXES] = {
    {"Elements", MaterialTypes::ELEMENTS, false, false},  // 0, tab 0
    {"Iron alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 1, tab 1
    {"Nickel alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 2, tab 1
    {"Copper alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 3, tab 1
    {"Controlled expansion alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 4, tab 1
    {"Aluminum alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 5, tab 2
    {"Magnesium alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 6, tab 2
    {"Titanium alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 7, tab 2
    {"Oxides", MaterialTypes::OXIDES_SIMPLE_COMPLEX_SILICATES, true, false},  // 8, tab 19
    {"Complex oxides, Silicates, && Slags", MaterialTypes::OXIDES_SIMPLE_COMPLEX_SILICATES, true, false},  // 9, tab 20
    {"Carbides", MaterialTypes::CARBIDES, true, false},  // 10, tab 19
    {"Fluorides", MaterialTypes::FLUORIDES, true, false},  // 11, tab 19
    {"Hydrides", MaterialTypes::HYDRIDES, true, false},  // 12, tab 19
    {"Cermets", MaterialTypes::OTHERS, true, false},  // 13, tab 3
    {"Tool steels", MaterialTypes::METAL_ALLOYS, true, false},  // 14, tab 5
    {"Carbons", MaterialTypes::CARBONS, false, false},  // 15, tab 24
    {"Thermal insulation materials", MaterialTypes::OTHERS, true, false},  // 16, tab 6
    {"Intermetallics", MaterialTypes::INTERMETALLICS, true, false},  // 17, tab 3
    {"Refractory metal alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 18, tab 3
    {"High entropy && Equiatomic alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 19, tab 3
    {"Thermal coatings", MaterialTypes::OTHERS, true, false},  // 20, tab 6
    {"Nylons && PA/PI (polyamides/polyimides)", MaterialTypes::POLYMERS, false, true},  // 21, tab 10
    {"PAI (polyamide-imide)", MaterialTypes::POLYMERS, false, true},  // 22, tab 10
    {"PPA (polyphthalamides)", MaterialTypes::POLYMERS, false, true},  // 23, tab 10
    {"Polyesters", MaterialTypes::POLYMERS, false, true},  // 24, tab 10
    {"PEI (polyetherimide)", MaterialTypes::POLYMERS, false, true},  // 25, tab 11
    {"PARA (polyarylamide)", MaterialTypes::POLYMERS, false, true},  // 26, tab 13
    {"PLA (polylactic acid)", MaterialTypes::POLYMERS, false, true},  // 27, tab 11
    {"LCP (liquid crystal polymer)", MaterialTypes::POLYMERS, false, true},  // 28, tab 15
    {"Acetal/POM (polyoxymethylene)", MaterialTypes::POLYMERS, false, true},  // 29, tab 13
    {"PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))", MaterialTypes::POLYMERS, false, true},  // 30, tab 13
    {"EVA (ethylene-vinyl acetate)", MaterialTypes::POLYMERS, false, true},  // 31, tab 13
    {"PC (polycarbonates) && blends", MaterialTypes::POLYMERS, false, true},  // 32, tab 9
    {"UR, PU, && TPU (thermoset polyurethanes)", MaterialTypes::POLYMERS, false, true},  // 33, tab 16
    {"Miscellaneous polymers", MaterialTypes::POLYMERS, false, true},  // 34, tab 17
    {"Parylenes && Polyolefins", MaterialTypes::POLYMERS, false, true},  // 35, tab 16
    {"Miscellaneous polymer composites", MaterialTypes::POLYMERS, false, true},  // 36, tab 17
    {"Circuit boards && Antenna substrates", MaterialTypes::POLYMERS, false, true},  // 37, tab 7
    {"Silicones && Elastomers", MaterialTypes::POLYMERS, false, true},  // 38, tab 17
    {"DAP && DAIP (diallyl (ortho-, iso-) phthalates)", MaterialTypes::POLYMERS, false, true},  // 39, tab 8
    {"Epoxies, Adhesives, && Underfills", MaterialTypes::POLYMERS, false, true},  // 40, tab 17
    {"PMMA, PMMI, && Acrylics", MaterialTypes::POLYMERS, false, true},  // 41, tab 17
    {"Minerals, Rocks, && Soils", MaterialTypes::OTHERS, false, true},  // 42, tab 20
    {"Woods", MaterialTypes::WOODS, false, false},  // 43, tab 24
    {"PP (polypropylenes)", MaterialTypes::POLYMERS, false, true},  // 44, tab 9
    {"PET (polyethylene terephthalate)", MaterialTypes::POLYMERS, false, true},  // 45, tab 9
    {"PCT (polycyclohexylenedimethylene terephthalate)", MaterialTypes::POLYMERS, false, true},  // 46, tab 12
    {"TPC (thermoplastic copolyester elastomer)", MaterialTypes::POLYMERS, false, true},  // 47, tab 15
    {"Structural foams", MaterialTypes::POLYMERS, false, true},  // 48, tab 15
    {"PBT (polybutylene terephthalate) && PBT/PET", MaterialTypes::POLYMERS, false, true},  // 49, tab 9
    {"ECTFE (polyethylene chlorotrifluoroethylene)", MaterialTypes::POLYMERS, false, true},  // 50, tab 8
    {"PFA && ETFE (fluorocarbons)", MaterialTypes::POLYMERS, false, true},  // 51, tab 8
    {"PE (polyethylene)", MaterialTypes::POLYMERS, false, true},  // 52, tab 8
    {"m-PPE (modified polyphenylene ether)", MaterialTypes::POLYMERS, false, true},  // 53, tab 14
    {"PPE/PA (polyphenylene ether/polyamide)", MaterialTypes::POLYMERS, false, true},  // 54, tab 14
    {"PPE/PP (polyphenylene ether/polyproplyene)", MaterialTypes::POLYMERS, false, true},  // 55, tab 14
    {"PPE/TPE, TPV, && SEBS", MaterialTypes::POLYMERS, false, true},  // 56, tab 15
    {"PPE/PS (polyphenylene ether/polystyrene)", MaterialTypes::POLYMERS, false, true},  // 57, tab 14
    {"ABS (acrylonitrile butadiene styrene)", MaterialTypes::POLYMERS, false, true},  // 58, tab 11
    {"TCP (thermally conductive polymers)", MaterialTypes::POLYMERS, false, true},  // 59, tab 16
    {"PEBA (polyether block amide)", MaterialTypes::POLYMERS, false, true},  // 60, tab 11
    {"PAEK && PEEK (polyaryletherketone)", MaterialTypes::POLYMERS, false, true},  // 61, tab 16
    {"PSU (polysulfone)", MaterialTypes::POLYMERS, false, true},  // 62, tab 12
    {"PES/PESU (polyether sulfone)", MaterialTypes::POLYMERS, false, true},  // 63, tab 12
    {"PPS (polyphenylene sulfide)", MaterialTypes::POLYMERS, false, true},  // 64, tab 12
    {"PPSU/PPSF (polyphenyl sulfone)", MaterialTypes::POLYMERS, false, true},  // 65, tab 12
    {"Zinc alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 66, tab 4
    {"Solders, Brazes, && Low melting alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 67, tab 4
    {"Precious metal && Rare earth alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 68, tab 4
    {"Thermocouple alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 69, tab 5
    {"Semi/Superconductors && Optical materials", MaterialTypes::SEMI_SUPER_COND_OPTICAL_THERMO_ELECT, true, false},  // 70, tab 18
    {"Organics, Hydrocarbons, && Lubricants", MaterialTypes::ORGANICS_HYDROCARBONS, false, false},  // 71, tab 21
    {"Organic && Hydrocarbon mixtures", MaterialTypes::ORGANICS_HYDROCARBONS, false, false},  // 72, tab 21
    {"Foods", MaterialTypes::FOODS, false, false},  // 73, tab 21
    {"Other materials", MaterialTypes::OTHERS, false, false},  // 74, tab 24
    {"Cobalt alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 75, tab 2
    {"Resistance alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 76, tab 5
    {"Bimetal alloys", MaterialTypes::METAL_ALLOYS, true, false},  // 77, tab 4
    {"Magnetic alloys && Electrical steels", MaterialTypes::METAL_ALLOYS, true, false},  // 78, tab 5
    {"Metal matrix composites", MaterialTypes::METAL_ALLOYS, false, false},  // 79, tab 7
    {"Ceramic matrix composites", MaterialTypes::OTHERS, false, false},  // 80, tab 7
    {"Salts (polyatomic)", MaterialTypes::SALT_NON_MIXTURES, false, false},  // 81, tab 22
    {"Salts (monatomic; Br && Cl)", MaterialTypes::SALT_NON_MIXTURES, false, false},  // 82, tab 22
    {"Salts (monatomic; F && I)", MaterialTypes::SALT_NON_MIXTURES, false, false},  // 83, tab 22
    {"Salts (monatomic; S)", MaterialTypes::SALT_NON_MIXTURES, false, false},  // 84, tab 22
    {"Salts (binary mixtures; Ag-CaF)", MaterialTypes::SALT_MIXTURES, true, false},  // 85, tab 23
    {ListBoxIDs::SALTS_LIST_BOX_B_BASE_TITLE.text(), MaterialTypes::SALT_MIXTURES, true, false},  // 86, tab 23
    {ListBoxIDs::SALTS_LIST_BOX_C_BASE_TITLE.text(), MaterialTypes::SALT_MIXTURES, true, false},  // 87, tab 23
    {"Salts (binary mixtures; LiF-Zn)", MaterialTypes::SALT_MIXTURES, true, false},  // 88, tab 23
    {"Salts (ternary mixtures)", MaterialTypes::SALT_MIXTURES, true, false},  // 89, tab 22
    {"Electro-ceramics", MaterialTypes::OTHERS, true, false},  // 90, tab 18
    {"Thermoelectrics", MaterialTypes::SEMI_SUPER_COND_OPTICAL_THERMO_ELECT, true, false},  // 91, tab 18
    {"Silicides", MaterialTypes::SILICIDES, true, false},  // 92, tab 19
    {"Borides", MaterialTypes::BORIDES, true, false},  // 93, tab 19
    {"Glasses", MaterialTypes::GLASSES, true, false},  // 94, tab 20
    {"Metallic glasses", MaterialTypes::METAL_ALLOYS, true, false},  // 95, tab 18
    {"Nitrides && Oxynitrides", MaterialTypes::NITRIDES_OXYNITRIDES, true, false},  // 96, tab 19
    {"Cast irons", MaterialTypes::METAL_ALLOYS, true, false},  // 97, tab 6
    {"Acids", MaterialTypes::ACIDS, true, false},  // 98, tab 21
    {"Mold materials", MaterialTypes::OTHERS, false, false},  // 99, tab 6
    {"User materials", MaterialTypes::USER, false, false},  // 100, tab 24
};

}  // namespace

// Copies TAB_TABLE row by row into the caller's array, which must have room for NUM_TABS records.
// It has to run before defineListBoxes, which finds the tab of each list box by searching these
// records.
void SetUpTabsAndListboxes::defineTabs(TabIDs::TabStruct* tabs) {
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    const TabRow& row = TAB_TABLE[t];
    tabs[t].title = row.title;
    tabs[t].useWidths = row.useWidths;
    tabs[t].numListBoxes = row.numListBoxes;
    // Only the used slots are written. The others keep what the caller's record held, in a fresh
    // record id 0 and width 30, so readers must stop at numListBoxes or they would take the
    // padding for the Elements list box.
    for (int k = 0; k < row.numListBoxes; ++k) {
      tabs[t].listBoxIds[k] = row.listBoxIds[k];
      // Copied whatever useWidths says, because the zeros matter in either case: tab 12 has
      // useWidths false, yet its last width of 0 puts list box 46 below 65.
      tabs[t].widths[k] = row.widths[k];
    }
  }
}

// Works in two passes: the first fills each record from the table row with the same id, the second
// searches the tabs for that id. The array must hold NUM_LIST_BOXES records. The fields
// firstIndex, lastIndex and count are left alone, as they depend on the loaded materials.
bool SetUpTabsAndListboxes::defineListBoxes(const TabIDs::TabStruct* tabs,
                                            ListBoxStruct* listBoxes) {
  for (int id = 0; id < ListBoxIDs::NUM_LIST_BOXES; ++id) {
    const ListBoxRow& row = LIST_BOX_TABLE[id];
    // Makes the id equal to the position in the array; the second pass searches the tabs with this
    // stored value.
    listBoxes[id].index = id;
    listBoxes[id].title = row.title;
    listBoxes[id].type = row.type;
    listBoxes[id].inCompositionSearch = row.inCompositionSearch;
    listBoxes[id].compositionInTextSearch = row.compositionInTextSearch;
  }
  // Counts list boxes that have a tab, not slots on tabs. An id listed on two tabs would still
  // count once, so a true result shows that no list box is missing but does not show that none is
  // repeated.
  int numFound = 0;
  for (int id = 0; id < ListBoxIDs::NUM_LIST_BOXES; ++id) {
    // For id 75 the search passes tab 0 with {0} and tab 1 with {1, 2, 3, 4}, then matches the
    // last slot of tab 2 with {5, 6, 7, 75}, so tabIndex becomes 2.
    const int tab = findTab(tabs, listBoxes[id].index);
    // A missing list box does not stop the pass, so the rest still get their tabs. In a fresh
    // record its tabIndex stays 0, which looks the same as the Elements tab; only the return value
    // reveals the gap.
    if (tab < 0) continue;
    listBoxes[id].tabIndex = tab;
    ++numFound;
  }
  return numFound == ListBoxIDs::NUM_LIST_BOXES;
}

// Searches the tabs in ascending order and each tab's slots in display order, so the lowest tab
// number wins if an id is listed twice. No reverse index is kept that could go stale when the tabs
// change; a search looks at no more than 25 times 7 slots.
int SetUpTabsAndListboxes::findTab(const TabIDs::TabStruct* tabs, long listBoxId) {
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    // Limits the count to the array size, so a record with a larger numListBoxes cannot lead the
    // loop past the seven slots. A count of zero or below simply skips the tab.
    const int n = tabs[t].numListBoxes < TabIDs::MAX_LIST_BOXES_PER_TAB
                      ? tabs[t].numListBoxes
                      : TabIDs::MAX_LIST_BOXES_PER_TAB;
    for (int k = 0; k < n; ++k)
      if (tabs[t].listBoxIds[k] == listBoxId) return t;
  }
  // Tab numbers start at 0, so -1 cannot be mistaken for a tab. Callers must test for it before
  // using the result as an array index.
  return -1;
}

// The fixed tables of the composition search: bases, the items of each
// base class and the predefined ranges.
#include "search/CompositionTables.h"

#include <cstring>

// Holds the fixed word lists of the composition search and the small lookups that go with them. A
// base is an index into BASE_ALLOY_STR; baseClass() turns it into a class, and the class then
// picks the item list, its length, the column count and the number of rows. The tables are
// constant and nothing here keeps state, so the functions can be called in any order. Positions
// carry meaning: FE_BASE in the header is 8, the index of "Fe" here, and splitRange() takes the
// last range entry to be "Close".
const char* const CompositionTables::BASE_ALLOY_STR[] = {
    "Ag", "Al", "Au", "Be", "Bi", "Co", "Cr", "Cu", "Fe", "Hf", "In", "Mg", "Mn", "Mo", "Nb",
    "Ni", "Pb", "Pd", "Pt", "Sn", "Ta", "Ti", "V", "W", "Zn", "Zr", "Glasses", "Salts",
    "Filled polymers",
};

// The array bound comes from the class declaration, here and in the other tables: one entry too
// many does not compile, one too few leaves a null pointer at the end. Change the NUM_ constant
// together with the list.
const char* const CompositionTables::ALLOYING_ELMS_STR[] = {
    "--", "Al", "Ag", "As", "Au", "B", "Be", "Bi", "C", "Ca", "Cd", "Ce", "Co", "Cr", "Cu", "Fe",
    "Gd", "Ge", "Hf", "Ho", "In", "Li", "Mg", "Mo", "Mn", "N", "Nb", "Nd", "Ni", "P", "Pb", "Pd",
    "Pt", "Re", "Rh", "Ru", "S", "Sb", "Sc", "Se", "Si", "Sn", "Ta", "Te", "Ti", "V", "W", "Y",
    "Zn", "Zr",
};

const char* const CompositionTables::ALLOYING_GLASS_STR[] = {
    "--", "Al2O3", "As2O3", "B2O3", "BaF2", "BaO", "CaO", "CeO2", "FeO", "Fe2O", "Fe2O3", "Ga2O3",
    "GeO2", "K2O", "La2O3", "Li2O", "MgO", "MnO", "Na2O", "Nd2O3", "P2O5", "PbO", "Sb2O3", "SiO2",
    "TiO2", "Y2O3", "ZnO", "ZrO2",
};

// findSalt() returns positions in this list, so inserting a salt shifts the index of those behind
// it.
const char* const CompositionTables::ALLOYING_SALT_STR[] = {
    "--", "AgBr", "AgCl", "AgCl3", "AgI", "AgNO3", "AgSCN", "Ag2S", "Ag2Se", "Ag2Te", "Ag2SO4",
    "AlBr3", "AlCl3", "AlF3", "AlI3", "Al2O3", "Al2S3", "As2S3", "B2O3", "BaBr2", "BaCl2", "BaF2",
    "BaO", "BaFCl", "Ba(NO2)2", "Ba(NO3)2", "Ba(PO3)2", "Ba2SO4", "BeCl2", "BeF2", "BiBr3",
    "BiCl3", "BiI3", "Bi2(MoO4)3", "Bi2(WO4)3", "Bi2S3", "C9H13NCl", "CaCl2", "CaF", "CaF2",
    "CaO", "CaCrO4", "Ca(NO2)2", "Ca(NO3)2", "CdBr2", "CdCl2", "CdI2", "Cd(NO3)2", "CdSO4",
    "CeCl3", "CeF3", "CoBr2", "CoCl2", "Co4S3", "CsBr", "CsCl", "CsF", "CsI", "CsNO2", "CsNO3",
    "CsClO4", "CsC2H3O2", "Cs2CO3", "Cs2SO4", "Cs3AlF6", "CuCl", "CuI", "CuSCN", "Cu2S", "DyCl3",
    "DyI3", "FeCl3", "FeS", "GaCl3", "GaI", "GaI3", "GdI3", "GeS2", "HgBr2", "HgCl2", "HgI2",
    "Hg2Cl2", "Hg2I2", "KBr", "KCl", "KF", "KI", "KBF4", "KBO2", "KClO4", "KNO2", "KNO3", "KOH",
    "KPO3", "KCHO2", "KC2H3O2", "KSCN", "KVO3", "K2B4O7", "K2CO3", "K2Cr2O7", "K2MoO4", "K2O",
    "K2S", "K2SO4", "K2SiF6", "K2SiO3", "K2TiF6", "K2WO4", "K2ZrF6", "K3AlF6", "K3PO4", "K4P2O7",
    "InBr3", "LaCl3", "LaF3", "LaI3", "LiBr", "LiCl", "LiF", "LiI", "LiAlBr4", "LiClO3", "LiClO4",
    "LiNO2", "LiNO3", "LiOH", "LiPO3", "Li2CO3", "Li2MoO4", "Li2S", "Li2SO4", "Li2WO4", "Li3AlF6",
    "Li3PO4", "Li4P2O7", "LuCl3", "MgCl2", "MgF2", "MgO", "Mg(NO3)2", "MnCl2", "MoO3", "NH4Br",
    "NH4Cl", "NH4I", "NH4NO3", "NH4H2PO4", "N(CH3)4Br", "N(C3H7)4SCN", "N(C4H9)4Br", "NaBr",
    "NaCl", "NaF", "NaI", "NaAlCl4", "NaBF4", "NaBO2", "NaClO3", "NaClO4", "NaNO2", "NaNO3",
    "NaOH", "NaPO3", "NaVO3", "NaC2H3O2", "NaSCN", "Na2B4O7", "Na2CO3", "Na2CrO4", "Na2MoO4",
    "Na2O", "Na2S", "Na2SO4", "Na2SiO3", "Na2TiF6", "Na2WO4", "Na3AlF6", "Na3PO4", "Na3SbO4",
    "Na4P2O7", "NbCl5", "NdCl3", "NdI3", "NiO", "Ni3S2", "PbBr2", "PbCl2", "PbF2", "PbI2", "PbO",
    "PbS", "PbMoO4", "Pb(NO3)2", "PbWO4", "PrCl3", "RbBr", "RbCl", "RbF", "RbI", "RbNO2", "RbNO3",
    "RbC2H3O2", "Rb2CO3", "Rb2SO4", "Rb3AlF6", "SbBr3", "SbCl3", "SbCl5", "SbI3", "Sb2S3",
    "ScBr3", "ScCl3", "SmF3", "SnCl2", "SnS", "SrCl2", "SrF2", "Sr(NO3)2", "ThCl4", "ThF4",
    "TiCl4", "TiO2", "TlBr", "TlCl", "TlI", "TlNO3", "Tl2S", "Tl2SO4", "V2O5", "WO3", "YCl3",
    "YF3", "ZnBr2", "ZnCl2", "ZnCl4", "ZnO", "Zn(PO3)2", "ZnSO4", "ZrF4", "ZrO2",
};

const char* const CompositionTables::ALLOYING_FILLED_POLYMERS_STR[] = {
    "Filler",
};

// Entries before the last need a '-' between their two ends, since splitRange() cuts there.
const char* const CompositionTables::COMPOSITION_RANGE_STR[] = {
    "0 - 1.0", "0.1 - 1.0", "0.1 - 0.5", "0.5 - 1.0", "0.5 - 1.5", "1 - 3", "2 - 5", "4 - 6",
    "5 - 7", "6 - 8", "7 - 9", "8 - 10", "9 - 12", "10 - 14", "12 - 16", "14 - 18", "16 - 20",
    "18 - 22", "20 - 24", "22 - 26", "24 - 28", "26 - 30", "28 - 32", "30 - 34", "0.1 - 99.9",
    "Close",
};

// An index out of range counts as METAL. The three other classes are recognised by the full text,
// so a base spelt differently from its _STR constant would silently become a metal.
CompositionTables::BaseClass CompositionTables::baseClass(int base) {
  if (base < 0 || base >= NUM_BASES) return METAL;
  const char* b = BASE_ALLOY_STR[base];
  if (strcmp(b, GLASSES_STR) == 0) return GLASS;
  if (strcmp(b, SALTS_STR) == 0) return SALT;
  if (strcmp(b, FILLED_POLYMERS_STR) == 0) return FILLED_POLYMER;
  return METAL;
}

int CompositionTables::getNumItems(BaseClass c) {
  switch (c) {
    case GLASS: return NUM_GLASS_ITEMS;
    case SALT: return NUM_SALT_ITEMS;
    case FILLED_POLYMER: return NUM_FILLED_POLYMER_ITEMS;
    default: return NUM_METAL_ITEMS;
  }
}

// The lists have no end mark, so take the length from getNumItems() with the same class. Index 0
// is "--" except for filled polymers, where it is already a real item.
const char* const* CompositionTables::items(BaseClass c) {
  switch (c) {
    case GLASS: return ALLOYING_GLASS_STR;
    case SALT: return ALLOYING_SALT_STR;
    case FILLED_POLYMER: return ALLOYING_FILLED_POLYMERS_STR;
    default: return ALLOYING_ELMS_STR;
  }
}

// The result can be 0, so it must not be used as a divisor untested.
int CompositionTables::itemColumns(BaseClass c) {
  switch (c) {
    case GLASS: return 4;
    case SALT: return 12;
    case FILLED_POLYMER: return 0;
    default: return 9;
  }
}

int CompositionTables::rowsInUse(BaseClass c) {
  switch (c) {
    case GLASS:
    case SALT: return 4;
    case FILLED_POLYMER: return 1;
    default: return 8;
  }
}

// Base 8 gives "Fe-base", base 26 plain "Glasses". The range is tested here as well because
// baseClass() would report METAL for a bad index.
FXString CompositionTables::baseCaption(int base) {
  if (base < 0 || base >= NUM_BASES) return FXString();
  FXString caption = BASE_ALLOY_STR[base];
  if (baseClass(base) == METAL) caption += "-base";
  return caption;
}

// before(' ') returns the whole text when there is no space, so "Fe" finds 8, while "Filled" finds
// "Filled polymers" at 28. The full two-word name finds nothing, and letter case counts.
int CompositionTables::findBase(const FXString& word) {
  for (int i = 0; i < NUM_BASES; ++i) {
    FXString first = FXString(BASE_ALLOY_STR[i]).before(' ');
    if (first == word) return i;
  }
  return -1;
}

// Blanks around the text are dropped, so " nacl " finds "NaCl"; blank input gives -1.
int CompositionTables::findSalt(const FXString& typed) {
  FXString wanted = typed;
  wanted = FoxCompat::lowerCase(wanted.trim());
  if (wanted.empty()) return -1;
  for (int i = 0; i < NUM_SALT_ITEMS; ++i)
    if (FoxCompat::lowerCase(ALLOYING_SALT_STR[i]) == wanted) return i;
  return -1;
}

// "SiO2" gives "Si", while "K2O" and "KBr" give "K". The length test comes first so that
// formula[1] exists; an empty formula gives an empty string.
FXString CompositionTables::leadingSymbol(const FXString& formula) {
  if (formula.length() >= 2 && formula[1] >= 'a' && formula[1] <= 'z') return formula.left(2);
  return formula.left(1);
}

// Entry 1, "0.1 - 1.0", gives "0.1" and "1.0". On false the outputs are left untouched; on success
// both pointers are written without a null test.
bool CompositionTables::splitRange(int entry, FXString* minimum, FXString* maximum) {
  if (entry < 0 || entry >= NUM_RANGES - 1) return false;
  const FXString r = COMPOSITION_RANGE_STR[entry];
  *minimum = r.before('-');
  minimum->trim();
  *maximum = r.after('-');
  maximum->trim();
  return true;
}

// The table of the 103 element symbols.  Element index = atomic number - 1;
// the same index addresses the element's record in the material array and
// its entry in the atomic-weight array.
#pragma once

#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class Elements {
public:
  static constexpr int NUM_ELEMENTS = 103;

  static constexpr TextConstant ELEMENT_SYMBOLS[NUM_ELEMENTS] = {
      "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
      "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
      "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
      "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
      "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
      "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
      "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};

  /// True for an element index 0 to 102.
  static bool isValidIndex(int index) { return index >= 0 && index < NUM_ELEMENTS; }

  /// The symbol of an element index, or "" outside 0 to 102.
  static FXString getSymbol(int index);

  /// The index whose symbol equals the text exactly (case included), or -1.
  static int findSymbol(const FXString& symbol);
};

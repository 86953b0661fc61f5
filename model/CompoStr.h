// Composition texts: the one format in which every material's composition
// is written, and the builder that writes it from element lists or from the
// names of compound mixtures.
//
// Format: entries "amount symbol" joined by ", " and closed by a blank and a
// unit marker; two representations of one composition are joined by " or ",
// weight per cent first; an optional molecular-weight part ", MW = value
// g/mol" ends the text.  Literal compositions may also write a range
// "(17-19) Cr", a maximum "0.08 C max" and a balance "bal. Fe".
#pragma once

#include "notes/TextConstant.h"
#include "widgets/FoxCompat.h"

class CompoStr {
public:
  static constexpr TextConstant WT_PERCENT_STR{"(wt %)"};
  static constexpr TextConstant AT_PERCENT_STR{"(at %)"};
  static constexpr TextConstant MOL_PERCENT_STR{"(mol %)"};
  static constexpr TextConstant OR_CONNECTION_STR{" or "};
  static constexpr TextConstant COMPO_ERROR{"unknown compo error"};
  static constexpr TextConstant MW_LEAD_STR{"MW ="};
  static constexpr TextConstant MW_UNITS_STR{"g/mol"};
  static constexpr TextConstant BALANCE{"bal."};
  static constexpr int NUM_DECIMALS_IN_ATMOMIC_WEIGHT = 4;

  // Family tags appended to a material's element-family text.
  static constexpr TextConstant COMPLEX_OXIDES_FAMILY{"COMPLEX_OXIDES"};
  static constexpr TextConstant GLASSES_FAMILY{"GLASSES"};
  static constexpr TextConstant SALTS_FAMILY{"SALTS"};
};

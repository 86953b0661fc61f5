// The binary salt mixtures' texts as their sources state them, where the
// data had once mended them: the 50 CdCl2 - 50 CsCl melt's resistivity /
// conductivity pair, a hundred times a melt of these salts, and the element
// family of the separator before the mercury(II) bromide group, which names
// iodine; the review's 56 KNO3 - 44 NaNO3 melt as printed and the
// 2 B2O3 - 98 NaCl melt as its table names it.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::Field;
using StatedTextTable::RecordField;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefine2SaltMixP099", 7129, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 1, -1, 0, "1.71459828E+03x - 1.00892615E+01"},
    {"zDefine2SaltMixP099", 7129, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "1.71459828E+03x - 1.00892615E+01"},
    // the review's 56 KNO3 - 44 NaNO3 melt as printed; the 2 B2O3 - 98 NaCl melt's composition
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::DENSITY, 1, -1, 0,
     "-9.787358220803E-03x + 1.213379717441E+01"},
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::DL_L, 1, -1, 0,
     "2.002475695605E-12x4 - 4.259305545134E-09x3 + 3.900169586514E-06x2 - 1.264916586161E-03x + 5.975023336094E-02"},
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::CTE, 1, -1, 0,
     "8.009902782420E-12x3 - 1.277791663540E-08x2 + 7.800339173028E-06x - 1.264916586161E-03"},
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::MTE, 1, -1, 0,
     "1.790981140896E-12x3 - 2.766106016934E-09x2 + 1.901361143004E-06x - 3.309845929680E-05"},
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::VISCOSITY, 1, -1, 0,
     "3.126241191560E-06x2 - 9.287473599984E-03x + 3.254378309558E+00"},
    {"zDefine2SaltMixP222", 18862, Field::EQUATION, P::THERMAL_DIFFUSIVITY, 1, -1, 0,
     "2.614424226379E-09x2 - 1.421471763708E-06x + 5.684790143562E-04"},
    {"zDefine2SaltMixP045", 8642, Field::COMPOSITION, 0, 0, -1, 0,
     "2.37 CC(B2O3)CC, 97.63 NaCl (wt %) or 2 CC(B2O3)CC, 98 NaCl (mol %) or 0.737 B, 1.64 O, 38.4 Na, 59.22 Cl (wt %) or 1.94 B, 2.91 O, 47.57 Na, 47.57 Cl (at %), MW = 58.67 g/mol"},
};
const StatedTextTable::RecordRow RECORD_TEXTS[] = {
    {"zDefine2SaltMixP018", 8526, RecordField::SEPARATOR_FAMILY, 0, 0, 0, "SALTS Cs Ag N O Hg I AgNO3 CsNO3 HgBr2"},
    {"zDefine2SaltMixP045", 8642, RecordField::FULL_NAME, 0, 0, 0, "CC(2 B2O3 - 98 NaCl)CC (mol %)"},
};
// clang-format on

}  // namespace

TEST(SaltMix2StatedTexts, RecordsStoreTheTextsTheirSourcesState) {
  StatedTextTable::expectStored(TEXTS);
  StatedTextTable::expectStored(RECORD_TEXTS);
}

// The Sumita optical glasses of zDefineGlassesP233, no separator: the phosphate crowns K-PSK400, K-PSK500 and K-PSKn2
// and the lead-free dense flints K-SFLD1 to K-SFLD6 of the maker's sheet; the thermal values of K-PSK400 and K-PSK500
// alone; K-SFLD2 and K-SFLD5 without index against temperature, their index to 1014 nm; K-PSKn2, K-SFLD5 and K-SFLD6
// at 25 and 10 mm.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long PSK400 = 14367, PSK500 = 14368, PSKN2 = 14369, SFLD1 = 14370, SFLD2 = 14371, SFLD4 = 14372, SFLD5 = 14373,
           SFLD6 = 14374;

const Glasses& classP233() { return sumitaClass(233); }

// clang-format off
const SumitaRow ROWS[] = {
    {{PSK400, "Sumita K-PSK400", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PSK500, "Sumita K-PSK500", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{PSKN2, "Sumita K-PSKn2", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{SFLD1, "Sumita K-SFLD1", 10, 4}, 404, 1548.1, 10, 3, false, 3, true},
    {{SFLD2, "Sumita K-SFLD2", 7, 4}, 404, 1014, 10, 3, false, 0, true},
    {{SFLD4, "Sumita K-SFLD4", 10, 4}, 404, 1548.1, 10, 3, false, 3, true},
    {{SFLD5, "Sumita K-SFLD5", 7, 4}, 404, 1014, 25, 10, false, 0, true},
    {{SFLD6, "Sumita K-SFLD6", 10, 4}, 404, 1548.1, 25, 10, false, 3, true}};
// clang-format on

// The supplied glasses as in zDefineGlassesP232; the curves against temperature up to the sheet's 1.6E-04 below the
// index at 20 C.
const SumitaNear SUPPLIED = {1.6e-4, 4e-4, 3.1e-5, 0.02, 0.05, 1e-5};

TEST(GlassesP233_Sumita, AppendsEightGlassesOfTheSheetsLayout) {
  const Glasses& g = classP233();
  std::map<long, SumitaNear> near;
  for (const SumitaRow& r : ROWS) near[r.count.uid] = SUPPLIED;
  const SetCounts total = expectSumitaRows(g, ROWS, 0, near);
  EXPECT_EQ(74, total.curves);
  EXPECT_EQ(38, total.singles);
  for (const SumitaRow& r : ROWS) expectSumitaSheetRules(g, r.count.uid);
}

// The thinner sample the clearer in the supplied curves, as clear on the plateau of 0.998; the thicknesses' labels.
TEST(GlassesP233_Sumita, Transmission) {
  const Glasses& g = classP233();
  expectSumitaTransmissionRows(g, ROWS, PSK400, 350, true);
  for (long uid : {PSKN2, SFLD5, SFLD6}) {
    EXPECT_EQ("LL(25 mm)LL thick", g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0));
    EXPECT_EQ("LL(10 mm)LL thick", g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1));
  }
}

}  // namespace

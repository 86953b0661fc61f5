// The Sumita optical glasses of zDefineGlassesP226, no separator: the lanthanum flint K-LaFn11 and the lanthanum
// crowns K-LaK6 to K-LaK12, each of the full layout of zDefineGlassesP221 without thermal values, the transmission at
// 25 and 10 mm tied together by Beer-Lambert; K-LaK9 and K-LaK10 of one expansion and densities of their own.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LAFN11 = 14315, LAK6 = 14316, LAK7 = 14317, LAK8 = 14318, LAK9 = 14319, LAK10 = 14320, LAK11 = 14321,
           LAK12 = 14322;

const Glasses& classP226() { return sumitaClass(226); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LAFN11, "Sumita K-LaFn11", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK6, "Sumita K-LaK6", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK7, "Sumita K-LaK7", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK8, "Sumita K-LaK8", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK9, "Sumita K-LaK9", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK10, "Sumita K-LaK10", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK11, "Sumita K-LaK11", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK12, "Sumita K-LaK12", 10, 4}, 365, 1548.1, 25, 10, false, 3, true}};
// clang-format on

TEST(GlassesP226_Sumita, AppendsEightGlassesOfTheFilesLayout) {
  // K-LaFn11's own transmission keeps Beer-Lambert within 0.06 in the edge.
  const SetCounts total = expectSumitaRows(classP226(), ROWS, 0, {{LAFN11, {7e-5, 4e-4, 2e-5, 0.01, 0.06}}});
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(32, total.singles);
  // Transmission from 0.001 to 0.999, a fraction.
  for (const SumitaRow& r : ROWS) expectSumitaTransmissionWithin(classP226(), r.count.uid, 0.001, 0.999);
}

// K-LaK9 and K-LaK10: one dL/L, mean CTE and CTE, as the file gives them, and densities of their own.
TEST(GlassesP226_Sumita, LaK9AndLaK10ShareTheirExpansion) {
  const Glasses& g = classP226();
  for (int p : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ(str(g.at(LAK9, p, 0).getEquation(0)), str(g.at(LAK10, p, 0).getEquation(0))) << p;
  EXPECT_NE(str(g.at(LAK9, P::DENSITY, 0).getEquation(0)), str(g.at(LAK10, P::DENSITY, 0).getEquation(0)));
  EXPECT_GT(std::fabs(DataChecker::value(g.at(LAK9, P::DENSITY, 0), P::DENSITY, 293) -
                      DataChecker::value(g.at(LAK10, P::DENSITY, 0), P::DENSITY, 293)),
            0.005);
}

// The transmission: K-LaFn11's 0.996 at 25 mm from 700 to 1060 nm, the file's constant; K-LaK6's twelve zones at
// both thicknesses; first breakpoints from 280 nm (K-LaK11, 10 mm) to 350 nm (K-LaFn11, 25 mm); the thinner sample
// the clearer.
TEST(GlassesP226_Sumita, Transmission) {
  const Glasses& g = classP226();
  expectSumitaFlat(g, LAFN11, 0, 700, 1060, 0.996, 1e-8);
  for (int q = 0; q < 2; ++q) EXPECT_EQ(12, g.at(LAK6, P::TRANSMISSION_VS_WL, q, 0).getNumOfEqu()) << q;
  const SumitaStarts starts = expectSumitaTransmissionRows(g, ROWS, LAFN11);
  EXPECT_EQ(280, starts.lowest);
  EXPECT_EQ(280, g.at(LAK11, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
  EXPECT_EQ(350, starts.highest);
  EXPECT_EQ(350, g.at(LAFN11, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
}

}  // namespace

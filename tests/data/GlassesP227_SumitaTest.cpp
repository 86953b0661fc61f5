// The Sumita optical glasses of zDefineGlassesP227, no separator, in the data file's order (K-LaKn2 and K-LaKn7
// before K-LaKn12 and K-LaKn14): the lanthanum crowns K-LaK13 to K-LaKn14 and the dense flint K-LaSFn1 of the layout
// of zDefineGlassesP221 without thermal values; K-LaK13 and K-LaKn12 without curves against temperature, their index
// to 1014 nm; K-LaK13's 10 mm transmission its 25 mm zones from 330 nm.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LAK13 = 14323, LAK14 = 14324, LAK18 = 14325, LAKN12 = 14326, LAKN14 = 14327, LAKN2 = 14328, LAKN7 = 14329,
           LASFN1 = 14330;

const Glasses& classP227() { return sumitaClass(227); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LAK13, "Sumita K-LaK13", 7, 4}, 365, 1014, 25, 10, false, 0, true},
    {{LAK14, "Sumita K-LaK14", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAK18, "Sumita K-LaK18", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAKN2, "Sumita K-LaKn2", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAKN7, "Sumita K-LaKn7", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAKN12, "Sumita K-LaKn12", 7, 4}, 365, 1014, 25, 10, false, 0, true},
    {{LAKN14, "Sumita K-LaKn14", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN1, "Sumita K-LaSFn1", 10, 4}, 365, 1548.1, 25, 10, false, 3, true}};
// clang-format on

TEST(GlassesP227_Sumita, AppendsEightGlassesInTheFilesOrder) {
  // K-LaK13's two thicknesses, one curve from 330 nm as the file gives them, keep Beer-Lambert only within 0.05, and
  // within 0.35 in the edge.
  const SetCounts total = expectSumitaRows(classP227(), ROWS, 0, {{LAK13, {7e-5, 4e-4, 2e-5, 0.05, 0.35}}});
  EXPECT_EQ(74, total.curves);
  EXPECT_EQ(32, total.singles);
  // Transmission from 0.001 to 0.999, a fraction.
  for (const SumitaRow& r : ROWS) expectSumitaTransmissionWithin(classP227(), r.count.uid, 0.001, 0.999);
}

// K-LaK13: the 10 mm curve the 25 mm one's nine zones on the same breakpoints from 330 nm, one first zone from 320
// nm before them; its constant 0.998 from 800 to 1060 nm and 0.99 from 460 to 500 nm, a zone of squared and linear
// terms of the order of 1E-18 and 1E-15.  In the other glasses the 10 mm curve lies above the 25 mm one.
TEST(GlassesP227_Sumita, Transmission) {
  const Glasses& g = classP227();
  const BlockOfData &t25 = g.at(LAK13, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(LAK13, P::TRANSMISSION_VS_WL, 1, 0);
  ASSERT_EQ(9, t25.getNumOfEqu());
  ASSERT_EQ(10, t10.getNumOfEqu());
  EXPECT_EQ(320, t10.getTemperature(0));
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(str(t25.getEquation(k)), str(t10.getEquation(k + 1))) << k;
    EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k + 1)) << k;
  }
  for (int q = 0; q < 2; ++q) {
    expectSumitaFlat(g, LAK13, q, 800, 1060, 0.998, 1e-9);
    expectSumitaFlat(g, LAK13, q, 460, 500, 0.99, 1e-9);
  }
  for (const SumitaRow& r : ROWS) {
    if (r.count.uid != LAK13) expectSumitaThinnerClearer(g, r.count.uid, 350);
  }
  EXPECT_EQ(7, g.at(LASFN1, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(12, g.at(LAK18, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
}

}  // namespace

// The Sumita optical glasses of zDefineGlassesP229, no separator: the lanthanum dense flints K-LaSFn10 to K-LaSFn23
// and the dense crown K-LaSKn1 of the full layout of zDefineGlassesP221 without thermal values; the index of
// K-LaSFn14, K-LaSFn17, K-LaSFn21 and K-LaSFn22 from 404 nm; K-LaSFn17 to K-LaSFn23 at 10 and 3 mm, the others at 25
// and 10 mm.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LASFN10 = 14339, LASFN14 = 14340, LASFN16 = 14341, LASFN17 = 14342, LASFN21 = 14343, LASFN22 = 14344,
           LASFN23 = 14345, LASKN1 = 14346;

const Glasses& classP229() { return sumitaClass(229); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LASFN10, "Sumita K-LaSFn10", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN14, "Sumita K-LaSFn14", 10, 4}, 404, 1548.1, 25, 10, false, 3, true},
    {{LASFN16, "Sumita K-LaSFn16", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN17, "Sumita K-LaSFn17", 10, 4}, 404, 1548.1, 10, 3, false, 3, true},
    {{LASFN21, "Sumita K-LaSFn21", 10, 4}, 404, 1548.1, 10, 3, false, 3, true},
    {{LASFN22, "Sumita K-LaSFn22", 10, 4}, 404, 1548.1, 10, 3, false, 3, true},
    {{LASFN23, "Sumita K-LaSFn23", 10, 4}, 365, 1548.1, 10, 3, false, 3, true},
    {{LASKN1, "Sumita K-LaSKn1", 10, 4}, 365, 1548.1, 25, 10, false, 3, true}};
// clang-format on

TEST(GlassesP229_Sumita, AppendsEightGlassesOfTheFilesLayout) {
  const Glasses& g = classP229();
  const SetCounts total = expectSumitaRows(g, ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(32, total.singles);
  // Transmission from 0.001 to 0.999, a fraction.
  for (const SumitaRow& r : ROWS) expectSumitaTransmissionWithin(g, r.count.uid, 0.001, 0.999);
  EXPECT_DOUBLE_EQ(100, DataChecker::value(g.at(LASFN10, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15));
  EXPECT_DOUBLE_EQ(0.3, DataChecker::value(g.at(LASFN17, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15));
}

// The transmission: K-LaSFn10's 0.93 at 25 mm from 1060 to 1500 nm, the file's constant; K-LaSKn1's ten 10 mm zones
// from 290 nm, the class's lowest start; K-LaSFn21 and K-LaSFn22 of one set of 10 mm breakpoints from 360 nm, the
// highest start, and texts of their own; the thinner sample the clearer in the
// supplied curves.
TEST(GlassesP229_Sumita, Transmission) {
  const Glasses& g = classP229();
  expectSumitaFlat(g, LASFN10, 0, 1060, 1500, 0.93, 1e-8);
  const BlockOfData& t = g.at(LASKN1, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(10, t.getNumOfEqu());
  EXPECT_EQ(10, g.at(LASFN16, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  const SumitaStarts starts = expectSumitaTransmissionRows(g, ROWS, LASFN10);
  EXPECT_EQ(290, starts.lowest);
  EXPECT_EQ(290, t.getTemperature(0));
  EXPECT_EQ(360, starts.highest);
  expectSumitaSameBreaksOwnTexts(g, LASFN21, LASFN22, 0);
  EXPECT_EQ(360, g.at(LASFN21, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
}

}  // namespace

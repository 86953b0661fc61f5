// The Sumita optical glasses of zDefineGlassesP228, no separator: the lanthanum dense flints K-LaSFn2 to K-LaSFn9 of
// the full layout of zDefineGlassesP221 without thermal values; K-LaSFn8 and K-LaSFn8W two glasses of one code, every
// value their own; K-LaSFn3 and K-LaSFn8W at 10 and 3 mm, the others at 25 and 10 mm.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LASFN2 = 14331, LASFN3 = 14332, LASFN4 = 14333, LASFN6 = 14334, LASFN7 = 14335, LASFN8 = 14336,
           LASFN8W = 14337, LASFN9 = 14338;

const Glasses& classP228() { return sumitaClass(228); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LASFN2, "Sumita K-LaSFn2", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN3, "Sumita K-LaSFn3", 10, 4}, 365, 1548.1, 10, 3, false, 3, true},
    {{LASFN4, "Sumita K-LaSFn4", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN6, "Sumita K-LaSFn6", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN7, "Sumita K-LaSFn7", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN8, "Sumita K-LaSFn8", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LASFN8W, "Sumita K-LaSFn8W", 10, 4}, 365, 1548.1, 10, 3, false, 3, true},
    {{LASFN9, "Sumita K-LaSFn9", 10, 4}, 365, 1548.1, 25, 10, false, 3, true}};
// clang-format on

TEST(GlassesP228_Sumita, AppendsEightGlassesOfTheFilesLayout) {
  const SetCounts total = expectSumitaRows(classP228(), ROWS, 2);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(32, total.singles);
  // Transmission from 0.001 to 0.999, a fraction.
  for (const SumitaRow& r : ROWS) expectSumitaTransmissionWithin(classP228(), r.count.uid, 0.001, 0.999);
}

// K-LaSFn8 and K-LaSFn8W: one code in both places, their own values: both CTEs 6.84E-06/K at 293 K, K-LaSFn8's
// rising to 1.16E-05/K at 573 K, K-LaSFn8W's to 1.02E-05/K; 4.90 against 4.88 g/cm^3; indices within 2E-04.
TEST(GlassesP228_Sumita, LaSFn8AndLaSFn8WShareOnlyTheirCode) {
  const Glasses& g = classP228();
  const Material &a = g.byId(LASFN8), &b = g.byId(LASFN8W);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_NE(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(0u, str(a.getMaterialNote()).find(str(ConstantsForRefractiveIndexData::getGlassCodeStr("835427"))));
  EXPECT_NE(a.getTg(), b.getTg());
  auto at = [&](long uid, int p, double x, int o = -1) { return DataChecker::value(g.at(uid, p, 0, o), p, x); };
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_NE(at(LASFN8, p, 293.15), at(LASFN8W, p, 293.15)) << p;
  EXPECT_NEAR(6.84e-6, at(LASFN8, P::CTE, 293), 5e-9);
  EXPECT_NEAR(6.84e-6, at(LASFN8W, P::CTE, 293), 5e-9);
  EXPECT_NEAR(1.16e-5, at(LASFN8, P::CTE, 573), 5e-8);
  EXPECT_NEAR(1.02e-5, at(LASFN8W, P::CTE, 573), 5e-8);
  EXPECT_NEAR(4.90, at(LASFN8, P::DENSITY, 293.15), 5e-3);
  EXPECT_NEAR(4.88, at(LASFN8W, P::DENSITY, 293.15), 5e-3);
  for (double wl = 400; wl <= 1500; wl += 50) {
    EXPECT_NEAR(at(LASFN8, P::REFRACTIVE_INDEX_VS_WL, wl, 0), at(LASFN8W, P::REFRACTIVE_INDEX_VS_WL, wl, 0), 2e-4)
        << wl;
  }
  EXPECT_NE(str(g.at(LASFN8, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getEquation(0)),
            str(g.at(LASFN8W, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getEquation(0)));
}

// The transmission: K-LaSFn2's constant zones from 550 to 1500 nm, 0.99807 at 25 mm and 0.99806 at 10 mm; K-LaSFn7's
// last zone from 1060 to 2000 nm; first breakpoints from 310 to 340 nm; the thinner sample the clearer in the
// supplied curves.
TEST(GlassesP228_Sumita, Transmission) {
  const Glasses& g = classP228();
  expectSumitaFlat(g, LASFN2, 0, 550, 1500, 0.9980714311, 1e-9);
  expectSumitaFlat(g, LASFN2, 1, 550, 1500, 0.9980555323, 1e-9);
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& t = g.at(LASFN7, P::TRANSMISSION_VS_WL, q, 0);
    EXPECT_EQ(1060, t.getTemperature(t.getNumOfEqu() - 1)) << q;
  }
  const SumitaStarts starts = expectSumitaTransmissionRows(g, ROWS, LASFN2);
  EXPECT_EQ(310, starts.lowest);
  EXPECT_EQ(340, starts.highest);
  EXPECT_EQ(340, g.at(LASFN2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(320, g.at(LASFN2, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
}

}  // namespace

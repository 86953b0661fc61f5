// The molybdenum silicides (zDefineSilicidesP03): a separator first, the
// heat-capacity pairs, MoSi2's resistivity pair and single-crystal yield,
// and the axis sets of the Mo5Si3 family.
#include <gtest/gtest.h>

#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& molybdenum() {
  static const Silicides s(3, 3, 35, 7);
  return s;
}

}  // namespace

TEST(SilicidesP03, RecordsAndSetCounts) {
  const Silicides& r = molybdenum();
  expectRecordsAndSets(r, {-1, 2609, 15737, 2610, 2611, 2612, 2613}, {0, 15, 2, 16, 14, 14, 10});
  EXPECT_EQ(0.0, r.byId(2611).getMolecularWeight());
  EXPECT_EQ(2473.15, r.byId(2613).getTmp());
  expectHeatCapacityPairs(r, {{2609, 1, "948"}, {15737, 1, "970"}, {2610, 1, "948"}});
}

// MoSi2: the conductivity is the resistivity's text, read as its
// reciprocal; the 1% Nb crystal's yield carries its tested composition and
// both yields the test strain rate.
TEST(SilicidesP03, MolybdenumDisilicide) {
  const Silicides& r = molybdenum();
  const BlockOfData& res = r.at(2609, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& con = r.at(2609, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0)));
  EXPECT_EQ("", str(res.note));
  for (double T : {300.0, 1000.0, 1700.0})
    EXPECT_NEAR(1.0 / valueAt(res, P::ELECTRICAL_RESISTIVITY, T), valueAt(con, P::ELECTRICAL_CONDUCTIVITY, T),
                1e-9 * valueAt(con, P::ELECTRICAL_CONDUCTIVITY, T));
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(0.0001,
              r.at(2609, P::COMP_YIELD_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("", str(r.at(2609, P::COMP_YIELD_STRENGTH, 0, 0).getComposition()));
  EXPECT_NE(std::string::npos,
            str(r.at(2609, P::COMP_YIELD_STRENGTH, 0, 1).getComposition()).find("33 Mo, 66 Si, 1 Nb (at %)"));
}

// The Mo5Si3 family's axis sets; Mo5Si3's density text, with its
// three-digit exponent, reads 8.243963 as its constant term.
TEST(SilicidesP03, Mo5Si3Family) {
  const Silicides& r = molybdenum();
  for (long uid : {2610, 2611, 2612, 2613}) expectAxisSets(r, uid);
  const BlockOfData& rho = r.at(2610, P::DENSITY, 0);
  EXPECT_NEAR(8.243963 - 1.607425e-4 * 293 - 7.909278e-8 * 293 * 293, valueAt(rho, P::DENSITY, 293.0), 1e-9);
}

// The casting alloys 206.0 and 208.0 of one class, no separator: identity
// and data-set counts, the handbook's expansion groups, 206.0's melt of
// the Al-4 Cu alloy and the specific heat and diffusivity of its T6
// castings, and 208.0's elastic constants.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace AlAlloysTest;

namespace {

constexpr long A206 = 2954, A208 = 95;

/// The class's two records, loaded on their own at index 1160.
const Grades& p57() {
  static const Grades g(57, 57, 1160, 2);
  return g;
}
const Material& alloy206() { return p57().record(0); }
const Material& alloy208() { return p57().record(1); }

}  // namespace

// 206.0 with the larger unique ID first, then 208.0, each with its UNS
// number, composition, solidus and liquidus and only curves in the default
// version history.
TEST(AlAlloysP57, TheRecords) {
  const Grades& g = p57();
  ASSERT_EQ(g.start() + 2, g.end());
  expectRecord(
      alloy206(),
      {A206,
       "206.0",
       {{0, "A02060"}},
       "",
       "bal. Al, (4.2-5) Cu, (0.15-0.35) Mg, (0.2-0.5) Mn, (0.15-0.3) Ti, 0.1 Si max, 0.15 Fe max, 0.05 Ni max (wt %)",
       843.15,
       923.15,
       10});
  expectRecord(alloy208(), {A208,
                            "208.0",
                            {{0, "A02080"}},
                            "",
                            "bal. Al, (3.5-4.5) Cu, (2.5-3.5) Si, 1.2 Fe max, 1 Zn max, 0.5 Mn max, 0.35 Ni max, 0.25 "
                            "Ti max, 0.1 Mg max (wt %)",
                            793.15,
                            898.15,
                            8});
  EXPECT_EQ(8, expectDefaultCurvesOnly(alloy206()));
  EXPECT_EQ(8, expectDefaultCurvesOnly(alloy208()));
  const PropertySets sets206[] = {{DLL, 2}, {CTE, 2}, {RHO, 2}, {MTE, 2}, {CP, 1}, {DIF, 1}};
  EXPECT_EQ(10, expectSetsPerProperty(alloy206(), sets206));
  const PropertySets sets208[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}};
  EXPECT_EQ(8, expectSetsPerProperty(alloy208(), sets208));
  EXPECT_EQ("2954|9|0|0", str(p57().at(A206, CP, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2954|25|0|0", str(p57().at(A206, DIF, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2954|24|1|-1", str(p57().at(A206, RHO, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("95|3|0|-1", str(p57().at(A208, E, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion groups from 293 K to 300 C with their notes (the
// mean coefficient of 206.0 interpolated, 208.0's without a note) and the
// densities they give, the source's within 2.5e-4 g/cm3.
TEST(AlAlloysP57, TheExpansionGroups) {
  expectCastExpansion(alloy206(), 573.16, 2.798, 2.5e-4);
  expectCastExpansion(alloy208(), 573.16, 2.790, 2.5e-4);
  const std::string byMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const std::string interpolated = "interpolated between $$20C$$ and $$100C$$, data for 206.0";
  EXPECT_EQ(interpolated + ", " + byMte, str(p57().at(A206, DLL, 0).getNote()));
  EXPECT_EQ(interpolated + ", " + byMte, str(p57().at(A206, CTE, 0).getNote()));
  EXPECT_EQ(interpolated, str(p57().at(A206, MTE, 0).getNote()));
  EXPECT_EQ(byMte, str(p57().at(A208, DLL, 0).getNote()));
  EXPECT_EQ(byMte, str(p57().at(A208, CTE, 0).getNote()));
  EXPECT_EQ("", str(p57().at(A208, MTE, 0).getNote()));
  for (const Material* m : {&alloy206(), &alloy208()}) {
    const BlockOfData* rho = DataTest::dataSet(*m, RHO, 0, -1);
    ASSERT_TRUE(rho);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho->getNote()));
    for (int p : {DLL, CTE, MTE}) {
      EXPECT_EQ(str(rho->getReference()), str(DataTest::dataSet(*m, p, 0, -1)->getReference())) << p;
    }
  }
  EXPECT_NEAR(0.00692, valueAt(p57().at(A206, DLL, 0), DLL, 573.16), 1e-5);
}

// 206.0's melt from 922 K, just below its liquidus, to 1300 K: the Al-4 Cu
// alloy's four sets with that composition and one reference, the density
// falling; the T6 castings' specific heat and diffusivity, their phase and
// orientation named apart from the solid's, the diffusivity in two pieces
// that meet at 590 K.
TEST(AlAlloysP57, MeltAndThermalDataOf206) {
  const Material& m = alloy206();
  const BlockOfData& rho = p57().at(A206, RHO, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, RHO, 1)));
  for (int p : {RHO, DLL, MTE, CTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = p57().at(A206, p, 1);
    EXPECT_EQ("bal. Al, 4 Cu (wt %)", str(d.getComposition()));
    EXPECT_EQ(922, d.getTemperature(0));
    EXPECT_EQ(1300, lastBreakpoint(d));
    EXPECT_EQ(p == DLL || p == MTE ? 922.0 : 0.0, d.getRefTemperatureK());
    EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
    EXPECT_EQ(p == RHO ? "" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, 0)));
  }
  EXPECT_LT(rho.getTemperature(0), m.getTliq());
  EXPECT_NEAR(2.426, valueAt(rho, RHO, 922), 5e-4);
  EXPECT_NEAR(2.306, valueAt(rho, RHO, 1300), 5e-4);
  for (int p : {CP, DIF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = p57().at(A206, p, 0, 0);
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ("casting", str(DataTest::orientationLabel(m, p, 0, 0)));
    EXPECT_EQ(0u, str(d.getNote()).find("T6 temper, solution treated at $$530C$$ 5 h, "));
    EXPECT_EQ(str(p57().at(A206, CP, 0, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(723.16, lastBreakpoint(d));
  }
  const BlockOfData& dif = p57().at(A206, DIF, 0, 0);
  ASSERT_EQ(2, dif.getNumOfEqu());
  EXPECT_EQ(590, dif.getTemperature(1));
  expectPiecesJoin(dif, DIF, 1e-3);
  EXPECT_NEAR(0.6887, valueAt(dif, DIF, 590), 1e-3);
  EXPECT_NEAR(0.6142, valueAt(dif, DIF, 293), 1e-3);
  EXPECT_NEAR(0.6559, valueAt(dif, DIF, 723.16), 1e-3);
}

// 208.0's elastic constants from 0 K to 500 C: 78.81 GPa at 0 K and 36.58
// at 500 C, the shear and bulk modulus E / (2 (1 + v)) and E / (3 (1 - 2 v))
// of the modulus and Poisson's ratio within 0.3% (the source's texts).
TEST(AlAlloysP57, ElasticConstantsOf208) {
  expectModuliRelated(alloy208(), 0.003);
  EXPECT_NEAR(78.81334, valueAt(p57().at(A208, E, 0), E, 0), 1e-6);
  EXPECT_NEAR(36.58, valueAt(p57().at(A208, E, 0), E, 773.16), 0.01);
  EXPECT_EQ(0u, str(p57().at(A208, E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(0u, str(p57().at(A208, p, 0).getReference()).find("temperature dependence from ")) << p;
  }
}

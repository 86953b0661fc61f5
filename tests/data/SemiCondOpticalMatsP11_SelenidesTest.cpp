// zDefineSemiCondOpticalMatsP11: a separator, then the silver, copper and
// cadmium selenides: the chalcopyrites along their axes, CdCr2Se4's
// constant mean coefficient, the copper arsenic selenides' solid and melt
// conductivities and AgGaSe2's transmission; their values against
// well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "model/NoteAndReference.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(11, 11, 40, 10);
  return run;
}

const long AGGASE2 = 2560, AGINSE2 = 2563, CDCR2SE4 = 2531, CUALSE2 = 2545, CUASSE2 = 16375, CUGASE2 = 2547,
           CUINSE2 = 2550, CU3ASSE4 = 2552, CUGAINSE2 = 2558;

TEST(SemiCondOpticalMatsP11_Selenides, AppendsASeparatorAndNineSelenides) {
  const Mats& run = selenides();
  expectRecordIdsAndSets(run, {-1, AGGASE2, AGINSE2, CDCR2SE4, CUALSE2, CUASSE2, CUGASE2, CUINSE2, CU3ASSE4, CUGAINSE2},
                         {0, 16, 10, 4, 10, 3, 10, 10, 3, 9});
  EXPECT_EQ("", str(run.record(0).getElementFamily()));
  EXPECT_NEAR(851 + 273.15, run.byId(AGGASE2).getTmp(), 1e-9);
  EXPECT_EQ(str(run.byId(CUASSE2).getElementFamily()), str(run.byId(CU3ASSE4).getElementFamily()));
  // The mixed crystal's composition carries no molecular weight.
  EXPECT_EQ(0.0, run.byId(CUGAINSE2).getMolecularWeight());
  for (long uid : {AGGASE2, AGINSE2, CDCR2SE4, CUALSE2, CUASSE2, CUGASE2, CUINSE2, CU3ASSE4})
    EXPECT_GT(run.byId(uid).getMolecularWeight(), 100.0) << uid;
}

// The chalcopyrites: the polycrystal (2a + c) / 3 of the axes, every dL/L
// zero at 293 K, the density following the polycrystal's expansion.
TEST(SemiCondOpticalMatsP11_Selenides, ChalcopyriteAxesAndDensities) {
  const Mats& run = selenides();
  struct Crystal {
    long uid;
    double lo, hi, rho293;
  };
  const Crystal crystals[] = {{AGGASE2, 293, 751, 5.71},   {AGINSE2, 293, 751, 5.81},   {CUALSE2, 85, 650, 4.70},
                              {CUGASE2, 85, 958.16, 5.57}, {CUINSE2, 85, 958.16, 5.77}, {CUGAINSE2, 293, 715, 0}};
  for (const Crystal& c : crystals) {
    SCOPED_TRACE(c.uid);
    expectPolycrystalAveragesAxes(run, c.uid, {c.lo + 10, 0.5 * (c.lo + c.hi), c.hi});  // away from dL/L = 0
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(0.0, valueAt(run.at(c.uid, P::DL_L, 0, o), P::DL_L, 293), 1e-10) << o;
      EXPECT_EQ(c.hi, run.at(c.uid, P::CTE, 0, o).getTemperature(1)) << o;
    }
    if (c.rho293 == 0) {
      EXPECT_EQ(nullptr, run.find(c.uid, P::DENSITY, 0));
      continue;
    }
    const BlockOfData& rho = run.at(c.uid, P::DENSITY, 0);
    EXPECT_NEAR(c.rho293, valueAt(rho, P::DENSITY, 293), 1e-5);
    const BlockOfData& poly = run.at(c.uid, P::DL_L, 0, 0);
    EXPECT_NEAR(c.rho293 / std::pow(1 + valueAt(poly, P::DL_L, c.hi), 3), valueAt(rho, P::DENSITY, c.hi), 2e-3);
  }
  // CuGaSe2 and CuInSe2 cite both copper selenide sources.
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  for (long uid : {CUGASE2, CUINSE2})
    EXPECT_NE(std::string::npos, str(run.at(uid, P::DENSITY, 0).getReference()).find(separator)) << uid;
  // AgGaSe2's c axis shrinks as it warms.
  EXPECT_LT(valueAt(run.at(AGGASE2, P::CTE, 0, 2), P::CTE, 500), 0.0);
}

// CdCr2Se4: the constant mean coefficient, the straight dL/L and the
// coefficient it gives.
TEST(SemiCondOpticalMatsP11_Selenides, CadmiumChromiumSelenideExpansion) {
  const Mats& run = selenides();
  const BlockOfData& mte = run.at(CDCR2SE4, P::MTE, 0);
  const double m = valueAt(mte, P::MTE, 293);
  for (double T : {293.0, 500.0, 685.0}) {
    EXPECT_DOUBLE_EQ(m, valueAt(mte, P::MTE, T)) << T;
    EXPECT_NEAR(m, valueAt(run.at(CDCR2SE4, P::CTE, 0), P::CTE, T), 1e-15) << T;
    EXPECT_NEAR(m * (T - 293), valueAt(run.at(CDCR2SE4, P::DL_L, 0), P::DL_L, T), 1e-12) << T;
  }
}

// AgGaSe2: the conductivities by direction, the two polarisations sharing
// end points; the copper arsenic selenides' melts begin after the solids.
TEST(SemiCondOpticalMatsP11_Selenides, ConductivitiesAndTransmission) {
  const Mats& run = selenides();
  const BlockOfData& c = run.at(AGGASE2, P::THERMAL_CONDUCTIVITY, 0, 3);
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.01, valueAt(c, P::THERMAL_CONDUCTIVITY, 293.15));
  EXPECT_EQ(str(run.at(AGGASE2, P::THERMAL_CONDUCTIVITY, 0, 1).getEquation(0)),
            str(run.at(AGGASE2, P::THERMAL_CONDUCTIVITY, 0, 2).getEquation(0)));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run.orientationLabel(AGGASE2, P::THERMAL_CONDUCTIVITY, 0, 2));
  const BlockOfData& e = run.at(AGGASE2, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& o = run.at(AGGASE2, P::TRANSMISSION_VS_WL, 0, 1);
  ASSERT_EQ(10, e.getNumOfEqu());
  ASSERT_EQ(10, o.getNumOfEqu());
  EXPECT_NEAR(0.647, valueAt(e, P::TRANSMISSION_VS_WL, 1775), 1e-3);
  EXPECT_LT(valueAt(e, P::TRANSMISSION_VS_WL, 19500), 0.01);
  EXPECT_LT(valueAt(o, P::TRANSMISSION_VS_WL, 19500), 0.01);
  EXPECT_EQ(e.getTemperature(0), o.getTemperature(0));
  EXPECT_EQ(e.getTemperature(10), o.getTemperature(10));
  EXPECT_NE(e.getTemperature(1), o.getTemperature(1));
  EXPECT_EQ(293.15, e.getRefTemperatureK());
  for (long uid : {CUASSE2, CU3ASSE4}) {
    const BlockOfData& solid = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& melt = run.at(uid, P::THERMAL_CONDUCTIVITY, 1);
    EXPECT_LT(solid.getTemperature(solid.getNumOfEqu()), melt.getTemperature(0)) << uid;
    EXPECT_EQ(str(solid.getNote()), str(melt.getNote())) << uid;
    EXPECT_TRUE(run.at(uid, P::DENSITY, 0, 0).isSinglePointData()) << uid;
  }
  EXPECT_NEAR(0.0210, valueAt(run.at(CUASSE2, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293), 1e-4);
  EXPECT_EQ("978", str(run.at(CUASSE2, P::THERMAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// The chalcopyrites' axis coefficients near room temperature (AgGaSe2's c
// axis negative), CdCr2Se4 5.68 g/cm3, the copper selenides' densities.
const Case CASES[] = {
    {2560, "CC(AgGaSe2)CC", CTE, 0, 1, 300, 19.8e-6, 0.05}, {2560, "CC(AgGaSe2)CC", CTE, 0, 2, 300, -8.1e-6, 0.08},
    {2560, "CC(AgGaSe2)CC", RHO, 0, -1, 700, 5.63, 0.01},   {2563, "CC(AgInSe2)CC", RHO, 0, -1, 293, 5.81, 0.01},
    {2531, "CC(CdCr2Se4)CC", RHO, 0, -1, 293, 5.68, 0.01},  {2545, "CC(CuAlSe2)CC", RHO, 0, -1, 293, 4.70, 0.01},
    {2547, "CC(CuGaSe2)CC", CTE, 0, 1, 300, 13.1e-6, 0.05}, {2547, "CC(CuGaSe2)CC", RHO, 0, -1, 900, 5.50, 0.01},
    {2550, "CC(CuInSe2)CC", RHO, 0, -1, 293, 5.77, 0.01},   {2550, "CC(CuInSe2)CC", CTE, 0, 0, 600, 11.0e-6, 0.10},
    {2552, "CC(Cu3AsSe4)CC", K, 0, -1, 293, 0.020, 0.05},   {2552, "CC(Cu3AsSe4)CC", K, 0, -1, 600, 0.0113, 0.10},
};

TEST(SemiCondOpticalMatsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(11);
  EXPECT_EQ(12, f.expectAgreeing(CASES));
  f.expectNonNegative({K, RHO, TR});
  f.expectTrend(RHO, -1, 1e-4, 1e4);
  f.expectTrend(K, -1, 1e-3, 720, {}, {2552});
  f.expectTrend(DLL, +1, 1e-6, 1e4, {}, {2563, 2531, 2545, 2547, 2550, 2558});
}

}  // namespace

// Kynar Flex 2750-01, 2800-00 and 2800-20 (zDefinePVDFsP04): the records
// and their counts, the tensile curves by test temperature to yield, to
// fracture and stopped at 0.5 strain, 2750-01's specific volumes, 2800-00's
// expansion from its mean coefficient with the density along it, and the
// texts the data sheets give.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesArkema.h"

namespace {

using namespace PVDFsTest;

constexpr long KF2750 = 2293, KF2800 = 2294, KF2820 = 11741;
constexpr TestEnd Y = TestEnd::TO_YIELD, B = TestEnd::TO_BREAK, N = TestEnd::STOPPED;

const PVDFs& run() { return classRun(4, 3); }

const Record RECORDS[] = {
    {KF2750, "Kynar Flex 2750-01", -40 + 273.15, 407.15, 0, 16, 11},
    {KF2800, "Kynar Flex 2800-00", -40 + 273.15, 416.15, 0, 19, 8},
    {KF2820, "Kynar Flex 2800-20", -40 + 273.15, 416.15, 0, 12, 8},
};

TEST(PVDFsP04_KynarFlex2750To2800, AppendsThreeCopolymerGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {KF2750, KF2800, KF2820}) expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  expectResistivityAt65RH(run(), KF2750, 2e12, "at 65% relative humidity, ASTM(D257)ASTM");
  expectResistivityAt65RH(run(), KF2800, 2e12, "at 65% relative humidity, ASTM(D257)ASTM");
  expectResistivityAt65RH(run(), KF2820, 2e12, "at 65% relative humidity");
  EXPECT_EQ(str(ReferencesArkema::ARKEMA_PDF), str(run().at(KF2750, P::ELECTRICAL_RESISTIVITY, 0, 0).getReference()));
  for (long uid : {KF2750, KF2800})
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
  EXPECT_NEAR(0.0016 / (1.79 * 0.8), run().value(KF2750, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 1e-9);
  EXPECT_TRUE(run().at(KF2750, P::YIELD_STRENGTH, 0).isSinglePointData());
  for (long uid : {KF2800, KF2820}) EXPECT_FALSE(run().at(uid, P::YIELD_STRENGTH, 0).isSinglePointData()) << uid;
}

// Six orientations each, -30 to 120 C: 2750-01 to yield, yield, fracture
// and stopped thrice; 2800-00 and 2800-20 to yield thrice, fracture twice
// and stopped once; no two of the three records share a text.
TEST(PVDFsP04_KynarFlex2750To2800, TensileCurvesByTestTemperature) {
  expectStressStrainCurves(run(), KF2750,
                           {{0, -30, Y, true}, {1, 23, Y}, {2, 60, B}, {3, 80, N}, {4, 100, N}, {5, 120, N}}, 0.01);
  for (long uid : {KF2800, KF2820})
    expectStressStrainCurves(run(), uid, {{0, -30, Y}, {1, 23, Y}, {2, 60, Y}, {3, 80, B}, {4, 100, B}, {5, 120, N}},
                             0.01);
  std::set<std::string> texts;
  for (long uid : {KF2750, KF2800, KF2820})
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(o == 2 ? 1 : 2, d.getNumOfEqu()) << uid << ", " << o;
      for (int k = 0; k < d.getNumOfEqu(); ++k)
        EXPECT_TRUE(texts.insert(str(d.getEquation(k))).second) << uid << ", " << o;
    }
  // 2750-01's yield single value is its 23 C curve's maximum.
  EXPECT_NEAR(run().value(KF2750, P::YIELD_STRENGTH, 0, -1, 293),
              run().value(KF2750, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.144), 0.01);
}

// 2750-01's five pressures from 0.1 to 120 MPa, each phase labelled and
// valued by its pressure, from 313 to 493.16 K, falling with the pressure.
TEST(PVDFsP04_KynarFlex2750To2800, SpecificVolumesOf2750) {
  expectSpecificVolumesByPressure(run(), KF2750, {0.1, 20, 40, 80, 120}, 493.16);
  for (int phase = 1; phase < 5; ++phase) {
    EXPECT_EQ(3, run().at(KF2750, P::SPECIFIC_VOLUME, phase).getNumOfEqu()) << phase;
    EXPECT_GT(run().at(KF2750, P::SPECIFIC_VOLUME, phase).getTemperature(1),
              run().at(KF2750, P::SPECIFIC_VOLUME, phase - 1).getTemperature(1) - 1e-9)
        << phase;
  }
  for (long uid : {KF2800, KF2820}) EXPECT_EQ(nullptr, run().find(uid, P::SPECIFIC_VOLUME, 0, -1)) << uid;
}

// 2800-00's brochure expansion: dL/L its mean coefficient times (T - 293
// K), the coefficient dL/L's slope, the density 1.785 / (1 + dL/L)^3 within
// 0.01 %; dL/L and the coefficient noted as calculated from the mean.
TEST(PVDFsP04_KynarFlex2750To2800, ExpansionOf2800FromItsMeanCoefficient) {
  expectExpansionGroup(run(), KF2800, 1.785, 1.785e-4, 1e-4);
  for (int p : {P::DL_L, P::CTE}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(run().at(KF2800, p, 0).note)) << p;
  }
  EXPECT_EQ("", str(run().at(KF2800, P::MTE, 0).note));
  for (double t = 233; t <= 358; t += 12.5) {
    EXPECT_NEAR(run().value(KF2800, P::MTE, 0, -1, t) * (t - 293), run().value(KF2800, P::DL_L, 0, -1, t), 5e-8) << t;
  }
  EXPECT_EQ(nullptr, run().find(KF2820, P::DL_L, 0, -1));
  EXPECT_EQ(nullptr, run().find(KF2820, P::SHEAR_MODULUS, 0, 0));
}

// Melt viscosities: 2750-01 at 230 and 250 C, the others from 190 C; 2800-20's
// third at 450 F from 10 to 5000 1/s; all falling with the melt temperature.
TEST(PVDFsP04_KynarFlex2750To2800, MeltViscosities) {
  EXPECT_EQ(TempConversion::convertFtoK(450), run().at(KF2820, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
  EXPECT_EQ(5000.0, run().at(KF2820, P::APPARENT_VISCOSITY, 1, 2).getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(250), run().at(KF2750, P::APPARENT_VISCOSITY, 1, 1).getRefTemperatureK());
  EXPECT_EQ(nullptr, run().find(KF2750, P::APPARENT_VISCOSITY, 1, 2));
  for (long uid : {KF2750, KF2800, KF2820})
    for (int o = 1; o < 3; ++o) {
      if (!run().find(uid, P::APPARENT_VISCOSITY, 1, o)) continue;
      EXPECT_LT(run().value(uid, P::APPARENT_VISCOSITY, 1, o, 100),
                run().value(uid, P::APPARENT_VISCOSITY, 1, o - 1, 100))
          << uid << ", " << o;
    }
}

}  // namespace

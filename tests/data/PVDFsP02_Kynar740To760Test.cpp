// Kynar 740, 740 red and 760 (zDefinePVDFsP02): the records and their
// counts, the stress-strain curves by test temperature with the yield
// strength off their maxima, the specific volumes by pressure, the
// expansion groups with the density along them, and the texts the grades
// share.
#include <gtest/gtest.h>

#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PVDFsTest;

constexpr long K740 = 2288, RED = 11734, K760 = 2289;

const PVDFs& run() { return classRun(2, 3); }

const Record RECORDS[] = {
    {K740, "Kynar 740", -39 + 273.15, 457.15, 0, 24, 9},
    {RED, "Kynar 740 red", -39 + 273.15, 457.15, 0, 18, 10},
    {K760, "Kynar 760", -39 + 273.15, 433.15, 0, 8, 6},
};

const std::vector<StressStrain> CURVES = {
    {0, -30, TestEnd::TO_YIELD}, {1, 23, TestEnd::TO_YIELD},  {2, 60, TestEnd::TO_YIELD}, {3, 80, TestEnd::TO_YIELD},
    {4, 100, TestEnd::TO_YIELD}, {5, 120, TestEnd::TO_YIELD}, {6, 140, TestEnd::TO_YIELD}};

TEST(PVDFsP02_Kynar740To760, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {K740, RED, K760}) {
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
    EXPECT_NE(234.15, run().byId(uid).getTg());
    expectResistivityAt65RH(run(), uid, 2e12, "at 65% relative humidity");
  }
  // 760 gives no surface resistivity, flexural, yield, stress-strain,
  // specific volume or dielectric data.
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::FLEXURAL_MODULUS, P::YIELD_STRENGTH, P::SPECIFIC_VOLUME})
    EXPECT_EQ(nullptr, run().find(K760, p, 0, -1)) << p;
  EXPECT_EQ(nullptr, run().find(K760, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  EXPECT_EQ(nullptr, run().find(K760, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// 740 and 740 red share their dielectric lines (11.0 and 8.0 at 100 Hz and
// 1 MHz, the dissipation factor 0.026 and 0.231) and the specific heat of
// 0.8 J/g-K; 760's is 0.851 J/g-K; 740 and 760 share the 700 series'
// strength curve, on phases labelled "ISO 527" and "solid".
TEST(PVDFsP02_Kynar740To760, TextsAndValuesTheGradesShare) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(K740, p, 0, 0).getEquation(0)), str(run().at(RED, p, 0, 0).getEquation(0))) << p;
  }
  const auto dk = [](double f) { return run().value(K740, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f); };
  const auto df = [](double f) { return run().value(K740, P::DISSIPATION_FACTOR, 0, 0, f); };
  EXPECT_NEAR(11.0, dk(100), 1e-6);
  EXPECT_NEAR(8.0, dk(1e6), 1e-6);
  EXPECT_NEAR(0.026, df(100), 1e-6);
  EXPECT_NEAR(0.231, df(1e6), 1e-6);
  EXPECT_EQ(run().value(K740, P::SPECIFIC_HEAT, 0, -1, 293), run().value(RED, P::SPECIFIC_HEAT, 0, -1, 293));
  EXPECT_NEAR(0.851 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(K760, P::SPECIFIC_HEAT, 0, -1, 293),
              1e-9);
  EXPECT_EQ(str(run().at(K740, P::ULTIMATE_TENSILE_STRENGTH, 0).getEquation(0)),
            str(run().at(K760, P::ULTIMATE_TENSILE_STRENGTH, 0).getEquation(0)));
  EXPECT_EQ("ISO 527", run().phaseLabel(K740, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(K760, P::ULTIMATE_TENSILE_STRENGTH, 0));
  // 760's melt conductivity runs from its melting point, set in K; 740 and
  // 740 red give none.
  expectMeltOverTenKelvin(run(), K760, {P::THERMAL_CONDUCTIVITY});
  for (long uid : {K740, RED}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 1, -1)) << uid;
  EXPECT_EQ(TempConversion::convertFtoK(450), run().at(K760, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_NEAR(1.2117e4, run().value(K760, P::APPARENT_VISCOSITY, 1, 0, 10), 10);
  EXPECT_NEAR(565.1, run().value(K760, P::APPARENT_VISCOSITY, 1, 0, 1000), 0.5);
  EXPECT_EQ(100.0, run().at(K740, P::CREEP_MODULUS_PLASTICS, 0, 0).getTemperature(1));
  EXPECT_EQ(90.0, run().at(K760, P::CREEP_MODULUS_PLASTICS, 0, 0).getTemperature(1));
}

// Seven curves each, -30 to 140 C, all to yield; 740's at -30 C and 740
// red's at 140 C in one segment, all others in two.
TEST(PVDFsP02_Kynar740To760, StressStrainCurvesByTestTemperature) {
  expectStressStrainCurves(run(), K740, CURVES, 0.015);
  expectStressStrainCurves(run(), RED, CURVES, 0.01);
  for (int o = 0; o < 7; ++o) {
    EXPECT_EQ(o == 0 ? 1 : 2, run().at(K740, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
    EXPECT_EQ(o == 6 ? 1 : 2, run().at(RED, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
  }
  EXPECT_NEAR(49.95, run().value(K740, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.08), 0.01);
  EXPECT_NEAR(50.03, run().value(K740, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.0884), 0.01);
}

// Five pressures from 0.1 to 120 MPa for 740 and 740 red, each phase
// labelled and valued by its pressure, from 313 to 513.16 K; the volume
// falls with the pressure; 740's 0.1 MPa curve from 0.5634 to 0.6859
// cm3/g.
TEST(PVDFsP02_Kynar740To760, SpecificVolumesByPressure) {
  for (long uid : {K740, RED}) expectSpecificVolumesByPressure(run(), uid, {0.1, 20, 40, 80, 120}, 513.16);
  EXPECT_NEAR(0.5634, run().value(K740, P::SPECIFIC_VOLUME, 0, -1, 313), 1e-4);
  EXPECT_NEAR(0.6859, run().value(K740, P::SPECIFIC_VOLUME, 0, -1, 513.16), 1e-4);
  EXPECT_EQ(4, run().at(K740, P::SPECIFIC_VOLUME, 0).getNumOfEqu());
  EXPECT_EQ(3, run().at(RED, P::SPECIFIC_VOLUME, 0).getNumOfEqu());
}

// 740's and 760's expansion from 153 to 433.16 K with the density from
// 1.78 g/cm3 along it; 740's coefficient one curve over both pieces of its
// dL/L.
TEST(PVDFsP02_Kynar740To760, ExpansionGroupsWithTheDensityAlongThem) {
  expectExpansionGroup(run(), K740, 1.78, 2e-5, 1e-6);
  EXPECT_EQ(1, run().at(K740, P::CTE, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(K740, P::DL_L, 0).getNumOfEqu());
  expectExpansionGroup(run(), K760, 1.78, 2e-5, 5e-4);
  EXPECT_EQ(318.0, run().at(K760, P::DL_L, 0).getTemperature(1));
}

}  // namespace

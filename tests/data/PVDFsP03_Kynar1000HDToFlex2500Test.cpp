// Kynar 1000 HD, 6000 HD and 9000 HD, the ADX grades 111 and 281 and Kynar
// Flex 2500-20 (zDefinePVDFsP03): the records around their two separators
// and their counts, the resistivity pairs, the stress-strain curves by test
// temperature against the yield strength, 9000 HD's specific volumes and
// shear modulus, and the brochure's values converted from US units.
#include <gtest/gtest.h>

#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PVDFsTest;

constexpr long K1000 = 2290, K6000 = 11738, K9000 = 2291, ADX111 = 11739, ADX281 = 11740, FLEX2500 = 2292;

const PVDFs& run() { return classRun(3, 8); }

const Record RECORDS[] = {
    {K1000, "Kynar 1000 HD", -40 + 273.15, 169 + 273.15, 0, 3, 10},
    {K6000, "Kynar 6000 HD", -40 + 273.15, 171 + 273.15, 0, 13, 5},
    {K9000, "Kynar 9000 HD", -39 + 273.15, 171 + 273.15, 0, 19, 6},
    {-1, "-----", 0, 0, 0, 0, 0},
    {ADX111, "Kynar ADX 111", -40 + 273.15, 169 + 273.15, 0, 2, 6},
    {ADX281, "Kynar ADX 281", -40 + 273.15, 0, 0, 2, 6},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FLEX2500, "Kynar Flex 2500-20", -41.5 + 273.15, 122 + 273.15, 0, 1, 8},
};

const std::vector<StressStrain> CURVES = {
    {0, -30, TestEnd::TO_YIELD}, {1, 23, TestEnd::TO_YIELD},  {2, 60, TestEnd::TO_YIELD}, {3, 80, TestEnd::TO_YIELD},
    {4, 100, TestEnd::TO_YIELD}, {5, 120, TestEnd::TO_YIELD}, {6, 140, TestEnd::TO_YIELD}};

TEST(PVDFsP03_Kynar1000HDToFlex2500, AppendsSixGradesAroundTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {K1000, K6000, K9000, ADX111, ADX281, FLEX2500})
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")), str(run().byId(FLEX2500).getMaterialNote()));
}

// Five pairs at 65 % relative humidity (6000 HD's of 1e10 ohm-m), ADX 281's
// at phase level to IEC 60093; the surface resistivities of release 992,
// ADX 111's a minimum.
TEST(PVDFsP03_Kynar1000HDToFlex2500, ResistivityPairsAndSurfaceResistivities) {
  expectResistivityAt65RH(run(), K1000, 2e12, "at 65% relative humidity, ASTM(D257)ASTM");
  expectResistivityAt65RH(run(), K6000, 1e10, "at 65% relative humidity, ASTM(D257)ASTM");
  for (long uid : {K9000, ADX111, FLEX2500}) expectResistivityAt65RH(run(), uid, 2e12, "at 65% relative humidity");
  PolymerGradesTest::expectResistivityPairOf(run(), ADX281, 2e12, -1);
  EXPECT_EQ(nullptr, run().find(ADX281, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(ADX281, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_NEAR(1e-10, run().value(K6000, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-16);
  for (long uid : {K1000, K6000, ADX111, ADX281})
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(ADX111, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// 6000 HD's curves reach the maxima its yield strength curve gives (87.42
// MPa at 243 K to 9.06 at 413.16 K); 9000 HD's from 23 C on.
TEST(PVDFsP03_Kynar1000HDToFlex2500, StressStrainCurvesAgainstTheYieldStrength) {
  std::vector<StressStrain> curves6000 = CURVES;
  curves6000[1].sourcesOwn = true;  // the database's 23 C curve, rising to 52.09 MPa with ripples of 0.02 MPa
  expectStressStrainCurves(run(), K6000, curves6000, 0.01);
  expectStressStrainCurves(run(), K9000, CURVES, 0.01);
  EXPECT_NEAR(87.42, run().value(K6000, P::YIELD_STRENGTH, 0, -1, 243), 0.01);
  EXPECT_NEAR(9.06, run().value(K6000, P::YIELD_STRENGTH, 0, -1, 413.16), 0.01);
  EXPECT_NEAR(37.66, run().value(K6000, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.031), 0.01);
  EXPECT_NEAR(52.09, run().value(K6000, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.086), 0.01);
  EXPECT_EQ(1, run().at(K6000, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNumOfEqu());
  EXPECT_EQ(296.0, run().at(K9000, P::YIELD_STRENGTH, 0).getTemperature(0));
  for (long uid : {K1000, ADX111, ADX281}) EXPECT_TRUE(run().at(uid, P::YIELD_STRENGTH, 0).isSinglePointData());
}

// 9000 HD: five pressures from 0.1 to 120 MPa, each phase labelled and
// valued by its pressure, from 313 to 533.16 K, falling with the pressure;
// its shear modulus in ln G from 1.58 GPa at 233 K to 0.0522 GPa at 428.16
// K; 1000 HD's a polynomial a little below it.
TEST(PVDFsP03_Kynar1000HDToFlex2500, SpecificVolumesAndShearModuli) {
  expectSpecificVolumesByPressure(run(), K9000, {0.1, 20, 40, 80, 120}, 533.16);
  EXPECT_NEAR(0.57276, run().value(K9000, P::SPECIFIC_VOLUME, 0, -1, 313), 1e-5);
  EXPECT_NEAR(0.70684, run().value(K9000, P::SPECIFIC_VOLUME, 0, -1, 533.16), 1e-5);
  EXPECT_NEAR(1.58, run().value(K9000, P::SHEAR_MODULUS, 0, 0, 233), 0.005);
  EXPECT_NEAR(0.0522, run().value(K9000, P::SHEAR_MODULUS, 0, 0, 428.16), 0.0005);
  EXPECT_EQ(8, (int)run().at(K9000, P::SHEAR_MODULUS, 0, 0).getEquationType());
  for (double t : {240.0, 280.0, 320.0, 360.0, 400.0}) {
    EXPECT_NEAR(0.95 * run().value(K9000, P::SHEAR_MODULUS, 0, 0, t), run().value(K1000, P::SHEAR_MODULUS, 0, 0, t),
                0.02 * run().value(K9000, P::SHEAR_MODULUS, 0, 0, t))
        << t;
  }
  EXPECT_EQ("dynamic shear modulus", run().orientationLabel(K1000, P::SHEAR_MODULUS, 0, 0));
}

// Kynar Flex 2500-20's brochure values in US units: 34 ksi, 2.25 ksi and
// 0.162 W/m-K converted at load.
TEST(PVDFsP03_Kynar1000HDToFlex2500, BrochureValuesConvertedFromUsUnits) {
  EXPECT_NEAR(34 * ConstantsForSinglePointData::KSI_TO_GPA, run().value(FLEX2500, P::FLEXURAL_MODULUS, 0, -1, 293),
              1e-9);
  EXPECT_NEAR(2.25 * ConstantsForSinglePointData::KSI_TO_MPA, run().value(FLEX2500, P::YIELD_STRENGTH, 0, -1, 293),
              1e-6);
  EXPECT_NEAR(0.00162, run().value(FLEX2500, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  EXPECT_EQ("ASTM D638", run().phaseLabel(FLEX2500, P::YIELD_STRENGTH, 0));
  EXPECT_LT(run().value(FLEX2500, P::ELASTIC_MODULUS, 0, -1, 293), 0.3);
}

}  // namespace

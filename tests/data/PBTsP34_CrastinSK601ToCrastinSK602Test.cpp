// The Crastin grades of zDefinePBTsP34: records and counts with the
// separator, references and versions, the resistivities, the values by
// colour, the expansion and density from it (SK602's labels as its data
// sheet gives them), SK602's modulus and strength against temperature, the
// stress-strain series, the flexural fatigue and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long SK601 = 2184, SK602 = 2185;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(34, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",         0, 0,      0,  0,  0},
    {SK601, "Crastin SK601", 0, 498.15, 10, 23, 12},
    {SK602, "Crastin SK602", 0, 0,      15, 26, 6},
};
// clang-format on

// A separator, then the two glass grades; SK602 has no melting point, no
// yield strength, no single modulus and no thermal conductivity.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, AppendsTheSeparatorAndGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {SK601, SK602}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5")) + ", "));
  }
  EXPECT_NE(std::string::npos, str(run().byId(SK601).getOtherNames()).find("PBT-GF10"));
  EXPECT_NE(std::string::npos, str(run().byId(SK602).getOtherNames()).find("PBT-GF15"));
  P23Line::expectNoSetsOf(run(), SK602, {P::YIELD_STRENGTH, P::THERMAL_CONDUCTIVITY});
  EXPECT_FALSE(run().at(SK602, P::ELASTIC_MODULUS, 0).isSinglePointData());
}

// SK601 cites the design guide but for its expansion and density (the
// resin guide) and its dielectric lines (the electrical-tests report);
// SK602 the data sheet but for its curves against temperature, strain and
// cycles (the design guide) and its dielectric lines.  The surface
// resistivity alone carries "992".
TEST(PBTsP34_CrastinSK601ToCrastinSK602, ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {{DK, electricalReport()}, {DF, electricalReport()}};
  std::vector<P31Line::PropertyReference> sk601 = dielectric, sk602 = dielectric;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) sk601.push_back({p, crastinGuide()});
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH, SS, (int)P::FATIGUE_S_N_CURVE})
    sk602.push_back({p, designGuide()});
  P31Line::expectReferencesByProperty(run(), SK601, designGuide(), sk601);
  P31Line::expectReferencesByProperty(run(), SK602, dupontBrochure(), sk602);
  for (long uid : {SK601, SK602}) P23Line::expectVersions(run(), uid);
}

// Surface resistivities of NC010: SK601's 1e14 ohm noted as the
// resistivity's minimum, SK602's 1e15 with the plain standard; both
// volume pairs 1e13 ohm-m and 1e-13 S/m, minimum and maximum values.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, Resistivities) {
  const std::string minimum =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC"));
  EXPECT_EQ(minimum, str(run().at(SK601, SR, 0).note));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(SK602, SR, 0).note));
  EXPECT_NEAR(1e14, run().value(SK601, SR, 0, -1, 293.15), 1e8);
  EXPECT_NEAR(1e15, run().value(SK602, SR, 0, -1, 293.15), 1e9);
  for (long uid : {SK601, SK602}) {
    SCOPED_TRACE(uid);
    expectResistivityValuePair(run(), uid, 1e13, -1);
    for (int p : {SR, RES}) EXPECT_EQ("NC010", run().phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(minimum, str(run().at(uid, RES, 0).note));
    EXPECT_NEAR(1e-13, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-19);
  }
}

// SK601 by colour, NC010 and BK851; SK602 for NC010 alone.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, ValuesByColour) {
  expectColourValues(run(), SK601,
                     {{P::YIELD_STRENGTH, "BK851", 90, 87},
                      {P::PERCENT_ELONGATION, "BK851", 4.7, 4},
                      {P::ELASTIC_MODULUS, "BK851", 4.5, 4.5},
                      {P::FLEXURAL_STRENGTH, "BK851", 140, 140},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0025, 0}});
  expectColourValues(
      run(), SK602,
      {{P::PERCENT_ELONGATION, "", 3.5, 0}, {P::FLEXURAL_MODULUS, "", 5.2, 0}, {P::FLEXURAL_STRENGTH, "", 160, 0}});
}

// SK601: 6.0e-5 and 1.2e-4 1/K, weighted 1.0e-4, the density 1.37 g/cm3 at
// 293 K along it within 5e-8.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, Sk601ExpansionAndDensity) {
  P31Line::expectConstantExpansion(run(), {SK601, 6e-5, 1.2e-4, 1e-4, 1e-4}, 293, 328.16);
  P31Line::expectDensityAlongWeightedMte(run(), SK601, 1.37, 5e-8);
}

// SK602: 5.0e-5 and 1.1e-4 1/K, weighted 9.0e-5 = (5 + 22) / 3 e-5: each
// direction's MTE the constant, its CTE the same text, its dL/L a (T -
// 293); the CTE in the flow labelled as dry as moulded and the transverse
// CTE's note without the standard, as the data sheet gives them; the
// density 1.41 g/cm3 at 293 K (orientation "DAM, NC010") within 5e-8.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, Sk602ExpansionAndDensity) {
  P31Line::expectSheetExpansion(run(), SK602, {5e-5, 1.1e-4, 9e-5}, true);
  P31Line::expectDensityAlongWeightedMte(run(), SK602, 1.41, 5e-8, "DAM, NC010");
}

// SK602's modulus 8.06316 to 2.00285 GPa (5.39881 at 309 K, 2.30943 at
// 364 K) and strength 130.09 to 33.5547 MPa (67.6736 at 328 K).
TEST(PBTsP34_CrastinSK601ToCrastinSK602, Sk602ModulusAndStrength) {
  P31Line::expectIso527Curves(
      run(), SK602,
      {{P::ELASTIC_MODULUS, 3, 8.06316, 2.00285, 1e-4}, {P::ULTIMATE_TENSILE_STRENGTH, 2, 130.09, 33.5547, 0.002}});
  EXPECT_NEAR(5.39881, run().value(SK602, P::ELASTIC_MODULUS, 0, -1, 309), 1e-4);
  EXPECT_NEAR(2.30943, run().value(SK602, P::ELASTIC_MODULUS, 0, -1, 364), 1e-4);
  EXPECT_NEAR(67.6736, run().value(SK602, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 328), 1e-3);
}

// The series at 5 mm/min, tested to fracture up to 23 C: SK601 ten
// curves (no 140 C), SK602 eleven; the stresses at their ends (SK601's
// 23 C curve past its top, 91.22 MPa); SK602's -40 C curve in two pieces
// meeting at 51.4192 MPa at 0.0091.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, StressStrainSeries) {
  const double sk601[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  const double sk602[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 140, 160};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN;
  expectStressStrainAtSpeed(run(), SK601, 5, rate, sk601);
  expectStressStrainAtSpeed(run(), SK602, 5, rate, sk602);
  auto stops = [](long uid, const double* celsius, int n) {
    for (int o = 0; o < n; ++o) {
      const std::string stop = str(celsius[o] <= 23 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                    : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                        label = run().orientationLabel(uid, SS, 0, o);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop)) << uid << ", " << o;
      EXPECT_NE(std::string::npos, str(run().at(uid, SS, 0, o).note).find(stop)) << uid << ", " << o;
    }
  };
  stops(SK601, sk601, 10);
  stops(SK602, sk602, 11);
  struct End {
    long uid;
    int o;
    double strain, stress;
  };
  for (const End& e : {End{SK601, 0, 0.0263, 111.47}, End{SK601, 3, 0.037, 90.73}, End{SK601, 9, 0.0346, 22.07},
                       End{SK602, 0, 0.0251, 101.97}, End{SK602, 3, 0.0364, 79.68}, End{SK602, 10, 0.035, 22.79}}) {
    const BlockOfData& d = run().at(e.uid, SS, 0, e.o);
    EXPECT_EQ(e.strain, d.getTemperature(d.getNumOfEqu())) << e.uid << ", " << e.o;
    EXPECT_NEAR(e.stress, run().value(e.uid, SS, 0, e.o, e.strain), 0.01) << e.uid << ", " << e.o;
  }
  EXPECT_GT(run().value(SK601, SS, 0, 3, 0.033), run().value(SK601, SS, 0, 3, 0.037));
  const BlockOfData& split = run().at(SK602, SS, 0, 0);
  ASSERT_EQ(2, split.getNumOfEqu());
  EXPECT_EQ(0.0091, split.getTemperature(1));
  EXPECT_NEAR(51.4192, DataChecker::value(split, SS, 0.0091 - 1e-12), 1e-3);
  EXPECT_NEAR(51.4192, DataChecker::value(split, SS, 0.0091 + 1e-12), 1e-3);
}

// Flexural fatigue from 5000 to 1e7 cycles: SK601 53.54 to 33.80 MPa,
// SK602 68.29 to 43.42 MPa.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, FlexuralFatigue) {
  P31Line::expectFlexuralFatigue(run(), SK601, 5000, 53.54, 1e7, 33.80);
  P31Line::expectFlexuralFatigue(run(), SK602, 5000, 68.29, 1e7, 43.42);
}

// Permittivity 3.9 (SK601) or 4.1 (SK602) at 50 Hz, 3.5 at 1 MHz; one
// dissipation line, 0.0021 to 0.020.
TEST(PBTsP34_CrastinSK601ToCrastinSK602, DielectricLines) {
  P31Line::expectDamDielectrics(run(), SK601, 3.9, 3.5, 0.0021, 0.020);
  P31Line::expectDamDielectrics(run(), SK602, 4.1, 3.5, 0.0021, 0.020);
  EXPECT_EQ(str(run().at(SK601, DF, 0, 0).getEquation(0)), str(run().at(SK602, DF, 0, 0).getEquation(0)));
}

}  // namespace

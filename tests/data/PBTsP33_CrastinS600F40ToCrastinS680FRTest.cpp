// The Crastin grades of zDefinePBTsP33: records and counts (no separator),
// references and versions, the resistivities, the values by colour and
// at their cross-head speeds, the basic grades' expansion and density from
// it, the dielectric lines and S650FR's stress-strain series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long S600F40 = 11855, S620F20 = 11856, S650FR = 3297, S680FR = 9805;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(33, 4); }

// clang-format off
const Record RECORDS[] = {
    {S600F40, "Crastin S600F40", 0, 498.15, 0, 12, 13},
    {S620F20, "Crastin S620F20", 0, 498.15, 0, 12, 12},
    {S650FR,  "Crastin S650FR",  0, 498.15, 0, 12, 9},
    {S680FR,  "Crastin S680FR",  0, 0,      0, 2,  1},
};
// clang-format on

// Four unfilled PBT grades, no separator; S680FR has no melting point and
// a material note of its flammability rating alone.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {S600F40, S620F20, S650FR, S680FR}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getComposition()).find("non-reinforced")) << uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.75")), str(run().byId(S680FR).getMaterialNote()));
  EXPECT_EQ(0u,
            str(run().byId(S650FR).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.75")) + ", "));
  EXPECT_EQ(0u, str(run().byId(S600F40).getMaterialNote()).find("all for NC010: "));
  EXPECT_EQ(0u, str(run().byId(S620F20).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5"))));
}

// The basic grades cite the resin guide but for their surface resistivity
// (the design guide); the flame-retardant ones the design guide but for
// their dielectric lines (the electrical-tests report).  The surface
// resistivity alone carries "992": S680FR, which has none, no such set.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {{DK, electricalReport()}, {DF, electricalReport()}};
  for (long uid : {S600F40, S620F20})
    P31Line::expectReferencesByProperty(run(), uid, crastinGuide(), {{SR, designGuide()}});
  for (long uid : {S650FR, S680FR}) P31Line::expectReferencesByProperty(run(), uid, designGuide(), dielectric);
  for (long uid : {S600F40, S620F20, S650FR, S680FR}) P23Line::expectVersions(run(), uid);
  P23Line::expectNoSetsOf(run(), S680FR, {SR, RES, P::ELECTRICAL_CONDUCTIVITY});
}

// Surface resistivities noted as the resistivity's minimum (1e12 and
// 1e14 ohm); the volume pairs 1e13 ohm-m of NC010 (minimum and maximum
// values) and S650FR's 1e14 ohm-m under the solid phase.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, Resistivities) {
  const std::string minimum =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC"));
  for (long uid : {S600F40, S620F20}) {
    P23Line::expectSurfaceMinimum(run(), uid, 1e12, "IEC(60093)IEC");
    expectResistivityValuePair(run(), uid, 1e13, -1);
    EXPECT_EQ("NC010", run().phaseLabel(uid, RES, 0)) << uid;
    EXPECT_EQ(minimum, str(run().at(uid, RES, 0).note)) << uid;
    EXPECT_NEAR(1e-13, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-19) << uid;
  }
  P23Line::expectSurfaceMinimum(run(), S650FR, 1e14, "IEC(60093)IEC");
  expectResistivityValuePair(run(), S650FR, 1e14, -1);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(S650FR, RES, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(S650FR, RES, 0).note));
  EXPECT_NEAR(1e-14, run().value(S650FR, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
}

// The basic grades' values by colour: S600F40's flexural modulus for BK851
// alone (phase 0), S620F20 none; their elongations at 50 mm/min, minimum
// values, at orientations named by the colour.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, BasicGradesByColour) {
  expectColourValues(run(), S600F40,
                     {{P::YIELD_STRENGTH, "BK851", 58, 58},
                      {P::ELASTIC_MODULUS, "BK851", 2.6, 2.6},
                      {P::FLEXURAL_STRENGTH, "BK851", 85, 85},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0025, 0}});
  expectColourValues(run(), S620F20,
                     {{P::YIELD_STRENGTH, "BK851", 59, 59},
                      {P::ELASTIC_MODULUS, "BK851", 2.6, 2.6},
                      {P::FLEXURAL_STRENGTH, "BK851", 88, 88},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0025, 0}});
  EXPECT_EQ("BK851", run().phaseLabel(S600F40, P::FLEXURAL_MODULUS, 0));
  EXPECT_NEAR(2.4, run().value(S600F40, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_EQ(nullptr, run().find(S600F40, P::FLEXURAL_MODULUS, 1));
  EXPECT_EQ(nullptr, run().find(S620F20, P::FLEXURAL_MODULUS, 0));
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {S600F40, S620F20}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(uid, EL, 0));
    EXPECT_EQ(nullptr, run().find(uid, EL, 1, 0));
    const char* colours[] = {"NC010", "BK851"};
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(std::string(colours[o]) + ", " + atBreak, run().orientationLabel(uid, EL, 0, o));
      EXPECT_NEAR(50, run().value(uid, EL, 0, o, 293.15), 1e-12);
      EXPECT_EQ(0u, str(run().at(uid, EL, 0, o).note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
    }
    EXPECT_EQ(str(run().at(uid, EL, 0, 0).note), str(run().at(uid, EL, 0, 1).note));
  }
}

// S650FR's tensile values at their speeds (yield strength and elongation
// at 5 mm/min, modulus at 1 mm/min), its flexural strength, conductivity
// to ASTM C177 and the two flame-retardant grades' single densities.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, FlameRetardantValues) {
  struct Row {
    int p, o;
    std::string phase, orientation;
    double value;
  };
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  const Row rows[] = {
      {P::YIELD_STRENGTH, 0, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(5)), 65},
      {EL, 0, "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), str(ConstantsForPlasticsData::AT_BREAK), 13},
      {P::ELASTIC_MODULUS, 0, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(1)), 2.9},
      {P::FLEXURAL_STRENGTH, -1, "ISO 178", "", 100},
      {P::THERMAL_CONDUCTIVITY, -1, solid, "", 0.0026},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p);
    EXPECT_TRUE(run().at(S650FR, r.p, 0, r.o).isSinglePointData());
    EXPECT_EQ(r.phase, run().phaseLabel(S650FR, r.p, 0));
    if (r.o >= 0) {
      EXPECT_EQ(r.orientation, run().orientationLabel(S650FR, r.p, 0, r.o));
    }
    EXPECT_NEAR(r.value, run().value(S650FR, r.p, 0, r.o, 293.15), 1e-9 * r.value);
  }
  EXPECT_EQ("ASTM(C177)ASTM", str(run().at(S650FR, P::THERMAL_CONDUCTIVITY, 0).note));
  P23Line::expectSingleDensity(run(), S650FR, 1.47, "");
  P23Line::expectSingleDensity(run(), S680FR, 1.49, "");
}

// The basic grades' expansion to ASTM E831 from 293 to 328.16 K: S600F40
// 1.1e-4 and 1.2e-4 1/K, weighted 1.16666667e-4 (its dL/L constant 293
// times the written coefficient), S620F20 1.3e-4 in every direction; the
// density 1.31 g/cm3 at 293 K carried along it within 2e-7.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, BasicGradesExpansionAndDensity) {
  const P31Line::ConstantExpansion grades[] = {
      {S600F40, 1.1e-4, 1.2e-4, 1.16666667e-4, 1.16666667e-4, "ASTM(E831)ASTM"},
      {S620F20, 1.3e-4, 1.3e-4, 1.3e-4, 1.3e-4, "ASTM(E831)ASTM"},
  };
  for (const P31Line::ConstantExpansion& g : grades) {
    P31Line::expectConstantExpansion(run(), g, 293, 328.16);
    EXPECT_NEAR((g.par + 2 * g.tra) / 3, g.mteW, 1e-12) << g.uid;
    P31Line::expectDensityAlongWeightedMte(run(), g.uid, 1.31, 2e-7);
  }
  EXPECT_NEAR(293 * 1.16666667e-4, -run().value(S600F40, P::DL_L, 0, 2, 0), 5e-11);
}

// The basic grades' lines to IEC 60250: S600F40's two segments meet at 100
// Hz at 3.8 and 0.002, S620F20's begin there; both give 3.2 and 0.020 at 1
// MHz.  The flame-retardant grades' permittivity 3.5 throughout, their
// dissipation 0.00179 and 0.00107 at 50 Hz, 0.018 at 1 MHz.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, DielectricLines) {
  struct Row {
    long uid;
    const char* points;
    double from;
  };
  for (const Row& r : {Row{S600F40, "50 Hz, 100 Hz and 1 MHz", 50}, Row{S620F20, "100 Hz and 1 MHz", 100}}) {
    for (int p : {DK, DF}) {
      SCOPED_TRACE(testing::Message() << r.uid << ", " << p);
      const BlockOfData& d = run().at(r.uid, p, 0, 0);
      EXPECT_EQ("IEC 60250, NC010", run().phaseLabel(r.uid, p, 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(r.uid, p, 0, 0));
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ("NC010, " + str(UserLabels::limitedData(r.points)) + ", IEC(60250)IEC", str(d.note));
      EXPECT_EQ(r.from, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(100.0, d.getTemperature(d.getNumOfEqu() - 1));
      const double at100 = p == DK ? 3.8 : 0.002, at1M = p == DK ? 3.2 : 0.020;
      EXPECT_NEAR(at100, DataChecker::value(d, p, 100 + 1e-9), 1e-6);
      EXPECT_NEAR(at100, DataChecker::value(d, p, 100 - 1e-9), 1e-6);
      EXPECT_NEAR(at1M, run().value(r.uid, p, 0, 0, 1e6), 1e-6);
    }
  }
  P31Line::expectDamDielectrics(run(), S650FR, 3.5, 3.5, 0.00179, 0.018);
  P31Line::expectDamDielectrics(run(), S680FR, 3.5, 3.5, 0.00107, 0.018);
}

// S650FR's ten curves at 5 mm/min, -40 to 140 C, all stopped before
// fracture at 3 %: 81.64 MPa there at -40 C, 58.32 at 23 C, 7.31 at 140 C.
TEST(PBTsP33_CrastinS600F40ToCrastinS680FR, S650FRStressStrainSeries) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 140};
  expectStressStrainAtSpeed(run(), S650FR, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
                            celsius);
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (int o = 0; o < 10; ++o) {
    const std::string label = run().orientationLabel(S650FR, SS, 0, o);
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop)) << o;
    EXPECT_EQ(0.03, run().at(S650FR, SS, 0, o).getTemperature(1)) << o;
    EXPECT_EQ(0u, str(run().at(S650FR, SS, 0, o).note).find("NC010, ASTM(D638)ASTM, ")) << o;
  }
  EXPECT_NEAR(81.64, run().value(S650FR, SS, 0, 0, 0.03), 0.01);
  EXPECT_NEAR(58.32, run().value(S650FR, SS, 0, 3, 0.03), 0.01);
  EXPECT_NEAR(7.31, run().value(S650FR, SS, 0, 9, 0.03), 0.01);
}

}  // namespace

// The FLEX NORYL PPE/TPE blends and the Forprene vulcanizates
// (zDefinePPE_TPEsP00): records and counts, the FLEX NORYL data sheet's
// values, resistivity pairs and dielectric lines, and the Forprene grades'
// ISO 37 values, moduli, densities, expansion and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/PPE_TPEsTestSupport.h"

namespace {

using namespace PPE_TPEsTest;

constexpr long WCA105 = 12638, WCD801A = 12639, WCD891A = 12640, A90 = 13165, D40 = 13166, A55 = 13167, A65 = 13168,
               A75 = 13169;

const Run& run() { return classRun(0, 9); }

// clang-format off
const Record RECORDS[] = {
    {WCA105,  "FLEX NORYL WCA105",       0, 0, 0, 2,  7},
    {WCD801A, "FLEX NORYL WCD801A",      0, 0, 0, 2,  7},
    {WCD891A, "FLEX NORYL WCD891A",      0, 0, 0, 2,  7},
    {-1,      "-----",                   0, 0, 0, 0,  0},
    {A90,     "Forprene 6B0901A90 Nero", 0, 0, 0, 2,  3},
    {D40,     "Forprene 6B0901D40 Nero", 0, 0, 0, 2,  3},
    {A55,     "Forprene 6IE901A55 Nero", 0, 0, 0, 11, 3},
    {A65,     "Forprene 6IE901A65 Nero", 0, 0, 0, 11, 3},
    {A75,     "Forprene 6IE901A75 Nero", 0, 0, 0, 11, 3},
};
// clang-format on

// Three PPE/TPE blends of type 75 and, after the separator, five EPDM
// vulcanizates of none, each series of one composition and one set of
// names; every Forprene note gives the hardness.
TEST(PPE_TPEsP00_FlexNorylAndForpreneGrades, AppendsNineRecords) {
  expectBlendRecords(run(), RECORDS);
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
    const Material &m = run().record(i), &first = run().record(i < 3 ? 0 : 4);
    EXPECT_EQ(i < 3 ? PPE_TPE_TYPE : 0, (int)m.getGenericPolymerType()) << i;
    EXPECT_EQ(str(first.getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(first.getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ(i > 3, str(m.getMaterialNote()).find("hardness Shore ") == 0) << i;
    EXPECT_EQ(i > 5, str(m.getMaterialNote()).find("low temperature brittleness = $$-") != std::string::npos) << i;
  }
  EXPECT_NE(str(run().record(0).getOtherNames()), str(run().record(4).getOtherNames()));
  EXPECT_EQ(0, DataTest::countDataSets(run().record(3)));
}

// A FLEX NORYL value: property, phase, its label, the orientation label,
// the note's standard and speed, and the value.
struct FlexValue {
  int property, phase;
  std::string phaseLabel, orientationLabel, standard, speedNote;
};

TEST(PPE_TPEsP00_FlexNorylAndForpreneGrades, FlexNorylDataSheetValues) {
  const std::string br = str(ConstantsForPlasticsData::AT_BREAK), s50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    n50 = str(UserLabels::getCrossHeadSpeedNote(50)),
                    s125 = str(UserLabels::getCrossHeadSpeedLabel(12.5)),
                    n125 = str(UserLabels::getCrossHeadSpeedNote(12.5));
  const FlexValue layout[] = {
      {P::PERCENT_ELONGATION, 0, "ASTM D638, " + s50, br, "ASTM(D638)ASTM", n50 + ", " + br},
      {P::PERCENT_ELONGATION, 1, "ISO 527, " + s50, br, "ISO(527)ISO", n50 + ", " + br},
      {P::FLEXURAL_MODULUS, 0, "ASTM D790", s125, "ASTM(D790)ASTM", n125},
      {P::FLEXURAL_MODULUS, 1, "ISO 178", s125, "ISO(178)ISO", n125},
  };
  const long grades[] = {WCA105, WCD801A, WCD891A};
  const double values[3][6] = {
      {1.03, 85, 90, 0.65, 0.72, 3.9e14}, {1.1, 120, 119, 0.08, 0.09, 3.8e13}, {1.08, 239, 219, 0.21, 0.32, 5.3e13}};
  for (int g = 0; g < 3; ++g) {
    const long uid = grades[g];
    SCOPED_TRACE(uid);
    EXPECT_EQ(values[g][0], run().value(uid, P::DENSITY, 0, -1, 293.15));
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note));
    for (int k = 0; k < 4; ++k) {
      const FlexValue& f = layout[k];
      const BlockOfData& d = run().at(uid, f.property, f.phase, 0);
      EXPECT_TRUE(d.isSinglePointData()) << k;
      EXPECT_EQ(values[g][k + 1], run().value(uid, f.property, f.phase, 0, 293.15)) << k;
      EXPECT_EQ(f.phaseLabel, run().phaseLabel(uid, f.property, f.phase)) << k;
      EXPECT_EQ(f.orientationLabel, run().orientationLabel(uid, f.property, f.phase, 0)) << k;
      EXPECT_EQ(f.standard + ", " + f.speedNote, str(d.note)) << k;
      EXPECT_EQ(nullptr, run().find(uid, f.property, f.phase, 1)) << k;
    }
    PolymerGradesTest::expectResistivityPairOf(run(), uid, values[g][5], -1);
    EXPECT_EQ("IEC(60093)IEC", str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    expectVersionsAndReferences(run(), uid, flexSheet());
  }
}

// The dielectric lines to IEC 60250 at 23 C in ln f from 50 Hz to 1 MHz:
// WCA105 2.6 to 2.5, WCD801A one 2.8, WCD891A 3.6 to 3.1; the dissipation
// factors 0.024 to 0.0038, 0.03 to 0.004 and 0.026 to 0.017.
TEST(PPE_TPEsP00_FlexNorylAndForpreneGrades, FlexNorylDielectricLines) {
  const long grades[] = {WCA105, WCD801A, WCD891A};
  const double ends[3][4] = {{2.6, 2.5, 0.024, 0.0038}, {2.8, 2.8, 0.03, 0.004}, {3.6, 3.1, 0.026, 0.017}};
  const int props[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << grades[g] << ", " << props[k]);
      const BlockOfData& d = run().at(grades[g], props[k], 0, 0);
      EXPECT_EQ((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, (int)d.getEquationType());
      EXPECT_EQ(50.0, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(1));
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ("IEC 60250", run().phaseLabel(grades[g], props[k], 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(grades[g], props[k], 0, 0));
      EXPECT_EQ(str(run().at(WCA105, props[0], 0, 0).note), str(d.note));
      EXPECT_NEAR(ends[g][2 * k], run().value(grades[g], props[k], 0, 0, 50), 1e-5 * ends[g][2 * k]);
      EXPECT_NEAR(ends[g][2 * k + 1], run().value(grades[g], props[k], 0, 0, 1e6), 1e-5 * ends[g][2 * k + 1]);
    }
  EXPECT_EQ(std::string::npos,
            str(run().at(WCD801A, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0)).find('x'));
}

// The Forprene grades' ISO 37 values transverse to the flow, the A grades'
// moduli (the data sheet's MPa times 0.001) and the densities: single
// values for 6B0901A90 and D40, lines along the weighted average from
// -30 to 110 C for the 6IE grades.
TEST(PPE_TPEsP00_FlexNorylAndForpreneGrades, ForpreneValuesAndExpansion) {
  const std::string tra = str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                    iso37 = "ISO 37, " + str(UserLabels::getCrossHeadSpeedLabel(500));
  const long grades[] = {A90, D40, A55, A65, A75};
  const double uts[] = {14.4, 19.3, 5, 5.7, 6.7}, el[] = {695, 700, 440, 480, 520};
  for (int g = 0; g < 5; ++g) {
    SCOPED_TRACE(grades[g]);
    EXPECT_EQ(uts[g], run().value(grades[g], P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(el[g], run().value(grades[g], P::PERCENT_ELONGATION, 0, 0, 293.15));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(iso37, run().phaseLabel(grades[g], p, 0));
      EXPECT_EQ(0u, run().orientationLabel(grades[g], p, 0, 0).find(tra));
      EXPECT_EQ(nullptr, run().find(grades[g], p, 0, 1));
    }
    expectVersionsAndReferences(run(), grades[g], celaneseSheet());
  }
  EXPECT_EQ(0.93, run().value(A90, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(0.91, run().value(D40, P::DENSITY, 0, -1, 293.15));
  const double mpa[] = {12.9, 21.5, 44.4};
  for (int g = 0; g < 3; ++g) {
    EXPECT_NEAR(mpa[g] * 0.001, run().value(grades[g + 2], P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12) << g;
    EXPECT_EQ("ISO 527", run().phaseLabel(grades[g + 2], P::ELASTIC_MODULUS, 0));
  }
  for (long uid : {A90, D40}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
  const std::string average = str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  const Expansion expansion[] = {
      {A55, 243, 383.16, ", ISO(11359-2)ISO", 160e-6, 239e-6, 0.93},
      {A65, 243, 383.16, ", ISO(11359-2)ISO", 139e-6, 226e-6, 0.95},
      {A75, 243, 383.16, ", ISO(11359-2)ISO", 125e-6, 193e-6, 0.95},
  };
  // A straight line in T: 2e-3 g/cm3 from rho293 / (1 + dL/L)^3 at the ends.
  for (const Expansion& e : expansion) PPE_PPsTest::expectExpansion(run(), e, celaneseSheet(), average, 2e-3);
}

// Seven stress-strain curves at 23 C: 6B0901A90 and D40 parallel to the
// flow (stopped before fracture, phase 0) and transverse (to fracture,
// phase 1), the 6IE grades transverse alone; each starts at zero and runs
// on continuously.  D40's transverse curve holds 8.8916 MPa from 76 to
// 145 % strain.
TEST(PPE_TPEsP00_FlexNorylAndForpreneGrades, ForpreneStressStrainCurves) {
  const std::string par = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                    tra = str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION);
  const StressStrain curves[] = {
      {A90, 0, 0, 23, par, false, {0, 0.11, 0.6, 2}},     {A90, 1, 0, 23, tra, true, {0, 0.155, 0.5, 3.8, 6.9}},
      {D40, 0, 0, 23, par, false, {0, 0.133, 0.86, 3.7}}, {D40, 1, 0, 23, tra, true, {0, 0.1, 0.76, 1.45, 4.36, 7.16}},
      {A55, 0, 0, 23, tra, true, {0, 0.45, 4.1}},         {A65, 0, 0, 23, tra, true, {0, 0.168, 0.47, 5}},
      {A75, 0, 0, 23, tra, true, {0, 0.163, 0.6, 5.6}},
  };
  for (const StressStrain& c : curves) {
    expectStressStrain(run(), c);
    EXPECT_EQ(nullptr, run().find(c.uid, P::ENG_STRESS_ENG_STRAIN, c.phase, 1)) << c.uid;
  }
  for (long uid : {A55, A65, A75}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 1, 0)) << uid;
  }
  for (double x : {0.76, 1.1, 1.45}) {
    EXPECT_NEAR(8.8916, run().value(D40, P::ENG_STRESS_ENG_STRAIN, 1, 0, x), 1e-4) << x;
  }
  EXPECT_NEAR(5.5129, run().value(A90, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.11), 1e-4);
  EXPECT_NEAR(8.8680, run().value(A90, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.6), 1e-4);
}

}  // namespace

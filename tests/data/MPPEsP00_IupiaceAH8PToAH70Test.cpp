// Iupiace AH8P, AH40, AH60 and AH70 (zDefineMPPEsP00), the first class of
// the family: records and counts, versions and references; the properties
// guide's values, the resistivity pairs and the expansion groups with the
// densities along them; AH60's data sheet curves: tensile strength and
// elongation over temperature, the flexural fatigue, the bending creep at
// 23 and 60 C and the creep strength with its Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long AH8P = 12080, AH40 = 12071, AH60 = 3334, AH70 = 12072;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SN = P::FATIGUE_S_N_CURVE;

const Run& run() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {AH8P, "Iupiace AH8P", 0, 0, 0, 10, 8},
    {AH40, "Iupiace AH40", 0, 0, 0, 10, 8},
    {AH60, "Iupiace AH60", 0, 0, 0, 29, 7},
    {AH70, "Iupiace AH70", 0, 0, 0, 10, 8},
};
// clang-format on

// Four grades in the order AH8P, AH40, AH60, AH70 (IDs not ascending), no
// separator, one other name and composition; AH40 and AH70 alone noted on
// their breakdown strength.
TEST(MPPEsP00_IupiaceAH8PToAH70, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {AH8P, AH40, AH60, AH70}) {
    expectGuideVersions(run(), uid);
    EXPECT_EQ(str(run().byId(AH8P).getOtherNames()), str(run().byId(uid).getOtherNames()));
    EXPECT_EQ(str(run().byId(AH8P).getComposition()), str(run().byId(uid).getComposition()));
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(uid == AH40 || uid == AH70, note.find("kV/mm") != std::string::npos) << uid << ": " << note;
  }
}

// The properties guide's values and the resistivity pairs; AH60 gives its
// elongation at break as a curve only.
TEST(MPPEsP00_IupiaceAH8PToAH70, GuideValuesAndResistivities) {
  const GuideValues VALUES[] = {
      {AH8P, 2e15, 2.6, 56, 20, 93, 2.4},
      {AH40, 2e15, 2.5, 40, 34, 76, 2.5},
      {AH60, 2e15, 2.5, 50, 0, 95, 2.5},
      {AH70, 2e15, 2.5, 58, 24, 102, 2.5},
  };
  for (const GuideValues& v : VALUES) {
    expectGuideValues(run(), v);
    expectResistivityPair(run(), v.uid, 3e14);
    EXPECT_EQ(guideReference(), str(run().at(v.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  }
  EXPECT_FALSE(run().at(AH60, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_NEAR(1 / 3e14, run().value(AH40, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
}

// The expansion groups and densities (1.10, 1.06, 1.06 and 1.07 g/cm3 at
// 293 K); AH8P gives one coefficient for both directions, its notes say so
// and its average is noted without the standard; AH60 and AH70 share one
// expansion.
TEST(MPPEsP00_IupiaceAH8PToAH70, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{AH8P, 1.10}, {AH40, 1.06}, {AH60, 1.06}, {AH70, 1.07}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  const std::string same = str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(AH8P, p, 0, 0).getEquation(0)), str(run().at(AH8P, p, 0, 1).getEquation(0))) << p;
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(o < 2, str(run().at(AH8P, p, 0, o).note).find(same) != std::string::npos) << p << ", " << o;
      EXPECT_EQ(o < 2, str(run().at(AH8P, p, 0, o).note).find("ISO(11359-2)ISO") == 0) << p << ", " << o;
      EXPECT_EQ(str(run().at(AH60, p, 0, o).getEquation(0)), str(run().at(AH70, p, 0, o).getEquation(0)))
          << p << ", " << o;
    }
  }
  EXPECT_NE(str(run().at(AH40, P::MTE, 0, 0).getEquation(0)), str(run().at(AH40, P::MTE, 0, 1).getEquation(0)));
}

// AH60's tensile strength (phase level) and elongation at break over 243 to
// 353.16 K from the data sheet: strength about 50 MPa at room temperature
// falling with temperature; the fatigue at 23 C, R = -1, from 2e5 to 2e7
// cycles in two pieces meeting at 3037995 cycles.
TEST(MPPEsP00_IupiaceAH8PToAH70, TemperatureAndFatigueCurvesOfAH60) {
  const std::string sheet = str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(AH60, p, 0, p == P::PERCENT_ELONGATION ? 0 : -1);
    EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MIN_T, d.getTemperature(0)) << p;
    EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MAX_T, d.getTemperature(1)) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(sheet, str(d.getReference())) << p;
    EXPECT_EQ(run().phaseLabel(AH60, P::ELASTIC_MODULUS, 0), run().phaseLabel(AH60, p, 0)) << p;
  }
  EXPECT_NEAR(50, run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296), 5);
  EXPECT_GT(run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 253),
            run().value(AH60, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 343));
  expectSheetFatigue(run(), AH60, {200000, 3037995, 20000000});
}

// The bending creep in total strain at 23 C (phase 0) and 60 C (phase 1)
// after 10 to 1000 h (orientations 0 to 4), both phases labelled alike by
// their test.
TEST(MPPEsP00_IupiaceAH8PToAH70, BendingCreepOfAH60) {
  expectBendingCreep(run(), AH60,
                     {{0, 23, {0.00814, 0.00832, 0.00884, 0.00974, 0.0107}, {0.00405, 0.0041, 0.0042, 0.0044, 0.00469}},
                      {1, 60, {0.01, 0.0115, 0.0153, 0.02, 0.022}, {0.0052, 0.0056, 0.0067, 0.0086, 0.0096}}});
  EXPECT_EQ("1,000 h", run().orientationLabel(AH60, IC, 1, 4));
  const std::string at23 = run().phaseLabel(AH60, IC, 0), at60 = run().phaseLabel(AH60, IC, 1);
  EXPECT_EQ(at23.substr(at23.size() - 12), at60.substr(at60.size() - 12));
}

// The creep strength by total strain (phases 0.5 to 2 %) at 60 C
// (orientation 0), at 23 C for 0.5 % (orientation 1) and the 0.5 % master
// curve (orientation 2, C = 20, 296 to 334 K, 10 % spread); a higher
// strain level takes a higher stress.
TEST(MPPEsP00_IupiaceAH8PToAH70, CreepStrengthOfAH60) {
  expectCreepStrength(
      run(), AH60,
      {{0, 0, 0.5, 60, 10}, {1, 0, 1.0, 60, 10}, {2, 0, 1.5, 60, 100}, {3, 0, 2.0, 60, 300}, {0, 1, 0.5, 23, 10}},
      {{0, 20, 296, 334, 10, 6.22, 7.67}});
  for (int q = 1; q < 4; ++q) {
    EXPECT_GT(run().value(AH60, CS, q, 0, 1000), run().value(AH60, CS, q - 1, 0, 1000)) << q;
    EXPECT_EQ(nullptr, run().find(AH60, CS, q, 1)) << q;
    EXPECT_EQ(nullptr, run().find(AH60, CS, q, 2)) << q;
  }
}

}  // namespace

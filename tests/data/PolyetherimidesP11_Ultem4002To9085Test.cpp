// ULTEM 4002, 6202, 7801, 9011, 9085 and 9085 CG (zDefinePolyetherimidesP11):
// counts, the grade measured on printed parts alone, the expansion groups
// with their density lines, ULTEM 9085's thesis curves and the stress-strain
// curves of its printed parts with their mended citation, and the relations
// the printed-part values of 9085 CG keep (diffusivity, expansion).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U4002 = 10151, U6202 = 10152, U7801 = 3310, U9011 = 10153, U9085 = 2229, U9085CG = 15596;

const Polyetherimides& run() {
  static const Polyetherimides n(11, 11, 4, 6);
  return n;
}

TEST(PolyetherimidesP11_Ultem4002To9085, AppendsSixRecords) {
  EXPECT_EQ((std::vector<RecordCount>{
                {U4002, 10, 5}, {U6202, 10, 6}, {U7801, 1, 1}, {U9011, 10, 8}, {U9085, 22, 8}, {U9085CG, 13, 9}}),
            recordCounts(run()));
  EXPECT_EQ(459.1, run().byId(U9085).getTg());
  EXPECT_EQ(12.0, run().byId(U6202).getFillerContentWtPct());
  EXPECT_EQ(25.0, run().byId(U7801).getFillerContentWtPct());
  const Material& cg = run().byId(U9085CG);
  EXPECT_EQ(0.0, cg.getTg());
  EXPECT_EQ("", str(cg.getComposition()));
  EXPECT_EQ("", str(cg.getMaterialNote()));
  EXPECT_EQ("", str(run().at(U7801, P::DENSITY, 0).getReference()));
  EXPECT_EQ(1.37, run().value(U7801, P::DENSITY, 0, -1, 293));
}

// The groups over their ranges, 9085's from 243 to 353.16 K; 6202's pair.
TEST(PolyetherimidesP11_Ultem4002To9085, ExpansionGroupsAndValues) {
  expectExpansionGroup(run(), {U4002, 253, 423.16, 253, 423.16, 1.33}, 2e-6);
  expectExpansionGroup(run(), {U6202, 253, 423.16, 253, 423.16, 1.42}, 2e-6);
  expectExpansionGroup(run(), {U9011, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U9085, 243, 353.16, 243, 353.16, 1.34}, 2e-6);
  expectResistivityPair(run(), U6202, 1e15, "ASTM(D257)ASTM");
  expectLabelsAtSpeed(run(), U6202, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min");
  expectLabelsAtSpeed(run(), U9085, P::FLEXURAL_STRENGTH, "ASTM D790, 1.3 mm/min", "tested to yield", "1.3 mm/min");
  EXPECT_EQ("ISO 178, 2 mm/min", run().phaseLabel(U9085, P::FLEXURAL_STRENGTH, 1));
}

// ULTEM 9085's diffusivity is k / (rho cp) of its thesis conductivity and
// specific heat (cal/(g K)) and its density line, to 0.1 %.
TEST(PolyetherimidesP11_Ultem4002To9085, DiffusivityOf9085FollowsFromItsThermalCurves) {
  for (double t = 293; t <= 353; t += 10) {
    const double k = run().value(U9085, P::THERMAL_CONDUCTIVITY, 0, -1, t);
    const double cp = run().value(U9085, P::SPECIFIC_HEAT, 0, -1, t) / ConstantsForSinglePointData::JOULES_TO_CALS;
    const double rho = run().value(U9085, P::DENSITY, 0, -1, t);
    EXPECT_NEAR(k / (rho * cp), run().value(U9085, P::THERMAL_DIFFUSIVITY, 0, -1, t), 1e-3 * k / (rho * cp)) << t;
  }
}

// The printed parts' curves: two print directions, four and five test
// conditions, all from zero stress at the approximate ISO 527 rate, tested
// at 20 C with version "958"; the two-segment ones meet; the citation gives
// the journal volume's year.
TEST(PolyetherimidesP11_Ultem4002To9085, PrintedPartCurvesOf9085) {
  EXPECT_EQ("fused filament fabrication, XY print direction", run().phaseLabel(U9085, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ("fused filament fabrication, XZ print direction", run().phaseLabel(U9085, P::ENG_STRESS_ENG_STRAIN, 1));
  int curves = 0, twoSegments = 0;
  for (int phase = 0; phase < 2; ++phase)
    for (int o = 0; o < 4 + phase; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& d = run().at(U9085, P::ENG_STRESS_ENG_STRAIN, phase, o);
      ++curves;
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
      FeAlloysTest::expectExtras(d, 0.008, 1e10, 1.0);
      EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
      EXPECT_NE(std::string::npos, str(d.getReference()).find("v14, article 2907 (2021)"));
      if (d.getNumOfEqu() == 2) {
        ++twoSegments;
        const double x = d.getTemperature(1);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x),
                    1e-6);
      }
    }
  EXPECT_EQ(9, curves);
  EXPECT_EQ(4, twoSegments);
  EXPECT_EQ(nullptr, run().orientation(U9085, P::ENG_STRESS_ENG_STRAIN, 0, 4));
}

// 9085 CG's diffusivities in the three directions are k / (rho cp) of its
// conductivities and specific heat with one density, within 3 % of its
// density line at room temperature; in every direction dL/L is the mean
// coefficient times T - 293 K and the coefficient its slope; every set
// carries version "968".
TEST(PolyetherimidesP11_Ultem4002To9085, PrintedPartValuesOf9085CG) {
  const double cp = run().value(U9085CG, P::SPECIFIC_HEAT, 0, 0, 293) / ConstantsForSinglePointData::JOULES_TO_CALS;
  const double rho = run().value(U9085CG, P::DENSITY, 0, 0, 293);
  const double used = run().value(U9085CG, P::THERMAL_CONDUCTIVITY, 0, 0, 293) /
                      (cp * run().value(U9085CG, P::THERMAL_DIFFUSIVITY, 0, 0, 293));
  EXPECT_NEAR(rho, used, 0.03 * rho);
  for (int o = 1; o < 3; ++o) {
    const double k = run().value(U9085CG, P::THERMAL_CONDUCTIVITY, 0, o, 293);
    EXPECT_NEAR(k / (used * cp), run().value(U9085CG, P::THERMAL_DIFFUSIVITY, 0, o, 293), 1e-6 * k / (used * cp)) << o;
  }
  for (int o = 0; o < 4; ++o)
    for (double t = 300; t <= 438; t += 23) {
      const double mte = run().value(U9085CG, P::MTE, 0, o, t), h = 0.01;
      EXPECT_NEAR(mte * (t - 293), run().value(U9085CG, P::DL_L, 0, o, t), 1e-8) << o << " " << t;
      const double slope =
          (run().value(U9085CG, P::DL_L, 0, o, t + h) - run().value(U9085CG, P::DL_L, 0, o, t - h)) / (2 * h);
      EXPECT_NEAR(slope, run().value(U9085CG, P::CTE, 0, o, t), 1e-8) << o << " " << t;
    }
  int sets = 0;
  DataTest::forEachDataSet(run().byId(U9085CG), [&](int p, int q, int r, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ("968", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(22, sets);
  EXPECT_EQ("solid", run().phaseLabel(U9085CG, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("fused filament fabrication", run().phaseLabel(U9085CG, P::THERMAL_CONDUCTIVITY, 0));
}

}  // namespace

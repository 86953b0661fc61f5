// AM40, AM50, AM60, AM100 and AMZ40 (zDefineMgAlloysP01): the six records,
// where their sets sit, the expansion AM40 and AM50 share, the datasheet
// values, the yield lines through one intercept, the flow curves from their
// stated yield, the creep-rate lines against their measured points, the
// S-N curve across its break and the test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/MgAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AM40 = 10214, AM50 = 1682, AM60 = 3286, AM100 = 1683, AMZ40 = 3375;
const WeightedClassRun& run() { return classRun(1, 30, 6); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }

TEST(MgAlloysP01, AppendsFiveMaterialsAndASeparator) {
  EXPECT_EQ(run().start() + 6, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past it
  const struct {
    int position;
    long uid;
    const char* name;
    std::vector<Designation> designations;
    double solidus, liquidus;
    int curves, singles;
  } rows[] = {
      {0, AM40, "AM40", {{0, "M10400"}}, 0, 0, 7, 0},
      {1, AM50, "AM50", {{0, "M10500"}, {2, "MgAl5Mn"}}, 824.15, 891.15, 44, 6},
      {2, AM60, "AM60", {{0, "M10600"}, {2, "MgAl6Mn"}}, 838.15, 888.15, 19, 6},
      {3, AM100, "AM100", {{0, "M10100"}}, 738.15, 868.15, 7, 0},
      {5, AMZ40, "AMZ40", {}, 0, 0, 15, 0},
  };
  for (const auto& r : rows) {
    const Material& m = run().record(r.position);
    SCOPED_TRACE(r.name);
    expectMaterialRecord(m, r.uid, r.name);
    EXPECT_DOUBLE_EQ(r.solidus, m.getTsol());
    EXPECT_DOUBLE_EQ(r.liquidus, m.getTliq());
    expectDesignations(m, r.designations);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
  expectSeparator(run().record(4));
}

TEST(MgAlloysP01, PhaseAndOrientationLevels) {
  EXPECT_EQ("1682|13|1|-1", str(run().at(AM50, P::YIELD_STRENGTH, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1682|13|2|3", str(run().at(AM50, P::YIELD_STRENGTH, 2, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3375|24|0|-1", str(run().at(AMZ40, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1683|10|0|0", str(run().at(AM100, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  for (int ph : {0, 2})
    for (int o = 0; o < 4; ++o) EXPECT_NE(nullptr, run().find(AM50, P::YIELD_STRENGTH, ph, o)) << ph << "|" << o;
  for (int o = 0; o < 8; ++o) EXPECT_EQ(nullptr, run().find(AM50, P::COMP_TRUE_STRESS_STRAIN, 0, o));
  EXPECT_EQ(6, countSets(run().byId(AM50), P::COMP_TRUE_STRESS_STRAIN).curves);
  int phaseLevel = 0;
  DataTest::forEachDataSet(run().byId(AMZ40), [&](int, int, int r, const BlockOfData&) { phaseLevel += r < 0; });
  EXPECT_EQ(1, phaseLevel);
}

// AM40 and AM50 carry the expansion of one batch; only their densities
// differ.
TEST(MgAlloysP01, AM40AndAM50ShareTheBatchExpansion) {
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& a = run().at(AM40, p, 0);
    const BlockOfData& b = run().at(AM50, p, 0);
    EXPECT_EQ(str(a.note), str(b.note)) << p;
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition())) << p;
    EXPECT_EQ(p != P::DENSITY, str(a.equations[0]) == str(b.equations[0])) << p;
  }
  EXPECT_NE(std::string::npos, str(run().at(AM40, P::DL_L, 0).note).find("$$350C$$"));
  EXPECT_NE(std::string::npos, str(run().at(AM60, P::DL_L, 0).note).find("$$330C$$"));
}

// The datasheet's specific heat is converted from 1.05 J/g-K, and its
// diffusivity is k / (rho cp) with the density of each alloy at 293 K.
TEST(MgAlloysP01, DatasheetValuesHoldTogether) {
  for (long uid : {AM50, AM60}) {
    SCOPED_TRACE(uid);
    const double cp = at(run().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(1.05 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-7);  // kept to 7 digits
    const double k = at(run().at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double rho = at(run().at(uid, P::DENSITY, 0), P::DENSITY, 293);
    const double a = at(run().at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
    EXPECT_NEAR(k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS), a, 0.003 * a);
  }
}

// Each group of four yield lines shares its intercept; the faster the
// strain rate, the higher the line.
TEST(MgAlloysP01, YieldLinesShareTheirInterceptAndRiseWithRate) {
  const struct {
    long uid;
    int property, phase;
    double intercept;
  } groups[] = {{AM50, P::YIELD_STRENGTH, 2, 155.5},
                {AM50, P::YIELD_STRENGTH, 0, 88.5},
                {AM50, P::COMP_YIELD_STRENGTH, 0, 68.3},
                {AM60, P::YIELD_STRENGTH, 2, 170.7}};
  for (const auto& g : groups)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << g.uid << " " << g.property << "|" << g.phase << "|" << o);
      const BlockOfData& d = run().at(g.uid, g.property, g.phase, o);
      EXPECT_EQ(g.intercept, at(d, g.property, 0));
      if (o > 0) {
        EXPECT_LE(at(run().at(g.uid, g.property, g.phase, o - 1), g.property, 296), at(d, g.property, 296));
      }
    }
}

// The squeeze-cast flow curves start at the yield strength their notes
// state; the tensile ones at 23 and 100 C end on their stated strength.
TEST(MgAlloysP01, SqueezeCastFlowCurvesStartAtTheirStatedYield) {
  int compared = 0;
  for (int p : {P::TRUE_STRESS_TRUE_STRAIN, P::COMP_TRUE_STRESS_STRAIN})
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = run().find(AM50, p, 1, o);
      if (!d) continue;
      ++compared;
      const std::string note = str(d->note);
      const double ys = noteValue(note, "YS");
      EXPECT_NEAR(ys, at(*d, p, 0), 0.03 * ys) << p << "|" << o;
      if (note.find("UTS = SS(") == std::string::npos) continue;
      const double end = d->getTemperature(d->getNumOfEqu());
      EXPECT_NEAR(noteValue(note, "UTS") * std::exp(end), at(*d, p, end), 0.01 * at(*d, p, end)) << o;
    }
  EXPECT_EQ(9 + 6, compared);
}

// The two ln-ln lines of each creep-rate set meet at the inner break and
// run through the measured points.
TEST(MgAlloysP01, CreepRateLinesMeetAndFollowTheirPoints) {
  const int C = P::CREEP_RATE;
  const int points[] = {8, 8, 7, 6};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AM50, C, 0, o);
    ASSERT_EQ(2, d.getNumOfEqu());
    const double x = d.getTemperature(1);
    EXPECT_NEAR(at(d, C, x * (1 - 1e-9)), at(d, C, x * (1 + 1e-9)), 0.001 * at(d, C, x));
    FXArray<double> rate, stress;
    RawData::getData(run().orientation(AM50, C, 0, o)->getRawData().getDataPoints(), &rate, &stress);
    ASSERT_EQ(points[o], rate.no());
    for (int i = 0; i < rate.no(); ++i) EXPECT_NEAR(stress[i], at(d, C, rate[i]), 0.06 * stress[i]) << rate[i];
  }
  EXPECT_NEAR(48.95, at(run().at(AM50, C, 0, 0), C, 1.5e-7), 0.01);
}

TEST(MgAlloysP01, DieCastSNCurveReachesItsPlateauAtTheBreak) {
  const int S = P::FATIGUE_S_N_CURVE;
  const BlockOfData& d = run().at(AM60, S, 0, 0);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(d.equations[k]), str(run().at(AM60, S, 0, 1).equations[k]));
  const double x = d.getTemperature(1);
  EXPECT_NEAR(50.17, at(d, S, x * (1 + 1e-9)), 0.01);
  EXPECT_NEAR(at(d, S, x * (1 + 1e-9)), at(d, S, x * (1 - 1e-9)), 0.01);
}

TEST(MgAlloysP01, ResistivityPairOfTheT6Temper) {
  const BlockOfData& rho = run().at(AM100, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = run().at(AM100, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(rho.equations[0]), str(sigma.equations[0]));
  EXPECT_NEAR(1.2396e-7, at(rho, P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
  EXPECT_NEAR(8.067e6, at(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 1e3);
  EXPECT_EQ("T6 temper", str(rho.note));
  EXPECT_EQ("T6 temper, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
}

// 41 test temperatures, 36 of them in degrees Celsius and 5 in degrees
// Fahrenheit, are converted when the class loads.
TEST(MgAlloysP01, TestTemperaturesAreConvertedAtLoad) {
  int celsius = 0, fahrenheit = 0;
  for (long uid : {AM40, AM50, AM60})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (r < 0) return;
      const std::string label = run().orientationLabel(uid, p, q, r);
      const size_t mark = label.find("tested at $$");
      if (mark == std::string::npos) return;
      char* unit = nullptr;
      const double t = std::strtod(label.c_str() + mark + 12, &unit);
      const bool isC = *unit == 'C';
      (isC ? celsius : fahrenheit)++;
      EXPECT_EQ(isC ? TempConversion::convertCtoK(t) : TempConversion::convertFtoK(t), d.getRefTemperatureK()) << label;
    });
  EXPECT_EQ(36, celsius);
  EXPECT_EQ(5, fahrenheit);
  EXPECT_EQ(310.92777777777775, run().at(AM50, P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getRefTemperatureK());
}

}  // namespace

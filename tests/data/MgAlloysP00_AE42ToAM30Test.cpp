// AE42, AE44, AJ62 and AM30 (zDefineMgAlloysP00): the six records, where
// their sets sit, the resistivity pair, the S-N curve across its break, the
// flow curves against the tensile values their notes state, the AM30
// tensile curves through those values, and the test temperatures converted
// from degrees Celsius.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/MgAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AE42 = 17391, AE44 = 10215, AJ62 = 3376, AM30 = 3140;
const WeightedClassRun& run() { return classRun(0, 30, 6); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }

TEST(MgAlloysP00, AppendsFourMaterialsAndTwoSeparators) {
  EXPECT_EQ(run().start() + 6, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past it
  expectIdentity(run().record(0), AE42, "AE42", "bal. Mg, 4 Al, 2 mischmetal (wt %)");
  expectIdentity(run().record(1), AE44, "AE44", "bal. Mg, 4 Al, 4 mischmetal (wt %)");
  expectSeparator(run().record(2));
  expectIdentity(run().record(3), AJ62, "AJ62", "bal. Mg, 6 Al, 2 Sr, 0.35 Mn (wt %)");
  expectSeparator(run().record(4));
  expectIdentity(run().record(5), AM30, "AM30", "bal. Mg, 3 Al, 0.4 Mn (wt %)");
  expectDesignations(run().record(5), {{0, "M10300"}});
  for (int i : {0, 1, 3}) expectDesignations(run().record(i), {});
}

// Curves and single values per record, and the properties each holds.
TEST(MgAlloysP00, SetsAndPropertiesPerRecord) {
  const struct {
    int position, curves, singles;
    std::vector<int> properties;
  } rows[] = {
      {0, 9, 3, {0, 2, 5, 6, 8, 9, 10, 13, 16, 24, 29}},
      {1, 33, 0, {0, 1, 4, 5, 8, 9, 13, 16, 24, 25, 29}},
      {3, 15, 0, {0, 5, 8, 16, 24}},
      {5, 55, 1, {4, 5, 12, 13, 14, 24, 29}},
  };
  for (const auto& r : rows) {
    const Material& m = run().record(r.position);
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    std::vector<int> held;
    for (int p = 0; p < 60; ++p)
      if (countSets(m, p).curves + countSets(m, p).singles > 0) held.push_back(p);
    EXPECT_EQ(r.properties, held);
  }
  EXPECT_EQ(0, countSets(run().record(0), P::ULTIMATE_TENSILE_STRENGTH).curves);  // single values only
  EXPECT_EQ(0, countSets(run().record(5), P::DENSITY).curves);
}

TEST(MgAlloysP00, PhaseAndOrientationLevels) {
  EXPECT_EQ("10215|1|0|0", str(run().at(AE44, P::THERMAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10215|25|0|0", str(run().at(AE44, P::THERMAL_DIFFUSIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10215|0|0|-1", str(run().at(AE44, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17391|5|0|0", str(run().at(AE42, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3140|24|0|-1", str(run().at(AM30, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(AE44, P::THERMAL_CONDUCTIVITY, 0));
  // The transverse flow curves take the orientation of the extrusion-direction
  // curve of the same test; 1 and 2 stay empty.
  for (int o = 0; o <= 11; ++o)
    EXPECT_EQ(o != 1 && o != 2, run().find(AM30, P::TRUE_STRESS_TRUE_STRAIN, 1, o) != nullptr) << o;
  EXPECT_EQ(nullptr, run().find(AM30, P::TRUE_STRESS_TRUE_STRAIN, 0, 11));
  const BlockOfData& density = run().at(AM30, P::DENSITY, 0);
  EXPECT_EQ("", str(density.note));
  EXPECT_EQ("", str(density.reference));
}

TEST(MgAlloysP00, ResistivityPairStoresOneLine) {
  const BlockOfData& rho = run().at(AE42, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = run().at(AE42, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(1, rho.getNumOfEqu());
  ASSERT_EQ(1, sigma.getNumOfEqu());
  EXPECT_EQ(str(rho.equations[0]), str(sigma.equations[0]));
  EXPECT_NEAR(8.653029e-8, at(rho, P::ELECTRICAL_RESISTIVITY, 293), 1e-14);
  EXPECT_NEAR(1 / 8.653029e-8, at(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 1);
  const std::string tail = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  EXPECT_EQ(str(rho.note) + tail, str(sigma.note));
  EXPECT_EQ(str(rho.reference), str(sigma.reference));
}

// Both frequencies share one curve; it meets itself at its break.
TEST(MgAlloysP00, DieCastSNCurveIsContinuous) {
  const int S = P::FATIGUE_S_N_CURVE;
  const BlockOfData& khz = run().at(AE42, S, 0, 0);
  const BlockOfData& hz = run().at(AE42, S, 0, 1);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(khz.equations[k]), str(hz.equations[k]));
  const double x = khz.getTemperature(1);
  EXPECT_NEAR(42.15, at(khz, S, x * (1 - 1e-9)), 0.01);
  EXPECT_NEAR(at(khz, S, x * (1 - 1e-9)), at(khz, S, x * (1 + 1e-9)), 1e-6);
  EXPECT_NEAR(73.82, at(khz, S, 114000), 0.01);
  EXPECT_EQ(-1.0, khz.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, run().orientation(AE42, S, 0, 0)->getKtForFatigue());
}

// Test temperatures given in degrees Celsius are converted when the class
// loads; the label names the temperature the set carries.
TEST(MgAlloysP00, TestTemperaturesAreConvertedFromCelsius) {
  int tested = 0;
  for (long uid : {AE42, AE44, AM30})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (r < 0 || d.isSinglePointData()) return;
      const std::string label = run().orientationLabel(uid, p, q, r);
      const size_t mark = label.find("tested at $$");
      if (mark == std::string::npos) return;
      ++tested;
      const double celsius = std::atof(label.c_str() + mark + 12);
      EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK()) << uid << " " << label;
    });
  EXPECT_EQ(2 + 17 + 21 + 8 + 2, tested);  // S-N, AE44 flow, AM30 tension, compression, e-N
  EXPECT_EQ(-143 + 273.15, run().at(AM30, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
}

// Every flow curve whose note states the tensile values starts near the
// yield strength and, in true stress, ends at or above the tensile strength.
TEST(MgAlloysP00, FlowCurvesMatchTheTensileValuesTheirNotesState) {
  int compared = 0;
  for (long uid : {AE44, AM30})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (p != P::TRUE_STRESS_TRUE_STRAIN || str(d.note).find("YS = SS(") == std::string::npos) return;
      ++compared;
      SCOPED_TRACE(testing::Message() << uid << " " << q << "|" << r);
      const double ys = noteValue(str(d.note), "YS"), uts = noteValue(str(d.note), "UTS");
      EXPECT_NEAR(ys, at(d, p, 0), 0.03 * ys);
      const double end = d.getTemperature(d.getNumOfEqu());
      EXPECT_LE(uts, at(d, p, end) * 1.01);
      EXPECT_GE(uts * std::exp(end) * 1.01, at(d, p, end));
    });
  EXPECT_EQ(4 + 20, compared);
}

// The AM30 tensile and yield curves pass through the values the flow-curve
// notes of the same loading direction and strain rate state.
TEST(MgAlloysP00, ExtrusionTensileCurvesPassThroughTheFlowCurveValues) {
  int compared = 0;
  for (int dir = 0; dir < 2; ++dir)
    for (int o = 0; o <= 10; ++o) {
      const BlockOfData* flow = run().find(AM30, P::TRUE_STRESS_TRUE_STRAIN, dir, o);
      if (!flow) continue;
      const double rate = flow->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      int phase = 0;
      while (
          phase < 4 &&
          run().at(AM30, P::YIELD_STRENGTH, phase, dir).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() !=
              rate)
        ++phase;
      ASSERT_LT(phase, 4) << rate;
      const double T = flow->getRefTemperatureK();
      for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
        const double stated = noteValue(str(flow->note), p == P::YIELD_STRENGTH ? "YS" : "UTS");
        EXPECT_NEAR(stated, at(run().at(AM30, p, phase, dir), p, T), 0.04 * stated)
            << "direction " << dir << ", flow curve " << o << ", property " << p;
        ++compared;
      }
    }
  EXPECT_EQ(2 * 20, compared);
}

// The AE44 conductivity is the product of its diffusivity, specific heat
// and density.
TEST(MgAlloysP00, ConductivityIsDiffusivityTimesHeatCapacity) {
  constexpr double JOULES_PER_CAL = 4.184;
  const BlockOfData& k = run().at(AE44, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& a = run().at(AE44, P::THERMAL_DIFFUSIVITY, 0, 0);
  const BlockOfData& cp = run().at(AE44, P::SPECIFIC_HEAT, 0, 0);
  const BlockOfData& rho = run().at(AE44, P::DENSITY, 0);
  for (double T = 293; T <= 673; T += 20) {
    const double product =
        at(a, P::THERMAL_DIFFUSIVITY, T) * at(cp, P::SPECIFIC_HEAT, T) * JOULES_PER_CAL * at(rho, P::DENSITY, T);
    EXPECT_NEAR(at(k, P::THERMAL_CONDUCTIVITY, T), product, 0.002 * product) << T;
  }
}

// The AJ62 density follows the mean of its four expansion curves.
TEST(MgAlloysP00, CastDensityFollowsTheMeanExpansion) {
  const BlockOfData& rho = run().at(AJ62, P::DENSITY, 0);
  const double rho0 = at(rho, P::DENSITY, 293);
  for (double T = 323; T <= 623; T += 50) {
    double mean = 0;
    for (int ph = 0; ph < 2; ++ph)
      for (int o = 0; o < 2; ++o) mean += at(run().at(AJ62, P::DL_L, ph, o), P::DL_L, T) / 4;
    EXPECT_NEAR(rho0 / std::pow(1 + mean, 3), at(rho, P::DENSITY, T), 2e-4) << T;
  }
}

}  // namespace

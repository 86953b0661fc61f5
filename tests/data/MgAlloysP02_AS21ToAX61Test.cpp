// AS21, AT51 to AT73 and AX61 (zDefineMgAlloysP02): the fourteen records,
// where their sets sit, the extruded flow curves against their tensile
// values, the hot-rolled creep data (isochronous curves through the
// creep-strength curves, the creep-rate line through its points), the S-N
// curve across its break and the test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/RawData.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AS21 = 18901, AT61 = 18911, AT72 = 18907, AX61 = 18957;
const WeightedClassRun& run() { return classRun(2, 30, 14); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }

TEST(MgAlloysP02, AppendsElevenMaterialsAndThreeSeparators) {
  EXPECT_EQ(run().start() + 14, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past it
  for (int i : {0, 2, 12}) expectSeparator(run().record(i));
  const struct {
    int position;
    long uid;
    const char* name;
    int curves, singles;
  } rows[] = {{1, AS21, "AS21", 2, 4},   {3, 18908, "AT51", 1, 3},  {4, 18909, "AT52", 1, 3}, {5, 18910, "AT53", 1, 3},
              {6, AT61, "AT61", 14, 6},  {7, 18912, "AT62", 1, 3},  {8, 18913, "AT63", 1, 3}, {9, 18914, "AT71", 1, 3},
              {10, AT72, "AT72", 26, 3}, {11, 18915, "AT73", 1, 3}, {13, AX61, "AX61", 13, 3}};
  for (const auto& r : rows) {
    const Material& m = run().record(r.position);
    SCOPED_TRACE(r.name);
    expectMaterialRecord(m, r.uid, r.name);
    expectDesignations(m, {});
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

// Only the AS21 density is a phase-level set; the orientations of the
// stress-strain phases are as the tests give them.
TEST(MgAlloysP02, PhaseAndOrientationLevels) {
  EXPECT_EQ("18901|24|0|-1", str(run().at(AS21, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18907|12|2|6", str(run().at(AT72, P::COMP_TRUE_STRESS_STRAIN, 2, 6).getDatasetUniqueIdentifierStr()));
  int phaseLevel = 0;
  for (int i = 0; i < 14; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int r, const BlockOfData&) { phaseLevel += r < 0; });
  EXPECT_EQ(1, phaseLevel);
  const struct {
    long uid;
    int property, phase, orientations;
  } rows[] = {{AT61, P::TRUE_STRESS_TRUE_STRAIN, 0, 2}, {AT61, P::TRUE_STRESS_TRUE_STRAIN, 1, 1},
              {AT72, P::TRUE_STRESS_TRUE_STRAIN, 0, 1}, {AT72, P::TRUE_STRESS_TRUE_STRAIN, 1, 2},
              {AT72, P::TRUE_STRESS_TRUE_STRAIN, 2, 2}, {AT72, P::TRUE_STRESS_TRUE_STRAIN, 3, 2},
              {AT72, P::COMP_TRUE_STRESS_STRAIN, 0, 6}, {AT72, P::COMP_TRUE_STRESS_STRAIN, 1, 6},
              {AT72, P::COMP_TRUE_STRESS_STRAIN, 2, 7}, {AT61, P::ISOCHRONOUS_CREEP, 0, 5},
              {AX61, P::ISOCHRONOUS_CREEP, 0, 5}};
  for (const auto& r : rows) {
    int n = 0;
    while (run().find(r.uid, r.property, r.phase, n)) ++n;
    EXPECT_EQ(r.orientations, n) << r.uid << " " << r.property << "|" << r.phase;
  }
  for (long uid : {AT61, AX61})
    for (int ph = 0; ph < 5; ++ph) {
      EXPECT_NE(nullptr, run().find(uid, P::CREEP_STRENGTH, ph, 0)) << uid << " " << ph;
      EXPECT_EQ(nullptr, run().find(uid, P::CREEP_STRENGTH, ph, 1)) << uid << " " << ph;
    }
}

// Every curve is tested at 20 or 180 C, converted when the class loads.
TEST(MgAlloysP02, CurvesCarryTheirConvertedTestTemperature) {
  int at20 = 0, at180 = 0;
  for (int i = 0; i < 14; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const double T = d.getRefTemperatureK();
      at20 += T == 20 + 273.15;
      at180 += T == 180 + 273.15;
    });
  EXPECT_EQ(38, at20);
  EXPECT_EQ(24, at180);
}

// The extruded batches: the tensile values are those the flow-curve note
// states; the curve starts at the yield strength and ends near the true
// stress at the uniform elongation; a batch with a manganese addition (so
// its labels say) carries its tested composition.
TEST(MgAlloysP02, ExtrudedFlowCurvesMatchTheirTensileValues) {
  const long uids[] = {18908, 18909, 18910, AT61, 18912, 18913, 18914, AT72, 18915};
  for (long uid : uids) {
    const int ph = uid == AT61 ? 1 : 0;
    SCOPED_TRACE(uid);
    const BlockOfData& flow = run().at(uid, P::TRUE_STRESS_TRUE_STRAIN, ph, 0);
    const std::string note = str(flow.note);
    const double uts = noteValue(note, "UTS"), ys = noteValue(note, "YS");
    EXPECT_EQ(uts, at(run().at(uid, P::ULTIMATE_TENSILE_STRENGTH, ph, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    EXPECT_EQ(ys, at(run().at(uid, P::YIELD_STRENGTH, ph, 0), P::YIELD_STRENGTH, 293.15));
    EXPECT_NEAR(ys, at(flow, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.03 * ys);
    const double end = flow.getTemperature(2);
    EXPECT_LE(uts, at(flow, P::TRUE_STRESS_TRUE_STRAIN, end));
    EXPECT_GE(uts * std::exp(end) * 1.03, at(flow, P::TRUE_STRESS_TRUE_STRAIN, end));
    const bool batch = !str(run().at(uid, P::YIELD_STRENGTH, ph, 0).getComposition()).empty();
    const std::string labels =
        run().phaseLabel(uid, P::YIELD_STRENGTH, ph) + ", " + run().orientationLabel(uid, P::YIELD_STRENGTH, ph, 0);
    EXPECT_EQ(batch, labels.find("Mn addition") != std::string::npos) << labels;
  }
  EXPECT_EQ("", str(run().at(AS21, P::DENSITY, 0).getComposition()));
}

// Each isochronous curve starts at zero, carries its time as its extra
// number, and gives at every strain of a creep-strength curve (within its
// times) that curve's stress.
TEST(MgAlloysP02, IsochronousCurvesRunThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  int compared = 0;
  for (long uid : {AT61, AX61})
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& iso = run().at(uid, ISO, 0, o);
      const std::string label = run().orientationLabel(uid, ISO, 0, o);
      const double hours = iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_EQ(std::atof(label.c_str()), hours) << label;
      EXPECT_EQ(0, at(iso, ISO, 0));
      for (int ph = 0; ph < 5; ++ph) {
        const BlockOfData& cs = run().at(uid, CS, ph, 0);
        const double strain = cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
        if (strain > iso.getTemperature(1) || hours < cs.getTemperature(0) || hours > cs.getTemperature(1)) continue;
        ++compared;
        const double stress = at(cs, CS, hours);
        EXPECT_NEAR(stress, at(iso, ISO, strain), 0.03 * stress) << uid << " " << label << ", " << strain;
      }
    }
  EXPECT_LE(12, compared);
}

// The creep strength rises with the strain and falls with the time.
TEST(MgAlloysP02, CreepStrengthRisesWithStrain) {
  const int CS = P::CREEP_STRENGTH;
  for (long uid : {AT61, AX61})
    for (int ph = 1; ph < 5; ++ph)
      for (double t : {15.0, 20.0}) {
        const BlockOfData& lower = run().at(uid, CS, ph - 1, 0);
        const BlockOfData& upper = run().at(uid, CS, ph, 0);
        EXPECT_LT(at(lower, CS, t), at(upper, CS, t)) << uid << " " << ph << " " << t;
      }
}

TEST(MgAlloysP02, CreepRateLinesRunThroughTheirPoints) {
  const int C = P::CREEP_RATE;
  for (long uid : {AT61, AX61}) {
    FXArray<double> rate, stress;
    RawData::getData(run().orientation(uid, C, 0, 0)->getRawData().getDataPoints(), &rate, &stress);
    ASSERT_EQ(4, rate.no());
    const BlockOfData& d = run().at(uid, C, 0, 0);
    for (int i = 0; i < rate.no(); ++i) EXPECT_NEAR(stress[i], at(d, C, rate[i]), 0.04 * stress[i]) << uid;
  }
}

TEST(MgAlloysP02, DieCastSNCurveReachesItsPlateauAtTheBreak) {
  const int S = P::FATIGUE_S_N_CURVE;
  const BlockOfData& d = run().at(AS21, S, 0, 0);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(d.equations[k]), str(run().at(AS21, S, 0, 1).equations[k]));
  const double x = d.getTemperature(1);
  EXPECT_NEAR(at(d, S, x * (1 + 1e-9)), at(d, S, x * (1 - 1e-9)), 0.01);
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace

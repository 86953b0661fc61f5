// The low-alloy tool steels L2, L3 and L6 and, after a separator, the
// molybdenum high-speed steels M1, M2, M3 type 2, M4 and M7 of
// zDefineToolSteelsP09: their records and sets, the stated resistivities
// stored for both electrical properties, the expansion groups (two from
// 200 K, one with a constant top), L3's lot conductivity shared with L1,
// L6's shared steel curves and hardened diffusivity, the compressive yields,
// M2's strengths by hardness and compressive stress-strain curves, the
// rotating-beam fatigue curves, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

// zDefineToolSteelsP08 first, for L1's conductivity.
const ToolSteels& l2ToM7() {
  static const ToolSteels s(8, 9, 40, 15);
  return s;
}

constexpr int FIRST = 6;  // the first record of the class in the run
constexpr long L1 = 2963, L2 = 2975, L3 = 2964, L6 = 2869, M1 = 2870, M2 = 2871, M3 = 2872, M4 = 2873, M7 = 11645;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, CYS = P::COMP_YIELD_STRENGTH;

// The version of an M2 set: its strengths by hardness came later.
std::string m2Version(const BlockOfData& d) { return d.isSinglePointData() ? "956" : "948"; }

// Expects a density and coefficients to follow a linear expansion from
// `bottom` K, and all four to end at `top`.
void expectExpansionFrom(const ToolSteels& r, long uid, double bottom, double top) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = r.at(uid, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), &r.at(uid, P::CTE, 0), 0.002);
  expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 323, 0.002);
  for (int p : {P::DL_L, P::DENSITY, P::CTE, P::MTE}) {
    const BlockOfData& d = r.at(uid, p, 0);
    EXPECT_EQ(bottom, d.getTemperature(0)) << p;
    EXPECT_EQ(top, d.getTemperature(d.getNumOfEqu())) << p;
  }
}

}  // namespace

TEST(ToolSteelsP09, ThreeLowAlloySteelsASeparatorAndFiveHighSpeedSteels) {
  const ToolSteels& r = l2ToM7();
  EXPECT_EQ(r.start() + 15, r.end());
  const long ids[] = {L2, L3, L6, -1, M1, M2, M3, M4, M7};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ids[i], r.record(FIRST + i).getUniqueID()) << i;
  EXPECT_EQ(Material::BREAK_STRING, r.record(FIRST + 3).getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(r.record(FIRST + 3)));
  expectSetsByProperty(r.byId(L2), {{P::ELASTIC_MODULUS, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::DL_L, 1, 0}},
                       10, {}, "");
  expectSetsByProperty(r.byId(L3), {{P::DENSITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 2, {}, "");
  expectSetsByProperty(r.byId(L6), {{P::SPECIFIC_HEAT, 1, 0}, {P::BULK_MODULUS, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}},
                       11, {}, "");
  expectSetsByProperty(r.byId(M1), {{P::ELECTRICAL_RESISTIVITY, 0, 1}, {CYS, 2, 0}}, 12, {}, "");
  expectSetsByProperty(r.byId(M3), {{P::FATIGUE_S_N_CURVE, 1, 0}, {P::SPECIFIC_HEAT, 1, 0}}, 9, {}, "");
  expectSetsByProperty(r.byId(M4), {{P::ELASTIC_MODULUS, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(M7), {{P::DL_L, 1, 0}, {P::MTE, 1, 0}, {P::THERMAL_CONDUCTIVITY, 0, 1}}, 9, {}, "");
  const Material& m2 = r.byId(M2);
  const PropertySets counts[] = {{UTS, 0, 3},
                                 {YS, 0, 6},
                                 {P::COMPRESSIVE_STRENGTH, 0, 1},
                                 {CYS, 2, 2},
                                 {P::COMP_TRUE_STRESS_STRAIN, 2, 0},
                                 {P::FATIGUE_S_N_CURVE, 1, 0}};
  for (const PropertySets& c : counts) {
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(m2, c.property);
    EXPECT_EQ(c.curves, n.curves) << c.property;
    EXPECT_EQ(c.singles, n.singles) << c.property;
  }
  EXPECT_EQ(25, DataTest::countDataSets(m2));
  DataTest::forEachDataSet(m2, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(m2Version(d), str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// Each stated resistivity is stored for both electrical properties, the
// conductivity reading as its reciprocal; every stated value is a one-point
// set at 293.15 K.
TEST(ToolSteelsP09, StatedValues) {
  const ToolSteels& r = l2ToM7();
  const std::pair<long, double> stated[] = {{L2, 3.3e-7}, {M1, 6e-7}, {M7, 6.5e-7}};
  for (const auto& s : stated) {
    SCOPED_TRACE(s.first);
    const BlockOfData &res = r.at(s.first, P::ELECTRICAL_RESISTIVITY, 0),
                      &cond = r.at(s.first, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectTwin(res, cond, "");
    EXPECT_NEAR(1 / s.second, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3 / s.second);
  }
  for (int i = 0; i < 9; ++i)
    DataTest::forEachDataSet(r.record(FIRST + i), [&](int p, int q, int o, const BlockOfData& d) {
      if (!d.isSinglePointData()) return;
      EXPECT_EQ(1, d.getNumOfEqu()) << p << "|" << q << "|" << o;
      EXPECT_EQ(293.15, d.getTemperature(0)) << p << "|" << q << "|" << o;
    });
}

// The supplied expansion groups hold together, M2's and M3 type 2's from
// 200 K; M7's mean coefficient is flat beyond 813 K and its linear
// expansion the mean coefficient times (T - 293 K); L2's quoted coefficient
// ends at 773.16 K, short of its other curves.
TEST(ToolSteelsP09, ExpansionGroups) {
  const ToolSteels& r = l2ToM7();
  expectExpansionGroup(r, L6, 923.16, 323, 0.002);
  expectExpansionGroup(r, M1, 1088.71, 323, 0.002);
  expectExpansionGroup(r, M4, 1073.16, 323, 0.002);
  expectExpansionFrom(r, M2, 200, 1073.16);
  expectExpansionFrom(r, M3, 200, 973.16);
  const BlockOfData &dll = r.at(M7, P::DL_L, 0), &mte = r.at(M7, P::MTE, 0);
  EXPECT_EQ(813.0, mte.getTemperature(1));
  EXPECT_DOUBLE_EQ(valueAt(mte, P::MTE, 850), valueAt(mte, P::MTE, 950));
  EXPECT_NEAR(valueAt(mte, P::MTE, 850), valueAt(mte, P::MTE, 812.9), 1e-12);
  for (double T = 333; T <= 973; T += 40)
    EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - 293), valueAt(dll, P::DL_L, T), 1e-8) << T;
  expectFollowsLinearExpansion(dll, r.at(M7, P::DENSITY, 0), nullptr, 0.002);
  EXPECT_EQ(773.16, r.at(L2, P::CTE, 0).getTemperature(1));
  EXPECT_EQ(973.16, r.at(L2, P::MTE, 0).getTemperature(1));
}

// L3's conductivity is L1's, lot and all; L6's specific heat and elastic
// constants are the shared steel curves; its hardened conductivity was
// measured on a lot of its own and its diffusivity is k / (rho cp).
TEST(ToolSteelsP09, SharedAndHardenedThermalSets) {
  const ToolSteels& r = l2ToM7();
  const BlockOfData &l3 = r.at(L3, P::THERMAL_CONDUCTIVITY, 0), &l1 = r.at(L1, P::THERMAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectSameCurve(l1, l3);
  EXPECT_EQ(str(l1.note), str(l3.note));
  EXPECT_EQ(str(l1.getComposition()), str(l3.getComposition()));
  EXPECT_EQ(8, r.at(L6, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    const BlockOfData& d = r.at(L6, p, 0);
    EXPECT_EQ(4.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1500.0, d.getTemperature(3)) << p;
  }
  EXPECT_EQ(nullptr, r.find(L6, P::THERMAL_CONDUCTIVITY, 0));
  const BlockOfData& k = r.at(L6, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_FALSE(k.getComposition().empty());
  EXPECT_NE(str(r.byId(L6).getComposition()), str(k.getComposition()));
  EXPECT_EQ(r.orientationLabel(L6, P::THERMAL_CONDUCTIVITY, 0, 0),
            r.orientationLabel(L6, P::THERMAL_DIFFUSIVITY, 0, 0));
  expectDiffusivityFollows(r.at(L6, P::THERMAL_DIFFUSIVITY, 0, 0), k, r.at(L6, P::DENSITY, 0),
                           r.at(L6, P::SPECIFIC_HEAT, 0), 773.16, 0.003);
  for (long uid : {M2, M3})
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, P::THERMAL_CONDUCTIVITY, 0),
                             r.at(uid, P::DENSITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0), 811, 0.002);
  ElementTest::expectSameSegments(r.at(M2, P::SPECIFIC_HEAT, 0), r.at(M3, P::SPECIFIC_HEAT, 0));
}

// M2's strengths by hardness: the tensile strength rises with hardness, the
// 0.2 % yield above the 0.02 % one and under the tensile strength; in
// compression the strength stands above the yields, whose single values
// (phase 1) sit beside the yield curves against temperature (phase 0).
TEST(ToolSteelsP09, M2StrengthsByHardness) {
  const ToolSteels& r = l2ToM7();
  double last = 0;
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const double uts = valueAt(r.at(M2, UTS, q), UTS, 293.15);
    EXPECT_GT(uts, last);
    last = uts;
    EXPECT_EQ(r.phaseLabel(M2, UTS, q), r.phaseLabel(M2, YS, q));
    const double y02 = valueAt(r.at(M2, YS, q, 0), YS, 293.15), y002 = valueAt(r.at(M2, YS, q, 1), YS, 293.15);
    EXPECT_LT(y002, y02);
    EXPECT_LT(y02, uts);
  }
  EXPECT_EQ("hardness HRC 65", r.phaseLabel(M2, CYS, 1));
  EXPECT_EQ("heat treated to hardness HRC 67", r.phaseLabel(M2, CYS, 0));
  EXPECT_TRUE(r.at(M2, CYS, 1, 0).isSinglePointData());
  EXPECT_FALSE(r.at(M2, CYS, 0, 0).isSinglePointData());
  const double y02 = valueAt(r.at(M2, CYS, 1, 0), CYS, 293.15);
  EXPECT_LT(valueAt(r.at(M2, CYS, 1, 1), CYS, 293.15), y02);
  EXPECT_GT(valueAt(r.at(M2, P::COMPRESSIVE_STRENGTH, 0), P::COMPRESSIVE_STRENGTH, 293.15), y02);
}

// The compressive yields of M1 and M2 against temperature: the 0.2 % offset
// above the 0.1 % one, both falling, labels naming the offset of the note.
TEST(ToolSteelsP09, CompressiveYieldsAgainstTemperature) {
  const ToolSteels& r = l2ToM7();
  for (long uid : {M1, M2}) {
    SCOPED_TRACE(uid);
    const BlockOfData &y01 = r.at(uid, CYS, 0, 0), &y02 = r.at(uid, CYS, 0, 1);
    EXPECT_EQ(0u, str(y01.note).find(r.orientationLabel(uid, CYS, 0, 0)));
    EXPECT_EQ(0u, str(y02.note).find(r.orientationLabel(uid, CYS, 0, 1)));
    for (double T = 477; T <= 811; T += 16.7) {
      EXPECT_LT(valueAt(y01, CYS, T), valueAt(y02, CYS, T)) << T;
      if (T > 477) {
        EXPECT_LT(valueAt(y02, CYS, T), valueAt(y02, CYS, T - 16.7)) << T;
      }
    }
  }
}

// M2's compressive stress-strain curves: each rate its phase and extra
// number, tested at 20 C (converted at load); the split-bar curve at 2000/s
// stands above the 0.001/s one at every strain both reach, both rise.
// The rotating-beam curves of M2 and M3 type 2 are fully reversed at 20 C
// and fall with cycles.
TEST(ToolSteelsP09, StressStrainAndFatigueCurves) {
  const ToolSteels& r = l2ToM7();
  const int SN = P::FATIGUE_S_N_CURVE;
  expectSplitBarAboveQuasiStatic(r, M2, 0.26);
  for (long uid : {M2, M3}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = r.at(uid, SN, 0, 0);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)), valueAt(d, SN, d.getTemperature(1)));
    EXPECT_GT(valueAt(d, SN, d.getTemperature(1)), valueAt(d, SN, d.getTemperature(2)));
  }
}

TEST(ToolSteelsP09, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = l2ToM7();
  for (int i = FIRST; i < FIRST + 9; ++i) expectSegmentsMeet(r.record(i), 2e-3, {{P::SPECIFIC_HEAT, 0, -1}});
}

// The silicon-molybdenum ductile irons of zDefineCastIronsP16: the group
// behind its separator and each record's sets, the 2.5 % Si iron's two
// conditions, the annealed irons' rupture lines at converted Fahrenheit
// temperatures closed by their master curves, strength at temperature
// rising with molybdenum, the thermo-mechanical fatigue pair, and segments
// that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& siliconMolybdenum() {
  static const CastIrons c(16, 16, 70, 9);
  return c;
}

constexpr long PEARLITIC_BAINITIC = 10213, THREE_SI = 9287, FOUR_SI = 9288;
// The 4 % Si irons in rising molybdenum, 0.02 % to 2.4 %.
const long BY_MOLYBDENUM[] = {9288, 9289, 9290, 9291, 9292, 9293};
const std::string ANNEALED = "subcritically annealed at $$1450F$$";

}  // namespace

// The class's group opens with a divider; the 2.5 % Si iron has no density,
// the others their approximate one with an empty reference.
TEST(CastIronsP16, OneGroupBehindASeparator) {
  const CastIrons& r = siliconMolybdenum();
  expectRecordsInARow(r, {-1, 10213, 9287, 9288, 9289, 9290, 9291, 9292, 9293});
  EXPECT_EQ(Material::BREAK_STRING, r.record(0).getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(r.record(0)));
  const struct {
    long uid;
    int curves, singles;
  } counts[] = {{10213, 7, 0}, {9287, 3, 2}, {9288, 8, 1}, {9289, 4, 1},
                {9290, 6, 1},  {9291, 3, 1}, {9292, 6, 1}, {9293, 5, 1}};
  for (const auto& c : counts) {
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(r.byId(c.uid));
    EXPECT_EQ(c.curves, n.curves) << c.uid;
    EXPECT_EQ(c.singles, n.singles) << c.uid;
  }
  EXPECT_EQ(nullptr, r.find(PEARLITIC_BAINITIC, P::DENSITY, 0));
  EXPECT_EQ(7.15, valueAt(r.at(THREE_SI, P::DENSITY, 0), P::DENSITY, 293));
  for (long uid : BY_MOLYBDENUM) {
    EXPECT_EQ(7.2, valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293)) << uid;
    EXPECT_TRUE(r.at(uid, P::DENSITY, 0).getReference().empty()) << uid;
  }
}

// The conductivities from the tensile strength carry "976", the fatigue
// pair "956", every other set "948"; the 3 % Si iron's is a single value of
// its annealed condition.
TEST(CastIronsP16, VersionHistories) {
  const CastIrons& r = siliconMolybdenum();
  int k = 0, fatigue = 0;
  for (int i = 1; i < 9; ++i) {
    DataTest::forEachDataSet(r.record(i), [&](int p, int, int, const BlockOfData& d) {
      const std::string version = str(d.getAddEditHistoryVersionStr());
      if (p == P::THERMAL_CONDUCTIVITY) {
        EXPECT_EQ("976", version);
        ++k;
      } else if (p == P::FATIGUE_S_N_CURVE || p == P::FATIGUE_E_N_CURVE) {
        EXPECT_EQ("956", version);
        ++fatigue;
      } else {
        EXPECT_EQ("948", version) << r.record(i).getUniqueID() << "|" << p;
      }
    });
  }
  EXPECT_EQ(3, k);
  EXPECT_EQ(2, fatigue);
  EXPECT_TRUE(r.at(THREE_SI, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_EQ(ANNEALED, r.phaseLabel(THREE_SI, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("pearlite", r.phaseLabel(PEARLITIC_BAINITIC, P::THERMAL_CONDUCTIVITY, 0));
}

// The 2.5 % Si iron: each tensile property in its two conditions at the
// study's strain rate, the austempered (bainitic) stronger but less ductile
// at 20 C and both yields under their tensile strengths.
TEST(CastIronsP16, PearliticAndBainiticConditions) {
  const CastIrons& r = siliconMolybdenum();
  const long U = PEARLITIC_BAINITIC;
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("pearlite", r.phaseLabel(U, p, 0)) << p;
    EXPECT_EQ("bainite", r.phaseLabel(U, p, 1)) << p;
    for (int phase : {0, 1}) {
      const BlockOfData& d = r.at(U, p, phase);
      EXPECT_EQ(0.000556, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
      EXPECT_EQ(1083.16, d.getTemperature(d.getNumOfEqu())) << p;
    }
  }
  EXPECT_GT(valueAt(r.at(U, P::ULTIMATE_TENSILE_STRENGTH, 1), P::ULTIMATE_TENSILE_STRENGTH, 293),
            valueAt(r.at(U, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
  EXPECT_GT(valueAt(r.at(U, P::YIELD_STRENGTH, 1), P::YIELD_STRENGTH, 293),
            valueAt(r.at(U, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 293));
  EXPECT_LT(valueAt(r.at(U, P::PERCENT_ELONGATION, 1), P::PERCENT_ELONGATION, 293),
            valueAt(r.at(U, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, 293));
  // The pearlitic elongation turns at 880 K, the bainitic at 683 K.
  EXPECT_EQ(880.0, r.at(U, P::PERCENT_ELONGATION, 0).getTemperature(1));
  EXPECT_EQ(683.0, r.at(U, P::PERCENT_ELONGATION, 1).getTemperature(1));
}

// Rupture lines sit at 1300 F and 1500 F converted (977.5944 K and
// 1088.7056 K); a lot with both is closed by its master curve, C = 20 over
// the integer range 977 to 1089 K (the 1 % Mo iron's 1500 F line, 210 to
// 700 h, met by its master curve at 300 h); the 0.5 % and 2.4 % Mo irons
// have only the 1300 F line and the 1.5 % Mo iron none.
TEST(CastIronsP16, RuptureLinesAndMasterCurves) {
  const CastIrons& r = siliconMolybdenum();
  const int SR = P::STRESS_RUPTURE;
  const ElementTest::Lmp lmp = {20.0, 977, 1089, 5};
  for (long uid : {9288L, 9292L}) expectLotClosedByMasterCurve(r, uid, 0, 2, lmp);
  ElementTest::expectLmp(r.find(9290, SR, 0, 2), r.orientation(9290, SR, 0, 2), lmp);
  expectMasterCurveFollowsLines(r.at(9290, SR, 0, 2), {&r.at(9290, SR, 0, 0)}, 0.1);
  const BlockOfData& at1500 = r.at(9290, SR, 0, 1);
  const double stress = valueAt(at1500, SR, 300);
  EXPECT_NEAR(stress, valueAt(r.at(9290, SR, 0, 2), SR, at1500.getRefTemperatureK() * (20 + std::log10(300.0)) / 1000),
              0.1 * stress);
  for (long uid : {9288L, 9290L, 9292L}) {
    EXPECT_EQ(0.0, r.at(uid, SR, 0, 2).getRefTemperatureK()) << uid;
    EXPECT_NEAR(1088.7056, r.at(uid, SR, 0, 1).getRefTemperatureK(), 1e-4) << uid;
    EXPECT_EQ("tested at $$1500F$$", r.orientationLabel(uid, SR, 0, 1)) << uid;
  }
  for (long uid : {9288L, 9289L, 9290L, 9292L, 9293L}) {
    EXPECT_NEAR(977.5944, r.at(uid, SR, 0, 0).getRefTemperatureK(), 1e-4) << uid;
    EXPECT_EQ("tested at $$1300F$$", r.orientationLabel(uid, SR, 0, 0)) << uid;
    EXPECT_EQ(ANNEALED, r.phaseLabel(uid, SR, 0)) << uid;
  }
  for (long uid : {9289L, 9293L}) {
    EXPECT_EQ(nullptr, r.find(uid, SR, 0, 1)) << uid;
    EXPECT_EQ(nullptr, r.find(uid, SR, 0, 2)) << uid;
  }
  EXPECT_EQ(nullptr, r.find(9291, SR, 0, 0));
  EXPECT_EQ(nullptr, r.find(THREE_SI, SR, 0, 0));
}

// Molybdenum holds the annealed 4 % Si irons' strength at 1300 F and their
// rupture strength at 1300 F and 500 h, and lowers their elongation at 20 C.
TEST(CastIronsP16, MolybdenumRaisesStrengthAtTemperature) {
  const CastIrons& r = siliconMolybdenum();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SR = P::STRESS_RUPTURE;
  for (size_t i = 1; i < sizeof(BY_MOLYBDENUM) / sizeof(BY_MOLYBDENUM[0]); ++i) {
    const long lower = BY_MOLYBDENUM[i - 1], higher = BY_MOLYBDENUM[i];
    EXPECT_GT(valueAt(r.at(higher, UTS, 0), UTS, 977), valueAt(r.at(lower, UTS, 0), UTS, 977)) << higher;
    EXPECT_LT(valueAt(r.at(higher, EL, 0), EL, 293), valueAt(r.at(lower, EL, 0), EL, 293)) << higher;
  }
  const long withLine[] = {9288, 9289, 9290, 9292, 9293};
  for (size_t i = 1; i < sizeof(withLine) / sizeof(withLine[0]); ++i)
    EXPECT_GT(valueAt(r.at(withLine[i], SR, 0, 0), SR, 500), valueAt(r.at(withLine[i - 1], SR, 0, 0), SR, 500))
        << withLine[i];
}

// The 0.02 % Mo iron's thermo-mechanical fatigue pair: one tested lot
// unlike the record's composition, no single test temperature or R ratio,
// notes that differ only in the order of modulus and hardness and in the
// fatigue kind.
TEST(CastIronsP16, ThermoMechanicalFatiguePair) {
  const CastIrons& r = siliconMolybdenum();
  const BlockOfData& sn = r.at(FOUR_SI, P::FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData& en = r.at(FOUR_SI, P::FATIGUE_E_N_CURVE, 0, 0);
  for (const BlockOfData* d : {&sn, &en}) {
    EXPECT_EQ(1e10, d->getRefTemperatureK());
    FeAlloysTest::expectExtras(*d, 1e10, 1e10, 1.0);
    EXPECT_EQ(0u, str(d->getComposition()).find("bal. Fe, 3.21 C, 4.12 Si"));
    EXPECT_NE(str(r.byId(FOUR_SI).getComposition()), str(d->getComposition()));
  }
  EXPECT_EQ(str(sn.getComposition()), str(en.getComposition()));
  EXPECT_EQ("thermo-mechanical fatigue", r.phaseLabel(FOUR_SI, P::FATIGUE_S_N_CURVE, 0));
  auto replaced = [](std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    return at == std::string::npos ? std::string() : s.replace(at, from.size(), to);
  };
  std::string note =
      replaced(str(sn.getNote()), ", E = SS(148 GPa)SS, hardness HB 193,", ", hardness HB 193, E = SS(148 GPa)SS,");
  note = replaced(note, "maximum stress at half-life", "total strain amplitude at half-life");
  EXPECT_EQ(str(en.getNote()), note);
  EXPECT_EQ(
      replaced(r.orientationLabel(FOUR_SI, P::FATIGUE_S_N_CURVE, 0, 0), "maximum stress", "total strain amplitude"),
      r.orientationLabel(FOUR_SI, P::FATIGUE_E_N_CURVE, 0, 0));
}

TEST(CastIronsP16, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = siliconMolybdenum();
  for (int i = 0; i < 9; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}

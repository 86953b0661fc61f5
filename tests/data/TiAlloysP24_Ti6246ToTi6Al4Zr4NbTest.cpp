// Ti-6246, Ti-6-6-2, Ti60 and Ti - 6 Al - 4 Zr - 4 Nb, zDefineTiAlloysP24:
// the records and the keys of their data sets, the version codes and test
// temperatures, the strain rates and fatigue metadata, the curves stored
// twice, the rupture and creep data held together by their master curves,
// Ti60's stress-strain curves against their stated strengths and the
// process texts of the laser powder bed fused alloy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI6246 = 8959, TI662 = 8996, TI60 = 15120, TI6424 = 16377;
const Titanium& ti() { return classRun(24, 60, 4); }

TEST(TiAlloysP24, AppendsFourRecords) {
  EXPECT_EQ(ti().start() + 4, ti().end());
  expectIdentity(
      ti().record(0), TI6246, "Ti - 6 Al - 2 Sn - 4 Zr - 6 Mo (wt %)", "Ti-6246",
      "bal. Ti, (5.5-6.5) Al, (1.75-2.25) Sn, (3.5-4.5) Zr, (5.5-6.5) Mo, 0.15 O max, 0.04 N max, 0.04 C max, "
      "0.15 Fe max, 0.4 residuals max (wt %)",
      1868.15, 1948.15);
  expectDesignations(ti().record(0), {{0, "R56260"}, {7, "4975 / 4976"}});
  expectIdentity(
      ti().record(1), TI662, "Ti - 6 Al - 6 V - 2 Sn (wt %)", "L-7303",
      "bal. Ti, (5-6) Al, (5-6) V, (1.5-2.5) Sn, (0.35-1) Fe, (0.35-1) Cu, 0.1 Si max, (0.0125-0.015) H, 0.2 "
      "O max, 0.04 N max, 0.08 C max (wt %)",
      1900.15, 1922.15);
  expectDesignations(ti().record(1), {{0, "R56620"}, {7, "4919"}, {1, "3.7175"}, {2, "TiAl6V6Sn2"}, {9, "TC-10"}});
  expectIdentity(ti().record(2), TI60, "Ti60 (Ti - 6 Al - 4 Sn - 4 Zr (wt %))", "",
                 "bal. Ti, 5.8 Al, 4 Sn, 4 Zr, 1.5 Ta, 0.7 Nb, 0.4 Si, 0.06 C (wt %)", 0, 0);
  EXPECT_EQ("beta transformation near $$1049C$$", str(ti().record(2).getMaterialNote()));
  expectIdentity(ti().record(3), TI6424, "Ti - 6 Al - 4 Zr - 4 Nb (wt %)", "", "bal. Ti, 6 Al, 4 Zr, 4 Nb (wt %)", 0,
                 0);
  EXPECT_EQ("beta transus $$900C$$ to $$1000C$$", str(ti().record(3).getMaterialNote()));
  for (int i : {2, 3}) expectDesignations(ti().record(i), {});
  expectSetCounts(ti(), {34, 22, 18, 13}, {0, 0, 2, 0});
}

TEST(TiAlloysP24, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<RecordSlots> rows;
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    rows.push_back({TI6246, p, 0, true, none});
    rows.push_back({TI662, p, 0, false, one});
  }
  for (int ph = 0; ph < 2; ++ph) {
    rows.push_back({TI6246, P::ELASTIC_MODULUS, ph, false, three});
    rows.push_back({TI662, P::ELASTIC_MODULUS, ph, false, one});
    rows.push_back({TI6246, P::FATIGUE_S_N_CURVE, ph, false, three});
    rows.push_back({TI662, P::FATIGUE_S_N_CURVE, ph, false, three});
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH}) {
    rows.push_back({TI6246, p, 0, false, two});
    rows.push_back({TI6246, p, 1, true, none});
    rows.push_back({TI662, p, 0, false, one});
  }
  rows.push_back({TI6246, P::PERCENT_ELONGATION, 0, false, two});
  rows.push_back({TI662, P::PERCENT_ELONGATION, 0, false, one});
  rows.push_back({TI6246, P::STRESS_RUPTURE, 0, false, four});
  rows.push_back({TI6246, P::CREEP_STRENGTH, 0, false, three});
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH}) rows.push_back({TI662, p, 0, false, three});
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS}) rows.push_back({TI60, p, 0, true, none});
  rows.push_back({TI60, P::TRUE_STRESS_TRUE_STRAIN, 0, false, four});
  rows.push_back({TI60, P::TRUE_STRESS_TRUE_STRAIN, 1, false, slotRun(0, 7)});
  rows.push_back({TI60, P::FATIGUE_S_N_CURVE, 0, false, slotRun(0, 5)});
  rows.push_back({TI6424, P::COMP_YIELD_STRENGTH, 0, false, one});
  rows.push_back({TI6424, P::COMP_YIELD_STRENGTH, 1, false, slotRun(0, 9)});
  rows.push_back({TI6424, P::COMP_YIELD_STRENGTH, 2, false, two});
  EXPECT_EQ(89, expectSetSlots(ti(), 0, rows));
}

// One version code per record; every set whose label names a test
// temperature carries it, converted from C or F at load.
TEST(TiAlloysP24, VersionsAndTestTemperatures) {
  const long uids[] = {TI6246, TI662, TI60, TI6424};
  const char* versions[] = {"948", "948", "956", "978"};
  const int tested[] = {12, 10, 18, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(uids[i]);
    const std::string v = versions[i];
    EXPECT_EQ(tested[i], expectTestTemperaturesOfLabels(ti(), uids[i], [&](int, int) { return v; }));
  }
}

// The tensile data at their strain rates; Ti60's stress-strain curves
// measured on the tested composition, without a rate.
TEST(TiAlloysP24, StrainRatesAndTestedComposition) {
  auto rate = [](long uid, int p, int q, int r) {
    return ti().at(uid, p, q, r).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  };
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const double expected = p == P::YIELD_STRENGTH || p == P::COMP_YIELD_STRENGTH ? 4.17e-5 : 8.33e-4;
    for (int o = 0; o < 2; ++o) EXPECT_EQ(expected, rate(TI6246, p, 0, o)) << p;
    EXPECT_EQ(expected, rate(TI662, p, 0, 0)) << p;
  }
  int curves = 0;
  DataTest::forEachDataSet(ti().byId(TI60), [&](int p, int, int, const BlockOfData& d) {
    if (p != P::TRUE_STRESS_TRUE_STRAIN) return;
    ++curves;
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(
        "bal. Ti, 5.41 Al, 3.79 Sn, 4.07 Zr, 1.48 Ta, 0.7 Nb, 0.37 Si, 0.02 Fe, 0.068 C, 0.003 N, 0.0008 H, 0.073 O "
        "(wt %)",
        str(d.getComposition()));
  });
  EXPECT_EQ(12, curves);
  DataTest::forEachDataSet(ti().byId(TI6424), [&](int, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(3e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << r;
  });
}

// The sheet's and the forgings' S-N curves at R = 0.1 (Kt 3 when notched),
// Ti60's ultrasonic ones fully reversed and smooth.
TEST(TiAlloysP24, FatigueMetadata) {
  const auto notched = [](int ph) { return ph == 1; };
  for (long uid : {TI6246, TI662}) expectSNCurvesAt(ti(), uid, 2, 3, 0.1, notched);
  for (int o = 0; o < 6; ++o) {
    EXPECT_EQ(-1,
              ti().at(TI60, P::FATIGUE_S_N_CURVE, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, ti().orientation(TI60, P::FATIGUE_S_N_CURVE, 0, o)->getKtForFatigue());
  }
}

// One expansion coefficient under CTE and the mean coefficient; one S-N
// curve for two test temperatures where the note says so; the HIPed
// 160 J/mm^3 alloy's compressive yield strength that of the stress-relieved
// one; Ti60's ultrasonic curves one line per surface condition.
TEST(TiAlloysP24, CurvesStoredTwice) {
  ElementTest::expectSameSegments(ti().at(TI6246, P::CTE, 0), ti().at(TI6246, P::MTE, 0));
  ElementTest::expectSameSegments(ti().at(TI662, P::CTE, 0, 0), ti().at(TI662, P::MTE, 0, 0));
  const int S = P::FATIGUE_S_N_CURVE;
  ElementTest::expectSameSegments(ti().at(TI6246, S, 0, 0), ti().at(TI6246, S, 0, 1));
  ElementTest::expectSameSegments(ti().at(TI662, S, 0, 0), ti().at(TI662, S, 0, 2));
  for (const auto& uo :
       {std::make_pair(TI6246, 0), std::make_pair(TI6246, 1), std::make_pair(TI662, 0), std::make_pair(TI662, 2)})
    EXPECT_EQ(0u, str(ti().at(uo.first, S, 0, uo.second).note).find("same data given for $$20C$$ and $$"));
  ElementTest::expectSameSegments(ti().at(TI6424, P::COMP_YIELD_STRENGTH, 1, 5),
                                  ti().at(TI6424, P::COMP_YIELD_STRENGTH, 1, 9));
  for (int o : {1, 2})
    EXPECT_EQ(str(ti().at(TI60, S, 0, 0).getEquation(0)), str(ti().at(TI60, S, 0, o).getEquation(0)));
  for (int o : {4, 5})
    EXPECT_EQ(str(ti().at(TI60, S, 0, 3).getEquation(0)), str(ti().at(TI60, S, 0, o).getEquation(0)));
}

// The rupture and creep curves at a test temperature follow their master
// curves; Ti-6-6-2's 0.2 % creep strength stands below its rupture stress
// at each temperature and time.
TEST(TiAlloysP24, RuptureAndCreepHoldTogether) {
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), TI6246, P::STRESS_RUPTURE, 0, 3, 0.001));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI662, P::STRESS_RUPTURE, 0, 2, 0.001));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI662, P::CREEP_STRENGTH, 0, 2, 0.001));
  EXPECT_EQ(644, ti().at(TI6246, P::STRESS_RUPTURE, 0, 3).getLMP_info().minT);
  EXPECT_EQ(867, ti().at(TI6246, P::STRESS_RUPTURE, 0, 3).getLMP_info().maxT);
  EXPECT_EQ(27, ti().at(TI662, P::STRESS_RUPTURE, 0, 2).getLMP_Constant());
  EXPECT_EQ(20, ti().at(TI662, P::CREEP_STRENGTH, 0, 2).getLMP_Constant());
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(0.2,
              ti().at(TI662, P::CREEP_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(2, expectCreepBelowRupture(ti(), TI662, 0, 0, 2));
}

// Each of Ti60's true stress-strain curves runs from 1.0233 times the yield
// strength its note states, at zero strain, to 1.0561 times the stated
// tensile strength at its last strain, as the quoted lamellar curve at 20 C
// does.
TEST(TiAlloysP24, Ti60StressStrainFromItsStatedStrengths) {
  int curves = 0;
  DataTest::forEachDataSet(ti().byId(TI60), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != P::TRUE_STRESS_TRUE_STRAIN) return;
    ++curves;
    const std::string note = str(d.note);
    const double last = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(1.0233 * noteValue(note, "YS"), valueAt(d, p, 0), 0.002 * valueAt(d, p, 0)) << q << "|" << r;
    EXPECT_NEAR(1.0561 * noteValue(note, "UTS"), valueAt(d, p, last), 0.002 * valueAt(d, p, last)) << q << "|" << r;
  });
  EXPECT_EQ(12, curves);
}

// The laser powder bed fused alloy: each note opens with the process and
// the process text of the energy density its label names.
TEST(TiAlloysP24, LaserPowderBedFusionProcessTexts) {
  const std::string lpbf = str(PhaseOrientationNames::LASER_POWDER_BED_FUSION);
  const std::map<std::string, std::string> process = {{"50", str(UserLabels::getLPDF(300, 1000, 60, 100, 0, 90, 0))},
                                                      {"42", str(UserLabels::getLPDF(300, 1200, 60, 100, 0, 90, 0))},
                                                      {"36", str(UserLabels::getLPDF(300, 1400, 60, 100, 0, 90, 0))},
                                                      {"160", str(UserLabels::getLPDF(360, 1200, 60, 30, 0, 90, 0))}};
  std::map<std::string, int> uses;
  for (int o = 0; o < 10; ++o) {
    const std::string label = ti().orientationLabel(TI6424, P::COMP_YIELD_STRENGTH, 1, o);
    const std::string energy = label.substr(17, label.find(' ', 17) - 17);  // "energy density = 42 J/mm^3, ..."
    ASSERT_EQ(1u, process.count(energy)) << label;
    ++uses[energy];
    EXPECT_EQ(0u, str(ti().at(TI6424, P::COMP_YIELD_STRENGTH, 1, o).note)
                      .find(lpbf + ", " + process.at(energy) + ", energy density = " + energy + " J/mm^3, "))
        << label;
  }
  EXPECT_EQ((std::map<std::string, int>{{"160", 4}, {"36", 1}, {"42", 4}, {"50", 1}}), uses);
  EXPECT_EQ(lpbf, ti().phaseLabel(TI6424, P::COMP_YIELD_STRENGTH, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()), ti().phaseLabel(TI6424, P::COMP_YIELD_STRENGTH, 0));
}

}  // namespace

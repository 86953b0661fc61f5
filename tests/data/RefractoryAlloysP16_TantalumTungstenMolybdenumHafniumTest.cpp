// The Ta-W-Mo alloys, T-111 and T-222 (zDefineRefractoryAlloysP16): the
// separator and seven records with their compositions from the atomic
// weights, the version codes and tested batches of their sources, the
// rupture and creep families that follow their master curves, T-111's
// isochronous curves that agree with its creep strengths, and the
// creep-rate lines through their points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tantalumTungstenMolybdenumHafnium(); }

constexpr long TA_5W_2_5MO = 18978, TA_5W_5MO = 18987, TA_5W_MO_ZR_C = 18981, TA_7_5W_2_5MO = 18988, T111 = 2326,
               T222 = 18979, TA_10W_2_5MO = 18980;
constexpr int TA = 72, W = 73, MO = 41, HF = 71, ZR = 39, C = 5;
// The batches the national-laboratory report and the report on tantalum
// alloys tested.
const char* const T111_BATCH =
    "bal. Ta, (7.4-7.5) W, (1.9-2.1) Hf, (0.005-0.007) C, (0.0053-0.0057) O, (0.0023-0.0029) N, 0.0004 H (wt %)";
const char* const T222_BATCH = "bal. Ta, 9.5 W, 2.44 Hf, 0.011 C, 0.0029 O, 0.0034 N (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "Ta", Per::WT, {}, 0, 0, 0, 0},
    {TA_5W_2_5MO, "Ta - 5 W - 2.5 Mo (wt %)", "Ta", Per::WT, {{TA, 0}, {W, 5}, {MO, 2.5}}, 0, 0, 7, 1},
    {TA_5W_5MO, "Ta - 5 W - 5 Mo (wt %)", "Ta", Per::WT, {{TA, 0}, {W, 5}, {MO, 5}}, 0, 0, 5, 1},
    {TA_5W_MO_ZR_C,
     "Ta - 5 W - 2.5 Mo - 0.5 Zr - 0.07 C (wt %)",
     "Ta",
     Per::WT,
     {{TA, 0}, {W, 5}, {MO, 2.5}, {ZR, 0.5}, {C, 0.07}},
     0,
     0,
     6,
     1},
    {TA_7_5W_2_5MO, "Ta - 7.5 W - 2.5 Mo (wt %)", "Ta", Per::WT, {{TA, 0}, {W, 7.5}, {MO, 2.5}}, 0, 0, 2, 1},
    {T111, "Ta - 8 W - 2 Hf (wt %) (T-111)", "Ta", Per::WT, {{TA, 0}, {W, 8}, {HF, 2}}, 0, 3273.15, 76, 0},
    {T222, "Ta - 10 W - 2.5 Hf (wt %) (T-222)", "Ta", Per::WT, {{TA, 0}, {W, 10}, {HF, 2.5}}, 0, 0, 6, 1},
    {TA_10W_2_5MO, "Ta - 10 W - 2.5 Mo (wt %)", "Ta", Per::WT, {{TA, 0}, {W, 10}, {MO, 2.5}}, 0, 0, 10, 1},
};

// T-111's sets of the national laboratory: its cold worked sheet's
// rupture, creep and creep rates.
bool fromOrnl(int p, int q) {
  return (p == P::STRESS_RUPTURE && q == 0) || p == P::CREEP_STRENGTH || p == P::ISOCHRONOUS_CREEP ||
         p == P::CREEP_RATE;
}

// T-111's report sets keep the default version, its national-laboratory
// sets 978 (994 for the creep rates), everything else 994 but
// Ta-10W-2.5Mo's rupture of sheet annealed at 3090 F (978).  The
// national-laboratory sets but the rupture master curve carry the tested
// batch, as T-222's tensile sets do theirs.
TEST(RefractoryAlloysP16_TantalumTungstenMolybdenumHafnium, AppendsASeparatorAndSevenRecords) {
  expectRecords(a(), ROWS);
  for (long uid : {TA_5W_2_5MO, TA_5W_5MO, TA_5W_MO_ZR_C, TA_7_5W_2_5MO, T222, TA_10W_2_5MO}) {
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << " " << p << " " << q << " " << o);
      const bool annealed3090 = uid == TA_10W_2_5MO && p == P::STRESS_RUPTURE && q == 0;
      EXPECT_EQ(annealed3090 ? "978" : "994", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(uid == T222 && p != P::DENSITY ? T222_BATCH : "", str(d.getComposition()));
    });
  }
  DataTest::forEachDataSet(a().byId(T111), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << " " << q << " " << o);
    const bool tensile = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
    const std::string version = fromOrnl(p, q)      ? (p == P::CREEP_RATE ? "994" : "978")
                                : tensile && q >= 2 ? "994"
                                                    : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    const bool master = p == P::STRESS_RUPTURE && o == 3;
    EXPECT_EQ(fromOrnl(p, q) && !master ? T111_BATCH : "", str(d.getComposition()));
  });
  EXPECT_EQ(nullptr, a().find(T111, P::CREEP_RATE, 0, 0));
}

// The quoted and supplied master curves and the lines at their test
// temperatures: on them exactly, as the sources' Larson-Miller fits.
// T-111's 1 % creep strengths have no master curve.
TEST(RefractoryAlloysP16_TantalumTungstenMolybdenumHafnium, RuptureAndCreepFollowTheirMasterCurves) {
  expectFamiliesFollowMasters(a(), {{TA_5W_2_5MO, P::STRESS_RUPTURE, 0, 2, 14, 1755, 2200, 5, 1e-6},
                                    {TA_5W_5MO, P::STRESS_RUPTURE, 0, 2, 13.3, 1755, 2200, 5, 1e-6},
                                    {TA_5W_MO_ZR_C, P::STRESS_RUPTURE, 0, 2, 14.3, 1755, 2200, 5, 1e-6},
                                    {T111, P::STRESS_RUPTURE, 0, 3, 12.4, 1477, 1922, 5, 1e-6},
                                    {T111, P::CREEP_STRENGTH, 1, 3, 10, 1477, 1922, 20, 1e-6},
                                    {T111, P::CREEP_STRENGTH, 2, 3, 12.5, 1477, 1922, 12, 1e-6},
                                    {T111, P::CREEP_STRENGTH, 3, 3, 12, 1477, 1922, 5, 1e-6},
                                    {TA_10W_2_5MO, P::STRESS_RUPTURE, 0, 2, 13, 1755, 2200, 5, 1e-6},
                                    {TA_10W_2_5MO, P::STRESS_RUPTURE, 1, 2, 12.2, 1755, 2200, 5, 1e-6}});
  EXPECT_EQ(nullptr, a().find(T111, P::CREEP_STRENGTH, 0, 3));
  const double STRAINS[] = {1, 2, 5, 10};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < (q == 0 ? 3 : 4); ++o)
      EXPECT_EQ(STRAINS[q],
                a().at(T111, P::CREEP_STRENGTH, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE),
            str(a().at(T111, P::CREEP_STRENGTH, 0, 0).getReference()));
  EXPECT_EQ(str(ReferencesGovernment::ORNL_TM_1994_1967), str(a().at(T111, P::CREEP_STRENGTH, 0, 1).getReference()));
}

// T-111's isochronous curves at 2200, 2600 and 3000 F (phases 0 to 2):
// each note names the end of its first segment but at 2600 F for 400 h
// (0.01, its one segment running to 0.02); within 4 % of the creep
// strengths of the same sheet, and below its rupture lines.
TEST(RefractoryAlloysP16_TantalumTungstenMolybdenumHafnium, IsochronousCreepMatchesCreepStrength) {
  const std::vector<std::string> HOURS = {"1", "2", "3", "5", "10", "30", "100", "150", "200", "300", "400", "500"};
  const IsochronousFamily f{T111,
                            {HOURS, std::vector<std::string>(HOURS.begin(), HOURS.begin() + 11),
                             std::vector<std::string>(HOURS.begin(), HOURS.begin() + 9)},
                            0,
                            0,
                            {0, 1, 2},
                            str(ReferencesGovernment::ORNL_TM_1994_1967_BASE_NOTE) + ", ",
                            0.04};
  EXPECT_EQ(109, expectIsochronousMatchCreepStrength(a(), f, [](int phase, const std::string& t, double x1) {
              return phase == 1 && t == "400" ? 0.01 : x1;
            }));
}

// Every creep-rate line keeps its measured points and passes within 5 %
// of them (the quoted Ta-5W-2.5Mo line at 2700 F through both of its).
TEST(RefractoryAlloysP16_TantalumTungstenMolybdenumHafnium, CreepRatesPassThroughTheirPoints) {
  struct Line {
    long uid;
    int phase, orientation, points;
  };
  for (const Line& l : std::vector<Line>{{TA_5W_2_5MO, 0, 0, 2},
                                         {TA_5W_2_5MO, 0, 1, 3},
                                         {TA_5W_5MO, 0, 0, 2},
                                         {TA_5W_5MO, 0, 1, 2},
                                         {TA_5W_MO_ZR_C, 0, 0, 3},
                                         {TA_5W_MO_ZR_C, 0, 1, 3},
                                         {TA_7_5W_2_5MO, 0, 0, 2},
                                         {T111, 1, 0, 7},
                                         {T111, 1, 1, 7},
                                         {T111, 1, 2, 4},
                                         {TA_10W_2_5MO, 1, 0, 2},
                                         {TA_10W_2_5MO, 1, 1, 2}})
    expectThroughMeasuredPoints(a(), l.uid, P::CREEP_RATE, l.phase, l.orientation, l.points, 0.05);
}

}  // namespace

// Ta-10W and Ta-20W (zDefineRefractoryAlloysP15): their two records after
// the Ta-5W of the previous class, the version codes and tested batches of
// their sources, the compressive data that follow the source's
// Zerilli-Armstrong law, the rupture and creep families that follow their
// master curves, the isochronous curves that agree with the creep strengths
// of the same sheet, and the creep-rate lines through their points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tantalumTungsten10And20(); }

constexpr long TA_10W = 2324, TA_20W = 18986;
const char* const TA_10W_COMPO = "bal. Ta, 10 W, 0.0034 C, 0.00013 H, 0.0098 O, 0.0028 N (wt %)";
// The batches the data sheet of electron beam melted sheet and the
// national-laboratory report tested.
const char* const EBM_BATCH = "bal. Ta, (9-11) W, 0.006 O, 0.003 N, 0.002 C, 0.05 Nb, 0.001 H max, 0.02 others (wt %)";
const char* const ORNL_BATCH =
    "bal. Ta, 9.1 W, 0.001 Mo max, 0.0005 Cr max, 0.001 Fe, 0.0023 Ni, 0.0036 O, 0.0035 C (wt %)";

const std::vector<Row> ROWS = {
    {TA_10W, "Ta - 10 W (wt %)", "Ta", Per::WT, {}, 0, 3308.15, 114, 0, TA_10W_COMPO},
    {TA_20W, "Ta - 20 W (wt %)", "Ta", Per::WT, {{72, 0}, {73, 20}}, 0, 0, 5, 1},
};

// Which source a Ta-10W set comes from, by its place: the national
// laboratory's cold worked sheet (978, or 994 for its creep rates), the
// report on recrystallized sheet (994), the rest of 948.
bool fromOrnl(int p, int q, int o) {
  if (p == P::STRESS_RUPTURE) return q == 1 && (o == 1 || o == 3 || o == 4);
  if (p == P::CREEP_STRENGTH) return q >= 1;
  return p == P::ISOCHRONOUS_CREEP || (p == P::CREEP_RATE && q == 1);
}

std::string versionOf(int p, int q, int o) {
  if (p == P::CREEP_RATE || (p == P::STRESS_RUPTURE && q == 0)) return "994";
  if (p == P::STRESS_RUPTURE && o == 5) return "948 978";
  return fromOrnl(p, q, o) ? "978" : "948";
}

// Ta-10W carries the UNS designation, Ta-20W none; every Ta-20W set is of
// 994.  A set holds its source's tested batch beside the record's own
// composition, which stays the record's.
TEST(RefractoryAlloysP15_TantalumTungsten, AppendsTwoRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("R05255", str(a().byId(TA_10W).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  for (int type = 0; type <= 12; ++type)
    EXPECT_EQ("", str(a().byId(TA_20W).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(type))));
  DataTest::forEachDataSet(a().byId(TA_10W), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << " " << q << " " << o);
    EXPECT_EQ(versionOf(p, q, o), str(d.getAddEditHistoryVersionStr()));
    const bool ebm = p == P::ELASTIC_MODULUS || (p == P::ULTIMATE_TENSILE_STRENGTH && q == 1);
    EXPECT_EQ(ebm ? EBM_BATCH : fromOrnl(p, q, o) ? ORNL_BATCH : "", str(d.getComposition()));
  });
  DataTest::forEachDataSet(a().byId(TA_20W), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  EXPECT_EQ(TA_10W_COMPO, str(a().byId(TA_10W).getComposition()));
}

// The two loop passes hold one curve; only the conductivity's note says it
// is the reciprocal.
TEST(RefractoryAlloysP15_TantalumTungsten, ResistivityAndConductivityShareOneCurve) {
  const Material& m = a().byId(TA_10W);
  expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("", str(a().at(TA_10W, P::ELECTRICAL_RESISTIVITY, 0, -1).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(TA_10W, P::ELECTRICAL_CONDUCTIVITY, 0, -1).getNote()));
}

TEST(RefractoryAlloysP15_TantalumTungsten, CompressiveDataFollowTheLaw) {
  expectCompressiveDataFollow(a(), TA_10W, ZerilliArmstrong{50, 950, 0.0055, 0.000325});
}

// Cold worked sheet mixes the data sheet's lines (within 6 % of the quoted
// master curve) and the report's (2200 F 8 % above it); the creep
// strengths at 0.2 % and 10 % and the recrystallized sheet's rupture lines
// lie on theirs.  The creep-strength masters keep their strain, the 10 %
// one the tested batch.
TEST(RefractoryAlloysP15_TantalumTungsten, RuptureAndCreepFollowTheirMasterCurves) {
  expectFamiliesFollowMasters(a(), {{TA_10W, P::STRESS_RUPTURE, 1, 5, 15.4, 1366, 1922, 15, 0.10},
                                    {TA_10W, P::CREEP_STRENGTH, 0, 3, 5.4, 1811, 2145, 10, 0.06},
                                    {TA_10W, P::CREEP_STRENGTH, 4, 3, 15.8, 1477, 1922, 16, 1e-6},
                                    {TA_10W, P::STRESS_RUPTURE, 0, 2, 12.5, 1755, 2200, 5, 1e-6},
                                    {TA_20W, P::STRESS_RUPTURE, 0, 2, 12.4, 1755, 2200, 5, 1e-6}});
  EXPECT_EQ(0.2, a().at(TA_10W, P::CREEP_STRENGTH, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(10, a().at(TA_10W, P::CREEP_STRENGTH, 4, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The isochronous curves at 2200, 2600 and 3000 F (phases 0 to 2): the
// first segment ends at 0.02 for 2600 F from 150 h on, else at 0.01, and
// its note says so; within 3 % of the creep strengths of the same sheet,
// and below its rupture lines at 2200, 2600 and 3000 F.
TEST(RefractoryAlloysP15_TantalumTungsten, IsochronousCreepMatchesCreepStrength) {
  const std::vector<std::string> HOURS = {"1", "2", "4", "10", "30", "50", "100", "150", "200", "250", "300"};
  const IsochronousFamily f{TA_10W,    {HOURS, HOURS, std::vector<std::string>(HOURS.begin(), HOURS.begin() + 7)},
                            1,         1,
                            {1, 3, 4}, str(ReferencesGovernment::ORNL_TM_1994_1967_BASE_NOTE) + ", ",
                            0.03};
  EXPECT_EQ(101, expectIsochronousMatchCreepStrength(a(), f, [](int phase, const std::string& t, double x1) {
              EXPECT_EQ(phase == 1 && std::stod(t) >= 150 ? 0.02 : 0.01, x1) << phase << " " << t;
              return x1;
            }));
}

// Every creep-rate line keeps its measured points and passes within 5 %
// of them; the quoted 2200 F line of cold worked sheet within 8 % of the
// source's own points.
TEST(RefractoryAlloysP15_TantalumTungsten, CreepRatesPassThroughTheirPoints) {
  struct Line {
    long uid;
    int phase, orientation, points;
    double tolerance;
  };
  for (const Line& l : std::vector<Line>{{TA_10W, 0, 0, 2, 0.05},
                                         {TA_10W, 0, 1, 2, 0.05},
                                         {TA_10W, 1, 0, 6, 0.08},
                                         {TA_10W, 1, 1, 7, 0.05},
                                         {TA_10W, 1, 2, 5, 0.05},
                                         {TA_20W, 0, 0, 2, 0.05},
                                         {TA_20W, 0, 1, 2, 0.05}})
    expectThroughMeasuredPoints(a(), l.uid, P::CREEP_RATE, l.phase, l.orientation, l.points, l.tolerance);
}

}  // namespace

// The lubricated Iupital WA-11H and, behind a separator, the
// elastomer-modified ST grades ST1600 to ST2000 (zDefineAcetalsP74):
// records and counts, sources and versions, values to ISO and IEC 60093,
// the expansion by flow direction with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long WA11H = 12059, ST1600 = 18822, ST1700 = 18821, ST1700R2 = 18834, ST1800 = 18820, ST1800R2 = 18833,
               ST2000 = 18819;

const Run& run() { return classRun(74, 8); }

// clang-format off
const Record RECORDS[] = {
    {WA11H,    "Iupital WA-11H",   0, 443.15, 0, 10, 8},
    {-1,       "-----",            0, 0,      0, 0,  0},
    {ST1600,   "Iupital ST1600",   0, 439.15, 0, 10, 6},
    {ST1700,   "Iupital ST1700",   0, 439.15, 0, 10, 6},
    {ST1700R2, "Iupital ST1700R2", 0, 439.15, 0, 10, 6},
    {ST1800,   "Iupital ST1800",   0, 439.15, 0, 10, 6},
    {ST1800R2, "Iupital ST1800R2", 0, 439.15, 0, 10, 6},
    {ST2000,   "Iupital ST2000",   0, 439.15, 0, 10, 6},
};
// clang-format on

const long ST[] = {ST1600, ST1700, ST1700R2, ST1800, ST1800R2, ST2000};

TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, AppendsWA_11HAndTheSTGrades) {
  expectRecords(run(), RECORDS);
  const Material& wa = run().byId(WA11H);
  EXPECT_EQ("acetal POM polyoxymethylene", str(wa.getOtherNames()));
  EXPECT_EQ("lubricated acetal POM resin", str(wa.getComposition()));
  EXPECT_EQ("melt flow rate of 29 g/10 min at $$190C$$", str(wa.getMaterialNote()));
  const std::string ul = str(UserLabels::getULFlammability("HB", "0.8"));
  const struct {
    long uid;
    const char* mfr;
  } st[] = {{ST1600, "3.2"}, {ST1700, "4.3"}, {ST1700R2, "4.3"}, {ST1800, "5.0"}, {ST1800R2, "5.0"}, {ST2000, "5.6"}};
  for (const auto& g : st) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene elastomer", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ("acetal POM resin", str(m.getComposition())) << g.uid;
    EXPECT_EQ(ul + ", melt flow rate of " + g.mfr + " g/10 min at $$190C$$", str(m.getMaterialNote())) << g.uid;
  }
}

// WA-11H cites the properties guide, the ST grades the general catalogue
// under "994"; the R2 grades carry exactly the data of their base grades.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, SourcesAndVersions) {
  EXPECT_EQ(114, expectMakerSources(run(), {guide(), catalogue()}));
  DataTest::forEachDataSet(run().byId(WA11H), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(guide(), str(d.getReference())) << p;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  for (long uid : ST) {
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(catalogue(), str(d.getReference())) << uid << " " << p;
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
  std::vector<SetKey> all = expansionKeys();
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    all.emplace_back(p, 0, -1);
  }
  all.emplace_back(P::PERCENT_ELONGATION, 0, 0);
  all.emplace_back(P::PERCENT_ELONGATION, 0, 1);
  expectSameSetsAt(run(), ST1700, ST1700R2, all);
  expectSameSetsAt(run(), ST1800, ST1800R2, all);
}

// WA-11H gives the elongation at break in orientation 0, the ST grades at
// yield in 0 and at break in 1, their yield strength noted at break.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, ValuesToIsoAndIec) {
  const std::string g = guide(), c = catalogue();
  expectIsoValue(run(), WA11H, P::ELASTIC_MODULUS, -1, 2.9, g, "948");
  expectIsoValue(run(), WA11H, P::YIELD_STRENGTH, -1, 58, g, "948");
  expectElongation(run(), WA11H, 0, true, 21, g, "948");
  EXPECT_EQ(nullptr, run().find(WA11H, P::PERCENT_ELONGATION, 0, 1));
  expectIsoValue(run(), WA11H, P::FLEXURAL_STRENGTH, -1, 89, g, "948");
  expectIsoValue(run(), WA11H, P::FLEXURAL_MODULUS, -1, 2.8, g, "948");
  expectIec60093(run(), WA11H, 1e16, 1e12);
  const struct {
    long uid;
    double e, ys, ey, eb, fs, fm;
  } st[] = {{ST1600, 1.8, 37, 37, 100, 52, 1.6},
            {ST1700, 1.9, 41, 16, 60, 57, 1.7},
            {ST1800, 2.0, 44, 14, 50, 60, 1.8},
            {ST2000, 2.2, 47, 10, 60, 66, 2.0}};
  for (const auto& v : st) {
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, c, "994");
    const BlockOfData& ys = run().at(v.uid, P::YIELD_STRENGTH, 0);
    EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(ys.note)) << v.uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(v.uid, P::YIELD_STRENGTH, 0)) << v.uid;
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, -1, 293.15)) << v.uid;
    expectElongation(run(), v.uid, 0, false, v.ey, c, "994");
    expectElongation(run(), v.uid, 1, true, v.eb, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, c, "994");
    expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, c, "994");
    expectIec60093(run(), v.uid, 0, 0);
  }
  EXPECT_EQ("18822|3|0|-1", str(run().at(ST1600, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18822|0|0|2", str(run().at(ST1600, P::DL_L, 0, 2).getDatasetUniqueIdentifierStr()));
}

// WA-11H as the lubricated grades of the class before; the ST grades by
// flow direction, "same data given for both directions" only where both
// are alike.
TEST(AcetalsP74_IupitalWA_11HToKEPITALF10_01, ExpansionAndDensity) {
  expectIupitalExpansion(run(), WA11H, 1.1e-4, 1.1e-4, 1.39, guide(), "948");
  expectSameSetsAt(classRun(73, 12), 12057, run(), WA11H, expansionKeys());
  const struct {
    long uid;
    double a0, a1, rho;
    bool alike;
  } st[] = {{ST1600, 1.3e-4, 1.4e-4, 1.29, false},  {ST1700, 1.3e-4, 1.3e-4, 1.31, true},
            {ST1700R2, 1.3e-4, 1.3e-4, 1.31, true}, {ST1800, 1.3e-4, 1.3e-4, 1.32, true},
            {ST1800R2, 1.3e-4, 1.3e-4, 1.32, true}, {ST2000, 1.2e-4, 1.1e-4, 1.35, false}};
  const FXString notes[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                            ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION};
  const std::string same = ", " + str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()),
                    mte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const auto& g : st) {
    expectIupitalExpansion(run(), g.uid, g.a0, g.a1, g.rho, catalogue(), "994");
    for (int o = 0; o < 3; ++o) {
      const std::string head = "ISO(11359-2)ISO, limited data, " + str(notes[o]) + (g.alike ? same : "");
      EXPECT_EQ(head, str(run().at(g.uid, P::MTE, 0, o).note)) << g.uid << " " << o;
      EXPECT_EQ(head, str(run().at(g.uid, P::CTE, 0, o).note)) << g.uid << " " << o;
      EXPECT_EQ(head + mte, str(run().at(g.uid, P::DL_L, 0, o).note)) << g.uid << " " << o;
    }
    EXPECT_NEAR(g.rho, run().value(g.uid, P::DENSITY, 0, -1, 293), 5e-7) << g.uid;
  }
  EXPECT_EQ("1.366666666667E-04x - 4.004333333334E-02", str(run().at(ST1600, P::DL_L, 0, 2).getEquation(0)));
}

}  // namespace

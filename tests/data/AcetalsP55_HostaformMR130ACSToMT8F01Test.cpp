// Behind a separator, the Hostaform grades MR130ACS, MR130AR and
// MR130HPB, behind another MT2U01, MT2U06 and MT8F01 (zDefineAcetalsP55):
// records and counts, sources and versions, values to ISO, expansion by
// flow direction and stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long MR130ACS = 13556, MR130AR = 13557, MR130HPB = 13558, MT2U01 = 13559, MT2U06 = 13560, MT8F01 = 13561;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(55, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",              0, 0,      0, 0,  0},
    {MR130ACS, "Hostaform MR130ACS", 0, 443.15, 0, 11, 4},
    {MR130AR,  "Hostaform MR130AR",  0, 444.15, 0, 10, 3},
    {MR130HPB, "Hostaform MR130HPB", 0, 439.15, 0, 10, 5},
    {-1,       "-----",              0, 0,      0, 0,  0},
    {MT2U01,   "Hostaform MT2U01",   0, 438.15, 0, 4,  5},
    {MT2U06,   "Hostaform MT2U06",   0, 439.15, 0, 10, 4},
    {MT8F01,   "Hostaform MT8F01",   0, 439.15, 0, 11, 4},
};
// clang-format on

TEST(AcetalsP55_HostaformMR130ACSToMT8F01, AppendsSixGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  for (long uid : {MR130ACS, MR130AR, MR130HPB, MT2U01, MT2U06, MT8F01}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::string(uid == MT8F01 ? "lubricated, " : "") + "unfilled, acetal resin, POM", str(m.getComposition()))
        << uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(uid == MT8F01 ? "lubricated POM" : "POM polyoxymethylene")) << uid;
  }
  EXPECT_EQ("POM polyoxymethylene acetal copolymer Hostaform CKX-5794", str(run().byId(MR130AR).getOtherNames()));
}

TEST(AcetalsP55_HostaformMR130ACSToMT8F01, SourcesAndVersions) { expectHostaformSources(run()); }

// The values to ISO at 50 mm/min; a single elongation at orientation 0;
// MR130HPB's flexural strength at phase level to ISO 178.
TEST(AcetalsP55_HostaformMR130ACSToMT8F01, TensileValues) {
  for (long uid : {MR130ACS, MT2U01, MT8F01}) {
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  for (long uid : {MR130AR, MR130HPB, MT2U06}) {
    expectIso527At50(run(), uid, EL, 0, false);
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  for (long uid : {MR130ACS, MR130AR, MR130HPB, MT2U01, MT2U06, MT8F01}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
  }
  const BlockOfData& fs = run().at(MR130HPB, P::FLEXURAL_STRENGTH, 0);
  EXPECT_EQ("ISO 178", run().phaseLabel(MR130HPB, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("ISO(178)ISO", str(fs.note));
  EXPECT_TRUE(fs.isSinglePointData());
  EXPECT_EQ(80.0, run().value(MR130HPB, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(MR130HPB, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(2.46, run().value(MT2U06, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// Expansion by flow direction with the density along the average; MT2U01
// parallel to the flow alone; MT2U06's directions exchanged.
TEST(AcetalsP55_HostaformMR130ACSToMT8F01, ExpansionByFlowDirection) {
  const double groups[][5] = {{MR130ACS, 9.4e-5, 1e-4, 1.4102, 1.3957},
                              {MR130AR, 1.2e-4, 1.2e-4, 1.4503, 1.4321},
                              {MR130HPB, 1.2e-4, 1.2e-4, 1.4103, 1.3926},
                              {MT2U06, 1.2e-4, 1.3e-4, 1.4104, 1.3917},
                              {MT8F01, 1.2e-4, 1.2e-4, 1.4403, 1.4222}};
  for (const auto& g : groups) {
    const long uid = (long)g[0];
    expectFlowExpansion(run(), uid, g[1], g[2], g[3]);
    EXPECT_NEAR(g[4], run().value(uid, P::DENSITY, 0, -1, 328.16), 1e-4) << uid;
    expectExchangedRemark(run(), uid, uid == MT2U06, uid == MT2U06);
  }
  EXPECT_EQ("9.80000000E-05", str(run().at(MR130ACS, P::MTE, 0, 2).getEquation(0)));
  expectParallelExpansion(run(), MT2U01, 1.1e-4, 1.4103);
  EXPECT_NEAR(1.3940, run().value(MT2U01, P::DENSITY, 0, -1, 328.16), 1e-4);
}

// MR130ACS and MT8F01 to fracture at 23 C, peaking between their inner
// breakpoints.
TEST(AcetalsP55_HostaformMR130ACSToMT8F01, StressStrainCurves) {
  expectTensileCurves(run(), MR130ACS, {{23, {0, 0.03, 0.0884, 0.286}, End::BREAK, 56.830}});
  expectTensileCurves(run(), MT8F01, {{23, {0, 0.03, 0.082, 0.257}, End::BREAK, 56.235}});
  const double points[][3] = {{MR130ACS, 0.03, 48.658}, {MR130ACS, 0.0884, 61.316}, {MR130ACS, 0.117, 61.63},
                              {MT8F01, 0.03, 47.899},   {MT8F01, 0.082, 58.718},    {MT8F01, 0.108, 58.97}};
  for (const auto& p : points) {
    EXPECT_NEAR(p[2], run().value((long)p[0], SS, 0, 0, p[1]), 0.01) << p[0] << " " << p[1];
  }
  for (long uid : {MR130AR, MR130HPB, MT2U01, MT2U06}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

}  // namespace

// The PTFE- and silicone-modified Celcon grades LW90-F2, LW90FS-K and
// LW90-S2 and the copolymer M15HP (zDefineAcetalsP04): records and counts,
// sources and versions, values to ISO, expansion by flow direction,
// LW90-S2's stress-strain curve and M15HP's melt density.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long LW90_F2 = 13239, LW90FS_K = 13240, LW90_S2 = 13241, M15HP = 13242;

const Run& run() { return classRun(4, 5); }

// clang-format off
const Record RECORDS[] = {
    {LW90_F2,  "Celcon LW90-F2",  0, 439.15, 0, 10, 5},
    {LW90FS_K, "Celcon LW90FS-K", 0, 439.15, 0, 10, 4},
    {LW90_S2,  "Celcon LW90-S2",  0, 439.15, 0, 11, 5},
    {-1,       "-----",           0, 0,      0, 0,  0},
    {M15HP,    "Celcon M15HP",    0, 439.15, 0, 11, 4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// The silicone grades are of the second POM type; each composition names
// its modifier, M15HP alone a material note.
TEST(AcetalsP04_CelconLW90F2ToM15HP, AppendsThreeModifiedGradesASeparatorAndM15HP) {
  expectRecords(run(), RECORDS);
  const long silicone[] = {LW90FS_K, LW90_S2};
  for (long uid : silicone) {
    EXPECT_EQ(POM_TYPE_SILICONE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ(0u, text(run().byId(uid).getComposition()).find("silicone ")) << uid;
  }
  for (long uid : {LW90_F2, M15HP}) EXPECT_EQ(POM_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  for (long uid : {LW90_F2, LW90FS_K}) {
    EXPECT_NE(std::string::npos, text(run().byId(uid).getComposition()).find("PTFE ")) << uid;
  }
  EXPECT_EQ("hardness Rockwell M 84", text(run().byId(M15HP).getMaterialNote()));
  for (long uid : {LW90_F2, LW90FS_K, LW90_S2}) EXPECT_EQ("", text(run().byId(uid).getMaterialNote())) << uid;
}

TEST(AcetalsP04_CelconLW90F2ToM15HP, SourcesAndVersions) { expectDataSheetSources(run()); }

// The values at 50 mm/min: the elongation at yield at orientation 0 but in
// LW90-S2, which gives it at break (0) and at yield (1); the flexural
// strength in LW90-F2 alone; the silicone and PTFE softening LW90FS-K most.
TEST(AcetalsP04_CelconLW90F2ToM15HP, IsoValues) {
  const std::string yield = text(ConstantsForPlasticsData::AT_YIELD);
  for (long uid : {LW90_F2, LW90FS_K, M15HP}) {
    EXPECT_EQ(yield, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(LW90_S2, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(yield, run().orientationLabel(LW90_S2, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(50.0, run().value(LW90_S2, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(10.0, run().value(LW90_S2, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ(72.0, run().value(LW90_F2, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  for (long uid : {LW90FS_K, LW90_S2, M15HP}) EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0, 0)) << uid;
  for (long uid : {LW90_F2, LW90_S2, M15HP}) {
    for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) {
      EXPECT_LT(run().value(LW90FS_K, p, 0, -1, 293.15), run().value(uid, p, 0, -1, 293.15)) << uid << " " << p;
    }
    EXPECT_LT(run().value(LW90FS_K, P::YIELD_STRENGTH, 0, 0, 293.15), run().value(uid, P::YIELD_STRENGTH, 0, 0, 293.15))
        << uid;
  }
}

// LW90-F2 expands less across the flow than along it; the three others
// share the unfilled grades' 110 and 120e-6 1/K, with densities of their
// own.
TEST(AcetalsP04_CelconLW90F2ToM15HP, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), LW90_F2, 1e-4, 9e-5, 1.4101);
  expectFlowExpansion(run(), LW90FS_K, 1.1e-4, 1.2e-4, 1.5101);
  expectFlowExpansion(run(), LW90_S2, 1.1e-4, 1.2e-4, 1.3801);
  expectFlowExpansion(run(), M15HP, 1.1e-4, 1.2e-4, 1.4101);
  for (long uid : {LW90_S2, M15HP}) {
    EXPECT_EQ(text(run().at(LW90FS_K, P::DL_L, 0, 2).getEquation(0)), text(run().at(uid, P::DL_L, 0, 2).getEquation(0)))
        << uid;
  }
}

// LW90-S2's curve at 23 C and 5 mm/min, tested to fracture, its segments
// joining at 3.76 % and 7.6 % strain and reaching about its yield
// strength.
TEST(AcetalsP04_CelconLW90F2ToM15HP, StressStrainOfLW90S2) {
  expectSheetStressStrain(run(), LW90_S2, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          {{23, {0, 0.0376, 0.076, 0.51}}});
  double top = 0;
  for (int k = 1; k <= 100; ++k) top = std::max(top, run().value(LW90_S2, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0051 * k));
  EXPECT_NEAR(56.0, top, 0.1 * 56);
  for (long uid : {LW90_F2, LW90FS_K, M15HP})
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
}

// M15HP's melt density, lighter than the solid by a sixth; no other grade
// of the class has melt data.
TEST(AcetalsP04_CelconLW90F2ToM15HP, MeltDensityOfM15HP) {
  expectMeltConstant(run(), M15HP, P::DENSITY, 1.16);
  EXPECT_LT(run().value(M15HP, P::DENSITY, 1, -1, 440), 0.85 * run().value(M15HP, P::DENSITY, 0, -1, 293));
  for (long uid : {LW90_F2, LW90FS_K, LW90_S2}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
}

}  // namespace

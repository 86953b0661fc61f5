// The 25 % glass-fibre Celcon GC25TF and the unfilled and silicone-modified
// grades LM90Z, LU02, LW25-S2 and LW90 (zDefineAcetalsP03): records and
// counts, sources and versions, values to ISO, expansion by flow direction
// and the stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long GC25TF = 13234, LM90Z = 13235, LU02 = 13236, LW25_S2 = 13237, LW90 = 13238;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(3, 6); }

// clang-format off
const Record RECORDS[] = {
    {GC25TF,  "Celcon GC25TF",  0, 438.15, 25, 10, 4},
    {-1,      "-----",          0, 0,      0,  0,  0},
    {LM90Z,   "Celcon LM90Z",   0, 440.15, 0,  10, 4},
    {LU02,    "Celcon LU02",    0, 440.15, 0,  1,  6},
    {LW25_S2, "Celcon LW25-S2", 0, 439.15, 0,  11, 5},
    {LW90,    "Celcon LW90",    0, 439.15, 0,  11, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// The unfilled grades are named "POM" in their composition, the silicone
// grade "silicone POM" and of the second POM type; each other name is the
// composition followed by "acetal".
TEST(AcetalsP03_CelconGC25TFToLW90, AppendsGC25TFASeparatorAndFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {GC25TF, LM90Z, LU02, LW25_S2, LW90}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(text(m.getComposition()) + " acetal", text(m.getOtherNames())) << uid;
    EXPECT_EQ(uid == LW25_S2 ? POM_TYPE_SILICONE : POM_TYPE, (int)m.getGenericPolymerType()) << uid;
  }
  EXPECT_EQ("silicone POM", text(run().byId(LW25_S2).getComposition()));
  for (long uid : {LM90Z, LU02, LW90}) EXPECT_EQ("POM", text(run().byId(uid).getComposition())) << uid;
}

TEST(AcetalsP03_CelconGC25TFToLW90, SourcesAndVersions) { expectDataSheetSources(run()); }

// GC25TF alone gives a tensile strength at 5 mm/min; the others a yield
// strength and elongations at 50 mm/min, LW90 at break and at yield.
// LU02 has its density as a value and no expansion.
TEST(AcetalsP03_CelconGC25TFToLW90, IsoValues) {
  EXPECT_EQ(120.0, run().value(GC25TF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)),
            run().orientationLabel(GC25TF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(GC25TF, P::YIELD_STRENGTH, 0, 0));
  const std::string at50 = "ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(50)),
                    yield = text(ConstantsForPlasticsData::AT_YIELD);
  for (long uid : {LM90Z, LU02, LW25_S2, LW90}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(at50, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(uid == LW90 ? text(ConstantsForPlasticsData::AT_BREAK) : yield,
              run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(uid == LW90, run().find(uid, P::PERCENT_ELONGATION, 0, 1) != nullptr);
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(e, run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 0.05 * e);
  }
  EXPECT_EQ(yield, run().orientationLabel(LW90, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(30.0, run().value(LW90, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(9.0, run().value(LW90, P::PERCENT_ELONGATION, 0, 1, 293.15));
  for (long uid : {LU02, LW25_S2}) {
    EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
              run().orientationLabel(uid, P::FLEXURAL_STRENGTH, 0, 0));
  }
  EXPECT_TRUE(run().at(LU02, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("ISO(1183)ISO", text(run().at(LU02, P::DENSITY, 0).note));
  EXPECT_EQ(1.39, run().value(LU02, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(LU02, P::DL_L, 0, 0));
  // The silicone makes the softest of the unfilled grades.
  for (long uid : {LM90Z, LU02, LW90}) {
    EXPECT_LT(run().value(LW25_S2, P::ELASTIC_MODULUS, 0, -1, 293.15),
              run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15))
        << uid;
  }
}

// The expansion groups; LW25-S2 expands alike in every direction, its
// three orientations holding one text.
TEST(AcetalsP03_CelconGC25TFToLW90, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), GC25TF, 3e-5, 1e-4, 1.5801);
  expectFlowExpansion(run(), LM90Z, 1e-4, 1.1e-4, 1.4101);
  expectFlowExpansion(run(), LW25_S2, 1.1e-4, 1.1e-4, 1.3801);
  expectFlowExpansion(run(), LW90, 1.1e-4, 1.2e-4, 1.4101);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 1; o < 3; ++o) {
      EXPECT_EQ(text(run().at(LW25_S2, p, 0, 0).getEquation(0)), text(run().at(LW25_S2, p, 0, o).getEquation(0)))
          << p << " " << o;
    }
  }
}

// One curve at 23 C and 50 mm/min each for LU02, LW25-S2 and LW90, in
// three segments; LW90's tested to fracture, the two others stopped before
// it and converted from true stress and strain.  Each rises to about its
// yield strength.
TEST(AcetalsP03_CelconGC25TFToLW90, StressStrainAt23C) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), LU02, 50, rate, {{23, {0, 0.0362, 0.1, 0.24}, false}});
  expectSheetStressStrain(run(), LW25_S2, 50, rate, {{23, {0, 0.0272, 0.06, 0.505}, false}});
  expectSheetStressStrain(run(), LW90, 50, rate, {{23, {0, 0.0368, 0.0852, 0.31}}});
  const std::string converted = text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {LU02, LW25_S2, LW90}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid != LW90, text(run().at(uid, SS, 0, 0).note).find(converted) != std::string::npos);
    double top = 0;
    for (int k = 1; k <= 100; ++k) top = std::max(top, run().value(uid, SS, 0, 0, 0.0024 * k));
    const double ys = run().value(uid, P::YIELD_STRENGTH, 0, 0, 293.15);
    EXPECT_NEAR(ys, top, 0.12 * ys);
  }
  for (long uid : {GC25TF, LM90Z}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace

// The mineral filled and reinforced Celcon grades MC90-HM, MC270 and
// MC270-HM and the copolymer grades MR50B and MR90B (zDefineAcetalsP11):
// records and counts, sources and versions, values to ISO, expansion by
// flow direction and the stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long MC90_HM = 13261, MC270 = 13262, MC270_HM = 13263, MR50B = 13264, MR90B = 13265;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(11, 5); }

// clang-format off
const Record RECORDS[] = {
    {MC90_HM,  "Celcon MC90-HM",  0, 438.15, 25, 11, 9},
    {MC270,    "Celcon MC270",    0, 438.15, 10, 11, 9},
    {MC270_HM, "Celcon MC270-HM", 0, 438.15, 25, 10, 5},
    {MR50B,    "Celcon MR50B",    0, 439.15, 0,  10, 4},
    {MR90B,    "Celcon MR90B",    0, 439.15, 0,  10, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// The mineral grades name their content in the composition and their ISO
// designation among the other names.
TEST(AcetalsP11_CelconMC90HMToMR90B, AppendsFiveGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const std::pair<long, const char*> minerals[] = {{MC90_HM, "POM-MD25"}, {MC270, "POM-MD10"}, {MC270_HM, "POM-MD25"}};
  for (const auto& m : minerals) {
    const Material& r = run().byId(m.first);
    EXPECT_NE(std::string::npos, text(r.getOtherNames()).find(m.second)) << m.first;
    EXPECT_EQ(0u, text(r.getComposition()).find(std::to_string((int)r.getFillerContentWtPct()) + "% mineral "))
        << m.first;
  }
}

TEST(AcetalsP11_CelconMC90HMToMR90B, SourcesAndVersions) { expectDataSheetSources(run()); }

// MC90-HM and MC270 give the elongation at break (0) and at yield (1) and
// Poisson's ratio with the moduli from it; the others the elongation at
// yield at orientation 0.  The flexural strength at phase level, but in
// MR90B at 3.5 % strain and none in MR50B.
TEST(AcetalsP11_CelconMC90HMToMR90B, IsoValues) {
  const std::string yield = text(ConstantsForPlasticsData::AT_YIELD);
  for (long uid : {MC90_HM, MC270}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(yield, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_GT(run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15),
              run().value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15));
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 nu = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_EQ("", text(run().at(uid, P::POISSONS_RATIO, 0).note));
    EXPECT_TRUE(run().at(uid, P::FLEXURAL_STRENGTH, 0).isSinglePointData());
  }
  for (long uid : {MC270_HM, MR50B, MR90B}) {
    EXPECT_EQ(yield, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::POISSONS_RATIO, 0)) << uid;
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
            run().orientationLabel(MR90B, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(75.0, run().value(MR90B, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(MR50B, P::FLEXURAL_STRENGTH, 0));
  // The mineral stiffens and weakens: more mineral, higher modulus, lower
  // yield strength.
  EXPECT_LT(run().value(MC270, P::ELASTIC_MODULUS, 0, -1, 293.15),
            run().value(MC270_HM, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_GT(run().value(MC270, P::YIELD_STRENGTH, 0, 0, 293.15),
            run().value(MC270_HM, P::YIELD_STRENGTH, 0, 0, 293.15));
  for (long uid : {MC90_HM, MC270, MC270_HM}) {
    EXPECT_GT(run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
              run().value(MR90B, P::ELASTIC_MODULUS, 0, -1, 293.15))
        << uid;
  }
}

// The 25 % grades share one group; MR50B expands alike in every
// direction; the densities at 293 K as the data sheets give them.
TEST(AcetalsP11_CelconMC90HMToMR90B, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), MC90_HM, 6e-5, 9e-5, 1.570057);
  expectFlowExpansion(run(), MC270, 1e-4, 1.2e-4, 1.4801);
  expectFlowExpansion(run(), MC270_HM, 6e-5, 9e-5, 1.570057);
  expectFlowExpansion(run(), MR50B, 9e-5, 9e-5, 1.410);
  expectFlowExpansion(run(), MR90B, 8.9e-5, 1e-4, 1.410);
  EXPECT_NEAR(1.556946, run().value(MC90_HM, P::DENSITY, 0, -1, 328.16), 1e-6);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const int o = p == P::DENSITY ? -1 : 2;
    EXPECT_EQ(text(run().at(MC90_HM, p, 0, o).getEquation(0)), text(run().at(MC270_HM, p, 0, o).getEquation(0))) << p;
  }
}

// MC90-HM and MC270 at 23 C and 5 mm/min, tested to fracture, meeting at
// their inner breakpoints as the data sheets give them.
TEST(AcetalsP11_CelconMC90HMToMR90B, StressStrainAt23C) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), MC90_HM, 5, rate, {{23, {0, 0.0274, 0.09, 0.51}}});
  expectSheetStressStrain(run(), MC270, 5, rate, {{23, {0, 0.034, 0.069, 0.23}}});
  const double points[][3] = {{MC90_HM, 0.0274, 41.31}, {MC90_HM, 0.09, 45.49}, {MC90_HM, 0.51, 40.90},
                              {MC270, 0.034, 52.62},    {MC270, 0.069, 58.35},  {MC270, 0.23, 53.68}};
  for (const auto& p : points) {
    EXPECT_NEAR(p[2], run().value((long)p[0], SS, 0, 0, p[1]), 0.01) << p[0] << " " << p[1];
  }
  for (long uid : {MC270_HM, MR50B, MR90B}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace

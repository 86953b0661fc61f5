// The PPcompound grades 1030D to 2632/7 (zDefinePolypropylenesP11): six
// groups each behind a separator, IMDS IDs where the sheets give them,
// sources and versions, the values to ISO and the 1920's to both ASTM and
// ISO, and the expansion with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long D1030 = 12494, U1650 = 12495, E1820 = 12496, T1920 = 12497, M2500 = 12498, M2550 = 12499, M2606 = 12500,
               T2632 = 12501, T2632_7 = 12502;

const Run& run() { return classRun(11, 15); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",             0, 0, 0,   0,  0},
    {D1030,   "PPcompound 1030D",  0, 0, 30,  4,  4},
    {-1,      "-----",             0, 0, 0,   0,  0},
    {U1650,   "PPcompound 1650U",  0, 0, 2.5, 4,  4},
    {-1,      "-----",             0, 0, 0,   0,  0},
    {E1820,   "PPcompound 1820",   0, 0, 20,  4,  4},
    {-1,      "-----",             0, 0, 0,   0,  0},
    {T1920,   "PPcompound 1920",   0, 0, 20,  10, 8},
    {-1,      "-----",             0, 0, 0,   0,  0},
    {M2500,   "PPcompound 2500/4", 0, 0, 10,  4,  4},
    {M2550,   "PPcompound 2550/4", 0, 0, 10,  4,  4},
    {-1,      "-----",             0, 0, 0,   0,  0},
    {M2606,   "PPcompound 2606",   0, 0, 10,  4,  4},
    {T2632,   "PPcompound 2632",   0, 0, 18,  4,  3},
    {T2632_7, "PPcompound 2632/7", 0, 0, 14,  4,  3},
};
// clang-format on

// The 1030D and 1650U have no IMDS ID; the 1920 alone has a note; the
// 2632s' loadings are estimated.
TEST(PolypropylenesP04_PPcompound1030DTo2632_7, AppendsSixGroupsEachBehindASeparator) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  EXPECT_EQ("", str(run().byId(D1030).getMaterialStandard(imds)));
  EXPECT_EQ("", str(run().byId(U1650).getMaterialStandard(imds)));
  EXPECT_EQ("482238095", str(run().byId(T1920).getMaterialStandard(imds)));
  EXPECT_EQ("16486736", str(run().byId(T2632_7).getMaterialStandard(imds)));
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    EXPECT_EQ(r.uid == T1920 ? "Vicat softening temperature(10 N) = $$157C$$" : "",
              str(run().byId(r.uid).getMaterialNote()))
        << r.uid;
  }
  const std::string estimated = str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING);
  EXPECT_EQ("18% talc filled PP" + estimated, str(run().byId(T2632).getComposition()));
  EXPECT_EQ("14% talc filled PP" + estimated, str(run().byId(T2632_7).getComposition()));
  EXPECT_EQ("2.5% filled PP", str(run().byId(U1650).getComposition()));
}

TEST(PolypropylenesP04_PPcompound1030DTo2632_7, SourcesAndVersions) {
  for (const Record& r : RECORDS) {
    if (r.uid != -1) { EXPECT_LT(0, expectSources(run(), r.uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")); }
  }
}

// Values to ISO (the 2632s without a tensile modulus, the 2632's to
// ISO 527 without the specimen type, the 2500/4's elongation a minimum)
// and the 1920's to both standards.
TEST(PolypropylenesP04_PPcompound1030DTo2632_7, ValuesToTheStandards) {
  const struct {
    long uid;
    double e, ys, el, fm;
  } iso[] = {{D1030, 3.3, 29, 26, 3.0},   {U1650, 0.99, 19, 350, 1.0}, {E1820, 2.7, 24.5, 10, 2.6},
             {M2500, 1.05, 20, 500, 1.1}, {M2550, 1.1, 16, 100, 1.1},  {M2606, 1.4, 21, 150, 1.4},
             {T2632, 0, 17, 100, 1.4},    {T2632_7, 0, 18, 100, 1.25}};
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  for (const auto& v : iso) {
    SCOPED_TRACE(v.uid);
    if (v.e > 0) {
      EXPECT_EQ(v.e, run().value(v.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    } else {
      EXPECT_EQ(nullptr, run().find(v.uid, P::ELASTIC_MODULUS, 0));
    }
    EXPECT_EQ(v.ys, run().value(v.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(v.el, run().value(v.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(v.fm, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO(178)ISO", str(run().at(v.uid, P::FLEXURAL_MODULUS, 0).note));
    const std::string standard = v.uid == T2632 ? "527" : "527/1A";
    EXPECT_EQ("ISO " + standard, run().phaseLabel(v.uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ("ISO(" + standard + ")ISO", str(run().at(v.uid, P::YIELD_STRENGTH, 0).note));
    EXPECT_EQ((v.uid == M2500 ? str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " : std::string()) + "ISO(" +
                  standard + ")ISO, " + brk,
              str(run().at(v.uid, P::PERCENT_ELONGATION, 0, 0).note));
  }
  expectDualStandard(run(), T1920, {{36, 36}, {20.5, 10.6}, {2.97, 3.17}, {2.49, 3.17}});
}

// Expansion from 243 to 373.16 K, by flow direction for the 1920; the
// densities only as the lines, the last three noted as limited data.
TEST(PolypropylenesP04_PPcompound1030DTo2632_7, ExpansionAndDensity) {
  const std::string plain = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  const struct {
    long uid;
    double a, rho;
    bool limited;
  } grades[] = {{D1030, 8.0e-5, 1.135, false}, {U1650, 1.31e-4, 0.915, false}, {E1820, 9.0e-5, 1.045, false},
                {M2500, 7.0e-5, 0.96, false},  {M2550, 8.0e-5, 0.96, false},   {M2606, 1.0e-4, 0.96, true},
                {T2632, 7.5e-5, 1.03, true},   {T2632_7, 8.8e-5, 1.0, true}};
  for (const auto& g : grades)
    expectPhaseExpansion(run(), g.uid, g.a, g.rho, (g.limited ? "limited data, " : "") + plain);
  expectFlowExpansion(run(), T1920, 5.8e-5, 1.15e-4, 243, 373.16, 1.05, 1.05);
  EXPECT_EQ("4.34130604E-08x2 - 2.97863216E-04x + 1.21854695E+00", str(run().at(D1030, P::DENSITY, 0).getEquation(0)));
  EXPECT_NE(str(run().at(M2500, P::DENSITY, 0).getEquation(0)), str(run().at(M2550, P::DENSITY, 0).getEquation(0)));
}

}  // namespace

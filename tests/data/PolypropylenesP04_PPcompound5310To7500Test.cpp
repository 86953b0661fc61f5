// The PPcompound grades 5310 to 7500 (zDefinePolypropylenesP13): each
// group behind a separator with its IMDS IDs, sources and versions, the
// 5310's and 5521's values to ISO by cross-head speed with their flow
// expansion, the others' to ISO 527/1A and 178, and the expansion with
// the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long M5310 = 12513, M5405 = 12515, T5450 = 12514, M5521 = 12516, M6604 = 12517, U7175 = 12518, U7251 = 12519,
               M7500 = 12520;

const Run& run() { return classRun(13, 15); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",             0, 0, 0,   0,  0},
    {M5310, "PPcompound 5310",   0, 0, 8,   10, 4},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {M5405, "PPcompound 5405",   0, 0, 2.5, 4,  4},
    {T5450, "PPcompound 5450",   0, 0, 30,  4,  4},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {M5521, "PPcompound 5521",   0, 0, -1,  10, 4},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {M6604, "PPcompound 6604/5", 0, 0, 20,  4,  4},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {U7175, "PPcompound 7175U",  0, 0, 10,  4,  2},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {U7251, "PPcompound 7251U",  0, 0, 14,  4,  4},
    {-1,    "-----",             0, 0, 0,   0,  0},
    {M7500, "PPcompound 7500",   0, 0, 10,  4,  4},
};
// clang-format on

// The 5405 (12515) comes before the 5450 (12514); the 5521 sets its
// filler content as not given and alone carries a note.
TEST(PolypropylenesP04_PPcompound5310To7500, AppendsEachGroupBehindASeparator) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  EXPECT_EQ("163257209", str(run().byId(M5521).getMaterialStandard(imds)));
  EXPECT_EQ("16484475", str(run().byId(M5405).getMaterialStandard(imds)));
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(M5521).getFillerContentWtPct());
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    EXPECT_EQ(r.uid == M5521 ? "Vicat softening temperature (10 N) = $$136C$$" : "",
              str(run().byId(r.uid).getMaterialNote()))
        << r.uid;
    EXPECT_LT(0, expectSources(run(), r.uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")) << r.uid;
  }
}

// The 5310 and 5521: ISO values by cross-head speed at phase 0 and the
// expansion by flow direction.
TEST(PolypropylenesP04_PPcompound5310To7500, IsoValuesBySpeedAndFlowExpansion) {
  expectDualStandard(run(), M5310, {{0, 21}, {0, 59.7}, {0, 1.31}, {0, 1.31}}, true);
  expectDualStandard(run(), M5521, {{0, 18}, {0, 160}, {0, 0.85}, {0, 0.89}}, true);
  expectFlowExpansion(run(), M5310, 9.9e-5, 1.62e-4, 243, 373.16, 0.96, 0.96);
  expectFlowExpansion(run(), M5521, 1.29e-4, 1.48e-4, 243, 373.16, 0.90, 0.90);
  EXPECT_EQ("1.41666667E-04x - 4.15083333E-02", str(run().at(M5521, P::DL_L, 0, 2).getEquation(0)));
  EXPECT_EQ("1.13734827E-07x2 - 4.72835591E-04x + 1.08877681E+00", str(run().at(M5310, P::DENSITY, 0).getEquation(0)));
}

// The others to ISO 527/1A and 178 (the 7175U without tensile modulus and
// elongation, the 7251U's elongation a minimum), the expansion by the mean
// coefficient (the 5405's from 293 K) and the density lines through the
// sheets' densities at 293 K.
TEST(PolypropylenesP04_PPcompound5310To7500, ValuesExpansionAndDensity) {
  const std::string note = "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  const struct {
    long uid;
    double e, ys, el, fm, a, rho, lo;
  } grades[] = {{M5405, 1.15, 20, 300, 1.2, 1.25e-4, 0.905, 293}, {T5450, 1.05, 20, 500, 1.0, 7.5e-5, 0.93, 243},
                {M6604, 1.75, 22, 100, 1.65, 7.5e-5, 1.04, 243},  {U7175, 0, 19.5, 0, 1.3, 8.5e-5, 0.97, 243},
                {U7251, 1.25, 15, 50, 1.2, 8.0e-5, 1.0, 243},     {M7500, 1.25, 20, 500, 1.3, 8.8e-5, 0.96, 243}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    if (g.e > 0) {
      EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
      EXPECT_EQ(g.el, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    } else {
      EXPECT_EQ(nullptr, run().find(g.uid, P::ELASTIC_MODULUS, 0));
      EXPECT_EQ(nullptr, run().find(g.uid, P::PERCENT_ELONGATION, 0, 0));
    }
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    expectPhaseExpansion(run(), g.uid, g.a, g.rho, note, g.lo);
  }
  EXPECT_EQ(
      str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ISO(527/1A)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
      str(run().at(U7251, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NEAR(0.8783, run().value(M5405, P::DENSITY, 0, -1, 373.16), 1e-4);
}

}  // namespace

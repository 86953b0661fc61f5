// The KEPITAL grades of zDefineAcetalsP79 in four groups behind
// separators: carbon fibre, glass fibre, toughened, homopolymer and
// lubricated, impact modified.  Records and counts, sources and versions,
// the values to ISO and IEC as the data sheets give them (the reinforced
// grades' at 5 mm/min with a density to ISO 1183), the expansion parallel
// to the flow (in every direction for the homopolymer) and the density
// along it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP76_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long FC2010 = 13351, FG2025F = 13352, FG2025J = 13353, FG2025K = 13354, FU2020W = 13355, H100 = 13356,
               NX20 = 13357, TE21 = 13358, TE21LOF = 13359;
constexpr double TM = 438.15;

const Run& run() { return classRun(79, 13); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",               0, 0,      0,  0,  0},
    {FC2010,  "KEPITAL FC2010",      0, TM,     10, 3,  7},
    {-1,      "-----",               0, 0,      0,  0,  0},
    {FG2025F, "KEPITAL FG2025F",     0, TM,     25, 3,  8},
    {FG2025J, "KEPITAL FG2025J",     0, TM,     25, 3,  8},
    {FG2025K, "KEPITAL FG2025K LOF", 0, TM,     25, 3,  8},
    {-1,      "-----",               0, 0,      0,  0,  0},
    {FU2020W, "KEPITAL FU2020W",     0, TM,     0,  4,  5},
    {H100,    "KEPITAL H100",        0, 449.15, 0,  10, 6},
    {NX20,    "KEPITAL NX-20",       0, TM,     0,  4,  8},
    {-1,      "-----",               0, 0,      0,  0,  0},
    {TE21,    "KEPITAL TE-21",       0, TM,     0,  4,  5},
    {TE21LOF, "KEPITAL TE-21 LOF",   0, TM,     0,  4,  8},
};
// clang-format on

// The breakdown strengths of 23 kV/mm (glass fibre) and 21 kV/mm
// (toughened), alone or behind the UL 94 rating, which also stands alone.
TEST(AcetalsP79_KepitalFC2010ToTE21LOF, AppendsFourGroupsBehindSeparators) {
  expectRecords(run(), RECORDS);
  const std::string glass = "25% glass fiber reinforced acetal POM ", impact = "impact modified acetal POM ",
                    breakdown23 = str(run().byId(FG2025J).getMaterialNote()), rated = ratedNote("");
  EXPECT_NE(std::string::npos, breakdown23.find("DS(23 kV/mm)DS"));
  std::string breakdown21 = breakdown23;
  breakdown21.replace(breakdown21.find("23"), 2, "21");
  expectIdentities(run(), {
                              {FC2010, "carbon fiber reinforced acetal POM polyoxymethylene",
                               "10% carbon fiber reinforced acetal POM resin", ""},
                              {FG2025F, glass + "polyoxymethylene", glass + "resin", ratedNote(breakdown23)},
                              {FG2025J, glass + "polyoxymethylene", glass + "resin", breakdown23},
                              {FG2025K, glass + "polyoxymethylene", glass + "resin", rated},
                              {FU2020W, "toughened acetal POM polyoxymethylene", "toughened acetal POM resin",
                               ratedNote(breakdown21)},
                              {H100, "unfilled polyacetal POM polyoxymethylene", "unfilled polyacetal POM resin", ""},
                              {NX20, "lubricated acetal POM polyoxymethylene", "lubricated acetal POM resin", ""},
                              {TE21, impact + "polyoxymethylene", impact + "resin", rated},
                              {TE21LOF, impact + "polyoxymethylene", impact + "resin", rated},
                          });
  EXPECT_EQ(TempConversion::convertCtoK(176), run().byId(H100).getTmp());
}

TEST(AcetalsP79_KepitalFC2010ToTE21LOF, SourcesAndVersions) { expectDataSheetSources(run()); }

// The reinforced grades: tensile strength and elongation at break at 5
// mm/min and a density to ISO 1183, no yield values; FC2010 conductive at
// the surface.  The others: the yield group at 50 mm/min, the elongation
// at break of FU2020W a minimum, the resistivities of NX-20 limits.
TEST(AcetalsP79_KepitalFC2010ToTE21LOF, ValuesAsTheDataSheetsGiveThem) {
  using S = Surface;
  const double X = NAN;
  expectSheets(run(), {
                          {FC2010, 1e5, S::IEC_60093, 10, X, X, false, X, 8.5, 200, X, false, 125, 1.2, 1.43},
                          {FG2025F, 1e16, S::IEC_60093, X, X, X, false, X, 8.25, 220, 1e12, false, 160, 3.0, 1.59},
                          {FG2025J, 1e16, S::IEC_60093, X, X, X, false, X, 8.25, 220, 1e12, false, 160, 3.0, 1.59},
                          {FG2025K, 1e16, S::IEC_60093, X, X, X, false, X, 4.75, 160, 1e12, false, 110, 3.1, 1.47},
                          {FU2020W, X, S::IEC_60093, X, 39, 50, true, 14, 1.25, 46, X, false},
                          {H100, X, S::IEC_60093, 2.95, 70, 45, false, 20, 2.65, 92, X, false},
                          {NX20, 1e16, S::MINIMUM_62631, X, 55, 20, false, 8, 2.4, 75, 1e12, true},
                          {TE21, X, S::IEC_60093, X, 57, 40, false, 9, 2.15, 76, X, false},
                          {TE21LOF, 1e16, S::IEC_60093, X, 58, 32, false, 8.5, 2.25, 76, 1e12, false},
                      });
}

// The reinforced grades expand along the flow alone, the carbon fibre
// least, with no density line; the others by 130e-6 1/K along the flow
// with the density along it, TE-21 and TE-21 LOF of one line; H100 by
// 110e-6 1/K in every direction, its density along the weighted average.
TEST(AcetalsP79_KepitalFC2010ToTE21LOF, ExpansionAndDensity) {
  const struct {
    long uid;
    double a;
  } reinforced[] = {{FC2010, 2e-5}, {FG2025F, 3e-5}, {FG2025J, 3e-5}, {FG2025K, 6e-5}};
  for (const auto& g : reinforced) expectReinforcedExpansion(run(), g.uid, g.a);
  expectExpansions(
      run(),
      {{FU2020W, 1.3e-4, 1.34013}, {NX20, 1.3e-4, 1.38013}, {TE21, 1.3e-4, 1.39013}, {TE21LOF, 1.3e-4, 1.39013}});
  expectOneDensityLine(run(), {TE21, TE21LOF}, NX20);
  EXPECT_NE(str(run().at(FU2020W, P::DENSITY, 0).getEquation(0)), str(run().at(NX20, P::DENSITY, 0).getEquation(0)));
  expectFlowExpansion(run(), H100, 1.1e-4, 1.1e-4, 1.42010);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(H100, p, 0, 2).note)) << p;
  }
  for (long uid : {FC2010, FG2025F, FU2020W, NX20, TE21, TE21LOF}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 2)) << uid;
  }
}

}  // namespace

// The impact modified KEPITAL TE grades of zDefineAcetalsP80, TE-22 to
// TE-24 (FU2020) LOF2, with no separator: records and counts, sources and
// versions, the values to ISO and IEC as the data sheets give them, and the
// expansion parallel to the flow with the density along it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP76_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long TE22 = 13360, TE22LOF = 13361, TE22R = 13362, TE23 = 13363, TE23LOF = 13364, TE23S = 13365, TE24 = 13366,
               TE24LOF = 13367, TE24LOF2 = 13368;
constexpr double TM = 438.15;

const Run& run() { return classRun(80, 9); }

// clang-format off
const Record RECORDS[] = {
    {TE22,     "KEPITAL TE-22",               0, TM, 0, 4, 5},
    {TE22LOF,  "KEPITAL TE-22 LOF",           0, TM, 0, 4, 8},
    {TE22R,    "KEPITAL TE-22R",              0, TM, 0, 4, 8},
    {TE23,     "KEPITAL TE-23 (FU2015)",      0, TM, 0, 4, 8},
    {TE23LOF,  "KEPITAL TE-23 LOF",           0, TM, 0, 4, 8},
    {TE23S,    "KEPITAL TE-23S",              0, TM, 0, 4, 8},
    {TE24,     "KEPITAL TE-24 (FU2020)",      0, TM, 0, 4, 8},
    {TE24LOF,  "KEPITAL TE-24 (FU2020) LOF",  0, TM, 0, 4, 8},
    {TE24LOF2, "KEPITAL TE-24 (FU2020) LOF2", 0, TM, 0, 4, 8},
};
// clang-format on

// The UL 94 rating, followed for the TE-24 grades by the breakdown
// strength of 21 kV/mm; TE-23S has no material note.
TEST(AcetalsP80_KepitalTE22ToTE24LOF2, AppendsTheTEGradesWithoutSeparator) {
  expectRecords(run(), RECORDS);
  const std::string other = "impact modified acetal POM polyoxymethylene", resin = "impact modified acetal POM resin",
                    rated = ratedNote(""), te24 = str(run().byId(TE24).getMaterialNote());
  EXPECT_EQ(0u, te24.find(rated + ", "));
  EXPECT_NE(std::string::npos, te24.find("DS(21 kV/mm)DS"));
  expectIdentities(run(), {
                              {TE22, other, resin, rated},
                              {TE22LOF, other, resin, rated},
                              {TE22R, other, resin, rated},
                              {TE23, other, resin, rated},
                              {TE23LOF, other, resin, rated},
                              {TE23S, other, resin, ""},
                              {TE24, other, resin, te24},
                              {TE24LOF, other, resin, te24},
                              {TE24LOF2, other, resin, te24},
                          });
}

TEST(AcetalsP80_KepitalTE22ToTE24LOF2, SourcesAndVersions) { expectDataSheetSources(run()); }

// No tensile modulus in the class; TE-22 without resistivities; the
// elongation at break a minimum for TE-22, TE-23 and TE-24, the
// resistivities limits for TE-23 and TE-23S; LOF and LOF2 of TE-24 alike.
TEST(AcetalsP80_KepitalTE22ToTE24LOF2, ValuesAsTheDataSheetsGiveThem) {
  using S = Surface;
  const double X = NAN;
  expectSheets(run(), {
                          {TE22, X, S::IEC_60093, X, 51, 50, true, 11, 1.9, 68, X, false},
                          {TE22LOF, 1e16, S::IEC_60093, X, 51, 40, false, 9.5, 2.0, 68, 1e12, false},
                          {TE22R, 1e16, S::IEC_60093, X, 50, 45, false, 7.4, 1.98, 60, 1e12, false},
                          {TE23, 1e16, S::MINIMUM_62631, X, 45, 50, true, 12, 1.65, 60, 1e14, true},
                          {TE23LOF, 1e16, S::IEC_60093, X, 45, 45, false, 10, 1.7, 58, 1e12, false},
                          {TE23S, 1e16, S::MINIMUM_62631, X, 45.5, 75, false, 12, 1.78, 60, 1e16, true},
                          {TE24, 1e16, S::IEC_60093, X, 41, 50, true, 13, 1.45, 53, 1e12, false},
                          {TE24LOF, 1e16, S::IEC_60093, X, 43, 50, false, 11, 1.6, 54, 1e12, false},
                          {TE24LOF2, 1e16, S::IEC_60093, X, 43, 50, false, 11, 1.6, 54, 1e12, false},
                      });
  expectSameSets(run(), TE24LOF, TE24LOF2);
}

// 130e-6 1/K along the flow for every grade; one density line for TE-22
// and TE-22 LOF, one for the three TE-23 grades, one for the three TE-24
// grades, and one of its own for TE-22R.
TEST(AcetalsP80_KepitalTE22ToTE24LOF2, ExpansionAndDensityAlongTheFlow) {
  expectExpansions(run(), {{TE22, 1.3e-4, 1.37013},
                           {TE22LOF, 1.3e-4, 1.37013},
                           {TE22R, 1.3e-4, 1.34013},
                           {TE23, 1.3e-4, 1.36013},
                           {TE23LOF, 1.3e-4, 1.36013},
                           {TE23S, 1.3e-4, 1.36013},
                           {TE24, 1.3e-4, 1.35013},
                           {TE24LOF, 1.3e-4, 1.35013},
                           {TE24LOF2, 1.3e-4, 1.35013}});
  expectOneDensityLine(run(), {TE22, TE22LOF}, TE22R);
  expectOneDensityLine(run(), {TE23, TE23LOF, TE23S}, TE22R);
  expectOneDensityLine(run(), {TE24, TE24LOF, TE24LOF2}, TE22R);
  expectOneDensityLine(run(), {TE22}, TE23);
  expectOneDensityLine(run(), {TE23}, TE24);
}

}  // namespace

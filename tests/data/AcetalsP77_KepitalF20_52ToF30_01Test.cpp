// The KEPITAL grades of zDefineAcetalsP77: the F20-52 grades, then behind
// separators the F25-03 grades and F30-01: records and counts, sources and
// versions, the values to ISO and IEC as the data sheets give them, and the
// expansion parallel to the flow with the density along it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP76_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long F20_52LOF = 13336, F20_52LOF2 = 13337, F20_52G = 13338, F25_03 = 13339, F25_03LOF = 13340,
               F25_03HT = 13341, F25_03M = 13342, F30_01 = 13343;
constexpr double TM = 438.15;

const Run& run() { return classRun(77, 10); }

// clang-format off
const Record RECORDS[] = {
    {F20_52LOF,  "KEPITAL F20-52 LOF",   0, TM,     0, 4, 5},
    {F20_52LOF2, "KEPITAL F20-52 LOF2",  0, TM,     0, 4, 9},
    {F20_52G,    "KEPITAL F20-52G",      0, TM,     0, 4, 7},
    {-1,         "-----",                0, 0,      0, 0, 0},
    {F25_03,     "KEPITAL F25-03",       0, TM,     0, 4, 5},
    {F25_03LOF,  "KEPITAL F25-03 LOF",   0, TM,     0, 4, 6},
    {F25_03HT,   "KEPITAL F25-03HT LOF", 0, 443.15, 0, 4, 9},
    {F25_03M,    "KEPITAL F25-03M",      0, TM,     0, 4, 9},
    {-1,         "-----",                0, 0,      0, 0, 0},
    {F30_01,     "KEPITAL F30-01",       0, TM,     0, 4, 8},
};
// clang-format on

// The breakdown strength of 19 kV/mm alone or behind the UL 94 rating;
// F20-52G has no material note.
TEST(AcetalsP77_KepitalF20_52ToF30_01, AppendsTheGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  const std::string plain = "unfilled acetal POM polyoxymethylene", resin = "unfilled acetal POM resin",
                    breakdown = str(run().byId(F20_52LOF).getMaterialNote()), rated = ratedNote(breakdown);
  EXPECT_NE(std::string::npos, breakdown.find("DS(19 kV/mm)DS"));
  expectIdentities(run(), {
                              {F20_52LOF, plain, resin, breakdown},
                              {F20_52LOF2, "UV-stabilized " + plain, "UV-stabilized, " + resin, breakdown},
                              {F20_52G, "UV-stabilized " + plain, "UV-stabilized, " + resin, ""},
                              {F25_03, plain, resin, rated},
                              {F25_03LOF, plain, resin, breakdown},
                              {F25_03HT, "heat resistant " + plain, "heat resistant, " + resin, rated},
                              {F25_03M, plain, resin, rated},
                              {F30_01, plain, resin, rated},
                          });
  EXPECT_EQ(TempConversion::convertCtoK(170), run().byId(F25_03HT).getTmp());
}

TEST(AcetalsP77_KepitalF20_52ToF30_01, SourcesAndVersions) { expectDataSheetSources(run()); }

// Every volume resistivity of the class is 1e12 ohm-m, noted plainly.
TEST(AcetalsP77_KepitalF20_52ToF30_01, ValuesAsTheDataSheetsGiveThem) {
  using S = Surface;
  const double X = NAN;
  expectSheets(run(), {
                          {F20_52LOF, 1e15, S::MINIMUM, 2.6, 62, 35, false, 10, X, X, X, false},
                          {F20_52LOF2, 1e16, S::IEC_60093, 2.6, 62, 34, false, 10, 2.35, 83, 1e12, false},
                          {F20_52G, X, S::IEC_60093, X, 58, 30, false, 11, 2.35, 78, 1e12, false},
                          {F25_03, X, S::IEC_60093, 2.75, 65, 31, false, 9, 2.65, X, X, false},
                          {F25_03LOF, 1e15, S::MINIMUM, 2.75, 65, 33, false, 9, 2.65, X, X, false},
                          {F25_03HT, 1e16, S::IEC_60093, 2.7, 64, 30, false, 9, 2.6, 90, 1e12, false},
                          {F25_03M, 1e16, S::IEC_60093, 2.75, 65, 31, false, 9, 2.6, 90, 1e12, false},
                          {F30_01, 1e16, S::IEC_60093, X, 63, 25, false, 8, 2.6, 90, 1e12, false},
                      });
}

// 130e-6 1/K along the flow for the F20-52 grades (F20-52G of a density
// line of its own), 120e-6 1/K and one density line from 1.41 g/cm3 for
// the F25-03 grades and F30-01.
TEST(AcetalsP77_KepitalF20_52ToF30_01, ExpansionAndDensityAlongTheFlow) {
  expectExpansions(run(), {{F20_52LOF, 1.3e-4, 1.41013},
                           {F20_52LOF2, 1.3e-4, 1.41013},
                           {F20_52G, 1.3e-4, 1.39013},
                           {F25_03, 1.2e-4, 1.41011},
                           {F25_03LOF, 1.2e-4, 1.41011},
                           {F25_03HT, 1.2e-4, 1.41011},
                           {F25_03M, 1.2e-4, 1.41011},
                           {F30_01, 1.2e-4, 1.41011}});
  expectOneDensityLine(run(), {F20_52LOF, F20_52LOF2}, F20_52G);
  expectOneDensityLine(run(), {F25_03, F25_03LOF, F25_03HT, F25_03M, F30_01}, F20_52LOF);
}

}  // namespace

// The unfilled KEPITAL grades of zDefineAcetalsP78: the F30 grades, then
// behind a separator the F40 grades: records and counts, the melting point
// of F30-03 mended, sources and versions, the values to ISO and IEC as the
// data sheets give them, and the expansion parallel to the flow with the
// density along it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP76_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long F30_03 = 13344, F30_03LOF = 13345, F30_34 = 13346, F30_52 = 13347, F30_52G = 13348, F40_03 = 13349,
               F40_34 = 13350;
constexpr double TM = 438.15;

const Run& run() { return classRun(78, 8); }

// clang-format off
const Record RECORDS[] = {
    {F30_03,    "KEPITAL F30-03",     0, 457.15, 0, 4, 7},
    {F30_03LOF, "KEPITAL F30-03 LOF", 0, TM, 0, 4, 6},
    {F30_34,    "KEPITAL F30-34",     0, TM, 0, 4, 5},
    {F30_52,    "KEPITAL F30-52",     0, TM, 0, 4, 6},
    {F30_52G,   "KEPITAL F30-52G",    0, TM, 0, 4, 5},
    {-1,        "-----",              0, 0,  0, 0, 0},
    {F40_03,    "KEPITAL F40-03",     0, TM, 0, 4, 9},
    {F40_34,    "KEPITAL F40-34",     0, TM, 0, 4, 9},
};
// clang-format on

TEST(AcetalsP78_KepitalF30_03ToF40_34, AppendsTheF30AndF40Grades) {
  expectRecords(run(), RECORDS);
  const std::string plain = "unfilled acetal POM polyoxymethylene", resin = "unfilled acetal POM resin",
                    breakdown = str(run().byId(F30_03).getMaterialNote());
  EXPECT_NE(std::string::npos, breakdown.find("DS(19 kV/mm)DS"));
  expectIdentities(run(), {
                              {F30_03, plain, resin, breakdown},
                              {F30_03LOF, plain, resin, breakdown},
                              {F30_34, plain, resin, breakdown},
                              {F30_52, "UV-stabilized " + plain, "UV-stabilized, " + resin, breakdown},
                              {F30_52G, plain, resin, ""},
                              {F40_03, plain, resin, breakdown},
                              {F40_34, plain, resin, breakdown},
                          });
}

// The data sheet's 184 C for F30-03 is high for a copolymer but the sheet's
// own: kept, while every other grade of the class melts at 165 C.
TEST(AcetalsP78_KepitalF30_03ToF40_34, MeltingPointOfF30_03IsTheSheets) {
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(184), run().byId(F30_03).getTmp());
  for (long uid : {F30_03LOF, F30_34, F30_52, F30_52G, F40_03, F40_34}) {
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(165), run().byId(uid).getTmp()) << uid;
  }
}

TEST(AcetalsP78_KepitalF30_03ToF40_34, SourcesAndVersions) { expectDataSheetSources(run()); }

// Most surface resistivities given as minimums to IEC 62631-3-2; the
// volume resistivity of F40-03 a limit, that of F40-34 plain.
TEST(AcetalsP78_KepitalF30_03ToF40_34, ValuesAsTheDataSheetsGiveThem) {
  using S = Surface;
  const double X = NAN;
  expectSheets(run(), {
                          {F30_03, 1e16, S::MINIMUM_62631, 2.85, 65, 25, false, 8, 2.7, 90, X, false},
                          {F30_03LOF, 1e15, S::MINIMUM, 2.85, 65, 25, false, 8, 2.7, X, X, false},
                          {F30_34, X, S::MINIMUM_62631, X, 65, 20, false, 8, 2.7, 90, X, false},
                          {F30_52, X, S::MINIMUM_62631, 2.65, 62, 30, false, 9, 2.45, 83, X, false},
                          {F30_52G, X, S::MINIMUM_62631, X, 57, 25, false, 9, 2.35, 78, X, false},
                          {F40_03, 1e16, S::MINIMUM_62631, 2.9, 65, 20, false, 7, 2.75, 90, 1e14, true},
                          {F40_34, 1e16, S::IEC_60093, 2.9, 65, 13, false, 7, 2.7, 93, 1e12, false},
                      });
}

// 120e-6 1/K along the flow and one density line from 1.41 g/cm3 for the
// plain grades; 130e-6 1/K for F30-52 and F30-52G, of density lines of
// their own.
TEST(AcetalsP78_KepitalF30_03ToF40_34, ExpansionAndDensityAlongTheFlow) {
  expectExpansions(run(), {{F30_03, 1.2e-4, 1.41011},
                           {F30_03LOF, 1.2e-4, 1.41011},
                           {F30_34, 1.2e-4, 1.41011},
                           {F30_52, 1.3e-4, 1.41013},
                           {F30_52G, 1.3e-4, 1.39013},
                           {F40_03, 1.2e-4, 1.41011},
                           {F40_34, 1.2e-4, 1.41011}});
  expectOneDensityLine(run(), {F30_03, F30_03LOF, F30_34, F40_03, F40_34}, F30_52);
  EXPECT_NE(str(run().at(F30_52, P::DENSITY, 0).getEquation(0)), str(run().at(F30_52G, P::DENSITY, 0).getEquation(0)));
}

}  // namespace

// The unfilled KEPITAL F20 grades of zDefineAcetalsP76, F20-02 to F20-52,
// behind a separator: records and counts, sources and versions, the values
// to ISO and IEC as the data sheets give them (the resistivities of F20-03
// as limits), and the expansion parallel to the flow with the density
// along it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP76_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long F20_02 = 13328, F20_03 = 13329, LOF = 13330, LOF2 = 13331, F20_03M = 13332, F20_33 = 13333,
               F20_51U = 13334, F20_52 = 13335;
constexpr double TM = 438.15;

const Run& run() { return classRun(76, 9); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",               0, 0,  0, 0, 0},
    {F20_02,  "KEPITAL F20-02",      0, TM, 0, 4, 9},
    {F20_03,  "KEPITAL F20-03",      0, TM, 0, 4, 9},
    {LOF,     "KEPITAL F20-03 LOF",  0, TM, 0, 4, 7},
    {LOF2,    "KEPITAL F20-03 LOF2", 0, TM, 0, 4, 9},
    {F20_03M, "KEPITAL F20-03M",     0, TM, 0, 4, 6},
    {F20_33,  "KEPITAL F20-33",      0, TM, 0, 4, 9},
    {F20_51U, "KEPITAL F20-51U",     0, TM, 0, 4, 5},
    {F20_52,  "KEPITAL F20-52",      0, TM, 0, 4, 6},
};
// clang-format on

TEST(AcetalsP76_KepitalF20, AppendsTheSeparatorAndTheF20Grades) {
  expectRecords(run(), RECORDS);
  // One breakdown strength for every grade of the class.
  const std::string plain = "unfilled acetal POM polyoxymethylene", resin = "unfilled acetal POM resin",
                    note = str(run().byId(F20_02).getMaterialNote());
  EXPECT_NE(std::string::npos, note.find("DS(19 kV/mm)DS"));
  expectIdentities(
      run(), {
                 {F20_02, plain, resin, note},
                 {F20_03, plain, resin, note},
                 {LOF, plain, resin, note},
                 {LOF2, plain, resin, note},
                 {F20_03M, plain, resin, note},
                 {F20_33, plain, resin, note},
                 {F20_51U, "UV-stabilized impact modified " + plain, "UV-stabilized, impact modified, " + resin, note},
                 {F20_52, "UV-stabilized " + plain, "UV-stabilized, " + resin, note},
             });
}

TEST(AcetalsP76_KepitalF20, SourcesAndVersions) { expectDataSheetSources(run()); }

TEST(AcetalsP76_KepitalF20, ValuesAsTheDataSheetsGiveThem) {
  using S = Surface;
  const double X = NAN;
  expectSheets(run(), {
                          {F20_02, 1e16, S::IEC_60093, 2.75, 65, 32, false, 10, 2.55, 87, 1e12, false},
                          {F20_03, 1e16, S::MINIMUM_62631, 2.75, 65, 32, false, 10, 2.55, 87, 1e14, true},
                          {LOF, 1e15, S::MINIMUM, 2.75, 65, 35, false, 10, 2.55, 87, X, false},
                          {LOF2, 1e16, S::IEC_60093, 2.75, 65, 32, false, 10, 2.55, 87, 1e12, false},
                          {F20_03M, X, S::IEC_60093, 2.7, 64, 32, false, 9, 2.55, 87, X, false},
                          {F20_33, 1e16, S::IEC_60093, 2.75, 65, 33, false, 10, 2.55, 87, 1e12, false},
                          {F20_51U, X, S::IEC_60093, X, 55, 40, false, 10, 2.25, 75, X, false},
                          {F20_52, X, S::IEC_60093, 2.6, 63, 34, false, 10, 2.35, 83, X, false},
                      });
}

// 120e-6 1/K along the flow for the six plain grades, one density line
// from 1.41 g/cm3 among them; 130e-6 1/K for the UV-stabilized two, each
// with a density line of its own.
TEST(AcetalsP76_KepitalF20, ExpansionAndDensityAlongTheFlow) {
  expectExpansions(run(), {{F20_02, 1.2e-4, 1.41011},
                           {F20_03, 1.2e-4, 1.41011},
                           {LOF, 1.2e-4, 1.41011},
                           {LOF2, 1.2e-4, 1.41011},
                           {F20_03M, 1.2e-4, 1.41011},
                           {F20_33, 1.2e-4, 1.41011},
                           {F20_51U, 1.3e-4, 1.38013},
                           {F20_52, 1.3e-4, 1.41013}});
  expectOneDensityLine(run(), {F20_02, F20_03, LOF, LOF2, F20_03M, F20_33}, F20_51U);
  EXPECT_NE(str(run().at(F20_51U, P::DENSITY, 0).getEquation(0)), str(run().at(F20_52, P::DENSITY, 0).getEquation(0)));
}

}  // namespace

// The Schott optical glasses of zDefineGlassesP190: the fluorine crowns N-FK51, N-FK51A and N-FK58, the crown N-K5
// and the crown flint N-KF9, each named by its glass code, with the data sheet's room-temperature values, expansion,
// density, conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission
// of 25 and 10 mm; N-FK51 a short record of the data sheet with N-FK51A's code and index curves.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_FK51 = 13721, N_FK51A = 10663, N_FK58 = 10664, N_K5 = 10675, N_KF9 = 10698;
const long GLASSES[] = {N_FK51, N_FK51A, N_FK58, N_K5, N_KF9};

const Glasses& classP190() { return oharaClass(190, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_FK51, "Schott N-FK51", 12, 7}, {N_FK51A, "Schott N-FK51A", 15, 6}, {N_FK58, "Schott N-FK58", 15, 6},
    {N_K5, "Schott N-K5", 15, 6}, {N_KF9, "Schott N-KF9", 15, 6}};
// clang-format on

TEST(GlassesP190_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP190();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(72, total.curves);
  EXPECT_EQ(31, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  expectSchottShortRecord(g, N_FK51, true);
  EXPECT_DOUBLE_EQ(0.00911, schottValue(g, N_FK51, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  for (long uid : {N_FK51A, N_FK58, N_K5, N_KF9}) {
    EXPECT_FALSE(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
    EXPECT_NE(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 1, 0)) << uid;
  }
}

// The rules of the data sheet. The densities of N-FK51, N-FK51A and N-FK58 run 1E-04 above 3.66, 3.68 and
// 3.65 g/cm^3 along dL/L, as the data sheet gives them (N-FK51's code reads 3.68); N-FK51's dL/L and CTE a line of
// their own, not its mean CTE's.
TEST(GlassesP190_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP190();
  expectSchottCatalogueRecord(g, {N_FK51, true, 3.66005});
  expectSchottCatalogueRecord(g, {N_FK51A, false, 3.68005});
  expectSchottCatalogueRecord(g, {N_FK58, false, 3.65005});
  for (long uid : {N_K5, N_KF9}) expectSchottCatalogueRecord(g, {uid});
  auto at = [&](int p, double T) { return schottValue(g, N_FK51, p, 0, T); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-7);
  EXPECT_GT(std::abs(at(P::MTE, 573) * (573 - 293) - at(P::DL_L, 573)), 5e-6);
  // N-FK51's diffusivity from its conductivity value, its specific heat and 3.66 g/cm^3.
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY, 293.15) /
                  (3.66 * at(P::SPECIFIC_HEAT, 293.15) / ConstantsForSinglePointData::JOULES_TO_CALS),
              at(P::THERMAL_DIFFUSIVITY, 293.15), 1e-6);
}

// The specific heat of the full records the product of the load; N-FK51's as given, in calories.
TEST(GlassesP190_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP190();
  const SchottJoules CASES[] = {{N_FK51A, 0.69, 0.16491395793499042},
                                {N_FK58, 0.71, 0.16969407265774378},
                                {N_K5, 0.783, 0.1871414913957935},
                                {N_KF9, 0.86, 0.20554493307839386}};
  expectSchottJoulesSpecificHeats(g, CASES);
  EXPECT_DOUBLE_EQ(0.152, schottValue(g, N_FK51, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_TRUE(startsWith(g.at(N_FK51, P::SPECIFIC_HEAT, 0).getNote(), "average value"));
}

// N-FK51 and N-FK51A: one code and one set of index curves, the short record's 20 C curve naming the data sheet;
// N-FK58 N-FK51A's conductivity; N-FK58's transmission flat from 1530 to 1970 nm in both thicknesses; N-K5's line at
// 546.1 nm stored with its vanishing quadratic term.
TEST(GlassesP190_SchottCatalogue, SharedAndTellingTexts) {
  const Glasses& g = classP190();
  expectSchottSameIndex(g, N_FK51, N_FK51A, true);
  EXPECT_EQ(setTexts(g.at(N_FK51A, P::THERMAL_CONDUCTIVITY, 0)), setTexts(g.at(N_FK58, P::THERMAL_CONDUCTIVITY, 0)));
  for (int q : {0, 1}) {
    const BlockOfData& t = g.at(N_FK58, P::TRANSMISSION_VS_WL, q, 0);
    EXPECT_EQ(1530, t.getTemperature(5)) << q;
    EXPECT_EQ(1970, t.getTemperature(6)) << q;
    EXPECT_EQ(std::string::npos, str(t.getEquation(5)).find('x')) << q;
    EXPECT_EQ(DataChecker::value(t, P::TRANSMISSION_VS_WL, 1600), DataChecker::value(t, P::TRANSMISSION_VS_WL, 1900));
  }
  const BlockOfData& e = g.at(N_K5, P::REFRACTIVE_INDEX_VS_T, 0, 1);
  EXPECT_NE(std::string::npos, str(e.getEquation(0)).find("E-20x2"));
  EXPECT_NEAR(
      2.1e-6,
      DataChecker::value(e, P::REFRACTIVE_INDEX_VS_T, 343) - DataChecker::value(e, P::REFRACTIVE_INDEX_VS_T, 342),
      1e-12);
}

// The 20 C index of N-FK51 names the data sheet, that of the others the overview file; the other index curves and
// the transmission name the overview file, every other set the data sheet.
TEST(GlassesP190_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP190(), {std::begin(GLASSES), std::end(GLASSES)}, {N_FK51});
}

}  // namespace

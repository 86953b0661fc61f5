// The Schott optical glasses of zDefineGlassesP191: the lanthanum flints N-LAF2, N-LAF3, N-LAF7, N-LAF21 and N-LAF32,
// each named by its glass code, with the data sheet's room-temperature values, expansion, density, conductivity and
// melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-LAF3
// and N-LAF32 short records of the data sheet under one code, N-LAF3 without a specific heat, N-LAF32 without a melt.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LAF2 = 10724, N_LAF3 = 13722, N_LAF7 = 10725, N_LAF21 = 10726, N_LAF32 = 13723;
const long GLASSES[] = {N_LAF2, N_LAF3, N_LAF7, N_LAF21, N_LAF32};

const Glasses& classP191() { return oharaClass(191, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LAF2, "Schott N-LAF2", 15, 6}, {N_LAF3, "Schott N-LAF3", 12, 4}, {N_LAF7, "Schott N-LAF7", 15, 6},
    {N_LAF21, "Schott N-LAF21", 15, 6}, {N_LAF32, "Schott N-LAF32", 11, 7}};
// clang-format on

TEST(GlassesP191_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP191();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(68, total.curves);
  EXPECT_EQ(29, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  expectSchottShortRecord(g, N_LAF3, false);
  expectSchottShortRecord(g, N_LAF32, true);
  EXPECT_EQ(913, g.at(N_LAF3, P::VISCOSITY, 1).getTemperature(0));
  EXPECT_EQ(nullptr, g.find(N_LAF32, P::VISCOSITY, 1));
  EXPECT_DOUBLE_EQ(0.008, schottValue(g, N_LAF32, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  // Only the transmission of the full records carries 9.84.
  int late = 0;
  for (long uid : GLASSES) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      const bool transmission = property == P::TRANSMISSION_VS_WL;
      late += transmission;
      EXPECT_EQ(transmission ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << uid << ", " << property;
    });
  }
  EXPECT_EQ(6, late);
}

// The rules of the data sheet; the short records' dL/L and CTE lines of their own, their densities 4.14 g/cm^3 of
// the code (N-LAF3) and 4.3285 g/cm^3, the diffusivity's (N-LAF32).
TEST(GlassesP191_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP191();
  expectSchottCatalogueRecord(g, {N_LAF3, true});
  expectSchottCatalogueRecord(g, {N_LAF32, true, 4.32845});
  for (long uid : {N_LAF2, N_LAF7, N_LAF21}) expectSchottCatalogueRecord(g, {uid});
  // dL/L's curvature m of m T^2 the mean CTE's slope in the full records, not in the short ones.
  for (long uid : GLASSES) {
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    const double curvature = (at(P::DL_L, 410) - 2 * at(P::DL_L, 400) + at(P::DL_L, 390)) / 200,
                 slope = (at(P::MTE, 500) - at(P::MTE, 300)) / 200;
    EXPECT_EQ(uid == N_LAF3 || uid == N_LAF32, std::abs(curvature - slope) > 1e-10) << uid;
    EXPECT_NEAR(0, at(P::DL_L, 293), 1e-8) << uid;
  }
  auto at = [&](int p) { return schottValue(g, N_LAF32, p, 0, 293.15); };
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY) /
                  (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS),
              at(P::THERMAL_DIFFUSIVITY), 2e-9);
}

// The specific heat of the full records the product of the load; N-LAF32's as given, in calories.
TEST(GlassesP191_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP191();
  const SchottJoules CASES[] = {
      {N_LAF2, 0.51, 0.12189292543021032}, {N_LAF7, 0.62, 0.14818355640535372}, {N_LAF21, 0.55, 0.13145315487571702}};
  expectSchottJoulesSpecificHeats(g, CASES);
  EXPECT_DOUBLE_EQ(0.1315, schottValue(g, N_LAF32, P::SPECIFIC_HEAT, 0, 293.15));
}

// N-LAF3 and N-LAF32: one code, data of their own; N-LAF7 and N-LAF21 one conductivity; N-LAF7's 20 C index from
// 404 nm, the others' from 365 nm; N-LAF7's 25 mm transmission beginning in a quartic of a constant in the thousands.
TEST(GlassesP191_SchottCatalogue, SharedAndTellingTexts) {
  const Glasses& g = classP191();
  EXPECT_EQ(str(g.byId(N_LAF3).getOtherNames()), str(g.byId(N_LAF32).getOtherNames()));
  EXPECT_EQ(str(g.byId(N_LAF3).getMaterialNote()), str(g.byId(N_LAF32).getMaterialNote()));
  DataTest::forEachDataSet(g.byId(N_LAF32), [&](int property, int phase, int o, const BlockOfData& d) {
    const BlockOfData* other = g.find(N_LAF3, property, phase, o);
    if (other != nullptr && !d.isSinglePointData()) {
      EXPECT_NE(setTexts(d), setTexts(*other)) << property << ", " << o;
    }
  });
  EXPECT_EQ(setTexts(g.at(N_LAF7, P::THERMAL_CONDUCTIVITY, 0)), setTexts(g.at(N_LAF21, P::THERMAL_CONDUCTIVITY, 0)));
  EXPECT_NE(setTexts(g.at(N_LAF2, P::THERMAL_CONDUCTIVITY, 0)), setTexts(g.at(N_LAF7, P::THERMAL_CONDUCTIVITY, 0)));
  for (long uid : GLASSES)
    EXPECT_EQ(uid == N_LAF7 ? 404 : 365, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
  const BlockOfData& t = g.at(N_LAF7, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(400, t.getTemperature(1));
  EXPECT_NE(std::string::npos, str(t.getEquation(0)).find("E+03"));
  EXPECT_NE(std::string::npos, str(t.getEquation(0)).find("x4"));
}

// The 20 C index of the short records names the data sheet, that of the others the overview file; the other index
// curves and the transmission name the overview file, every other set the data sheet.
TEST(GlassesP191_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP191(), {std::begin(GLASSES), std::end(GLASSES)}, {N_LAF3, N_LAF32});
}

}  // namespace

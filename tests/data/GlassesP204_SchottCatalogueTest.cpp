// The Schott optical glasses of zDefineGlassesP204: the dense crowns N-SK2HT, N-SK4, N-SK5, N-SK5HTi and N-SK10, each
// named by its glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and melt, the
// index at four temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-SK2HT N-SK2 of
// high transmission, N-SK5HTi N-SK5 of high transmission in the ultraviolet naming the overview file, N-SK10 a record
// of E and v without transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SK2HT = 10688, N_SK4 = 10689, N_SK5 = 10690, N_SK5HTI = 14087, N_SK10 = 13727, N_SK2 = 10687;
const long GLASSES[] = {N_SK2HT, N_SK4, N_SK5, N_SK5HTI, N_SK10};

const Glasses& classP204() { return oharaClass(204, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_SK2HT, "Schott N-SK2HT", 15, 6}, {N_SK4, "Schott N-SK4", 15, 6}, {N_SK5, "Schott N-SK5", 15, 6},
    {N_SK5HTI, "Schott N-SK5HTi", 14, 7}, {N_SK10, "Schott N-SK10", 12, 7}};
// clang-format on

TEST(GlassesP204_SchottCatalogue, AppendsFiveDenseCrowns) {
  const Glasses& g = classP204();
  expectSchottClassCounts(g, ROWS, 71, 32);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  EXPECT_GT(N_SK5HTI, N_SK10);  // not ascending
  for (long uid : {N_SK5HTI, N_SK10}) EXPECT_TRUE(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
}

// The rules of the data sheet; N-SK2HT's 20 C index meets at 615 nm.
TEST(GlassesP204_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP204();
  for (long uid : {N_SK2HT, N_SK4, N_SK5}) expectSchottCatalogueRecord(g, {uid});
  EXPECT_EQ(615, g.at(N_SK2HT, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(1));
  const double FIRST[] = {334, 404, 312, 312, 365};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(FIRST[i], g.at(GLASSES[i], P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << GLASSES[i];
    expectSchottMeltEnds(g, GLASSES[i], 3.8e6, 4.0e6);
  }
}

// N-SK2HT is N-SK2 (zDefineGlassesP203) in every set but its 20 C index (zones meeting at 615 nm) and transmission.
TEST(GlassesP204_SchottCatalogue, TheHighTransmissionGradeOfNSk2) {
  const Glasses& g = classP204();
  int compared = 0;
  DataTest::forEachDataSet(oharaClass(203, 4).byId(N_SK2), [&](int property, int phase, int o, const BlockOfData& d) {
    const bool own = property == P::TRANSMISSION_VS_WL || (property == P::REFRACTIVE_INDEX_VS_WL && o == 1);
    EXPECT_EQ(own, setTexts(d) != setTexts(g.at(N_SK2HT, property, phase, o))) << property << ", " << o;
    ++compared;
  });
  EXPECT_EQ(21, compared);
}

// N-SK5HTi: N-SK5's sets but the transmission, its conductivity, a room-temperature value (0.0099 W/(cm-K), N-SK5's
// at 293 K), and its density; every set names the overview file.  The overview file's density is N-SK5's scaled by
// 3.6 / 3.3, 3.600 g/cm^3 at 293 K against the code's 3.30, while the diffusivity is N-SK5's, its conductivity /
// (N-SK5's density x specific heat), 9 % off what the stored density gives.
TEST(GlassesP204_SchottCatalogue, NSk5HTiIsNSk5OfHighTransmission) {
  const Glasses& g = classP204();
  expectSetsSameWhere(g, N_SK5, N_SK5HTI, [](int property, int, int) {
    return property != P::TRANSMISSION_VS_WL && property != P::THERMAL_CONDUCTIVITY && property != P::DENSITY;
  });
  expectSchottAllOverview(g, N_SK5HTI);
  EXPECT_DOUBLE_EQ(0.0099, schottValue(g, N_SK5HTI, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  EXPECT_NEAR(0.0099, schottValue(g, N_SK5, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-10);
  const double rho = schottValue(g, N_SK5, P::DENSITY, 0, 293.15),
               a = schottValue(g, N_SK5HTI, P::THERMAL_DIFFUSIVITY, 0, 293.15);
  EXPECT_NEAR(3.600, schottValue(g, N_SK5HTI, P::DENSITY, 0, 293), 1e-4);
  EXPECT_NEAR(3.300, schottValue(g, N_SK5, P::DENSITY, 0, 293), 1e-4);
  for (double T : {243.0, 293.0, 573.0})
    EXPECT_NEAR(3.6 / 3.3 * schottValue(g, N_SK5, P::DENSITY, 0, T), schottValue(g, N_SK5HTI, P::DENSITY, 0, T), 1e-7) << T;
  const double k = schottValue(g, N_SK5, P::THERMAL_CONDUCTIVITY, 0, 293.15);
  EXPECT_EQ(a, schottValue(g, N_SK5, P::THERMAL_DIFFUSIVITY, 0, 293.15));
  EXPECT_NEAR(k / (rho * 0.56), a, 3e-7 * a);
  EXPECT_GT(std::fabs(k / (rho * 3.6 / 3.3 * 0.56) - a), 0.08 * a);
  expectSchottThicknessesAgree(g, N_SK5HTI);
}

// N-SK10, a record of E and v: G and K worked out from them, the specific heat in calories as written, the
// conductivity a room-temperature value, no transmission; its dL/L and CTE a line of their own, its mean CTE within
// 1.4 % of dL/L / (T - 293).
TEST(GlassesP204_SchottCatalogue, NSk10IsARecordOfEAndV) {
  const Glasses& g = classP204();
  expectSchottShortRecord(g, N_SK10, true);
  expectSchottCatalogueRecord(g, {N_SK10, true});
  EXPECT_DOUBLE_EQ(0.1291, schottValue(g, N_SK10, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.0077, schottValue(g, N_SK10, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  expectSchottOwnMeanCte(g, N_SK10);
}

// The transmission: eight zones from 310 nm (N-SK2HT), seven from 334 nm (N-SK4), eight from 300 and 290 nm (N-SK5,
// N-SK5HTi), one grid for both thicknesses, the thicknesses agreeing.
TEST(GlassesP204_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP204();
  const double GRIDS[][3] = {{N_SK2HT, 8, 310}, {N_SK4, 7, 334}, {N_SK5, 8, 300}, {N_SK5HTI, 8, 290}};
  for (const auto& c : GRIDS) {
    const long uid = static_cast<long>(c[0]);
    const BlockOfData &t25 = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
    EXPECT_EQ(c[1], t25.getNumOfEqu()) << uid;
    EXPECT_EQ(c[2], t25.getTemperature(0)) << uid;
    for (int k = 0; k <= t25.getNumOfEqu(); ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << uid;
    expectSchottThicknessesAgree(g, uid);
  }
}

TEST(GlassesP204_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SK2HT, 0.595, 0.595 * ConstantsForSinglePointData::JOULES_TO_CALS},
                                {N_SK4, 0.57, 0.57 * ConstantsForSinglePointData::JOULES_TO_CALS},
                                {N_SK5, 0.56, 0.56 * ConstantsForSinglePointData::JOULES_TO_CALS},
                                {N_SK5HTI, 0.56, 0.56 * ConstantsForSinglePointData::JOULES_TO_CALS}};
  expectSchottJoulesSpecificHeats(classP204(), CASES);
  EXPECT_NEAR(0.142208413, 0.595 * ConstantsForSinglePointData::JOULES_TO_CALS, 5e-10);
}

// The 20 C index of N-SK10 names the data sheet, that of the others the overview file.
TEST(GlassesP204_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP204(), {N_SK2HT, N_SK4, N_SK5, N_SK10}, {N_SK10});
}

}  // namespace

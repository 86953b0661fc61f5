// The Schott optical glasses of zDefineGlassesP208: the short flints N-KZFS5, N-KZFS8 and N-KZFS11 (composition
// "special" beside the kind), a separator, the boron crown P-BK7 and the lanthanum flint P-LAF37, each named by its
// glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and melt, the index at
// four temperatures and three wavelengths and the internal transmission of 25 and 10 mm; N-KZFS11 without a melt,
// P-BK7 without specific heat, diffusivity and conductivity.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_KZFS5 = 10780, N_KZFS8 = 10781, N_KZFS11 = 10776, P_BK7 = 10672, P_LAF37 = 10730;
const long GLASSES[] = {N_KZFS5, N_KZFS8, N_KZFS11, P_BK7, P_LAF37};

const Glasses& classP208() { return oharaClass(208, 6); }

// clang-format off
const CountRow ROWS[] = {
    {N_KZFS5, "Schott N-KZFS5", 15, 6}, {N_KZFS8, "Schott N-KZFS8", 15, 6}, {N_KZFS11, "Schott N-KZFS11", 14, 6},
    {-1, "-----", 0, 0}, {P_BK7, "Schott P-BK7", 14, 4}, {P_LAF37, "Schott P-LAF37", 15, 6}};
// clang-format on

TEST(GlassesP208_SchottCatalogue, AppendsFiveGlassesAndASeparator) {
  const Glasses& g = classP208();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(73, total.curves);
  EXPECT_EQ(28, total.singles);
  expectSchottBareSeparator(g.record(3));
  for (long uid : {N_KZFS5, N_KZFS8, N_KZFS11})
    expectSchottKindedGlass(g, uid, "short flint glass", "short flint special glass");
  expectSchottKindedGlass(g, P_BK7, "boron crown glass");
  expectSchottKindedGlass(g, P_LAF37, "lanthanum flint glass");
  const double TG_C[] = {584, 509, 551, 498, 506};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; the diffusivity k / (rho c) at 293.15 K within 6E-07 of itself (N-KZFS8's stored
// 0.004318162 against 0.004318160).
TEST(GlassesP208_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP208();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
  EXPECT_NEAR(3.0400397, schottValue(g, N_KZFS5, P::DENSITY, 0, 293), 1e-7);
  EXPECT_NEAR(0.0095, schottValue(g, N_KZFS5, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-11);
}

TEST(GlassesP208_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_KZFS5, 0.73, 0.1744741873804971},
                                {N_KZFS8, 0.76, 0.18164435946462715},
                                {N_KZFS11, 0.69, 0.16491395793499042},
                                {P_LAF37, 0.64, 0.15296367112810708}};
  expectSchottJoulesSpecificHeats(classP208(), CASES);
}

TEST(GlassesP208_SchottCatalogue, TheLinesAgainstTemperatureThroughTheOverviewFilesIndices) {
  const SchottIndexTable TABLE[] = {
      {N_KZFS5, {{1.674785, 1.675178, 1.675475}, {1.657765, 1.658085, 1.658320}, {1.635560, 1.635812, 1.635990}}},
      {N_KZFS8, {{1.746960, 1.747298, 1.747545}, {1.725185, 1.725430, 1.725595}, {1.698025, 1.698184, 1.698280}}},
      {N_KZFS11, {{1.656430, 1.656757, 1.657000}, {1.641100, 1.641366, 1.641560}, {1.620265, 1.620475, 1.620620}}},
      {P_BK7, {{1.526020, 1.526333, 1.526565}, {1.518085, 1.518368, 1.518575}, {1.505995, 1.506241, 1.506415}}},
      {P_LAF37, {{1.775895, 1.776420, 1.776805}, {1.759070, 1.759516, 1.759840}, {1.736385, 1.736751, 1.737010}}}};
  expectSchottLinesThrough(classP208(), TABLE);
}

// N-KZFS11 has no melt; P-BK7 only its four moduli at room temperature and no conductivity.
TEST(GlassesP208_SchottCatalogue, TheGlassesThatLeaveSetsOut) {
  const Glasses& g = classP208();
  expectSchottLeavesOut(g, N_KZFS11, {P::VISCOSITY});
  expectSchottLeavesOut(g, P_BK7, {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY});
  for (long uid : {N_KZFS5, N_KZFS8, P_BK7, P_LAF37}) EXPECT_NE(nullptr, g.find(uid, P::VISCOSITY, 1)) << uid;
}

// The melt of N-KZFS5 through 10^12 Pa-s at 866 K and 10^6.6 Pa-s at 1012 K, to 1012.16 K; N-KZFS8's 25 mm
// transmission from 334 nm in seven zones, its 10 mm one from 310 nm in eight; N-KZFS5's the only one with a
// breakpoint at 1060 nm.
TEST(GlassesP208_SchottCatalogue, Departures) {
  const Glasses& g = classP208();
  const BlockOfData& melt = g.at(N_KZFS5, P::VISCOSITY, 1);
  EXPECT_EQ(866, melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(1012.16, melt.getTemperature(1));
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 1012)), 1e-6);
  const std::vector<double> t25 = schottTransmissionBreaks(g, N_KZFS8, 0),
                            t10 = schottTransmissionBreaks(g, N_KZFS8, 1);
  EXPECT_EQ(8u, t25.size());
  EXPECT_EQ(9u, t10.size());
  EXPECT_EQ(334, t25.front());
  EXPECT_EQ(310, t10.front());
  EXPECT_EQ(std::vector<double>(t10.begin() + 1, t10.end()), t25);
  for (long uid : GLASSES) {
    for (int phase : {0, 1}) {
      const std::vector<double> x = schottTransmissionBreaks(g, uid, phase);
      EXPECT_EQ(uid == N_KZFS5, std::find(x.begin(), x.end(), 1060.0) != x.end()) << uid << ", " << phase;
    }
  }
}

// The index and transmission name the overview file, everything else the data sheet.
TEST(GlassesP208_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP208(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace

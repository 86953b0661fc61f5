// The Schott optical glasses of zDefineGlassesP199: the phosphate dense crown N-PSK53A and the dense flints N-SF1,
// N-SF2 and N-SF4, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and
// 10 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_PSK53A = 10668, N_SF1 = 10747, N_SF2 = 10748, N_SF4 = 10749, N_PSK53 = 10788;
const long GLASSES[] = {N_PSK53A, N_SF1, N_SF2, N_SF4};

const Glasses& classP199() { return oharaClass(199, 4); }

// clang-format off
const CountRow ROWS[] = {
    {N_PSK53A, "Schott N-PSK53A", 15, 6}, {N_SF1, "Schott N-SF1", 15, 6},
    {N_SF2, "Schott N-SF2", 15, 6}, {N_SF4, "Schott N-SF4", 15, 6}};
// clang-format on

TEST(GlassesP199_SchottCatalogue, AppendsNPsk53AAndTheDenseFlints) {
  const Glasses& g = classP199();
  expectSchottClassCounts(g, ROWS, 60, 24);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // The unique IDs do not follow the load order: the glass loaded before, N-PSK53, carries 10788.
  EXPECT_EQ(N_PSK53, oharaClass(198, 5).byId(N_PSK53).getUniqueID());
  EXPECT_LT(N_PSK53A, N_PSK53);
  EXPECT_EQ(N_SF1 + 1, N_SF2);
  EXPECT_EQ(N_SF2 + 1, N_SF4);
}

// The rules of the data sheet for every glass; the density at 293 K the glass code's and a few 1E-05 above, carried
// along dL/L (to 3.5E-06 g/cm^3); the diffusivity within 5 parts in 10^7 of conductivity / (density x specific heat).
TEST(GlassesP199_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP199();
  const double RHO293[] = {3.570056, 3.030055, 2.720039, 3.150057}, JOULES[] = {0.59, 0.75, 0.79, 0.76};
  for (int i = 0; i < 4; ++i) {
    expectSchottCatalogueRecord(g, {GLASSES[i]});
    expectSchottDensityAndDiffusivity(g, GLASSES[i], RHO293[i], 3.5e-6, JOULES[i], 5e-7);
  }
  // N-PSK53A's melt: 10^12 Pa-s at 882 K and 10^6.6 Pa-s at 972 K, the range running on to 972.16 K.
  const BlockOfData& melt = g.at(N_PSK53A, P::VISCOSITY, 1);
  EXPECT_EQ(882, melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(972.16, melt.getTemperature(1));
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 972)), 1e-6);
}

TEST(GlassesP199_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_PSK53A, 0.59, 0.1410133843212237},
                                {N_SF1, 0.75, 0.17925430210325047},
                                {N_SF2, 0.79, 0.18881453154875716},
                                {N_SF4, 0.76, 0.18164435946462715}};
  expectSchottJoulesSpecificHeats(classP199(), CASES);
}

// N-SF1 and N-SF4 share the slope of their mean CTE line, hence of their CTE; both lines' constants differ by 4E-07.
TEST(GlassesP199_SchottCatalogue, NSf1AndNSf4ShareTheirExpansionSlope) {
  const Glasses& g = classP199();
  for (int p : {P::MTE, P::CTE}) {
    const double s1 = schottValue(g, N_SF1, p, 0, 400) - schottValue(g, N_SF1, p, 0, 300),
                 s4 = schottValue(g, N_SF4, p, 0, 400) - schottValue(g, N_SF4, p, 0, 300);
    EXPECT_NEAR(s1, s4, 1e-16) << p;
    for (double t : {243.0, 293.0, 573.16}) {
      EXPECT_NEAR(4e-7, schottValue(g, N_SF4, p, 0, t) - schottValue(g, N_SF1, p, 0, t), 1e-15) << p << ", " << t;
    }
  }
}

// The 20 C index: n_d of the code's first digits; the Abbe number from 587.6, 486.13 and 656.28 nm 0.10 to 0.20
// above the code's; N-PSK53A's from 296 nm, the dense flints' from 404 nm.
TEST(GlassesP199_SchottCatalogue, TheIndexAndTheAbbeNumber) {
  const Glasses& g = classP199();
  for (long uid : GLASSES) {
    expectSchottCodeIndex(g, uid, 0.10, 0.20);
    EXPECT_EQ(uid == N_PSK53A ? 296 : 404, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
  }
}

// The transmission: N-PSK53A in nine zones from 320 nm, N-SF1 in eight from 370 nm (below the first breakpoint of
// N-SF2 and N-SF4, six zones from 365 nm), 25 and 10 mm on one grid; the catalogue's values at the first two
// breakpoints.
TEST(GlassesP199_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP199();
  struct Grid {
    long uid;
    int zones;
    double wl[2], t25[2], t10[2];
  };
  const Grid GRIDS[] = {{N_PSK53A, 9, {320, 334}, {0.03, 0.20}, {0.23, 0.525}},
                        {N_SF1, 8, {370, 390}, {0.03, 0.52}, {0.252, 0.77}},
                        {N_SF2, 6, {365, 380}, {0.007, 0.40}, {0.132, 0.693}},
                        {N_SF4, 6, {365, 380}, {0.003, 0.238}, {0.100, 0.563}}};
  for (const Grid& c : GRIDS) {
    SCOPED_TRACE(c.uid);
    const BlockOfData &t25 = g.at(c.uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(c.uid, P::TRANSMISSION_VS_WL, 1, 0);
    EXPECT_EQ(c.zones, t25.getNumOfEqu());
    EXPECT_EQ(c.zones, t10.getNumOfEqu());
    for (int k = 0; k <= c.zones; ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << k;
    EXPECT_DOUBLE_EQ(2500, t10.getTemperature(c.zones));
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(c.wl[k], t10.getTemperature(k)) << k;
      EXPECT_NEAR(c.t25[k], DataChecker::value(t25, P::TRANSMISSION_VS_WL, c.wl[k]), 5e-7) << k;
      EXPECT_NEAR(c.t10[k], DataChecker::value(t10, P::TRANSMISSION_VS_WL, c.wl[k]), 5e-7) << k;
    }
  }
  EXPECT_LT(g.at(N_SF2, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0),
            g.at(N_SF1, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
}

// N-SF1's transmission is the catalogue's at every breakpoint (and the zones meet within 5E-07).
TEST(GlassesP199_SchottCatalogue, NSf1sTransmissionAtEveryBreakpoint) {
  const Glasses& g = classP199();
  const double T25[] = {0.030, 0.520, 0.911, 0.987, 0.991, 0.996, 0.974, 0.851, 0.461},
               T10[] = {0.252, 0.770, 0.963, 0.994, 0.996, 0.998, 0.989, 0.937, 0.733};
  const BlockOfData &t25 = g.at(N_SF1, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(N_SF1, P::TRANSMISSION_VS_WL, 1, 0);
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(T25[k], DataChecker::value(t25, P::TRANSMISSION_VS_WL, t25.getTemperature(k)), 5e-7) << k;
    EXPECT_NEAR(T10[k], DataChecker::value(t10, P::TRANSMISSION_VS_WL, t10.getTemperature(k)), 5e-7) << k;
  }
  expectZonesMeet(t25, P::TRANSMISSION_VS_WL, 5e-7);
  expectZonesMeet(t10, P::TRANSMISSION_VS_WL, 5e-7);
}

// N-PSK53A's 10 mm zone from 580 to 700 nm keeps the overview file's nearly-nought cubic term: it evaluates as a
// parabola (its third difference nought within 1E-10).
TEST(GlassesP199_SchottCatalogue, NPsk53AsNearlyQuadraticZone) {
  const BlockOfData& t10 = classP199().at(N_PSK53A, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(580, t10.getTemperature(5));
  EXPECT_EQ(700, t10.getTemperature(6));
  EXPECT_NE(std::string::npos, str(t10.getEquation(5)).find("x3"));
  auto at = [&](double wl) { return DataChecker::value(t10, P::TRANSMISSION_VS_WL, wl); };
  EXPECT_NEAR(0, at(700) - 3 * at(660) + 3 * at(620) - at(580), 1e-10);
  EXPECT_NEAR(at(580), at(700), 1e-9);
}

TEST(GlassesP199_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP199(), {std::begin(GLASSES), std::end(GLASSES)}, {});
}

}  // namespace

// The Ohara titanium dense flints S-TIH4, S-TIH6, S-TIH10 and S-TIH11 (zDefineGlassesP162): the records keeping the
// rules of an Ohara record from their own data; S-TIH4 the catalogue's record but for the index it leaves out; the
// others' index S-LAH95's and S-TIH4's 20 C curves carried over to their codes and over temperature by S-TIH4's change
// with temperature; their transmission from the catalogue's edge value through S-TIH4's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIH4 = 10922, STIH6 = 10923, STIH10 = 10924, STIH11 = 10925;
const long ALL[] = {STIH4, STIH6, STIH10, STIH11};
const long OHARA_S_LAH95 = 10866;

const Glasses& classP162() { return oharaClass(162, 4); }

// clang-format off
const CountRow ROWS[] = {{STIH4, "Ohara S-TIH4", 21, 4}, {STIH6, "Ohara S-TIH6", 21, 4},
                         {STIH10, "Ohara S-TIH10", 21, 4}, {STIH11, "Ohara S-TIH11", 21, 4}};

// S-TIH4's own -30 C curve meets its lines within 7E-04, and so its curves at
// the other temperatures, carried along it; S-TIH11's 1014 nm line, the
// catalogue's, is level from 20 to 50 C, so its index is held to change with
// temperature by less than 1E-05/K either way at 589.3 nm, and its 20 C curve
// runs through that line's value; the edge starts at up to 0.12.
const OharaRules RULES[] = {
    {STIH4,  1, 0.5, 1e-4, 1e-5, 1e-3, 7e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH6,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH10, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH11, 0, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2}};

// The catalogue's transmission at 370 nm, and its density and conductivity at 293 K.
const double AT_370_AND_293[][4] = {{STIH4, 0.12, 3.1501, 0.0101}, {STIH6, 0.12, 3.3701, 0.0101},
                                    {STIH10, 0.09, 3.0601, 0.0104}, {STIH11, 0.08, 3.2401, 0.0102}};
// clang-format on

TEST(GlassesP162_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP162(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP162(), {STIH4, STIH6, STIH10, STIH11});
}

TEST(GlassesP162_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP162(), RULES, STIH4); }

// The 20 C curves of S-LAH95 (zDefineGlassesP146) and S-TIH4 carried over to
// the records' codes, then over temperature by S-TIH4's change with
// temperature, S-TIH11's 1014 nm line aside; the density through the
// expansion.
TEST(GlassesP162_Ohara, CarriedOverFromSLah95AndSTih4) {
  const Glasses& g = classP162();
  expectIndexScaledFrom(g, STIH6, oharaClass(146, 4), OHARA_S_LAH95);
  expectIndexScaledFrom(g, STIH10, g, STIH4);
  expectIndexScaledFrom(g, STIH11, oharaClass(146, 4), OHARA_S_LAH95);
  for (long uid : {STIH6, STIH10, STIH11}) {
    expectDensityThroughExpansion(g, uid, 2e-6);
    expectChangeWithTemperatureOf(g, uid, g, STIH4, 1.0, uid == STIH11 ? std::set<int>{6} : std::set<int>{});
  }
}

// The transmission at 370 nm and S-TIH4's 0.999 at 800 nm; the density and
// conductivity at 293 K; S-TIH11's 1014 nm line level at its 20 C curve's
// index from 293 to 323 K.
TEST(GlassesP162_Ohara, CatalogueValuesAndSTih11LevelLine) {
  const Glasses& g = classP162();
  for (const auto& row : AT_370_AND_293) {
    const long uid = (long)row[0];
    SCOPED_TRACE(uid);
    EXPECT_NEAR(row[1], nikonValue(g, uid, P::TRANSMISSION_VS_WL, 0, 0, 370), 5e-7);
    EXPECT_NEAR(row[2], nikonValue(g, uid, P::DENSITY, 0, -1, 293), 5e-5);
    EXPECT_NEAR(row[3], nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6);
  }
  EXPECT_NEAR(0.999, nikonValue(g, STIH4, P::TRANSMISSION_VS_WL, 0, 0, 800), 5e-7);
  const BlockOfData& n = g.at(STIH11, P::REFRACTIVE_INDEX_VS_T, 0, 6);
  ASSERT_EQ(3, n.getNumOfEqu());
  expectZonesMeet(n, P::REFRACTIVE_INDEX_VS_T, 1e-8);
  EXPECT_EQ(0, nikonDegree(n, 1));
  EXPECT_NEAR(nikonValue(g, STIH11, P::REFRACTIVE_INDEX_VS_WL, 0, 3, 1014),
              DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, 300), 1e-7);
}

}  // namespace

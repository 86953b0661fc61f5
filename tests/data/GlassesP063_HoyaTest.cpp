// The Hoya glasses of zDefineGlassesP063: MP-NBF1, closing its group, the TAF1
// grades in the file's short form, and the first coloured filter glasses
// (blue, colour compensating and light balancing filters), two of them with
// their density alone; identity, the expansion groups and melts, the index
// and the transmission, and what the records share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP063_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(63, 63, 40, 23);
  return glasses;
}
// With the NBF1 grades of the class before.
const Glasses& withP062() {
  static const Glasses glasses(62, 63, 40, 36);
  return glasses;
}

const long MP_NBF1 = 14273, M_TAF1 = 14275, MC_TAF1 = 14276, B370 = 14453, B410 = 14454, CM500 = 14555, CM700 = 14460,
           E_LA80 = 14461, E_LA100 = 14549;

// clang-format off
const CountRow ROWS[] = {
    {MP_NBF1, "Hoya MP-NBF1", 9, 7}, {-1, "-----", 0, 0}, {M_TAF1, "Hoya M-TAF1", 9, 7}, {MC_TAF1, "Hoya MC-TAF1", 9, 7},
    {-1, "-----", 0, 0}, {B370, "Hoya B370", 1, 1}, {B410, "Hoya B410", 5, 0}, {14455, "Hoya B440", 5, 0},
    {14456, "Hoya B460", 5, 0}, {14457, "Hoya E-B390", 5, 0}, {-1, "-----", 0, 0}, {14458, "Hoya C500S", 5, 0},
    {14459, "Hoya C5000", 5, 0}, {14558, "Hoya CD700", 5, 0}, {14557, "Hoya CD5000", 5, 0}, {CM500, "Hoya CM500", 1, 1},
    {CM700, "Hoya CM700", 5, 0}, {14554, "Hoya CM5000", 5, 0}, {14556, "Hoya E-CM500S", 5, 0}, {-1, "-----", 0, 0},
    {E_LA80, "Hoya E-LA80", 5, 0}, {E_LA100, "Hoya E-LA100", 5, 0}, {14462, "Hoya E-LA120", 5, 0},
};

const HoyaRow HOYA[] = {
    {MP_NBF1, "743-493", 535, 552, 640, 833.15, 0.00891, 0.565, 0.0037106, false, false, 573.16, 913.16, 6.593, 2500, 1.74338, {12, 12}, false, 0, 1, 2},
    {M_TAF1, "773-495", 536, 551, 651, 831.15, 0.00921, 0.49, 0.0038915, false, false, 573.16, 924.16, 6.596, 1550, 1.77259, {8, 9}, false, 0, 1, 2},
    {MC_TAF1, "773-495", 536, 551, 651, 831.15, 0.00921, 0.49, 0.0038915, false, false, 573.16, 924.16, 6.596, 1550, 1.77259, {10, 10}, false, 0, 1, 2},
};

const FilterRow FILTERS[] = {
    {B410, "blue filter", 683.15, 2.27, 2}, {14455, "blue filter", 753.15, 2.70, 1}, {14456, "blue filter", 778.15, 2.60, 1},
    {14457, "blue filter", 758.15, 2.57, 3}, {14458, "color compensating filter", 888.15, 2.54, 1},
    {14459, "color compensating filter", 643.15, 3.40, 3}, {14558, "color compensating filter", 698.15, 3.08, 2},
    {14557, "color compensating filter", 603.15, 3.27, 2}, {CM700, "color compensating filter", 702.15, 3.07, 1},
    {14554, "color compensating filter", 603.15, 3.31, 3}, {14556, "color compensating filter", 698.15, 2.59, 1},
    {E_LA80, "light balancing filter", 783.15, 2.67, 1}, {E_LA100, "light balancing filter", 783.15, 2.67, 3},
    {14462, "light balancing filter", 788.15, 2.68, 2},
};
// clang-format on

TEST(GlassesP063_Hoya, AppendsTheOpticalGlassesAndTheFirstFilterGroups) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(99, total.curves);
  EXPECT_EQ(23, total.singles);
  expectGlassSeparator(g().record(1));
  for (int i : {4, 10, 19}) {
    EXPECT_EQ("-----", str(g().record(i).getFullName()));
    EXPECT_EQ("Si", str(g().record(i).getElementFamily()));
    EXPECT_EQ(0, DataTest::countDataSets(g().record(i)));
  }
}

TEST(GlassesP063_Hoya, OpticalGlasses) {
  expectHoyaRows(g(), HOYA, 2);
  expectHoyaShortExpansionsAndMelts(g(), HOYA);
  expectHoyaIndex(g(), HOYA);
  // The NBF1 curves pass light from 280 nm on, and so do M-TAF105's that the
  // TAF1 grades take.
  expectHoyaTransmissions(
      g(), HOYA, 1e-5, [](long, int) { return true; }, 1.0);
  for (const HoyaRow& r : HOYA) expectBeerLambertThicknesses(g(), r.uid, 440, r.trEnd, 5e-3, 2);
  EXPECT_EQ(16, expectSetsSameWhere(withP062(), 14272, MP_NBF1,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
  EXPECT_EQ(16, expectSetsSameWhere(g(), M_TAF1, MC_TAF1,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

TEST(GlassesP063_Hoya, FilterGlasses) {
  expectFilterGlasses(g(), FILTERS);
  // The two filters of the sheets' density alone.
  for (const auto& d : {std::pair<long, double>{B370, 2.62}, {CM500, 2.6}}) {
    EXPECT_EQ(nullptr, g().find(d.first, P::DL_L, 0));
    EXPECT_EQ(nullptr, g().find(d.first, P::MTE, 0));
    EXPECT_NEAR(d.second, DataChecker::value(g().at(d.first, P::DENSITY, 0), P::DENSITY, 293), 1e-12);
  }
  EXPECT_EQ(setTexts(g().at(CM700, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g().at(CM500, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
  for (int property : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(setTexts(g().at(E_LA80, property, 0)), setTexts(g().at(E_LA100, property, 0))) << property;
}

}  // namespace

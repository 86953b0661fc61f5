// The Hoya dense lanthanum flints TAFD40, TAFD40-W, TAFD45 and TAFD45L
// (zDefineGlassesP040): the records with their data sets by number,
// identity, room-temperature values and the files they cite (all three
// files), the expansion groups and melts on their files' ranges, the index
// and the transmission curves, and how the two glasses of each code compare.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(40, 40, 40, 4);
  return glasses;
}

const long TAFD40 = 14196, TAFD40W = 15017, TAFD45 = 14197, TAFD45L = 17359;

// clang-format off
const CountRow ROWS[] = {
    {TAFD40, "Hoya TAFD40", 29, 7}, {TAFD40W, "Hoya TAFD40-W", 29, 7},
    {TAFD45, "Hoya TAFD45", 29, 7}, {TAFD45L, "Hoya TAFD45L", 29, 7},
};

const HoyaRow HOYA[] = {
    {TAFD40, "001-255", 670, 684, 771, 961.15, 0.00932, 0.479, 0.0041136, true, false, 573.16, 1044.16, 6.595, 2500, 2.001, {10, 10, 7}},
    {TAFD40W, "001-255", 670, 684, 771, 961.15, 0.00932, 0.479, 0.0041136, true, false, 573, 1044, 6.60, 2500, 2.001, {10, 10, 10}, true},
    {TAFD45, "954-323", 683, 699, 786, 977.15, 0.00909, 0.456, 0.0039087, true, false, 573.16, 1059.16, 6.594, 1550, 1.954, {8, 10, 7}},
    {TAFD45L, "954-323", 686, 708, 790, 980.15, 0.0085, 0.473, 0.0036231, true, true, 573, 1063, 6.60, 2500, 1.954, {8, 8, 8}},
};
// clang-format on

// The file divides the conductivity by the specific heat and the density
// rounded to two decimals (4.73, 5.10 and 4.96 g/cm3).
const int FILE_DENSITY_DECIMALS = 2;

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP040_Hoya, AppendsFourGlassesIdsNotAscending) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
}

TEST(GlassesP040_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), HOYA, FILE_DENSITY_DECIMALS);
  EXPECT_EQ(str(g().byId(TAFD40).getMaterialNote()), str(g().byId(TAFD40W).getMaterialNote()));
}

TEST(GlassesP040_Hoya, ExpansionGroupsAndMeltsOnTheirFilesRanges) {
  expectHoyaFileExpansionsAndMelts(g(), HOYA, FILE_DENSITY_DECIMALS, 4e-7);  // 2e-6 g/cm3
}

TEST(GlassesP040_Hoya, RefractiveIndex) {
  expectHoyaIndex(g(), HOYA, 1e-8);
  // TAFD40's 20 C curve starts at 404 nm, the others' at 365 nm.
  for (const HoyaRow& r : HOYA)
    EXPECT_EQ(r.uid == TAFD40 ? 404 : 365, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0)) << r.uid;
}

TEST(GlassesP040_Hoya, TransmissionCurves) {
  // TAFD45's and TAFD45L's 5 and 2 mm curves start from the file's round-off
  // residues, their 10 mm curves from zero.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long uid, int q) { return (uid == TAFD45 || uid == TAFD45L) && q > 0; }, 1e-13);
}

TEST(GlassesP040_Hoya, TAFD40WIsTAFD40InThe2021FileWithItsOwnOpticalCurves) {
  // Equal: the single values and, inside both ranges, rows 8 to 12; the
  // index against temperature but at 435.8 nm.
  EXPECT_EQ(36, expectSetsSameWhere(g(), TAFD40, TAFD40W, [](int property, int, int orientation) {
              return orientation == -1 ? isHoyaRoomValue(property)
                                       : property == P::REFRACTIVE_INDEX_VS_T && orientation != 1;
            }));
  expectSameExpansionTo(g(), TAFD40, TAFD40W, 573);
  // TAFD40-W's 435.8 nm curve lies 1e-5 above TAFD40's at every temperature.
  const int NT = P::REFRACTIVE_INDEX_VS_T;
  for (double T = 243; T <= 418; T += 25)
    EXPECT_NEAR(1e-5, at(g().at(TAFD40W, NT, 0, 1), NT, T) - at(g().at(TAFD40, NT, 0, 1), NT, T), 1e-12) << T;
  // The last zone of the 20 C curve is TAFD40's; at the other temperatures
  // TAFD40-W's curve is TAFD40's less one and the same quartic (to the
  // printed digits).
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData &n40 = g().at(TAFD40, N, 0, 3), &nW = g().at(TAFD40W, N, 0, 3);
  for (double wl = 770; wl <= 1530; wl += 50) EXPECT_NEAR(at(n40, N, wl), at(nW, N, wl), 1e-15) << wl;
  for (double wl = 404; wl <= 707; wl += 30) {
    const double d0 = at(g().at(TAFD40, N, 0, 0), N, wl) - at(g().at(TAFD40W, N, 0, 0), N, wl);
    for (int o = 1; o < 11; ++o) {
      if (o == 3) continue;
      EXPECT_NEAR(d0, at(g().at(TAFD40, N, 0, o), N, wl) - at(g().at(TAFD40W, N, 0, o), N, wl), 1e-7) << wl;
    }
  }
}

TEST(GlassesP040_Hoya, TAFD45AndTAFD45LShareTheCodeButNoData) {
  EXPECT_EQ(36, expectSetsSameWhere(g(), TAFD45, TAFD45L, [](int, int, int) { return false; }));
  // TAFD45L expands more at room temperature, so its index rises less with
  // temperature.
  EXPECT_LT(indexRiseAt20C(g(), TAFD45L), indexRiseAt20C(g(), TAFD45));
}

}  // namespace

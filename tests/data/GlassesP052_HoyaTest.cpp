// The Hoya moulding glasses of zDefineGlassesP052 in the file's short form,
// every curve the file's: the melts of M-LAC14, M-TAC60 and M-TAC80 with
// their moulded MP- grades and the dense flint M-FD80, each group after a
// separator; identity, room-temperature values and the files they cite, the
// straight mean expansion from 243 K, the melt, the 20 C index and the index
// at 632.8 nm, and each glass's own transmission.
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
  static const Glasses glasses(52, 52, 40, 11);
  return glasses;
}

const long M_LAC14 = 14225, MP_LAC14 = 14226, M_TAC60 = 14227, MP_TAC60 = 14228, M_TAC80 = 14229, MP_TAC80 = 14230,
           M_FD80 = 14231;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_LAC14, "Hoya M-LAC14", 10, 7}, {MP_LAC14, "Hoya MP-LAC14-80", 10, 7},
    {-1, "-----", 0, 0}, {M_TAC60, "Hoya M-TAC60", 10, 7}, {MP_TAC60, "Hoya MP-TAC60-90", 10, 7},
    {-1, "-----", 0, 0}, {M_TAC80, "Hoya M-TAC80", 10, 7}, {MP_TAC80, "Hoya MP-TAC80-60", 10, 7},
    {-1, "-----", 0, 0}, {M_FD80, "Hoya M-FD80", 10, 7},
};

const HoyaRow HOYA[] = {
    {M_LAC14, "697-555", 566, 582, 672, 861.15, 0.00915, 0.623, 0.0039695, false, false, 573.16, 945.16, 6.594, 1550, 1.69685, {8, 7, 6}, false, 0, 1, 3},
    {MP_LAC14, "698-555", 566, 582, 672, 861.15, 0.00915, 0.623, 0.0039695, false, false, 573.16, 945.16, 6.594, 1550, 1.69765, {8, 7, 7}, false, 0, 1, 3},
    {M_TAC60, "755-512", 596, 613, 690, 895.15, 0.0087, 0.5, 0.0039456, false, false, 573.16, 963.16, 6.591, 2500, 1.75508, {12, 12, 10}, false, 0, 1, 3},
    {MP_TAC60, "756-512", 596, 613, 690, 895.15, 0.0087, 0.5, 0.0039456, false, false, 573.16, 963.16, 6.591, 2500, 1.75598, {11, 12, 8}, false, 0, 1, 3},
    {M_TAC80, "729-540", 596, 610, 691, 892.15, 0.00897, 0.537, 0.0039028, false, false, 573.16, 964.16, 6.594, 1550, 1.72909, {8, 8, 7}, false, 0, 1, 3},
    {MP_TAC80, "730-541", 596, 610, 691, 892.15, 0.00897, 0.537, 0.0039028, false, false, 573.16, 964.16, 6.594, 1550, 1.72969, {8, 8, 6}, false, 0, 1, 3},
    {M_FD80, "689-312", 434, 449, 545, 727.15, 0.00731, 0.637, 0.0035201, false, false, 573.16, 818.16, 6.596, 1550, 1.68917, {9, 9, 6}, false, 0, 1, 3},
};
// clang-format on

// The room-temperature densities the file divides by, 3.70 to 4.41 g/cm3.
const double RHO[] = {3.70, 3.70, 4.41, 4.41, 4.28, 4.28, 3.26};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP052_Hoya, AppendsFourGroupsEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(49, total.singles);
  for (int i : {0, 3, 6, 9}) expectGlassSeparator(g().record(i));
}

TEST(GlassesP052_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals.
  expectHoyaRows(g(), HOYA, 2);
}

TEST(GlassesP052_Hoya, StraightMeanExpansionFrom243KAndMelt) {
  for (size_t i = 0; i < 7; ++i) {
    const HoyaRow& r = HOYA[i];
    // dL/L within 2.7e-9 of its largest value of the mean coefficient's.
    expectHoyaExpansion(g(), r.uid, 243, RHO[i], 1.5e-5 * RHO[i], 1e-11, false, 1.5e-5 * RHO[i]);
    EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "944");
  }
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP052_Hoya, IndexAt20CAndAt632nm) { expectHoyaIndex(g(), HOYA); }

TEST(GlassesP052_Hoya, TransmissionOfTheFile) {
  // The melts' curves pass light from 280 nm on; M-FD80's start from the
  // file's round-off residues (its 5 mm curve from zero).
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long uid, int q) { return uid != M_FD80 || q != 1; }, 1.0);
  const int T = P::TRANSMISSION_VS_WL;
  const double residues[] = {1.110223025e-16, 0, 3.552713679e-15};
  for (int q = 0; q < 3; ++q) EXPECT_NEAR(residues[q], at(g().at(M_FD80, T, q, 0), T, 300), 1e-25) << q;
}

TEST(GlassesP052_Hoya, TheGlassesOfAMeltShareAllButTheOptics) {
  const long pairs[][2] = {{M_LAC14, MP_LAC14}, {M_TAC60, MP_TAC60}, {M_TAC80, MP_TAC80}};
  for (const auto& p : pairs)
    EXPECT_EQ(17, expectSetsSameWhere(g(), p[0], p[1], [](int, int, int orientation) { return orientation == -1; }));
}

}  // namespace

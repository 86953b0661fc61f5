// The Hoya moulding glasses of zDefineGlassesP054: the very dense flint FDS2
// as MC- and MP- grade, each as full record; identity, room-temperature
// values and the files they cite, expansion and melt, the index at eleven
// temperatures and ten wavelengths, each grade's transmission, and what the
// grades share with M-FDS2 (zDefineGlassesP053).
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
  static const Glasses glasses(54, 54, 40, 2);
  return glasses;
}
// M-FDS2 with its two grades.
const Glasses& fds2() {
  static const Glasses glasses(53, 54, 40, 6);
  return glasses;
}

const long MC_FDS2 = 14235, MP_FDS2 = 14234, M_FDS2 = 14233;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {{MC_FDS2, "Hoya MC-FDS2", 29, 7}, {MP_FDS2, "Hoya MP-FDS2", 29, 7}};

const HoyaRow HOYA[] = {
    {MC_FDS2, "002-193", 457, 477, 565, 756.15, 0.0078, 0.43, 0.0035638, true, false, 573.16, 838.16, 6.592, 1550, 2.00199, {7, 7, 10}, false, 2500, 2},
    {MP_FDS2, "002-193", 457, 477, 565, 756.15, 0.0078, 0.43, 0.0035638, true, false, 573.16, 838.16, 6.592, 1550, 2.00199, {8, 8, 6}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP054_Hoya, AppendsTwoGradesWithoutSeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ("14234|45|0|3", str(g().at(MP_FDS2, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP054_Hoya, IdentityRoomTemperatureValuesExpansionAndMelt) {
  expectHoyaRows(g(), HOYA, 2);
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 2e-6, 2e-8);
}

// The file's 404.7 nm curve lies 1.5e-4 above the 20 C curve at 20 C.
TEST(GlassesP054_Hoya, RefractiveIndex) { expectHoyaFileIndex(g(), HOYA, 1e-5, 2e-4, 0); }

TEST(GlassesP054_Hoya, TransmissionOfEachGrade) {
  expectHoyaTransmissions(g(), HOYA, 1e-5);
  const int T = P::TRANSMISSION_VS_WL;
  // MC-FDS2's 2 mm curve holds the file's value from 700 to 1600 nm.
  const BlockOfData& thin = g().at(MC_FDS2, T, 2, 0);
  EXPECT_EQ(700, thin.getTemperature(7));
  EXPECT_EQ(1600, thin.getTemperature(8));
  EXPECT_EQ("9.987999995E-01", str(thin.getEquation(7)));
  for (long uid : {MC_FDS2, MP_FDS2}) expectBeerLambertThicknesses(g(), uid, 440, 1550, 5e-3);
  // MP-FDS2's 10 mm curve follows MC-FDS2's.
  for (double wl = 400; wl <= 1550; wl += 5)
    EXPECT_NEAR(at(g().at(MC_FDS2, T, 0, 0), T, wl), at(g().at(MP_FDS2, T, 0, 0), T, wl), 2e-3) << wl;
}

// The three grades share all but the transmission, and M-FDS2 and MP-FDS2
// their 2 mm curve.
TEST(GlassesP054_Hoya, TheGradesShareAllButTheTransmission) {
  const int T = P::TRANSMISSION_VS_WL;
  EXPECT_EQ(36, expectSetsSameWhere(fds2(), MC_FDS2, M_FDS2, [](int property, int, int) { return property != T; }));
  EXPECT_EQ(36, expectSetsSameWhere(fds2(), MP_FDS2, M_FDS2,
                                    [](int property, int phase, int) { return property != T || phase == 2; }));
  EXPECT_EQ(36, expectSetsSameWhere(fds2(), MC_FDS2, MP_FDS2, [](int property, int, int) { return property != T; }));
  EXPECT_EQ("002-193", str(g().byId(MC_FDS2).getOtherNames()));
}

}  // namespace

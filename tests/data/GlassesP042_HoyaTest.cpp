// The Hoya dense lanthanum flint TAFD65 (zDefineGlassesP042), every curve the
// file's: the one record with its data sets by level, identity,
// room-temperature values and the files it cites, the expansion group and
// melt, the index and the transmission with its flat stretches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(42, 42, 40, 1);
  return glasses;
}

const long TAFD65 = 14201;

// clang-format off
const CountRow ROWS[] = {{TAFD65, "Hoya TAFD65", 29, 7}};

const HoyaRow HOYA[] = {
    {TAFD65, "051-269", 720, 737, 828, 1016.15, 0.00925, 0.443, 0.0039621, true, false, 573.16, 1101.16, 6.594, 2500, 2.05132, {9, 12, 9}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(int phase) { return g().at(TAFD65, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP042_Hoya, AppendsOneGlassWithSetsAtEachLevel) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(29, total.curves);
  int phaseLevel = 0, orientationLevel = 0;
  DataTest::forEachDataSet(g().byId(TAFD65), [&](int, int, int orientation, const BlockOfData& d) {
    if (!d.isSinglePointData()) ++(orientation == -1 ? phaseLevel : orientationLevel);
  });
  EXPECT_EQ(5, phaseLevel);
  EXPECT_EQ(24, orientationLevel);
}

TEST(GlassesP042_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 5.27 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_EQ("051-269", str(g().byId(TAFD65).getOtherNames()));
  EXPECT_NEAR(0.443 * ConstantsForSinglePointData::JOULES_TO_CALS,
              at(g().at(TAFD65, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(5.27, at(g().at(TAFD65, P::DENSITY, 0), P::DENSITY, 293), 1e-4);
}

TEST(GlassesP042_Hoya, ExpansionGroupAndMelt) {
  // dL/L within 1e-5 of its largest value of the mean coefficient's.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 2e-6, 3e-8);
}

TEST(GlassesP042_Hoya, RefractiveIndex) {
  // The file's curves against temperature meet its 20 C curve only within
  // 7.5e-4 at 20 C (at 404.7 nm; 4.2e-4 at 587.6 nm).
  expectHoyaFileIndex(g(), HOYA, 1e-8, 7.5e-4);
}

TEST(GlassesP042_Hoya, TransmissionWithItsFlatStretches) {
  expectHoyaTransmissions(g(), HOYA, 4e-7);
  const int T = P::TRANSMISSION_VS_WL;
  const double flat[][3] = {{1, 700, 800}, {1, 830, 1300}, {2, 600, 1600}};
  for (const auto& f : flat)
    for (double wl = f[1] + 1; wl < f[2]; wl += 25)
      EXPECT_EQ(at(tr((int)f[0]), T, f[1] + 1), at(tr((int)f[0]), T, wl)) << f[0] << " " << wl;
  for (int q = 0; q < 3; ++q) EXPECT_NEAR(0.0, at(tr(q), T, tr(q).getTemperature(1)), 1e-9) << q;
}

}  // namespace

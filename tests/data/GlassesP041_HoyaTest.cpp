// The Hoya dense lanthanum flints TAFD55 and TAFD55-W (zDefineGlassesP041):
// the two records with their data sets by number, identity with the blanks of
// their other names, room-temperature values and the files they cite, the
// expansion groups, the cubic melts through a fourth point, the index (the
// 2021 file's middle zone stepping up) and the transmission, and what the two
// share.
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
  static const Glasses glasses(41, 41, 40, 2);
  return glasses;
}

const long TAFD55 = 14198, TAFD55W = 15018;

// clang-format off
const CountRow ROWS[] = {{TAFD55, "Hoya TAFD55", 29, 7}, {TAFD55W, "Hoya TAFD55-W", 29, 7}};

const HoyaRow HOYA[] = {
    {TAFD55, "001-291", 694, 705, 799, 982.15, 0.00817, 0.421, 0.0037903, true, false, 573.16, 1072.16, 6.598, 2500, 2.001, {12, 12, 9}},
    {TAFD55W, "001-291", 694, 705, 799, 982.15, 0.00817, 0.421, 0.0037903, true, false, 573, 1072.16, 6.598, 2500, 2.001, {12, 12, 9}, true},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
double log10Viscosity(long uid, double T) { return std::log10(at(g().at(uid, P::VISCOSITY, 1), P::VISCOSITY, T)); }

TEST(GlassesP041_Hoya, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(14, total.singles);
}

TEST(GlassesP041_Hoya, IdentityWithTheBlanksOfTheOtherNames) {
  // The file divides by the density rounded to two decimals, 5.12 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  const std::string t55 = str(g().byId(TAFD55).getOtherNames()), w = str(g().byId(TAFD55W).getOtherNames());
  EXPECT_EQ(38u, t55.size());
  EXPECT_EQ(' ', t55.back());
  EXPECT_EQ(28u, w.size());
  EXPECT_EQ("001-291  S", w.substr(0, 10));
  EXPECT_EQ("16  ", w.substr(24));
}

TEST(GlassesP041_Hoya, ExpansionGroupsAndCubicMelts) {
  for (const HoyaRow& r : HOYA) {
    // dL/L within 1e-5 of its largest value of the mean coefficient's.
    expectFullExpansion(g(), r.uid, rhoOf(r, 2), r.expansionHi, 3e-8, 4e-7);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "952");
  }
  expectHoyaMelts(g(), HOYA);
  // The fourth point at 1013 K; TAFD55-W the stiffer melt above the
  // annealing point and the thinner one below it.
  EXPECT_NEAR(8.7, log10Viscosity(TAFD55, 1013), 2e-5);
  EXPECT_NEAR(8.75, log10Viscosity(TAFD55W, 1013), 2e-5);
  for (double T = 980; T < 1072; T += 10) EXPECT_GT(log10Viscosity(TAFD55W, T), log10Viscosity(TAFD55, T)) << T;
  EXPECT_LT(log10Viscosity(TAFD55W, 972), log10Viscosity(TAFD55, 972));
  for (const HoyaRow& r : HOYA)
    for (double T = 967; T < 1072; T += 1) EXPECT_GT(log10Viscosity(r.uid, T), log10Viscosity(r.uid, T + 1)) << T;
}

TEST(GlassesP041_Hoya, RefractiveIndex) {
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  expectFullIndex(g(), TAFD55, "001-291", 1e-8);
  // TAFD55-W's middle zone stands 5e-5 above its neighbours at 633 and 769 nm.
  expectFullIndex(g(), TAFD55W, "001-291", 6e-5, 404, 0, 0.7, 6e-5, 6, 6e-5);
  const BlockOfData &n55 = g().at(TAFD55, N, 0, 3), &nW = g().at(TAFD55W, N, 0, 3);
  EXPECT_NEAR(5e-5, at(nW, N, 633 + 1e-9) - at(nW, N, 633 - 1e-9), 5e-6);
  EXPECT_NEAR(5e-5, at(nW, N, 769 - 1e-9) - at(nW, N, 769 + 1e-9), 5e-6);
  for (const HoyaRow& r : HOYA) expectHoyaNd(g(), r);
  EXPECT_EQ(404, n55.getTemperature(0));
  EXPECT_EQ(365, nW.getTemperature(0));
  EXPECT_EQ(at(n55, N, 1530), at(nW, N, 1530));
}

TEST(GlassesP041_Hoya, TransmissionCurves) { expectHoyaTransmissions(g(), HOYA, 1e-8); }

TEST(GlassesP041_Hoya, TAFD55WSharesTheRoomValuesAndTheIndexAwayFrom20C) {
  EXPECT_EQ(36, expectSetsSameWhere(g(), TAFD55, TAFD55W, [](int property, int, int orientation) {
              if (orientation == -1) return isHoyaRoomValue(property);
              return property == P::REFRACTIVE_INDEX_VS_T ||
                     (property == P::REFRACTIVE_INDEX_VS_WL && orientation != 3);
            }));
  expectSameExpansionTo(g(), TAFD55, TAFD55W, 573);
}

}  // namespace

// The Hoya moulding glasses of zDefineGlassesP058 after a separator: the
// lanthanum flint TAF105 as M-, MC- and MP- grade, each a full record;
// identity, room-temperature values and the files they cite, expansion and
// melt, the index at eleven temperatures and ten wavelengths, each grade's
// transmission, and the data the grades share.
#include <gtest/gtest.h>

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
  static const Glasses glasses(58, 58, 40, 4);
  return glasses;
}

const long M_TAF105 = 14250, MC_TAF105 = 14252, MP_TAF105 = 14251;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_TAF105, "Hoya M-TAF105", 29, 7}, {MC_TAF105, "Hoya MC-TAF105", 29, 7},
    {MP_TAF105, "Hoya MP-TAF105", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_TAF105, "773-495", 592, 614, 689, 892.15, 0.00819, 0.483, 0.0036702, true, false, 573.16, 962.16, 6.588, 1550, 1.77259, {11, 9, 8}},
    {MC_TAF105, "773-495", 592, 614, 689, 892.15, 0.00819, 0.483, 0.0036702, true, false, 573.16, 962.16, 6.588, 1550, 1.77259, {10, 9, 7}},
    {MP_TAF105, "773-495", 592, 614, 689, 892.15, 0.00819, 0.483, 0.0036702, true, false, 573.16, 962.16, 6.588, 1550, 1.77259, {8, 8, 7}},
};
// clang-format on

TEST(GlassesP058_Hoya, AppendsThreeGradesAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
  expectGlassSeparator(g().record(0));
  EXPECT_EQ("773-495 (K-LaFK50)", str(g().byId(M_TAF105).getOtherNames()));
}

TEST(GlassesP058_Hoya, IdentityRoomTemperatureValuesExpansionAndMelt) {
  expectHoyaRows(g(), HOYA, 2);
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 1e-4, 2e-8);
}

// The file's 404.7 nm curve lies 1.3e-4 below the 20 C curve at 20 C.
TEST(GlassesP058_Hoya, RefractiveIndex) { expectHoyaFileIndex(g(), HOYA, 1e-6, 2e-4, 0); }

TEST(GlassesP058_Hoya, TransmissionOfEachGrade) {
  // Every curve passes light from 280 nm on, and its zones meet within 1e-6.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long, int) { return true; }, 1.0);
  for (const HoyaRow& r : HOYA) expectBeerLambertThicknesses(g(), r.uid, 440, 1550, 5e-3);
  const BlockOfData& t = g().at(M_TAF105, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("9.980006873E-01", str(t.getEquation(7)));
  EXPECT_EQ("-1.084202172E-19x2 + 2.367897545E-16x + 9.990006873E-01", str(t.getEquation(9)));
}

TEST(GlassesP058_Hoya, TheGradesShareAllButTheTransmission) {
  const int T = P::TRANSMISSION_VS_WL;
  const auto shared = [](int property, int, int) { return property != T; };
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_TAF105, MC_TAF105, shared));
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_TAF105, MP_TAF105, shared));
  EXPECT_EQ(36, expectSetsSameWhere(g(), MC_TAF105, MP_TAF105, shared));
}

}  // namespace

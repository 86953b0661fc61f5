// The Hoya moulding glasses of zDefineGlassesP053: the dense flint FD80 as
// MC- (2021 file) and MP- grade (2017 file), a separator, and the very dense
// flint M-FDS2; identity, room-temperature values and the files they cite,
// the expansion groups and melts, the index at eleven temperatures and ten
// wavelengths (the MP- grade's short form), the transmission at three
// thicknesses, and what the MP- grade shares with M-FD80 and MC-FD80.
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
  static const Glasses glasses(53, 53, 40, 4);
  return glasses;
}

const long MC_FD80 = 15023, MP_FD80 = 14232, M_FDS2 = 14233, M_FD80 = 14231;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {MC_FD80, "Hoya MC-FD80", 29, 7}, {MP_FD80, "Hoya MP-FD80", 10, 7}, {-1, "-----", 0, 0},
    {M_FDS2, "Hoya M-FDS2", 29, 7},
};

const HoyaRow HOYA[] = {
    {MC_FD80, "689-312", 434, 449, 545, 727.15, 0.00731, 0.637, 0.0035201, true, false, 573, 818, 6.6, 2500, 1.68917, {9, 9, 9}, true},
    {MP_FD80, "689-312", 434, 449, 545, 727.15, 0.00731, 0.637, 0.0035201, false, false, 573.16, 818.16, 6.592, 1550, 1.68917, {9, 9, 6}, false, 0, 1, 3},
    {M_FDS2, "002-193", 457, 477, 565, 756.15, 0.0078, 0.43, 0.0035638, true, false, 573.16, 838.16, 6.592, 1550, 2.00199, {9, 9, 6}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const Glasses& p052() {
  static const Glasses glasses(52, 52, 40, 11);
  return glasses;
}

TEST(GlassesP053_Hoya, AppendsTwoGroupsSplitByASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(68, total.curves);
  EXPECT_EQ(21, total.singles);
  expectGlassSeparator(g().record(2));
  EXPECT_EQ("15023|45|0|3", str(g().at(MC_FD80, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14232|45|0|0", str(g().at(MP_FD80, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("002-193 (K-PSFn2) (D-ZF93)", str(g().byId(M_FDS2).getOtherNames()));
}

TEST(GlassesP053_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.637 * 0.2390057361376673, at(g().at(MC_FD80, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP053_Hoya, ExpansionGroupsAndMelts) {
  // MC-FD80's group is the file's, its dL/L within 3e-8 of the mean
  // coefficient's.
  expectFullExpansion(g(), MC_FD80, 3.26, 573, 3e-8, 1e-4);
  expectFullExpansion(g(), M_FDS2, 5.09, 573.16);
  // The MP- grade's straight mean expansion from 243 K, limited data.
  expectHoyaExpansion(g(), MP_FD80, 243, 3.26, 1.5e-5 * 3.26, 1e-11, false, 1.5e-5 * 3.26);
  EXPECT_EQ("limited data", str(g().at(MP_FD80, P::MTE, 0).getNote()));
  for (const HoyaRow& r : HOYA) expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, hoyaVersion(r));
  expectHoyaMelts(g(), HOYA);
}

// MC-FD80's own 404.7 nm curve lies 4.3e-4 below its 20 C curve at 20 C and
// its 20 C zones meet within 4.1e-5, M-FDS2's 404.7 nm curve 1.5e-4 above
// (the file's own); the other wavelengths start from 20 C.
TEST(GlassesP053_Hoya, RefractiveIndex) {
  expectFullIndex(g(), MC_FD80, "689-312", 5e-5, 404, 0, 0.7, 5e-4, 0);
  expectFullIndex(g(), M_FDS2, "002-193", 1e-5, 404, 0, 0.7, 2e-4, 0);
  expectBasicIndex(g(), MP_FD80, "689-312");
  for (const HoyaRow& r : HOYA) expectHoyaNd(g(), r);
  EXPECT_EQ(365, g().at(MC_FD80, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  EXPECT_EQ(404, g().at(M_FDS2, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(M_FDS2, P::REFRACTIVE_INDEX_VS_T, 0, 5));
}

TEST(GlassesP053_Hoya, TransmissionAtThreeThicknesses) {
  // MC-FD80's 5 mm curve and MP-FD80's 10 mm and 2 mm curves start from the
  // file's round-off residues.
  expectHoyaTransmissions(
      g(), HOYA, 1e-5, [](long uid, int q) { return (uid == MC_FD80 && q == 1) || (uid == MP_FD80 && q != 1); }, 1e-14);
  const int T = P::TRANSMISSION_VS_WL;
  for (long uid : {MC_FD80, MP_FD80, M_FDS2})
    for (int q = 0; q < 3; ++q) EXPECT_EQ(280, g().at(uid, T, q, 0).getTemperature(0)) << uid << " " << q;
  for (long uid : {MC_FD80, M_FDS2}) expectBeerLambertThicknesses(g(), uid, 440, 1550, 5e-3);
}

// The MP- grade is moulded from M-FD80 (zDefineGlassesP052): all but its 10 mm
// and 5 mm transmission are M-FD80's, and those follow M-FD80's curves.
TEST(GlassesP053_Hoya, TheMouldedGradeRepeatsMFD80) {
  const int T = P::TRANSMISSION_VS_WL;
  DataTest::forEachDataSet(g().byId(MP_FD80), [&](int property, int phase, int orientation, const BlockOfData& d) {
    const bool own = property == T && phase < 2;
    EXPECT_EQ(!own, setTexts(d) == setTexts(p052().at(M_FD80, property, phase, orientation)))
        << property << " " << phase << " " << orientation;
  });
  for (int q = 0; q < 2; ++q)
    for (double wl = 400; wl <= 1550; wl += 5)
      EXPECT_NEAR(at(p052().at(M_FD80, T, q, 0), T, wl), at(g().at(MP_FD80, T, q, 0), T, wl), 0.01) << q << " " << wl;
}

// MC-FD80 and MP-FD80 share the melt's text and the first and third zones of
// the 20 C index; the middle zone differs in its constant term alone.
TEST(GlassesP053_Hoya, TheTwoFD80GradesShareTheMeltAndTheIndexZones) {
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  EXPECT_EQ(str(g().at(MC_FD80, P::VISCOSITY, 1).getEquation(0)), str(g().at(MP_FD80, P::VISCOSITY, 1).getEquation(0)));
  const BlockOfData& mc = g().at(MC_FD80, N, 0, 3);
  const BlockOfData& mp = g().at(MP_FD80, N, 0, 0);
  for (int k : {0, 2}) EXPECT_EQ(str(mc.getEquation(k)), str(mp.getEquation(k))) << k;
  EXPECT_NEAR(2.06747578 - 2.06743503, at(mc, N, 700) - at(mp, N, 700), 1e-12);
}

}  // namespace

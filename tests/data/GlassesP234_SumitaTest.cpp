// The Sumita dense flints of zDefineGlassesP234, no separator: K-SFLD8 to K-SFLDn3W, each record's moduli, expansion
// group and density of the file, its index of its code at 20 C and against temperature (K-SFLD10 none, its index to
// 1014 nm) and its transmission at two thicknesses; K-SFLD8's two alike, as its file gives them, the others' held
// together by Beer-Lambert.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SFLD8 = 14378, SFLD8W = 14375, SFLD10 = 14376, SFLD11 = 14377, SFLD14 = 14379, SFLDN3 = 14380,
           SFLDN3W = 14381;

const Glasses& classP234() { return sumitaP234Class(234); }

// clang-format off
const CountRow ROWS[] = {
    {SFLD8, "Sumita K-SFLD8", 10, 4}, {SFLD8W, "Sumita K-SFLD8W", 10, 4}, {SFLD10, "Sumita K-SFLD10", 7, 4},
    {SFLD11, "Sumita K-SFLD11", 10, 4}, {SFLD14, "Sumita K-SFLD14", 10, 4}, {SFLDN3, "Sumita K-SFLDn3", 10, 4},
    {SFLDN3W, "Sumita K-SFLDn3W", 10, 4}};

const SumitaGlass GLASSES[] = {
    {SFLD8, 404, 1548.1, true, 25, 10},   {SFLD8W, 404, 1548.1, true, 10, 3},  {SFLD10, 365, 1014, false, 25, 10},
    {SFLD11, 404, 1548.1, true, 25, 10},  {SFLD14, 404, 1014, true, 25, 10},   {SFLDN3, 404, 1548.1, true, 10, 3},
    {SFLDN3W, 404, 1548.1, true, 10, 3}};
// clang-format on

TEST(GlassesP234_Sumita, AppendsSevenGlasses) {
  const Glasses& g = classP234();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(67, total.curves);
  EXPECT_EQ(28, total.singles);
  // Tg 31 to 44 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 31, 44);
  // K-SFLDn3 and K-SFLDn3W share their code.
  EXPECT_EQ(str(g.byId(SFLDN3).getOtherNames()), str(g.byId(SFLDN3W).getOtherNames()));
  EXPECT_NE(str(g.byId(SFLDN3).getMaterialNote()), str(g.byId(SFLDN3W).getMaterialNote()));
}

// The file's layout and relations: moduli, expansion group and density, the index meeting its curves against
// temperature; no room-temperature density, conductivity, specific heat or diffusivity.
TEST(GlassesP234_Sumita, RecordsHangTogether) {
  const Glasses& g = classP234();
  for (const SumitaGlass& r : GLASSES) {
    // The curves against temperature at 293.15 K lie up to 1.1E-04 below the index at 20 C, as the file gives them.
    expectSumitaRecord(g, r.uid, false, 1.1e-4, 2e-5, 2e-14, 1.1e-4);
    expectSumitaGlassRow(g, r);
    auto single = [&](int p) { return DataChecker::value(g.at(r.uid, p, 0), p, 293.15); };
    EXPECT_NEAR(single(P::ELASTIC_MODULUS) / (2 * (1 + single(P::POISSONS_RATIO))), single(P::SHEAR_MODULUS), 0.05)
        << r.uid;
    const BlockOfData& rho = g.at(r.uid, P::DENSITY, 0);
    EXPECT_FALSE(rho.isSinglePointData()) << r.uid;
    EXPECT_EQ(573, rho.getTemperature(1)) << r.uid;
  }
}

// The transmission: K-SFLD8's 25 mm and 10 mm curves one curve from 480 nm (and within 0.005 from 380 nm), the supplied
// ones by Beer-Lambert; every curve's largest zone count.
TEST(GlassesP234_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP234();
  for (const SumitaGlass& r : GLASSES)
    if (r.uid != SFLD8) expectSumitaThicknesses(g, r.uid);
  const BlockOfData &t25 = g.at(SFLD8, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(SFLD8, P::TRANSMISSION_VS_WL, 1, 0);
  for (double x = 370; x <= 2000; x += 5)
    EXPECT_NEAR(DataChecker::value(t10, P::TRANSMISSION_VS_WL, x), DataChecker::value(t25, P::TRANSMISSION_VS_WL, x),
                x < 380   ? 0.04
                : x < 480 ? 0.005
                          : 1e-6)
        << x;
  expectZonesMeet(t25, P::TRANSMISSION_VS_WL, 1.1e-6);
  expectZonesMeet(t10, P::TRANSMISSION_VS_WL, 1.1e-6);
  EXPECT_EQ(9, g.at(SFLD10, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
}

// K-SFLD8's values at the ends of its ranges and at the d line, as its file's curves give them.
TEST(GlassesP234_Sumita, FirstGlassAtItsEnds) {
  const Glasses& g = classP234();
  struct At {
    int property, phase, orientation;
    double x, value, near;
  };
  // clang-format off
  const At CASES[] = {
      {P::DL_L, 0, -1, 243, -4.2904e-4, 5e-9},     {P::DL_L, 0, -1, 573, 3.40099e-3, 5e-9},
      {P::MTE, 0, -1, 293, 9.12104e-6, 1e-11},     {P::CTE, 0, -1, 293, 9.12104e-6, 1e-11},
      {P::DENSITY, 0, -1, 243, 2.943791, 5e-7},    {P::DENSITY, 0, -1, 573, 2.910203, 5e-7},
      {P::REFRACTIVE_INDEX_VS_WL, 0, 0, 404, 1.730003, 5e-7},
      {P::REFRACTIVE_INDEX_VS_WL, 0, 0, 587.56, 1.688974, 5e-7},
      {P::REFRACTIVE_INDEX_VS_WL, 0, 0, 1548.1, 1.656980, 5e-7},
      {P::REFRACTIVE_INDEX_VS_T, 0, 1, 293.15, 1.688927, 5e-7},
      {P::TRANSMISSION_VS_WL, 0, 0, 370, 0.216, 5e-4}, {P::TRANSMISSION_VS_WL, 0, 0, 550, 0.983, 5e-4},
      {P::TRANSMISSION_VS_WL, 0, 0, 2000, 0.975, 5e-4}};
  // clang-format on
  for (const At& c : CASES) {
    const BlockOfData& d =
        c.orientation < 0 ? g.at(SFLD8, c.property, c.phase) : g.at(SFLD8, c.property, c.phase, c.orientation);
    EXPECT_NEAR(c.value, DataChecker::value(d, c.property, c.x), c.near) << c.property << " at " << c.x;
  }
}

}  // namespace

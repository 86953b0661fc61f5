// The Sumita moulding glasses of zDefineGlassesP238, no separator: the lanthanum flints K-VC89 to K-VC179, each
// record's moduli, heat values, expansion group and density of the file, its index of its code at 20 C and against
// temperature and its transmission at 10 mm and 3 mm held together by Beer-Lambert; K-VC174 of the file's reduced
// layout.
#include <gtest/gtest.h>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long VC89 = 14404, VC90 = 14405, VC91 = 14406, VC99 = 14407, VC100 = 14408, VC174 = 17343, VC179 = 14409;

const Glasses& classP238() { return sumitaP234Class(238); }

// clang-format off
const CountRow ROWS[] = {
    {VC89, "Sumita K-VC89", 10, 7}, {VC90, "Sumita K-VC90", 10, 7}, {VC91, "Sumita K-VC91", 10, 7},
    {VC99, "Sumita K-VC99", 10, 7}, {VC100, "Sumita K-VC100", 10, 7}, {VC174, "Sumita K-VC174", 6, 5},
    {VC179, "Sumita K-VC179", 10, 7}};

const SumitaGlass GLASSES[] = {
    {VC89, 365, 1548.1, true, 10, 3},  {VC90, 365, 1548.1, true, 10, 3},   {VC91, 365, 1548.1, true, 10, 3},
    {VC99, 365, 1548.1, true, 10, 3},  {VC100, 365, 1548.1, true, 10, 3},  {VC174, 365, 1548.1, true, 10, 3},
    {VC179, 365, 1548.1, true, 10, 3}};
// clang-format on

TEST(GlassesP238_Sumita, AppendsSevenGlasses) {
  const Glasses& g = classP238();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(66, total.curves);
  EXPECT_EQ(47, total.singles);
  // Tg 31 to 50 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 31, 50);
}

// The file's layout and relations: moduli (G from E and v too), expansion group and density, the index meeting its
// curves against temperature within 5E-05, the diffusivity k / (rho c) with the heat in J/(g-K); K-VC174's density
// of 3.92 g/cm^3 alone and its bulk modulus from E and G.
TEST(GlassesP238_Sumita, RecordsHangTogether) {
  const Glasses& g = classP238();
  for (const SumitaGlass& r : GLASSES) {
    auto single = [&](int p) { return DataChecker::value(g.at(r.uid, p, 0), p, 293.15); };
    EXPECT_NEAR(single(P::ELASTIC_MODULUS) / (2 * (1 + single(P::POISSONS_RATIO))), single(P::SHEAR_MODULUS), 0.05)
        << r.uid;
    expectSumitaGlassRow(g, r, r.uid != VC174);
    if (r.uid == VC174) {
      expectSumitaReducedRecord(g, r.uid, 5e-5);
      continue;
    }
    expectSumitaRecord(g, r.uid, true, 5e-5, 1.6e-5, 3e-14, 5e-5);
    expectSumitaDiffusivity(g, r.uid);
  }
  EXPECT_NEAR(3.92, DataChecker::value(g.at(VC174, P::DENSITY, 0), P::DENSITY, 293.15), 1e-12);
  EXPECT_NEAR(0.516 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataChecker::value(g.at(VC89, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-10);
}

// The transmission of both thicknesses by Beer-Lambert (K-VC179's to the power 2.5), K-VC89's own too; K-VC89's 3 mm curve flat at its file's
// 0.998 from 500 to 1500 nm.
TEST(GlassesP238_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP238();
  for (const SumitaGlass& r : GLASSES)
    if (r.uid != VC179) expectSumitaThicknesses(g, r.uid);
  // K-VC179's curve labelled 10 mm is its 3 mm curve to the power 2.5, as its data file gives them.
  const BlockOfData &thick = g.at(VC179, P::TRANSMISSION_VS_WL, 0, 0), &thin = g.at(VC179, P::TRANSMISSION_VS_WL, 1, 0);
  for (double x = thick.getTemperature(0); x <= 2000; x += 2)
    EXPECT_NEAR(std::pow(DataChecker::value(thin, P::TRANSMISSION_VS_WL, x), 2.5),
                DataChecker::value(thick, P::TRANSMISSION_VS_WL, x), x < 400 ? 0.03 : 0.01)
        << x;
  const BlockOfData& t = g.at(VC89, P::TRANSMISSION_VS_WL, 1, 0);
  for (double x = 500; x <= 1500; x += 50)
    EXPECT_NEAR(0.998, DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 1e-8) << x;
  EXPECT_EQ(10, g.at(VC174, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace

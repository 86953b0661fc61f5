// The Sumita glasses of zDefineGlassesP237, no separator: the special crowns K-SSK3, K-SSK4 and K-SSK9 and the
// moulding glasses K-VC78 to K-VC82, each record's moduli (the moulding glasses' heat values too), expansion group and
// density of the file, its index of its code at 20 C (K-SSK3's and K-SSK4's to 1014 nm) and against temperature and
// its transmission at two thicknesses held together by Beer-Lambert.
#include <gtest/gtest.h>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SSK3 = 14397, SSK4 = 14398, SSK9 = 14399, VC78 = 14400, VC79 = 14401, VC80 = 14402, VC82 = 14403;

const Glasses& classP237() { return sumitaP234Class(237); }

// clang-format off
const CountRow ROWS[] = {
    {SSK3, "Sumita K-SSK3", 10, 4}, {SSK4, "Sumita K-SSK4", 10, 4}, {SSK9, "Sumita K-SSK9", 10, 4},
    {VC78, "Sumita K-VC78", 10, 7}, {VC79, "Sumita K-VC79", 10, 7}, {VC80, "Sumita K-VC80", 10, 7},
    {VC82, "Sumita K-VC82", 10, 7}};

const SumitaGlass GLASSES[] = {
    {SSK3, 365, 1014, true, 10, 3},   {SSK4, 365, 1014, true, 10, 3},   {SSK9, 365, 1548.1, true, 25, 10},
    {VC78, 365, 1548.1, true, 10, 3}, {VC79, 365, 1548.1, true, 10, 3}, {VC80, 365, 1548.1, true, 10, 3},
    {VC82, 365, 1548.1, true, 10, 3}};
// clang-format on

TEST(GlassesP237_Sumita, AppendsSevenGlasses) {
  const Glasses& g = classP237();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(40, total.singles);
  // Tg 36 to 50 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 36, 50);
}

// The file's layout and relations: moduli (G from E and v too), expansion group and density within 1.3E-05 g/cm^3, the
// index meeting its curves against temperature within 3E-05; the moulding glasses' diffusivity k / (rho c) with the
// heat in J/(g-K), K-VC78's specific heat its file's 0.69 J/(g-K) in calories.
TEST(GlassesP237_Sumita, RecordsHangTogether) {
  const Glasses& g = classP237();
  for (const SumitaGlass& r : GLASSES) {
    const bool moulding = r.uid >= VC78;
    expectSumitaRecord(g, r.uid, moulding, 3e-5, 1.3e-5, 3e-14, 3e-5);
    expectSumitaGlassRow(g, r);
    auto single = [&](int p) { return DataChecker::value(g.at(r.uid, p, 0), p, 293.15); };
    EXPECT_NEAR(single(P::ELASTIC_MODULUS) / (2 * (1 + single(P::POISSONS_RATIO))), single(P::SHEAR_MODULUS), 0.05)
        << r.uid;
    if (moulding) expectSumitaDiffusivity(g, r.uid);
  }
  EXPECT_NEAR(0.69 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataChecker::value(g.at(VC78, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-10);
}

// The transmission of both thicknesses by Beer-Lambert, K-SSK3's own too; K-SSK9's 25 mm and 10 mm sets one
// curve, as its data file gives them; K-SSK3's 10 mm curve flat from 600 to 800 nm, its file's constant zone.
TEST(GlassesP237_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP237();
  for (const SumitaGlass& r : GLASSES)
    if (r.uid != SSK9) expectSumitaThicknesses(g, r.uid);
  const BlockOfData &thick = g.at(SSK9, P::TRANSMISSION_VS_WL, 0, 0), &thin = g.at(SSK9, P::TRANSMISSION_VS_WL, 1, 0);
  for (double x = thick.getTemperature(0); x <= 2000; x += 2)
    EXPECT_NEAR(DataChecker::value(thin, P::TRANSMISSION_VS_WL, x), DataChecker::value(thick, P::TRANSMISSION_VS_WL, x),
                0.006)
        << x;
  const BlockOfData& t = g.at(SSK3, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(0, schottDegreeOf(t.getEquation(7)));
  EXPECT_DOUBLE_EQ(DataChecker::value(t, P::TRANSMISSION_VS_WL, 601),
                   DataChecker::value(t, P::TRANSMISSION_VS_WL, 799));
  EXPECT_EQ(11, g.at(VC78, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace

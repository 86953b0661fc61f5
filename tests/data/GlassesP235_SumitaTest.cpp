// The Sumita barium crowns of zDefineGlassesP235, no separator: K-SK4 to K-SK18, each record's moduli (K-SK4 its heat
// values too), expansion group and density of the file, its index of its code at 20 C and against temperature (K-SK16
// none, its index to 1014 nm) and its transmission at 25 mm and 10 mm held together by Beer-Lambert.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SK4 = 14382, SK5 = 14383, SK7 = 14384, SK14 = 14385, SK15 = 14386, SK16 = 14387, SK16RH = 14388,
           SK18 = 14389;

const Glasses& classP235() { return sumitaP234Class(235); }

// clang-format off
const CountRow ROWS[] = {
    {SK4, "Sumita K-SK4", 10, 7}, {SK5, "Sumita K-SK5", 10, 4}, {SK7, "Sumita K-SK7", 10, 4},
    {SK14, "Sumita K-SK14", 10, 4}, {SK15, "Sumita K-SK15", 10, 4}, {SK16, "Sumita K-SK16", 7, 4},
    {SK16RH, "Sumita K-SK16RH", 10, 4}, {SK18, "Sumita K-SK18", 10, 4}};

const SumitaGlass GLASSES[] = {
    {SK4, 365, 1548.1, true, 25, 10},  {SK5, 365, 1548.1, true, 25, 10},    {SK7, 365, 1548.1, true, 25, 10},
    {SK14, 365, 1548.1, true, 25, 10}, {SK15, 365, 1548.1, true, 25, 10},   {SK16, 365, 1014, false, 25, 10},
    {SK16RH, 365, 1548.1, true, 25, 10}, {SK18, 365, 1548.1, true, 25, 10}};
// clang-format on

TEST(GlassesP235_Sumita, AppendsEightGlasses) {
  const Glasses& g = classP235();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(77, total.curves);
  EXPECT_EQ(35, total.singles);
  // Tg 33 to 48 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 33, 48);
  // K-SK16 and K-SK16RH share their code, not their yielding point.
  EXPECT_EQ(str(g.byId(SK16).getOtherNames()), str(g.byId(SK16RH).getOtherNames()));
  EXPECT_NE(str(g.byId(SK16).getMaterialNote()), str(g.byId(SK16RH).getMaterialNote()));
}

// The file's layout and relations: moduli, expansion group and density, the index meeting its curves against
// temperature (1.2E-05 to 3.1E-05 below it at 293.15 K); K-SK4's diffusivity k / (rho c), its specific heat the file's
// 0.535 J/(g-K) in calories.
TEST(GlassesP235_Sumita, RecordsHangTogether) {
  const Glasses& g = classP235();
  for (const SumitaGlass& r : GLASSES) {
    expectSumitaRecord(g, r.uid, r.uid == SK4, 3.2e-5, 1.1e-5, 3e-14, 3.2e-5);
    expectSumitaGlassRow(g, r);
    auto single = [&](int p) { return DataChecker::value(g.at(r.uid, p, 0), p, 293.15); };
    EXPECT_NEAR(single(P::ELASTIC_MODULUS) / (2 * (1 + single(P::POISSONS_RATIO))), single(P::SHEAR_MODULUS), 0.05)
        << r.uid;
    for (int o : {0, 1}) {
      const BlockOfData* t = g.find(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
      if (t == nullptr) continue;
      const double wl = t->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_GT(DataChecker::value(g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(*t, P::REFRACTIVE_INDEX_VS_T, 293.15) + 1.1e-5)
          << r.uid << ", " << wl;
    }
  }
  expectSumitaDiffusivity(g, SK4);
  // Stored to the nine digits of its text.
  EXPECT_NEAR(0.535 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataChecker::value(g.at(SK4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-10);
  EXPECT_NE(std::string::npos, str(g.at(SK4, P::SPECIFIC_HEAT, 0).getNote()).find("average value"));
}

// The transmission of both thicknesses within 0.01 to 0.999, 25 mm the 10 mm curve to the power 2.5; the most zones
// eleven.
TEST(GlassesP235_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP235();
  int most = 0;
  for (const SumitaGlass& r : GLASSES) {
    expectSumitaThicknesses(g, r.uid);
    for (int q : {0, 1}) {
      const BlockOfData& t = g.at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      most = std::max(most, t.getNumOfEqu());
      for (double x = t.getTemperature(0); x <= 2000; x += 1) {
        const double v = DataChecker::value(t, P::TRANSMISSION_VS_WL, x);
        EXPECT_TRUE(v >= 0.01 && v <= 0.999) << r.uid << ", " << q << ", " << x << ": " << v;
      }
    }
  }
  EXPECT_EQ(11, most);
}

}  // namespace

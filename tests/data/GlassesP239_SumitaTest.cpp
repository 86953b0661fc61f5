// The Sumita glasses of zDefineGlassesP239, no separator: the lanthanum moulding glasses K-VC181 and K-VC185 and the
// zinc flint K-ZnSF8, each record's moduli, heat values, expansion group and density of the file, its index of its
// code at 20 C and against temperature and its transmission at 10 mm and 3 mm held together by Beer-Lambert.
#include <gtest/gtest.h>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long VC181 = 14410, VC185 = 14411, ZNSF8 = 14412;

const Glasses& classP239() { return sumitaP234Class(239); }

const CountRow ROWS[] = {
    {VC181, "Sumita K-VC181", 10, 7}, {VC185, "Sumita K-VC185", 10, 7}, {ZNSF8, "Sumita K-ZnSF8", 10, 7}};

const SumitaGlass GLASSES[] = {
    {VC181, 365, 1548.1, true, 10, 3}, {VC185, 365, 1548.1, true, 10, 3}, {ZNSF8, 365, 1548.1, true, 10, 3}};

TEST(GlassesP239_Sumita, AppendsThreeGlasses) {
  const Glasses& g = classP239();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(30, total.curves);
  EXPECT_EQ(21, total.singles);
  // Tg 28 to 38 C below the note's yielding point, a whole degree Celsius.
  for (const SumitaGlass& r : GLASSES) expectSumitaIdentity(g, r.uid, 28, 38);
}

// The file's layout and relations: moduli, expansion group and density within 1E-05 g/cm^3, the index meeting its
// curves against temperature within 4E-05, the diffusivity k / (rho c) with the heat in J/(g-K) (K-ZnSF8's 0.636).
TEST(GlassesP239_Sumita, RecordsHangTogether) {
  const Glasses& g = classP239();
  for (const SumitaGlass& r : GLASSES) {
    expectSumitaRecord(g, r.uid, true, 4e-5, 1e-5, 1e-14, 4e-5);
    expectSumitaGlassRow(g, r);
    expectSumitaDiffusivity(g, r.uid);
  }
  EXPECT_NEAR(0.636 * ConstantsForSinglePointData::JOULES_TO_CALS,
              DataChecker::value(g.at(ZNSF8, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-10);
}

// The transmission of both thicknesses by Beer-Lambert, K-VC181's own too (within 0.035 in its edge); K-VC181's 10 mm
// curve through its file's 0.087 at 340 nm and 0.998 from 550 to 1500 nm.
TEST(GlassesP239_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP239();
  // K-VC181's own two curves part by up to 0.033 in the edge near 345 nm.
  for (const SumitaGlass& r : GLASSES) expectSumitaThicknesses(g, r.uid, 0.01, r.uid == VC181 ? 0.035 : 0.03);
  const BlockOfData& t = g.at(VC181, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(0.087, DataChecker::value(t, P::TRANSMISSION_VS_WL, 340), 1e-6);
  for (double x = 550; x <= 1500; x += 50)
    EXPECT_NEAR(0.998, DataChecker::value(t, P::TRANSMISSION_VS_WL, x), 1e-6) << x;
  EXPECT_EQ(10, g.at(VC185, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace

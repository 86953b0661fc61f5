// Hastelloy N (zDefineNiAlloysP53): the record with its set counts, the
// low-temperature resistivity pair, rupture of sheet and castings on their
// master curves, the creep-strength grid of twelve total strains with its
// gaps and master curves, and the isochronous curves with their trimmed
// notes and their agreement with the creep strengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HN = 1928;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(53, 53);
  return a;
}

const double LEVELS[12] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5};

}  // namespace

TEST(NiAlloysP53, AppendsHastelloyN) {
  expectRows(alloys(), 53,
             {{HN,
               "Hastelloy N",
               {{0, "N10003"}},
               "ERNiMo-2",
               "Ni",
               "bal. Ni, 16 Mo, 7 Cr, 5 Fe max, 1 Si max, 0.8 Mn max, 0.5 W max, 0.5 (Al+Ti) max, 0.35 Cu max, 0.2 Co "
               "max, 0.08 C (wt %)",
               82,
               0}});
  const Material& m = alloys().byId(HN);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m, oneEach({DLL, CTE, RHO, MTE, K, CP, DIF, E, RES, COND, UTS, YS, EL}, {{RUPTURE, 10}, {CREEP, 45}, {ISO, 14}}),
      82);
  expectDefaultVersionsAndContinuity(m);
  const std::string nc =
      "hot-rolled, Rockwell hardness B90, 60 micron average grain size, 1% error, interpolated between $$0C$$ and "
      "$$20C$$, Haynes International Inc.";
  expectTwin(alloys().at(HN, RES, 0), alloys().at(HN, COND, 0), nc);
  EXPECT_NEAR(1.2077e-6, valueAt(alloys().at(HN, RES, 0), RES, 293.16), 1e-10);
  EXPECT_NEAR(792.6, valueAt(alloys().at(HN, UTS, 0, 0), UTS, 293), 0.1);
  EXPECT_NEAR(232.6, valueAt(alloys().at(HN, UTS, 0, 0), UTS, 1200), 0.1);
}

// Rupture: four temperatures in deg F and a master curve at orientation 4
// for sheet and castings, every curve on its master curve.
TEST(NiAlloysP53, RuptureOnMasterCurves) {
  const Alloys& a = alloys();
  const int fahrenheit[] = {1100, 1300, 1500, 1700};
  for (int q = 0; q < 2; ++q) {
    expectMasterCurve(&a.at(HN, RUPTURE, q, 4), a.orientation(HN, RUPTURE, q, 4), {14, 866, 1200, 10}, 12.98, 20.41);
    for (int o = 0; o < 4; ++o) {
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), a.at(HN, RUPTURE, q, o).getRefTemperatureK());
      // the quoted 1100 F curve of the sheet departs from its master curve by up to 23% at 1000 h, the others are
      // read from it
      EXPECT_LE(6, expectOnMasterCurve(a, HN, RUPTURE, q, o, 4, q == 0 && o == 0 ? 0.25 : 0.005)) << q << " " << o;
    }
  }
  EXPECT_EQ("investment cast", a.phaseLabel(HN, RUPTURE, 1));
}

// Creep strength: twelve total strains, no 0.1% curve at 1300 F, master
// curves from 0.3% on; every set carries its strain; each curve of 0.3% and
// above on its master curve.
TEST(NiAlloysP53, CreepStrengthGrid) {
  const Alloys& a = alloys();
  for (int q = 0; q < 12; ++q) {
    EXPECT_EQ(q >= 2, a.find(HN, CREEP, q, 3) != nullptr) << q;
    EXPECT_NE(std::string::npos, a.phaseLabel(HN, CREEP, q).find("total strain, LL(0.063 inch)LL sheet"));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = a.find(HN, CREEP, q, o);
      const bool absent = (q == 0 && o == 0) || (q < 2 && o == 3);
      ASSERT_EQ(absent, d == nullptr) << q << " " << o;
      if (absent) continue;
      EXPECT_EQ(LEVELS[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o == 3) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1300 + 200 * o), d->getRefTemperatureK());
      if (q >= 2) {
        EXPECT_LE(6, expectOnMasterCurve(a, HN, CREEP, q, o, 3, 0.02)) << q << " " << o;
      }
    }
  }
  EXPECT_NEAR(167.546, valueAt(a.at(HN, CREEP, 1, 0), CREEP, 1), 0.001);
}

// Isochronous creep: three temperatures, their runs of times, notes stored
// trimmed with the first strain, curves from zero, the 1300 F, 1 h curve
// meeting the quoted 0.2% creep strength, and the curves read from the
// creep strengths meeting them.
TEST(NiAlloysP53, IsochronousCreep) {
  const Alloys& a = alloys();
  const int first[] = {1, 0, 1}, end[] = {6, 5, 5};
  const char* const times[] = {"0.3", "1", "3", "10", "30", "100"};
  const double hours[] = {0.3, 1, 3, 10, 30, 100};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, a.find(HN, ISO, q, first[q] - 1));
    EXPECT_EQ(nullptr, a.find(HN, ISO, q, end[q]));
    for (int o = first[q]; o < end[q]; ++o) {
      const BlockOfData& d = a.at(HN, ISO, q, o);
      EXPECT_EQ(std::string(times[o]) + " h", a.orientationLabel(HN, ISO, q, o));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0u, str(d.note).find("LL(0.063 inch)LL sheet, air cooled from $$2150F$$, "));
      EXPECT_NE(std::string::npos, str(d.note).find("data for " + std::string(times[o]) + " h"));
      EXPECT_EQ(0, valueAt(d, ISO, 0));
    }
  }
  const BlockOfData& q1 = a.at(HN, ISO, 0, 1);
  EXPECT_NEAR(valueAt(a.at(HN, CREEP, 1, 0), CREEP, 1), valueAt(q1, ISO, 0.002), 0.01);
  // the supplied curves: 1500 F at 0.3 h and 1 h meet the 0.1% strength, 1700 F at 1 h too
  for (const auto& c : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}}) {
    const double t = hours[c.second];
    EXPECT_NEAR(
        1, valueAt(a.at(HN, ISO, c.first, c.second), ISO, 0.001) / valueAt(a.at(HN, CREEP, 0, c.first), CREEP, t), 0.02)
        << c.first << " " << c.second;
  }
  for (int q = 0; q < 3; ++q)
    for (int o = first[q] + 1; o < end[q]; ++o)
      EXPECT_LT(valueAt(a.at(HN, ISO, q, o), ISO, 0.003), valueAt(a.at(HN, ISO, q, o - 1), ISO, 0.003))
          << q << " " << o;
}

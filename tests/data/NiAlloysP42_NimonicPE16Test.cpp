// Nimonic PE16 (zDefineNiAlloysP42): its record and set counts, values its
// sources state, stress rupture and creep strength on their master curves,
// and the isochronous creep grid through the creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long PE16 = 1907;
// Property indices for at() and find(). The meaning of a curve's abscissa depends on the property:
// temperature for RES or UTS, hours for the rupture and creep curves, strain for ISO.
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(42, 42);
  return a;
}

}  // namespace

TEST(NiAlloysP42, AppendsNimonicPE16) {
  // Here the second count is 0, so the first alone must equal the 268 sets listed per property
  // below.
  Row pe16{
      PE16,
      "Nimonic PE16",
      {},
      "",
      "Ni Fe",
      "bal. Fe, (40-45) Ni, (15.5-17.5) Cr, (2.8-3.8) Mo, 2 Co max, (1.1-1.3) Al, (1.1-1.3) Ti, 0.5 Si max, 0.5 Cu "
      "max, 0.2 Mn max, (0.02-0.04) Zr, (0.04-0.08) C, 0.005 B max, 0.015 S max, 0.0015 Pb max, 0.0001 Bi max (wt "
      "%)",
      268,
      0};
  // Kelvin values of 1310 C and 1355 C.
  pe16.solidus = 1583.15;
  pe16.liquidus = 1628.15;
  expectRows(alloys(), 42, {pe16});
  const Material& m = alloys().byId(PE16);
  expectOwnIdentifiers(m);
  // The large counts follow from the layout the later tests walk through: rupture has 3 phases of
  // 6 curves and 2 master curves plus one more master curve, 3 x 8 + 1 = 25; creep strength has 8
  // phases of 8 sets, 64; the isochronous curves add 154. With 13 single sets and 3 x 4 tensile
  // sets this makes 268.
  expectSetsPerProperty(m,
                        {{DLL, 1},
                         {K, 1},
                         {RES, 1},
                         {E, 1},
                         {MTE, 1},
                         {CP, 1},
                         {COND, 1},
                         {G, 1},
                         {CTE, 1},
                         {NU, 1},
                         {RHO, 1},
                         {DIF, 1},
                         {BULK, 1},
                         {UTS, 4},
                         {YS, 4},
                         {EL, 4},
                         {RUPTURE, 25},
                         {CREEP, 64},
                         {ISO, 154}},
                        268);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP42, StatedValuesAndZones) {
  const Alloys& a = alloys();
  const BlockOfData &rho = a.at(PE16, RES, 0), &sigma = a.at(PE16, COND, 0);
  expectTwin(rho, sigma, "annealed sheet");
  EXPECT_NEAR(1.09947e-6, valueAt(rho, RES, 293), 1e-11);
  // Reads the resistivity about a millionth of a kelvin below and above 973 K, so that a jump
  // between the equations on either side would show.
  EXPECT_NEAR(1.24437e-6, valueAt(rho, RES, 973 * (1 - 1e-9)), 1e-11);
  EXPECT_NEAR(1.24437e-6, valueAt(rho, RES, 973 * (1 + 1e-9)), 1e-11);
  EXPECT_NEAR(0, valueAt(a.at(PE16, DLL, 0), DLL, 293), 1e-12);
  // The coefficient must be the slope of dL/L, taken as a central difference over 1 K, which needs
  // no division.
  for (double T : {400.0, 800.0, 1200.0})
    EXPECT_NEAR(valueAt(a.at(PE16, DLL, 0), DLL, T + 0.5) - valueAt(a.at(PE16, DLL, 0), DLL, T - 0.5),
                valueAt(a.at(PE16, CTE, 0), CTE, T), 1e-10);
  EXPECT_NEAR(585.15, valueAt(a.at(PE16, RUPTURE, 0, 0), RUPTURE, 50), 0.01);
  EXPECT_NEAR(320.01, valueAt(a.at(PE16, RUPTURE, 0, 0), RUPTURE, 5000), 0.01);
  EXPECT_NEAR(370.00, valueAt(a.at(PE16, CREEP, 0, 0), CREEP, 50), 0.01);
  EXPECT_NEAR(340.00, valueAt(a.at(PE16, CREEP, 0, 0), CREEP, 100), 0.01);
  for (int p : {UTS, YS, EL})
    for (int o = 0; o < 4; ++o) {
      expectZonesMeet(a.at(PE16, p, 0, o), p, 1e-3);
      // The zone check above runs for all three properties, but the comparison of yield with
      // tensile strength is needed once per orientation, so it is tied to the YS pass.
      if (p != YS) continue;
      for (double T : {293.0, 673.0, 973.0})
        EXPECT_LT(valueAt(a.at(PE16, YS, 0, o), YS, T), valueAt(a.at(PE16, UTS, 0, o), UTS, T)) << o << " " << T;
    }
}

// Rupture: the two treatments' master curves of each product form and the
// bar's data-sheet master curve; creep strength: a master curve per strain,
// treatment and product form.  Every curve lies within 15 % of its master
// curve.  Some of the sources' curves depart from theirs by more than the
// spread the master curve states (up to 13 % where 5 % is stated, 10 % where
// 7 %); they are kept as the sources give them.
TEST(NiAlloysP42, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  // This master curve sits after the two that belong to the curves, at orientation 8 of phase 1.
  // Its metadata is checked here, but the loops below compare no curve with it.
  const BlockOfData& bar = a.at(PE16, RUPTURE, 1, 8);
  EXPECT_EQ("Master curve (LMP), solution annealed at $$1040C$$", a.orientationLabel(PE16, RUPTURE, 1, 8));
  EXPECT_EQ(20, bar.getLMP_Constant());
  EXPECT_EQ(723, bar.getLMP_MinT());
  EXPECT_EQ(974, bar.getLMP_MaxT());
  EXPECT_EQ(99999, bar.getLMP_info().getPercentSpread());
  // For a master curve getTemperature returns the time-temperature parameter, not a temperature:
  // the curve begins at 18.
  EXPECT_EQ(18, bar.getTemperature(0));
  EXPECT_EQ("Data Sheet Special Metals Corporation, Huntington, WV", str(bar.getReference()));
  int compared = 0;
  for (int q = 0; q < 3; ++q)
    for (int master : {6, 7}) {
      const BlockOfData& m = a.at(PE16, RUPTURE, q, master);
      EXPECT_EQ("calculated from the stress-rupture data", str(m.getReference()));
      EXPECT_EQ(923, m.getLMP_MinT());
      EXPECT_EQ(1024, m.getLMP_MaxT());
      EXPECT_EQ(5, m.getLMP_info().getPercentSpread());
      // Each master curve owns three neighbouring orientations: master 6 takes 0 to 2 and master 7
      // takes 3 to 5.
      for (int o = 3 * (master - 6); o < 3 * (master - 5); ++o)
        compared += expectOnMasterCurve(a, PE16, RUPTURE, q, o, master, 0.15);
    }
  for (int q = 0; q < 8; ++q)
    for (int master : {6, 7}) {
      const BlockOfData& m = a.at(PE16, CREEP, q, master);
      // A phase holds one creep strain, so both master curves must carry the same strain as the
      // phase's first curve; otherwise the comparison would mix strengths at different strains.
      EXPECT_EQ(m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                a.at(PE16, CREEP, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      for (int o = 3 * (master - 6); o < 3 * (master - 5); ++o)
        compared += expectOnMasterCurve(a, PE16, CREEP, q, o, master, 0.15);
    }
  // The loops cover 18 rupture and 48 creep curves, 66 in all, so the summed results must average
  // just over three per curve. This catches a helper that finds next to nothing to compare.
  EXPECT_LT(200, compared);
}

// The isochronous curves: phase 10 t + 5 f + k for treatment t, form f and
// temperature k; each starts from zero and passes through the creep strengths
// of its master curves at 0.1 %, 0.2 %, 0.5 % and 1 % plastic strain.
TEST(NiAlloysP42, IsochronousCreepThroughTheMasterCurves) {
  const Alloys& a = alloys();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
  const char* const times[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                               "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
  // First and last orientation present in each phase, both inclusive, as indices into hours and
  // times. Phase 14 runs from 0 to 5, that is from 0.1 h to 300 h, which makes 6 curves; over the
  // 20 phases the ranges add up to 154.
  const int first[] = {4, 3, 2, 1, 1, 4, 3, 2, 2, 2, 4, 2, 2, 1, 0, 4, 3, 2, 1, 1};
  const int last[] = {9, 8, 7, 6, 5, 12, 12, 10, 9, 8, 9, 10, 9, 7, 5, 12, 12, 11, 9, 8};
  int curves = 0;
  for (int q = 0; q < 20; ++q) {
    // Splits the phase number into its parts. Phase 17 gives t = 1, f = 1 and k = 2: the 2 h
    // treatment, bar, 650 + 25 x 2 = 700 C.
    const int t = q / 10, f = (q % 10) / 5, celsius = 650 + 25 * (q % 5);
    const double T = TempConversion::convertCtoK(celsius);
    EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, plastic strain, " + (t ? "2 h" : "1 h") +
                  " treatment, " + (f ? "bar" : "sheet"),
              a.phaseLabel(PE16, ISO, q));
    // The creep phases are numbered 4 t plus the place of the strain, and the master curve is
    // orientation 6 for sheet and 7 for bar. Phase 17 therefore uses creep phases 4 to 7 at
    // orientation 7.
    const std::vector<StrainMaster> masters = {
        {0.001, 4 * t, 6 + f}, {0.002, 4 * t + 1, 6 + f}, {0.005, 4 * t + 2, 6 + f}, {0.01, 4 * t + 3, 6 + f}};
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(PE16, ISO, q, o);
      // Fails both for a missing curve and for one outside the expected range, and ends the test
      // at the first mismatch.
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::string(times[o]) + " h", a.orientationLabel(PE16, ISO, q, o));
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      // Not every curve need reach all four strains, so only those that coincide with the upper
      // end of one of its equations are kept. For these curves getTemperature(k) returns a strain;
      // k starts at 1 because index 0 is the lower end of the first equation.
      std::vector<StrainMaster> at;
      for (const StrainMaster& s : masters)
        for (int k = 1; k <= d->getNumOfEqu(); ++k)
          if (std::fabs(d->getTemperature(k) - s.strain) < 1e-12) at.push_back(s);
      expectThroughMasterCurves(a, PE16, *d, T, hours[o], at, 1e-6);
      // At the same strain a longer time must mean a lower stress. The first curve of a phase has
      // no shorter one to compare with: in phase 0 the checks begin with 300 h against 100 h.
      if (o > first[q]) {
        EXPECT_LT(valueAt(*d, ISO, 0.001), valueAt(a.at(PE16, ISO, q, o - 1), ISO, 0.001));
      }
    }
  }
  // Ties the grid to the ISO count of the record test.
  EXPECT_EQ(154, curves);
}

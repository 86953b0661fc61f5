// Nimonic PK33 (zDefineNiAlloysP43): its record and set counts, the
// resistivity pair and zones that meet, stress rupture and creep strength on
// their master curves, and the isochronous creep of sheet through the
// creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Record number that at(), find(), byId() and the label calls take to pick the alloy; the handbook
// table lists the same 1908.
constexpr long PK33 = 1908;
// Property numbers, passed as the property argument of at(), find(), valueAt() and the label
// calls. They must equal the ids the data sets carry, since forEachDataSet reports sets by these
// numbers.
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

// The function-local static is built on the first call and then shared by the tests here, so they
// must only read it; the const reference enforces that.
const Alloys& alloys() {
  static const Alloys a(43, 43);
  return a;
}

}  // namespace

TEST(NiAlloysP43, AppendsNimonicPK33) {
  Row pk33{PK33, "Nimonic PK33",
           {},   "",
           "Ni", "56 Ni, 18.5 Cr, 14 Co, 7 Mo, 2 Al, 2 Ti, 0.3 Fe, 0.1 Mn, 0.1 Si, 0.05 C, 0.03 B (wt %)",
           135,  0};
  // Kelvin: 1573.15 is 1300 C and 1618.15 is 1345 C.
  pk33.solidus = 1573.15;
  pk33.liquidus = 1618.15;
  expectRows(alloys(), 43, {pk33});
  const Material& m = alloys().byId(PK33);
  expectOwnIdentifiers(m);
  // The counts add up to the 135 given both here and in the row above, so a set added to the data
  // changes three numbers. RUPTURE is 2 phases and CREEP 4 phases of 6 orientations each (five
  // isotherms and a master curve), giving 12 and 24.
  expectSetsPerProperty(m,
                        {{DLL, 2},
                         {CTE, 2},
                         {MTE, 2},
                         {RHO, 2},
                         {K, 1},
                         {CP, 1},
                         {DIF, 1},
                         {RES, 1},
                         {COND, 1},
                         {E, 2},
                         {G, 1},
                         {BULK, 1},
                         {NU, 1},
                         {UTS, 2},
                         {YS, 2},
                         {EL, 2},
                         {RUPTURE, 12},
                         {CREEP, 24},
                         {ISO, 75}},
                        135);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP43, ResistivityTensileAndZones) {
  const Alloys& a = alloys();
  expectTwin(a.at(PK33, RES, 0), a.at(PK33, COND, 0),
             "sheet, 5 minutes to 15 minutes at $$1100C$$ to $$1120C$$ fluidized bed quenched, water quenched or air "
             "cooled");
  EXPECT_EQ("sheet", a.phaseLabel(PK33, RES, 0));
  expectZonesMeet(a.at(PK33, RES, 0), RES, 1e-3);
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("precipitation hardened", a.orientationLabel(PK33, p, 0, 0));
    EXPECT_EQ("mill annealed", a.orientationLabel(PK33, p, 0, 1));
    // The annealed curve starts at 1089 K, which is why the yield-below-tensile check further
    // down, starting at 293 K, uses orientation 0.
    EXPECT_EQ(1089, a.at(PK33, p, 0, 1).getTemperature(0));
    expectZonesMeet(a.at(PK33, p, 0, 0), p, 1e-3);
  }
  const std::string note = str(a.at(PK33, YS, 0, 1).note);
  // Position 0 means the note must begin with this text; the next check accepts its text anywhere.
  EXPECT_EQ(0u, note.find("0.2% offset, LL(0.0625 inch)LL sheet"));
  EXPECT_NE(std::string::npos, note.find("15;deg;C/min to the test temperature, 1.6 mm/min cross-head speed"));
  for (double T : {293.0, 673.0, 973.0, 1273.16})
    EXPECT_LT(valueAt(a.at(PK33, YS, 0, 0), YS, T), valueAt(a.at(PK33, UTS, 0, 0), UTS, T)) << T;
  // Expansion is zero at its 293 K reference, so the tolerance has to be absolute.
  EXPECT_NEAR(0, valueAt(a.at(PK33, DLL, 0, 0), DLL, 293), 1e-5);
}

// Rupture of bar and sheet and creep strength of sheet at four strains on
// their master curves: within 15 % (the master curves state 5 % to 10 %; the
// sources' curves depart further in places and are kept as given).
TEST(NiAlloysP43, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  // The last column is compared exactly with the set's extra value: for creep rows the strain in
  // percent, for rupture rows 1e10.
  const struct {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last, extra;
  } masters[] = {
      {RUPTURE, 0, {20, 973, 1174, 10}, 20.89, 27.55, 1e10}, {RUPTURE, 1, {18, 973, 1174, 5}, 19.16, 24.64, 1e10},
      {CREEP, 0, {20, 973, 1174, 10}, 21.11, 26.64, 0.1},    {CREEP, 1, {22, 973, 1174, 10}, 23.06, 29.34, 0.2},
      {CREEP, 2, {20, 973, 1174, 10}, 21.11, 26.99, 0.5},    {CREEP, 3, {21, 973, 1174, 10}, 22.09, 28.16, 1.0},
  };
  for (const auto& f : masters) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    // Orientation 5 holds the master curve; orientations 0 to 4 are the isotherms from 700 to 900
    // C in steps of 50.
    const BlockOfData& m = a.at(PK33, f.property, f.phase, 5);
    expectMasterCurve(&m, a.orientation(PK33, f.property, f.phase, 5), f.lmp, f.first, f.last);
    EXPECT_EQ(f.extra, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 5; ++o) {
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(700 + 50 * o),
                       a.at(PK33, f.property, f.phase, o).getRefTemperatureK());
      EXPECT_LT(0, expectOnMasterCurve(a, PK33, f.property, f.phase, o, 5, 0.15)) << o;
    }
  }
}

// The isochronous curves of sheet, phase p at 700 + 25 p deg C: each starts
// from zero, passes through the creep strengths of the 0.1 %, 0.2 %, 0.5 % and
// 1 % master curves at its temperature and time, and lies below the curve of
// the shorter time.
TEST(NiAlloysP43, IsochronousCreepThroughTheMasterCurves) {
  const Alloys& a = alloys();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
  const char* const times[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                               "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
  // First and last orientation present in each phase, without gaps. Phase 0 has 4 to 12, nine
  // curves from 100 h to 1,000,000 h; the nine ranges sum to 9+9+11+9+9+8+7+7+6 = 75.
  const int first[] = {4, 3, 2, 2, 1, 1, 1, 0, 0}, last[] = {12, 11, 12, 10, 9, 8, 7, 6, 5};
  // Strain as a fraction, creep phase, and orientation of the master curve: 0.001 is the 0.1 %
  // strain of creep phase 0.
  const std::vector<StrainMaster> masters = {{0.001, 0, 5}, {0.002, 1, 5}, {0.005, 2, 5}, {0.01, 3, 5}};
  int curves = 0;
  for (int q = 0; q < 9; ++q) {
    const int celsius = 700 + 25 * q;
    const double T = TempConversion::convertCtoK(celsius);
    EXPECT_EQ(
        "tested at $$" + std::to_string(celsius) + "C$$, plastic strain, solution annealed & treated cold-rolled sheet",
        a.phaseLabel(PK33, ISO, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(PK33, ISO, q, o);
      // Checks absence as well as presence. ASSERT leaves the test on a mismatch, so the lines
      // below never dereference a null set.
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::string(times[o]) + " h", a.orientationLabel(PK33, ISO, q, o));
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(5, d->getNumOfEqu());
      expectThroughMasterCurves(a, PK33, *d, T, hours[o], masters, 1e-3);
      // The first curve of a phase has no shorter-time neighbour, and at() would be asked for a
      // set that does not exist.
      if (o > first[q]) {
        EXPECT_LT(valueAt(*d, ISO, 0.001), valueAt(a.at(PK33, ISO, q, o - 1), ISO, 0.001));
      }
    }
  }
  // Ties the ranges above to the ISO count in the first test.
  EXPECT_EQ(75, curves);
}

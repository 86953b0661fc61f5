// Nimonic 80A (zDefineNiAlloysP38): its record and set counts, the expansion
// triplets and the average of the two heat treatments, the resistivity pair,
// moduli that agree with each other, tensile orientations, fatigue metadata,
// creep strength and stress rupture on their master curves, and the
// isochronous creep grid through the creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N80A = 1899;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16,
              NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(38, 38);
  return a;
}

}  // namespace

TEST(NiAlloysP38, AppendsNimonic80A) {
  Row n80a{N80A,
           "Nimonic 80A",
           {{0, "N07080"}, {1, "2.4952 / 2.4631"}, {2, "NiCr20TiAl / NiCr20Ti2Al / NW7080"}, {3, "NCF80A"}},
           "Pyromet Alloy 80A",
           "Ni",
           "bal. Ni, (18-21) Cr, (1.8-2.7) Ti, (1-1.8) Al, 3 Fe max, 2 Co max, 1 Mn max, 1 Si max, 0.1 C max, 0.2 Cu "
           "max, 0.008 B max, 0.15 Zr max, 0.0025 Pb max, 0.015 S max (wt %)",
           232,
           0};
  n80a.solidus = 1593.15;
  n80a.liquidus = 1638.15;
  expectRows(alloys(), 38, {n80a});
  const Material& m = alloys().byId(N80A);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m, {{MTE, 3},  {DLL, 3}, {CTE, 3},  {RHO, 1}, {K, 1},  {CP, 1}, {DIF, 1},    {E, 4},  {G, 1},     {NU, 1},
          {BULK, 1}, {RES, 1}, {COND, 1}, {UTS, 4}, {YS, 4}, {EL, 4}, {CREEP, 30}, {SN, 6}, {ISO, 156}, {RUPTURE, 6}},
      232);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

// MTE and dL/L start at 293 K, the coefficient at 0; the average treatment's
// mean expansion is the mean of the double- and triple-aged ones.
TEST(NiAlloysP38, ExpansionTripletsAndResistivity) {
  const Alloys& a = alloys();
  const char* const treatments[] = {"double aged", "triple aged", "average"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(treatments[o], a.orientationLabel(N80A, MTE, 0, o));
    EXPECT_EQ(293, a.at(N80A, MTE, 0, o).getRefTemperatureK());
    EXPECT_EQ(293, a.at(N80A, DLL, 0, o).getRefTemperatureK());
    EXPECT_EQ(0, a.at(N80A, CTE, 0, o).getRefTemperatureK());
    EXPECT_EQ(str(a.at(N80A, MTE, 0, o).note) + ", calculated from the mean coefficient of thermal expansion",
              str(a.at(N80A, DLL, 0, o).note));
  }
  for (double T : {293.0, 573.0, 873.0, 1173.0, 1373.16})
    EXPECT_NEAR((valueAt(a.at(N80A, MTE, 0, 0), MTE, T) + valueAt(a.at(N80A, MTE, 0, 1), MTE, T)) / 2,
                valueAt(a.at(N80A, MTE, 0, 2), MTE, T), 1e-9 * valueAt(a.at(N80A, MTE, 0, 2), MTE, T))
        << T;
  expectTwin(a.at(N80A, RES, 0), a.at(N80A, COND, 0), "for cold-rolled or forged & heat treated material");
  EXPECT_EQ(273, a.at(N80A, K, 0, 0).getTemperature(0));
  EXPECT_EQ(1373.16, a.at(N80A, RHO, 0).getTemperature(1));
}

// Poisson's ratio and the bulk modulus of sheet follow from its E and G; the
// bar forms' moduli lie within 1 % of the sheet's.
TEST(NiAlloysP38, ModuliAgree) {
  const Alloys& a = alloys();
  const char* const products[] = {"sheet, cold-rolled", "extruded bar", "extruded bar, forged",
                                  "extruded bar, cold-rolled"};
  for (int q = 0; q < 4; ++q) EXPECT_EQ(products[q], a.phaseLabel(N80A, E, q));
  for (double T : {293.0, 673.0, 1073.0, 1273.16}) {
    const double e = valueAt(a.at(N80A, E, 0), E, T), g = valueAt(a.at(N80A, G, 0), G, T);
    const double nu = valueAt(a.at(N80A, NU, 0), NU, T);
    EXPECT_NEAR(e / (2 * g) - 1, nu, 1e-3) << T;
    EXPECT_NEAR(1, e / (3 * (1 - 2 * nu)) / valueAt(a.at(N80A, BULK, 0), BULK, T), 1e-3) << T;
    for (int q = 1; q < 4; ++q) EXPECT_NEAR(1, valueAt(a.at(N80A, E, q), E, T) / e, 0.011) << q << " " << T;
  }
  EXPECT_EQ(nullptr, a.find(N80A, G, 1));
}

// For each tensile property the forms are written in the orientation order
// 1, 2, 3, 0; every curve of several zones is continuous.
TEST(NiAlloysP38, TensileFormsAndZonesThatMeet) {
  const Alloys& a = alloys();
  const char* const forms[] = {"extruded, stretched, solution annealed & treated bar",
                               "cold-rolled, solution annealed & treated sheet",
                               "extruded, cold-rolled, solution annealed & treated section",
                               "extruded, cold-rolled, solution annealed & treated bar"};
  for (int p : {UTS, YS, EL})
    for (int o = 0; o < 4; ++o) EXPECT_EQ(forms[o], a.orientationLabel(N80A, p, 0, o)) << p;
  EXPECT_EQ(3, a.at(N80A, YS, 0, 2).getNumOfEqu());
  EXPECT_EQ(373, a.at(N80A, YS, 0, 2).getTemperature(1));
  int joined = 0;
  DataTest::forEachDataSet(a.byId(N80A), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.getNumOfEqu() < 2 || p == ISO) return;
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    expectZonesMeet(d, p, 1e-3);
    ++joined;
  });
  EXPECT_EQ(4 + 4 + 2, joined);
}

// Axial fatigue: R = -1 at six temperatures, the two highest at 30 Hz to
// 40 Hz; the stress at a number of cycles falls as the temperature rises.
TEST(NiAlloysP38, FatigueFallsWithTemperature) {
  const Alloys& a = alloys();
  const int celsius[] = {20, 300, 480, 600, 700, 750};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(N80A, SN, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    const std::string label = a.orientationLabel(N80A, SN, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, R = -1, axial, maximum stress", label);
    expectNoteEndsWithLabelKind(label, str(d.note));
    EXPECT_NE(std::string::npos, str(d.note).find(o < 4 ? "100 Hz to 200 Hz" : "30 Hz to 40 Hz"));
    if (o > 0) {
      for (double n : {100.0, 1000.0}) EXPECT_LT(valueAt(d, SN, n), valueAt(a.at(N80A, SN, 0, o - 1), SN, n));
    }
  }
}

// Creep strength: five phases of five curves and a master curve each; the
// curves lie on their master curve (the quoted 1200 F curve within its
// spread of 10 %), and every master curve carries its creep strain.
TEST(NiAlloysP38, CreepStrengthOnItsMasterCurves) {
  const Alloys& a = alloys();
  const struct {
    double strain;
    ElementTest::Lmp lmp;
    double first, last;
  } phases[] = {{0.1, {13, 923, 1124, 10}, 13.56, 17.97},
                {0.2, {13, 923, 1124, 10}, 13.56, 17.97},
                {0.1, {17, 873, 1089, 7}, 16.58, 22.85},
                {0.2, {17, 873, 1089, 10}, 16.58, 23.37},
                {0.5, {19, 873, 1089, 13}, 18.33, 25.55}};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(testing::Message() << "phase " << q);
    const BlockOfData& m = a.at(N80A, CREEP, q, 5);
    expectMasterCurve(&m, a.orientation(N80A, CREEP, q, 5), phases[q].lmp, phases[q].first, phases[q].last);
    EXPECT_EQ(phases[q].strain, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(phases[q].strain, a.at(N80A, CREEP, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_LT(2, expectOnMasterCurve(a, N80A, CREEP, q, o, 5, q == 0 && o == 0 ? 0.1 : 0.02)) << o;
    }
  }
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), a.at(N80A, CREEP, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(923.15, a.at(N80A, CREEP, 1, 0).getRefTemperatureK());
  EXPECT_EQ(30000, a.at(N80A, CREEP, 4, 0).getTemperature(1));
  EXPECT_EQ(300, a.at(N80A, CREEP, 4, 1).getTemperature(0));
}

// The isochronous grid: phase 9 form + temperature step, orientation the hold
// time's class; each curve starts at zero and passes through the creep
// strengths of its master curves at 0.1 %, 0.2 % (and 0.5 %) plastic strain.
TEST(NiAlloysP38, IsochronousCreepThroughTheMasterCurves) {
  const Alloys& a = alloys();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
  const char* const times[] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                               "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
  const int first[] = {4, 3, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 0, 0, 0, 2};
  const int last[] = {12, 11, 10, 10, 9, 8, 7, 6, 5, 12, 12, 12, 11, 10, 9, 8, 7, 6};
  const std::vector<StrainMaster> sheet = {{0.001, 0, 5}, {0.002, 1, 5}};
  const std::vector<StrainMaster> extrusion = {{0.001, 2, 5}, {0.002, 3, 5}, {0.005, 4, 5}};
  int curves = 0;
  for (int q = 0; q < 18; ++q) {
    const int celsius = 650 + 25 * (q % 9);
    const double T = TempConversion::convertCtoK(celsius);
    EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, plastic strain, solution annealed & treated " +
                  (q < 9 ? "sheet" : "extrusion"),
              a.phaseLabel(N80A, ISO, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(N80A, ISO, q, o);
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::string(times[o]) + " h", a.orientationLabel(N80A, ISO, q, o));
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(q < 9 ? 2 : 3, d->getNumOfEqu());
      const std::string note = str(d->note);
      EXPECT_NE(std::string::npos, note.find("EE(1^-3)EE strain")) << note;
      EXPECT_NE(std::string::npos, note.find(std::string("data for ") + times[o] + " h,")) << note;
      expectThroughMasterCurves(a, N80A, *d, T, hours[o], q < 9 ? sheet : extrusion, 1e-3);
    }
  }
  EXPECT_EQ(156, curves);
}

// Stress rupture of sheet: the curves at 700 C to 850 C on the master curve,
// the quoted 650 C curve within its spread of 15 %; the master curve carries
// no extra value.
TEST(NiAlloysP38, StressRuptureOnItsMasterCurve) {
  const Alloys& a = alloys();
  const BlockOfData& m = a.at(N80A, RUPTURE, 0, 5);
  expectMasterCurve(&m, a.orientation(N80A, RUPTURE, 0, 5), {13.5, 923, 1124, 15}, 13.65, 18.88);
  EXPECT_EQ(1e10, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = a.at(N80A, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(650 + 50 * o), d.getRefTemperatureK());
    EXPECT_EQ(o == 0 ? 20 : 10, d.getTemperature(0));
    EXPECT_LT(2, expectOnMasterCurve(a, N80A, RUPTURE, 0, o, 5, o == 0 ? 0.15 : 0.01)) << o;
  }
}

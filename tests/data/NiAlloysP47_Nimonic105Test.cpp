// Nimonic 105 (zDefineNiAlloysP47): the record and its set counts, the
// resistivity pair of wire, the hot compression grid, rupture of two heat
// treatments with the second on its master curve, the creep-strength and
// isochronous creep grids with their gaps, and isochronous curves that meet
// the creep strengths at their times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N105 = 1919;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, COMP = 12, YS = 13, CTE = 16,
              RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(47, 47);
  return a;
}

/// The test temperatures of the creep-strength orientations and the
/// isochronous-creep phases, deg C.
const double CELSIUS[] = {650, 750, 815, 870, 980};

}  // namespace

TEST(NiAlloysP47, AppendsNimonic105) {
  Row r{N105,
        "Nimonic 105",
        {{0, "N13021"}, {1, "2.4634"}, {2, "NiCo20Cr15MoAlTi / NiCo21Cr15Mo5Al4Ti / NW3021"}},
        "",
        "Ni",
        "bal. Ni, (18-22) Co, (14-15.7) Cr, (4.5-5.5) Mo, (4.5-4.9) Al, (0.9-1.5) Ti, 0.17 C max, 1 Si max, 0.2 Cu "
        "max, 1 Fe max, 1 Mn max, 0.15 Zr max, 0.01 S max, 0.0015 Pb max (wt %)",
        84,
        0,
        1563.15,
        1618.15};
  expectRows(alloys(), 47, {r});
  const Material& m = alloys().byId(N105);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m,
      oneEach({DLL, CTE, RHO, MTE, K, CP, DIF, RES, COND},
              {{E, 2}, {UTS, 4}, {YS, 4}, {EL, 4}, {COMP, 12}, {RUPTURE, 10}, {CREEP, 14}, {ISO, 25}}),
      84);
  expectDefaultVersionsAndContinuity(m);
}

// The physical sets: dL/L zero at 293 K, the mean coefficient divided out of
// it exactly, the wire's pair one curve, and the yield below the tensile
// strength of each bar.
TEST(NiAlloysP47, PhysicalAndTensileSets) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(N105, DLL, 0), &mte = a.at(N105, MTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12);
  for (double T : {373.0, 773.0, 1273.16}) EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-11);
  EXPECT_NEAR(8.01, valueAt(a.at(N105, RHO, 0), RHO, 293), 0.005);
  const std::string wire =
      "hot-rolled bar subsequently cold-drawn wire, 15 minutes at $$1150C$$ air cooled, $$1050C$$ for 1 h, air "
      "cooled, $$850C$$ 16 h, air cooled";
  expectTwin(a.at(N105, RES, 0), a.at(N105, COND, 0), wire);
  EXPECT_EQ("wire", a.phaseLabel(N105, RES, 0));
  EXPECT_NEAR(1.310263e-6, valueAt(a.at(N105, RES, 0), RES, 293), 1e-12);
  for (double T : {293.0, 800.0, 1000.0, 1273.16})
    EXPECT_NEAR(1, valueAt(a.at(N105, RES, 0), RES, T) * valueAt(a.at(N105, COND, 0), COND, T), 1e-9);
  const char* const bars[] = {"extruded & stretched bar", "extruded bar", "extruded & forged bar",
                              "extruded & cold-rolled bar"};
  for (int o = 0; o < 4; ++o) {
    for (int p : {UTS, YS, EL}) EXPECT_EQ(bars[o], a.orientationLabel(N105, p, 0, o));
    const double last = a.at(N105, YS, 0, o).getTemperature(2);
    for (double T : {293.0, 700.0, 1073.0, last})
      EXPECT_LT(valueAt(a.at(N105, YS, 0, o), YS, T), valueAt(a.at(N105, UTS, 0, o), UTS, T)) << o << " " << T;
    // the ductility trough near 1073 K
    EXPECT_LT(valueAt(a.at(N105, EL, 0, o), EL, 1073), valueAt(a.at(N105, EL, 0, o), EL, 293));
    EXPECT_LT(valueAt(a.at(N105, EL, 0, o), EL, 1073), valueAt(a.at(N105, EL, 0, o), EL, 1273));
  }
}

// Phases are the strain rates, orientations the temperatures; the flow
// stress rises with the rate and falls with the temperature at every
// strain; the degree-6 segment fills the seven terms a segment holds.
TEST(NiAlloysP47, CompressionGrid) {
  const Alloys& a = alloys();
  for (double strain : {0.0, 0.1, 0.3, 0.5})
    expectFlowCurveGrid(
        a, N105, {0.38, 2.22, 11.8, 64.3}, {1050, 1150, 1250}, [](int, int) { return 2; }, strain);
  const char* const rates[] = {"0.38", "2.22", "11.8", "64.3"};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(std::string("heat treated, ") + rates[p] + "/s", a.phaseLabel(N105, COMP, p));
    for (int o = 0; o < 3; ++o) EXPECT_EQ(0.5, a.at(N105, COMP, p, o).getTemperature(2));
  }
  EXPECT_EQ("tested at $$1250C$$", a.orientationLabel(N105, COMP, 0, 2));
  EXPECT_EQ(
      "2.98780218E+05x6 - 6.24627668E+05x5 + 5.17741782E+05x4 - 2.11598968E+05x3 + 4.19928366E+04x2 - "
      "2.96706059E+03x + 3.51161872E+02",
      str(a.at(N105, COMP, 1, 0).getEquation(1)));
}

// Heat treatment #1: five temperature curves, the 815 C one at 1500 F;
// heat treatment #2: four curves on the master curve that follows them.
TEST(NiAlloysP47, RuptureOfTwoHeatTreatments) {
  const Alloys& a = alloys();
  const double ht1[] = {TempConversion::convertCtoK(750), TempConversion::convertFtoK(1500),
                        TempConversion::convertFtoK(1600), TempConversion::convertCtoK(940),
                        TempConversion::convertFtoK(1800)};
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(ht1[o], a.at(N105, RUPTURE, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(3, a.at(N105, RUPTURE, 0, o).getEquationType());
    if (o > 0) {
      EXPECT_LT(valueAt(a.at(N105, RUPTURE, 0, o), RUPTURE, 1000),
                valueAt(a.at(N105, RUPTURE, 0, o - 1), RUPTURE, 1000));
    }
  }
  EXPECT_EQ("tested at $$815C$$", a.orientationLabel(N105, RUPTURE, 0, 1));
  EXPECT_NEAR(1088.71, a.at(N105, RUPTURE, 0, 1).getRefTemperatureK(), 0.01);
  EXPECT_EQ(nullptr, a.find(N105, RUPTURE, 0, 5));
  expectMasterCurve(&a.at(N105, RUPTURE, 1, 4), a.orientation(N105, RUPTURE, 1, 4), {20, 823, 974, 5}, 18.1, 22.39);
  EXPECT_EQ(nullptr, a.find(N105, RUPTURE, 1, 5));
  for (int o = 0; o < 4; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(550 + 50 * o), a.at(N105, RUPTURE, 1, o).getRefTemperatureK());
    EXPECT_LE(6, expectOnMasterCurve(a, N105, RUPTURE, 1, o, 4, 0.01)) << o;
  }
}

// Creep strength: three strain levels by five temperatures but no 0.1% at
// 980 C; isochronous creep: five temperatures by up to six times with the
// gaps at the upper ends; the 815 C sets at 1088.15 K.
TEST(NiAlloysP47, CreepGridsAndTheirGaps) {
  const Alloys& a = alloys();
  const double strains[] = {0.1, 0.2, 0.5};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = a.find(N105, CREEP, q, o);
      ASSERT_EQ(q == 0 && o == 4, d == nullptr) << q << " " << o;
      if (!d) continue;
      EXPECT_EQ(strains[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(CELSIUS[o]), d->getRefTemperatureK());
      EXPECT_EQ(7, d->getEquationType());
    }
  EXPECT_EQ(nullptr, a.find(N105, CREEP, 3, 0));
  const int times[] = {5, 6, 6, 6, 2};
  const char* const labels[] = {"100 h", "300 h", "1,000 h", "3,000 h", "10,000 h", "30,000 h"};
  const double hours[] = {100, 300, 1000, 3000, 10000, 30000};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(nullptr, a.find(N105, ISO, q, times[q])) << q;
    for (int o = 0; o < times[q]; ++o) {
      const BlockOfData& d = a.at(N105, ISO, q, o);
      EXPECT_EQ(labels[o], a.orientationLabel(N105, ISO, q, o));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(CELSIUS[q]), d.getRefTemperatureK());
      EXPECT_NE(std::string::npos, str(d.note).find(labels[o])) << q << " " << o;
    }
  }
  EXPECT_EQ(1088.15, a.at(N105, CREEP, 1, 2).getRefTemperatureK());
}

// Every isochronous curve starts at zero and meets, at its time, the creep
// strength of each strain level it reaches where that level is given; at a
// fixed strain the stress falls with time.
TEST(NiAlloysP47, IsochronousCurvesMeetTheCreepStrengths) {
  const Alloys& a = alloys();
  EXPECT_NEAR(598.90, valueAt(a.at(N105, CREEP, 0, 0), CREEP, 100), 0.005);
  const BlockOfData& first = a.at(N105, ISO, 0, 0);
  const double expected[] = {0, 599, 625, 667};
  const double at[] = {0, 0.001, 0.002, 0.005};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(expected[k], valueAt(first, ISO, at[k]), 0.5) << at[k];
  int met = 0;
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* iso = a.find(N105, ISO, q, o);
      if (!iso) continue;
      EXPECT_EQ(0, valueAt(*iso, ISO, 0));
      const double t = iso->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      for (int s = 0; s < 3; ++s) {
        const BlockOfData* c = a.find(N105, CREEP, s, q);
        const double strain = c ? c->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100 : 0;
        if (!c || t < c->getTemperature(0) || t > c->getTemperature(1) ||
            strain > iso->getTemperature(iso->getNumOfEqu()))
          continue;
        EXPECT_NEAR(1, valueAt(*iso, ISO, strain) / valueAt(*c, CREEP, t), 0.005) << q << " " << o << " " << strain;
        ++met;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(*iso, ISO, 0.002), valueAt(a.at(N105, ISO, q, o - 1), ISO, 0.002)) << q << " " << o;
      }
    }
  EXPECT_EQ(69, met);
}

// The titanium aluminide alloys (zDefineIntermetallicsAlloysP02): the eight
// records and their data sets by number, the impact tests by strain rate
// and converted test temperature, the stress-rupture curves in ln-ln form,
// Ti3Al's expansion by crystal axis, and the two states of the Ti3Al-Nb
// alloys.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Both lookups used below go through this set: record(i) by position in ROWS, byId and at by
// unique ID. Moving a row therefore affects only the checks that use an index.
const Compounds& a() { return titaniumAluminideAlloys(); }

// Element indices are the atomic number minus one: aluminium, number 13, is 12, and tungsten,
// number 74, is 73.
constexpr int H = 0, N = 6, O = 7, Al = 12, Si = 13, Ti = 21, Cr = 23, Fe = 25, Nb = 40, W = 73;
constexpr long TI_46_5 = 1564, ABB2 = 1565, TNB = 1566, TI3AL = 1567, TI3AL_17 = 1568, TI3AL_5NB = 1569,
               TI3AL_7_5NB = 1570, TI3AL_16_10 = 1571;

// The order is the record order, and the number after each entry is its count of data sets: 16 + 4
// + 10 + 13 + 4 + 6 + 6 + 4 gives the 63 passed to expectRecords. In the 5 Nb row, titanium and
// aluminium share what niobium leaves in the ratio 3 : 1, so 100 - 4.83 = 95.17 splits into
// 71.3775 and 23.7925.
const std::vector<Row> ROWS = {
    {{TI_46_5, "Ti - 46.5 Al - 2 Nb - 2 Cr (at %)", "", "", "Ti Al", Compo::AT, {{Ti, 0}, {Al, 46.5}, {Nb, 2}, {Cr, 2}}},
     16, 0},
    {{ABB2, "Ti - 46 Al - 2 W - 0.5 Si (at %) (ABB-2)", "", "", "Ti Al", Compo::AT,
      {{Ti, 0}, {Al, 46.11}, {W, 2.02}, {Si, 0.48}, {Fe, 0.017}, {O, 0.168}, {H, 0.04}, {N, 0.093}}},
     4, 0},
    {{TNB, "Ti - 47 Al - 4 (Nb, W, B) (at %)", "", "", "Ti Al", Compo::LITERAL, {}, 0,
      "bal. Ti, 47 Al, 4 (Nb + W + B) (at %)"},
     10, 0},
    {{TI3AL, "CC(Ti3Al)CC", "titanium aluminide", "AlTi3", "Ti Al", Compo::WITH_MW, {{Ti, 3}, {Al, 1}}}, 13, 0},
    {{TI3AL_17, "CC(Ti3Al)CC (Ti - 17 Al (wt %))", "", "AlTi3", "Ti Al", Compo::LITERAL, {}, 0,
      "bal. Ti, 17.1 Al, 0.03 Fe, 0.0635 O, 0.012 N (wt %)"},
     4, 0},
    {{TI3AL_5NB, "CC(Ti3Al)CC - 5 Nb (at %)", "", "AlTi3", "Ti Al Nb", Compo::AT,
      {{Ti, 71.3775}, {Al, 23.7925}, {Nb, 4.83}}},
     6, 0},
    {{TI3AL_7_5NB, "CC(Ti3Al)CC - 7.5 Nb (at %)", "", "AlTi3", "Ti Al Nb", Compo::AT,
      {{Ti, 69.105}, {Al, 23.035}, {Nb, 7.5}}},
     6, 0},
    {{TI3AL_16_10, "CC(Ti3Al)CC (Ti - 16 Al - 10 Nb (wt %))", "", "AlTi3", "Ti", Compo::LITERAL, {}, 0,
      "bal. Ti, 16.1 Al, 10.3 Nb, 0.03 Fe, 0.076 O, 0.014 N (wt %)"},
     4, 0},
};

// The unit of x depends on the property: kelvin for yield, strain for the impact curves, hours for
// stress rupture. Orientation -1 reads the set stored directly under the phase, so a set filed
// under an orientation needs its slot given.
double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

TEST(IntermetallicsP02_TitaniumAluminideAlloys, AppendsEightRecords) {
  expectRecords(a(), ROWS, 63, 0);
  // Only Ti3Al's composition carries a molecular weight.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(i == 3, str(a().record(i).getComposition()).find("MW =") != std::string::npos) << i;
}

// The impact tests: phase = strain-rate slot, orientation = test-temperature
// slot, the temperatures converted from Celsius and Fahrenheit at load.
TEST(IntermetallicsP02_TitaniumAluminideAlloys, ImpactTestsCarryTheirRatesAndTemperatures) {
  const double rate[] = {320, 800, 1350};
  const char* temps[] = {"350C", "500C", "700C", "1550F"};
  const double T[] = {TempConversion::convertCtoK(350), TempConversion::convertCtoK(500),
                      TempConversion::convertCtoK(700), TempConversion::convertFtoK(1550)};
  for (int q = 0; q < 3; ++q) {
    // The cast to int keeps the label at "320/s"; std::to_string on the double would write
    // "320.000000/s".
    EXPECT_EQ("can forged, " + std::to_string((int)rate[q]) + "/s", a().phaseLabel(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, q));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = a().at(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, q, o);
      // The fastest rate has its hottest test at 840 C instead of 1550 F, so slot 3 doesn't mean
      // the same temperature at all three rates.
      const bool hot840 = q == 2 && o == 3;
      EXPECT_EQ(std::string("tested at $$") + (hot840 ? "840C" : temps[o]) + "$$",
                a().orientationLabel(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, q, o));
      // Exact equality holds because the expected value goes through the same conversion routine;
      // a rounded literal could differ in the last digits.
      EXPECT_EQ(hot840 ? TempConversion::convertCtoK(840) : T[o], d.getRefTemperatureK());
      EXPECT_EQ(rate[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // Three curves run to a strain of 0.0175: 500 C at 800/s and at 1350/s, and 840 C at 1350/s.
      // The other nine stop at 0.015.
      const bool long175 = (q >= 1 && o == 1) || hot840;
      // For a stress-strain set the getTemperature breakpoints are strains, not temperatures; the
      // test temperature is in getRefTemperatureK.
      EXPECT_EQ(long175 ? 0.0175 : 0.015, d.getTemperature(1));
    }
  }
  // Worked by hand: (1550 - 32) * 5 / 9 = 843.3333 C, plus 273.15 gives 1116.4833 K.
  EXPECT_NEAR(1116.4833333, a().at(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, 1, 3).getRefTemperatureK(), 1e-6);
  EXPECT_NEAR(483.08, at(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, 0, 0.01, 3), 0.005);
  EXPECT_NEAR(350.909, at(TI_46_5, P::YIELD_STRENGTH, 0, 700, 0), 0.001);
  // The yield over temperature at each rate, the faster above the slower.
  const double rates[] = {0.001, 320, 800, 1350};
  // For yield strength the rate sits in the orientation slot under the single phase 0, whereas the
  // impact curves keep it in the phase slot.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(rates[o], a().at(TI_46_5, P::YIELD_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("can forged", a().phaseLabel(TI_46_5, P::YIELD_STRENGTH, 0));
    for (double Tk : {293.0, 700.0, 1113.16}) {
      // Slot 0 is the slowest rate, 0.001/s, and has no slower neighbour to compare with.
      if (o > 0) {
        EXPECT_LT(at(TI_46_5, P::YIELD_STRENGTH, 0, Tk, o - 1), at(TI_46_5, P::YIELD_STRENGTH, 0, Tk, o)) << o << " " << Tk;
      }
    }
  }
  // Each impact curve starts at the yield of its rate at its temperature.
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a().at(TI_46_5, P::TRUE_STRESS_TRUE_STRAIN, q, o);
      // The yield slots begin with 0.001/s, which has no impact test, so impact rate q matches
      // yield slot q + 1: 1350/s is phase 2 there and orientation 3 here.
      const double ys = at(TI_46_5, P::YIELD_STRENGTH, 0, d.getRefTemperatureK(), q + 1);
      EXPECT_NEAR(ys, DataTest::curveValue(d, 0), 0.01 * ys) << q << " " << o;
    }
}

// ln(stress) is a polynomial in ln(hours); hotter tests break at lower
// stress.
TEST(IntermetallicsP02_TitaniumAluminideAlloys, StressRuptureFallsWithTemperature) {
  const double C[] = {700, 750, 800, 900};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a().at(ABB2, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(C[o]), d.getRefTemperatureK());
    // The 700 C curve begins at 30 hours, the others at 3. The comparison below therefore starts
    // at 30, the earliest time that all four cover.
    EXPECT_EQ(o == 0 ? 30.0 : 3.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_EQ("cast bar", a().phaseLabel(ABB2, P::STRESS_RUPTURE, 0));
    for (double t : {30.0, 1000.0, 10000.0}) {
      if (o > 0) {
        EXPECT_LT(at(ABB2, P::STRESS_RUPTURE, 0, t, o), at(ABB2, P::STRESS_RUPTURE, 0, t, o - 1)) << o << " " << t;
      }
    }
  }
  // With ln(100) = 4.60517 the exponent is -0.08185 - 0.26844 + 6.45667 = 6.10638, a stress of
  // about 448.7. Hours go in and stress comes out untransformed; the logarithms stay inside the
  // evaluation.
  EXPECT_NEAR(std::exp(-3.859363E-03 * std::pow(std::log(100.0), 2) - 5.828984E-02 * std::log(100.0) + 6.456666),
              at(ABB2, P::STRESS_RUPTURE, 0, 100, 0), 1e-6);
}

// The ingot's resistivity pair, and the orientation of its thermal sets.
TEST(IntermetallicsP02_TitaniumAluminideAlloys, IngotLoopPairAndOrientation) {
  expectPair(a().byId(TNB), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_NEAR(7.78853e-07, at(TNB, P::ELECTRICAL_RESISTIVITY, 0, 293), 1e-12);
  // The reciprocal of the resistivity above: 1 / 7.78853e-07 = 1.28394e+06.
  EXPECT_NEAR(1.28394e+06, at(TNB, P::ELECTRICAL_CONDUCTIVITY, 0, 293), 1.0);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("vacuum cast & HIPed ingot", a().orientationLabel(TNB, p, 0, 0)) << p;
  const std::string b1 = str(a().at(TNB, P::SPECIFIC_HEAT, 0, 0).getNote());
  EXPECT_EQ(b1, str(a().at(TNB, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  // The expansion note is the shared note with the remark on its derivation added, so a change to
  // the shared text must reach all of these sets.
  EXPECT_EQ(b1 + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(a().at(TNB, P::DL_L, 0).getNote()));
  DataTest::forEachDataSet(a().byId(TNB), [](int p, int, int, const BlockOfData& d) {
    // A set of n segments has n + 1 breakpoints numbered from 0, so index getNumOfEqu() is the
    // upper end of its range, however many segments it has.
    EXPECT_EQ(1173.16, d.getTemperature(d.getNumOfEqu())) << p;
  });
}

// Ti3Al's expansion by axis: the c-axis mean coefficient is the source's
// six segments; the version codes mark the axis curves as added later.
TEST(IntermetallicsP02_TitaniumAluminideAlloys, Ti3AlExpansionByCrystalAxis) {
  // Times 500 - 293 = 207 K this gives a c-axis dL/L of about 2.150e-03, the relation the loop
  // over the three axes checks below.
  EXPECT_NEAR(1.03868e-05, at(TI3AL, P::MTE, 0, 500, 2), 1e-10);
  EXPECT_EQ(6, a().at(TI3AL, P::MTE, 0, 2).getNumOfEqu());
  EXPECT_EQ(5, a().at(TI3AL, P::MTE, 0, 1).getNumOfEqu());
  EXPECT_EQ(4, a().at(TI3AL, P::MTE, 0, 0).getNumOfEqu());
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), a().orientationLabel(TI3AL, P::DL_L, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), a().orientationLabel(TI3AL, P::DL_L, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), a().orientationLabel(TI3AL, P::DL_L, 0, 2));
  const std::string late = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 978";
  DataTest::forEachDataSet(a().byId(TI3AL), [&](int p, int, int r, const BlockOfData& d) {
    std::string want = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    // Density and the polycrystal expansion, slot 0, carry both codes. The next line gives the
    // a-axis and c-axis curves the later code alone, and whatever neither condition matches keeps
    // the default.
    if (p == P::DENSITY || ((p == P::DL_L || p == P::MTE) && r == 0)) want = late;
    if ((p == P::DL_L || p == P::MTE) && r > 0) want = "978";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << " " << r;
  });
  // Each axis' dL/L is its mean coefficient times (T - 293).
  for (int r = 0; r < 3; ++r)
    for (double T : {100.0, 200.0, 500.0, 900.0})
      EXPECT_NEAR(at(TI3AL, P::MTE, 0, T, r) * (T - 293), at(TI3AL, P::DL_L, 0, T, r), 5e-5) << r << " " << T;
  EXPECT_EQ(str(a().at(TI3AL, P::ELASTIC_MODULUS, 0).getComposition()),
            str(a().at(TI3AL, P::SHEAR_MODULUS, 0).getComposition()));
  EXPECT_EQ("", str(a().at(TI3AL, P::POISSONS_RATIO, 0).getComposition()));
}

// The Ti3Al-Nb alloys have both states for each expansion property, and
// the elastic constants of the three Ti3Al lots follow from E and G.
TEST(IntermetallicsP02_TitaniumAluminideAlloys, NiobiumAlloysAndElasticConstants) {
  for (long uid : {TI3AL_5NB, TI3AL_7_5NB})
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ("annealed", a().orientationLabel(uid, p, 0, 0)) << uid << " " << p;
      EXPECT_EQ("hot-rolled", a().orientationLabel(uid, p, 0, 1)) << uid << " " << p;
      // The missing slot 2 shows that the two states are the whole list: three properties in two
      // states make the six sets ROWS expects for each alloy.
      EXPECT_EQ(nullptr, a().find(uid, p, 0, 2));
    }
  for (long uid : {TI3AL, TI3AL_17, TI3AL_16_10}) {
    const BlockOfData& e = a().at(uid, P::ELASTIC_MODULUS, 0);
    // Checks 293 K and the upper end of the elastic modulus curve, so the derived curves must hold
    // at that limit too.
    for (double T : {293.0, e.getTemperature(1)}) {
      const double E = at(uid, P::ELASTIC_MODULUS, 0, T), G = at(uid, P::SHEAR_MODULUS, 0, T);
      EXPECT_NEAR(E / (2 * G) - 1, at(uid, P::POISSONS_RATIO, 0, T), 1e-3) << uid << " " << T;
      // The isotropic relation for the bulk modulus. With E = 2.6 G, Poisson's ratio is 0.3 and K
      // is about 2.17 G. The divisor shrinks to zero as E nears 3 G, so small errors in E or G
      // grow in K.
      EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(uid, P::BULK_MODULUS, 0, T), 0.2) << uid << " " << T;
    }
  }
  EXPECT_EQ(1227.0, a().at(TI3AL_17, P::BULK_MODULUS, 0).getTemperature(1));
  EXPECT_EQ(1156.0, a().at(TI3AL_16_10, P::BULK_MODULUS, 0).getTemperature(1));
}

}  // namespace

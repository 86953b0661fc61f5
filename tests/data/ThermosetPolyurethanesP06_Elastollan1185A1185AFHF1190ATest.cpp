// Elastollan 1185 A, 1185 A FHF and 1190 A (zDefineThermosetPolyurethanesP06):
// the records, the data sheet's values, the electrical values, the melt
// viscosity of 1190 A, and 1185 A's resistivity against temperature,
// stress-strain, isochronous and creep-strength curves.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The count of three must match the records listed in the first test.
const Urethanes& run() { return classRun(6, 21, 3); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY;
const int RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY;

TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, AppendsThreeGrades) {
  expectRecordOrder(run(), {9951, 9969, 9970});
  // The glass transitions are in kelvin, -38 C being 235.15 K; 1185 A FHF has a plain 0, without
  // the offset.
  const Grade grades[] = {{9951, -38 + 273.15, 52}, {9969, 0, 8}, {9970, -35 + 273.15, 13}};
  expectUnfilledGrades(run(), grades);
  EXPECT_EQ("UL 94: V-0 (0.75-3), breakdown strength = DS(26 kV/mm)DS", str(run().byId(9969).getMaterialNote()));
  EXPECT_EQ("UL 94: HB, Vicat softening temperature = $$100C$$, breakdown strength = DS(35 kV/mm)DS",
            str(run().byId(9951).getMaterialNote()));
}

TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, DataSheetValues) {
  // The ksi values convert at 6.895 MPa as 4.2 ksi to 0.028959 GPa and 5.2 ksi to 35.854 MPa. The
  // elastic modulus of 1185 A has no row, being a curve over temperature.
  const SheetValue values[] = {
      {9951, FM, 0, -1, 0.028959}, {9951, UTS, 0, -1, 35.854}, {9951, EL, 0, 0, 530},       {9969, UTS, 0, -1, 35},
      {9969, EL, 0, 0, 600},       {9969, RHO, 0, -1, 1.23},   {9970, E, 0, -1, 0.0310275}, {9970, FM, 0, -1, 0.028959},
      {9970, UTS, 0, -1, 37.233},  {9970, EL, 0, 0, 460},      {9970, RHO, 0, -1, 1.13},
  };
  expectSheetValues(run(), values);
}

TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, ElectricalValues) {
  // 1185 A is left out because its resistivity is a curve with a test of its own; its permittivity
  // and dissipation factor are read separately below, at 100 and 1e6 Hz.
  const Electrical grades[] = {
      {9969, 1e14, 1e9, 7.5, 5.5, 0.04, 0.1},
      {9970, 1e15, 1e10, 7.5, 5.5, 0.04, 0.09},
  };
  expectElectrical(run(), grades);
  // One permittivity line, two dissipation lines.
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_TRUE(sameCurve(run().at(9969, DK, 0, 0), run().at(9970, DK, 0, 0)));
  // The lines differ as the last column of the table does, 0.1 against 0.09.
  EXPECT_FALSE(sameCurve(run().at(9969, DF, 0, 0), run().at(9970, DF, 0, 0)));
  EXPECT_NEAR(8.0, valueOf(run(), 9951, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(0.1, valueOf(run(), 9951, DF, 0, 0, 1e6), 1e-7);
  for (long uid : {9951L, 9969L, 9970L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// 1185 A's resistivity, ln-y on 293, 324 and 361 K, stored again as its
// conductivity.
TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, ResistivityAgainstTemperature) {
  const BlockOfData& r = run().at(9951, RES, 0);
  const BlockOfData& c = run().at(9951, CON, 0);
  // Both properties hold the same curve, and the reciprocal appears only when a value is read as
  // conductivity. A change to the resistivity curve must therefore be made to the conductivity as
  // well.
  EXPECT_TRUE(sameCurve(r, c));
  // Two segments have three boundaries, so index 2 is the upper end of the curve.
  EXPECT_EQ(361.0, r.getTemperature(2));
  EXPECT_EQ("IEC(60093)IEC, calculated as the reciprocal of the resistivity", str(c.getNote()));
  // The last step starts at 353 K and reads up to 358 K, which keeps both readings inside the
  // curve's end at 361 K.
  for (double t = 293; t < 356; t += 5) {
    EXPECT_GT(valueAt(r, RES, t), valueAt(r, RES, t + 5)) << t;
    // The tolerance scales with the expected conductivity, one part in a million of it, because a
    // fixed one would say nothing about values this small.
    EXPECT_NEAR(1 / valueAt(r, RES, t), valueAt(c, CON, t), 1e-6 / valueAt(r, RES, t)) << t;
  }
  EXPECT_EQ(run().at(9951, RES, 0).getReference(), run().at(9951, CON, 0).getReference());
}

// 1190 A's melt at 190, 200 and 210 C; the middle curve lies between the
// others.
TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, MeltViscosity) {
  // The viscosity belongs to the melt, phase 1, so phase 0 must have none.
  EXPECT_EQ(nullptr, run().find(9970, VISC, 0));
  const int celsius[] = {190, 200, 210};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(9970, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(9970, VISC, 1, o)) << o;
    EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(o == 2 ? 2 : 1, d.getNumOfEqu()) << o;
  }
  // The 210 C curve is the one with two segments, and they meet at 69 1/s.
  EXPECT_EQ(69.0, run().at(9970, VISC, 1, 2).getTemperature(1));
  // Tripling the rate gives seven points from 3.3 to about 2406 1/s, on both sides of the 69 1/s
  // joint.
  for (double rate = 3.3; rate <= 3200; rate *= 3) {
    const double hot = valueOf(run(), 9970, VISC, 1, 2, rate), mid = valueOf(run(), 9970, VISC, 1, 1, rate);
    EXPECT_GT(mid, hot) << rate;
    EXPECT_LT(mid, valueOf(run(), 9970, VISC, 1, 0, rate)) << rate;
  }
}

TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, StressStrainSeries) {
  // Both strain rates equal the speed divided by 20 mm: 200 mm/min is 3.333 mm/s, giving 0.1667
  // 1/s, and 50 mm/min gives 0.041667 1/s. The leading 0 and 1 are the phases that keep the two
  // speeds apart.
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 40, 80}};
  expectStressStrainSeries(run(), 9951, at200, 0.5);
  expectStressStrainSeries(run(), 9951, at50, 0.3);
}

// Isochronous curves through 0.5 and 1.5 MPa, two segments each; twenty
// creep-strength curves from 0.5 % to 20 %, the highest starting latest.
TEST(ThermosetPolyurethanesP06_Elastollan1185A1185AFHF1190A, CreepCurves) {
  const std::vector<double> hours = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  // The position of a strain in this list is the phase index of its creep-strength curve, so the
  // order matters.
  const std::vector<double> strains = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
  expectCreepCurves(run(), 9951, hours, {0.5, 1.5}, strains, 0.03);
  const double starts[] = {10, 100, 1000, 3000, 10000};
  // Phases 15 to 19 are the strains 12, 14, 16, 18 and 20 %. The first boundary of such a curve is
  // a time in hours: 12 % starts at 10 h and 20 % only at 10000 h.
  for (int q = 15; q < 20; ++q)
    EXPECT_EQ(starts[q - 15], run().at(9951, P::CREEP_STRENGTH, q, 0).getTemperature(0)) << q;
}

}  // namespace

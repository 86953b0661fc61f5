// Elastollan 1164 D and 1174 D (zDefineThermosetPolyurethanesP04): the
// records, the data sheet's ksi values, the electrical values (1164 D's
// resistivity as a curve of the cable-sheathing brochure), 1174 D's melt
// viscosity, and 1164 D's stress-strain, isochronous and creep-strength
// curves read against each other.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(4, 13, 2); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY;
const int RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY;

TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, AppendsTwoGrades) {
  expectRecordOrder(run(), {9950, 9971});
  const Grade grades[] = {{9950, -6 + 273.15, 50}, {9971, 33 + 273.15, 13}};
  expectUnfilledGrades(run(), grades);
  EXPECT_EQ(0u, str(run().byId(9950).getMaterialNote()).find("Vicat softening temperature = $$128C$$"));
  EXPECT_EQ(0u, str(run().byId(9971).getMaterialNote()).find("Vicat softening temperature = $$160C$$"));
}

// 1164 D has its modulus only as the ISO 527 curve; 1174 D has no curve of
// modulus, expansion or density.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, DataSheetValues) {
  const SheetValue values[] = {
      {9950, FM, 0, -1, 0.255115}, {9950, UTS, 0, -1, 48.9545}, {9950, EL, 0, 0, 390},       {9971, E, 0, -1, 0.52402},
      {9971, FM, 0, -1, 0.503335}, {9971, EL, 0, 0, 300},       {9971, UTS, 0, -1, 48.9545}, {9971, RHO, 0, -1, 1.19},
  };
  expectSheetValues(run(), values);
  EXPECT_FALSE(run().at(9950, E, 0, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(9950, E, 0));
  for (int p : {(int)E, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_EQ(nullptr, run().find(9971, p, 0, 0)) << p;
  }
  EXPECT_TRUE(run().at(9971, RHO, 0).isSinglePointData());
}

// 1174 D's resistivity cites the maker's data sheet, its other electrical
// values the brochure.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, ElectricalValues) {
  const Electrical grades[] = {{9971, 1e15, 1e13, 5.0, 4.0, 0.03, 0.04, false}};
  expectElectrical(run(), grades);
  for (long uid : {9950L, 9971L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// 1164 D's resistivity, ln-y against temperature: about 8.54e12 ohm-m at
// 293 K, falling as it warms; the conductivity holds the same curve.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, ResistivityAgainstTemperature) {
  const BlockOfData& r = run().at(9950, RES, 0);
  const BlockOfData& c = run().at(9950, CON, 0);
  EXPECT_TRUE(sameCurve(r, c));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  EXPECT_NEAR(8.54e12, valueAt(r, RES, 293), 0.01e12);
  EXPECT_NEAR(1 / 8.54e12, valueAt(c, CON, 293), 0.01 / 8.54e12);
  EXPECT_EQ("IEC(60093)IEC", str(r.getNote()));
  EXPECT_EQ("IEC(60093)IEC, calculated as the reciprocal of the resistivity", str(c.getNote()));
  EXPECT_EQ(r.getReference(), c.getReference());
  EXPECT_NE(run().at(9950, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference(), r.getReference());
  for (double t = 293; t < 360; t += 5) EXPECT_GT(valueAt(r, RES, t), valueAt(r, RES, t + 5)) << t;
  EXPECT_NEAR(6.0, valueOf(run(), 9950, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(0.05, valueOf(run(), 9950, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-7);
}

// The expansion sets of 1164 D: dL/L and the mean coefficient on one set of
// breakpoints, the density on another.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, ExpansionAndDensity) {
  EXPECT_EQ(304.0, run().at(9950, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(304.0, run().at(9950, P::MTE, 0).getTemperature(1));
  EXPECT_EQ(293.0, run().at(9950, RHO, 0).getTemperature(1));
  EXPECT_NEAR(0.0, valueOf(run(), 9950, P::DL_L, 0, -1, 293), 2e-5);
  EXPECT_GT(valueOf(run(), 9950, RHO, 0, -1, 250), valueOf(run(), 9950, RHO, 0, -1, 350));
  EXPECT_EQ("", str(run().at(9950, P::MTE, 0).getNote()));
}

// 1174 D's melt at 220, 230 and 240 C: the two hotter curves begin flat.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, MeltViscosity) {
  const int celsius[] = {220, 230, 240};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(9971, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(9971, VISC, 1, o));
    EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(31000.0, d.getTemperature(2));
    EXPECT_GT(valueAt(d, VISC, 100), valueAt(d, VISC, 10000));
    if (o > 0) {
      EXPECT_DOUBLE_EQ(valueAt(d, VISC, 3.3), valueAt(d, VISC, d.getTemperature(1) * 0.99));
      EXPECT_LT(valueAt(d, VISC, 1000), valueOf(run(), 9971, VISC, 1, o - 1, 1000));
    }
  }
}

TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, StressStrainSeries) {
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 60, 100}};
  expectStressStrainSeries(run(), 9950, at200, 0.3);
  expectStressStrainSeries(run(), 9950, at50, 0.15);
}

// Isochronous curves through 1, 2, 3 and 5 MPa and the brochure's
// creep-strength curves from 0.5 % to 14 % agree.
TEST(ThermosetPolyurethanesP04_Elastollan1164D1174D, CreepCurves) {
  const std::vector<double> hours = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  const std::vector<double> strains = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 14};
  expectCreepCurves(run(), 9950, hours, {1, 2, 3, 5}, strains, 0.02);
  EXPECT_EQ("100,000 h", run().orientationLabel(9950, P::ISOCHRONOUS_CREEP, 0, 10));
}

}  // namespace

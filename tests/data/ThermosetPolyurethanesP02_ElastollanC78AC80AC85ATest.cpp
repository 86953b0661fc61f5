// Elastollan C 78 A, C 80 A and C 85 A (zDefineThermosetPolyurethanesP02):
// the records in order, the data sheet's values (in ksi for C 78 A), the
// melt viscosity of C 78 A, the electrical values the three grades share,
// and the stress-strain, isochronous and creep-strength curves of C 85 A.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(2, 5, 3); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY;

TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, AppendsThreeGradesWithoutSeparator) {
  expectRecordOrder(run(), {9962, 9963, 9948});
  const Grade grades[] = {{9962, -41 + 273.15, 13}, {9963, 0, 10}, {9948, -38 + 273.15, 47}};
  expectUnfilledGrades(run(), grades);
  EXPECT_EQ("UL 94: HB (0.9), Vicat softening temperature = $$79C$$, breakdown strength = DS(23 kV/mm)DS",
            str(run().byId(9962).getMaterialNote()));
  EXPECT_EQ("UL 94: HB, breakdown strength = DS(23 kV/mm)DS", str(run().byId(9963).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(9948).getMaterialNote()).find("UL 94: HB (0.9-3), "));
}

TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, DataSheetValues) {
  const SheetValue values[] = {
      {9962, E, 0, -1, 0.019306}, {9962, FM, 0, -1, 0.0213745}, {9962, UTS, 0, -1, 37.233},
      {9962, EL, 0, 0, 680},      {9962, RHO, 0, -1, 1.18},     {9963, UTS, 0, -1, 50},
      {9963, EL, 0, 0, 650},      {9948, UTS, 0, -1, 50},       {9948, EL, 0, 0, 650},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ("ASTM D412", run().phaseLabel(9962, E, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(9962, FM, 0));
  EXPECT_EQ(singleNote(""), str(run().at(9962, RHO, 0).getNote()));
  // The ISO 37 sets of C 80 A and C 85 A are one block's.
  for (int p : {UTS, EL}) {
    const int o = p == EL ? 0 : -1;
    EXPECT_TRUE(sameCurve(run().at(9963, p, 0, o), run().at(9948, p, 0, o))) << p;
    EXPECT_EQ(run().at(9963, p, 0, o).getNote(), run().at(9948, p, 0, o).getNote()) << p;
    EXPECT_EQ("ISO 37", run().phaseLabel(9948, p, 0)) << p;
  }
}

// Every grade has the same volume resistivity and the same dielectric lines;
// only the surface resistivity of C 78 A is lower.
TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, ElectricalValues) {
  const Electrical grades[] = {
      {9962, 1e13, 1e9, 7.0, 6.0, 0.05, 0.07},
      {9963, 1e15, 1e9, 7.0, 6.0, 0.05, 0.07},
      {9948, 1e15, 1e9, 7.0, 6.0, 0.05, 0.07},
  };
  expectElectrical(run(), grades);
  for (long uid : {9962L, 9963L, 9948L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// The melt of C 78 A at 190, 200 and 210 C in the liquid phase, thinning
// with the shear rate and thinner the hotter it is; no solid viscosity.
TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, MeltViscosity) {
  EXPECT_EQ(nullptr, run().find(9962, VISC, 0));
  EXPECT_EQ("liquid", run().phaseLabel(9962, VISC, 1));
  const int celsius[] = {190, 200, 210};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(9962, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(9962, VISC, 1, o));
    EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_EQ(3.3, d.getTemperature(0));
    EXPECT_EQ(3200.0, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ("", str(d.getNote()));
    for (double rate = 3.3; rate < 1600; rate *= 2)
      EXPECT_GT(valueAt(d, VISC, rate), valueAt(d, VISC, rate * 2)) << rate;
    if (o > 0) {
      EXPECT_LT(valueAt(d, VISC, 100), valueOf(run(), 9962, VISC, 1, o - 1, 100));
    }
  }
  EXPECT_EQ(2, run().at(9962, VISC, 1, 2).getNumOfEqu());
}

// Expansion and density against temperature: the mean coefficient and the
// density curves of C 80 A come from the older brochure, those of C 85 A
// from the 2019 one; dL/L vanishes at 293 K and the densities fall.
TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, ExpansionAndDensity) {
  for (long uid : {9963L, 9948L}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0.0, valueOf(run(), uid, P::DL_L, 0, -1, 293), 2e-5);
    EXPECT_EQ(293.0, run().at(uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, run().at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(uid, RHO, 0).getRefTemperatureK());
    EXPECT_EQ(353.16, run().at(uid, RHO, 0).getTemperature(run().at(uid, RHO, 0).getNumOfEqu()));
    EXPECT_GT(valueOf(run(), uid, RHO, 0, -1, 250), valueOf(run(), uid, RHO, 0, -1, 350));
    EXPECT_EQ(run().at(uid, P::DL_L, 0).getReference(), run().at(uid, RHO, 0).getReference());
  }
  EXPECT_NE(run().at(9963, P::MTE, 0).getReference(), run().at(9948, P::MTE, 0).getReference());
  EXPECT_EQ("DIN(53752)DIN", str(run().at(9963, P::MTE, 0).getNote()));
  EXPECT_EQ("", str(run().at(9948, P::MTE, 0).getNote()));
  EXPECT_EQ(3, run().at(9948, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(9948, P::DL_L, 0).getNumOfEqu());
}

// C 85 A: its storage modulus on five segments, from 173 K to 423.16 K;
// stress-strain series at 200 mm/min (to fracture) and 50 mm/min (to 50 %),
// the 80 C test stored as 353.15 K.
TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, C85AModuliAndStressStrain) {
  const BlockOfData& g = run().at(9948, P::SHEAR_MODULUS, 0, 0);
  EXPECT_EQ(5, g.getNumOfEqu());
  EXPECT_EQ(173.0, g.getTemperature(0));
  EXPECT_EQ(423.16, g.getTemperature(5));
  EXPECT_GT(valueAt(g, P::SHEAR_MODULUS, 200), 10 * valueAt(g, P::SHEAR_MODULUS, 296));
  EXPECT_EQ("1 mm/min", run().orientationLabel(9948, E, 0, 0));
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 40, 80}};
  expectStressStrainSeries(run(), 9948, at200, 0.3);
  expectStressStrainSeries(run(), 9948, at50, 0.3);
  EXPECT_EQ(353.15, run().at(9948, P::ENG_STRESS_ENG_STRAIN, 1, 4).getRefTemperatureK());
  EXPECT_EQ(0.5, run().at(9948, P::ENG_STRESS_ENG_STRAIN, 1, 4).getTemperature(2));
}

// Isochronous curves through 0.2, 0.4, 0.6 and 0.91 MPa; the creep-strength
// curves agree with them, 6 % from 30 h, 10 % from 30,000 h.
TEST(ThermosetPolyurethanesP02_ElastollanC78AC80AC85A, C85ACreepCurves) {
  const std::vector<double> hours = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  const std::vector<double> strains = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10};
  expectCreepCurves(run(), 9948, hours, {0.2, 0.4, 0.6, 0.91}, strains, 0.03);
  EXPECT_EQ("300 h", run().orientationLabel(9948, P::ISOCHRONOUS_CREEP, 0, 5));
  EXPECT_EQ("1,000 h", run().orientationLabel(9948, P::ISOCHRONOUS_CREEP, 0, 6));
  const double starts[] = {30, 300, 3000, 10000, 30000};
  for (int q = 10; q < 15; ++q)
    EXPECT_EQ(starts[q - 10], run().at(9948, P::CREEP_STRENGTH, q, 0).getTemperature(0)) << q;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(9948, P::CREEP_STRENGTH, 14, 0).getEquationType());
}

}  // namespace

// The last carbide class (zDefineCarbidesP06): the titanium solid solution
// and Ti2SnC, a separator, the zirconium M2AX phases and the zirconium
// aluminium carbides with their derived sets and room-temperature
// resistivity pairs.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCarbides.h"

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

constexpr long TISIAL = 218, TI2SNC = 219, ZR2PBC = 220, ZR2SNC = 221, ZR3AL3C5 = 222, ZR2ALSI = 223, ZR3ALSI = 224;
const Carbides& run() {
  static const Carbides c(6, 6, 270, 8);
  return c;
}
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(CarbidesP06_ZirconiumTernaries, EightRecordsWithOneSeparator) {
  expectRecords(run(), 8, {3},
                {{1, TISIAL, 4, 1}, {2, TI2SNC, 4, 0}, {4, ZR2PBC, 4, 0}, {5, ZR2SNC, 4, 0}, {6, ZR3AL3C5, 9, 0},
                 {7, ZR2ALSI, 9, 2}, {8, ZR3ALSI, 9, 2}},
                43, 5);
  expectIdentity(run().byId(ZR2ALSI), {ZR2ALSI, "CC(Zr2[Al(Si)]4C5)CC", "", "", "Zr Al Si C", {{39, 2}, {12, 2}, {13, 2}, {5, 5}}, 0});
  expectIdentity(run().byId(ZR2PBC), {ZR2PBC, "CC(Zr2PbC)CC", "", "", "Zr Pb C", {{39, 2}, {81, 1}, {5, 1}}, 0});
  // The solid solution is described by its atom fractions alone.
  const Material& solution = run().byId(TISIAL);
  int count = 4, elements[] = {21, 13, 12, 5};
  double atoms[] = {3, 0.5, 0.5, 2};
  EXPECT_EQ(str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms)), str(solution.getComposition()));
  EXPECT_EQ(0.0, solution.getMolecularWeight());
  EXPECT_EQ("Ti Si Al C", str(solution.getElementFamily()));
  for (long uid : {TI2SNC, ZR2PBC, ZR2SNC})
    for (int p : {P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::ELASTIC_MODULUS}) EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
}

// Expansion from one coefficient or a measured curve: zero at 293 K, the
// slope and secant, the density from the room-temperature value; the
// single-coefficient phases' notes carry their error figure.
TEST(CarbidesP06_ZirconiumTernaries, ExpansionAndDensity) {
  struct Expansion {
    long uid;
    double to;
    double mteSlack;  // the measured curves' mean coefficient is a fit of the secant
  };
  for (const Expansion& s : {Expansion{TI2SNC, 1273.16, 1e-3}, Expansion{ZR2PBC, 1273.16, 1e-3}, Expansion{ZR2SNC, 1273.16, 1e-3},
                             Expansion{ZR3AL3C5, 1200, 1e-3}, Expansion{ZR2ALSI, 1573.16, 0.05}, Expansion{ZR3ALSI, 1573.16, 1e-3}}) {
    SCOPED_TRACE(s.uid);
    EXPECT_NEAR(0.0, value(s.uid, P::DL_L, 0, -1, 293), 1e-7);
    EXPECT_EQ(293.0, run().at(s.uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(s.uid, P::CTE, 0).getRefTemperatureK());
    const double rho0 = value(s.uid, P::DENSITY, 0, -1, 293);
    for (double x : {600.0, 1000.0, s.to}) {
      const double e = value(s.uid, P::DL_L, 0, -1, x), h = 1.0;
      const double slope = (e - value(s.uid, P::DL_L, 0, -1, x - h)) / h;
      EXPECT_NEAR(slope, value(s.uid, P::CTE, 0, -1, x - h / 2), 2e-3 * slope) << x;
      EXPECT_NEAR(e / (x - 293), value(s.uid, P::MTE, 0, -1, x), s.mteSlack * e / (x - 293)) << x;
      EXPECT_NEAR(rho0 / std::pow(1 + e, 3), value(s.uid, P::DENSITY, 0, -1, x), 3e-4 * rho0) << x;
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(s.uid, P::DENSITY, 0).note));
  }
  EXPECT_EQ("2% error", str(run().at(TI2SNC, P::DL_L, 0).note));
  EXPECT_EQ("3% error, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(run().at(ZR2SNC, P::CTE, 0).note));
  EXPECT_EQ(str(run().at(ZR3AL3C5, P::DL_L, 0).note), str(run().at(ZR3AL3C5, P::MTE, 0).note));
  EXPECT_EQ(str(run().at(ZR2ALSI, P::DL_L, 0).note), str(run().at(ZR2ALSI, P::CTE, 0).note));
}

// The zirconium aluminium carbides' transport and electrical sets: specific
// heat the heat capacity over the molecular weight, diffusivity
// k / (4.184 cp rho) citing the Zr3Al3C5 study, the resistivity pairs
// single values at orientation 0; the solid solution's moduli keep
// E = 2 G (1 + v) and the bulk modulus.
TEST(CarbidesP06_ZirconiumTernaries, DerivedAndPairedSets) {
  for (long uid : {ZR3AL3C5, ZR2ALSI, ZR3ALSI}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
    const double hi = run().at(uid, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(2);
    for (double x : {300.0, 640.0, 900.0, hi - 10}) {
      const double k = value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, x), cp = value(uid, P::SPECIFIC_HEAT, 0, -1, x);
      const double d = k / (4.184 * cp * value(uid, P::DENSITY, 0, -1, x));
      EXPECT_NEAR(d, value(uid, P::THERMAL_DIFFUSIVITY, 0, 0, x), 0.01 * d) << x;
    }
    EXPECT_EQ(str(ReferencesCarbides::ZR3AL3C5_BULK_JACS_2007), str(run().at(uid, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
    EXPECT_EQ(run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0), run().orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
  }
  EXPECT_EQ(646.0, run().at(ZR2ALSI, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(1));
  EXPECT_EQ(616.0, run().at(ZR3ALSI, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(1));
  EXPECT_NE(str(run().at(ZR3AL3C5, P::THERMAL_CONDUCTIVITY, 0, 0).note), str(run().at(ZR3AL3C5, P::HEAT_CAPACITY, 0).note));
  for (long uid : {ZR2ALSI, ZR3ALSI}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    expectResistivityPair(r, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), false);
    EXPECT_TRUE(r.isSinglePointData());
    EXPECT_EQ("hot-pressed", run().orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(1846.0, run().at(uid, P::ELASTIC_MODULUS, 0).getTemperature(1));
    EXPECT_EQ(str(ReferencesCarbides::ZR_AL_SI_C_CERAMICS_JACS_2009), str(r.getReference()));
  }
  EXPECT_NEAR(1.36e-6, value(ZR2ALSI, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e-12);
  EXPECT_NEAR(8.6e-7, value(ZR3ALSI, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15), 1e-12);
  for (double x : {300.0, 900.0, 1590.0}) {
    const double e = value(TISIAL, P::ELASTIC_MODULUS, 0, -1, x), g = value(TISIAL, P::SHEAR_MODULUS, 0, -1, x);
    EXPECT_NEAR(e / (2 * g) - 1, value(TISIAL, P::POISSONS_RATIO, 0, -1, x), 2e-3) << x;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), value(TISIAL, P::BULK_MODULUS, 0, -1, x), 2e-3 * e) << x;
  }
  EXPECT_EQ(str(run().at(TISIAL, P::DENSITY, 0).note) + ", measured by resonant ultrasonic spectroscopy",
            str(run().at(TISIAL, P::BULK_MODULUS, 0).note));
}

}  // namespace

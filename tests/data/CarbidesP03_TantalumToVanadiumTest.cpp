// The tantalum to vanadium carbides (zDefineCarbidesP03): seven records in
// three groups, TaC's expansion per carbon content and its tested
// specimens' compositions, the subcarbides' expansion per structure and
// axis, and TiC's data per processing route with its resistivity pairs.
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

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

constexpr long TAC = 201, TA2C = 202, TIC = 203, V2C = 204;
const Carbides& run() {
  static const Carbides c(3, 3, 170, 7);
  return c;
}
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(CarbidesP03_TantalumToVanadium, SevenRecordsInThreeGroups) {
  expectRecords(run(), 7, {1, 4, 6}, {{2, TAC, 25, 3}, {3, TA2C, 12, 0}, {5, TIC, 26, 0}, {7, V2C, 25, 0}}, 88, 3);
  expectIdentity(run().byId(TA2C), {TA2C, "CC(Ta2C)CC", "ditantalum carbide", "tantalum carbide", "Ta C", {{72, 2}, {5, 1}}, 3600});
  expectIdentity(run().byId(TIC), {TIC, "TiC", "titanium carbide", "titanium carbide", "Ti C", {{21, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(V2C), {V2C, "CC(V2C)CC", "divanadium carbide", "vanadium carbide", "V C", {{22, 2}, {5, 1}}, 0});
  EXPECT_EQ(0.0, run().byId(TAC).getTmp());
}

// TaC's single values and elastic curve carry the TaC0.99 specimen, its
// pulse-heated resistivity the weight analysis; the shear and bulk moduli
// follow from E and v.
TEST(CarbidesP03_TantalumToVanadium, TantalumCarbideSpecimens) {
  int count = 2, elements[] = {72, 5};
  double atoms[] = {1, 0.99};
  const std::string c1 = str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
  for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::ELASTIC_MODULUS}) {
    EXPECT_EQ(c1, str(run().at(TAC, p, 0).getComposition())) << p;
    EXPECT_EQ(p != P::ELASTIC_MODULUS, run().at(TAC, p, 0).isSinglePointData()) << p;
  }
  count = 2;
  double wt[] = {78.1, 22.4};
  const std::string c2 = str(CompoStr::getCompoStr_from_wt(atomicWeights(), &count, elements, wt));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(c2, str(run().at(TAC, p, 0, 0).getComposition())) << p;
    EXPECT_EQ("", str(run().at(TAC, p, 0, 1).getComposition())) << p;
  }
  const double nu = value(TAC, P::POISSONS_RATIO, 0, -1, 293.15), g = value(TAC, P::SHEAR_MODULUS, 0, -1, 293.15);
  const double e = 2 * g * (1 + nu);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(TAC, P::BULK_MODULUS, 0, -1, 293.15), 1e-6 * e);
  EXPECT_NEAR(e, value(TAC, P::ELASTIC_MODULUS, 0, -1, 293), 0.002 * e);
  // Four carbon contents for the expansion, two of them for the density.
  const char* const labels[] = {"CC(TaC0.997)CC", "CC(TaC0.97)CC", "CC(TaC0.912)CC", "CC(TaC0.789)CC"};
  for (int o = 0; o < 4; ++o) {
    for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(labels[o], run().orientationLabel(TAC, p, 0, o)) << p;
    EXPECT_EQ(o < 2, run().find(TAC, P::DENSITY, 0, o) != nullptr) << o;
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TAC, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TIC, P::SPECIFIC_HEAT, 1));
}

// Each polycrystal set is the mean of its axes; the coefficients are the
// slope and the secant of the expansion, 0 at 293 K; each density follows
// its structure's expansion.
TEST(CarbidesP03_TantalumToVanadium, ExpansionByStructureAndAxis) {
  struct Structure {
    long uid;
    int phase;
    std::vector<double> weights;  // of orientations 1, 2, ...
    double to;
  };
  const Structure structures[] = {{TA2C, 0, {2, 1}, 1300}, {V2C, 0, {2, 1}, 876}, {V2C, 1, {1, 1, 1}, 1300}};
  for (const Structure& s : structures) {
    SCOPED_TRACE(std::to_string(s.uid) + " phase " + std::to_string(s.phase));
    for (double x : {500.0, 850.0}) {
      double mean = 0, sum = 0;
      for (size_t o = 0; o < s.weights.size(); ++o) {
        mean += s.weights[o] * value(s.uid, P::DL_L, s.phase, (int)o + 1, x);
        sum += s.weights[o];
      }
      EXPECT_NEAR(mean / sum, value(s.uid, P::DL_L, s.phase, 0, x), 1e-3 * std::fabs(mean / sum)) << x;
    }
  }
  EXPECT_EQ("orthorhombic", run().phaseLabel(V2C, P::CTE, 1));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(V2C, P::MTE, 1, 2));
  EXPECT_EQ(nullptr, run().find(V2C, P::DL_L, 0, 3));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(V2C, P::DENSITY, 0));
  struct Density {
    long uid;
    int orientation;  // of the density
    int phase, expansion;
    double to;
  };
  for (const Density& d : {Density{TAC, 0, 0, 0, 1273.16}, Density{TAC, 1, 0, 1, 3293.16}, Density{TA2C, 0, 0, 0, 1300},
                           Density{V2C, 0, 0, 0, 876}, Density{V2C, 1, 1, 0, 1300}}) {
    SCOPED_TRACE(std::to_string(d.uid) + " " + std::to_string(d.orientation));
    const double rho0 = value(d.uid, P::DENSITY, 0, d.orientation, 293);
    for (double x : {600.0, d.to}) {
      const double e = value(d.uid, P::DL_L, d.phase, d.expansion, x);
      EXPECT_NEAR(rho0 / std::pow(1 + e, 3), value(d.uid, P::DENSITY, 0, d.orientation, x), 3e-4 * rho0) << x;
      const double h = 1.0, slope = (value(d.uid, P::DL_L, d.phase, d.expansion, x) -
                                     value(d.uid, P::DL_L, d.phase, d.expansion, x - h)) / h;
      EXPECT_NEAR(slope, value(d.uid, P::CTE, d.phase, d.expansion, x - h / 2), 2e-3 * slope) << x;
      EXPECT_NEAR(e / (x - 293), value(d.uid, P::MTE, d.phase, d.expansion, x), 1e-3 * slope) << x;
    }
  }
  EXPECT_EQ("hexagonal", run().orientationLabel(V2C, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(V2C, P::DENSITY, 0, 1));
}

// The subcarbides' Bureau of Mines fits carry their formula weight; TaC's
// and TiC's polynomial specific heats divide by it, solid and melt.
TEST(CarbidesP03_TantalumToVanadium, SpecificHeatsFollowTheirHeatCapacities) {
  for (long uid : {TA2C, V2C})
    BoridesTest::expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0),
                                         run().at(uid, P::SPECIFIC_HEAT, 0));
  for (long uid : {TAC, TIC})
    for (int phase : {0, 1}) {
      SCOPED_TRACE(std::to_string(uid) + " phase " + std::to_string(phase));
      expectSpecificHeatOfCurve(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, phase),
                                run().at(uid, P::SPECIFIC_HEAT, phase));
    }
  // The melts start where the solids end.
  EXPECT_EQ(4273.0, run().at(TAC, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(3290.0, run().at(TIC, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(3290.0, run().at(TIC, P::HEAT_CAPACITY, 0).getTemperature(3));
}

// The resistivity pairs: identical texts; the pulse-heated and hot-pressed
// sets store the resistivity (the conductivity's note adds the reciprocal),
// the spark-plasma-sintered TiC stores the conductivity's own curve (the
// resistivity's note adds it).
TEST(CarbidesP03_TantalumToVanadium, ResistivityPairsShareTheirTexts) {
  struct Pair {
    long uid;
    int orientation;
    bool storesConductivity;
  };
  for (const Pair& c : {Pair{TAC, 0, false}, Pair{TAC, 1, false}, Pair{TIC, 0, false}, Pair{TIC, 1, false},
                        Pair{TIC, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.uid) + " " + std::to_string(c.orientation));
    const BlockOfData& r = run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation);
    const BlockOfData& k = run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation);
    expectResistivityPair(r, k, c.storesConductivity);
    EXPECT_EQ(run().orientationLabel(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation),
              run().orientationLabel(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation));
  }
  EXPECT_EQ(2, run().at(TIC, P::ELECTRICAL_CONDUCTIVITY, 0, 2).getNumOfEqu());
  EXPECT_NEAR(value(TIC, P::ELECTRICAL_RESISTIVITY, 0, 2, 372.999), value(TIC, P::ELECTRICAL_RESISTIVITY, 0, 2, 373.001),
              1e-3 * value(TIC, P::ELECTRICAL_RESISTIVITY, 0, 2, 373));
  // The sintered TiC's labels: its processing route, its study as the
  // Seebeck set's phase.
  const std::string sps = run().orientationLabel(TIC, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_EQ(0u, sps.find(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()) + ", 94.3% dense, "));
  EXPECT_EQ(sps, run().orientationLabel(TIC, P::THERMAL_DIFFUSIVITY, 0, 1));
  EXPECT_EQ(sps, run().orientationLabel(TIC, P::ELECTRICAL_RESISTIVITY, 0, 2));
  EXPECT_EQ(sps.substr(sps.rfind(", ") + 2), run().phaseLabel(TIC, P::SEEBECK_COEFF, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TIC, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(str(run().at(TIC, P::THERMAL_CONDUCTIVITY, 0, 1).note), str(run().at(TIC, P::SEEBECK_COEFF, 0, 0).note));
  EXPECT_LT(value(TIC, P::SEEBECK_COEFF, 0, 0, 600), 0.0);
}

// TiC's elastic sets: the moduli of one specimen start at 0 K, the bulk
// modulus follows from them; versions and the ranges that stand apart.
TEST(CarbidesP03_TantalumToVanadium, TitaniumCarbideElasticSetsAndVersions) {
  for (double x : {20.0, 150.0, 290.0}) {
    const double g = value(TIC, P::SHEAR_MODULUS, 0, -1, x), nu = value(TIC, P::POISSONS_RATIO, 0, -1, x);
    EXPECT_NEAR(2 * g * (1 + nu) / (3 * (1 - 2 * nu)), value(TIC, P::BULK_MODULUS, 0, -1, x), 1e-3 * g) << x;
  }
  EXPECT_EQ(str(run().at(TIC, P::SHEAR_MODULUS, 0).getComposition()), str(run().at(TIC, P::POISSONS_RATIO, 0).getComposition()));
  EXPECT_EQ("", str(run().at(TIC, P::BULK_MODULUS, 0).getComposition()));
  EXPECT_NE(str(run().at(TIC, P::ELASTIC_MODULUS, 0).getComposition()), str(run().at(TIC, P::SHEAR_MODULUS, 0).getComposition()));
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectVersionsAndRanges(run(), {
      {TAC, P::DENSITY, 0, 0, def + " 988", 293, 1273.16},
      {TAC, P::HEMI_TOTAL_EMISSIVITY, 0, 0, "976", 394, 1398.16},
      {TAC, P::ELASTIC_MODULUS, 0, -1, def, 293, 2373.16},
      {TIC, P::HEMI_TOTAL_EMISSIVITY, 0, 0, "976", 398, 1333.16},
      {TIC, P::NORMAL_TOTAL_EMISSIVITY, 0, 1, "978", 2100, 2700},
      {TIC, P::NORMAL_TOTAL_EMISSIVITY, 0, 0, def, 800, 2840},
      {TIC, P::SEEBECK_COEFF, 0, 0, "978", 293, 923.16},
      {TIC, P::SHEAR_MODULUS, 0, -1, def, 0, 298.16},
      {TIC, P::BULK_MODULUS, 0, -1, def, 0, 298.16},
      {TIC, P::ELASTIC_MODULUS, 0, -1, def, 273, 1823.16},
      {V2C, P::DL_L, 0, 1, def, 293, 876},
      {V2C, P::SPECIFIC_HEAT, 0, -1, def, 293, 1800.16},
  });
  EXPECT_EQ(75.0, run().at(TIC, P::BULK_MODULUS, 0).getTemperature(1));
}

}  // namespace

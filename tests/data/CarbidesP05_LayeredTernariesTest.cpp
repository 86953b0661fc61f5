// The layered niobium and titanium ternary carbides (zDefineCarbidesP05):
// ten records opened by the tungsten group's separator, the M2AlC phases'
// sets from one study with their resistivity pairs from 4 K, Ti3SiC2's
// expansion per axis and its tensile sets, and the elastic-only records.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

// Seven ids for ten records; the three separators checked below fill the other places.
constexpr long NB2ALC = 211, NB2SNC = 212, TINBALC = 213, TI2ALC = 214, TI3ALC2 = 215, TI3SIC2 = 216, TI3GEC2 = 217;
// Built on first use and then shared by the tests here, which is why it is handed out as const.
const Carbides& run() {
  static const Carbides c(5, 5, 250, 10);
  return c;
}
// The property goes in twice, to find the set and to evaluate it. Orientation -1 picks the
// phase-level set, 0 and up an orientation under the phase.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(CarbidesP05_LayeredTernaries, TenRecordsOpenedByTheTungstenSeparator) {
  // Places 1, 4 and 6 hold separators, so the materials must sit at 2, 3, 5 and 7 to 10.
  std::vector<std::pair<int, const char*>> separators = {{1, "W C"}, {4, "C"}, {6, "C"}};
  BoridesTest::expectRecords(run(), 10, separators,
                             {{2, NB2ALC, 10, 0}, {3, NB2SNC, 8, 0}, {5, TINBALC, 10, 0}, {7, TI2ALC, 10, 0},
                              {8, TI3ALC2, 4, 1}, {9, TI3SIC2, 20, 0}, {10, TI3GEC2, 4, 1}},
                             66, 2);
  // Elements are given as atomic number less one: {40, 2} is two niobium atoms (41), {12, 1} one
  // aluminium (13) and {5, 1} one carbon (6).
  expectIdentity(run().byId(NB2ALC), {NB2ALC, "CC(Nb2AlC)CC", "", "", "Nb Al C", {{40, 2}, {12, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(TI3GEC2), {TI3GEC2, "CC(Ti3GeC2)CC", "", "", "Ti Ge C", {{21, 3}, {31, 1}, {5, 2}}, 0});
  // The mixed phase's weight analysis carries its molecular weight.
  const Material& mixed = run().byId(TINBALC);
  // The four weight percentages add up to 100, and the molecular weight follows them as text.
  EXPECT_EQ("26.6 Ti, 51.7 Nb, 15 Al, 6.7 C (wt %)" + str(CompoStr::getMolecularWeightStringWithLeadComma("179.77")),
            str(mixed.getComposition()));
  // The same weight must also come back as a number. It is one atom each of Ti, Nb, Al and C:
  // 47.87 + 92.91 + 26.98 + 12.01 = 179.77.
  EXPECT_DOUBLE_EQ(179.77, mixed.getMolecularWeight());
  EXPECT_EQ("Nb Ti Al C", str(mixed.getElementFamily()));
  const BlockOfData& rho = run().at(TI3ALC2, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// The M2AlC phases: each expansion from its own range, zero at 293 K, its
// slope, secant and density derived from it; resistivity pairs from 4 K
// with the residual value up to the inner breakpoint; heat capacity and
// specific heat; the diffusivity from the conductivity, specific heat and
// density.
TEST(CarbidesP05_LayeredTernaries, AluminiumCarbidesFollowTheirExpansion) {
  // Temperatures in kelvin: the expansion's range, and the breakpoint where the resistivity leaves
  // its residual value. Nb2SnC's 0 is never read, since the loop moves on before the resistivity
  // checks.
  struct Phase {
    long uid;
    double lo, hi, inner;
  };
  for (const Phase& s : {Phase{NB2ALC, 150, 1200, 45}, Phase{TINBALC, 100, 1200, 65}, Phase{TI2ALC, 150, 1300, 45},
                         Phase{NB2SNC, 293, 1273.16, 0}}) {
    SCOPED_TRACE(s.uid);
    EXPECT_NEAR(0.0, value(s.uid, P::DL_L, 0, -1, 293), 1e-8);
    EXPECT_EQ(293.0, run().at(s.uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(s.lo, run().at(s.uid, P::DENSITY, 0).getTemperature(0));
    const double rho0 = value(s.uid, P::DENSITY, 0, -1, 293);
    // Starting 20 K above the lower end keeps x - h inside the range and, for Nb2SnC, keeps x -
    // 293 from being zero. Below 293 K the expansion and x - 293 are both negative, so the secant
    // stays positive.
    for (double x : {s.lo + 20, 700.0, s.hi}) {
      const double e = value(s.uid, P::DL_L, 0, -1, x), h = 1.0;
      // A backward difference needs no point above the range, even at its upper end. It estimates
      // the slope midway between its two points, hence the comparison at x - h / 2.
      const double slope = (e - value(s.uid, P::DL_L, 0, -1, x - h)) / h;
      EXPECT_NEAR(slope, value(s.uid, P::CTE, 0, -1, x - h / 2), 2e-3 * slope) << x;
      EXPECT_NEAR(e / (x - 293), value(s.uid, P::MTE, 0, -1, x), 2e-3 * slope) << x;
      // Mass is constant while all three dimensions grow by 1 + e: an expansion of 0.01 divides
      // the density by 1.0303.
      EXPECT_NEAR(rho0 / std::pow(1 + e, 3), value(s.uid, P::DENSITY, 0, -1, x), 3e-4 * rho0) << x;
    }
    expectSpecificHeatOfCurve(run().byId(s.uid), run().at(s.uid, P::HEAT_CAPACITY, 0), run().at(s.uid, P::SPECIFIC_HEAT, 0));
    // Nb2SnC keeps its conductivity and diffusivity at phase level; the other three keep them at
    // orientation 0.
    const int o = s.uid == NB2SNC ? -1 : 0;
    for (double x : {300.0, 700.0, 1190.0}) {
      const double k = value(s.uid, P::THERMAL_CONDUCTIVITY, 0, o, x), cp = value(s.uid, P::SPECIFIC_HEAT, 0, -1, x);
      // The factor 4.184 turns the specific heat from calories into joules to match the
      // conductivity's watts.
      const double d = k / (4.184 * cp * value(s.uid, P::DENSITY, 0, -1, x));
      EXPECT_NEAR(d, value(s.uid, P::THERMAL_DIFFUSIVITY, 0, o, x), 0.01 * d) << x;
    }
    if (s.uid == NB2SNC) continue;
    const BlockOfData& r = run().at(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    expectResistivityPair(r, run().at(s.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), false);
    EXPECT_EQ("HIPed", run().orientationLabel(s.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ("HIPed", run().orientationLabel(s.uid, P::THERMAL_DIFFUSIVITY, 0, 0));
    EXPECT_EQ(4.0, r.getTemperature(0));
    EXPECT_EQ(s.inner, r.getTemperature(1));
    // Equal values at both ends of the first segment, then a higher one at 300 K, show the plateau
    // followed by the metallic rise.
    EXPECT_NEAR(value(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 4), value(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, s.inner), 1e-12);
    EXPECT_LT(value(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, s.inner), value(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 300));
    // The processing text opens every note of the record.
    const std::string base = str(run().at(s.uid, P::DL_L, 0).note);
    // The shared text ends where the expansion's own remark on averaging begins. Without that
    // remark the whole note would become the expected opening.
    const std::string head = base.substr(0, base.find(", average of heating"));
    for (int p : {P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::ELECTRICAL_RESISTIVITY})
      EXPECT_EQ(0u, str(run().at(s.uid, p, 0, p == P::THERMAL_CONDUCTIVITY || p == P::ELECTRICAL_RESISTIVITY ? 0 : -1).note).find(head)) << p;
  }
  // Checked outside the loop because Nb2SnC leaves it before the note checks.
  EXPECT_EQ("3% error, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(run().at(NB2SNC, P::MTE, 0).note));
}

// Ti3SiC2: expansion per axis with no phase-level set, the polycrystal the
// mean of the axes, one density; the tensile set alone carries the strain
// rate.  The elastic records keep E = 2 G (1 + v) and the bulk modulus.
TEST(CarbidesP05_LayeredTernaries, TitaniumSiliconCarbideAndTheElasticSets) {
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(TI3SIC2, p, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(TI3SIC2, p, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(TI3SIC2, p, 0, 1));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(TI3SIC2, p, 0, 2));
    EXPECT_EQ(nullptr, run().find(TI3SIC2, p, 0, 3));
  }
  EXPECT_EQ(nullptr, run().find(TI3SIC2, P::DENSITY, 0, 0));
  for (double x : {500.0, 1200.0}) {
    // A hexagonal crystal has two equivalent a directions and one c: axis expansions of 0.009 and
    // 0.012 average to 0.010.
    const double mean = (2 * value(TI3SIC2, P::DL_L, 0, 1, x) + value(TI3SIC2, P::DL_L, 0, 2, x)) / 3;
    EXPECT_NEAR(mean, value(TI3SIC2, P::DL_L, 0, 0, x), 1e-3 * mean) << x;
    for (int o = 0; o < 3; ++o)
      EXPECT_NEAR(value(TI3SIC2, P::DL_L, 0, o, x) / (x - 293), value(TI3SIC2, P::MTE, 0, o, x), 0.02 * value(TI3SIC2, P::MTE, 0, o, x));
    // The single density follows the polycrystal's expansion, orientation 0, not either axis.
    const double rho0 = value(TI3SIC2, P::DENSITY, 0, -1, 293);
    EXPECT_NEAR(rho0 / std::pow(1 + value(TI3SIC2, P::DL_L, 0, 0, x), 3), value(TI3SIC2, P::DENSITY, 0, -1, x), 3e-4 * rho0);
  }
  expectSpecificHeatOfCurve(run().byId(TI3SIC2), run().at(TI3SIC2, P::HEAT_CAPACITY, 0), run().at(TI3SIC2, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(75.0, run().at(TI3SIC2, P::SPECIFIC_HEAT, 0).getTemperature(0));
  const BlockOfData& tension = run().at(TI3SIC2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  const BlockOfData& bending = run().at(TI3SIC2, P::ULTIMATE_TENSILE_STRENGTH, 0, 1);
  EXPECT_DOUBLE_EQ(0.000137, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // 1e10 is what the field holds when a set carries no strain rate.
  EXPECT_EQ(1e10, bending.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The label writes 1.37 times ten to the minus four, the same rate as the number 0.000137 above.
  EXPECT_EQ("EE(1.37^-4)EE/s strain rate", run().orientationLabel(TI3SIC2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(1573.16, tension.getTemperature(2));
  EXPECT_DOUBLE_EQ(1373.16, bending.getTemperature(1));
  EXPECT_NE(std::string::npos, str(bending.note).find(", " + str(UserLabels::getCrossHeadSpeedNote(0.5)) + ", samples were "));
  EXPECT_GT(value(TI3SIC2, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 293), value(TI3SIC2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  // The bulk modulus has its own upper limit, hiB, because Ti3AlC2's stops at 300 K.
  struct Elastic {
    long uid;
    double lo, hi, hiB;
  };
  for (const Elastic& s : {Elastic{TI3ALC2, 125, 1600, 300}, Elastic{TI3SIC2, 125, 1500, 1500}, Elastic{TI3GEC2, 293, 1300, 1300}}) {
    SCOPED_TRACE(s.uid);
    EXPECT_EQ(s.hiB, run().at(s.uid, P::BULK_MODULUS, 0).getTemperature(1));
    EXPECT_EQ(s.lo, run().at(s.uid, P::POISSONS_RATIO, 0).getTemperature(0));
    // Samples stay within the bulk modulus's range, one kelvin inside each end: 126, 212.5 and 299
    // K for Ti3AlC2.
    for (double x : {s.lo + 1, (s.lo + s.hiB) / 2, s.hiB - 1}) {
      const double e = value(s.uid, P::ELASTIC_MODULUS, 0, -1, x), g = value(s.uid, P::SHEAR_MODULUS, 0, -1, x);
      // Poisson's ratio and the bulk modulus both come from E and G. With E = 340 and G = 142, v
      // is 340 / 284 - 1 = 0.197 and B is 48280 / 258 = 187. The second formula needs E below 3 G.
      EXPECT_NEAR(e / (2 * g) - 1, value(s.uid, P::POISSONS_RATIO, 0, -1, x), 2e-3) << x;
      EXPECT_NEAR(e * g / (3 * (3 * g - e)), value(s.uid, P::BULK_MODULUS, 0, -1, x), 2e-3 * e) << x;
    }
    for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      EXPECT_EQ(str(run().at(s.uid, P::ELASTIC_MODULUS, 0).note), str(run().at(s.uid, p, 0).note)) << p;
  }
  EXPECT_EQ(str(run().at(TI3GEC2, P::DENSITY, 0).note) + ", measured by resonant ultrasonic spectroscopy",
            str(run().at(TI3GEC2, P::ELASTIC_MODULUS, 0).note));
}

}  // namespace

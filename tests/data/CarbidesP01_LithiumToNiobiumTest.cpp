// The lithium to niobium carbides (zDefineCarbidesP01): seventeen records in
// six groups, the Bureau of Mines fits with their specific heats, Mo2C's
// expansion per crystal structure and axis, and NbC's data per tested
// specimen with their compositions and resistivity pairs.
#include <cmath>
#include <string>
#include <utility>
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

// Unique IDs in the order of the records, which is not numeric: Mo2C (190) follows MoC (15961).
constexpr long LI2C2 = 15931, MGC2 = 15938, MG2C3 = 15939, MN3C = 15732, MN7C3 = 15949, MN15C4 = 15950, MN23C6 = 15951,
               MOC = 15961, MO2C = 190, NA2C2 = 15982, NBC = 191;
const Carbides& run() {
  // Built on the first call and then shared by every test here, which read it through a const
  // reference. The last argument is the record count that the first test expects.
  static const Carbides c(1, 1, 100, 17);
  return c;
}
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(CarbidesP01_LithiumToNiobium, SeventeenRecordsInSixGroups) {
  // The six positions in the first list are those missing from the table: 6 + 11 rows make 17
  // records. The closing 92 and 21 are the sums of the rows' third and fourth columns and must
  // follow any change to them.
  expectRecords(run(), 17, {1, 3, 6, 11, 14, 16},
                {{2, LI2C2, 2, 1},  {4, MGC2, 2, 0},    {5, MG2C3, 2, 0},  {7, MN3C, 2, 0},  {8, MN7C3, 2, 0},
                 {9, MN15C4, 2, 0}, {10, MN23C6, 2, 0}, {12, MOC, 3, 0},   {13, MO2C, 29, 0}, {15, NA2C2, 2, 0},
                 {17, NBC, 44, 20}},
                92, 21);
  for (long uid : {LI2C2, MGC2, MG2C3, MN3C, MN7C3, MN15C4, MN23C6, MOC, MO2C, NA2C2, NBC})
    EXPECT_EQ(uid == LI2C2 ? 725.0 : uid == MO2C ? 2795.0 : 0.0, run().byId(uid).getTmp()) << uid;
  // Element numbers are one below the atomic number, so sodium (11) is 10 and carbon (6) is 5.
  expectIdentity(run().byId(NA2C2), {NA2C2, "CC(Na2C2)CC", "disodium dicarbide",
                                     "disodium acetylite disodium carbide disodium dicarbide", "Na C", {{10, 2}, {5, 2}}, 0});
  expectIdentity(run().byId(NBC), {NBC, "NbC", "niobium carbide", "niobium carbide", "Nb C", {{40, 1}, {5, 1}}, 0});
}

TEST(CarbidesP01_LithiumToNiobium, HeatCapacityFitsCarryTheMolecularWeight) {
  // Mo2C and NbC are left out of this list and checked at the end of the test instead, by dividing
  // heat capacity by specific heat, which must give the molar mass within 0.2 %.
  for (long uid : {LI2C2, MGC2, MG2C3, MN3C, MN7C3, MN15C4, MN23C6, MOC, NA2C2}) {
    SCOPED_TRACE(uid);
    BoridesTest::expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0),
                                         run().at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ("970", str(run().at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(2, run().at(MN3C, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_DOUBLE_EQ(1.3, value(LI2C2, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("988", str(run().at(LI2C2, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(run().at(LI2C2, P::DENSITY, 0).note));
  for (long uid : {MO2C, NBC}) {
    const double mw = run().byId(uid).getMolecularWeight();
    for (double x : {400.0, 900.0, 1800.0})
      EXPECT_NEAR(mw, value(uid, P::HEAT_CAPACITY, 0, -1, x) / value(uid, P::SPECIFIC_HEAT, 0, -1, x), 0.002 * mw) << uid;
  }
}

// Mo2C: phase 0 hexagonal with three orientations, phase 1 orthorhombic with
// four; each polycrystal set is the mean of its axes.
TEST(CarbidesP01_LithiumToNiobium, MolybdenumCarbideByStructureAndAxis) {
  EXPECT_EQ("hexagonal", run().phaseLabel(MO2C, P::DL_L, 0));
  EXPECT_EQ("orthorhombic", run().phaseLabel(MO2C, P::MTE, 1));
  // Orientation 0 is the polycrystal and the axes follow it. The hexagonal form needs only a and
  // c, so its last index is 2, while the orthorhombic form runs to 3.
  EXPECT_EQ(nullptr, run().find(MO2C, P::DL_L, 0, 3));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(MO2C, P::CTE, 1, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(MO2C, P::CTE, 1, 3));
  for (double x : {600.0, 1100.0}) {
    const double a = value(MO2C, P::DL_L, 0, 1, x), c = value(MO2C, P::DL_L, 0, 2, x);
    // The hexagonal cell has two equivalent a directions for each c, hence the weight of 2. With a
    // = 0.003 and c = 0.006 the mean is 0.004.
    EXPECT_NEAR((2 * a + c) / 3, value(MO2C, P::DL_L, 0, 0, x), 1e-3 * std::fabs(a));
    const double oa = value(MO2C, P::DL_L, 1, 1, x), ob = value(MO2C, P::DL_L, 1, 2, x), oc = value(MO2C, P::DL_L, 1, 3, x);
    EXPECT_NEAR((oa + ob + oc) / 3, value(MO2C, P::DL_L, 1, 0, x), 1e-3 * std::fabs(oa));
  }
  for (int phase : {0, 1})
    for (int o = 0; o < (phase == 0 ? 3 : 4); ++o) {
      EXPECT_NEAR(0.0, value(MO2C, P::DL_L, phase, o, 293), 1e-8);
      // Expansion is counted from 293 K, where the mean coefficient as a quotient would be 0 / 0.
      // Its limit is the slope, so both coefficients must agree there for every axis.
      EXPECT_NEAR(value(MO2C, P::CTE, phase, o, 293), value(MO2C, P::MTE, phase, o, 293), 2e-9);
    }
  // The orthorhombic polycrystal's mean coefficient cites the axes' source.
  EXPECT_EQ(str(run().at(MO2C, P::MTE, 1, 1).getReference()), str(run().at(MO2C, P::MTE, 1, 0).getReference()));
  EXPECT_NE(str(run().at(MO2C, P::DL_L, 1, 1).getReference()), str(run().at(MO2C, P::DL_L, 1, 0).getReference()));
  // For the density the crystal structure is named by the orientation, not by the phase as in the
  // expansion sets.
  EXPECT_EQ("hexagonal", run().orientationLabel(MO2C, P::DENSITY, 0, 0));
  EXPECT_EQ("hot-pressed", run().orientationLabel(MO2C, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  const BlockOfData& r = run().at(MO2C, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, run().at(MO2C, P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
  EXPECT_EQ(3, r.getNumOfEqu());
}

// NbC: each property numbers its own specimens; the specimens' analyses go
// with their sets, the sintered specimens' resistivities come in pairs.
TEST(CarbidesP01_LithiumToNiobium, NiobiumCarbideSpecimens) {
  const char* const expansion[] = {"NbC", "CC(NbC0.969)CC", "CC(NbC0.924)CC", "CC(NbC0.825)CC", "CC(NbC0.766)CC", "CC(NbC0.702)CC"};
  for (int o = 0; o < 6; ++o)
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
      // These four properties share one numbering of the specimens, so a density and its expansion
      // have the same index. Only index 0, the compound itself, has no composition text.
      EXPECT_EQ(expansion[o], run().orientationLabel(NBC, p, 0, o)) << p;
      EXPECT_EQ(o == 0, str(run().at(NBC, p, 0, o).getComposition()).empty()) << p << " " << o;
    }
  EXPECT_EQ("88.6 Nb, 11.1 C, 0.022 N, 0.044 O (wt %)", str(run().at(NBC, P::BULK_MODULUS, 0, 0).getComposition()));
  // Carbon atoms per niobium atom, in the order of the sintered specimens.
  const double carbon[] = {0.908, 0.835, 0.808, 0.759, 0.71};
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The expected text is built with the library's own formatter from Nb (40) and C (5) in the
    // ratio 1 to carbon[i]. Its inputs are passed by non-const pointer and are declared inside the
    // loop, so each specimen starts from fresh values.
    int count = 2, elements[] = {40, 5};
    double atoms[] = {1, carbon[i]};
    const std::string compo = str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
    EXPECT_EQ(compo, str(run().at(NBC, P::THERMAL_CONDUCTIVITY, 0, i + 1).getComposition()));
    // The Seebeck sets start at 0, while conductivity and resistivity start at 1: the 0.908
    // specimen is index 0 here and index 1 there.
    EXPECT_EQ(compo, str(run().at(NBC, P::SEEBECK_COEFF, 0, i).getComposition()));
    const BlockOfData& r = run().at(NBC, P::ELECTRICAL_RESISTIVITY, 0, i + 1);
    const BlockOfData& c = run().at(NBC, P::ELECTRICAL_CONDUCTIVITY, 0, i + 1);
    EXPECT_EQ(compo, str(c.getComposition()));
    EXPECT_TRUE(c.isSinglePointData());
    // Both sets hold the same equation text, so the reciprocal is taken when the conductivity is
    // evaluated. Below, index 1 yields 1 / 8.98e-7, about 1.11e6.
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(str(r.note) + reciprocal, str(c.note));
    EXPECT_NE(std::string::npos, run().orientationLabel(NBC, P::ELECTRICAL_RESISTIVITY, 0, i + 1).find(", sintered"));
    EXPECT_EQ("976", str(c.getAddEditHistoryVersionStr()));
  }
  EXPECT_NEAR(1.0 / 8.98e-7, value(NBC, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-3);
  EXPECT_LT(value(NBC, P::SEEBECK_COEFF, 0, 0, 293.15), 0.0);
  // Index 2 of the elastic set has no shear, bulk or Poisson's data.
  EXPECT_EQ("CC(NbC0.913)CC", run().orientationLabel(NBC, P::ELASTIC_MODULUS, 0, 2));
  // The missing specimen leaves a gap instead of moving the later ones up, so index 3 means the
  // same specimen in all four elastic properties.
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS, P::POISSONS_RATIO}) {
    EXPECT_EQ(nullptr, run().find(NBC, p, 0, 2)) << p;
    // G and K follow E and v of the same specimen.
    for (int o : {0, 1, 3}) EXPECT_TRUE(run().find(NBC, p, 0, o)) << p << " " << o;
  }
  for (int o : {0, 1, 3}) {
    const double e = value(NBC, P::ELASTIC_MODULUS, 0, o, 600), nu = value(NBC, P::POISSONS_RATIO, 0, o, 600);
    EXPECT_NEAR(e / (2 * (1 + nu)), value(NBC, P::SHEAR_MODULUS, 0, o, 600), 0.005 * e) << o;
    // K divides by 1 - 2v and so reacts more strongly to a rounded v than G does, which is matched
    // by the wider tolerance. For v = 0.2, a change of 0.01 moves G by about 0.8 % and K by about
    // 3.4 %.
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(NBC, P::BULK_MODULUS, 0, o, 600), 0.01 * e) << o;
  }
  // The compound's own expansion is that of its quoted density.
  for (double x : {500.0, 850.0}) {
    const double rho0 = value(NBC, P::DENSITY, 0, 0, 293);
    // Mass is constant and volume grows with the cube of length, so the density falls by (1 +
    // dL/L) cubed. A dL/L of 0.004 leaves 0.9881 of the value at 293 K.
    EXPECT_NEAR(rho0 / std::pow(1 + value(NBC, P::DL_L, 0, 0, x), 3), value(NBC, P::DENSITY, 0, 0, x), 1e-4 * rho0);
  }
}

}  // namespace

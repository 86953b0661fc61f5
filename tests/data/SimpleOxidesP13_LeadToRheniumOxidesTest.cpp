// Lead, palladium, praseodymium and rhenium oxides (zDefineSimpleOxidesP13):
// the thirteen records and their counts, the lead monoxide's polymorphs and
// melt, the two-pass pairs, the measured lot of the praseodymium dioxide,
// the constant and split expansion coefficients, and the relations of the
// derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

// Builds one block of oxide records and asserts what a lookup by material, property, phase and
// orientation returns from it. The tests first pin the records, then stored texts, notes and
// breakpoints, and last the arithmetic that ties one curve to another. run() holds the single
// instance, and value() goes through it to turn a stored set into a number at a temperature. The
// tests reach the instance only through a const reference, so their order does not matter. In the
// lookups phase 1 is the melt, and orientation -1 marks a set stored without one.
constexpr long PBO = 5893, PBO2 = 2700, PDO = 2701, PRO2 = 2702, PR2O3 = 2703, PR6O11 = 15746, REO2 = 9772, REO3 = 2704,
               RE2O7 = 9773;
// The records are built on the first call and shared by the tests after that. The last argument
// matches the thirteen positions, 0 to 12, that the loops below walk.
const Oxides& run() { static const Oxides o(13, 13, 320, 13); return o; }
// The property is passed twice, once to find the set and once to tell valueAt how to read it: the
// melt's resistivity and conductivity hold the same curve, yet must come out as reciprocals.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP13_LeadToRheniumOxides, ThirteenRecordsWithTheirCounts) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "Pb P O"}, {3, "Pb Pd O"}, {5, "Pd Pr O"}, {9, "Pr Re O"}};
  // Element numbers are atomic numbers less one, so lead (82) is 81 and oxygen (8) is 7. The two
  // closing numbers count curves and single points: ReO2 has 2 curves, heat capacity and specific
  // heat, and 1 single density.
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {PBO, "PbO", "lead oxide", "lead oxide", "Pb O", {{81, 1}, {7, 1}}, 1159}, 14, 2},
      {2, {PBO2, "CC(PbO2)CC", "lead dioxide", "lead oxide", "Pb O", {{81, 1}, {7, 2}}, 0}, 12, 0},
      {4, {PDO, "PdO", "palladium oxide", "palladium oxide", "Pd O", {{45, 1}, {7, 1}}, 0}, 10, 0},
      {6, {PRO2, "CC(PrO2)CC", "praseodymium dioxide", "praseodymium oxide", "Pr O", {{58, 1}, {7, 2}}, 0}, 6, 0},
      {7, {PR2O3, "CC(Pr2O3)CC", "dipraseodymium trioxide", "praseodymium oxide", "Pr O", {{58, 2}, {7, 3}}, 2473.15}, 12, 0},
      {8, {PR6O11, "CC(Pr6O11)CC", "praseodymium oxide", "praseodymium oxide", "Pr O", {{58, 6}, {7, 11}}, 0}, 2, 0},
      {10, {REO2, "CC(ReO2)CC", "rhenium dioxide", "rhenium oxide", "Re O", {{74, 1}, {7, 2}}, 0}, 2, 1},
      {11, {REO3, "CC(ReO3)CC", "rhenium trioxide", "rhenium oxide", "Re O", {{74, 1}, {7, 3}}, 0}, 6, 0},
      {12, {RE2O7, "CC(Re2O7)CC", "rhenium oxide", "rhenium oxide", "Re O", {{74, 2}, {7, 7}}, 600}, 4, 1},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  for (int k = 0; k < 13; ++k) EXPECT_EQ("", str(run().record(k).getMaterialNote())) << k;
  // The identifier joins material, property, phase and orientation; a lookup that names no
  // orientation yields one ending in -1.
  EXPECT_EQ("5893|18|0|-1", str(run().at(PBO, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("5893|24|1|-1", str(run().at(PBO, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("5893|24|0|0", str(run().at(PBO, P::DENSITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run().phaseLabel(PBO, P::VAPOR_PRESSURE, 0));
  // The single densities: one per polymorph of PbO, the orientation label the note.
  const struct {
    long uid;
    int orientation;
    const char* form;
    double rho;
  } singles[] = {{PBO, 0, "tetragonal (red)", 8.47}, {PBO, 1, "orthorhombic (yellow)", 8.74}, {REO2, 0, "orthorhombic", 11.24}, {RE2O7, 0, "orthorhombic", 5.84}};
  for (const auto& s : singles) {
    const BlockOfData& d = run().at(s.uid, P::DENSITY, 0, s.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << s.form;
    EXPECT_EQ(s.form, run().orientationLabel(s.uid, P::DENSITY, 0, s.orientation));
    EXPECT_EQ(s.form, str(d.note));
    EXPECT_NEAR(s.rho, value(s.uid, P::DENSITY, 0, s.orientation, 293.15), 1e-12);
  }
}

// Lead monoxide: no solid expansion, the melt's expansion from 1290 K, the
// polymorphs' heat capacities under their orientations, and the melt's
// resistivity stored again as its conductivity.
TEST(SimpleOxidesP13_LeadToRheniumOxides, LeadMonoxidePolymorphsAndMelt) {
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(PBO, p, 0)) << p;
    EXPECT_NE(nullptr, run().find(PBO, p, 1)) << p;
  }
  EXPECT_DOUBLE_EQ(1290, run().at(PBO, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(1290, run().at(PBO, P::MTE, 1).getRefTemperatureK());
  for (double x = 1295; x <= 1340; x += 5) {
    const double e = value(PBO, P::DL_L, 1, -1, x);
    // Length goes with the cube root of volume, and volume with the inverse of density: a density
    // 1 % below its 1290 K value gives cbrt(1 / 0.99) - 1, about 0.00336.
    EXPECT_NEAR(std::cbrt(value(PBO, P::DENSITY, 1, -1, 1290) / value(PBO, P::DENSITY, 1, -1, x)) - 1, e, 1e-6) << x;
    EXPECT_NEAR(e, value(PBO, P::MTE, 1, -1, x) * (x - 1290), 1e-9) << x;
  }
  EXPECT_EQ("tetragonal (red)", run().orientationLabel(PBO, P::HEAT_CAPACITY, 0, 0));
  EXPECT_EQ("orthorhombic (yellow)", run().orientationLabel(PBO, P::SPECIFIC_HEAT, 0, 1));
  EXPECT_DOUBLE_EQ(433.16, run().at(PBO, P::HEAT_CAPACITY, 0, 1).getTemperature(1));
  const BlockOfData& r = run().at(PBO, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& c = run().at(PBO, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (double x = 1260; x <= 1350; x += 10)
    EXPECT_NEAR(1.0, value(PBO, P::ELECTRICAL_RESISTIVITY, 1, -1, x) * value(PBO, P::ELECTRICAL_CONDUCTIVITY, 1, -1, x), 1e-12) << x;
}

// Pr6O11's specific heat is its heat-capacity text with the record's
// molecular weight; PrO2's heat data are of the measured lot PrO1.833; lead
// dioxide's specific heat runs on past its heat capacity; PdO's expansion
// coefficients are constants; ReO3's mean coefficient is split at 298 K.
TEST(SimpleOxidesP13_LeadToRheniumOxides, PairsLotsAndConstants) {
  const Material& pr6o11 = run().byId(PR6O11);
  const BlockOfData& cp = run().at(PR6O11, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(PR6O11, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ("95.29 26.18e-3 -9.31e5 0.0", str(cp.getEquation(0)));
  // The molecular weight is appended to the coefficient text, and evaluating the specific heat
  // divides by it, as the ratio at 600 K confirms below.
  EXPECT_EQ(str(cp.getEquation(0)) + str(pr6o11.getMolecularWeightStr()), str(sh.getEquation(0)));
  for (const BlockOfData* d : {&cp, &sh}) EXPECT_EQ("970", str(d->getAddEditHistoryVersionStr()));
  EXPECT_NEAR(pr6o11.getMolecularWeight(), value(PR6O11, P::HEAT_CAPACITY, 0, -1, 600) / value(PR6O11, P::SPECIFIC_HEAT, 0, -1, 600), 1e-3);
  // One Pr to 1.833 O weighs 140.908 + 1.833 * 15.999, about 170.23 g/mol. That is the divisor the
  // last test expects for this lot, instead of the molar mass of PrO2.
  int count = 2;
  int elements[] = {58, 7};
  double atoms[] = {1.0, 1.833};
  const std::string lot = str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ("CC(PrO1.833)CC", run().orientationLabel(PRO2, p, 0, 0)) << p;
    // The lot's sets are stored under an orientation, and a lookup without one must not fall back
    // to them.
    EXPECT_EQ(nullptr, run().find(PRO2, p, 0)) << p;
  }
  int withComposition = 0;
  for (int k = 0; k < 13; ++k)
    DataTest::forEachDataSet(run().record(k), [&](int, int, int, const BlockOfData& d) {
      if (str(d.getComposition()).empty()) return;
      ++withComposition;
      EXPECT_EQ(PRO2, run().record(k).getUniqueID());
      EXPECT_EQ(lot, str(d.getComposition()));
      EXPECT_EQ(std::string::npos, lot.find("MW ="));
    });
  // The checks in the lambda run only for sets that carry a composition, so without this count
  // they would pass unnoticed if none did.
  EXPECT_EQ(2, withComposition);
  EXPECT_DOUBLE_EQ(700, run().at(PBO2, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(800, run().at(PBO2, P::SPECIFIC_HEAT, 0).getTemperature(1));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& dll = run().at(PDO, P::DL_L, 0, o);
    // A straight line that is zero at the reference temperature has equal mean and instantaneous
    // coefficients, so one slope taken across 800 K stands for both sets.
    const double slope = (DataTest::polynomialValue(dll.getEquation(0), 900) - DataTest::polynomialValue(dll.getEquation(0), 100)) / 800;
    EXPECT_EQ(str(run().at(PDO, P::MTE, 0, o).getEquation(0)), str(run().at(PDO, P::CTE, 0, o).getEquation(0))) << o;
    EXPECT_NEAR(slope, value(PDO, P::CTE, 0, o, 500), 1e-12) << o;
    EXPECT_NEAR(value(PDO, P::CTE, 0, o, 100), value(PDO, P::CTE, 0, o, 900), 0.0) << o;
  }
  const BlockOfData& mte = run().at(REO3, P::MTE, 0);
  EXPECT_EQ(2, mte.getNumOfEqu());
  EXPECT_DOUBLE_EQ(298, mte.getTemperature(1));
  EXPECT_EQ(1, run().at(REO3, P::DL_L, 0).getNumOfEqu());
  // Both pieces are evaluated from their own texts, because value() returns one number per
  // temperature and cannot show the two sides of the join.
  EXPECT_NEAR(DataTest::polynomialValue(mte.getEquation(0), 298), DataTest::polynomialValue(mte.getEquation(1), 298), 1e-12);
  // Re2O7's heat capacities: solid to its melting point, liquid above.
  EXPECT_DOUBLE_EQ(600, run().at(RE2O7, P::HEAT_CAPACITY, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(600, run().at(RE2O7, P::HEAT_CAPACITY, 1).getTemperature(0));
}

TEST(SimpleOxidesP13_LeadToRheniumOxides, DerivedSetsKeepTheirRelations) {
  const struct {
    long uid;
    int orientation;
    // Density at 293 K, or 0 to skip the density check. Density is stored without an orientation,
    // so only the row for the oxide as a whole carries a value; orientations 1 and 2 are axes.
    double rho0;
  } trios[] = {{PBO2, 0, 9.38}, {PBO2, 1, 0},   {PBO2, 2, 0},   {PDO, 0, 8.30},  {PDO, 1, 0},
               {PDO, 2, 0},     {PRO2, -1, 7.33}, {PR2O3, 0, 6.90}, {PR2O3, 1, 0}, {PR2O3, 2, 0}, {REO3, -1, 6.90}};
  for (const auto& t : trios) {
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 0, t.orientation);
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, run().at(t.uid, P::MTE, 0, t.orientation).getRefTemperatureK());
    EXPECT_NEAR(0.0, value(t.uid, P::DL_L, 0, t.orientation, 293), 1e-9) << t.uid;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    // Starting 1 K inside the range keeps the 0.01 K offsets within it. The top is kept clear too:
    // over a span of 800 K the step is 47 K and the last sample lies 46 K below hi.
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(t.uid, P::DL_L, 0, t.orientation, x + 0.01) - value(t.uid, P::DL_L, 0, t.orientation, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(t.uid, P::CTE, 0, t.orientation, x), 1e-9) << t.uid << " at " << x;
      // ReO3's mean coefficient above 298 K is the source's own fit, within
      // 4e-6 of the ratio; below it the exact ratio.
      const double within = t.uid == REO3 && x > 298 ? 4e-6 : 1e-9;
      if (std::fabs(x - 293) > 5) {
        EXPECT_NEAR(value(t.uid, P::DL_L, 0, t.orientation, x), value(t.uid, P::MTE, 0, t.orientation, x) * (x - 293), within) << t.uid << " at " << x;
      }
      // Volume grows with the cube of length: for rho0 9.38 and dL/L 0.001 the density is 9.38 /
      // 1.003003, about 9.352.
      if (t.rho0 > 0) {
        EXPECT_NEAR(t.rho0 / std::pow(1 + value(t.uid, P::DL_L, 0, t.orientation, x), 3), value(t.uid, P::DENSITY, 0, -1, x), 1e-5 * t.rho0) << t.uid << " at " << x;
      }
    }
  }
  // Orientation 0 is the mean over two equal axes and one distinct axis: 0.001 along the first
  // kind and 0.004 along the other give (2 * 0.001 + 0.004) / 3 = 0.002.
  for (long uid : {PBO2, PR2O3})
    for (double x = 300; x < 470; x += 17)
      EXPECT_NEAR(3 * value(uid, P::DL_L, 0, 0, x), 2 * value(uid, P::DL_L, 0, 1, x) + value(uid, P::DL_L, 0, 2, x), 1e-9) << uid << " at " << x;
  // Specific heat = heat capacity / the molar mass of each set (PrO2's of its
  // lot; the quoted liquid constants of Re2O7 give 484.4).
  const struct {
    long uid;
    int phase, orientation;
    // The tolerance below is 2e-5 of this, about 0.0097 for Re2O7. That is less than the 0.01
    // between 484.41 and 484.4, so its solid and liquid need separate divisors.
    double divisor;
  } heats[] = {{PBO, 0, 0, 223.2},   {PBO, 0, 1, 223.2},   {PBO, 1, -1, 223.2}, {PBO2, 0, -1, 239.2}, {PRO2, 0, 0, 170.23},
               {PR2O3, 0, -1, 329.81}, {REO2, 0, -1, 218.21}, {REO3, 0, -1, 234.2}, {RE2O7, 0, -1, 484.41}, {RE2O7, 1, -1, 484.4}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    // The last breakpoint's index equals the number of equations, so the samples cross all the
    // pieces. The range is the heat capacity's, so the part of PbO2's specific heat beyond it is
    // not compared.
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 23)
      EXPECT_NEAR(h.divisor, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x), 2e-5 * h.divisor) << h.uid << " at " << x;
  }
}

}  // namespace

// Hydrogen peroxide to lanthanum oxide (zDefineSimpleOxidesP09): the sixteen
// records and their counts, the phases each property keeps, the two-pass
// pairs, the single values and the expansion trios of every orientation.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

// These ids are the keys for run().byId and run().at, and failure messages often print the id
// alone, so this line is where to translate a failing number back to an oxide.
constexpr long H2O2 = 2680, HGO = 9765, HO2O3 = 9010, HFO2 = 2681, IN2O3 = 2682, IRO2 = 2683, K2O = 9766, K2O2 = 9767, LA2O3 = 2684;
// The family is built once, on the first call, and shared by the tests below, which only read it,
// so they can run in any order or alone. The 16 here is repeated as the bound of the loops over
// run().record(k), so adding a record means changing both, along with the position tables.
const Oxides& run() { static const Oxides o(9, 9, 230, 16); return o; }
// Evaluates one data set at x. An orientation of -1 addresses a set stored without an orientation;
// 0 and up pick a labelled one.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP09_HydrogenPeroxideToLanthana, SixteenRecordsWithTheirCounts) {
  // Separator and material positions together fill 0 to 15 with no gap: seven separators and nine
  // oxides. The separators pass over the HgO, K2O and K2O2 rows. The one before HgO is a bare "O",
  // and the one after it reads "H Ho O", joining hydrogen peroxide to holmium oxide across it. K2O
  // and K2O2 stand side by side without one.
  const SimpleOxidesP08::SeparatorRow separators[] = {{1, "O"}, {3, "H Ho O"}, {5, "Ho Hf O"}, {7, "Hf In O"}, {9, "In Ir O"}, {11, "O"}, {14, "Ir La O"}};
  // Each composition pair is an element index, equal to the atomic number minus one, and its atom
  // count. Oxygen is therefore 7 and {{66, 2}, {7, 3}} is holmium (67) twice with oxygen (8) three
  // times, Ho2O3. A pair written with the atomic number itself would name the next element.
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0, {H2O2, "CC(H2O2)CC", "hydrogen peroxide", "hydrogen peroxide", "H O", {{0, 2}, {7, 2}}, 0}, 10, 0},
      {2, {HGO, "HgO", "mercuric oxide", "mercury oxide mercuric oxide", "Hg O", {{79, 1}, {7, 1}}, 763}, 2, 1},
      {4, {HO2O3, "CC(Ho2O3)CC", "holmium trioxide", "holmium oxide", "Ho O", {{66, 2}, {7, 3}}, 2685}, 10, 0},
      {6, {HFO2, "CC(HfO2)CC", "hafnium dioxide", "hafnium oxide", "Hf O", {{71, 1}, {7, 2}}, 0}, 22, 0},
      {8, {IN2O3, "CC(In2O3)CC", "indium trioxide", "indium oxide", "In O", {{48, 2}, {7, 3}}, 0}, 6, 0},
      {10, {IRO2, "CC(IrO2)CC", "iridium dioxide", "iridium oxide", "Ir O", {{76, 1}, {7, 2}}, 0}, 12, 0},
      {12, {K2O, "CC(K2O)CC", "dipotassium oxide", "potassium oxide", "K O", {{18, 2}, {7, 1}}, 763}, 2, 1},
      {13, {K2O2, "CC(K2O2)CC", "dipotassium dioxide", "potassium oxide", "K O", {{18, 2}, {7, 2}}, 683}, 2, 1},
      {15, {LA2O3, "CC(La2O3)CC", "lanthanum trioxide", "lanthanum oxide", "La O", {{56, 2}, {7, 3}}, 2573.15}, 13, 0},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
}

// A phase number is a slot within one record and has no fixed meaning across records: phase 1 is
// the melt for holmium oxide but the thin film for hafnium dioxide. The label can also differ
// between properties in one slot, as phase 2 of hydrogen peroxide shows below.
TEST(SimpleOxidesP09_HydrogenPeroxideToLanthana, EachPropertyKeepsItsOwnPhases) {
  // Hydrogen peroxide: a liquid and a gas, no solid.
  DataTest::forEachDataSet(run().byId(H2O2), [](int p, int q, int, const BlockOfData&) { EXPECT_NE(0, q) << p; });
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(H2O2, P::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(H2O2, P::VISCOSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(H2O2, P::HEAT_CAPACITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(H2O2, P::SPECIFIC_HEAT, 2));
  // Hafnium dioxide's films: a phase of conductivity alone, one
  // orientation per state, with their own version code.
  EXPECT_EQ("thin film", run().phaseLabel(HFO2, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ("as-deposited", run().orientationLabel(HFO2, P::THERMAL_CONDUCTIVITY, 1, 0));
  EXPECT_EQ("annealed at $$900C$$", run().orientationLabel(HFO2, P::THERMAL_CONDUCTIVITY, 1, 1));
  // Index 0 is the lower limit of the first segment and index 1 its upper limit, so these two
  // lines tell the films apart by where their curves end. The comparison is exact, with no
  // rounding allowed.
  EXPECT_EQ(393.16, run().at(HFO2, P::THERMAL_CONDUCTIVITY, 1, 0).getTemperature(1));
  EXPECT_EQ(398.16, run().at(HFO2, P::THERMAL_CONDUCTIVITY, 1, 1).getTemperature(1));
  // The check inside the callback proves nothing if it never runs, so the sets are also counted.
  // Together they pin phase 1 to exactly two sets, both of conductivity.
  int filmSets = 0;
  DataTest::forEachDataSet(run().byId(HFO2), [&](int p, int q, int, const BlockOfData&) {
    if (q == 1) {
      EXPECT_EQ(P::THERMAL_CONDUCTIVITY, p);
      ++filmSets;
    }
  });
  EXPECT_EQ(2, filmSets);
  // Version codes: the liquid holmium oxide and the films; all else the default.
  for (int k = 0; k < 16; ++k) {
    const Material& m = run().record(k);
    // The expected code starts at the default and is replaced for the two exceptions. The holmium
    // rule covers the whole liquid phase whatever the property, while the hafnium rule also asks
    // for conductivity. A new set with its own code needs another rule here.
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      std::string expected = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      if (m.getUniqueID() == HO2O3 && q == 1) expected = "958";
      if (m.getUniqueID() == HFO2 && p == P::THERMAL_CONDUCTIVITY && q == 1) expected = "982";
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << str(m.getFullName()) << " " << p << " " << q << " " << r;
    });
  }
}

// The two-pass pairs: hafnium dioxide's resistivity and conductivity from one
// equation, iridium dioxide's heat capacity and specific heat from one
// heat-capacity text, the second with the record's molecular weight.
TEST(SimpleOxidesP09_HydrogenPeroxideToLanthana, TwoPassPairsShareTheirTexts) {
  const BlockOfData& r = run().at(HFO2, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(HFO2, P::ELECTRICAL_CONDUCTIVITY, 0);
  // Both properties hold the same curve, and the property code passed to value() decides whether
  // it reads as a resistivity or as its reciprocal. That is why the product below must be 1 at
  // each temperature, and why the conductivity's note must add how it was obtained.
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ(str(r.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  for (double x : {293.0, 800.0, 1503.16})
    EXPECT_NEAR(1.0, value(HFO2, P::ELECTRICAL_RESISTIVITY, 0, -1, x) * value(HFO2, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-12) << x;
  const Material& iro2 = run().byId(IRO2);
  const BlockOfData& cp = run().at(IRO2, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(IRO2, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(4, cp.getEquationType());
  EXPECT_EQ(4, sh.getEquationType());
  // The specific heat's text is the heat capacity's with the molecular weight string joined
  // straight on the end, no separator added, so a change to either the shared text or the weight's
  // formatting shows here. The next check makes sure the weight is not already in the heat
  // capacity's text, where it would blur which of the two sets is divided.
  EXPECT_EQ(str(cp.getEquation(0)) + str(iro2.getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_EQ(std::string::npos, str(cp.getEquation(0)).find(str(iro2.getMolecularWeightStr())));
  for (double x : {293.0, 700.0, 1200.16})
    EXPECT_NEAR(iro2.getMolecularWeight(), value(IRO2, P::HEAT_CAPACITY, 0, -1, x) / value(IRO2, P::SPECIFIC_HEAT, 0, -1, x), 1e-9) << x;
}

TEST(SimpleOxidesP09_HydrogenPeroxideToLanthana, SingleValuesWhereTheirLabelsSay) {
  const struct {
    long uid;
    int orientation;
    double value;
  } singles[] = {{HGO, 0, 9.87}, {K2O, -1, 2.2}, {K2O2, 0, 2.31}};
  // The single-point flag is checked as well as the number, because a curve that happened to pass
  // through 9.87 at 293 K would satisfy the value check alone.
  for (const auto& s : singles) {
    const BlockOfData& d = run().at(s.uid, P::DENSITY, 0, s.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << s.uid;
    EXPECT_NEAR(s.value, value(s.uid, P::DENSITY, 0, s.orientation, 293), 1e-12) << s.uid;
  }
  // Where a density has an orientation, its label must repeat the note word for word. K2O's
  // density has no orientation, so there is no label to match and both its note and its reference
  // must be empty.
  EXPECT_EQ(str(run().at(HGO, P::DENSITY, 0, 0).note), run().orientationLabel(HGO, P::DENSITY, 0, 0));
  EXPECT_EQ(str(run().at(K2O2, P::DENSITY, 0, 0).note), run().orientationLabel(K2O2, P::DENSITY, 0, 0));
  EXPECT_EQ("", str(run().at(K2O, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(K2O, P::DENSITY, 0).getReference()));
}

// Every dL/L, CTE and mean CTE of one phase and orientation: shared
// breakpoints, dL/L 0 at the reference temperature (the melting point for
// liquid holmium oxide), CTE its slope and mean CTE its ratio; each
// specific heat the heat capacity over the material's factor; densities
// through the expansion.
TEST(SimpleOxidesP09_HydrogenPeroxideToLanthana, DerivedSetsKeepTheirRelations) {
  int trios = 0;
  for (int k = 0; k < 16; ++k) {
    const Material& m = run().record(k);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& dll) {
      // The expansion set drives the check, and its two partners are looked up under the same
      // phase and orientation.
      if (p != P::DL_L) return;
      const BlockOfData* cte = DataTest::dataSet(m, P::CTE, q, r);
      const BlockOfData* mte = DataTest::dataSet(m, P::MTE, q, r);
      // A failed ASSERT leaves only this callback, not the test. The walk goes on with the next
      // set, and because the counter is not reached the total further down fails too.
      ASSERT_TRUE(cte && mte) << str(m.getFullName()) << " " << q << " " << r;
      const double ref = dll.getRefTemperatureK(), lo = dll.getTemperature(0), hi = dll.getTemperature(1);
      EXPECT_EQ(ref, mte->getRefTemperatureK());
      EXPECT_EQ(lo, cte->getTemperature(0));
      EXPECT_EQ(hi, mte->getTemperature(1));
      EXPECT_NEAR(0.0, DataChecker::value(dll, P::DL_L, ref), 2e-7) << str(m.getFullName());
      // Starting 1 K above the lower limit keeps both points of the central difference inside the
      // curve: from 293 K the first sample is 294 K, read at 293.99 and 294.01.
      for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
        const double slope = (DataChecker::value(dll, P::DL_L, x + 0.01) - DataChecker::value(dll, P::DL_L, x - 0.01)) / 0.02;
        EXPECT_NEAR(slope, DataChecker::value(*cte, P::CTE, x), 1e-9) << str(m.getFullName()) << " at " << x;
        // At the reference temperature the mean coefficient is a ratio of zero to zero, so samples
        // within 5 K of it are left out.
        if (std::fabs(x - ref) > 5) {
          // The relation is compared multiplied out, which avoids dividing by a small temperature
          // difference. The value at the reference is subtracted because it may be off zero by up
          // to 2e-7, far more than the 1e-9 allowed here.
          EXPECT_NEAR(DataChecker::value(dll, P::DL_L, x) - DataChecker::value(dll, P::DL_L, ref), DataChecker::value(*mte, P::MTE, x) * (x - ref), 1e-9)
              << str(m.getFullName()) << " at " << x;
        }
      }
      ++trios;
    });
  }
  // The terms follow the record order: hydrogen peroxide 1, holmium oxide 2 (solid and liquid),
  // hafnium dioxide 4 (polycrystal and three axes), indium oxide 1, then iridium dioxide and
  // lanthanum oxide 3 each (polycrystal, a and c). Fourteen in total.
  EXPECT_EQ(1 + 2 + 4 + 1 + 3 + 3, trios);
  EXPECT_DOUBLE_EQ(2685.0, run().at(HO2O3, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(run().byId(HO2O3).getTmp(), run().at(HO2O3, P::DENSITY, 1).getTemperature(0));
  // The polycrystal is the mean of its axes.
  const struct {
    long uid;
    std::vector<int> axes;  // orientations, a counted once per axis
  } crystals[] = {{HFO2, {1, 2, 3}}, {IRO2, {1, 1, 2}}, {LA2O3, {1, 1, 2}}};
  // Orientation 0 is the polycrystal. Listing orientation 1 twice gives (2a + c) / 3 for the
  // crystals with two equal axes, while hafnium dioxide averages three different ones. The divisor
  // is fixed at 3, so each list must have three entries.
  for (const auto& c : crystals) {
    const BlockOfData& poly = run().at(c.uid, P::DL_L, 0, 0);
    for (double x : {poly.getTemperature(0), 900.0, poly.getTemperature(1)}) {
      double mean = 0;
      for (int o : c.axes) mean += value(c.uid, P::DL_L, 0, o, x) / 3;
      EXPECT_NEAR(value(c.uid, P::DL_L, 0, 0, x), mean, 1e-9) << c.uid << " at " << x;
    }
  }
  const struct {
    long uid;
    int phase;
    double factor;
  } heats[] = {{H2O2, 2, 34.0}, {HGO, 0, 216.6}, {HO2O3, 0, 377.9}, {HFO2, 0, 210.49}, {IN2O3, 0, 277.6342}, {K2O, 0, 94.2}, {K2O2, 0, 110.2}, {LA2O3, 0, 325.811}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    // A curve of n segments has n + 1 temperatures, so the index equal to the segment count is the
    // upper limit: index 5 for indium oxide's five segments. Sampling begins 1 K above the lower
    // limit because a heat capacity that is zero at 0 K would make the ratio zero over zero.
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo + 1; x <= hi; x += (hi - lo) / 13)
      EXPECT_NEAR(h.factor, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 1e-6 * h.factor) << h.uid << " at " << x;
  }
  // Indium oxide's heat capacity starts from nothing at 0 K and its five
  // segments meet.
  const BlockOfData& in = run().at(IN2O3, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(0.0, DataTest::polynomialValue(in.getEquation(0), 0));
  // Each inner breakpoint is evaluated with the segment on either side of it. The equations are
  // called directly because value() gives a single number per temperature and could not show a
  // jump. Five segments give four joints.
  for (int k = 1; k < in.getNumOfEqu(); ++k)
    EXPECT_NEAR(DataTest::polynomialValue(in.getEquation(k - 1), in.getTemperature(k)), DataTest::polynomialValue(in.getEquation(k), in.getTemperature(k)),
                0.01) << in.getTemperature(k);
  const struct {
    long uid;
    int phase;
    double T0, rho0;
  } densities[] = {{H2O2, 1, 293, 1.450}, {HO2O3, 0, 293, 8.41}, {HO2O3, 1, 2685, 7.20}, {HFO2, 0, 293, 9.68}, {IN2O3, 0, 293, 7.18}, {IRO2, 0, 293, 11.66}, {LA2O3, 0, 293, 6.51}};
  for (const auto& d : densities) {
    // These three keep their polycrystal expansion at orientation 0, while their density has no
    // orientation; the others store both without one. Density is rho0 over the cube of the
    // relative length, so an expansion of 0.01 since T0 would take 9.68 to 9.68 / 1.030301 =
    // 9.395.
    const int o = d.uid == HFO2 || d.uid == IRO2 || d.uid == LA2O3 ? 0 : -1;
    const BlockOfData& rho = run().at(d.uid, P::DENSITY, d.phase);
    for (double x = rho.getTemperature(0); x <= rho.getTemperature(1); x += (rho.getTemperature(1) - rho.getTemperature(0)) / 19)
      EXPECT_NEAR(d.rho0 / std::pow(1 + value(d.uid, P::DL_L, d.phase, o, x) - value(d.uid, P::DL_L, d.phase, o, d.T0), 3), value(d.uid, P::DENSITY, d.phase, -1, x),
                  1e-5 * d.rho0) << d.uid << " at " << x;
  }
}

}  // namespace

// Lithium, lutetium, magnesium and manganese oxides (zDefineSimpleOxidesP10):
// the nine records and their counts, the two-pass pairs, the compositions of
// the tested lots, the versions and reference temperatures, and the
// relations of the derived sets.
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

// The ids also appear as text at the front of the data set identifiers checked below, such as
// "2687|2|0|0" for magnesia, so changing one here means changing those strings.
constexpr long LI2O = 2685, LI2O2 = 9768, LU2O3 = 2686, MGO = 2687, MNO = 2688;
// Built on first use and then shared read-only by the tests of this file. The 9 is four separators
// plus five oxides, and the loops over run().record(k) repeat it as their bound.
const Oxides& run() { static const Oxides o(10, 10, 260, 9); return o; }
// Looks up one set and evaluates it at x; pass -1 as the orientation for a set that has none.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP10_LithiumToManganeseOxides, NineRecordsWithTheirCounts) {
  // Positions 0, 3, 5 and 7 are separators and the oxides take the rest of 0 to 8. The run opens
  // with a separator whose "La" belongs to no oxide listed here. Li2O and Li2O2 share the elements
  // "Li O" and follow each other with nothing between them.
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "La Li O"}, {3, "Li Lu O"}, {5, "Lu Mg O"}, {7, "Mg Mn O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {LI2O, "CC(Li2O)CC", "dilithium oxide", "lithium oxide", "Li O", {{2, 2}, {7, 1}}, 0}, 18, 0},
      {2, {LI2O2, "CC(Li2O2)CC", "dilithium dioxide", "lithium oxide", "Li O", {{2, 2}, {7, 2}}, 0}, 2, 2},
      {4, {LU2O3, "CC(Lu2O3)CC", "dilutetium trioxide", "lutetium oxide", "Lu O", {{70, 2}, {7, 3}}, 2763}, 14, 0},
      {6, {MGO, "MgO", "magnesium oxide", "magnesium oxide magnesia", "Mg O", {{11, 1}, {7, 1}}, 3100}, 32, 0},
      {8, {MNO, "MnO", "manganese oxide", "manganese oxide", "Mn O", {{24, 1}, {7, 1}}, 2058}, 9, 0},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  // Lithium peroxide's densities exist only under orientations 0 and 1, so a lookup without one
  // must find nothing. This uses find, whose pointer can be null, because at returns a reference
  // and cannot express absence.
  EXPECT_EQ(nullptr, run().find(LI2O2, P::DENSITY, 0));
  EXPECT_NEAR(2.26, value(LI2O2, P::DENSITY, 0, 0, 293.15), 1e-12);
  EXPECT_NEAR(2.5, value(LI2O2, P::DENSITY, 0, 1, 293.15), 1e-12);
  // The identifier is the record id, property code, phase and orientation joined by bars, with -1
  // where there is no orientation, as in the lutetium oxide line below. Renumbering a property, or
  // inserting an orientation ahead of another, changes these strings.
  EXPECT_EQ("2687|2|0|0", str(run().at(MGO, P::ELECTRICAL_RESISTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2687|10|0|1", str(run().at(MGO, P::ELECTRICAL_CONDUCTIVITY, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9768|24|0|1", str(run().at(LI2O2, P::DENSITY, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2686|0|1|-1", str(run().at(LU2O3, P::DL_L, 1).getDatasetUniqueIdentifierStr()));
}

// The two-pass pairs: Li2O's heat-capacity text stored again with the
// record's molecular weight, and magnesia's two resistivity lines stored as
// conductivities, the notes saying so.
TEST(SimpleOxidesP10_LithiumToManganeseOxides, TwoPassPairsShareTheirTexts) {
  const Material& li2o = run().byId(LI2O);
  const BlockOfData& cp = run().at(LI2O, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(LI2O, P::SPECIFIC_HEAT, 0);
  // The weight's string is appended directly to the heat capacity's text, and evaluation divides
  // by it. With a weight near 29.88, 12.950 becomes about 0.433. The tolerances agree as well:
  // 5e-4 on the heat capacity is about 1.7e-5 after the division, inside the 2e-5 allowed.
  EXPECT_EQ(str(cp.getEquation(0)) + str(li2o.getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_NEAR(12.950, value(LI2O, P::HEAT_CAPACITY, 0, -1, 298.15), 5e-4);
  EXPECT_NEAR(12.950 / li2o.getMolecularWeight(), value(LI2O, P::SPECIFIC_HEAT, 0, -1, 298.15), 2e-5);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& r = run().at(MGO, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run().at(MGO, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    // The conductivity repeats the resistivity's curve unchanged and is inverted only when read.
    // At 2433.16 K the two numbers checked after the loop show it: 1 / 0.56971 = 1.75528, the
    // resistivity of 1.7553.
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c)) << o;
    EXPECT_EQ(str(r.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note)) << o;
    EXPECT_EQ(run().orientationLabel(MGO, P::ELECTRICAL_RESISTIVITY, 0, o), run().orientationLabel(MGO, P::ELECTRICAL_CONDUCTIVITY, 0, o));
  }
  EXPECT_NEAR(1.7553, value(MGO, P::ELECTRICAL_RESISTIVITY, 0, 0, 2433.16), 1e-4);
  EXPECT_NEAR(0.56971, value(MGO, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 2433.16), 1e-5);
  EXPECT_NEAR(2.9457e5, value(MGO, P::ELECTRICAL_RESISTIVITY, 0, 1, 1073), 1e1);
}

// Only the cast magnesia and the pure single crystal's moduli carry the
// composition of their lots; the version codes and the reference
// temperatures of the optical sets are the sources' own.
TEST(SimpleOxidesP10_LithiumToManganeseOxides, CompositionsVersionsAndReferenceTemperatures) {
  int withComposition = 0;
  for (int k = 0; k < 9; ++k) {
    const Material& m = run().record(k);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      const std::string lot = str(d.getComposition());
      // Sets without a composition are skipped, so a lot that lost its text would go unnoticed
      // here; the total of five after the loop is what catches it.
      if (lot.empty()) return;
      ++withComposition;
      EXPECT_EQ(MGO, m.getUniqueID());
      // The property alone decides which lot is expected: the elastic modulus is the pure
      // crystal's, and whatever else carries a composition must be the cast magnesia's.
      EXPECT_EQ(p == P::ELASTIC_MODULUS ? ">99.97 pure" : "97.5 MgO, 2 CC(SiO2)CC (wt %)", lot) << p << " " << q << " " << r;
    });
  }
  EXPECT_EQ(5, withComposition);
  const std::string both = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970";
  for (int k = 0; k < 9; ++k) {
    const Material& m = run().record(k);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      // The rules run in order and a later match replaces an earlier one. The optical rules stand
      // last, so a transmission set expects 984 even if its orientation is "single crystal", which
      // alone would give 970. Moving them up would change the result for such a set.
      std::string expected = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
      // An orientation of -1 has no label to look up, so an empty string stands in and the rules
      // that go by label cannot match.
      const std::string o = r < 0 ? "" : str(DataTest::orientationLabel(m, p, q, r));
      if (m.getUniqueID() == LU2O3 && q == 1) expected = "958";
      if (o == "single crystal") expected = "970";
      if (m.getUniqueID() == MGO && q == 0 && o == str(PhaseOrientationNames::POLYCRYSTAL()) &&
          (p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY))
        expected = both;
      if (p == P::REFRACTIVE_INDEX_VS_WL) expected = "974";
      if (p == P::TRANSMISSION_VS_WL) expected = "984";
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << str(m.getFullName()) << " " << p << " " << q << " " << r;
    });
  }
  EXPECT_DOUBLE_EQ(296.45, run().at(MGO, P::REFRACTIVE_INDEX_VS_WL, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, run().at(MGO, P::TRANSMISSION_VS_WL, 0, 0).getRefTemperatureK());
  // The quoted single-crystal conductivity of magnesia starts at 0 K and
  // its first two segments meet at 0.1 K.
  const BlockOfData& k = run().at(MGO, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_EQ(0.0, k.getTemperature(0));
  // The two segments are evaluated directly at their shared breakpoint, since value() would return
  // one number there and hide a step between them.
  EXPECT_NEAR(1.2e-5, DataTest::polynomialValue(k.getEquation(0), 0.1), 1e-12);
  EXPECT_NEAR(1.2e-5, DataTest::polynomialValue(k.getEquation(1), 0.1), 1e-12);
  const BlockOfData& mn = run().at(MNO, P::HEAT_CAPACITY, 0);
  // Segment k runs from temperature k to temperature k + 1, so these two limits enclose the third
  // segment, the narrow one that ends at the magnetic peak.
  EXPECT_EQ(113.7, mn.getTemperature(2));
  EXPECT_EQ(116.0, mn.getTemperature(3));
}

TEST(SimpleOxidesP10_LithiumToManganeseOxides, DerivedSetsKeepTheirRelations) {
  // Expansion trios: dL/L 0 at its reference, CTE its slope, mean CTE its ratio.
  const struct {
    long uid;
    int phase;
    double ref, rho0;
  } trios[] = {{LI2O, 0, 293, 2.013}, {LU2O3, 0, 293, 9.42}, {LU2O3, 1, 2763, 8.627}, {MGO, 0, 293, 3.58}, {MNO, 0, 293, 5.37}};
  // Lutetium oxide appears twice, the liquid having its own reference of 2763 K and its own
  // density there. Unlike a set that only comes close to zero at its reference, these must be zero
  // within 1e-9, which lets the ratio and density checks below use dL/L without subtracting an
  // offset.
  for (const auto& t : trios) {
    const BlockOfData& dll = run().at(t.uid, P::DL_L, t.phase);
    EXPECT_DOUBLE_EQ(t.ref, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(t.ref, run().at(t.uid, P::MTE, t.phase).getRefTemperatureK());
    EXPECT_NEAR(0.0, value(t.uid, P::DL_L, t.phase, -1, t.ref), 1e-9) << t.uid;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(t.uid, P::DL_L, t.phase, -1, x + 0.01) - value(t.uid, P::DL_L, t.phase, -1, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(t.uid, P::CTE, t.phase, -1, x), 1e-9) << t.uid << " at " << x;
      if (std::fabs(x - t.ref) > 5) {
        EXPECT_NEAR(value(t.uid, P::DL_L, t.phase, -1, x), value(t.uid, P::MTE, t.phase, -1, x) * (x - t.ref), 1e-9) << t.uid << " at " << x;
      }
      // The reference temperature is also where rho0 applies, so the cube needs no second term.
      // The samples come from the expansion's range, so the density must cover that range too.
      EXPECT_NEAR(t.rho0 / std::pow(1 + value(t.uid, P::DL_L, t.phase, -1, x), 3), value(t.uid, P::DENSITY, t.phase, -1, x), 1e-5 * t.rho0) << t.uid << " at " << x;
    }
  }
  // Specific heat = heat capacity / molecular weight, phase by phase.
  const struct {
    long uid;
    int phase;
  } heats[] = {{LI2O, 1}, {LI2O, 2}, {LI2O2, 0}, {LU2O3, 0}, {MGO, 0}, {MGO, 1}, {MGO, 2}, {MNO, 0}};
  // Li2O's solid is absent because the two-pass test already compares it. The divisor is the
  // record's own molecular weight, not a number repeated here, so correcting a weight without
  // updating the specific heats fails this loop. Sampling starts at the lower limit itself, which
  // needs a heat capacity that is not zero there.
  for (const auto& h : heats) {
    const double mw = run().byId(h.uid).getMolecularWeight();
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 23)
      EXPECT_NEAR(mw, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 1e-6 * mw) << h.uid << " " << h.phase << " at " << x;
  }
  // Poisson's ratio and bulk modulus from E and G.
  const struct {
    long uid;
    int orientation;
    double lo, hi;
  } elastic[] = {{LI2O, -1, 293, 1603}, {LU2O3, -1, 293, 1273}, {MGO, 0, 80, 1050}};
  for (const auto& e : elastic)
    for (double x = e.lo; x <= e.hi; x += (e.hi - e.lo) / 11) {
      // For an isotropic solid nu = E / 2G - 1 and B = EG / (3(3G - E)). With E = 308 and G = 131
      // these give 0.176 and 40348 / 255 = 158. The bulk modulus depends on the small difference
      // 3G - E, here 85, so slight changes in either modulus move it strongly. The first tolerance
      // is absolute, the second relative.
      const double E = value(e.uid, P::ELASTIC_MODULUS, 0, e.orientation, x), G = value(e.uid, P::SHEAR_MODULUS, 0, e.orientation, x);
      EXPECT_NEAR(E / (2 * G) - 1, value(e.uid, P::POISSONS_RATIO, 0, e.orientation, x), 2e-3) << e.uid << " at " << x;
      EXPECT_NEAR(1.0, value(e.uid, P::BULK_MODULUS, 0, e.orientation, x) * 3 * (3 * G - E) / (E * G), 5e-3) << e.uid << " at " << x;
    }
  // The powders' conductivities are their diffusivities times the constants
  // of their notes.
  const double rhoCp[] = {1.98 * 0.97, 3.5 * 1.06};
  for (int o = 0; o < 2; ++o)
    for (double x : {473.0, 800.0, 1073.16})
      EXPECT_NEAR(value(MGO, P::THERMAL_DIFFUSIVITY, 1, o, x) * rhoCp[o], value(MGO, P::THERMAL_CONDUCTIVITY, 1, o, x), 1e-8) << o << " at " << x;
  // Diffusivities from conductivity, specific heat and density.
  const struct {
    long uid;
    int orientation;
    double lo, hi;
  } diffusivities[] = {{LI2O, -1, 293, 1045}, {MGO, 0, 100, 2000}, {MGO, 1, 20, 500}, {MNO, 0, 173, 500}};
  for (const auto& d : diffusivities)
    for (double x = d.lo; x <= d.hi; x += (d.hi - d.lo) / 19) {
      const double k = value(d.uid, P::THERMAL_CONDUCTIVITY, 0, d.orientation, x);
      // The factor 4.184 turns the specific heat from calories to joules to match a conductivity
      // in watts. For magnesia near room temperature, 0.50 / (4.184 x 0.221 x 3.58) is about
      // 0.151. Specific heat and density are read without an orientation, so magnesia's
      // polycrystal and single crystal share them and differ only in conductivity. Agreement is
      // asked to within 10 percent.
      const double expected = k / (4.184 * value(d.uid, P::SPECIFIC_HEAT, 0, -1, x) * value(d.uid, P::DENSITY, 0, -1, x));
      EXPECT_NEAR(1.0, value(d.uid, P::THERMAL_DIFFUSIVITY, 0, d.orientation, x) / expected, 0.1) << d.uid << " " << d.orientation << " at " << x;
    }
}

}  // namespace

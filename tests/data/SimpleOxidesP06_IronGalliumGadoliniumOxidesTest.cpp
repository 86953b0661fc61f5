// Hematite, magnetite and doped magnetite, gallium oxide and gadolinium oxide
// (zDefineSimpleOxidesP06): the seven records and their counts, the doping
// series, the axes and bodies stored as orientations, the source's own
// values, and the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/SimpleOxidesP06_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using namespace SimpleOxidesP06;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Records are addressed by offset from the run's start, so the total of seven is checked first.
// Offsets 3 and 5 hold separators and the other five hold materials; inserting a definition shifts
// the later offsets.
TEST(SimpleOxidesP06_IronGalliumGadoliniumOxides, SevenRecordsWithTheirCounts) {
  EXPECT_EQ(run().start() + 7, run().end());
  expectSeparator(run().record(3), "O");
  expectSeparator(run().record(5), "Gd O");
  // Hematite's element family is its iron group's, so that searches by element find it.
  expectIdentity(run().record(0), {HEMATITE, "CC(Fe2O3)CC (hematite)", "iron trioxide", "iron oxide hematite", "Fe O", {{25, 2}, {7, 3}}, 0});
  // Each composition pair is an element index and an atom count. The index is the atomic number
  // minus one, so {25, 3} is three atoms of iron (26) and {7, 4} is four of oxygen (8).
  expectIdentity(run().record(1), {MAGNETITE, "CC(Fe3O4)CC (magnetite)", "iron tetraoxide", "iron oxide magnetite", "Fe O", {{25, 3}, {7, 4}}, 1870});
  expectIdentity(run().record(2), {DOPED, "CC(Fe3O4)CC (Co, Mn, & Zn doped)", "iron tetraoxide", "iron oxide magnetite", "Fe O", {{25, 3}, {7, 4}}, 1870});
  expectIdentity(run().record(4), {GA2O3, "CC(Ga2O3)CC", "gallium trioxide", "gallium oxide", "Ga O", {{30, 2}, {7, 3}}, 0});
  expectIdentity(run().record(6), {GD2O3, "CC(Gd2O3)CC", "gadolinium trioxide", "gadolinium oxide", "Gd O", {{63, 2}, {7, 3}}, 2693});
  EXPECT_EQ(str(ConstantsForDiscontinuities::CURIE) + " temperature of $$955K$$, alpha to beta " + str(ConstantsForDiscontinuities::PHASE_CHANGE) +
                " near $$955K$$, beta to gamma " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$1020K$$",
            str(run().byId(HEMATITE).getMaterialNote()));
  // The doped count follows from magnetite's: 8 repeated sets plus 3 dopants times 4 fractions
  // gives 20.
  const struct {
    long uid;
    int sets;
  } counts[] = {{HEMATITE, 18}, {MAGNETITE, 8}, {DOPED, 20}, {GA2O3, 22}, {GD2O3, 27}};
  for (const auto& c : counts) {
    EXPECT_EQ(c.sets, countSets(run().byId(c.uid)).curves) << c.uid;
    EXPECT_EQ(0, countSets(run().byId(c.uid)).singles) << c.uid;
  }
}

// The doped record repeats magnetite's sets under the phase label
// "undoped" (the crystal's conductivity and diffusivity keep theirs), then
// the doping series: dopant phase, fraction orientation, a composition each.
TEST(SimpleOxidesP06_IronGalliumGadoliniumOxides, DopedMagnetiteAndItsSeries) {
  // These six phase-level properties and the two single-crystal ones below make up magnetite's
  // eight curves. A curve added to magnetite has to be repeated in the doped record and listed
  // here as well.
  const int shared[] = {P::DL_L, P::MTE, P::DENSITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::SEEBECK_COEFF};
  for (int p : shared) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(MAGNETITE, p, 0), run().at(DOPED, p, 0))) << p;
    EXPECT_EQ(str(run().at(MAGNETITE, p, 0).note), str(run().at(DOPED, p, 0).note)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(MAGNETITE, p, 0)) << p;
    EXPECT_EQ("undoped", run().phaseLabel(DOPED, p, 0)) << p;
  }
  // These two are stored under orientation 0 instead of at phase level, hence the fourth argument
  // to at().
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(MAGNETITE, p, 0, 0), run().at(DOPED, p, 0, 0))) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(DOPED, p, 0)) << p;
    EXPECT_EQ("single crystal", run().orientationLabel(DOPED, p, 0, 0)) << p;
  }
  // Phase 0 is the undoped material, so the dopants begin at phase 1. Element indices are again
  // atomic number minus one: 26 is cobalt, 24 manganese and 29 zinc.
  const struct {
    int phase, element;
    const char* label;
    const char* symbol;
  } dopants[] = {{1, 26, "Co doped", "Co"}, {2, 24, "Mn doped", "Mn"}, {3, 29, "Zn doped", "Zn"}};
  // The note of the first cobalt set serves as the reference; the loop below requires the same
  // text from all twelve doped sets.
  const std::string note = str(run().at(DOPED, P::SEEBECK_COEFF, 1, 0).note);
  EXPECT_NE(std::string::npos, note.find(str(UserLabels::limitedData("$$200C$$, $$500C$$, and $$700C$$")))) << note;
  for (const auto& d : dopants) {
    EXPECT_EQ(d.label, run().phaseLabel(DOPED, P::SEEBECK_COEFF, d.phase));
    EXPECT_EQ(nullptr, run().find(DOPED, P::SEEBECK_COEFF, d.phase));  // no phase-level set beside the fractions
    // The chain restarts at 0 for each dopant, which also forces the first value to be negative.
    // It can't start from the undoped value: at 473 K that is -52.676, while cobalt at x = 0.1
    // gives -52.174, which is less negative.
    double last = 0;
    for (int o = 0; o < 4; ++o) {
      const double x = 0.1 * (o + 1);
      char label[64];
      // %g rounds to six significant digits and hides the binary error of 0.1 * (o + 1). For o = 2
      // with cobalt the label reads "x = 0.3, CC(Co0.3Fe2.7O4)CC".
      std::snprintf(label, sizeof label, "x = %g, CC(%s%gFe%gO4)CC", x, d.symbol, x, 3 - x);
      EXPECT_EQ(label, run().orientationLabel(DOPED, P::SEEBECK_COEFF, d.phase, o));
      const BlockOfData& s = run().at(DOPED, P::SEEBECK_COEFF, d.phase, o);
      int count = 3;
      // Elements and atoms are parallel arrays in the order dopant, iron, oxygen. Dopant and iron
      // always add up to 3, so x = 0.3 gives 0.3, 2.7 and 4.
      int elements[] = {d.element, 25, 7};
      double atoms[] = {x, 3 - x, 4};
      EXPECT_EQ(str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms)), str(s.getComposition())) << label;
      EXPECT_EQ(std::string::npos, str(s.getComposition()).find("MW =")) << label;
      EXPECT_EQ(note, str(s.note));
      EXPECT_EQ("968", str(s.getAddEditHistoryVersionStr()));
      const double v = value(DOPED, P::SEEBECK_COEFF, d.phase, o, 473);
      EXPECT_LT(v, last) << label;  // more negative as more iron is replaced
      last = v;
    }
  }
  EXPECT_NEAR(-52.174, value(DOPED, P::SEEBECK_COEFF, 1, 0, 473), 1e-3);
  EXPECT_NEAR(-52.676, value(DOPED, P::SEEBECK_COEFF, 0, -1, 473), 1e-3);
  // The identifier joins record ID, property number, phase and orientation; -1 in the last place
  // marks a set stored at phase level.
  EXPECT_EQ("15527|48|0|-1", str(run().at(DOPED, P::SEEBECK_COEFF, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15527|48|3|3", str(run().at(DOPED, P::SEEBECK_COEFF, 3, 3).getDatasetUniqueIdentifierStr()));
}

TEST(SimpleOxidesP06_IronGalliumGadoliniumOxides, AxesBodiesAndFilms) {
  const std::string poly = str(PhaseOrientationNames::POLYCRYSTAL()), a = str(PhaseOrientationNames::A_AXIS()),
                    b = str(PhaseOrientationNames::B_AXIS()), c = str(PhaseOrientationNames::C_AXIS());
  // For the expansion properties, orientation 0 is the polycrystal, 1 the a-axis and 2 the c-axis.
  // The relation checks in the last test select their sets by these numbers.
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (long uid : {HEMATITE, GA2O3}) {
      EXPECT_EQ(poly, run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(a, run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(c, run().orientationLabel(uid, p, 0, 2));
    }
    EXPECT_EQ("beta", run().phaseLabel(GA2O3, p, 0));
  }
  // Conductivity and diffusivity number their axes differently from the expansions: orientation 1
  // is the b-axis here but the a-axis there, so an index can't be carried from one property to
  // another.
  const char* gaAxes[] = {"a-axis", "b-axis", "c-axis", "[-201] axis"};
  EXPECT_EQ(a, gaAxes[0]);
  EXPECT_EQ(b, gaAxes[1]);
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(gaAxes[o], run().orientationLabel(GA2O3, P::THERMAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(gaAxes[o], run().orientationLabel(GA2O3, P::THERMAL_DIFFUSIVITY, 0, o));
    EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_LN, run().at(GA2O3, P::THERMAL_CONDUCTIVITY, 0, o).getEquationType());
  }
  EXPECT_NEAR(0.10458, value(GA2O3, P::THERMAL_CONDUCTIVITY, 0, 0, 300), 1e-4);
  // With the a-axis near 0.1046, the b-axis has to exceed about 0.209 at 300 K.
  EXPECT_GT(value(GA2O3, P::THERMAL_CONDUCTIVITY, 0, 1, 300), 2 * value(GA2O3, P::THERMAL_CONDUCTIVITY, 0, 0, 300));  // b conducts best
  for (int phase : {0, 1}) {
    const BlockOfData& ri = run().at(GA2O3, P::REFRACTIVE_INDEX_VS_WL, phase, 0);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(GA2O3, P::REFRACTIVE_INDEX_VS_WL, phase, 0));
    // The label gives the test temperature in Celsius and the set stores it in kelvin: 23 + 273.15
    // = 296.15.
    EXPECT_NEAR(296.15, ri.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("976", str(ri.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(4, run().at(GA2O3, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNumOfEqu());
  // Four equations have five boundaries, so index 4 is the upper end of the last one. The x axis
  // of this property is wavelength, although the accessor is named for temperature.
  EXPECT_EQ(1240.0, run().at(GA2O3, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(4));
  // Ten sintered bodies of rising density, each conducting better.
  const char* bodies[] = {"79.15% dense", "87.98% dense", "89.21% dense", "91.96% dense", "92.71% dense",
                          "94.01% dense", "95.38% dense", "95.94% dense", "96.16% dense", "100% dense (extrapolated)"};
  double last = 0;
  for (int o = 0; o < 10; ++o) {
    EXPECT_EQ(bodies[o], run().orientationLabel(GD2O3, P::THERMAL_CONDUCTIVITY, 0, o));
    // The conditional applies to the whole "or": bodies 7 and 9 (95.94% and 100% dense) have two
    // equations, the others one.
    EXPECT_EQ(o == 7 || o == 9 ? 2 : 1, run().at(GD2O3, P::THERMAL_CONDUCTIVITY, 0, o).getNumOfEqu()) << bodies[o];
    const double k = value(GD2O3, P::THERMAL_CONDUCTIVITY, 0, o, 293);
    EXPECT_GT(k, last) << bodies[o];
    last = k;
  }
  EXPECT_EQ("cubic", run().phaseLabel(GD2O3, P::HEAT_CAPACITY, 0));
  EXPECT_EQ("monoclinic", run().phaseLabel(GD2O3, P::HEAT_CAPACITY, 1));
}

TEST(SimpleOxidesP06_IronGalliumGadoliniumOxides, TheSourcesOwnValuesAndBreakpoints) {
  // Hematite's heat capacity steps at both transformations of its note.
  EXPECT_NEAR(43.915, FeAlloysTest::valueAt(run().at(HEMATITE, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 954.999), 0.01);
  // The samples avoid the breakpoints themselves, where two equations meet and the value depends
  // on which one is chosen: 954.999 lies just below 955, 990 inside the middle segment and
  // 1020.001 just above 1020.
  EXPECT_DOUBLE_EQ(35.1381876, value(HEMATITE, P::HEAT_CAPACITY, 0, -1, 990));
  EXPECT_NEAR(33.742, value(HEMATITE, P::HEAT_CAPACITY, 0, -1, 1020.001), 0.01);
  // Each row lists every boundary of a set, one more than its equations: hematite's seven
  // temperatures enclose six equations. Orientation -1 selects the phase-level set.
  const struct {
    long uid;
    int property, phase, orientation;
    std::vector<double> x;
  } breaks[] = {{HEMATITE, P::HEAT_CAPACITY, 0, -1, {5, 21, 80, 321, 955, 1020, 1800}},
                {HEMATITE, P::SPECIFIC_HEAT, 0, -1, {5, 21, 80, 321, 955, 1020, 1800}},
                {MAGNETITE, P::DL_L, 0, -1, {73, 873, 1773.16}},
                {MAGNETITE, P::HEAT_CAPACITY, 0, -1, {1.5, 37, 98, 115, 860, 1815}},
                {MAGNETITE, P::THERMAL_CONDUCTIVITY, 0, 0, {0, 5, 15, 45, 100, 135, 300.16}},
                {MAGNETITE, P::THERMAL_DIFFUSIVITY, 0, 0, {73, 115, 138, 300.16}},
                {GA2O3, P::HEAT_CAPACITY, 0, 0, {293, 800, 2000}},
                {GD2O3, P::HEAT_CAPACITY, 1, -1, {293, 1000, 2000}},
                {GD2O3, P::THERMAL_DIFFUSIVITY, 0, -1, {293, 623, 1373.16}},
                {GD2O3, P::DENSITY, 1, -1, {2693, 3023.16}}};
  for (const auto& b : breaks) {
    const BlockOfData& d = run().at(b.uid, b.property, b.phase, b.orientation);
    // A wrong count must stop the test here, because the next loop reads boundaries by index up to
    // the expected number and could run past those the set has.
    ASSERT_EQ((int)b.x.size() - 1, d.getNumOfEqu()) << b.uid << " " << b.property;
    // Boundaries are compared exactly, so an end such as 1773.16 must be stored as written, not
    // rounded or recomputed.
    for (size_t k = 0; k < b.x.size(); ++k) EXPECT_EQ(b.x[k], d.getTemperature((int)k)) << b.uid << " " << b.property;
  }
  EXPECT_EQ("970", str(run().at(HEMATITE, P::THERMAL_CONDUCTIVITY, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("958", str(run().at(GD2O3, P::DL_L, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(2693.0, run().at(GD2O3, P::DL_L, 1).getRefTemperatureK());
}

// Expansions vanish at their reference temperatures, coefficients are
// their slopes, mean coefficients their quotients, densities follow them;
// specific heats are heat capacities per gram.
TEST(SimpleOxidesP06_IronGalliumGadoliniumOxides, DerivedSetsKeepTheirRelations) {
  // The flag cte says whether a CTE curve exists to compare; magnetite's eight sets include none.
  // The flag exactMte says whether the mean coefficient matches the expansion closely over the
  // full range.
  const struct {
    long uid;
    int phase, orientation;
    double refT;
    bool cte, exactMte;
  } expansions[] = {{HEMATITE, 0, 0, 293, true, true}, {HEMATITE, 0, 1, 293, true, true}, {HEMATITE, 0, 2, 293, true, true},
                    {GA2O3, 0, 0, 293, true, true},    {GA2O3, 0, 1, 293, true, true},    {GA2O3, 0, 2, 293, true, true},
                    {GD2O3, 0, -1, 293, true, true},   {GD2O3, 1, -1, 2693, true, true},  {MAGNETITE, 0, -1, 293, false, false}};
  for (const auto& e : expansions) {
    SCOPED_TRACE(testing::Message() << e.uid << " phase " << e.phase << " orientation " << e.orientation);
    EXPECT_NEAR(0.0, value(e.uid, P::DL_L, e.phase, e.orientation, e.refT), 1e-10);
    const BlockOfData& d = run().at(e.uid, P::DL_L, e.phase, e.orientation);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    // Starting 1 K above the lower end keeps x - 0.01 within the fitted range. Magnetite, from 73
    // to 1773.16, is sampled at 74 and then about every 73.9 K, ending near 1700.
    for (double x = lo + 1; x < hi; x += (hi - lo) / 23) {
      const double dll = value(e.uid, P::DL_L, e.phase, e.orientation, x);
      if (e.cte) {
        // A central difference over 0.02 K stands in for the derivative.
        const double slope = (value(e.uid, P::DL_L, e.phase, e.orientation, x + 0.01) - value(e.uid, P::DL_L, e.phase, e.orientation, x - 0.01)) / 0.02;
        EXPECT_NEAR(slope, value(e.uid, P::CTE, e.phase, e.orientation, x), 1e-9 + 1e-6 * std::fabs(slope)) << x;
      }
      // At the reference temperature the mean coefficient is 0/0 and the product below vanishes
      // whatever its value, so nearby samples would prove nothing.
      if (std::fabs(x - e.refT) > 1) {
        const double mte = value(e.uid, P::MTE, e.phase, e.orientation, x) * (x - e.refT);
        // The tolerance is 1e-9 for exact sets and for magnetite below its 873 K breakpoint; above
        // it, magnetite may differ by 3% of the expansion.
        EXPECT_NEAR(dll, mte, e.exactMte || x < 873 ? 1e-9 : 0.03 * std::fabs(dll)) << x;
      }
    }
  }
  // Densities from the (polycrystal) expansion and the own value at 293 K.
  const struct {
    // Hematite and gallium oxide keep their polycrystal expansion at orientation 0; magnetite and
    // gadolinium oxide have a phase-level set, hence -1.
    long uid;
    int dllOrientation;
  } densities[] = {{HEMATITE, 0}, {MAGNETITE, -1}, {GA2O3, 0}, {GD2O3, -1}};
  for (const auto& r : densities) {
    const BlockOfData& rho = run().at(r.uid, P::DENSITY, 0);
    const double rho293 = value(r.uid, P::DENSITY, 0, -1, 293);
    // Volume grows with the cube of length, so density is divided by (1 + dL/L) cubed: an
    // expansion of 0.01 divides it by about 1.0303.
    for (double x = rho.getTemperature(0); x <= rho.getTemperature(rho.getNumOfEqu()); x += 37)
      EXPECT_NEAR(rho293 / std::pow(1 + value(r.uid, P::DL_L, 0, r.dllOrientation, x), 3), value(r.uid, P::DENSITY, 0, -1, x), 1e-4 * rho293) << r.uid << " at " << x;
  }
  // Monoclinic gadolinium oxide is checked in the opposite direction, recovering the expansion
  // from the density. Its reference is 2693 K instead of 293 K, so the ratio starts from the
  // density there.
  for (double x = 2693; x <= 3023.16; x += 20)
    EXPECT_NEAR(std::cbrt(value(GD2O3, P::DENSITY, 1, -1, 2693) / value(GD2O3, P::DENSITY, 1, -1, x)) - 1, value(GD2O3, P::DL_L, 1, -1, x), 1e-6) << x;
  // Heat capacity per mole over specific heat per gram leaves the molar mass. The doped row uses
  // phase 0, the undoped material, and so has magnetite's mass; both gadolinium oxide phases share
  // one formula and one mass.
  const struct {
    long uid;
    int phase, orientation;
    double mw;
  } heats[] = {{HEMATITE, 0, -1, 159.69}, {MAGNETITE, 0, -1, 231.54}, {DOPED, 0, -1, 231.54}, {GA2O3, 0, 0, 187.44}, {GD2O3, 0, -1, 362.50}, {GD2O3, 1, -1, 362.50}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 41)
      EXPECT_NEAR(h.mw, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x), 1e-5 * h.mw)
          << h.uid << " at " << x;
  }
}

}  // namespace

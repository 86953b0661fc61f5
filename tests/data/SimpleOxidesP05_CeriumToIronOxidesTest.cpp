// Cerium, curium, cobalt, chromium, caesium, copper, dysprosium, erbium,
// europium and iron(II) oxides (zDefineSimpleOxidesP05): the 26 records and
// their counts, the orientations and phases the oxides use, the source's
// own values, and the relations of the derived sets.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesP05_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using namespace SimpleOxidesP05;
using P = DefinePropNames;
using E = EquationTypeEnums;

// Checks the layout of the loaded block first, then each oxide in it. Ten separators and sixteen
// oxides fill positions 0 to 25, so adding or moving a record means changing the total, the
// separator list and the positions in the table together.
TEST(SimpleOxidesP05_CeriumToIronOxides, TwentySixRecordsWithTheirCounts) {
  EXPECT_EQ(run().start() + 26, run().end());
  // The end index is exclusive: the entry just past the last record must still carry the ID -1,
  // which shows that loading wrote no 27th record.
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  // One separator stands before each metal's group. Position 0 precedes the two cerium oxides at 1
  // and 2, position 3 precedes curium at 4, and so on to 24 before iron at 25.
  for (int i : {0, 3, 5, 9, 12, 14, 17, 19, 21, 24}) expectSeparator(run().record(i), "O");
  const struct {
    int position;
    // The composition pairs hold an element index one below the atomic number, then the atom
    // count. Cerium (58) is 57 and oxygen (8) is 7, so CeO2 reads {57, 1}, {7, 2}.
    Identity id;
    int curves, singles;
  } rows[] = {
      {1, {CEO2, "CC(CeO2)CC", "cerium dioxide", "cerium oxide", "Ce O", {{57, 1}, {7, 2}}, 2233.15}, 13, 0},
      {2, {CE2O3, "CC(Ce2O3)CC", "cerium trioxide", "cerium oxide", "Ce O", {{57, 2}, {7, 3}}, 1963.15}, 2, 1},
      {4, {CMO2, "CC(CmO2)CC", "curium dioxide", "curium oxide", "Cm O", {{95, 1}, {7, 2}}, 0}, 4, 0},
      {6, {COO, "CoO", "cobalt oxide", "cobalt oxide", "Co O", {{26, 1}, {7, 1}}, 0}, 6, 0},
      {7, {CO2O3, "CC(Co2O3)CC", "cobalt trioxide", "cobalt oxide", "Co O", {{26, 2}, {7, 3}}, 0}, 4, 0},
      {8, {CO3O4, "CC(Co3O4)CC", "cobalt tetraoxide", "cobalt oxide", "Co O", {{26, 3}, {7, 4}}, 0}, 6, 0},
      {10, {CRO2, "CC(CrO2)CC", "chromium dioxide", "chromium oxide", "Cr O", {{23, 1}, {7, 2}}, 0}, 12, 0},
      {11, {CR2O3, "CC(Cr2O3)CC", "chromium trioxide", "chromium oxide", "Cr O", {{23, 2}, {7, 3}}, 0}, 16, 0},
      {13, {CS2O, "CC(Cs2O)CC", "dicesium oxide", "caesium oxide cesium oxide", "Cs O", {{54, 2}, {7, 1}}, 763}, 2, 1},
      {15, {CUO, "CuO", "copper oxide", "copper oxide cupric oxide", "Cu O", {{28, 1}, {7, 1}}, 0}, 3, 1},
      {16, {CU2O, "CC(Cu2O)CC", "dicopper oxide", "copper oxide cuprous oxide", "Cu O", {{28, 2}, {7, 1}}, 1516.7}, 8, 0},
      {18, {DY2O3, "CC(Dy2O3)CC", "dysprosium trioxide", "dysprosium oxide", "Dy O", {{65, 2}, {7, 3}}, 2613.15}, 6, 0},
      {20, {ER2O3, "CC(Er2O3)CC", "erbium trioxide", "erbium oxide", "Er O", {{67, 2}, {7, 3}}, 2686}, 10, 0},
      {22, {EUO, "EuO", "europium oxide", "europium oxide", "Eu O", {{62, 1}, {7, 1}}, 763}, 2, 1},
      {23, {EU2O3, "CC(Eu2O3)CC", "europium trioxide", "europium oxide", "Eu O", {{62, 2}, {7, 3}}, 2323.15}, 8, 0},
      {25, {FEO, "FeO", "iron oxide", "iron oxide wustite", "Fe O", {{25, 1}, {7, 1}}, 1641.15}, 11, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id.fullName);
    const Material& m = run().record(r.position);
    expectIdentity(m, r.id);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(0.0, m.getTbp());
    // Curves and single points are counted apart, so a set that turns from a curve into one point
    // fails here even when the total stays the same.
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

TEST(SimpleOxidesP05_CeriumToIronOxides, OrientationsAndPhases) {
  const std::string poly = str(PhaseOrientationNames::POLYCRYSTAL()), a = str(PhaseOrientationNames::A_AXIS()),
                    c = str(PhaseOrientationNames::C_AXIS());
  // The expansion sets of these two oxides hang on orientations, so a lookup without an
  // orientation must find nothing. The order polycrystal 0, a axis 1, c axis 2 matters beyond the
  // labels: the averaging check in the expansion test reads the axes by these numbers.
  for (long uid : {CRO2, CR2O3}) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
      EXPECT_EQ(poly, run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(a, run().orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(c, run().orientationLabel(uid, p, 0, 2));
    }
    EXPECT_NE(nullptr, run().find(uid, P::DENSITY, 0)) << uid;  // the density is phase-level
  }
  // The identifier joins unique ID, property, phase and orientation with bars. A set held at phase
  // level has -1 in the last place, which is also what the lookup without an orientation argument
  // returns here.
  EXPECT_EQ("2666|0|0|1", str(run().at(CRO2, P::DL_L, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2661|0|0|-1", str(run().at(CEO2, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9250|24|0|-1", str(run().at(CUO, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10% error", str(run().at(CRO2, P::MTE, 0, 0).note));
  EXPECT_EQ("10% error", str(run().at(CRO2, P::MTE, 0, 1).note));
  EXPECT_EQ("estimated 10% error", str(run().at(CRO2, P::MTE, 0, 2).note));
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    // Chromium dioxide has heat capacities for phase 2 only, so the solid and liquid slots must be
    // absent. Its label is the ideal gas one, whereas FeO's phase 2 below carries the ordinary gas
    // label.
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(CRO2), p, 0)) << p;
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(CRO2), p, 1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CRO2, p, 2)) << p;
    EXPECT_EQ(800.0, run().at(CRO2, p, 2).getTemperature(1));
    EXPECT_EQ("cubic", run().orientationLabel(EU2O3, p, 0, 0));
    EXPECT_EQ("monoclinic", run().orientationLabel(EU2O3, p, 0, 1));
    // Breakpoint 1 is the end of the first segment, so the monoclinic form's first equation stops
    // at 895.
    EXPECT_EQ(895.0, run().at(EU2O3, p, 0, 1).getTemperature(1));
    EXPECT_EQ("hexagonal", run().orientationLabel(CE2O3, p, 0, 0));
    EXPECT_EQ("hexagonal", run().orientationLabel(CS2O, p, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(FEO, p, 2));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(FEO, p, 1));
  }
  // Single room-temperature densities: on an orientation for Ce2O3, Cs2O
  // and EuO, at phase level for CuO (no note, no reference).
  const struct {
    long uid;
    int orientation;
    double value;
    const char* note;
  } singles[] = {{CE2O3, 0, 6.07, "hexagonal"}, {CS2O, 0, 4.65, "hexagonal"}, {EUO, 0, 8.16, "cubic"}, {CUO, -1, 6.315, ""}};
  // These four sets are the ones counted under singles in the first test, one each for Ce2O3,
  // Cs2O, EuO and CuO. A fifth single point would need an entry in both tables.
  for (const auto& s : singles) {
    const BlockOfData& d = run().at(s.uid, P::DENSITY, 0, s.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << s.uid;
    EXPECT_NEAR(s.value, value(s.uid, P::DENSITY, 0, s.orientation, 293.15), 1e-12) << s.uid;
    EXPECT_EQ(s.note, str(d.note)) << s.uid;
  }
  EXPECT_EQ("", str(run().at(CS2O, P::DENSITY, 0, 0).getReference()));
  EXPECT_EQ("", str(run().at(CUO, P::DENSITY, 0).getReference()));
  EXPECT_NE(nullptr, run().find(EUO, P::HEAT_CAPACITY, 0));  // EuO's heat capacity is phase-level
  // Segments at the transformations.
  const struct {
    long uid;
    int property;
    // Breakpoints in ascending order, both ends included: n + 1 temperatures bound n equations.
    // Cu2O's {1, 10, 38, 190, 1516} therefore stands for four segments.
    std::vector<double> x;
  } breaks[] = {{CR2O3, P::HEAT_CAPACITY, {50, 305, 310, 320, 600, 2000}},
                {CR2O3, P::SPECIFIC_HEAT, {50, 305, 310, 320, 600, 2000}},
                {CR2O3, P::THERMAL_DIFFUSIVITY, {290, 305, 307.1, 307.34, 308.7, 312, 323.16}},
                {CR2O3, P::THERMAL_CONDUCTIVITY, {290, 303, 307, 308, 323.16}},
                {CU2O, P::HEAT_CAPACITY, {1, 10, 38, 190, 1516}},
                {CUO, P::SPECIFIC_HEAT, {10, 78, 213, 230, 1250}}};
  for (const auto& b : breaks) {
    const BlockOfData& d = run().at(b.uid, b.property, 0);
    // This must stop the test rather than just record a failure, because the loop below indexes
    // the set's temperatures by the table's length and would run past a shorter set.
    ASSERT_EQ((int)b.x.size() - 1, d.getNumOfEqu()) << b.uid << " " << b.property;
    for (size_t k = 0; k < b.x.size(); ++k) EXPECT_EQ(b.x[k], d.getTemperature((int)k)) << b.uid << " " << b.property;
  }
}

TEST(SimpleOxidesP05_CeriumToIronOxides, TheSourcesOwnValuesAndVersions) {
  for (double x : {293.0, 900.0, 1573.16}) EXPECT_DOUBLE_EQ(0.3, value(CEO2, P::POISSONS_RATIO, 0, -1, x));
  for (double x : {2603.0, 4000.0, 5000.0}) {
    EXPECT_DOUBLE_EQ(37.4757, value(CR2O3, P::HEAT_CAPACITY, 1, -1, x));
    // This is the molar value above over the molecular weight: 37.4757 / 151.99 = 0.246566 to six
    // digits.
    EXPECT_DOUBLE_EQ(0.2465663, value(CR2O3, P::SPECIFIC_HEAT, 1, -1, x));
    // FeO's liquid range begins much lower than that of Cr2O3, so the shared temperatures are
    // shifted down by 900: 2603 becomes 1703 and 4000 becomes 3100. The top value 5000 is used as
    // it is, to reach the upper end.
    EXPECT_DOUBLE_EQ(16.28866, value(FEO, P::HEAT_CAPACITY, 1, -1, x > 4999 ? x : x - 900));
  }
  for (double x : {1590.0, 1800.0, 2000.0}) EXPECT_NEAR(34.50787, value(DY2O3, P::HEAT_CAPACITY, 0, -1, x), 1e-7);
  for (double x : {1516.0, 1800.0}) EXPECT_DOUBLE_EQ(23.843, value(CU2O, P::HEAT_CAPACITY, 1, -1, x));
  // The equation type is checked along with the values, since the same coefficients give a
  // different curve under another type. The two tolerances are alike in relative terms, about 1.5
  // parts in 10,000 at both pressures.
  EXPECT_EQ(E::POLYNOMINAL_FIT_OF_LN_Y, run().at(CUO, P::VAPOR_PRESSURE, 1).getEquationType());
  EXPECT_NEAR(6.4749, value(CUO, P::VAPOR_PRESSURE, 1, -1, 1143), 1e-3);
  EXPECT_NEAR(369.996, value(CUO, P::VAPOR_PRESSURE, 1, -1, 1343.16), 0.05);
  EXPECT_EQ(E::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(FEO, P::VISCOSITY, 1).getEquationType());
  EXPECT_NEAR(0.050403, value(FEO, P::VISCOSITY, 1, -1, 1650), 1e-5);
  EXPECT_NEAR(0.025325, value(FEO, P::VISCOSITY, 1, -1, 1800), 1e-5);
  // Version strings come in three forms: the default text followed by a number, numbers alone, or
  // the default text alone, as for Cu2O. The comparison is exact, down to the single space before
  // the number.
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const struct {
    long uid;
    int property, phase, orientation;
    std::string version;
  } versions[] = {{CEO2, P::DENSITY, 0, -1, def + " 982"},    {CEO2, P::THERMAL_CONDUCTIVITY, 0, -1, "982"},
                  {CEO2, P::THERMAL_DIFFUSIVITY, 0, -1, "982"}, {CE2O3, P::DENSITY, 0, 0, def + " 992"},
                  {EUO, P::DENSITY, 0, 0, def + " 992"},        {FEO, P::VISCOSITY, 1, -1, "928 952"},
                  {CR2O3, P::THERMAL_DIFFUSIVITY, 0, -1, "988"}, {CR2O3, P::THERMAL_CONDUCTIVITY, 0, -1, "988"},
                  {ER2O3, P::DENSITY, 1, -1, "958"},            {ER2O3, P::DL_L, 1, -1, "958"},
                  {ER2O3, P::CTE, 1, -1, "958"},                {ER2O3, P::MTE, 1, -1, "958"},
                  {CU2O, P::DL_L, 0, -1, def}};
  for (const auto& v : versions)
    EXPECT_EQ(v.version, str(run().at(v.uid, v.property, v.phase, v.orientation).getAddEditHistoryVersionStr())) << v.uid << " " << v.property;
}

// Expansions vanish at their reference temperatures, coefficients are
// their slopes, mean coefficients their quotients, densities follow them.
TEST(SimpleOxidesP05_CeriumToIronOxides, ExpansionsAndDensitiesKeepTheirRelations) {
  const struct {
    long uid;
    int phase, orientation;
    // The a and c axis rows have 0 because the density is compared once, with the polycrystal's
    // expansion. Liquid Er2O3 has 0 because its density is checked against its expansion at the
    // end of this test.
    double refT, rhoTolerance;  // 0: no density of its own
  } expansions[] = {{CEO2, 0, -1, 293, 4e-4},  {CMO2, 0, -1, 293, 4e-4},  {COO, 0, -1, 293, 4e-4},   {CO2O3, 0, -1, 293, 4e-4},
                    {CO3O4, 0, -1, 293, 4e-4}, {CRO2, 0, 0, 293, 4e-4},   {CRO2, 0, 1, 293, 0},      {CRO2, 0, 2, 293, 0},
                    {CR2O3, 0, 0, 293, 4e-4},  {CR2O3, 0, 1, 293, 0},     {CR2O3, 0, 2, 293, 0},     {CU2O, 0, -1, 293, 2e-5},
                    {DY2O3, 0, -1, 293, 2e-5}, {ER2O3, 0, -1, 293, 2e-5}, {EU2O3, 0, -1, 293, 2e-5}, {FEO, 0, -1, 293, 2e-5},
                    {ER2O3, 1, -1, 2686, 0}};
  for (const auto& e : expansions) {
    SCOPED_TRACE(testing::Message() << e.uid << " phase " << e.phase << " orientation " << e.orientation);
    EXPECT_NEAR(0.0, value(e.uid, P::DL_L, e.phase, e.orientation, e.refT), 1e-12);
    const BlockOfData& d = run().at(e.uid, P::DL_L, e.phase, e.orientation);
    // Only the first segment is sampled, up to breakpoint 1. An expansion with more segments would
    // need the upper limit moved to its last breakpoint.
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    // The density base is taken at 293, which is also the reference temperature of every row with
    // a tolerance, so the expansion is zero there and the base needs no correction.
    const double rho293 = e.rhoTolerance > 0 ? value(e.uid, P::DENSITY, 0, -1, 293) : 0;
    for (double x = lo; x <= hi; x += (hi - lo) / 23) {
      const double h = 0.01;
      // Central difference over 0.02 K. At the ends of the range it reads the expansion 0.01 K
      // outside the segment, so evaluation there must not be cut off.
      const double slope = (value(e.uid, P::DL_L, e.phase, e.orientation, x + h) - value(e.uid, P::DL_L, e.phase, e.orientation, x - h)) / (2 * h);
      // The absolute part keeps the tolerance usable where the slope nears zero, and it dominates
      // at ordinary sizes: a slope of 1e-5 allows 1e-9 + 1e-11.
      EXPECT_NEAR(slope, value(e.uid, P::CTE, e.phase, e.orientation, x), 1e-9 + 1e-6 * std::fabs(slope)) << x;
      // At the reference temperature the mean coefficient is zero divided by zero, so samples
      // within 1 K are left out. Comparing the product instead of the quotient also avoids
      // magnifying rounding close to it.
      if (std::fabs(x - e.refT) > 1) {
        EXPECT_NEAR(value(e.uid, P::DL_L, e.phase, e.orientation, x), value(e.uid, P::MTE, e.phase, e.orientation, x) * (x - e.refT), 1e-9) << x;
      }
      if (e.rhoTolerance > 0) {
        // Volume grows as the cube of the linear expansion. An expansion of 0.01 gives 1.01 cubed
        // = 1.030301, so the density drops by about 2.9 percent.
        const double rho = rho293 / std::pow(1 + value(e.uid, P::DL_L, e.phase, e.orientation, x), 3);
        EXPECT_NEAR(rho, value(e.uid, P::DENSITY, 0, -1, x), e.rhoTolerance * rho) << x;
      }
    }
  }
  // The axes of the anisotropic oxides average to the polycrystal.
  for (long uid : {CRO2, CR2O3})
    for (double x : {273.0, 600.0, 873.16})
      EXPECT_NEAR(value(uid, P::DL_L, 0, 0, x), (2 * value(uid, P::DL_L, 0, 1, x) + value(uid, P::DL_L, 0, 2, x)) / 3, 1e-8) << uid << " at " << x;
  // Erbium oxide's liquid expansion is its density's.
  for (double x = 2686; x <= 3373.16; x += 25) {
    // The density relation above solved for the expansion: a density ratio of 1.030301 gives back
    // 0.01. The base is 2686, where the liquid's expansion is zero, not 293.
    const double e = std::cbrt(value(ER2O3, P::DENSITY, 1, -1, 2686) / value(ER2O3, P::DENSITY, 1, -1, x)) - 1;
    EXPECT_NEAR(e, value(ER2O3, P::DL_L, 1, -1, x), 1e-6) << x;
  }
}

// Each specific heat has its heat capacity's breakpoints and is that
// divided by the compound's molecular weight.
TEST(SimpleOxidesP05_CeriumToIronOxides, SpecificHeatsAreHeatCapacitiesPerGram) {
  const struct {
    long uid;
    int phase, orientation;
    // Use the weight each set was worked out with. FeO has 71.845 for the solid but 71.8464 for
    // liquid and gas; they differ by 2 parts in 100,000, four times the tolerance below, so they
    // cannot be merged into one value.
    double mw;
  } heats[] = {{CEO2, 0, -1, 172.116}, {CE2O3, 0, 0, 328.2},  {COO, 0, -1, 74.933},   {CO3O4, 0, -1, 240.80}, {CRO2, 2, -1, 83.996},
               {CR2O3, 0, -1, 151.99}, {CR2O3, 1, -1, 151.99}, {CS2O, 0, 0, 281.8},  {CUO, 0, -1, 79.55},    {CU2O, 0, -1, 143.092},
               {CU2O, 1, -1, 143.092}, {DY2O3, 0, -1, 373.0}, {ER2O3, 0, -1, 382.52}, {EUO, 0, -1, 168.0},    {EU2O3, 0, 0, 351.93},
               {EU2O3, 0, 1, 351.93},  {FEO, 0, -1, 71.845},  {FEO, 1, -1, 71.8464},  {FEO, 2, -1, 71.8464}};
  for (const auto& h : heats) {
    SCOPED_TRACE(testing::Message() << h.uid << " phase " << h.phase << " orientation " << h.orientation);
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    const BlockOfData& sh = run().at(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation);
    // Equal counts must hold before the breakpoints are compared one by one, or the loop could
    // index past the shorter set.
    ASSERT_EQ(cp.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k <= cp.getNumOfEqu(); ++k) EXPECT_EQ(cp.getTemperature(k), sh.getTemperature(k));
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    // The samples span all segments, not just the first. Heat capacity per mole over specific heat
    // per gram leaves grams per mole, so the ratio must give the same weight at every temperature.
    for (double x = lo; x <= hi; x += (hi - lo) / 37)
      EXPECT_NEAR(h.mw, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x),
                  5e-6 * h.mw) << x;  // the quoted texts carry seven digits
  }
}

}  // namespace

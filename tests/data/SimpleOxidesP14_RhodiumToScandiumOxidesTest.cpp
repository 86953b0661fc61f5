// Rhodium, ruthenium, sulfur, antimony and scandium oxides
// (zDefineSimpleOxidesP14): the thirteen records and their counts, the
// two-pass heat capacities with the records' molecular weights, sulfur
// dioxide's phases and identity, the antimony oxides' orientations and
// pairs, the source's own expansion coefficients, and the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

// Compares the sets of one shared block of oxide records with each other and with fixed texts and
// numbers. The tests move from the records to the heat-capacity texts, then to phase labels and
// paired curves, and end with the thermal and elastic relations between curves. run() holds the
// one instance, and value() looks a set up in it and evaluates it, so a relation is tested by
// sampling each side separately. Where the source supplies its own fit, the comparison is looser
// than for a derived curve. RHO_ is the identifier of RhO, not a density.
constexpr long RHO_ = 15748, RH2O = 15747, RH2O3 = 2705, RUO2 = 2706, SO2 = 2707, SB2O3 = 8503, SB2O4 = 15678, SC2O3 = 2708;
const Oxides& run() { static const Oxides o(14, 14, 340, 13); return o; }
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP14_RhodiumToScandiumOxides, ThirteenRecordsWithTheirCounts) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "Re Rh O"}, {4, "O"}, {6, "O"}, {8, "O"}, {11, "O"}};
  // The closing numbers count curves and single points apart: Sb2O4 has 2 curves, heat capacity
  // and specific heat, and 1 single density. The number before them, 2762 for Sc2O3, is also where
  // its solid heat capacity ends and the liquid's begins.
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {RHO_, "RhO", "rhodium oxide", "rhodium oxide", "Rh O", {{44, 1}, {7, 1}}, 0}, 2, 0},
      {2, {RH2O, "CC(Rh2O)CC", "dirhodium oxide", "rhodium oxide", "Rh O", {{44, 2}, {7, 1}}, 0}, 2, 0},
      {3, {RH2O3, "CC(Rh2O3)CC", "dirhodium trioxide", "rhodium oxide", "Rh O", {{44, 2}, {7, 3}}, 0}, 12, 0},
      {5, {RUO2, "CC(RuO2)CC", "ruthenium dioxide", "ruthenium oxide", "Ru O", {{43, 1}, {7, 2}}, 0}, 12, 0},
      {7, {SO2, "CC(SO2)CC", "sulfur dioxide", "sulfur dioxide", "S O", {{15, 1}, {7, 2}}, 201}, 13, 0},
      {9, {SB2O3, "CC(Sb2O3)CC", "diantimony trioxide", "antimony oxide", "Sb O", {{50, 2}, {7, 3}}, 928}, 4, 2},
      {10, {SB2O4, "CC(Sb2O4)CC", "diantimony tetroxide", "antimony oxide", "Sb O", {{50, 2}, {7, 4}}, 0}, 2, 1},
      {12, {SC2O3, "CC(Sc2O3)CC", "discandium trioxide", "scandium oxide", "Sc O", {{20, 2}, {7, 3}}, 2762}, 12, 0},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  const Material& so2 = run().byId(SO2);
  // These two strings are the CAS and EC numbers of SO2. The enumerators are reached by casting
  // plain integers, so renumbering the enum would make these lines ask for another standard
  // without a compile error.
  EXPECT_EQ("7446-09-5", str(so2.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("231-195-2", str(so2.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(430.65, 7.88, 197.69, 1.67)), str(so2.getMaterialNote()));
  // These are the positions of the other materials: 7 is SO2, the one with a note, and 0, 4, 6, 8
  // and 11 are separators.
  for (int k : {1, 2, 3, 5, 9, 10, 12}) EXPECT_EQ("", str(run().record(k).getMaterialNote())) << k;
  // The source's boiling point lies 6.5 K below the 1 atm point of its own
  // condensed-phase vapour pressure (263.1 K, the handbook value); both are
  // kept as the source gives them.
  EXPECT_DOUBLE_EQ(256.61, so2.getTbp());
  EXPECT_NEAR(760, value(SO2, P::VAPOR_PRESSURE, 0, -1, 263.13), 5);
  EXPECT_NEAR(547, value(SO2, P::VAPOR_PRESSURE, 0, -1, 256.61), 5);
}

// The rhodium and antimony(III,V) oxides' specific heats are their
// heat-capacity texts with the record's molecular weight.
TEST(SimpleOxidesP14_RhodiumToScandiumOxides, TypeFourPairsCarryTheMolecularWeight) {
  const struct {
    long uid;
    const char* text;
    double hi;
    const char* note;
  } rows[] = {{RHO_, "9.84 5.53e-3 0.0 0.0", 1273.16, ""},
              {RH2O, "15.59 6.47e-3 0.0 0.0", 1273.16, ""},
              {RH2O3, "20.73 13.8e-3 0.0 0.0", 1273.16, ""},
              {SB2O4, "22.6 16.2e-3 0.0 0.0", 1198.16, "estimated"}};
  for (const auto& r : rows) {
    const Material& m = run().byId(r.uid);
    const BlockOfData& cp = run().at(r.uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = run().at(r.uid, P::SPECIFIC_HEAT, 0);
    EXPECT_EQ(r.text, str(cp.getEquation(0)));
    // The specific heat repeats the heat capacity's four coefficients with the weight added, so a
    // change to one text must be made in the other as well.
    EXPECT_EQ(str(cp.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0)));
    EXPECT_DOUBLE_EQ(r.hi, sh.getTemperature(1));
    EXPECT_EQ(r.note, str(sh.note));
    for (const BlockOfData* d : {&cp, &sh}) EXPECT_EQ("970", str(d->getAddEditHistoryVersionStr())) << r.uid;
    // Dividing the two values cancels the shared polynomial and leaves the weight itself, whatever
    // the coefficients are.
    EXPECT_NEAR(m.getMolecularWeight(), value(r.uid, P::HEAT_CAPACITY, 0, -1, 700) / value(r.uid, P::SPECIFIC_HEAT, 0, -1, 700), 1e-3);
  }
  const BlockOfData& sb2o4 = run().at(SB2O4, P::DENSITY, 0);
  EXPECT_TRUE(sb2o4.isSinglePointData());
  EXPECT_EQ("988", str(sb2o4.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(6.64, value(SB2O4, P::DENSITY, 0, -1, 293.15), 1e-12);
}

// Sulfur dioxide's phases per property, its ideal-gas density, the shared
// gas texts; the antimony trioxide's orientations per property and its
// melt's resistivity stored again as conductivity.
TEST(SimpleOxidesP14_RhodiumToScandiumOxides, PhasesOrientationsAndPairs) {
  // The label depends on the property as well as the phase: phase 2 is an ideal gas for density
  // but the gas phase for vapour pressure and viscosity.
  const struct {
    int p, phase;
    std::string label;
  } labels[] = {{P::DENSITY, 2, str(PhaseOrientationNames::IDEAL_GAS)},
                {P::DENSITY, 1, str(PhaseOrientationNames::SATURATED_LIQUID_PHASE)},
                {P::VAPOR_PRESSURE, 0, str(PhaseOrientationNames::CONDENSED_PHASE)},
                {P::VAPOR_PRESSURE, 2, str(PhaseOrientationNames::GAS_PHASE)},
                {P::VISCOSITY, 1, str(PhaseOrientationNames::LIQUID_PHASE)},
                {P::VISCOSITY, 2, str(PhaseOrientationNames::GAS_PHASE)}};
  for (const auto& l : labels) EXPECT_EQ(l.label, run().phaseLabel(SO2, l.p, l.phase)) << l.p << " " << l.phase;
  // At constant pressure an ideal gas thins as 1 / T: 0.7177 / 273.15 is about 0.002627, and at
  // 546.3 K, twice the temperature, the density is half of that.
  EXPECT_NEAR(0.7177 / 273.15, value(SO2, P::DENSITY, 2, -1, 273.15), 1e-9);
  EXPECT_NEAR(0.7177 / 273.15 / 2, value(SO2, P::DENSITY, 2, -1, 546.3), 1e-9);
  EXPECT_EQ("990", str(run().at(SO2, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(run().at(SO2, P::VISCOSITY, 2).reference), str(run().at(SO2, P::THERMAL_CONDUCTIVITY, 2).reference));
  EXPECT_DOUBLE_EQ(280, run().at(SO2, P::THERMAL_CONDUCTIVITY, 2).getTemperature(0));
  EXPECT_EQ("cubic", run().orientationLabel(SB2O3, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(SB2O3, P::DENSITY, 0, 1));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(SB2O3, P::DENSITY, 0, o);
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.reference));
  }
  // Orientation 0 changes its meaning with the property: cubic alone for the density, both forms
  // together for the heat sets.
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) EXPECT_EQ("cubic & orthorhombic forms", run().orientationLabel(SB2O3, p, 0, 0));
  const BlockOfData& r = run().at(SB2O3, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& c = run().at(SB2O3, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (double x = 1101; x <= 1161; x += 6)
    EXPECT_NEAR(1.0, value(SB2O3, P::ELECTRICAL_RESISTIVITY, 1, -1, x) * value(SB2O3, P::ELECTRICAL_CONDUCTIVITY, 1, -1, x), 1e-12) << x;
  // The solid's third breakpoint and the liquid's first must meet, or some temperatures would
  // belong to neither phase or to both.
  EXPECT_DOUBLE_EQ(2762, run().at(SC2O3, P::HEAT_CAPACITY, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(2762, run().at(SC2O3, P::HEAT_CAPACITY, 1).getTemperature(0));
  // The four elastic sets share one citation.
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(str(run().at(SC2O3, P::ELASTIC_MODULUS, 0).reference), str(run().at(SC2O3, p, 0).reference)) << p;
}

TEST(SimpleOxidesP14_RhodiumToScandiumOxides, DerivedSetsKeepTheirRelations) {
  // Rh2O3's coefficients are the source's own, within 1 % of the slope of
  // the polycrystal; the axes' expansions are their integrals.  RuO2's
  // c-axis contracts; its a-axis makes the polycrystal the axes' mean.
  for (double x = 280; x < 1073; x += 37) {
    const double slope = (value(RH2O3, P::DL_L, 0, 0, x + 0.01) - value(RH2O3, P::DL_L, 0, 0, x - 0.01)) / 0.02;
    EXPECT_NEAR(1.0, value(RH2O3, P::CTE, 0, 0, x) / slope, 0.012) << x;
    EXPECT_LT(value(RUO2, P::CTE, 0, 2, x), 0) << x;
    EXPECT_NEAR(3 * value(RUO2, P::DL_L, 0, 0, x), 2 * value(RUO2, P::DL_L, 0, 1, x) + value(RUO2, P::DL_L, 0, 2, x), 1e-9) << x;
    // Dividing by x - 293 magnifies small errors near the reference. With steps of 37 K from 280,
    // the samples at 280 and 317 K, 13 and 24 K away, are skipped and the first one tested is 354
    // K.
    if (std::fabs(x - 293) > 25) {
      EXPECT_NEAR(value(RH2O3, P::DL_L, 0, 0, x) / (x - 293), value(RH2O3, P::MTE, 0, 0, x), 2e-8) << x;
      EXPECT_NEAR(1.0, value(RUO2, P::MTE, 0, 2, x) * (x - 293) / value(RUO2, P::DL_L, 0, 2, x), 0.002) << x;
    }
  }
  // Rh2O3's orientation 0 has no row, because its coefficient follows the slope only to about 1 %;
  // the loops before and after this table cover it.
  const struct {
    long uid;
    int orientation;
    // mteDerived is false for RuO2's c-axis, whose mean coefficient is held to the 0.2 % allowed
    // above and not to the 1e-9 below.
    bool cteDerived, mteDerived;
    // A 0 leaves the density check out: density is stored without an orientation, so the single
    // axes have none of their own.
    double rho0;
  } trios[] = {{RH2O3, 1, false, true, 0}, {RH2O3, 2, false, true, 0}, {RUO2, 0, true, true, 6.97}, {RUO2, 1, true, true, 0},
               {RUO2, 2, true, false, 0},  {SC2O3, -1, true, true, 3.86}};
  for (const auto& t : trios) {
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 0, t.orientation);
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, run().at(t.uid, P::MTE, 0, t.orientation).getRefTemperatureK());
    EXPECT_NEAR(0.0, value(t.uid, P::DL_L, 0, t.orientation, 293), 1e-9) << t.uid;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(t.uid, P::DL_L, 0, t.orientation, x + 0.01) - value(t.uid, P::DL_L, 0, t.orientation, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(t.uid, P::CTE, 0, t.orientation, x), 1e-9) << t.uid << " at " << x;
      if (t.mteDerived && std::fabs(x - 293) > 5) {
        EXPECT_NEAR(value(t.uid, P::DL_L, 0, t.orientation, x), value(t.uid, P::MTE, 0, t.orientation, x) * (x - 293), 1e-9) << t.uid << " at " << x;
      }
      if (t.rho0 > 0) {
        EXPECT_NEAR(t.rho0 / std::pow(1 + value(t.uid, P::DL_L, 0, t.orientation, x), 3), value(t.uid, P::DENSITY, 0, -1, x), 1e-5 * t.rho0) << t.uid << " at " << x;
      }
    }
  }
  const double rho0 = 8.20;
  for (double x = 280; x < 1073; x += 50)
    EXPECT_NEAR(rho0 / std::pow(1 + value(RH2O3, P::DL_L, 0, 0, x), 3), value(RH2O3, P::DENSITY, 0, -1, x), 1e-5 * rho0) << x;
  // Specific heat = heat capacity / the molar mass of each set.
  const struct {
    long uid;
    int phase, orientation;
    // The divisor is the molar mass in g/mol, for Sc2O3 2 * 44.956 + 3 * 15.999 = 137.91, and its
    // solid and liquid share it.
    double divisor;
  } heats[] = {{RUO2, 0, -1, 133.07}, {SO2, 2, -1, 64.064}, {SB2O3, 0, 0, 291.52}, {SC2O3, 0, -1, 137.91}, {SC2O3, 1, -1, 137.91}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation);
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 23)
      EXPECT_NEAR(h.divisor, value(h.uid, P::HEAT_CAPACITY, h.phase, h.orientation, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, h.orientation, x), 2e-5 * h.divisor) << h.uid << " at " << x;
  }
  // The gas's diffusivity; the oxide's Poisson's ratio and bulk modulus.
  for (double x = 293; x <= 750; x += 25) {
    // Diffusivity is conductivity over specific heat times density. The 4.184 turns calories into
    // joules, so that W/cm-K over J/cm3-K leaves cm2/s.
    const double expected = value(SO2, P::THERMAL_CONDUCTIVITY, 2, -1, x) /
                            (4.184 * value(SO2, P::SPECIFIC_HEAT, 2, -1, x) * value(SO2, P::DENSITY, 2, -1, x));
    EXPECT_NEAR(1.0, value(SO2, P::THERMAL_DIFFUSIVITY, 2, -1, x) / expected, 0.01) << x;
  }
  for (double x = 293; x <= 1873; x += 79) {
    const double E = value(SC2O3, P::ELASTIC_MODULUS, 0, -1, x), G = value(SC2O3, P::SHEAR_MODULUS, 0, -1, x);
    // For an isotropic solid E = 2G(1 + nu), so moduli of 2.5 and 1 give a ratio of 0.25.
    EXPECT_NEAR(E / (2 * G) - 1, value(SC2O3, P::POISSONS_RATIO, 0, -1, x), 1e-3) << x;
    // The bulk modulus EG / (3(3G - E)) is rearranged into a ratio that should be 1; E of 2.5 and
    // G of 1 give 1.667. The three moduli must share one unit, and 3G must exceed E for the result
    // to be positive.
    EXPECT_NEAR(1.0, value(SC2O3, P::BULK_MODULUS, 0, -1, x) * 3 * (3 * G - E) / (E * G), 5e-3) << x;
  }
}

}  // namespace

// Generic nylon 6, 11, 66 and 612, polyimide, laser-sintered polyamide 12 and
// the first four Aurum polyimide grades (zDefineNylonsPolyamidesP00): the
// records, the sets each carries, and the relations and edge values their
// texts must keep.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

const Nylons& run() { return genericNylons(); }

// The numbers don't follow load order: the Aurum grades load as 11899, 11898, 11897, 11896.
// Records are therefore looked up by ID, not by counting on from a neighbour.
constexpr long NYLON_6 = 17941, NYLON_11 = 9799, NYLON_66 = 17942, NYLON_612 = 17943, POLYIMIDE = 1809,
               PA12 = 15128, J1548 = 11899, J2556 = 11898, JCL3010 = 11897, JCL3030 = 11896;

// Finds one data set and evaluates it at x, which is a temperature in K for most properties but a
// strain for the stress-strain curves. An orientation of -1 addresses a phase that has no
// orientations below it.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP00_GenericNylons, AppendsElevenRecordsWithASeparatorAtSix) {
  // Counted from start(), so the check holds wherever the records land in the array. end() is one
  // past the last record.
  EXPECT_EQ(run().start() + 11, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past them
  const long ids[] = {NYLON_6, NYLON_11, NYLON_66, NYLON_612, POLYIMIDE, PA12, -1, J1548, J2556, JCL3010, JCL3030};
  // Compares position by position, so swapping two definitions fails even though the same records
  // exist. The separator has the ID -1, the same as an unused slot, which is why record 6 is also
  // checked as a separator.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(ids[i], run().record(i).getUniqueID()) << i;
  expectSeparator(run().record(6));
}

TEST(NylonsP00_GenericNylons, RecordsCarryTheirIdentity) {
  // The braces hold the repeat unit's atom counts in the order C, H, N, O: C6H11NO gives 6, 11, 1,
  // 1. Rows without a repeat unit leave them empty and give a text instead. In the Aurum rows the
  // third number after the braces repeats the filler percentage of that text, such as 15 for
  // J-1548.
  const Identity rows[] = {
      {NYLON_6, "Nylon 6 (CC(C6H11NO)CC)", "nylon 6 PA 6 PA6", nullptr, {6, 11, 1, 1}, 313, 0, 0, 30, ""},
      {NYLON_11, "Nylon 11 (CC(C33H63N3O3)CC)", "nylon 11 PA 11 PA11", nullptr, {33, 63, 3, 3}, 315.15, 458.15, 0, 28, ""},
      {NYLON_66, "Nylon 66 (CC(C12H22N2O2)CC)", "nylon 66 PA 66 PA66", nullptr, {12, 22, 2, 2}, 323, 0, 0, 36, ""},
      {NYLON_612, "Nylon 612 (CC(C18H34N2O2)CC)", "nylon 612 PA 612 PA612", nullptr, {18, 34, 2, 2}, 0, 0, 0, 35, ""},
      {POLYIMIDE, "Polyimide", "PI (polyimide) UPILEX", "PI (polyimide)", {}, 0, 0, 0, 61, ""},
      {PA12, "Polyamide 12 (CC(C12H23NO)CC)", "PA (polyamide) PA12", nullptr, {12, 23, 1, 1}, 0, 0, 0, 29, ""},
      {J1548, "Aurum J-1548", "PI polyimide", "15% PTFE filled polyimide", {}, 0, 0, 15, 61,
       "heat deflection temperature $$236C$$"},
      {J2556, "Aurum J-2556", "PI polyimide", "25% PTFE filled polyimide", {}, 0, 0, 25, 61,
       "heat deflection temperature $$244C$$"},
      {JCL3010, "Aurum JCL3010", "PI polyimide", "30% carbon fiber filled polyimide", {}, 0, 0, 30, 61,
       "heat deflection temperature $$244C$$"},
      {JCL3030, "Aurum JCL3030", "PI polyimide", "30% carbon fiber reinforced polyimide", {}, 523.15, 661.15, 30, 61,
       "heat deflection temperature $$248C$$"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
  // Nylon 11's molecular weight is the repeat unit's, as its composition prints it.
  const std::string c = str(run().byId(NYLON_11).getComposition());
  const size_t mw = c.find("MW = ");
  // Has to stop the test here: without a match mw is npos, and the pointer built from it below
  // would be meaningless.
  ASSERT_NE(std::string::npos, mw) << c;
  // Adding 5 skips the five characters of "MW = ", and atof stops at the first character that
  // isn't part of a number. The tolerance of 5e-4 allows for a text rounded to three decimals.
  EXPECT_NEAR(std::atof(c.c_str() + mw + 5), run().byId(NYLON_11).getMolecularWeight(), 5e-4) << c;
}

TEST(NylonsP00_GenericNylons, EachRecordCarriesItsSets) {
  // The counts follow from the sets checked further down. Nylon 66 has seven specific volume
  // curves plus solid and melt curves for two heat properties, 7 + 4 = 11. Polyamide 12 has two
  // tensile curves, and ten single mechanical values plus its density make 11.
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{NYLON_6, 4, 1},   {NYLON_11, 6, 1}, {NYLON_66, 11, 1}, {NYLON_612, 4, 1},  {POLYIMIDE, 4, 1},
              {PA12, 2, 11},     {J1548, 12, 2},   {J2556, 14, 1},    {JCL3010, 12, 3},   {JCL3030, 14, 0}};
  int curves = 0, singles = 0;
  for (const auto& r : rows) {
    const auto n = countSets(run().byId(r.uid));
    EXPECT_EQ(r.curves, n.curves) << r.uid;
    EXPECT_EQ(r.singles, n.singles) << r.uid;
    curves += n.curves;
    singles += n.singles;
  }
  // 83 + 22 = 105, the number of data sets that the table in NylonsFamilyTest.cpp gives for class
  // part 0. Adding or removing a set means changing the row above, these totals and that table
  // together.
  EXPECT_EQ(83, curves);
  EXPECT_EQ(22, singles);
}

// Nylon 6 and 11 state their densities bare; nylon 66 and 612 cite the
// heat-capacity review for theirs.
TEST(NylonsP00_GenericNylons, DensitiesOfTheGenericNylons) {
  const struct {
    long uid;
    double value;
    bool cited;
    const char* version;
  } rows[] = {{NYLON_6, 1.13, false, "990"}, {NYLON_11, 1.04, false, "948"}, {NYLON_66, 1.14, true, "990"},
              {NYLON_612, 1.07, true, "990"}};
  // Taken from nylon 66's own melt heat capacity rather than typed out, so the densities are held
  // to the same citation as the heat data, whatever its wording.
  const std::string review = str(run().at(NYLON_66, P::HEAT_CAPACITY, 1).getReference());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& d = run().at(r.uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ("", str(d.note));
    // An uncited density must have an empty reference, so a citation copied over from a
    // neighbouring set fails here.
    EXPECT_EQ(r.cited ? review : "", str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
  }
}

// The solid heat capacity ends at the split temperature, where the melt's
// begins; each specific heat is its heat capacity over the repeat unit's
// molecular weight.
TEST(NylonsP00_GenericNylons, HeatCapacitiesSplitAtTheirTemperature) {
  const struct {
    long uid;
    double low, split, molarMass;
  } rows[] = {{NYLON_6, 70, 313, 113.159}, {NYLON_66, 230, 323, 226.318}, {NYLON_612, 230, 319, 310.4788}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    // The solid is phase 0 with a named orientation, while the melt is phase 1 with none. That is
    // why the lookups below pass orientation 0 for the solid and -1, or nothing, for the melt.
    EXPECT_EQ("semi-crystalline", run().orientationLabel(r.uid, P::HEAT_CAPACITY, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::HEAT_CAPACITY, 1));
    // Both properties must have the same limits, because the ratio below divides one by the other
    // at the same temperature.
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& solid = run().at(r.uid, p, 0, 0);
      const BlockOfData& melt = run().at(r.uid, p, 1);
      EXPECT_EQ(r.low, solid.getTemperature(0));
      EXPECT_EQ(r.split, solid.getTemperature(1));
      // The melt starts exactly where the solid ends, so no temperature between low and 600 K is
      // left without data.
      EXPECT_EQ(r.split, melt.getTemperature(0));
      EXPECT_EQ(600, melt.getTemperature(1));
      EXPECT_EQ("990", str(solid.getAddEditHistoryVersionStr()));
      EXPECT_EQ("", str(melt.note));
    }
    for (double x = r.low; x <= 600; x += 17) {
      // The split temperature itself counts as solid here. Steps of 17 K from these starting
      // points never land on it, so nylon 6 gets its own checks at 313 K after the loop.
      const int phase = x <= r.split ? 0 : 1, orientation = x <= r.split ? 0 : -1;
      EXPECT_NEAR(r.molarMass, at(r.uid, P::HEAT_CAPACITY, phase, orientation, x) /
                                   at(r.uid, P::SPECIFIC_HEAT, phase, orientation, x),
                  1e-6 * r.molarMass)
          << x;
    }
  }
  EXPECT_NEAR(40.638, at(NYLON_6, P::HEAT_CAPACITY, 0, 0, 300), 0.001);
  // The same relation in numbers: 40.638 / 113.159 = 0.35912.
  EXPECT_NEAR(0.35912, at(NYLON_6, P::SPECIFIC_HEAT, 0, 0, 300), 0.00001);
  EXPECT_NEAR(42.540, at(NYLON_6, P::HEAT_CAPACITY, 0, 0, 313), 0.001);
  // At 313 K the solid gives 42.540 and the melt 64.942. The curves jump at the split on purpose
  // and must not be smoothed into each other.
  EXPECT_NEAR(64.942, at(NYLON_6, P::HEAT_CAPACITY, 1, -1, 313), 0.001);
}

// Six curves of one grade after a week or more in a medium: one speed, one
// temperature and strain rate, every curve from zero stress at zero strain.
TEST(NylonsP00_GenericNylons, Nylon11TensileCurvesAfterExposure) {
  // Strains, indexed by orientation: where each curve stops, and in the next array where its first
  // equation hands over to its second. The fourth curve is the one that ends early, at 0.8.
  const double ends[] = {1, 1, 1, 0.8, 1, 1};
  const double knees[] = {0.084, 0.26, 0.24, 0.15, 0.2, 0.2};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = run().at(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ("5 mm/min", run().phaseLabel(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    // The first of these extras is the strain rate here; for specific volume the same slot holds
    // the pressure.
    FeAlloysTest::expectExtras(d, 0.001667, 1e10, 1.0);
    // Two equations have three limits, read as indices 0 to 2 below. For a stress-strain curve
    // getTemperature returns strains, and the test temperature is in getRefTemperatureK.
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(knees[o], d.getTemperature(1));
    EXPECT_EQ(ends[o], d.getTemperature(2));
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    const std::string label = run().orientationLabel(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    // Compares only the ending, since the text before it differs with the exposure. A label
    // shorter than the ending would make substr throw, which also fails the test.
    EXPECT_EQ(stopped, label.substr(label.size() - stopped.size()));
    EXPECT_EQ(stopped, str(d.note).substr(str(d.note).size() - stopped.size()));
    EXPECT_EQ(str(run().at(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()), str(d.getReference()));
  }
  EXPECT_EQ("tested at $$23C$$ in air for 7 days, test stopped before fracture",
            run().orientationLabel(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  const BlockOfData& air = run().at(NYLON_11, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  // Evaluates both equations directly at the joint. Each must give 18.913 there, otherwise the
  // curve would have a step at 0.084 strain.
  EXPECT_NEAR(18.913, DataTest::polynomialValue(air.getEquation(0), 0.084), 0.001);
  EXPECT_NEAR(18.913, DataTest::polynomialValue(air.getEquation(1), 0.084), 0.001);
  EXPECT_NEAR(29.749, valueAt(air, P::ENG_STRESS_ENG_STRAIN, 1), 0.001);
}

// Seven pressures, each stored as the set's test condition; the volume
// grows with temperature and shrinks with pressure.
TEST(NylonsP00_GenericNylons, Nylon66SpecificVolumeAtSevenPressures) {
  const double pressures[] = {0.1, 30, 60, 80, 100, 120, 150};
  // Starts far above any real volume so that the first pressure passes. After that each volume at
  // 300 K must be strictly smaller than the one before, which needs the pressures in rising order.
  double before = 1e9;
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(testing::Message() << "phase " << q);
    const BlockOfData& d = run().at(NYLON_66, P::SPECIFIC_VOLUME, q);
    // The curve at 0.1 MPa has one equation fewer than the others. The last limit is therefore
    // read at index getNumOfEqu() and not at a fixed number.
    EXPECT_EQ(q == 0 ? 4 : 5, d.getNumOfEqu());
    EXPECT_EQ(300, d.getTemperature(0));
    EXPECT_EQ(603.16, d.getTemperature(d.getNumOfEqu()));
    FeAlloysTest::expectExtras(d, pressures[q], 1e10, 1e10);
    EXPECT_EQ("un-reinforced Zytel", str(d.note));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    const std::string label = run().phaseLabel(NYLON_66, P::SPECIFIC_VOLUME, q);
    EXPECT_EQ(0u, label.find("tested at pressure = ")) << label;
    const double v300 = valueAt(d, P::SPECIFIC_VOLUME, 300);
    EXPECT_LT(v300, before);
    before = v300;
    // Asks for more than 10 % growth between 300 and 603.16 K, which a curve left flat or cut off
    // before the melt would miss.
    EXPECT_GT(valueAt(d, P::SPECIFIC_VOLUME, 603.16), 1.1 * v300);
  }
  // Unfilled nylon 66 at room temperature and 0.1 MPa: the record's own density.
  EXPECT_NEAR(1 / 1.14, at(NYLON_66, P::SPECIFIC_VOLUME, 0, -1, 300), 0.002);
}

// The polyimide's Poisson's ratio and bulk modulus are calculated from its
// E and G, as their notes say.
TEST(NylonsP00_GenericNylons, PolyimideModuliKeepTheirRelations) {
  // The same text is an orientation label for the density, below the solid phase, but a phase
  // label for the four moduli. The moduli then have no orientation, so they are read with -1.
  const std::string phase = "molecular wt = 30000, 40% crystallinity";
  EXPECT_EQ(phase, run().orientationLabel(POLYIMIDE, P::DENSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(POLYIMIDE, P::DENSITY, 0));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(phase, run().phaseLabel(POLYIMIDE, p, 0)) << p;
    EXPECT_EQ(nullptr, run().orientation(POLYIMIDE, p, 0, 0)) << p;
    EXPECT_EQ(69, run().at(POLYIMIDE, p, 0).getTemperature(0));
    EXPECT_EQ(550, run().at(POLYIMIDE, p, 0).getTemperature(run().at(POLYIMIDE, p, 0).getNumOfEqu()));
  }
  EXPECT_EQ(400, run().at(POLYIMIDE, P::POISSONS_RATIO, 0).getTemperature(1));
  for (double x = 69; x <= 550; x += 20) {
    SCOPED_TRACE(x);
    const double e = at(POLYIMIDE, P::ELASTIC_MODULUS, 0, -1, x), g = at(POLYIMIDE, P::SHEAR_MODULUS, 0, -1, x);
    const double v = at(POLYIMIDE, P::POISSONS_RATIO, 0, -1, x);
    // The relations of an isotropic solid: v = E / 2G - 1, then B = E / (3(1 - 2v)). With E = 9.1
    // and v = 0.34, B is 9.1 / 0.96 = 9.48. B is worked out from the stored v, so changing E or G
    // means recalculating both curves.
    EXPECT_NEAR(e / (2 * g) - 1, v, 2e-4);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(POLYIMIDE, P::BULK_MODULUS, 0, -1, x), 5e-3);
  }
  EXPECT_NE(std::string::npos, str(run().at(POLYIMIDE, P::BULK_MODULUS, 0).note).find("calculated from E and G"));
}

TEST(NylonsP00_GenericNylons, Polyamide12ValuesAndTensileCurves) {
  const struct {
    // An orientation number has a meaning only within its property: 2 is the test without a rate
    // for the elastic modulus, but a test at rate 550 for the strength.
    int property, orientation;
    double value, rate;
  } rows[] = {
      {P::ELASTIC_MODULUS, 0, 1.7, 0.001},
      {P::ELASTIC_MODULUS, 1, 1.6, 0.001},
      {P::ELASTIC_MODULUS, 2, 4.2, 1e10},  // the bar test parallel to the layers states no rate
      {P::ELASTIC_MODULUS, 3, 4, 550},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 49, 0.001},
      {P::ULTIMATE_TENSILE_STRENGTH, 1, 44, 0.001},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, 72, 550},
      {P::ULTIMATE_TENSILE_STRENGTH, 3, 43, 550},
      {P::PERCENT_ELONGATION, 0, 28, 0.001},
      {P::PERCENT_ELONGATION, 1, 17, 0.001},
  };
  const std::string lpbf = str(PhaseOrientationNames::LASER_POWDER_BED_FUSION);
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << " " << r.orientation);
    const BlockOfData& d = run().at(PA12, r.property, 0, r.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-12);
    EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(lpbf, run().phaseLabel(PA12, r.property, 0));
    EXPECT_EQ(0u, str(d.note).find(lpbf + ", EOS Formiga P-100"));
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
  }
  // For the density the process name is the orientation label; for the mechanical values above it
  // is the phase label.
  EXPECT_EQ(lpbf, run().orientationLabel(PA12, P::DENSITY, 0, 0));
  EXPECT_NEAR(0.985, at(PA12, P::DENSITY, 0, 0, 293.15), 1e-12);
  // The slow tensile curves reach the stated strength at the stated elongation.
  const double ends[] = {0.283, 0.168}, strengths[] = {49, 44}, moduli[] = {1.7, 1.6};
  // Orientations 0 and 1 match the slow rows of the table above, so each curve must agree with the
  // single values for strength, elongation and modulus. A change to one needs the other changed
  // too.
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PA12, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(lpbf + ", 2 mm/min", run().phaseLabel(PA12, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.07, d.getTemperature(1));
    EXPECT_EQ(ends[o], d.getTemperature(2));
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_NEAR(strengths[o], valueAt(d, P::ENG_STRESS_ENG_STRAIN, ends[o]), 0.02 * strengths[o]);
    // The initial slope is stress over strain at 0.001, and dividing by 1000 turns MPa into GPa. A
    // modulus of 1.7 GPa means about 1.7 MPa at that strain, give or take 5 %.
    EXPECT_NEAR(moduli[o], valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0.001) / 0.001 / 1000, 0.05 * moduli[o]);
  }
}

// One rule gives each grade's expansion block; the density follows it.
TEST(NylonsP00_GenericNylons, AurumExpansionAndDensity) {
  expectAurumExpansion(run(), J1548, 423.16, 1.1e-5, 3.7e-5, 1.39);
  expectAurumExpansion(run(), J2556, 423.16, 8e-6, 3.6e-5, 1.46);
  expectAurumExpansion(run(), JCL3010, 423.16, 1.7e-5, 5e-5, 1.38);
  expectAurumExpansion(run(), JCL3030, 373.16, 6e-6, 4.7e-5, 1.42);
  // Orientation 2 is the weighted average, one part parallel to two parts perpendicular: (1.1e-5 +
  // 2 x 3.7e-5) / 3 = 2.83e-5.
  EXPECT_NEAR(2.83333333e-5, at(J1548, P::MTE, 0, 2, 400), 1e-14);
  // The length change is that average times the distance from 293 K: 2.8333e-5 x (423.16 - 293) =
  // 3.6879e-3. A reference of 293.15 K would already miss the tolerance.
  EXPECT_NEAR(3.6879e-3, at(J1548, P::DL_L, 0, 2, 423.16), 1e-7);
  EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(J1548, P::DL_L, 0, 0));
  // The directions keep their order, parallel, perpendicular, average, but the wording depends on
  // the grade: machine direction here, flow direction for J-1548.
  EXPECT_EQ("perpendicular to machine direction", run().orientationLabel(JCL3030, P::CTE, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run().orientationLabel(JCL3030, P::MTE, 0, 2));
}

// Each DuPont grade cites its own data sheet; the mechanical values sit in
// phases named by their test standards.
TEST(NylonsP00_GenericNylons, AurumMechanicalData) {
  const struct {
    long uid;
    const char* sheet;
  } sheets[] = {{J1548, "VPE-A10974-00-B0711 (8/17)"}, {J2556, "VPE-A10975-00-B0711 (8/17)"},
                {JCL3010, "VPE-A10970-00-B0711 (8/17)"}, {JCL3030, "N.961001"}};
  for (const auto& s : sheets) {
    DataTest::forEachDataSet(run().byId(s.uid), [&](int p, int q, int r, const BlockOfData& d) {
      const std::string ref = str(d.getReference());
      // The last match has to begin exactly the sheet's length before the end, so the reference
      // must end with the sheet number and not merely contain it.
      EXPECT_EQ(ref.size() - std::string(s.sheet).size(), ref.rfind(s.sheet)) << s.uid << " " << p << " " << q << " " << r;
    });
  }
  const BlockOfData& uts = run().at(JCL3010, P::ULTIMATE_TENSILE_STRENGTH, 0);
  const double x[] = {233, 296, 347.5, 473.16}, v[] = {188.31, 151.46, 144.20, 77.41};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, x[i]), 0.01) << x[i];
  // Compared exactly at each step, so the elongation has to be stored as a constant 2.0 over the
  // whole range; a fitted curve that only comes close would fail.
  for (double t = 293; t <= 423.16; t += 10) EXPECT_EQ(2.0, at(J1548, P::PERCENT_ELONGATION, 0, 0, t));
  EXPECT_EQ("ASTM D638", run().phaseLabel(J2556, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(J2556, P::FLEXURAL_MODULUS, 0));
  // Phase 0 of the same property can belong to another standard in another grade: flexural modulus
  // is D790 for J-2556 but D412 here.
  EXPECT_EQ("ASTM D412", run().phaseLabel(JCL3010, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("in compression", run().phaseLabel(JCL3010, P::ELASTIC_MODULUS, 0));
  // Reversed on the sheet, stored falling with temperature as the note says.
  const BlockOfData& fm = run().at(J2556, P::FLEXURAL_MODULUS, 0);
  EXPECT_NE(std::string::npos, str(fm.note).find("assumed to be reversed"));
  // Putting the values back in the order printed on the sheet would make the modulus rise with
  // temperature and fail this check.
  EXPECT_GT(valueAt(fm, P::FLEXURAL_MODULUS, 293), valueAt(fm, P::FLEXURAL_MODULUS, 423.16));
}

}  // namespace

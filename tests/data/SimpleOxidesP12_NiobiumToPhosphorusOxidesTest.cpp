// Niobium, neodymium, nickel, neptunium and phosphorus oxides
// (zDefineSimpleOxidesP12): the thirteen records and their counts, the
// niobium pentoxide's electrical pairs with their mirrored notes, the axes
// and the b-axis that does not expand, the heat capacities that jump, and the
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

// Unique IDs, the keys by which at(), find() and orientationLabel() reach a record; record(k)
// instead takes the position from 0 to 12, which also counts the separators.
constexpr long NBO = 2694, NBO2 = 2695, NB2O5 = 2696, ND2O3 = 2697, NIO = 2698, NPO2 = 2699, P2O3 = 6662, P2O5 = 6663;
// Built on the first call and shared by the tests of this file, which only read it.
const Oxides& run() { static const Oxides o(12, 12, 300, 13); return o; }
// Evaluates one set at temperature x. Orientation -1 stands for the phase-level set, 0 and up for
// a labelled orientation, and the property is passed twice because valueAt needs it as well as the
// set.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP12_NiobiumToPhosphorusOxides, ThirteenRecordsWithTheirCounts) {
  // The first number of each row is its position in the class. The five separators at 0, 4, 6, 8
  // and 10 and the eight materials at 1, 2, 3, 5, 7, 9, 11 and 12 together fill the thirteen
  // places, so inserting a record shifts the positions after it in both tables.
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "Na Nb O"}, {4, "Nb Nd O"}, {6, "Nd Ni O"}, {8, "Ni Np O"}, {10, "Np P O"}};
  // The composition pairs hold the atomic number less one and the count of atoms: niobium (41) is
  // 40 and oxygen (8) is 7, so Nb2O5 reads {40, 2}, {7, 5}. The number after them is the melting
  // point in kelvin.
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {NBO, "NbO", "niobium oxide", "niobium oxide", "Nb O", {{40, 1}, {7, 1}}, 0}, 10, 0},
      {2, {NBO2, "CC(NbO2)CC", "niobium dioxide", "niobium oxide", "Nb O", {{40, 1}, {7, 2}}, 0}, 16, 0},
      {3, {NB2O5, "CC(Nb2O5)CC", "diniobium pentoxide", "niobium oxide", "Nb O", {{40, 2}, {7, 5}}, 1785}, 21, 0},
      {5, {ND2O3, "CC(Nd2O3)CC", "dineodymium trioxide", "neodymium oxide", "Nd O", {{59, 2}, {7, 3}}, 2564}, 12, 0},
      {7, {NIO, "NiO", "nickel oxide", "nickel oxide", "Ni O", {{27, 1}, {7, 1}}, 0}, 12, 0},
      {9, {NPO2, "CC(NpO2)CC", "neptunium dioxide", "neptunium oxide", "Np O", {{92, 1}, {7, 2}}, 0}, 6, 0},
      {11, {P2O3, "CC(P2O3)CC", "diphosphorus trioxide", "phosphorus oxide phosphorus trioxide", "P O", {{14, 2}, {7, 3}}, 296.95}, 1, 1},
      {12, {P2O5, "CC(P2O5)CC", "diphosphorus pentoxide", "phosphorus oxide phosphorus pentoxide", "P O", {{14, 2}, {7, 5}}, 842.15}, 1, 1},
  };
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  // Runs over the separators too.
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ("", str(run().record(k).getMaterialNote())) << k;
    EXPECT_EQ(0.0, run().record(k).getTbp()) << k;
  }
  // The single densities sit under orientation 0, labelled as their notes say.
  const struct {
    long uid;
    // Expected both as the orientation's label and as the set's note.
    const char* form;
    double rho;
  } singles[] = {{P2O3, "monoclinic", 1.89}, {P2O5, "orthorhombic", 2.68}};
  for (const auto& s : singles) {
    const BlockOfData& d = run().at(s.uid, P::DENSITY, 0, 0);
    EXPECT_TRUE(d.isSinglePointData()) << s.form;
    EXPECT_EQ(s.form, run().orientationLabel(s.uid, P::DENSITY, 0, 0));
    EXPECT_EQ(s.form, str(d.note));
    EXPECT_NEAR(s.rho, value(s.uid, P::DENSITY, 0, 0, 293.15), 1e-12);
    // The density must not also exist at phase level, so a lookup without an orientation finds
    // nothing. find() gives a pointer, which lets the absence be tested.
    EXPECT_EQ(nullptr, run().find(s.uid, P::DENSITY, 0));
  }
  EXPECT_DOUBLE_EQ(304, run().at(P2O3, P::SURFACE_TENSION, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(573.16, run().at(P2O5, P::SURFACE_TENSION, 1).getTemperature(1));
  // Boundary s + 1 closes segment s, so index 5 is the upper end of the fifth segment; the four
  // joins below it are checked in AxesJumpsAndConstants.
  EXPECT_DOUBLE_EQ(300.16, run().at(NIO, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(5));
}

// Niobium pentoxide's conductivities stored again as resistivities: one text
// per orientation, the resistivity's note the derived one, the
// conductivity's the plain test description.
TEST(SimpleOxidesP12_NiobiumToPhosphorusOxides, PentoxideResistivitiesMirrorTheConductivities) {
  // The SS(...)SS and $$...$$ marks belong to the stored notes and are compared character for
  // character.
  const char* samples[] = {"cold-pressed at SS(15 ksi)SS, sintered 1.5 h at $$1380C$$ to 90% density", "single crystal"};
  const char* labels[] = {"90% dense", "single crystal"};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& r = run().at(NB2O5, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run().at(NB2O5, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c)) << o;
    EXPECT_EQ(std::string(samples[o]) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.note)) << o;
    EXPECT_EQ(samples[o], str(c.note)) << o;
    EXPECT_EQ(labels[o], run().orientationLabel(NB2O5, P::ELECTRICAL_RESISTIVITY, 0, o));
    EXPECT_EQ(labels[o], run().orientationLabel(NB2O5, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ("976", str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ("976", str(c.getAddEditHistoryVersionStr()));
  }
  // The two sets hold the same curve, so the reciprocal arises on evaluation: 493.3 times 2.027e-3
  // is 0.9999, which is 1 within the rounding of the quoted figures.
  EXPECT_NEAR(493.3, value(NB2O5, P::ELECTRICAL_RESISTIVITY, 0, 0, 1000), 0.1);
  EXPECT_NEAR(2.027e-3, value(NB2O5, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(456.1, value(NB2O5, P::ELECTRICAL_RESISTIVITY, 0, 1, 1000), 0.1);
}

// The pentoxide's b-axis does not expand; the supplied axes of the three
// oxides with axes average to the polycrystal; the heat capacities jump
// where the source has them jump, and the three-digit exponents read.
TEST(SimpleOxidesP12_NiobiumToPhosphorusOxides, AxesJumpsAndConstants) {
  // Compared with exactly 0.0, without a tolerance, at seventeen temperatures from 73 to 1673 K.
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (double x = 73; x <= 1673.16; x += 100) EXPECT_EQ(0.0, value(NB2O5, p, 0, 2, x)) << p << " at " << x;
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(NB2O5, P::DL_L, 0, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(NB2O5, P::DL_L, 0, 3));
  for (double x = 100; x < 1600; x += 111) {
    // The polycrystal is the mean of three axes. The b-axis adds 0 here, so three times the
    // polycrystal equals orientation 1 plus orientation 3.
    EXPECT_NEAR(3 * value(NB2O5, P::DL_L, 0, 0, x), value(NB2O5, P::DL_L, 0, 1, x) + value(NB2O5, P::DL_L, 0, 3, x), 1e-9) << x;
    // In these two oxides orientation 1 stands for two equal axes and is counted twice,
    // orientation 2 once.
    for (long uid : {NBO2, ND2O3})
      EXPECT_NEAR(3 * value(uid, P::DL_L, 0, 0, x), 2 * value(uid, P::DL_L, 0, 1, x) + value(uid, P::DL_L, 0, 2, x), 1e-9) << uid << " at " << x;
  }
  const BlockOfData& nbo2 = run().at(NBO2, P::HEAT_CAPACITY, 0);
  EXPECT_NEAR(35.76, DataTest::polynomialValue(nbo2.getEquation(1), 1090), 0.01);
  EXPECT_NEAR(21.62, value(NBO2, P::HEAT_CAPACITY, 0, -1, 1150), 0.01);
  EXPECT_NEAR(19.54, value(NBO2, P::HEAT_CAPACITY, 0, -1, 1500), 0.01);
  const BlockOfData& nio = run().at(NIO, P::HEAT_CAPACITY, 0);
  // Each side of a jump is read from its own segment, since value() can return only one number at
  // a given temperature. At 525 K segment 0 gives 16.87 and segment 1 gives 13.07; at 565 K the
  // drop is from 14.68 to 12.89.
  EXPECT_NEAR(16.87, DataTest::polynomialValue(nio.getEquation(0), 525), 0.01);
  EXPECT_NEAR(13.07, DataTest::polynomialValue(nio.getEquation(1), 525), 0.01);
  EXPECT_NEAR(14.68, DataTest::polynomialValue(nio.getEquation(1), 565), 0.01);
  EXPECT_NEAR(12.89, DataTest::polynomialValue(nio.getEquation(2), 565), 0.01);
  // The heat capacity reaches its constant just below 1395 K, hence the looser tolerance here than
  // at 1800 K, where the constant itself is read.
  EXPECT_NEAR(37.22073, value(ND2O3, P::HEAT_CAPACITY, 0, -1, 1394.9), 1e-3);
  EXPECT_NEAR(37.22073, value(ND2O3, P::HEAT_CAPACITY, 0, -1, 1800), 1e-9);
  // 37.22073 / 336.48 is 0.11061796, while the set stores seven digits, 0.1106179. The relative
  // difference of about 5e-7 stays inside the 2e-6 that the molar mass check in
  // DerivedSetsKeepTheirRelations allows.
  EXPECT_NEAR(0.1106179, value(ND2O3, P::SPECIFIC_HEAT, 0, -1, 1800), 1e-12);
  // The single crystal's conductivity starts from 0 at 0 K and its segments meet.
  const BlockOfData& k = run().at(NIO, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_EQ(0.0, value(NIO, P::THERMAL_CONDUCTIVITY, 0, 1, 0));
  const double joins[] = {6.8e-4, 0.089, 3.912, 1.899};
  for (int s = 0; s < 4; ++s) {
    const double x = k.getTemperature(s + 1);
    // The fixed 1e-5 matters at the first join, where 1% of 6.8e-4 is only 6.8e-6; at the larger
    // values the 1% governs.
    EXPECT_NEAR(joins[s], DataTest::polynomialValue(k.getEquation(s), x), 0.01 * joins[s] + 1e-5) << x;
    EXPECT_NEAR(DataTest::polynomialValue(k.getEquation(s), x), DataTest::polynomialValue(k.getEquation(s + 1), x), 0.01 * joins[s] + 1e-5) << x;
  }
  EXPECT_NEAR(0.333, value(NIO, P::THERMAL_CONDUCTIVITY, 0, 1, 300.16), 0.001);
  // Liquid constants, the pentoxide's liquid starting at its melting point.
  EXPECT_NEAR(14.99, value(NBO, P::HEAT_CAPACITY, 1, -1, 3000), 0.01);
  EXPECT_NEAR(22.48, value(NBO2, P::HEAT_CAPACITY, 1, -1, 3000), 0.01);
  EXPECT_NEAR(58.34, value(NB2O5, P::HEAT_CAPACITY, 1, -1, 1900), 0.01);
  // The solid's boundary 3, the liquid's first temperature and the melting point in the record
  // table are the same 1785 K and have to change together.
  EXPECT_DOUBLE_EQ(1785, run().at(NB2O5, P::HEAT_CAPACITY, 0).getTemperature(3));
  EXPECT_DOUBLE_EQ(1785, run().at(NB2O5, P::HEAT_CAPACITY, 1).getTemperature(0));
}

TEST(SimpleOxidesP12_NiobiumToPhosphorusOxides, DerivedSetsKeepTheirRelations) {
  // Expansion: dL/L 0 at 293 K, CTE its slope, mean CTE its ratio, the
  // density through the polycrystal or phase-level curve.
  const struct {
    long uid;
    int orientation;
    // Density at 293 K in g/cm3; 0 marks a single-axis curve, for which no density is compared.
    double rho0;
  } trios[] = {{NBO, -1, 7.30}, {NBO2, 0, 5.90}, {NBO2, 1, 0},    {NBO2, 2, 0},     {NB2O5, 0, 4.60}, {NB2O5, 1, 0},
               {NB2O5, 3, 0},   {ND2O3, 0, 7.24}, {ND2O3, 2, 0}, {NIO, -1, 6.67}, {NPO2, -1, 11.14}};
  for (const auto& t : trios) {
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 0, t.orientation);
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, run().at(t.uid, P::MTE, 0, t.orientation).getRefTemperatureK());
    EXPECT_NEAR(0.0, value(t.uid, P::DL_L, 0, t.orientation, 293), 1e-9) << t.uid;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    // Starting 1 K above the lower end keeps the x - 0.01 of the slope below inside the curve's
    // range.
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(t.uid, P::DL_L, 0, t.orientation, x + 0.01) - value(t.uid, P::DL_L, 0, t.orientation, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(t.uid, P::CTE, 0, t.orientation, x), 1e-9) << t.uid << " at " << x;
      // The mean CTE is dL/L over (x - 293), which is 0/0 at the reference temperature, so points
      // within 5 K of it are left out.
      if (std::fabs(x - 293) > 5) {
        EXPECT_NEAR(value(t.uid, P::DL_L, 0, t.orientation, x), value(t.uid, P::MTE, 0, t.orientation, x) * (x - 293), 1e-9) << t.uid << " at " << x;
      }
      if (t.rho0 > 0) {
        // Volume grows as the cube of length: a dL/L of 0.01 would take 6.67 to 6.67 / 1.030301,
        // about 6.474. The density is read at phase level even where the expansion curve has
        // orientation 0.
        EXPECT_NEAR(t.rho0 / std::pow(1 + value(t.uid, P::DL_L, 0, t.orientation, x), 3), value(t.uid, P::DENSITY, 0, -1, x), 1e-5 * t.rho0) << t.uid << " at " << x;
      }
    }
  }
  // Specific heat = heat capacity / the molar mass of each set.
  const struct {
    long uid;
    int phase;
    // Kept per set because the phases of one oxide can differ: NbO has 108.90638 in phases 0 and 2
    // but 108.90578 in phase 1. That gap of 6e-4 exceeds the tolerance of about 2.2e-4, so a
    // shared divisor would fail.
    double divisor;
  } heats[] = {{NBO, 0, 108.90638},   {NBO, 2, 108.90638},   {NBO, 1, 108.90578}, {NBO2, 0, 124.90638}, {NBO2, 2, 124.90638},
               {NBO2, 1, 124.90518},  {NB2O5, 0, 265.81276}, {NB2O5, 1, 265.81276}, {ND2O3, 0, 336.48},  {NIO, 0, 74.6934},
               {NIO, 2, 74.6934},     {NPO2, 0, 269}};
  for (const auto& h : heats) {
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    EXPECT_EQ(str(cp.note), str(run().at(h.uid, P::SPECIFIC_HEAT, h.phase).note)) << h.uid;
    // A set of n equations has n + 1 temperatures, so the index n gives the upper end of the last
    // segment.
    const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
    for (double x = lo; x <= hi; x += (hi - lo) / 23)
      EXPECT_NEAR(h.divisor, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 2e-6 * h.divisor) << h.uid << " " << h.phase << " at " << x;
  }
  // Nickel oxide's diffusivities: the polycrystal's from its conductivity,
  // the specific heat and the density; the single crystal's with the
  // room-temperature density throughout.
  const double rho293 = value(NIO, P::DENSITY, 0, -1, 293);
  for (double x = 293; x <= 1273; x += 20) {
    if (std::fabs(x - 525) < 1 || std::fabs(x - 565) < 1) continue;
    // The factor 4.184 turns the specific heat from calories to joules, giving cm2/s from W/cm-K,
    // cal/g-K and g/cm3. With round values near 293 K, 0.13 / (0.593 J/g-K * 6.67) is about 0.033.
    const double expected = value(NIO, P::THERMAL_CONDUCTIVITY, 0, 0, x) /
                            (4.184 * value(NIO, P::SPECIFIC_HEAT, 0, -1, x) * value(NIO, P::DENSITY, 0, -1, x));
    EXPECT_NEAR(1.0, value(NIO, P::THERMAL_DIFFUSIVITY, 0, 0, x) / expected, 0.03) << x;
  }
  for (double x = 50; x <= 300; x += 10) {
    // Conductivity and diffusivity are the single crystal's, orientation 1, while the specific
    // heat is the phase-level set that the polycrystal check uses too.
    const double expected = value(NIO, P::THERMAL_CONDUCTIVITY, 0, 1, x) / (4.184 * value(NIO, P::SPECIFIC_HEAT, 0, -1, x) * rho293);
    EXPECT_NEAR(1.0, value(NIO, P::THERMAL_DIFFUSIVITY, 0, 1, x) / expected, 0.05) << x;
  }
}

}  // namespace

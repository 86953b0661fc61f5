// The hydrides (zDefineHydridesP00): their records, the heat-capacity pairs
// that share one fit, the resistivity pairs, the vanadium-hydrogen contents,
// ammonia's pressure series and the phases the fluids' data lie under.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/CarbidesTestSupport.h"
#include "data/HydridesTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HydridesTest;
using P = DefinePropNames;

const Hydrides& hydrides() {
  static const Hydrides h(0, 0, 25, 21);
  return h;
}

constexpr long B10H14 = 15827, H2S = 2153, LIH = 2161, NH3 = 2152, N2H4 = 15965, PH3 = 9260, VH = 16559;

// Calls f for every (property, phase, orientation) set of every record.
template <class F>
void forEachSet(F f) {
  for (int i = 0; i < 21; ++i) {
    const Material& m = hydrides().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) { f(m, p, q, r, d); });
  }
}

}  // namespace

TEST(HydridesP00, RecordsAndSets) {
  BoridesTest::expectRecords(
      hydrides(), 21, {},
      {{1, 15821, 2, 1},  {2, B10H14, 7, 1}, {3, 15830, 4, 1},  {4, 15835, 2, 1},  {5, 15845, 2, 1},  {6, H2S, 9, 0},
       {7, 15914, 2, 1},  {8, 14672, 2, 2},  {9, LIH, 11, 0},   {10, 15926, 2, 1}, {11, 15942, 4, 1}, {12, NH3, 49, 0},
       {13, N2H4, 4, 1},  {14, 15987, 2, 1}, {15, 15979, 2, 1}, {16, PH3, 4, 0},   {17, 16046, 4, 0}, {18, 16054, 2, 0},
       {19, 16058, 2, 1}, {20, VH, 10, 0},   {21, 15769, 2, 1}},
      128, 15);
  // Only the four volatile compounds boil, above their melting points.
  for (int i = 0; i < 21; ++i) {
    const Material& m = hydrides().record(i);
    const long id = m.getUniqueID();
    const bool boils = id == B10H14 || id == H2S || id == NH3 || id == N2H4;
    EXPECT_EQ(boils, m.getTbp() > 0) << id;
    if (boils) {
      EXPECT_GT(m.getTbp(), m.getTmp()) << id;
    }
  }
}

// Every four-coefficient heat-capacity fit is stored twice: its specific
// heat is the same text with the record's molecular weight after it.
TEST(HydridesP00, HeatCapacityFitsCarryTheMolecularWeight) {
  int pairs = 0;
  forEachSet([&](const Material& m, int p, int q, int r, const BlockOfData& sh) {
    if (p != P::SPECIFIC_HEAT || sh.getEquationType() != EquationTypeEnums::HEAT_CAPACITY) return;
    const BlockOfData* hc = DataTest::dataSet(m, P::HEAT_CAPACITY, q, r);
    ASSERT_NE(nullptr, hc) << str(m.getFullName());
    expectSpecificHeatOfFit(m, *hc, sh);
    ++pairs;
  });
  EXPECT_EQ(22, pairs);
}

// The polynomial specific heats are their heat capacities over the molar
// mass, wherever the two are given.
TEST(HydridesP00, PolynomialSpecificHeatsAreHeatCapacitiesOverTheMolarMass) {
  int pairs = 0;
  forEachSet([&](const Material& m, int p, int q, int r, const BlockOfData& sh) {
    if (p != P::SPECIFIC_HEAT || sh.getEquationType() != EquationTypeEnums::POLYNOMINAL) return;
    const BlockOfData* hc = DataTest::dataSet(m, P::HEAT_CAPACITY, q, r);
    ASSERT_NE(nullptr, hc) << str(m.getFullName());
    const double lo = sh.getTemperature(0), hi = sh.getTemperature(sh.getNumOfEqu());
    EXPECT_EQ(lo, hc->getTemperature(0));
    EXPECT_EQ(hi, hc->getTemperature(hc->getNumOfEqu()));
    for (int k = 0; k <= 10; ++k) {
      const double T = lo + (hi - lo) * k / 10, expected = valueAt(*hc, P::HEAT_CAPACITY, T) / m.getMolecularWeight();
      EXPECT_NEAR(expected, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-4 * expected + 1e-9)
          << str(m.getFullName()) << " " << q << " " << r << " at " << T;
    }
    ++pairs;
  });
  EXPECT_EQ(20, pairs);
}

// Lithium hydride's melt and the five vanadium-hydrogen contents store one
// resistivity curve as resistivity and conductivity.
TEST(HydridesP00, ResistivityPairsShareOneCurve) {
  const Hydrides& h = hydrides();
  CarbidesTest::expectResistivityPair(h.at(LIH, P::ELECTRICAL_RESISTIVITY, 1), h.at(LIH, P::ELECTRICAL_CONDUCTIVITY, 1),
                                      false);
  for (int o = 0; o < 5; ++o)
    CarbidesTest::expectResistivityPair(h.at(VH, P::ELECTRICAL_RESISTIVITY, 0, o),
                                        h.at(VH, P::ELECTRICAL_CONDUCTIVITY, 0, o), false);
  EXPECT_EQ("bct beta phase", str(h.at(VH, P::ELECTRICAL_RESISTIVITY, 0, 2).note));
}

// Each content's sets carry the composition of that content; the record
// keeps the last one; more hydrogen scatters more.
TEST(HydridesP00, VanadiumHydrideSetsCarryTheirOwnContent) {
  const Hydrides& h = hydrides();
  const char* contents[] = {"33.8", "35.7", "38.3", "41.2", "42.1"};
  double before = 0;
  for (int o = 0; o < 5; ++o) {
    const std::string content = contents[o];
    EXPECT_EQ(content + " H (at %)", h.orientationLabel(VH, P::ELECTRICAL_RESISTIVITY, 0, o));
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const std::string text = str(h.at(VH, p, 0, o).composition.getComposition());
      EXPECT_NE(std::string::npos, text.find(", " + content + " H (at %)")) << text;
      EXPECT_EQ(std::string::npos, text.find("MW =")) << text;
    }
    const double at300 = valueAt(h.at(VH, P::ELECTRICAL_RESISTIVITY, 0, o), P::ELECTRICAL_RESISTIVITY, 300);
    EXPECT_GT(at300, before) << content;
    before = at300;
  }
  EXPECT_EQ(str(h.at(VH, P::ELECTRICAL_RESISTIVITY, 0, 4).composition.getComposition()),
            str(h.byId(VH).getComposition()));
}

// Ammonia's gas at 13 pressures: heat capacity and specific heat share the
// labels and ranges; the heat capacity's note reads "at" the pressure, the
// specific heat's repeats the label; more pressure, more heat capacity,
// and never less than the dilute gas's.
TEST(HydridesP00, AmmoniaGasAtPressure) {
  const Hydrides& h = hydrides();
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const BlockOfData& dilute = h.at(NH3, P::HEAT_CAPACITY, 2, 0);
  EXPECT_EQ("dilute gas", h.orientationLabel(NH3, P::HEAT_CAPACITY, 2, 0));
  for (int o = 1; o <= 13; ++o) {
    const std::string label = h.orientationLabel(NH3, P::HEAT_CAPACITY, 2, o);
    EXPECT_EQ(label, h.orientationLabel(NH3, P::SPECIFIC_HEAT, 2, o));
    const BlockOfData& hc = h.at(NH3, P::HEAT_CAPACITY, 2, o);
    EXPECT_EQ(label == atm ? atm : "at " + label, str(hc.note)) << o;
    EXPECT_EQ(label, str(h.at(NH3, P::SPECIFIC_HEAT, 2, o).note)) << o;
    EXPECT_EQ("982", str(hc.getAddEditHistoryVersionStr()));
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (double T = lo; T <= hi; T += 25)
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, T), valueAt(dilute, P::HEAT_CAPACITY, T));
    if (o == 1) continue;
    const BlockOfData& lower = h.at(NH3, P::HEAT_CAPACITY, 2, o - 1);
    EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, hi), valueAt(lower, P::HEAT_CAPACITY, hi)) << label;
    if (lo <= lower.getTemperature(lower.getNumOfEqu())) {
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, lo), valueAt(lower, P::HEAT_CAPACITY, lo)) << label;
    }
  }
}

// The liquid's conductivity at 2 to 10 MPa: labelled and noted by the
// pressure, rising with it at 300 K.
TEST(HydridesP00, AmmoniaLiquidConductivityAtPressure) {
  const Hydrides& h = hydrides();
  const char* pressures[] = {"2 MPa", "4 MPa", "6 MPa", "8 MPa", "10 MPa"};
  for (int o = 1; o <= 5; ++o) {
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(pressures[o - 1]));
    EXPECT_EQ(label, h.orientationLabel(NH3, P::THERMAL_CONDUCTIVITY, 1, o));
    const BlockOfData& k = h.at(NH3, P::THERMAL_CONDUCTIVITY, 1, o);
    EXPECT_EQ(label + ", transient short-hot-wire method", str(k.note));
    if (o > 1) {
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 300),
                valueAt(h.at(NH3, P::THERMAL_CONDUCTIVITY, 1, o - 1), P::THERMAL_CONDUCTIVITY, 300))
          << label;
    }
  }
}

// The fluids' data lie under the phases the loader's users know them by.
TEST(HydridesP00, PhasesOfTheFluidData) {
  struct Slot {
    long uid;
    int property, phase;
    const char* label;
  };
  const Slot slots[] = {
      {NH3, P::VAPOR_PRESSURE, 0, "entire range"},
      {H2S, P::VAPOR_PRESSURE, 1, "entire range"},
      {B10H14, P::VAPOR_PRESSURE, 1, "condensed phases"},
      {PH3, P::VAPOR_PRESSURE, 1, "liquid"},
      {NH3, P::VISCOSITY, 1, "liquid"},
      {NH3, P::VISCOSITY, 2, "saturated liquid"},
      {NH3, P::VISCOSITY, 3, "gas"},
      {NH3, P::DENSITY, 2, "ideal gas"},
      {NH3, P::DENSITY, 3, "saturated vapor"},
      {H2S, P::DENSITY, 1, "saturated liquid"},
      {PH3, P::DENSITY, 2, "ideal gas"},
      {N2H4, P::DENSITY, 0, "solid"},
  };
  const Hydrides& h = hydrides();
  for (const Slot& s : slots)
    EXPECT_EQ(s.label, h.phaseLabel(s.uid, s.property, s.phase)) << s.uid << " " << s.property;
  // The liquid's viscosity and conductivity at 1 atm lie in its orientation 0.
  EXPECT_EQ(nullptr, h.find(NH3, P::VISCOSITY, 1));
  EXPECT_NE(nullptr, h.find(NH3, P::VISCOSITY, 1, 0));
}

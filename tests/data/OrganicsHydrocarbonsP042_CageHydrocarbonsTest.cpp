// The two cage hydrocarbons of zDefineOrganicsHydrocarbonsP042,
// pentacyclo[5.4.0...]undecane (C11H14) and
// heptacyclo[6.6.0...]tetradecane (C14H16): the heat capacity and specific
// heat of the solid, the liquid and the ideal gas at 1 bar and the solid's
// vapour pressure, all from the 2003 hydrocarbon tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Polycyclic;

// Per record: its formula, the temperature of the solid's phase change,
// the melting point (where the solid ends and the liquid begins), and the
// breakpoints of its solid, liquid, ideal gas and solid vapour pressure.
struct Cage {
  long uid;
  int carbons, hydrogens;
  const char* change;
  double Tmp;
  std::vector<double> solid, liquid, gas, vapour;
  const char* liquidNote;
};

const Cage& cage(int k) {
  static const Cage CAGES[] = {
      {CAGE_C11H14,
       11,
       14,
       "164.4",
       478.8,
       {5, 15, 164.4, 410, 478.8},
       {478.8, 500},
       {50, 273, 500, 1500},
       {229, 358},
       "data only given at $$478.8K$$, temperature dependence was estimated"},
      {CAGE_C14H16, 14, 16, "355", 440, {5, 15, 47, 140, 355, 440}, {440, 500}, {50, 200, 500, 1500}, {275, 352}, ""},
  };
  return CAGES[k];
}

// The seven sets of each record: phase names, notes, the one source,
// version, equation type and breakpoints; nothing at another phase.
TEST(OrganicsHydrocarbonsP042_CageHydrocarbons, TheSevenSetsOfEachRecord) {
  for (int k = 0; k < 2; ++k) {
    const Cage& c = cage(k);
    SCOPED_TRACE(c.uid);
    const std::string uid = std::to_string(c.uid);
    const std::string change = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$" + c.change + "K$$";
    const struct {
      int property, phase;
      FXString name;
      std::string note;
      const std::vector<double>& x;
    } SETS[] = {
        {P::HEAT_CAPACITY, 0, PhaseOrientationNames::SOLID_PHASE, change, c.solid},
        {P::SPECIFIC_HEAT, 0, PhaseOrientationNames::SOLID_PHASE, change, c.solid},
        {P::HEAT_CAPACITY, 1, PhaseOrientationNames::LIQUID_PHASE, c.liquidNote, c.liquid},
        {P::SPECIFIC_HEAT, 1, PhaseOrientationNames::LIQUID_PHASE, c.liquidNote, c.liquid},
        {P::HEAT_CAPACITY, 2, PhaseOrientationNames::IDEAL_GAS, str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
         c.gas},
        {P::SPECIFIC_HEAT, 2, PhaseOrientationNames::IDEAL_GAS, str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
         c.gas},
        {P::VAPOR_PRESSURE, 0, PhaseOrientationNames::SOLID_PHASE, "", c.vapour},
    };
    for (const auto& s : SETS) {
      SCOPED_TRACE(testing::Message() << s.property << " " << s.phase);
      const BlockOfData& d = run().at(c.uid, s.property, s.phase);
      EXPECT_FALSE(d.isSinglePointData());
      EXPECT_EQ(uid + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
                str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(str(s.name), run().phaseLabel(c.uid, s.property, s.phase));
      EXPECT_EQ(s.note, str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(s.property == P::VAPOR_PRESSURE ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS
                                                : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType());
      expectBreakpoints(d, s.x);
    }
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::VAPOR_PRESSURE})
      for (int q = 0; q < 6; ++q)
        if (q > (p == P::VAPOR_PRESSURE ? 0 : 2)) {
          EXPECT_EQ(nullptr, run().find(c.uid, p, q)) << p << " " << q;
        }
  }
}

// The specific heat is the heat capacity over the molar mass of the formula
// from the element weights (146.2316 and 184.2804 g/mol), in every phase
// and segment.
TEST(OrganicsHydrocarbonsP042_CageHydrocarbons, SpecificHeatIsHeatCapacityOverMolarMass) {
  for (int k = 0; k < 2; ++k) {
    const Cage& c = cage(k);
    const double M = molarMass(c.carbons, c.hydrogens);
    for (int phase = 0; phase < 3; ++phase) {
      const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, phase);
      const BlockOfData& cp = run().at(c.uid, P::SPECIFIC_HEAT, phase);
      const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
      for (int j = 0; j <= 60; ++j) {
        const double T = lo + (hi - lo) * j / 60;
        const double s = valueAt(cp, P::SPECIFIC_HEAT, T);
        EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / M, s, 2e-6 * s) << c.uid << " " << phase << " " << T;
      }
    }
  }
}

// The solid ends at the melting point, where the liquid begins; the solid's
// heat capacity jumps up at the phase change its note names and meets
// itself at every other inner breakpoint; all heat capacities rise with
// temperature, and the liquid's lies above the solid's at the melting
// point.
TEST(OrganicsHydrocarbonsP042_CageHydrocarbons, SolidMeetsLiquidAtTheMeltingPoint) {
  for (int k = 0; k < 2; ++k) {
    const Cage& c = cage(k);
    SCOPED_TRACE(c.uid);
    EXPECT_DOUBLE_EQ(c.Tmp, run().byId(c.uid).getTmp());
    EXPECT_DOUBLE_EQ(c.Tmp, c.solid.back());
    EXPECT_DOUBLE_EQ(c.Tmp, c.liquid.front());
    const BlockOfData& solid = run().at(c.uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& liquid = run().at(c.uid, P::HEAT_CAPACITY, 1);
    EXPECT_GT(valueAt(liquid, P::HEAT_CAPACITY, c.Tmp), valueAt(solid, P::HEAT_CAPACITY, c.Tmp));
    const double change = std::stod(c.change);
    for (size_t b = 1; b + 1 < c.solid.size(); ++b) {
      const double below = valueAt(solid, P::HEAT_CAPACITY, c.solid[b] - 1e-7);
      const double above = valueAt(solid, P::HEAT_CAPACITY, c.solid[b] + 1e-7);
      if (c.solid[b] == change)
        EXPECT_GT(above, 1.1 * below) << c.solid[b];
      else
        EXPECT_NEAR(below, above, 1e-5 * below) << c.solid[b];
    }
    for (int phase = 0; phase < 3; ++phase) {
      const BlockOfData& d = run().at(c.uid, P::HEAT_CAPACITY, phase);
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int j = 1; j <= 80; ++j) {
        const double T = lo + (hi - lo) * j / 80, before = lo + (hi - lo) * (j - 1) / 80;
        EXPECT_GT(valueAt(d, P::HEAT_CAPACITY, T), valueAt(d, P::HEAT_CAPACITY, before)) << phase << " " << T;
      }
    }
  }
  // C11H14's solid between 164.4 K and 410 K takes its third segment: at
  // room temperature 44.15 cal/(mol-K).
  const BlockOfData& c11 = run().at(CAGE_C11H14, P::HEAT_CAPACITY, 0);
  EXPECT_DOUBLE_EQ(164.4, c11.getTemperature(2));
  EXPECT_DOUBLE_EQ(410, c11.getTemperature(3));
  EXPECT_NEAR(44.151, valueAt(c11, P::HEAT_CAPACITY, 298.15), 0.001);
}

// The solids' vapour pressures (mmHg) rise over their ranges, C11H14's
// above C14H16's where both are given.
TEST(OrganicsHydrocarbonsP042_CageHydrocarbons, SolidVapourPressuresRise) {
  const BlockOfData& c11 = run().at(CAGE_C11H14, P::VAPOR_PRESSURE, 0);
  const BlockOfData& c14 = run().at(CAGE_C14H16, P::VAPOR_PRESSURE, 0);
  for (const BlockOfData* d : {&c11, &c14}) {
    const double lo = d->getTemperature(0), hi = d->getTemperature(1);
    double before = 0;
    for (int j = 0; j <= 40; ++j) {
      const double p = valueAt(*d, P::VAPOR_PRESSURE, lo + (hi - lo) * j / 40);
      EXPECT_GT(p, before);
      before = p;
    }
  }
  for (double T : {280.0, 300.0, 350.0})
    EXPECT_GT(valueAt(c11, P::VAPOR_PRESSURE, T), valueAt(c14, P::VAPOR_PRESSURE, T)) << T;
}

}  // namespace

// The talc-filled Makrolon polycarbonates TC110, TC110 FR and TC210 of
// zDefineThermalCondPolymersP02: the sources, the surface resistivity
// first, the values at 50 % relative humidity by speed and result, the
// conductivity through and in the plane, the resistivity bounds, the
// expansion by flow direction and the density along its weighted average.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermalCondPolymersP02_Support.h"

namespace {

using namespace tcp02;

const Run& run() { return tcpRun(2, 6); }

constexpr long TC110 = 13911, TC110FR = 13912, TC210 = 13913;

// A grade's values: surface resistivity (ohm), modulus, strength (yield
// or tensile) and flexural values, the elongations at break and yield (0:
// none) and their speed, the flexural strength at 3.5 % strain (0: none),
// the conductivities, the volume resistivity and the expansion along and
// across the flow.
struct Grade {
  long uid;
  double surface;
  const char* surfaceStandard;  // "": the note names the bound alone
  double e;
  int strength;
  double s, elBreak, elYield;
  int elSpeed;
  bool elBreakMinimum;
  double fm, fsBreak, fs35, kThrough, kIn, volume, a, b;
};

const Grade GRADES[] = {
    {TC110, 1e16, "IEC(60093)IEC", 6.5, P::YIELD_STRENGTH, 55, 3.0, 3.0, 50, false, 6.5, 100, 100, 0.003, 0.01, 1e16,
     3.5e-5, 5.4e-5},
    {TC110FR, 1e15, "", 6.0, P::YIELD_STRENGTH, 52, 4.3, 3.0, 5, true, 6.0, 97, 95, 0.002, 0.008, 1e15, 3.6e-5, 5.4e-5},
    {TC210, 1e16, "IEC(60093)IEC", 7.8, P::ULTIMATE_TENSILE_STRENGTH, 49, 1.4, 0, 5, true, 8.7, 80, 0, 0.003, 0.014, 1e16,
     3.0e-5, 5.0e-5},
};

const std::string RH = ", ISO(527)ISO, at 50% relative humidity";
const std::string RHF = ", ISO(178)ISO, at 50% relative humidity";

}  // namespace

TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, EverySetCitesTheCovestroSheet) {
  EXPECT_EQ(22, expectSources(run(), TC110, ReferencesCovestro::COVESTRO_DATASHEET));
  EXPECT_EQ(22, expectSources(run(), TC110FR, ReferencesCovestro::COVESTRO_DATASHEET));
  EXPECT_EQ(20, expectSources(run(), TC210, ReferencesCovestro::COVESTRO_DATASHEET));
}

// The surface resistivity is a phase-level value, a lower bound.
TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, SurfaceResistivityIsAPhaseLevelLowerBound) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(nullptr, run().orientation(g.uid, SR, 0, 0));
    EXPECT_DOUBLE_EQ(g.surface, run().value(g.uid, SR, 0, -1, 293.15));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(g.uid, SR, 0));
    const FXString note = *g.surfaceStandard ? ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2, g.surfaceStandard)
                                             : ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2);
    EXPECT_EQ(str(note), str(run().at(g.uid, SR, 0).note));
    EXPECT_EQ(0u, str(note).rfind(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), 0));
  }
}

// Tensile modulus at 1 mm/min, strength at 5, elongation at the grade's
// speed, flexural modulus at 2: each orientation labelled by the speed or
// the result, each note opening with the result where it labels the set.
TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, MechanicalValuesAtFiftyPercentHumidity) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    auto speed = [](int v) { return str(UserLabels::getCrossHeadSpeedLabel(v)); };
    auto speedNote = [](int v) { return str(UserLabels::getCrossHeadSpeedNote(v)); };
    EXPECT_DOUBLE_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, 0, 293.15));
    EXPECT_EQ(speed(1), run().orientationLabel(g.uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ(speedNote(1) + RH, str(run().at(g.uid, P::ELASTIC_MODULUS, 0, 0).note));
    // Yield strength or tensile strength, never both.
    const int other = g.strength == P::YIELD_STRENGTH ? P::ULTIMATE_TENSILE_STRENGTH : P::YIELD_STRENGTH;
    EXPECT_EQ(nullptr, run().find(g.uid, other, 0, 0));
    EXPECT_DOUBLE_EQ(g.s, run().value(g.uid, g.strength, 0, 0, 293.15));
    EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, g.strength, 0));
    EXPECT_EQ(speed(5), run().orientationLabel(g.uid, g.strength, 0, 0));
    EXPECT_EQ(speedNote(5) + RH, str(run().at(g.uid, g.strength, 0, 0).note));

    EXPECT_EQ("ISO 527, " + speed(g.elSpeed), run().phaseLabel(g.uid, P::PERCENT_ELONGATION, 0));
    const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK), atYield = str(ConstantsForPlasticsData::AT_YIELD);
    EXPECT_DOUBLE_EQ(g.elBreak, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(atBreak, run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(atBreak + ", " + speedNote(g.elSpeed) + RH +
                  (g.elBreakMinimum ? ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) : std::string()),
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
    if (g.elYield > 0) {
      EXPECT_DOUBLE_EQ(g.elYield, run().value(g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15));
      EXPECT_EQ(atYield, run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 1));
      EXPECT_EQ(atYield + ", " + speedNote(g.elSpeed) + RH, str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 1).note));
    } else {
      EXPECT_EQ(nullptr, run().orientation(g.uid, P::PERCENT_ELONGATION, 0, 1));
    }

    EXPECT_DOUBLE_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, 0, 293.15));
    EXPECT_EQ(speed(2), run().orientationLabel(g.uid, P::FLEXURAL_MODULUS, 0, 0));
    EXPECT_EQ(speedNote(2) + RHF, str(run().at(g.uid, P::FLEXURAL_MODULUS, 0, 0).note));
    EXPECT_DOUBLE_EQ(g.fsBreak, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(atBreak + RHF, str(run().at(g.uid, P::FLEXURAL_STRENGTH, 0, 0).note));
    if (g.fs35 > 0) {
      const std::string at35 = str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN);
      EXPECT_DOUBLE_EQ(g.fs35, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, 1, 293.15));
      EXPECT_EQ(at35, run().orientationLabel(g.uid, P::FLEXURAL_STRENGTH, 0, 1));
      EXPECT_EQ(at35 + RHF, str(run().at(g.uid, P::FLEXURAL_STRENGTH, 0, 1).note));
    } else {
      EXPECT_EQ(nullptr, run().orientation(g.uid, P::FLEXURAL_STRENGTH, 0, 1));
    }
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, p, 0));
  }
}

// Through the plane (orientation 0) and in it (1), to ISO 8302; in the
// plane three to five times through it.
TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, ConductivityThroughAndInThePlane) {
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    const double through = run().value(g.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15),
                 in = run().value(g.uid, P::THERMAL_CONDUCTIVITY, 0, 1, 293.15);
    EXPECT_DOUBLE_EQ(g.kThrough, through);
    EXPECT_DOUBLE_EQ(g.kIn, in);
    EXPECT_EQ("through-plane", run().orientationLabel(g.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ("in-plane", run().orientationLabel(g.uid, P::THERMAL_CONDUCTIVITY, 0, 1));
    EXPECT_EQ("through-plane, ISO(8302)ISO, at 50% relative humidity",
              str(run().at(g.uid, P::THERMAL_CONDUCTIVITY, 0, 0).note));
    EXPECT_EQ(nullptr, run().orientation(g.uid, P::THERMAL_CONDUCTIVITY, 0, 2));
    EXPECT_GT(in / through, 3.0);
    EXPECT_LT(in / through, 5.0);
  }
}

// An upper bound of the resistivity: the conductivity reads the lower one.
TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, ResistivityIsAnUpperBound) {
  for (const Grade& g : GRADES) {
    expectBoundedResistivityPair(run(), g.uid, g.volume, "IEC 60093", [](int p) {
      return ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(60093)IEC, at 50% relative humidity");
    });
    EXPECT_EQ(0u, str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note).rfind("maximum value", 0)) << g.uid;
    EXPECT_EQ(0u, str(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note)
                      .rfind(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), 0))
        << g.uid;
  }
}

// TC110: 1.2306E-3 along the flow at 328.16 K.  The density is the TC110
// sheet's 1.45 g/cm3; TC110 FR, of the same filler load, 1.45, and TC210,
// of 40 wt % talc, 1.55 g/cm3.  The sheet's TC110 line ends 3e-5 g/cm3
// under the volume growth at 328.16 K (the source's own).
TEST(ThermalCondPolymersP02_MakrolonTC110ToTC210, ExpansionByFlowDirectionAndDensity) {
  const std::string note = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L);
  const double rho[] = {1.45, 1.45, 1.55}, within[] = {4e-5, 1e-5, 1e-5};
  for (int i = 0; i < 3; ++i) {
    expectFlowExpansion(run(), GRADES[i].uid, GRADES[i].a, GRADES[i].b);
    expectDensityAlongWeightedExpansion(run(), GRADES[i].uid, rho[i], within[i], note);
  }
  EXPECT_NEAR(1.2306e-3, run().value(TC110, P::DL_L, 0, 0, 328.16), 1e-9);
  EXPECT_EQ(nullptr, run().orientation(TC110, P::DL_L, 0, 3));
}

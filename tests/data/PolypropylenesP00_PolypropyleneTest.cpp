// The generic polypropylene of zDefinePolypropylenesP00: its composition
// and molecular weight from the repeat unit, its densities by crystalline
// state, the heat capacities and specific heats (one pair of texts per
// state, the molar mass their ratio), the flash data of the semi-crystalline
// polymer, and the tensile curves after exposure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP00_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pp00;

constexpr long PP = 1795;
constexpr int HC = P::HEAT_CAPACITY, SH = P::SPECIFIC_HEAT, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(0, 15); }

// The repeat unit C3H6 gives the composition, in weight and atom per cent,
// and its molecular weight; the polymer's glass transition is kept in
// kelvin and it has no melting point.
TEST(PolypropylenesP00_Polypropylene, CompositionAndMolecularWeightFromTheRepeatUnit) {
  const Material& m = run().byId(PP);
  const std::string composition = str(m.getComposition());
  EXPECT_EQ(42.08, m.getMolecularWeight());
  EXPECT_EQ(0u, composition.find("85.63 C, 14.37 H (wt %) or 33.33 C, 66.67 H (at %)")) << composition;
  EXPECT_EQ(composition.size() - std::string(", MW = 42.08 g/mol").size(), composition.find(", MW = 42.08 g/mol"));
  EXPECT_EQ(260.0, m.getTg());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(PP_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("", str(m.getMaterialNote()));
}

// The three densities by state: the semi-crystalline value of no
// reference between the crystal and the amorphous polymer of the review.
TEST(PolypropylenesP00_Polypropylene, DensitiesByState) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(PP, P::DENSITY, 0, o);
    EXPECT_TRUE(d.isSinglePointData()) << o;
    EXPECT_EQ(run().orientationLabel(PP, P::DENSITY, 0, o) + ", " + rt(), str(d.getNote())) << o;
    EXPECT_EQ(run().orientationLabel(PP, P::DENSITY, 0, o), run().orientationLabel(PP, HC, 0, o)) << o;
  }
  EXPECT_EQ("", str(run().at(PP, P::DENSITY, 0, 0).getReference()));
  EXPECT_NE("", str(run().at(PP, P::DENSITY, 0, 1).getReference()));
  EXPECT_EQ(str(run().at(PP, P::DENSITY, 0, 1).getReference()), str(run().at(PP, HC, 0, 1).getReference()));
  EXPECT_EQ(0.9, run().value(PP, P::DENSITY, 0, 0, 293.15));
  EXPECT_LT(run().value(PP, P::DENSITY, 0, 2, 293.15), 0.9);
  EXPECT_GT(run().value(PP, P::DENSITY, 0, 1, 293.15), 0.9);
  EXPECT_EQ(nullptr, run().find(PP, P::DENSITY, 0, 3));
}

// Each state's specific heat is its heat capacity over the molar mass of
// C3H6 (42.08 for the flash data, 42.0804 for the review's), on the same
// breakpoints under the same note and reference; the review's sets carry
// the version history "990".
TEST(PolypropylenesP00_Polypropylene, SpecificHeatIsHeatCapacityOverTheMolarMass) {
  const double molar[] = {42.08, 42.0804, 42.0804, 42.0804};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &h = run().at(PP, HC, 0, o), &s = run().at(PP, SH, 0, o);
    ASSERT_EQ(h.getNumOfEqu(), s.getNumOfEqu());
    for (int j = 0; j <= h.getNumOfEqu(); ++j) EXPECT_EQ(h.getTemperature(j), s.getTemperature(j));
    EXPECT_EQ(str(h.note), str(s.note));
    EXPECT_EQ(str(h.getReference()), str(s.getReference()));
    EXPECT_EQ(run().orientationLabel(PP, HC, 0, o), run().orientationLabel(PP, SH, 0, o));
    EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : std::string("990"),
              str(h.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(h.getAddEditHistoryVersionStr()), str(s.getAddEditHistoryVersionStr()));
    const double lo = h.getTemperature(0), hi = h.getTemperature(h.getNumOfEqu());
    for (int k = 0; k <= 40; ++k) {
      const double t = lo + (hi - lo) * k / 40, c = run().value(PP, HC, 0, o, t);
      EXPECT_GT(c, 0.0) << t;
      EXPECT_NEAR(c / molar[o], run().value(PP, SH, 0, o, t), 2e-9 * c) << t;
    }
  }
  EXPECT_EQ(10.0, run().at(PP, HC, 0, 1).getTemperature(0));
  EXPECT_EQ(600.0, run().at(PP, HC, 0, 2).getTemperature(2));
}

// The glass transition at 260 K: the crystal runs on through it, the
// amorphous polymer and the 50:50 mean step up there (by about 20 and
// 10 J/(mol K)), as their notes say; the mean lies halfway between the two
// states within 2 % from 30 K up.
TEST(PolypropylenesP00_Polypropylene, GlassTransitionStepAndTheMeanOfTheStates) {
  const std::string transition = str(ConstantsForDiscontinuities::TRANSITION) + " at $$260K$$";
  EXPECT_EQ("amorphous, " + transition, str(run().at(PP, HC, 0, 2).note));
  EXPECT_EQ(transition,
            str(run().at(PP, HC, 0, 3).note).substr(str(run().at(PP, HC, 0, 3).note).size() - transition.size()));
  for (int o = 2; o < 4; ++o) {
    EXPECT_EQ(260.0, run().at(PP, HC, 0, o).getTemperature(1)) << o;
    const double step = 4.184 * (run().value(PP, HC, 0, o, 260.01) - run().value(PP, HC, 0, o, 259.99));
    EXPECT_NEAR(o == 2 ? 20.0 : 10.0, step, 2.0) << o;
  }
  expectContinuous(run(), PP, HC, 0, 1);
  for (double t : {30.0, 100.0, 200.0, 255.0, 265.0, 300.0, 400.0, 460.0}) {
    const double mean = (run().value(PP, HC, 0, 1, t) + run().value(PP, HC, 0, 2, t)) / 2;
    EXPECT_NEAR(mean, run().value(PP, HC, 0, 3, t), 0.02 * mean) << t;
  }
}

// The flash data of the semi-crystalline polymer: conductivity,
// diffusivity and heat capacity from 293 to 573.16 K under one reference,
// the conductivity and diffusivity falling, the heat capacity rising.
TEST(PolypropylenesP00_Polypropylene, FlashDataOfTheSemiCrystallinePolymer) {
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::THERMAL_DIFFUSIVITY, HC, SH}) {
    const BlockOfData& d = run().at(PP, p, 0, 0);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(573.16, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(run().orientationLabel(PP, P::DENSITY, 0, 0), str(d.note)) << p;
    EXPECT_EQ(str(run().at(PP, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()), str(d.getReference())) << p;
  }
  expectContinuous(run(), PP, P::THERMAL_DIFFUSIVITY, 0, 0);
  expectContinuous(run(), PP, HC, 0, 0);
  expectCourses(run(), PP,
                {{P::THERMAL_CONDUCTIVITY, 0, 0, true}, {P::THERMAL_DIFFUSIVITY, 0, 0, true}, {HC, 0, 0, false}});
}

// The tensile curves at 5 mm/min of the 1979 report at 23 C and 0.001667
// 1/s, stopped before fracture: the curve after seven days in air, and
// after each exposure one below it at every strain past the first few per
// cent; each from the origin, continuous at its own inner breakpoint, up
// to strain 1.
TEST(PolypropylenesP00_Polypropylene, TensileCurvesAfterExposure) {
  const std::string ntb = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK), at23 = "tested at $$23C$$ ";
  const std::string air = str(run().at(PP, SS, 0, 0).note);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(PP, SS, 0));
  EXPECT_EQ(0u, air.find(str(UserLabels::getCrossHeadSpeedNote(5)) + ", "));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = run().at(PP, SS, 0, o);
    const std::string label = run().orientationLabel(PP, SS, 0, o), note = str(d.note);
    SCOPED_TRACE(label);
    // The label names the medium and time, the note holds them at 80 F
    // after the air curve's opening.
    ASSERT_EQ(0u, label.find(at23));
    EXPECT_EQ(", " + ntb, label.substr(label.size() - ntb.size() - 2));
    const std::string medium = label.substr(at23.size(), label.size() - ntb.size() - 2 - at23.size());
    EXPECT_EQ(air.substr(0, air.size() - ntb.size()) + (o == 0 ? "" : "held " + medium + " at $$80F$$, ") + ntb, note);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(1.0, d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(PP, SS, 0, o, 0.0), 1e-12);
    expectContinuous(run(), PP, SS, 0, o);
    for (int k = 1; k <= 50; ++k) EXPECT_GT(run().value(PP, SS, 0, o, k / 50.0), 0.0) << k;
    if (o > 0) {
      for (double e : {0.05, 0.1, 0.2, 0.285, 0.5, 0.8, 1.0}) {
        EXPECT_LT(run().value(PP, SS, 0, o, e), run().value(PP, SS, 0, 0, e)) << e;
      }
    }
    EXPECT_EQ(str(run().at(PP, SS, 0, 0).getReference()), str(d.getReference()));
  }
  EXPECT_EQ(nullptr, run().find(PP, SS, 0, 6));
  // The inner breakpoints are each curve's own.
  EXPECT_EQ(0.285, run().at(PP, SS, 0, 0).getTemperature(1));
  EXPECT_NE(run().at(PP, SS, 0, 1).getTemperature(1), run().at(PP, SS, 0, 2).getTemperature(1));
}

}  // namespace

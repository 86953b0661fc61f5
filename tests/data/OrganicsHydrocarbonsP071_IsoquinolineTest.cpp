// Isoquinoline (zDefineOrganicsHydrocarbonsP071): its critical point, the
// sets of the 1993 review with their phases, notes and breakpoints, the
// saturated liquid's expansion from its density and the specific heats
// over 129.161 g/mol.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP071_Support.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ISOQUINOLINE = 17910;
// Phase numbers as used in the lookup keys. The key and the printed label can differ: the vapour
// pressure is filed under LIQUID but labelled as saturated liquid.
constexpr int SOLID = 0, LIQUID = 1, SATURATED = 2, IDEAL_GAS = 3;

const Fluids& run() { return classRun(71, 40, 20); }

// Hides one difference in the keys: the ideal gas sets are stored under orientation 0 and the
// others without an orientation, so a gas lookup has to pass the 0. The result refers to the
// loaded class and is not a copy.
const BlockOfData& set(int p, int phase) {
  return phase == IDEAL_GAS ? run().at(ISOQUINOLINE, p, phase, 0) : run().at(ISOQUINOLINE, p, phase);
}

TEST(OrganicsHydrocarbonsP071_Isoquinoline, TheCriticalPointNote) {
  // 803 K is also the last breakpoint of the vapour pressure in the table below, so the two must
  // change together.
  EXPECT_EQ("critical point: $$803.0K$$ and SS(5.10 MPa)SS", str(run().byId(ISOQUINOLINE).getMaterialNote()));
}

TEST(OrganicsHydrocarbonsP071_Isoquinoline, TheSetsAndTheirTexts) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = sat + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  // The "s" makes the constant's text plural. The two temperatures named here are also breakpoints
  // of the solid's heat capacities, 221 and 275.
  const std::string solid =
      "at vapor saturation, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + "s near $$221K$$ and $$275K$$";
  const std::string gas = str(PhaseOrientationNames::IDEAL_GAS) + ", " + str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  struct Set {
    int property, phase;
    std::string label, note;
    double refT;
    std::vector<double> x;
  };
  // These 11 rows are all of isoquinoline's sets, as counted in the record table. The reference
  // temperature is 299.6 K because the saturated liquid's range starts there; 293 K would lie
  // outside it.
  const Set SETS[] = {
      {P::DENSITY, SATURATED, sat, sat, 0, {299.6, 760}},
      {P::DL_L, SATURATED, sat, derived, 299.6, {299.6, 760}},
      {P::CTE, SATURATED, sat, derived, 0, {299.6, 760}},
      {P::MTE, SATURATED, sat, derived, 299.6, {299.6, 760}},
      {P::VAPOR_PRESSURE, LIQUID, sat, "", 0, {299.6, 453, 803}},
      {P::HEAT_CAPACITY, SOLID, str(PhaseOrientationNames::SOLID_PHASE), solid, 0, {10, 60, 190, 221, 275, 299.6}},
      {P::SPECIFIC_HEAT, SOLID, str(PhaseOrientationNames::SOLID_PHASE), solid, 0, {10, 60, 190, 221, 275, 299.6}},
      {P::HEAT_CAPACITY, LIQUID, str(PhaseOrientationNames::LIQUID_PHASE), "at vapor saturation", 0, {299.6, 450}},
      {P::SPECIFIC_HEAT, LIQUID, str(PhaseOrientationNames::LIQUID_PHASE), "at vapor saturation", 0, {299.6, 450}},
      {P::HEAT_CAPACITY, IDEAL_GAS, str(PhaseOrientationNames::IDEAL_GAS), gas, 0, {50, 298, 1500}},
      {P::SPECIFIC_HEAT, IDEAL_GAS, str(PhaseOrientationNames::IDEAL_GAS), gas, 0, {50, 298, 1500}},
  };
  for (const Set& s : SETS) {
    // Heat capacity and specific heat each occur in three phases, so the trace needs the phase as
    // well as the property.
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase);
    const BlockOfData& d = set(s.property, s.phase);
    EXPECT_EQ(s.label, run().phaseLabel(ISOQUINOLINE, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()),
            run().orientationLabel(ISOQUINOLINE, P::HEAT_CAPACITY, IDEAL_GAS, 0));
  // The last two fields are phase 3 and orientation 0, the pair that set() passes for the ideal
  // gas.
  EXPECT_EQ("17910|17|3|0", str(set(P::HEAT_CAPACITY, IDEAL_GAS).getDatasetUniqueIdentifierStr()));
}

// The dL/L from the density within 1e-3 of the cube-root relation, zero at
// 299.6 K, the CTE its slope, the MTE its mean; each specific
// heat the heat capacity over 129.161 g/mol; the solid's segments meet.
TEST(OrganicsHydrocarbonsP071_Isoquinoline, TheDerivedSets) {
  const BlockOfData &rho = set(P::DENSITY, SATURATED), &dll = set(P::DL_L, SATURATED);
  const BlockOfData &cte = set(P::CTE, SATURATED), &mte = set(P::MTE, SATURATED);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 299.6), 1e-6);
  for (double T : Alcohols::overRange(rho, 20)) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    // Length goes as the inverse cube root of density: a density 3 % lower means a dL/L of (1 /
    // 0.97)^(1/3) - 1, about 0.0102.
    EXPECT_NEAR(dLLFromDensity(rho, 299.6, T), d, 1e-3);
    // A central difference over 0.02 K; taking both sides cancels the curvature's first-order
    // error, which the tight tolerance on the next line needs.
    const double h = 0.01, slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    // The source's MTE: within 4 % of the mean over the first 50 K, 0.5 %
    // above 400 K.
    const double mean = T < 400 ? 0.04 : 5e-3;
    // Near 299.6 K both dL/L and T - 299.6 go to zero, so their quotient is ill-conditioned, and
    // at 299.6 K it is undefined. The check starts above 310 K, where the divisor is at least 10.4
    // K.
    if (T > 310) { EXPECT_NEAR(d / (T - 299.6), valueAt(mte, P::MTE, T), mean * std::fabs(d / (T - 299.6))); }
  }
  for (int phase : {SOLID, LIQUID, IDEAL_GAS}) {
    const BlockOfData &hc = set(P::HEAT_CAPACITY, phase), &sh = set(P::SPECIFIC_HEAT, phase);
    // The temperatures come from the heat capacity's range and serve both sets, which works
    // because the two share their breakpoints in every phase.
    for (double T : Alcohols::overRange(hc, 30))
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 129.161, valueAt(sh, P::SPECIFIC_HEAT, T),
                  1e-6 * valueAt(hc, P::HEAT_CAPACITY, T))
          << phase << " " << T;
  }
  // The loop's tolerance scales with the heat capacity, which makes it about 0.013 % of the
  // specific heat; this check at 400 K, inside the liquid's 299.6 K to 450 K, uses an absolute
  // 1e-6.
  EXPECT_NEAR(valueAt(set(P::HEAT_CAPACITY, LIQUID), P::HEAT_CAPACITY, 400) / 129.161,
              valueAt(set(P::SPECIFIC_HEAT, LIQUID), P::SPECIFIC_HEAT, 400), 1e-6);
  const BlockOfData& solid = set(P::HEAT_CAPACITY, SOLID);
  // Evaluating 1e-9 K to either side of a breakpoint takes one value from each segment. 221 K and
  // 275 K are left out because the note places phase changes there, where the heat capacity may
  // jump.
  for (double x : {60.0, 190.0})
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, x - 1e-9), valueAt(solid, P::HEAT_CAPACITY, x + 1e-9), 0.02) << x;
  // 516.4 K is the boiling point in the record table; the margin of 8 mm Hg is about 1 % of one
  // atmosphere.
  EXPECT_NEAR(760, valueAt(run().at(ISOQUINOLINE, P::VAPOR_PRESSURE, LIQUID), P::VAPOR_PRESSURE, 516.4), 8);
}

}  // namespace

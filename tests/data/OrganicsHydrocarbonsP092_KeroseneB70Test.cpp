// Kerosene B-70 of zDefineOrganicsHydrocarbonsP092: the third record, its
// eleven phase-level sets of the 1996 handbook on their pages, the liquid
// and the vapour (conductivity, viscosity and specific heat in both), the
// liquid viscosity in two segments continuous at 313 K, the expansion
// that of the density and the diffusivity k / (rho cp) of the liquid.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long B70 = 2131;
constexpr int LIQ = 1, VAP = 3;

// The S-8 test reads the same p092Run(), so the record indexes of both files count in one class:
// S-8 is record 0 and B-70 record 2.
const Fluids& run() { return p091::p092Run(); }

// The argument carries its own leading space, so a row holds just the page part, such as " p318
// (1996)", and the handbook's base text stays in one place.
std::string page(const char* p) { return str(References::HANDBOOK_LIQUIDS_GASES_1996_BASE) + p; }

TEST(OrganicsHydrocarbonsP092_KeroseneB70, TheRecordAndItsSets) {
  const Material& m = run().record(2);
  EXPECT_EQ(B70, m.getUniqueID());
  EXPECT_EQ("Kerosene (B-70)", str(m.getFullName()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  // Ten rows in the table below plus the liquid viscosity, which is checked on its own after the
  // loop, make the 11.
  EXPECT_EQ(11, countSets(m).curves);
  struct Row {
    int property, phase;
    double lo, hi;
    const char* page;
    const char* version;
  };
  // Each row is one single-segment set. The liquid viscosity is left out because it has three
  // breakpoints and two version numbers. The diffusivity's 293 to 543.16 K is the overlap of its
  // inputs: conductivity reaches 223 to 573.16 K, but density and specific heat stop at 293 and
  // 543.16 K.
  const Row ROWS[] = {
      {P::DL_L, LIQ, 293, 543.16, " p1260 (1996)", "908"},
      {P::CTE, LIQ, 293, 543.16, " p1260 (1996)", "908"},
      {P::THERMAL_CONDUCTIVITY, LIQ, 223, 573.16, " p318 (1996)", "908"},
      {P::THERMAL_CONDUCTIVITY, VAP, 473, 598.16, " p318 (1996)", "908"},
      {P::VISCOSITY, VAP, 373, 553.16, " p318 (1996)", "908"},
      {P::SPECIFIC_HEAT, LIQ, 293, 543.16, " p318 (1996)", "908"},
      {P::SPECIFIC_HEAT, VAP, 423, 543.16, " p318 (1996)", "908"},
      {P::THERMAL_DIFFUSIVITY, LIQ, 293, 543.16, " p318 (1996)", "908"},
      {P::DENSITY, LIQ, 293, 543.16, " p1260 (1996)", "908"},
      {P::MTE, LIQ, 293, 543.16, " p318 (1996)", "908"},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase);
    const BlockOfData& d = run().at(B70, r.property, r.phase);
    expectBreakpoints(d, {r.lo, r.hi});
    EXPECT_EQ(page(r.page), str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    // A phase other than LIQ is taken as vapour here, so a row in a third phase would need its own
    // label.
    EXPECT_EQ(str(r.phase == LIQ ? PhaseOrientationNames::LIQUID_PHASE : PhaseOrientationNames::VAPOR_PHASE),
              run().phaseLabel(B70, r.property, r.phase));
  }
  const BlockOfData& mu = run().at(B70, P::VISCOSITY, LIQ);
  expectBreakpoints(mu, {223, 313, 573.16});
  EXPECT_EQ("908 952", str(mu.getAddEditHistoryVersionStr()));
  EXPECT_EQ(page(" p318 (1996)"), str(mu.getReference()));
  EXPECT_EQ(nullptr, run().find(B70, P::DENSITY, VAP));
}

// One designation note, the derivation after it on the expansion sets.
TEST(OrganicsHydrocarbonsP092_KeroseneB70, TheNotes) {
  // The designation is read from the density's note instead of being spelled out, so the test
  // holds the notes to each other and not to a fixed wording.
  const std::string designation = str(run().at(B70, P::DENSITY, LIQ).getNote());
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(designation, str(run().at(B70, p, LIQ).getNote())) << p;
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(designation + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(run().at(B70, p, LIQ).getNote()))
        << p;
  EXPECT_EQ(designation, str(run().at(B70, P::THERMAL_CONDUCTIVITY, VAP).getNote()));
  EXPECT_EQ(designation + ", at 1 bar", str(run().at(B70, P::VISCOSITY, VAP).getNote()));
  // The diffusivity is the exception: its note is the derivation alone, without the designation.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(B70, P::THERMAL_DIFFUSIVITY, LIQ).getNote()));
}

TEST(OrganicsHydrocarbonsP092_KeroseneB70, TheRelations) {
  expectExpansionOfDensity(run().at(B70, P::DENSITY, LIQ), run().at(B70, P::DL_L, LIQ), run().at(B70, P::CTE, LIQ),
                           run().at(B70, P::MTE, LIQ), {350, 450, 543.16}, 3e-3);
  const BlockOfData& mu = run().at(B70, P::VISCOSITY, LIQ);
  // The two temperatures lie 0.001 K on either side of the 313 K breakpoint, so each is evaluated
  // in its own segment; a jump of more than 0.1 % at the joint fails.
  EXPECT_NEAR(valueAt(mu, P::VISCOSITY, 312.999), valueAt(mu, P::VISCOSITY, 313.001),
              1e-3 * valueAt(mu, P::VISCOSITY, 313));
  for (double T : {293.0, 400.0, 543.16}) {
    const double k = valueAt(run().at(B70, P::THERMAL_CONDUCTIVITY, LIQ), P::THERMAL_CONDUCTIVITY, T);
    // The specific heat is stored per calorie; 4.184 J/cal brings it to joules to match the
    // conductivity.
    const double cp = valueAt(run().at(B70, P::SPECIFIC_HEAT, LIQ), P::SPECIFIC_HEAT, T) * 4.184;
    const double rho = valueAt(run().at(B70, P::DENSITY, LIQ), P::DENSITY, T);
    // EXPECT_NEAR takes an absolute tolerance, so 0.5 % is scaled by the expected value at each
    // temperature.
    EXPECT_NEAR(k / (rho * cp), valueAt(run().at(B70, P::THERMAL_DIFFUSIVITY, LIQ), P::THERMAL_DIFFUSIVITY, T),
                0.005 * k / (rho * cp))
        << T;
  }
  // The vapour conducts less than the liquid and is far less viscous.
  EXPECT_LT(valueAt(run().at(B70, P::THERMAL_CONDUCTIVITY, VAP), P::THERMAL_CONDUCTIVITY, 500),
            valueAt(run().at(B70, P::THERMAL_CONDUCTIVITY, LIQ), P::THERMAL_CONDUCTIVITY, 500));
  // The factor 10 demands at least an order of magnitude between the phases. 500 K lies inside the
  // ranges of all four sets compared here.
  EXPECT_LT(10 * valueAt(run().at(B70, P::VISCOSITY, VAP), P::VISCOSITY, 500),
            valueAt(run().at(B70, P::VISCOSITY, LIQ), P::VISCOSITY, 500));
}

}  // namespace

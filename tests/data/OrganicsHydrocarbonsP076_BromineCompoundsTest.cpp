// The bromine compounds of zDefineOrganicsHydrocarbonsP076: the records in
// append order with their identities, the liquid densities at room
// temperature, the bromomethanes' ideal gas and vapour pressures, the
// conductivities and surface tensions, and 1-bromonaphthalene's values of
// the 1994 study with the diffusivity they give.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::Br;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::Identity;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
using OrganicsHydrocarbonsTest::p074::RECORDS_76;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

// The tests read the records through this const reference, so none of them can alter a record by
// it.
const Fluids& run() { return p074::run76(); }

// Unique ids for byId, at and find. They say nothing about position: 1723 stands between 17555 and
// 17554 in append order.
constexpr long CH2BR2 = 17594, CHBR3 = 17886, PROPYL = 17555, BUTYL = 1723, PENTYL = 17554, HEXYL = 17551, NONYL = 17553,
               NAPHTHYL = 17552;

using OrganicsHydrocarbonsTest::p074::cameo;

// Joins adjacent string literals, so both arguments must be literals: F("CHBr3",
// "tribromomethane") becomes "CC(CHBr3)CC (tribromomethane)". It is undefined again right after
// the table.
#define F(formula, name) "CC(" formula ")CC (" name ")"
// The row order is itself under test, since row 0 is compared with record 0 and so on. After the
// element counts come the melting and boiling points in kelvin, the molecular weight and the
// number of data sets. A melting point of 0, as for 1-bromopentane, means that none is given. The
// two Celsius sums are left unevaluated so that they repeat the stored arithmetic.
const Identity ROWS[] = {
    {CH2BR2, F("CH2Br2", "dibromomethane"), "74-95-3", "200-824-2", "", "C H Br", {{C, 1}, {H, 2}, {Br, 2}}, 221, 370, 173.83, 6},
    {CHBR3, F("CHBr3", "tribromomethane"), "75-25-2", "200-854-6", "Bromoform", "C H Br", {{C, 1}, {H, 1}, {Br, 3}}, 282, 423, 252.73, 5},
    {PROPYL, F("C3H7Br", "1-bromopropane"), "106-94-5", "203-445-0", "nPB", "C H Br", {{C, 3}, {H, 7}, {Br, 1}}, 163, 344, 122.99, 3},
    {BUTYL, F("C4H9Br", "1-bromobutane"), "109-65-9", "203-691-9", "CH3(CH2)3Br", "C H Br", {{C, 4}, {H, 9}, {Br, 1}}, 161, 374, 137.02, 3},
    {PENTYL, F("C5H11Br", "1-bromopentane"), "110-53-2", "203-776-0", "", "C H Br", {{C, 5}, {H, 11}, {Br, 1}}, 0, 403, 151.05, 3},
    {HEXYL, F("C6H13Br", "1-bromohexane"), "111-25-1", "203-850-2", "", "C H Br", {{C, 6}, {H, 13}, {Br, 1}}, 188, 429, 165.07, 3},
    {NONYL, F("C9H19Br", "1-bromononane"), "693-58-3", "211-755-2", "", "C H Br", {{C, 9}, {H, 19}, {Br, 1}}, -29 + 273.15, 201 + 273.15, 207.15, 3},
    {NAPHTHYL, F("C10H7Br", "1-bromonaphthalene"), "90-11-9", "201-965-2", "", "C H Br", {{C, 10}, {H, 7}, {Br, 1}}, 274, 133 + 273.15, 207.07, 6},
};
#undef F

TEST(OrganicsHydrocarbonsP076_BromineCompounds, TheRecordsInAppendOrder) {
  // RECORDS_76 covers the whole run, not just ROWS: the eight rows here take positions 0 to 7,
  // bromobenzene 8, the separator 9, and the chlorine compounds follow.
  EXPECT_EQ(run().start() + RECORDS_76, run().end());
  int curves = 0, singles = 0, position = 0;
  for (const Identity& r : ROWS) {
    // Fetched by position rather than by id, so a record inserted or moved among the first eight
    // fails here even if its contents are right.
    const Material& m = run().record(position++);
    p074::expectIdentity(m, r);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // Dibromomethane brings 5 curves, tribromomethane 4, the five bromoalkanes 2 each and
  // 1-bromonaphthalene 2, which makes 21. The singles are eight densities and three more values of
  // 1-bromonaphthalene, 11 in all. Together they give 32, the sum of the last column of ROWS, so a
  // set added to a record must be entered in both places.
  EXPECT_EQ(21, curves);
  EXPECT_EQ(11, singles);
  // Bromobenzene (its own tests) and the separator before the chlorine
  // compounds.
  p074::expectSeparator(run().record(9), "C H");
  // The sums of a Celsius value and 273.15, as doubles: -29 + 273.15 is not
  // the literal 244.15; 201 + 273.15 and 133 + 273.15 are 474.15 and
  // 406.15.
  EXPECT_EQ(-29 + 273.15, run().byId(NONYL).getTmp());
  // Doubles between 128 and 256 are spaced twice as finely as those between 256 and 512. The
  // subtraction therefore carries the coarser rounding of 273.15 down into a range where the
  // literal 244.15 is rounded more closely. The two sums below stay within 256 to 512, where
  // adding a whole number keeps the rounding and the literals match.
  EXPECT_NE(244.15, run().byId(NONYL).getTmp());
  EXPECT_EQ(474.15, run().byId(NONYL).getTbp());
  EXPECT_EQ(406.15, run().byId(NAPHTHYL).getTbp());
}

// The densities at room temperature; 1-bromononane's has no reference,
// the two encyclopedia articles' addresses stand bare.
TEST(OrganicsHydrocarbonsP076_BromineCompounds, LiquidDensities) {
  // An empty ref means that the record must cite nothing, which is checked like any other text.
  const struct {
    long uid;
    double value;
    std::string ref;
    const char* version;
  } SINGLES[] = {
      {CH2BR2, 2.497, cameo(3093), "988"},
      {CHBR3, 2.89, cameo(2656), "990"},
      {PROPYL, 1.354, cameo(2660), "988"},
      {BUTYL, 1.276, cameo(5676), "988"},
      {PENTYL, 1.22, "https://en.wikipedia.org/wiki/1-Bromopentane", "988"},
      {HEXYL, 1.176, "https://en.wikipedia.org/wiki/1-Bromohexane", "988"},
      {NONYL, 1.08, "", "988"},
      {NAPHTHYL, 1.1, str(References::JSC_1994), "988"},
  };
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID));
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    // Reads the raw field on purpose: for a single point without a note, getNote() supplies "room
    // temperature value" instead of an empty string.
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
}

// The bromomethanes' ideal gas of the 1975 review (the specific heat over
// the unrounded mass sum) and vapour pressures of the 1979 review.
TEST(OrganicsHydrocarbonsP076_BromineCompounds, BromomethaneIdealGasAndVapourPressure) {
  // Three gas breakpoints mean two fitted pieces that join at the middle temperature. The masses
  // carry more digits than the identity's: 173.8348 against 173.83 differs by about 3 parts in
  // 100,000.
  const struct {
    long uid;
    std::vector<double> gas, vp;
    double mass;
  } ROWS_G[] = {{CH2BR2, {100, 295, 1500}, {273, 370}, 173.8348}, {CHBR3, {100, 315, 1500}, {320, 412.16}, 252.7309}};
  for (const auto& g : ROWS_G) {
    SCOPED_TRACE(g.uid);
    p074::expectHeatCapacityPair(run(), g.uid, IDEAL_GAS, g.mass);
    const BlockOfData& hc = run().at(g.uid, P::HEAT_CAPACITY, IDEAL_GAS);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_P457_1975), str(hc.getReference()));
    EXPECT_EQ("992", str(hc.getAddEditHistoryVersionStr()));
    expectBreakpoints(hc, g.gas);
    const BlockOfData& vp = run().at(g.uid, P::VAPOR_PRESSURE, LIQUID);
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, g.vp);
  }
  // Tribromomethane's lies midway between dibromomethane's and the
  // review's tetrabromomethane (21.78 cal/(mol-K) at 298.15 K), within
  // its refit's 0.21 %.
  for (double T : {150.0, 298.15, 600.0, 1200.0}) {
    const double di = valueAt(run().at(CH2BR2, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, T);
    const double tri = valueAt(run().at(CHBR3, P::HEAT_CAPACITY, IDEAL_GAS), P::HEAT_CAPACITY, T);
    // The tetrabromomethane figure holds for 298.15 K alone, hence the condition. Comparing
    // doubles with == works because T comes from the same literal in the list.
    if (T == 298.15) { EXPECT_NEAR((di + 21.7825) / 2, tri, 0.0021 * tri); }
    // The temperatures reach both pieces of each curve. At 298.15 K dibromomethane is already past
    // its join at 295 K, while tribromomethane is still below its own at 315 K.
    EXPECT_GT(tri, di) << T;
  }
}

// The conductivities of the handbook and the 1972 surface tensions with
// their methods and ranges.
TEST(OrganicsHydrocarbonsP076_BromineCompounds, ConductivitiesAndSurfaceTensions) {
  const std::string capillary = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD);
  const std::string bubble = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD);
  // An empty k list states that the compound has no conductivity curve; a surface tension is
  // required of every row.
  const struct {
    long uid;
    std::vector<double> k;
    std::string kNote;
    std::vector<double> st;
    std::string stNote;
  } ROWS_L[] = {
      {CH2BR2, {248, 348.16}, str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), {293, 358.16}, bubble + " in CC(N2)CC"},
      {CHBR3, {}, "", {293, 363.16}, capillary},
      {PROPYL, {248, 323.16}, "", {283, 333.16}, capillary},
      {BUTYL, {248, 373.16}, "", {283, 373.16}, capillary},
      {PENTYL, {248, 373.16}, "", {283, 373.16}, capillary},
      {HEXYL, {248, 373.16}, "", {293, 373.16}, capillary},
      {NONYL, {273, 373.16}, "", {283, 373.16}, capillary},
      {NAPHTHYL, {293, 373.16}, "", {293, 358.16}, bubble},
  };
  for (const auto& l : ROWS_L) {
    SCOPED_TRACE(l.uid);
    // Absence is tested with find, which gives a null pointer for a missing set. A conductivity
    // later added to tribromomethane fails here until its row gets a range.
    if (l.k.empty()) {
      EXPECT_EQ(nullptr, run().find(l.uid, P::THERMAL_CONDUCTIVITY, LIQUID));
    } else {
      const BlockOfData& k = run().at(l.uid, P::THERMAL_CONDUCTIVITY, LIQUID);
      // These are curves, so an empty note reads back empty through getNote(), unlike that of the
      // single-point densities.
      EXPECT_EQ(l.kNote, str(k.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
      EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
      expectBreakpoints(k, l.k);
    }
    const BlockOfData& st = run().at(l.uid, P::SURFACE_TENSION, LIQUID);
    EXPECT_EQ(l.stNote, str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, l.st);
  }
}

// 1-Bromonaphthalene's values of the 1994 study: the diffusivity is the
// conductivity curve at 293 K over the density and the specific heat in
// J/(g-K).
TEST(OrganicsHydrocarbonsP076_BromineCompounds, BromonaphthaleneValues) {
  // The heat capacity is per mole and the specific heat per gram, both in calories: 35.8 / 207.07
  // = 0.1729, stored as 0.173. Changing one of these values means checking the others, as the
  // diffusivity rests on the density and the specific heat.
  const struct {
    int property;
    double value;
    std::string note;
  } SINGLES[] = {{P::DENSITY, 1.1, ""},
                 {P::HEAT_CAPACITY, 35.8, ""},
                 {P::SPECIFIC_HEAT, 0.173, ""},
                 {P::THERMAL_DIFFUSIVITY, 0.001387313, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)}};
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(NAPHTHYL, s.property, LIQUID);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, s.property, 293.15));
    EXPECT_EQ(s.note, str(d.note));
    EXPECT_EQ(str(References::JSC_1994), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
  }
  // Taken at 293 K, the lower end of the conductivity's range, and not at the 293.15 K used for
  // the single points.
  const double k = valueAt(run().at(NAPHTHYL, P::THERMAL_CONDUCTIVITY, LIQUID), P::THERMAL_CONDUCTIVITY, 293);
  // The factor 4.184 turns calories into joules. The divisor is 1.1 * 0.173 * 4.184 = 0.79622
  // J/(cm^3-K), so the curve must give about 1.1046e-3 W/(cm-K) for a result in cm^2/s. The
  // tolerance is one unit in the last stored digit, so even a small change to the curve's
  // coefficients shows up here.
  EXPECT_NEAR(0.001387313, k / (1.1 * 0.173 * 4.184), 1e-9);
}

}  // namespace

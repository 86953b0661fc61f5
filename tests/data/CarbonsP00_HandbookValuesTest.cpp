// The first carbons against well-established handbook values near room
// temperature and at an elevated temperature, the deviations that are the
// sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbonsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const Case CASES[] = {
    // Glassy carbon: CTE about 3 x 10^-6/K and 1.50 g/cm3 near 293 K.
    {226, "C (glassy)", CTE, 0, -1, 293, 3.0e-6, 0.15},
    {226, "C (glassy)", RHO, 0, -1, 293, 1.50, 0.03},
    // Diamond: CTE 1.0 x 10^-6/K at 300 K and 3.6 at 1000 K; 3.515 g/cm3;
    // conductivity 23 W/cm-K (type IIa) and 9 (type I) at 300 K; the
    // Hill moduli of the single-crystal constants, E 1143, B 442 GPa,
    // Poisson's ratio 0.069.
    {227, "C (diamond)", CTE, 0, -1, 300, 1.0e-6, 0.1},
    {227, "C (diamond)", CTE, 0, -1, 1000, 3.6e-6, 0.05},
    {227, "C (diamond)", RHO, 0, -1, 293, 3.515, 0.003},
    {227, "C (diamond)", K, 0, 1, 300, 23.0, 0.08},
    {227, "C (diamond)", K, 0, 0, 300, 9.0, 0.1},
    {227, "C (diamond)", E, 0, 0, 293, 1143, 0.01},
    {227, "C (diamond)", B, 0, 0, 293, 442, 0.01},
    {227, "C (diamond)", NU, 0, 0, 293, 0.069, 0.05},
    // Carbon vapour atoms: 20.84 J/mol-K at 298 K, 20.80 at 1000 K.
    {227, "C (diamond)", CPM, 2, 0, 298, 20.84 / 4.184, 0.01},
    {227, "C (diamond)", CPM, 2, 0, 1000, 20.80 / 4.184, 0.02},
    // Pyrolytic graphite: in-plane conductivity 19.5 W/cm-K, CTE -1.5 and
    // 25 x 10^-6/K along a and c at 300 K, heat capacity 8.5 J/mol-K.
    {228, "Pyrolytic graphite", K, 0, 0, 300, 19.5, 0.1},
    {228, "Pyrolytic graphite", CTE, 0, 1, 300, -1.5e-6, 0.3},
    {228, "Pyrolytic graphite", CTE, 0, 2, 300, 25e-6, 0.1},
    {228, "Pyrolytic graphite", CPM, 0, 0, 300, 8.5 / 4.184, 0.03},
    // Graphite: 0.709 J/g-K at 300 K, 1.69 at 1000 K, 1.87 at 1500 K.
    {17450, "Carbon aerogel", CP, 0, -1, 300, 0.709 / 4.184, 0.03},
    {230, "Graphite 3474 D", CP, 0, -1, 1000, 1.69 / 4.184, 0.03},
    {231, "Graphite 7087", CP, 0, -1, 300, 0.709 / 4.184, 0.03},
    {231, "Graphite 7087", CP, 0, -1, 1500, 1.87 / 4.184, 0.03},
    {18561, "Graphite ARV-U", CP, 0, -1, 1000, 1.69 / 4.184, 0.03},
};

const Case SOURCES_OWN[] = {
    // The 1972 glassy-carbon conductivity is 1.6 W/m-K at 300 K; the
    // grades made since conduct 4.6 to 6.3.
    {226, "C (glassy)", K, 0, -1, 300, 0.05, 0.3, Q},
    // Diamond's heat capacity is the 1982 compilation's times 1.1 (its
    // note says so): 1.55 cal/mol-K at 293 K against 1.41, 6.4 at 1100 K
    // against 5.2.
    {227, "C (diamond)", CPM, 0, -1, 293, 1.41, 0.05, Q},
    {227, "C (diamond)", CPM, 0, -1, 1100, 5.2, 0.1, Q},
    // The source's c-axis diffusivity of the annealed deposit is half its
    // a-axis value; k / (rho cp) of a c-axis conductivity of 0.06 W/cm-K
    // gives 0.04 cm2/s.
    {228, "Pyrolytic graphite", DIF, 0, 1, 293.15, 0.04, 0.5, S},
    // The source's a-axis resistivity of the annealed deposit, 2.0 x 10^-3
    // ohm-m at 293 K, is of c-axis size; the a-axis of graphite is near
    // 4 x 10^-6 ohm-m.
    {228, "Pyrolytic graphite", RES, 0, 0, 293, 4e-6, 0.5, Q},
};

}  // namespace

TEST(CarbonsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ((int)(sizeof CASES / sizeof CASES[0]), cb00::handbookP00().expectAgreeing(CASES));
}

TEST(CarbonsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) cb00::handbookP00().expectSourcesOwn(c);
}

TEST(CarbonsP00_HandbookValues, SuppliedCurvesArePositive) {
  cb00::handbookP00().expectNonNegative({RHO, K, DIF, CP, CPM, RES, E, G, B, NU, EMIS});
}

// Densities and diffusivities fall with temperature; the graphites' heat
// capacities rise, and the bulk grades conduct less as they warm.
TEST(CarbonsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = cb00::handbookP00();
  f.expectTrend(RHO, -1, 1e-4, 1e9);
  f.expectTrend(DIF, -1, 0.01, 1e9);
  f.expectTrend(CP, 1, 0.005, 1e9, {}, {228, 17450, 230, 231, 18561});
  f.expectTrend(CPM, 1, 0.005, 1e9, {}, {228});
  f.expectTrend(K, -1, 0.005, 1e9, {}, {230, 231, 18561});
  f.expectTrend(DLL, 1, 1e-6, 1e9, {}, {227, 231, 18561});
}

namespace {

constexpr int FLEX = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int CSTR = DefinePropNames::COMPRESSIVE_STRENGTH;
constexpr int CREEP = DefinePropNames::CREEP_STRENGTH;
constexpr int ISO = DefinePropNames::ISOCHRONOUS_CREEP;

// Graphite ATJ: 1.73 g/cm3, CTE 2.2 x 10^-6/K with and 2.8 across the grain
// near room temperature, 9-11 uohm-m, E 9.4 GPa with the grain rising to
// about 12.6 near 2300 K, tensile strength 24 MPa, compressive 69 MPa,
// flexural 28 MPa.
const Case ATJ_CASES[] = {
    {10330, "Graphite ATJ", RHO, 0, -1, 293, 1.73, 0.02},
    {10330, "Graphite ATJ", CTE, 0, 0, 293, 2.2e-6, 0.15},
    {10330, "Graphite ATJ", CTE, 0, 1, 293, 2.8e-6, 0.15},
    {10330, "Graphite ATJ", RES, 0, 0, 293.15, 1.0e-5, 0.2},
    {10330, "Graphite ATJ", E, 0, 0, 293, 9.4, 0.1},
    {10330, "Graphite ATJ", E, 0, 0, 2300, 12.6, 0.1},
    {10330, "Graphite ATJ", UTS, 0, 0, 293, 24, 0.15},
    {10330, "Graphite ATJ", CSTR, 0, 0, 293, 69, 0.15},
    {10330, "Graphite ATJ", FLEX, 0, 0, 293.15, 28, 0.15},
};

// The report's room-temperature conductivities, 0.281 and 0.214 W/cm-K, are
// a quarter of the 1.2 W/cm-K the grade conducts near room temperature.
const Case ATJ_SOURCES_OWN[] = {
    {10330, "Graphite ATJ", K, 0, 0, 293.15, 1.2, 0.3, S},
    {10330, "Graphite ATJ", K, 0, 1, 293.15, 1.0, 0.3, S},
};

}  // namespace

TEST(CarbonsP00_HandbookValues, GraphiteATJValuesAgree) {
  EXPECT_EQ((int)(sizeof ATJ_CASES / sizeof ATJ_CASES[0]), cb00::handbookATJ().expectAgreeing(ATJ_CASES));
  for (const Case& c : ATJ_SOURCES_OWN) cb00::handbookATJ().expectSourcesOwn(c);
}

// Strengths and moduli stay positive; creep strength falls with time (and
// on the master curves with the parameter), isochronous stress rises with
// strain.
TEST(CarbonsP00_HandbookValues, GraphiteATJCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = cb00::handbookATJ();
  f.expectNonNegative({RHO, E, UTS, CSTR, CREEP, ISO, DefinePropNames::CREEP_RATE});
  f.expectTrend(CREEP, -1, 1e-4, 1e9);
  f.expectTrend(ISO, 1, 1e-4, 1e9);
  f.expectTrend(RHO, -1, 1e-4, 1e9);
}

namespace {

// The POCO grades: AXF-5Q conducts 0.95 W/cm-K at room temperature and is
// 1.78 g/cm3; AXM-5Q expands 8.1 x 10^-6/K on average to 1273 K and
// carries 16 uohm-m; graphite's specific heat 1.69 J/g-K at 1000 K; ATJS
// is 1.77 g/cm3.
const Case GRADE_CASES[] = {
    {233, "Graphite AXF-5Q", K, 0, -1, 293, 0.95, 0.1},
    {234, "Graphite AXM-5Q", MTE, 0, -1, 1273, 8.1e-6, 0.15},
    {234, "Graphite AXM-5Q", RES, 0, -1, 293, 1.6e-5, 0.2},
    {234, "Graphite AXM-5Q", CP, 0, -1, 1000, 1.69 / 4.184, 0.03},
    {234, "Graphite AXM-5Q", E, 0, -1, 293, 11.0, 0.1},
    {232, "Graphite ATJS", RHO, 0, -1, 293.15, 1.77, 0.03},
    // The brochure's specific heat runs 8% under graphite's 0.709 J/g-K at
    // 293 K and 8% over its 1.79 at 1253 K.
    {233, "Graphite AXF-5Q", CP, 0, -1, 293, 0.709 / 4.184, 0.05, Q},
    {233, "Graphite AXF-5Q", CP, 0, -1, 1253, 1.79 / 4.184, 0.05, Q},
};

}  // namespace

TEST(CarbonsP00_HandbookValues, GraphiteGradesAgree) {
  const HandbookCheck::Family& f = cb00::handbookGrades();
  EXPECT_EQ(6, f.expectAgreeingUnsourced(GRADE_CASES));
  f.expectSourcesOwnOf(GRADE_CASES);
}

TEST(CarbonsP00_HandbookValues, GraphiteGradesCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = cb00::handbookGrades();
  f.expectNonNegative({RHO, K, DIF, CP, RES, E, UTS, DefinePropNames::COMPRESSIVE_STRENGTH, EMIS, DefinePropNames::HEMI_TOTAL_EMISSIVITY});
  f.expectTrend(RHO, -1, 1e-4, 1e9);
  f.expectTrend(DIF, -1, 0.005, 1e9);
  f.expectTrend(K, -1, 0.005, 1e9);
  f.expectTrend(CP, 1, 0.005, 1e9);
  f.expectTrend(DLL, 1, 1e-6, 1e9);
}

namespace {

// Graphite's specific heat, 0.709 J/g-K at 300 K and 1.69 at 1000 K, in
// the maker's curve and the electrode grade's; Gilsocarbon's CTE near
// 4 x 10^-6/K at room temperature.
const Case DFP1_TO_PLS1_CASES[] = {
    {236, "Graphite DFP-1", CP, 0, -1, 300, 0.709 / 4.184, 0.03},
    {236, "Graphite DFP-1", CP, 0, -1, 1000, 1.69 / 4.184, 0.05},
    {240, "Graphite GBH", CP, 0, -1, 1000, 1.69 / 4.184, 0.03},
    {8932, "Graphite GCMB", CTE, 0, -1, 300, 4.0e-6, 0.15},
    // The maker's and National Carbon's curves turn up above 3200 K: 0.69
    // cal/g-K at 3800 K and 0.72 at 3900 K against graphite's 0.51.
    {236, "Graphite DFP-1", CP, 0, -1, 3800, 0.51, 0.1, Q},
    {239, "Graphite GBE", CP, 0, -1, 3900, 0.51, 0.1, Q},
};

}  // namespace

TEST(CarbonsP00_HandbookValues, GraphitesDFP1ToPLS1Agree) {
  const HandbookCheck::Family& f = cb00::handbookDFP1ToPLS1();
  EXPECT_EQ(4, f.expectAgreeingUnsourced(DFP1_TO_PLS1_CASES));
  f.expectSourcesOwnOf(DFP1_TO_PLS1_CASES);
}

TEST(CarbonsP00_HandbookValues, GraphitesDFP1ToPLS1CurvesRunTheRightWay) {
  const HandbookCheck::Family& f = cb00::handbookDFP1ToPLS1();
  f.expectNonNegative({RHO, K, DIF, CP, RES, UTS, DefinePropNames::FLEXURAL_STRENGTH, DefinePropNames::COMPRESSIVE_STRENGTH, EMIS,
                       DefinePropNames::HEMI_TOTAL_EMISSIVITY});
  f.expectTrend(RHO, -1, 1e-4, 1e9);
  f.expectTrend(DIF, -1, 0.005, 1e9);
  // JTA's conductivity is its diffusivity times a specific heat that climbs
  // steeply near room temperature: it may rise a little before it falls.
  f.expectTrend(K, -1, 0.005, 1e9, {}, {236, 237, 238, 239, 240, 241, 18562, 242});
  f.expectTrend(CP, 1, 0.005, 1e9);
  f.expectTrend(DLL, 1, 1e-6, 1e9);
}

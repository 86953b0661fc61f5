// The amides, ethanolamine and the two five-membered heterocycles of
// zDefineOrganicsHydrocarbonsP074 behind their separator: the records with
// their identities, the liquid densities at room temperature with the
// chemical databases' pages, and each liquid's curves (conductivity,
// viscosity, surface tension, vapour pressure) with their sources.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::Identity;
using OrganicsHydrocarbonsTest::p074::N;
using OrganicsHydrocarbonsTest::p074::O;
using OrganicsHydrocarbonsTest::p074::run;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

/// The separator's position and the first and last liquid's.
constexpr int SEPARATOR = 11, FIRST = 12, LAST = 19;
// The identifiers follow neither the append order nor a run of numbers, so sets are looked up by
// identifier and only the first test goes by position.
constexpr long FORMAMIDE = 17963, NMF = 17719, ETHANOLAMINE = 17627, ISOXAZOLE = 18169, OXAZOLE = 18170, DMF = 17615,
               DMAC = 17629, NMP = 17733;

// The result is compared as a whole string with the stored reference, so the root name and the
// entry number must both match exactly. Formamide's density and viscosity cite the same entry,
// 11433.
std::string cameo(int entry) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         std::to_string(entry);
}

// The pieces are joined at compile time, so CHNO("C3H3NO", "oxazole") becomes "CC(C3H3NO)CC
// (oxazole)"; a variable could not be passed.
#define CHNO(formula, name) "CC(" formula ")CC (" name ")"
// Rows are in append order, one for each position from FIRST to LAST. Isoxazole and oxazole share
// the formula C3H3NO and the mass 69.06, so only their names, numbers and temperatures would
// reveal that the two had been swapped.
const Identity ROWS[] = {
    {FORMAMIDE, CHNO("CH3NO", "formamide"), "75-12-7", "200-842-0", "Methanamide Carbamaldehyde", "C H N O",
     {{C, 1}, {H, 3}, {N, 1}, {O, 1}}, 275.6, 483.5, 45.04, 3},
    {NMF, CHNO("C2H5NO", "N-methylformamide"), "123-39-7", "204-624-6", "", "C H N O", {{C, 2}, {H, 5}, {N, 1}, {O, 1}}, 233, 400, 59.07, 2},
    {ETHANOLAMINE, CHNO("C2H7NO", "ethanolamine"), "141-43-5", "205-483-3", "", "C H N O", {{C, 2}, {H, 7}, {N, 1}, {O, 1}}, 283, 443, 61.08, 2},
    {ISOXAZOLE, CHNO("C3H3NO", "isoxazole"), "288-14-2", "206-018-7", "1,2-isoxazole", "C H N O", {{C, 3}, {H, 3}, {N, 1}, {O, 1}}, 206, 368, 69.06, 2},
    {OXAZOLE, CHNO("C3H3NO", "oxazole"), "288-42-6", "206-020-8", "1,3-isoxazole", "C H N O", {{C, 3}, {H, 3}, {N, 1}, {O, 1}}, 187.15, 343, 69.06, 2},
    {DMF, CHNO("C3H7NO", "N,N-dimethylformamide"), "68-12-2", "200-679-5", "DMF", "C H N O", {{C, 3}, {H, 7}, {N, 1}, {O, 1}}, 212, 423, 73.09, 2},
    {DMAC, CHNO("C4H9NO", "N,N-dimethylacetamide"), "127-19-5", "204-826-4", "DMAc", "C H N O", {{C, 4}, {H, 9}, {N, 1}, {O, 1}}, 253, 438, 87.12, 2},
    {NMP, CHNO("C5H9NO", "N-methyl-2-pyrrolidinone"), "872-50-4", "212-828-1", "NMP pyrol-M", "C H N O", {{C, 5}, {H, 9}, {N, 1}, {O, 1}}, 250, 475, 99.13, 2},
};
#undef CHNO

TEST(OrganicsHydrocarbonsP074_AmidesAndLiquids, TheRecordsBehindTheirSeparator) {
  p074::expectSeparator(run().record(SEPARATOR), "C H N");
  int curves = 0, singles = 0, position = FIRST;
  for (const Identity& r : ROWS) {
    const Material& m = run().record(position++);
    p074::expectIdentity(m, r);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // The position is raised after each row, so eight rows starting at 12 leave it at 20. A row
  // added or dropped without moving LAST fails here.
  EXPECT_EQ(LAST + 1, position);
  // Seven curves are checked in LiquidCurves and two vapour pressures in the last test, 7 + 2 = 9,
  // so a curve that neither covers shows up in this count.
  EXPECT_EQ(9, curves);
  // One density for each of the eight liquids.
  EXPECT_EQ(8, singles);
}

// Each liquid's density first, with its page and the version its curves
// carry too.
TEST(OrganicsHydrocarbonsP074_AmidesAndLiquids, LiquidDensities) {
  struct Single {
    long uid;
    double value;
    std::string ref;
    const char* version;
  };
  const Single SINGLES[] = {
      {FORMAMIDE, 1.13, cameo(11433), "990"},
      {NMF, 1.011, cameo(20654), "990"},
      {ETHANOLAMINE, 1.016, cameo(1146), "988"},
      {ISOXAZOLE, 1.08, "https://en.wikipedia.org/wiki/Isoxazole", "990"},
      {OXAZOLE, 1.05, "https://en.wikipedia.org/wiki/Oxazole", "990"},
      {DMF, 0.95, cameo(3271), "988"},
      {DMAC, 0.943, cameo(8561), "988"},
      {NMP, 1.03, cameo(8857), "990"},
  };
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID));
    // A single stored value comes back as it is, so it is compared exactly; 293.15 K only stands
    // for room temperature here.
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ("room temperature value", str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    // The record's curves carry the density's version.
    DataTest::forEachDataSet(run().byId(s.uid), [&](int p, int, int, const BlockOfData& c) {
      // The walk visits every set of the record, the density included, and the streamed property
      // number tells which one differs. A curve added with a newer version therefore fails
      // although its density is unchanged.
      EXPECT_EQ(s.version, str(c.getAddEditHistoryVersionStr())) << p;
    });
  }
}

// The liquids' curves, each with its note, source and range.
TEST(OrganicsHydrocarbonsP074_AmidesAndLiquids, LiquidCurves) {
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string handbook = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  struct Curve {
    long uid;
    int property;
    std::string note, ref;
    // The breakpoints are a list, so a curve of n segments takes n + 1 entries; the curves below
    // have one segment each and give just their two ends.
    std::vector<double> x;
  };
  // The heterocycles are missing because their vapour pressures carry another phase label and two
  // segments, which the last test checks. An empty note means the curve has none, while the two
  // extrapolated ones start at 293 K, below the 25 C where their source's values begin.
  const Curve CURVES[] = {
      {FORMAMIDE, P::VISCOSITY, "", cameo(11433), {274, 297.41}},
      {FORMAMIDE, P::SURFACE_TENSION, "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), {273, 393.16}},
      {NMF, P::THERMAL_CONDUCTIVITY, extrapolated, handbook, {293, 373.16}},
      {ETHANOLAMINE, P::THERMAL_CONDUCTIVITY, "", handbook, {293, 348.16}},
      {DMF, P::THERMAL_CONDUCTIVITY, "", handbook, {293, 373.16}},
      {DMAC, P::THERMAL_CONDUCTIVITY, "", handbook, {273, 373.16}},
      {NMP, P::THERMAL_CONDUCTIVITY, extrapolated, handbook, {293, 348.16}},
  };
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.property);
    const BlockOfData& d = run().at(c.uid, c.property, LIQUID);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(c.uid, c.property, LIQUID));
    EXPECT_EQ(c.note, str(d.getNote()));
    EXPECT_EQ(c.ref, str(d.getReference()));
    expectBreakpoints(d, c.x);
    // Only formamide's viscosity takes the logarithmic fit; the conductivities and the surface
    // tension are polynomials in temperature.
    EXPECT_EQ(c.property == P::VISCOSITY ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
              d.getEquationType());
  }
  // Formamide's viscosity (ln of Pa-s in 1/T) at both ends.
  const BlockOfData& vis = run().at(FORMAMIDE, P::VISCOSITY, LIQUID);
  // The fit gives a logarithm, but the value comes back in Pa-s: 0.00715 is 7.15 mPa-s at 274 K,
  // falling to 3.38 mPa-s at 297.41 K. A wrong sign in the 1/T term would make it rise instead.
  EXPECT_NEAR(0.00715, valueAt(vis, P::VISCOSITY, 274), 0.00002);
  EXPECT_NEAR(0.00338, valueAt(vis, P::VISCOSITY, 297.41), 0.00002);
  // N,N-Dimethylacetamide's is the quadratic.
  EXPECT_NE(std::string::npos, str(run().at(DMAC, P::THERMAL_CONDUCTIVITY, LIQUID).getEquation(0)).find("x2"));
}

// The heterocycles' saturated liquid of the 1993 review: label and note
// "saturated liquid", two segments meeting at the middle breakpoint, one
// atmosphere near the boiling point.
TEST(OrganicsHydrocarbonsP074_AmidesAndLiquids, HeterocycleVapourPressures) {
  const struct {
    long uid;
    // The value atMid is the pressure at the breakpoint mid, in the same unit as the 760 used
    // below for one atmosphere.
    double lo, mid, hi, atMid;
  } ROWS_VP[] = {{ISOXAZOLE, 206, 335, 550, 238.19}, {OXAZOLE, 195, 314, 510, 264.87}};
  // One text serves as both phase label and note, though the sets sit at the ordinary liquid's
  // phase number.
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (const auto& v : ROWS_VP) {
    SCOPED_TRACE(v.uid);
    const BlockOfData& d = run().at(v.uid, P::VAPOR_PRESSURE, LIQUID);
    EXPECT_EQ(SAT, run().phaseLabel(v.uid, P::VAPOR_PRESSURE, LIQUID));
    EXPECT_EQ(SAT, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, {v.lo, v.mid, v.hi});
    // Just below and just above mid, different segments are evaluated. Both must give atMid within
    // 0.01, so refitting one segment alone would open a step here.
    EXPECT_NEAR(v.atMid, valueAt(d, P::VAPOR_PRESSURE, v.mid - 1e-9), 0.01);
    EXPECT_NEAR(v.atMid, valueAt(d, P::VAPOR_PRESSURE, v.mid + 1e-9), 0.01);
    // The temperature is the record's own boiling point, 368 K for isoxazole and 343 K for
    // oxazole, both in the upper segment. Two percent of 760 is 15.2, so 744.8 to 775.2 passes;
    // changing either the boiling point or the curve alone can break the agreement.
    EXPECT_NEAR(760, valueAt(d, P::VAPOR_PRESSURE, run().byId(v.uid).getTbp()), 0.02 * 760);
  }
}

}  // namespace

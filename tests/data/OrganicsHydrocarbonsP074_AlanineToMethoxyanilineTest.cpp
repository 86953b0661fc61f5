// L-Alanine and the other nitrogen compounds of
// zDefineOrganicsHydrocarbonsP074 behind their separator: the records with
// their identities, L-alanine's refractive index of a doped crystal, urea's
// low-temperature heat capacity, N-nitrosodimethylamine, and the two
// liquids with the densities, viscosities and expansion of their mixtures
// studies.
#include <gtest/gtest.h>

#include <string>

#include "data/HighEntropyAlloysTestSupport.h"
#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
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
using OrganicsHydrocarbonsTest::p074::SOLID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

// Positions count from the class's own first record: 0 to 10 are the nitro-aromatics, 11 is a
// separator, 12 to 19 are the amides and other liquids, so this block's separator stands at 20 and
// L-alanine at 21. A record added earlier in the class shifts both numbers.
constexpr int SEPARATOR = 20, FIRST = 21;
constexpr long ALANINE = 16293, UREA = 17238, NDMA = 17967, FORMYLMORPHOLINE = 17649, METHOXYANILINE = 17812;
// Each index is one less than the element's atomic number (48 and 17); writing the atomic number
// itself would name the next element.
constexpr int Cd = 47, Cl = 16;

// Adjacent string literals are joined at compile time, so both arguments must be literals:
// CHNO("CH4N2O", "Urea") becomes "CC(CH4N2O)CC (Urea)".
#define CHNO(formula, name) "CC(" formula ")CC (" name ")"
// The rows stand in append order, because the first test pairs row i with the record at FIRST + i:
// L-alanine at 21, 3-methoxyaniline at 25. A record inserted in the class needs its row at the
// same place, or every later row is compared with the wrong record.
const Identity ROWS[] = {
    {ALANINE, CHNO("C3H7NO2", "L-alanine"), "56-41-7", "200-273-8", "LOBA LACC alpha alanine", "C H N O",
     {{C, 3}, {H, 7}, {N, 1}, {O, 2}}, 573, 0, 89.09, 2},
    {UREA, CHNO("CH4N2O", "Urea"), "57-13-6", "200-315-5", "carbamide CO(NH2)2", "C H N O", {{C, 1}, {H, 4}, {N, 2}, {O, 1}}, 408, 0, 60.06, 3},
    {NDMA, CHNO("C2H6N2O", "N-nitrosodimethylamine"), "62-75-9", "200-549-8", "N,N-Dimethylnitrous amide DMN DMNA", "C H N O",
     {{C, 2}, {H, 6}, {N, 2}, {O, 1}}, 0, 0, 74.08, 2},
    {FORMYLMORPHOLINE, CHNO("C5H9NO2", "N-formylmorpholine"), "4394-85-8", "224-518-3", "", "C H O N",
     {{C, 5}, {H, 9}, {N, 1}, {O, 2}}, 293, 512, 115.13, 5},
    // Oxygen before nitrogen, in the composition too.
    {METHOXYANILINE, CHNO("C7H9NO", "3-methoxyaniline"), "536-90-3", "208-651-4", "meta-Anisidine 3-Anisidine m-anisidine",
     "C H O N", {{C, 7}, {H, 9}, {O, 1}, {N, 1}}, 273, 524, 123.15, 5},
};
#undef CHNO

TEST(OrganicsHydrocarbonsP074_AlanineToMethoxyaniline, TheRecordsBehindTheirSeparator) {
  p074::expectSeparator(run().record(SEPARATOR), "C H");
  int curves = 0, singles = 0, position = FIRST;
  for (const Identity& r : ROWS) {
    const Material& m = run().record(position++);
    p074::expectIdentity(m, r);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // The total is the sum of what the tests below look at: one refractive index, urea's two heat
  // capacities, one surface tension and five liquid sets for each of the last two records, 1 + 2 +
  // 1 + 10 = 14. A curve added without a test of its own therefore fails here.
  EXPECT_EQ(14, curves);
  EXPECT_EQ(3, singles);
  // The crystals' densities at room temperature, N-nitrosodimethylamine's
  // at the solid's slot as its source gives it.
  const struct {
    long uid;
    double value;
    // Held as a string and not a pointer because urea's reference is put together at run time from
    // a constant and the page's address.
    std::string ref;
    const char* version;
  } SINGLES[] = {
      {ALANINE, 1.432, "https://pubchem.ncbi.nlm.nih.gov/compound/L-alanine", "976"},
      {UREA, 1.34,
       str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/9165", "982"},
      {NDMA, 1.005, "https://en.wikipedia.org/wiki/N-Nitrosodimethylamine", "990"},
  };
  for (const auto& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, SOLID);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(s.uid, P::DENSITY, SOLID));
    // Each set is one stored value with no fit to evaluate, so the comparison is exact and not
    // within a tolerance.
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
}

// The doped crystal's refractive index: its own phase and orientation
// labels, the batch's composition without molecular weight (the record's
// own composition unchanged), the test temperature converted at load, five
// segments over 300 nm to 900 nm.
TEST(OrganicsHydrocarbonsP074_AlanineToMethoxyaniline, DopedAlanineRefractiveIndex) {
  const int RI = P::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& d = run().at(ALANINE, RI, 0, 0);
  EXPECT_EQ("0.1 mole CC(CdCl2)CC doped", run().phaseLabel(ALANINE, RI, 0));
  EXPECT_EQ("tested at $$20C$$", run().orientationLabel(ALANINE, RI, 0, 0));
  EXPECT_EQ("single crystal, doped with 0.1 mol CC(CdCl2)CC, " + str(ConstantsForRefractiveIndexData::MEASURED_IN_UNKNOWN),
            str(d.getNote()));
  EXPECT_NE(std::string::npos, str(d.getReference()).find("(2019)"));
  // A tenth of a mole of CdCl2 brings 0.1 Cd and twice as much chlorine, 0.2, on top of the 13
  // atoms of one L-alanine molecule. The dopant is added to the formula, which is not scaled down
  // to make room for it.
  EXPECT_EQ(HighEntropyAlloysTest::compositionOf({{C, 3}, {H, 7}, {N, 1}, {O, 2}, {Cd, 0.1}, {Cl, 0.2}}),
            str(d.composition.getComposition()));
  EXPECT_EQ(std::string::npos, str(d.composition.getComposition()).find("MW"));
  // The label's 20 C in kelvin: 20 + 273.15.
  EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
  EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {300, 352.46, 359, 421, 495, 900});
  EXPECT_NEAR(1.6405, valueAt(d, RI, 589), 0.0001);
  // The two calls fall on either side of the breakpoint and so use different segments. The same
  // expected value for both shows that the steep segments meet without a jump, which one call at
  // 352.46 itself could not show.
  EXPECT_NEAR(2.20153, valueAt(d, RI, 352.46 - 1e-9), 0.00001);
  EXPECT_NEAR(2.20153, valueAt(d, RI, 352.46 + 1e-9), 0.00001);
  // Without an orientation the lookup asks for a set held by the phase itself. The null result
  // shows that the curve lives only under orientation 0, so callers must pass all four arguments
  // to reach it.
  EXPECT_EQ(nullptr, run().find(ALANINE, RI, 0));
}

// Urea's heat capacity and specific heat of the 1993 calorimeter study:
// the same texts around three segments, their quotient the printed
// molecular weight.
TEST(OrganicsHydrocarbonsP074_AlanineToMethoxyaniline, UreaHeatCapacity) {
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(UREA, p, SOLID);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(UREA, p, SOLID));
    EXPECT_EQ("adiabatic calorimeter", str(d.getNote()));
    EXPECT_NE(std::string::npos, str(d.getReference()).find("(1993)"));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {10, 70, 140, 310.16});
  }
  const BlockOfData& hc = run().at(UREA, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& cp = run().at(UREA, P::SPECIFIC_HEAT, SOLID);
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  // The temperatures reach all three segments: 10 and 50 K the first, 100 K the second, the rest
  // the third, with both ends of the range included. Calories per mole divided by calories per
  // gram leave grams per mole, so a coefficient changed in only one of the two properties moves
  // the quotient off 60.06.
  for (double T : {10.0, 50.0, 100.0, 200.0, 298.15, 310.16})
    EXPECT_NEAR(60.06, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(cp, P::SPECIFIC_HEAT, T), 0.01) << T;
}

// N-Nitrosodimethylamine's liquid surface tension from 0 C; the melting
// point once given (urea's) is left out.
TEST(OrganicsHydrocarbonsP074_AlanineToMethoxyaniline, NitrosodimethylamineSurfaceTension) {
  const BlockOfData& st = run().at(NDMA, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(NDMA, P::SURFACE_TENSION, LIQUID));
  EXPECT_EQ("", str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {273, 363.16});
  // The row above gives this record a melting point of 0, so the check reads 273 > 0. Urea's 408 K
  // put back here would fail it, since the liquid's curve would then begin below the melting
  // point.
  EXPECT_GT(st.getTemperature(0), run().byId(NDMA).getTmp());
}

// The mixtures studies' liquid sets: notes, sources and ranges, the
// catalogue's texts, and the expansion the density gives.
TEST(OrganicsHydrocarbonsP074_AlanineToMethoxyaniline, MixturesStudySets) {
  const std::string limited = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string carried = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  struct Set {
    long uid;
    int property;
    std::string note;
    // The reference temperature is 293 for dL/L and MTE, which are measured from a starting
    // length, and 0 for density, CTE and viscosity, which need none.
    double refT, lo, hi;
  };
  // Five sets for each liquid, the ten curves these two records add to the total of 14.
  // N-formylmorpholine's viscosity starts at 303 K and not 293 K, as its note names 30 C as the
  // lowest measured temperature and no extrapolation.
  const Set SETS[] = {
      {FORMYLMORPHOLINE, P::DENSITY, limited, 0, 293, 313.15},
      {FORMYLMORPHOLINE, P::DL_L, derived, 293, 293, 313.15},
      {FORMYLMORPHOLINE, P::CTE, derived, 0, 293, 313.15},
      {FORMYLMORPHOLINE, P::MTE, derived, 293, 293, 313.15},
      {FORMYLMORPHOLINE, P::VISCOSITY, str(References::JSC_2015_NOTE_VISCO) + ", " + limited, 0, 303, 313.15},
      {METHOXYANILINE, P::DENSITY, carried, 0, 293, 313.16},
      {METHOXYANILINE, P::DL_L, derived, 293, 293, 313.16},
      {METHOXYANILINE, P::CTE, derived, 0, 293, 313.16},
      {METHOXYANILINE, P::MTE, derived, 293, 293, 313.16},
      {METHOXYANILINE, P::VISCOSITY, carried, 0, 293, 313.16},
  };
  for (const Set& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property);
    const BlockOfData& d = run().at(s.uid, s.property, LIQUID);
    // The study decides the reference and the version together, so one flag picks both.
    const bool jsc = s.uid == FORMYLMORPHOLINE;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, s.property, LIQUID));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(jsc ? References::JSC_2015 : References::SN_2020), str(d.getReference()));
    EXPECT_EQ(jsc ? "988" : "990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    expectBreakpoints(d, {s.lo, s.hi});
    // Viscosity is fitted as a logarithm over 1/T and the other properties as plain polynomials.
    // With the wrong type the same coefficients would be evaluated by another formula.
    EXPECT_EQ(s.property == P::VISCOSITY ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
              d.getEquationType());
  }
  EXPECT_EQ(str(CommonData::N_FORMYLMORPHOLINE_DENSITY_EQN), str(run().at(FORMYLMORPHOLINE, P::DENSITY, LIQUID).getEquation(0)));
  EXPECT_EQ(str(CommonData::METHOXYANILINE_3_LIQUID_EQN_VISCO), str(run().at(METHOXYANILINE, P::VISCOSITY, LIQUID).getEquation(0)));
  EXPECT_NEAR(1.150617, valueAt(run().at(FORMYLMORPHOLINE, P::DENSITY, LIQUID), P::DENSITY, 293), 1e-6);
  for (long uid : {FORMYLMORPHOLINE, METHOXYANILINE}) {
    SCOPED_TRACE(uid);
    // dL/L must vanish at its own reference temperature, 293 K; the tolerance leaves room only for
    // rounding in the coefficients.
    EXPECT_NEAR(0, valueAt(run().at(uid, P::DL_L, LIQUID), P::DL_L, 293), 1e-11);
    // The density goes in first as the source of the other three, whose notes say they are
    // calculated from it. A change to the density's equation therefore calls for new dL/L, CTE and
    // MTE coefficients as well.
    Alcohols::expectExpansion(run().at(uid, P::DENSITY, LIQUID), run().at(uid, P::DL_L, LIQUID), run().at(uid, P::CTE, LIQUID),
                              run().at(uid, P::MTE, LIQUID), 2e-6, 2e-3, 1e-11);
  }
}

}  // namespace

// The tetrafluoropropenes HFC-1234yf (2,3,3,3-) and HFO-1234ze(E)
// (trans-1,3,3,3-), the ninth and tenth records of
// zDefineOrganicsHydrocarbonsP082: their identities (HFC-1234yf without a
// melting point); their sets of the 2012 capillary viscometry with their slots, labels,
// notes (the pressure range closing them), fits and breakpoints; the dL/L,
// CTE and MTE those of the saturated liquid's density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

// Checks two refrigerants of the same formula with one set of expectations, run once for each row
// of a small table. A row joins the expected identity to the two things that differ between their
// curves, the pressure range quoted in the notes and the upper temperature. The tests loop over
// that table to compare the records, then the slots and texts of the curves, and last the
// expansion values against the liquid density. A further olefin with the same seven curves would
// need only its record and a row, provided its surface tension note and range also match.
constexpr long HFC1234YF = 17849, HFO1234ZEE = 17850;

// C3H2F4: 3 x 12.011 + 2 x 1.0079 + 4 x 18.9984 = 114.0424 g/mol, printed
// 114.04.
const Refrigerant R1234YF = {8,
                             HFC1234YF,
                             "CC(C3H2F4)CC (HFC-1234yf)",
                             "754-12-1",
                             "468-710-7",
                             "R1234yf hydrofluoroolefin HFO 2,3,3,3-Tetrafluoropropene",
                             {{5, 3}, {0, 2}, {8, 4}},
                             114.04,
                             0,
                             0,
                             0,
                             243,
                             7,
                             0};
// The zero critical temperature makes expectRefrigerant expect no critical-point text, and with
// noteTail left empty the whole material note must be empty.
const Refrigerant R1234ZEE = {9,
                              HFO1234ZEE,
                              "CC(C3H2F4)CC (HFO-1234ze(E))",
                              "29118-24-9",
                              "471-480-0",
                              "R-1234ze(E) trans-1,3,3,3-Tetrafluoropropene (1E)-1,3,3,3-Tetrafluoroprop-1-ene",
                              {{5, 3}, {0, 2}, {8, 4}},
                              114.04,
                              0,
                              0,
                              117,
                              254,
                              7,
                              0};

// Each olefin's record, its pressure range and the upper end of its
// viscometry.
struct Olefin {
  // Refers to the namespace-scope constants above, which live as long as the table does, so no
  // record is copied.
  const Refrigerant& r;
  // Begins with a comma and a space because it is appended straight to a phase label to close a
  // note.
  const char* range;
  double top;
};
const Olefin OLEFINS[] = {
    {R1234YF, ", pressures ranged from SS(0.11 MPa)SS to SS(1.9 MPa)SS", 350},
    {R1234ZEE, ", pressures ranged from SS(72.4 kPa)SS to SS(1.5 MPa)SS", 340},
};

TEST(OrganicsHydrocarbonsP082_Tetrafluoropropene, TheRecords) {
  for (const Olefin& o : OLEFINS) expectRefrigerant(o.r);
}

TEST(OrganicsHydrocarbonsP082_Tetrafluoropropene, TheSetsInTheirSlots) {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = saturatedLiquid(), R = str(ReferencesGovernment::JRNIST_2012);
  const std::string SATV = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  for (const Olefin& o : OLEFINS) {
    SCOPED_TRACE(o.r.name);
    // RANGE has to be declared before DERIVED, which uses it. The derived note names its origin
    // first, then the phase, then the pressures.
    const std::string RANGE = o.range, DERIVED = fromDensity() + ", " + SAT + RANGE;
    // Gives 246 to 350 K for HFC-1234yf and 246 to 340 K for HFO-1234ze(E).
    const std::vector<double> X = {246, o.top};
    // Six of the seven sets follow the olefin's own range. The surface tension does not: it has
    // 240 to 360 K for both, the plain liquid label and a note without pressures, whose formula
    // fits both because they are isomers.
    expectSets(o.r.uid, {
                             {P::DENSITY, 1, -1, SAT, "", SAT + RANGE, R, 0, POLY, X, "990"},
                             {P::DL_L, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                             {P::CTE, 1, -1, SAT, "", DERIVED, R, 0, POLY, X, "990"},
                             {P::MTE, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                             {P::DENSITY, 2, -1, SATV, "", SATV + RANGE, R, 0, POLY, X, "990"},
                             {P::VISCOSITY, 1, -1, SAT, "", SAT + RANGE, R, 0,
                              EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, X, "990"},
                             {P::SURFACE_TENSION, 1, -1, str(PhaseOrientationNames::LIQUID_PHASE), "",
                              "in CC(C3H2F4)CC vapor", R, 0, POLY, {240, 360}, "990"},
                         });
  }
}

TEST(OrganicsHydrocarbonsP082_Tetrafluoropropene, TheExpansionIsThatOfTheDensity) {
  for (const Olefin& o : OLEFINS) {
    SCOPED_TRACE(o.r.name);
    // The explicit return type hands back a reference to the stored block; a deduced one would
    // return a copy.
    const auto at = [&o](int p) -> const BlockOfData& { return run().at(o.r.uid, p, 1); };
    std::vector<double> Ts;
    // Points within 1 K of 293 K are skipped because both the length change and the temperature
    // difference vanish there, which leaves the mean expansion undefined at 293 K itself.
    for (double T : Alcohols::overRange(at(P::DENSITY), 20))
      if (std::fabs(T - 293) > 1) Ts.push_back(T);
    expectExpansionOfDensity(at(P::DENSITY), at(P::DL_L), at(P::CTE), at(P::MTE), Ts, 5e-3);
  }
}

}  // namespace

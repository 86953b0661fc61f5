// The polypeptides and L-valine of zDefineOrganicsHydrocarbonsP074 behind
// the class's last separator: the records with their identities, the
// crystals' densities (per crystal form where one is given) and the heat
// capacity and specific heat pairs of each form, the quotient of each pair
// the molar mass.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::C;
using OrganicsHydrocarbonsTest::p074::H;
using OrganicsHydrocarbonsTest::p074::Identity;
using OrganicsHydrocarbonsTest::p074::N;
using OrganicsHydrocarbonsTest::p074::O;
using OrganicsHydrocarbonsTest::p074::RECORDS;
using OrganicsHydrocarbonsTest::p074::run;
using OrganicsHydrocarbonsTest::p074::SOLID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

// Positions in append order within the class's run. The four rows of ROWS fill 27 to 30, so the
// walk in the first test ends at 31, which has to equal RECORDS.
constexpr int SEPARATOR = 26, FIRST = 27;
// The IDs do not follow the append order: valine, 17940, stands before poly(L-valine), 17939.
// Position therefore comes from the order of ROWS, never from the ID.
constexpr long POLYGLYCINE = 17937, POLYALANINE = 17938, VALINE = 17940, POLYVALINE = 17939;

// Adjacent string literals join at compile time, so CHNO("C2H3NO", "polyglycine") becomes
// "CC(C2H3NO)CC (polyglycine)". Both arguments must be literals.
#define CHNO(formula, name) "CC(" formula ")CC (" name ")"
// The rows must stay in append order, because the first test pairs them with consecutive records.
// The zeros are melting and boiling points that are not given. The last number counts every data
// set of the record: polyglycine's 5 are one density and two pairs of heat capacity and specific
// heat.
const Identity ROWS[] = {
    {POLYGLYCINE, CHNO("C2H3NO", "polyglycine"), "25718-94-9", "200-272-2", "", "C H N O", {{C, 2}, {H, 3}, {N, 1}, {O, 1}}, 0, 0, 57.05, 5},
    {POLYALANINE, CHNO("C3H5NO", "poly(L-alanine)"), "", "", "poly-L-alanine polyalanine 2-aminopropanoic acid", "C H N O",
     {{C, 3}, {H, 5}, {N, 1}, {O, 1}}, 0, 0, 71.08, 6},
    {VALINE, CHNO("C5H11NO2", "L-valine"), "72-18-4", "200-773-6", "Valic acid 2-Amino-3-methylbutanoic acid", "C H N O",
     {{C, 5}, {H, 11}, {N, 1}, {O, 2}}, 0, 0, 117.15, 3},
    {POLYVALINE, CHNO("C5H11NO2", "poly(L-valine)"), "25609-85-2", "208-220-0", "", "C H N O", {{C, 5}, {H, 11}, {N, 1}, {O, 2}}, 0, 0, 117.15, 3},
};
#undef CHNO

TEST(OrganicsHydrocarbonsP074_Polypeptides, TheRecordsBehindTheirSeparator) {
  p074::expectSeparator(run().record(SEPARATOR), "");
  int curves = 0, singles = 0, position = FIRST;
  for (const Identity& r : ROWS) {
    // The position moves on once per row, so a record inserted or swapped in the class shows up as
    // an identity mismatch from that row on.
    const Material& m = run().record(position++);
    p074::expectIdentity(m, r);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // Reaching RECORDS shows that the polypeptides are the last records of the class, with nothing
  // appended after them.
  EXPECT_EQ(RECORDS, position);
  // Twelve curves are the six pairs of HeatCapacityPairs; the five single points are polyglycine's
  // density and the four of FORMS. Together they make the 17 sets that ROWS adds up to (5 + 6 + 3
  // + 3).
  EXPECT_EQ(12, curves);
  EXPECT_EQ(5, singles);
  // Every set of these records is of the solid, version 990.
  for (const Identity& r : ROWS)
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ(SOLID, q) << r.uid << " " << p;
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << r.uid << " " << p;
    });
}

// Polyglycine's density at phase level; the others' at the orientation of
// their crystal form, which is also the note.
TEST(OrganicsHydrocarbonsP074_Polypeptides, CrystalDensities) {
  const BlockOfData& pg = run().at(POLYGLYCINE, P::DENSITY, SOLID);
  EXPECT_TRUE(pg.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.3, valueAt(pg, P::DENSITY, 293.15));
  EXPECT_EQ(str(References::PHYS_CHEM_REF_DATA_1983), str(pg.getReference()));
  // The density must not be stored a second time under the first crystal form, although the heat
  // capacities of this record do use orientations 0 and 1.
  EXPECT_EQ(nullptr, run().find(POLYGLYCINE, P::DENSITY, SOLID, 0));
  // The orientation index counts the forms within one record and does not identify a form: "beta"
  // is 1 for poly(L-alanine) but 0 for the two valine records.
  const struct {
    long uid;
    int orientation;
    const char* form;
    double value;
    std::string ref;
  } FORMS[] = {
      {POLYALANINE, 0, "alpha", 1.25, str(References::PHYS_CHEM_REF_DATA_1983)},
      {POLYALANINE, 1, "beta", 1.37, str(References::PHYS_CHEM_REF_DATA_1983)},
      {VALINE, 0, "beta", 1.62, "https://en.wikipedia.org/wiki/Valine"},
      {POLYVALINE, 0, "beta", 1.18, "Journal article in polymer science: the crystal structure of beta poly(L-valine)"},
  };
  for (const auto& f : FORMS) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.form);
    const BlockOfData& d = run().at(f.uid, P::DENSITY, SOLID, f.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(f.uid, P::DENSITY, SOLID));
    EXPECT_EQ(f.form, run().orientationLabel(f.uid, P::DENSITY, SOLID, f.orientation));
    // Position 0 means that the note begins with the form's name; more text may follow it.
    EXPECT_EQ(0u, str(d.getNote()).find(f.form));
    EXPECT_DOUBLE_EQ(f.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(f.ref, str(d.getReference()));
    // The reverse of polyglycine: with a density per crystal form, the phase level has to stay
    // empty.
    EXPECT_EQ(nullptr, run().find(f.uid, P::DENSITY, SOLID));
  }
}

// Each heat capacity beside its specific heat: the same labels,
// breakpoints, note and source, the quotient the unrounded mass sum.
TEST(OrganicsHydrocarbonsP074_Polypeptides, HeatCapacityPairs) {
  const std::string review = str(References::PHYS_CHEM_REF_DATA_1983);
  // The expected text is taken from the record itself, so the comparisons below prove that the
  // sets agree with each other. Its content is checked only by the search for "poly(L-valine)"
  // near the end.
  const std::string valineStudy = str(run().at(VALINE, P::SPECIFIC_HEAT, SOLID).getReference());
  const std::string scatter = ", significant scatter in the data below $$20K$$";
  struct Pair {
    long uid;
    int orientation;  // -1: phase level
    const char* form;
    std::string note, ref;
    std::vector<double> x;
    double mass;
  };
  // The masses are unrounded on purpose. Polyglycine's printed 57.05 is off from 57.0518 by about
  // 3e-5 of its value, far outside the 2e-6 allowed for the quotient.
  const Pair PAIRS[] = {
      {POLYGLYCINE, 0, "polyglycine I", "polyglycine I", review, {150, 370}, 57.0518},
      {POLYGLYCINE, 1, "polyglycine II", "polyglycine II", review, {150, 370}, 57.0518},
      {POLYALANINE, 0, "alpha", "alpha" + scatter, review, {1.8, 15.2, 300}, 71.0786},
      {POLYALANINE, 1, "beta", "beta" + scatter, review, {1.6, 13.6, 205, 300}, 71.0786},
      {VALINE, -1, "", "", valineStudy, {1.6, 4.47, 11.4, 28, 330}, 117.1474},
      {POLYVALINE, 0, "beta", "beta", valineStudy, {3.5, 22.2, 320}, 117.1474},
  };
  for (const Pair& p : PAIRS) {
    SCOPED_TRACE(testing::Message() << p.uid << " " << p.orientation);
    const BlockOfData& hc = run().at(p.uid, P::HEAT_CAPACITY, SOLID, p.orientation);
    const BlockOfData& cp = run().at(p.uid, P::SPECIFIC_HEAT, SOLID, p.orientation);
    for (const BlockOfData* d : {&hc, &cp}) {
      EXPECT_EQ(p.note, str(d->getNote()));
      EXPECT_EQ(p.ref, str(d->getReference()));
      expectBreakpoints(*d, p.x);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d->getEquationType());
    }
    // Valine's pair sits at phase level, so there is no orientation label to compare and its form
    // stays empty.
    if (p.orientation >= 0) {
      for (int q : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
        EXPECT_EQ(p.form, run().orientationLabel(p.uid, q, SOLID, p.orientation));
    }
    // The range is walked in fortieths, 5.5 K for polyglycine from 150 to 370 K. The step is added
    // up in floating point, so for other ranges rounding may leave out the end itself, but T never
    // passes the last breakpoint.
    for (double T = p.x.front(); T <= p.x.back(); T += (p.x.back() - p.x.front()) / 40)
      EXPECT_NEAR(p.mass, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(cp, P::SPECIFIC_HEAT, T), 2e-6 * p.mass) << T;
  }
  // The valine study's text is the same in both records.
  EXPECT_EQ(valineStudy, str(run().at(POLYVALINE, P::HEAT_CAPACITY, SOLID, 0).getReference()));
  EXPECT_NE(std::string::npos, valineStudy.find("poly(L-valine)"));
  // The lowest breakpoint of the class, 1.6 K, and the curves' ends meet
  // between segments.
  EXPECT_DOUBLE_EQ(1.6, run().at(VALINE, P::HEAT_CAPACITY, SOLID).getTemperature(0));
  // Of the breakpoints 1.6, 13.6, 205 and 300 K only the inner two join segments. Evaluating 1e-9
  // K to either side makes each neighbouring segment answer for itself.
  const BlockOfData& beta = run().at(POLYALANINE, P::HEAT_CAPACITY, SOLID, 1);
  for (double x : {13.6, 205.0})
    EXPECT_NEAR(valueAt(beta, P::HEAT_CAPACITY, x - 1e-9), valueAt(beta, P::HEAT_CAPACITY, x + 1e-9), 1e-6) << x;
}

}  // namespace

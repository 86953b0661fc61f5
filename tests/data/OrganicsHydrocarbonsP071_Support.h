// The anilines, pyridines and quinolines from
// zDefineOrganicsHydrocarbonsP071 on, for their tests: the line's classes
// loaded together, the identity of a compound of carbon, hydrogen and
// nitrogen, and the two-segment vapour pressure of the 1993 review of the
// organic nitrogen compounds with its breakpoints, label and note.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p071 {

/// The first of these classes and the last one of the line.
constexpr int FIRST = 71;
constexpr int LAST = 73;

/// The phase index of the liquid and of the vapour pressure's curve.
constexpr int LIQUID_PHASE = 1;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// What a compound's record says of itself.
struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double carbons, hydrogens, nitrogens;
  double Tmp, Tbp;  // K, 0: not given
  double mw;        // g/mol, as the composition prints it
  int dataSets;
};

/// Expects the record's identity: name, designations, other names, the
/// C H N family, the composition the builder makes of the formula with the
/// molecular weight it prints, the two points and the number of sets.
inline void expectIdentity(const Material& m, const Identity& a) {
  SCOPED_TRACE(a.name);
  EXPECT_EQ(a.uid, m.getUniqueID());
  EXPECT_EQ(a.name, str(m.getFullName()));
  EXPECT_EQ(a.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(a.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(a.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, a.carbons}, {0, a.hydrogens}, {6, a.nitrogens}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(a.mw, m.getMolecularWeight());
  EXPECT_NEAR(a.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(a.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(a.dataSets, countSets(m).all());
}

/// A vapour-pressure curve of the 1993 review: its phase label and note,
/// the three breakpoints and the boiling point (0: none to check).
struct VapourRow {
  long uid;
  const char* label;
  const char* note;
  double lo, mid, hi;  // K
  double Tbp;          // K
};

/// Expects the curve at phase 1 with its label, note, source and version
/// 990, ln p in two segments on its breakpoints that meet at the middle one
/// within 1e-6 of the value, rising throughout, and one atmosphere at the
/// boiling point within 1.5 %.
inline void expectVapourPressure(const Fluids& run, const VapourRow& v) {
  SCOPED_TRACE(v.uid);
  const BlockOfData& d = run.at(v.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(v.label, run.phaseLabel(v.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(v.note, str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(d.getReference()));
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
  expectBreakpoints(d, {v.lo, v.mid, v.hi});
  // The value of each segment at the shared breakpoint, from its own text.
  const double below = valueAt(d, P::VAPOR_PRESSURE, v.mid - 1e-9), above = valueAt(d, P::VAPOR_PRESSURE, v.mid + 1e-9);
  EXPECT_NEAR(below, above, 1e-6 * above);
  double last = 0;
  for (double T : Alcohols::overRange(d, 40)) {
    const double p = valueAt(d, P::VAPOR_PRESSURE, T);
    EXPECT_GT(p, last) << T;
    last = p;
  }
  if (v.Tbp > 0) { EXPECT_NEAR(760, valueAt(d, P::VAPOR_PRESSURE, v.Tbp), 0.015 * 760); }
}

/// The unique IDs of a class's materials.
inline std::vector<long> uidsOf(const Fluids& run) {
  std::vector<long> uids;
  for (long i = 0; i < run.end() - run.start(); ++i)
    if (run.record(i).getUniqueID() != -1) uids.push_back(run.record(i).getUniqueID());
  return uids;
}

}  // namespace p071
}  // namespace OrganicsHydrocarbonsTest

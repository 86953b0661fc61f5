// The long-chain alcohols from zDefineOrganicsHydrocarbonsP053 (the
// dodecanols, tridecanols and tetradecanols) on, for their tests: the line's
// classes, the identity an alcohol record shows and the relations its
// derived sets hold.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p053 {

/// The first of these classes and the last one of the line.
constexpr int FIRST = 53;
constexpr int LAST = 55;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The line's records whose supplied curves do not run as a liquid
/// alcohol's: ethylene oxide's saturated vapour densifies and its gas
/// conducts better as they warm (its own handbook test holds them).
const std::vector<long> NOT_LIQUID_ALCOHOLS = {2128};

using Alcohols::IN_AIR;
using Alcohols::LIQUID_PHASE;

/// One entry of a class in append order: a separator (uid -1, name "") or
/// an alcohol with its identity; a point of 0 is not set.
struct Row {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  int carbons;
  double Tmp, Tbp;  // K
  int curves, singles;
};

/// Expects the entry: a separator has the break name, the C H family and no
/// unique ID or data; an alcohol CnH(2n+2)O its name, designations, other
/// names, the C H O family, the composition the builder makes of its formula
/// with the molecular weight it prints, its two points and its counts.
inline void expectEntry(const Material& m, const Row& r) {
  SCOPED_TRACE(r.uid);
  EXPECT_EQ(r.uid, m.getUniqueID());
  if (r.uid < 0) {
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(0, countSets(m).all());
    return;
  }
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, (double)r.carbons}, {0, 2.0 * r.carbons + 2}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// Expects the entry of a compound CcHhOo that is no alcohol CnH(2n+2)O:
/// its identity as expectEntry's with its own element family, the
/// composition of its own formula.
inline void expectCompoundEntry(const Material& m, const Row& r, double hydrogens, double oxygens,
                                const char* family = "C H O") {
  SCOPED_TRACE(r.uid);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, (double)r.carbons}, {0, hydrogens}, {7, oxygens}}),
            str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// Expects the entries of a class in append order from its first record.
template <size_t N>
inline int expectEntries(const Fluids& run, const Row (&rows)[N]) {
  int sets = 0;
  for (size_t i = 0; i < N; ++i) {
    expectEntry(run.record((int)i), rows[i]);
    sets += countSets(run.record((int)i)).all();
  }
  return sets;
}

/// A density curve and the expansion calculated from it: record, orientation
/// (-1 phase-level) and the reference temperature of dL/L and MTE.
struct ExpansionRow {
  long uid;
  int orientation;
  double Tref;
};

/// Expects dL/L, CTE and MTE of the density at these places to hold the
/// relations over the density's range within `tolerance`: dL/L from the
/// density (with zero at Tref), the CTE its slope, the MTE dL/L / (T - Tref),
/// and the same breakpoints throughout.
inline void expectExpansionOf(const Fluids& run, const ExpansionRow& r, double tolerance) {
  SCOPED_TRACE(r.uid);
  auto at = [&](int p) -> const BlockOfData& {
    return r.orientation < 0 ? run.at(r.uid, p, LIQUID_PHASE) : run.at(r.uid, p, LIQUID_PHASE, r.orientation);
  };
  const BlockOfData& rho = at(P::DENSITY);
  EXPECT_DOUBLE_EQ(r.Tref, at(P::DL_L).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, at(P::CTE).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, rho.getRefTemperatureK());
  std::vector<double> temperatures;
  for (double T : Alcohols::overRange(rho))
    if (std::fabs(T - r.Tref) > 1) temperatures.push_back(T);
  for (int p : {P::DL_L, P::CTE, P::MTE})
    expectBreakpoints(at(p), {rho.getTemperature(0), rho.getTemperature(1)});
  expectExpansionOfDensity(rho, at(P::DL_L), at(P::CTE), at(P::MTE), temperatures, tolerance);
}

}  // namespace p053
}  // namespace OrganicsHydrocarbonsTest

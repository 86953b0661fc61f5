// The amines of zDefineOrganicsHydrocarbonsP064, for their tests: the class
// loaded alone, its handbook run, the row an amine record is checked by
// (identity with the C H N composition and the critical-point note), the
// labels and texts its groups of sets carry, and the trends its supplied
// sets keep.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicsHydrocarbonsTest {
namespace p064 {

/// The class and the one after it, which close the line.
constexpr int FIRST = 64;
constexpr int LAST = 65;
constexpr int RECORDS = 16;

/// The classes from this one on loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(64, 40, RECORDS); }

/// What an amine record says of itself; the melting and boiling points in
/// kelvin as stored, 0 where the record sets none.
struct Row {
  int position;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double carbons, hydrogens;
  double Tmp, Tbp;                  // K
  double mw;                        // g/mol, as the composition prints it
  int curves, singles;              // its data sets
  p060::Critical critical = {};
};

/// Expects an amine record as its row says: identity, the C H N family, the
/// composition the builder makes of the formula (one nitrogen) with the
/// molecular weight it prints, the critical-point note, the two points and
/// the number of its curves and single values.
inline void expectRecord(const Row& r) {
  SCOPED_TRACE(r.name);
  const Material& m = run().record(r.position);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, r.carbons}, {0, r.hydrogens}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
  EXPECT_EQ(p060::criticalNote(r.critical), str(m.getMaterialNote()));
  EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// The one-atmosphere orientation's label, which begins every note of the
/// 1992 sets.
inline std::string atm() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }

/// The note of a 1992 one-atmosphere set: the label, the carrying from 30 C
/// to 20 C for the density and its expansion (with the calculation for the
/// expansion), and the viscometer.
inline std::string atmNote(int property) {
  const std::string viscometer = str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992_VISCO_BASE_NOTE);
  if (property == P::VISCOSITY) return atm() + ", " + viscometer;
  const std::string carried = atm() + ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + ", ";
  if (property == P::DENSITY) return carried + viscometer;
  return carried + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + viscometer;
}

constexpr long TERT_BUTYLAMINE = 17902;

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities thin and conductivities and surface tensions fall as
/// they warm, the expansion, vapour pressures, heat capacities and specific
/// heats rise, viscosities fall.  tert-Butylamine's crystal specific heat
/// follows the article's heat capacity, which drops at the 91.3 K change.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  ASSERT_FALSE(only.empty());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {TERT_BUTYLAMINE}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
}

}  // namespace p064
}  // namespace OrganicsHydrocarbonsTest

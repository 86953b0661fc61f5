// The esters from zDefineOrganicsHydrocarbonsP060 (the acetates) on, for
// their tests: the line's classes loaded together, the row an ester record
// is checked by (identity with its element family and critical-point
// note) and the references these records name (the database page of the
// compound, the handbook joined to it).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP050_Support.h"
#include "model/NoteAndReference.h"

namespace OrganicsHydrocarbonsTest {
namespace p060 {

using Alcohols::Identity;

/// The first of these classes and the last one of the line.
constexpr int FIRST = 60;
constexpr int LAST = 65;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The records zDefineOrganicsHydrocarbonsP061 appends.
constexpr int P061_RECORDS = 30;

/// zDefineOrganicsHydrocarbonsP061 loaded alone at index 40, for every one
/// of its tests.
inline const Fluids& p061Run() { return classRun(61, 40, P061_RECORDS); }

/// The critical point a record's note gives (Tc 0: the record has no note),
/// with the triple point where `Tt` is not 0.
struct Critical {
  double Tc = 0, Pc = 0, Tt = 0, pt = 0;  // K, MPa, K, kPa
};

/// A record in append order: its identity, element family and note.
struct Row {
  int position;
  Identity id;
  const char* family = "C H O";
  Critical critical = {};
};

/// The note a critical point gives, or the empty text.
inline std::string criticalNote(const Critical& c) {
  if (c.Tc == 0) return "";
  if (c.Tt == 0) return str(UserLabels::getOrganicLiquidCriticalValuesLabel(c.Tc, c.Pc));
  return str(UserLabels::getOrganicLiquidCriticalValuesLabel(c.Tc, c.Pc, c.Tt, c.pt));
}

/// Expects a record as its row says: the identity with its family and the
/// critical-point note.
inline void expectRecord(const Fluids& run, const Row& r) {
  SCOPED_TRACE(r.id.name);
  const Material& m = run.record(r.position);
  p050::expectIdentityIn(m, r.id, r.family);
  EXPECT_EQ(criticalNote(r.critical), str(m.getMaterialNote()));
}

/// Expects the separator at `position`: the break name, the family tag
/// `family`, no unique ID and no data.
inline void expectSeparator(const Fluids& run, int position, const char* family) {
  const Material& s = run.record(position);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ(family, str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
}

/// The public chemical-hazard database's citation of the compound's page
/// `page` (its number there).
inline std::string databasePage(const std::string& page) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         page;
}

/// A citation joined to a further one by the reference separator.
inline std::string joined(const std::string& first, const std::string& second) {
  return first + str(NoteAndReference::getReferenceSeparator()) + second;
}

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities thin and conductivities and surface tensions fall as
/// they warm, the expansion, vapour pressures and heat capacities rise,
/// viscosities fall.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
}

}  // namespace p060
}  // namespace OrganicsHydrocarbonsTest

// The PBT classes zDefinePBTsP23 onwards, for their tests: the handbook run
// of these classes alone, and the checks their Celanex grades share beyond
// the family's (PBTsTestSupport.h): the surface resistivity read as a
// minimum value, the version codes, the
// references a grade's sets cite and the sets a grade does not have.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace PBTsTest {
inline namespace P23Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 23, LINE_LAST = 30;

/// Names of the line's registered classes, from its first class up to the
/// first one that is not registered.
inline std::vector<std::string> lineClassNames() {
  std::vector<std::string> names;
  for (int part = LINE_FIRST; part <= LINE_LAST; ++part) {
    const std::string name = classNames(part, part)[0];
    if (!DataTest::isRegistered(name)) break;
    names.push_back(name);
  }
  return names;
}

/// The handbook run of the line's landed classes alone, records by unique
/// ID: the line's audits sample its own classes only.
inline const HandbookCheck::Family& lineFamily() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    f.reset(new HandbookCheck::Family(lineClassNames(), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// Expects the surface resistivity of `uid` to be a phase-level single
/// value `ohm` under the solid phase, noted as a minimum value
/// to `standard` (the note builder handed the resistivity's id).
inline void expectSurfaceMinimum(const PBTs& run, long uid, double ohm, const char* standard) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const BlockOfData& d = run.at(uid, SR, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(ohm, run.value(uid, SR, 0, -1, 293.15), 1e-6 * ohm);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, SR, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, standard)),
            str(d.note));
  EXPECT_EQ(0u, str(d.note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  EXPECT_EQ(std::to_string(uid) + "|50|0|-1", str(d.getDatasetUniqueIdentifierStr()));
}

/// Expects every set of `uid` to carry the version "992" when it is a
/// surface resistivity and the default version otherwise.
inline void expectVersions(const PBTs& run, long uid) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// Expects every set of `uid` to cite `usual`, but the sets of the
/// properties in `others`, which cite `other`.
inline void expectReferences(const PBTs& run, long uid, const std::string& usual, const std::string& other,
                             const std::vector<int>& others) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    bool listed = false;
    for (int w : others) listed = listed || w == p;
    EXPECT_EQ(listed ? other : usual, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// Expects `uid` to have no set of any of the properties at phase 0, phase
/// level or at orientation 0.
inline void expectNoSetsOf(const PBTs& run, long uid, const std::vector<int>& properties) {
  for (int p : properties) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0)) << uid << ", " << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 0)) << uid << ", " << p;
  }
}

}  // namespace P23Line
}  // namespace PBTsTest

// The Hostaform grades' common checks, for the tests of the classes that
// hold them: the run of the family's classes from a first class on, as one
// handbook run, and the sources and versions of their data sheets.
// Built on AcetalsTestSupport.h.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
namespace HostaformSheets {

/// Names of the family's registered classes from part `first` up to the
/// first part that is not registered.
inline std::vector<std::string> classNamesFrom(int first) {
  std::vector<std::string> names;
  for (int part = first; DataTest::isRegistered(className(part)); ++part) names.push_back(className(part));
  return names;
}

/// The handbook run of those classes, records by unique ID, made once for
/// each first part.
inline const HandbookCheck::Family& familyFrom(int first) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[first];
  if (!f) {
    f.reset(new HandbookCheck::Family(classNamesFrom(first), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// Expects every data set of the run's records to cite the Celanese data
/// sheet under the version "944" of the Hostaform data, but the surface
/// resistivities ("992"), and the run to hold data sets at all.
inline void expectSources(const Run& run) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  int sets = 0;
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record((int)i).getUniqueID();
    DataTest::forEachDataSet(run.record((int)i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(sheet, str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      ++sets;
    });
  }
  EXPECT_GT(sets, 0);
}

}  // namespace HostaformSheets
}  // namespace AcetalsTest

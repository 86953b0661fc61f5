// The fluorocarbon family of the list box "PFA && ETFE (fluorocarbons)",
// zDefineFluoropolymersP00 onwards, for its tests: runs of its classes, the
// identity and set counts of its records, the identifiers of a record's
// sets, their version texts and the handbook run of its grades.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace FluoropolymersTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of the family's records.
constexpr int PCTFE_TYPE = 51, PFA_TYPE = 60, PTFE_TYPE = 84;

/// The family's class name of a part ("zDefineFluoropolymersP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefineFluoropolymersP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefineFluoropolymersP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each tagged
/// "C" and of no molecular weight, a separator of nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
    }
  }
}

/// A set's place: property, phase and orientation (-1: phase level).
using Place = std::tuple<int, int, int>;

/// The places of every set of `uid`, in the order the record keeps them.
inline std::vector<Place> placesOf(const Run& run, long uid) {
  std::vector<Place> places;
  DataTest::forEachDataSet(run.byId(uid),
                           [&](int p, int q, int r, const BlockOfData&) { places.emplace_back(p, q, r); });
  return places;
}

/// Expects every set of `uid` to carry the identifier "uid|property|phase|
/// orientation" of its place and the version `version(place)` gives.
inline void expectIdentifiersAndVersions(const Run& run, long uid,
                                         const std::function<std::string(int, int, int)>& version) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    const std::string id =
        std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r);
    EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(version(p, q, r), str(d.getAddEditHistoryVersionStr())) << id;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// The default version text.
inline std::string defaultVersion() { return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY); }

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefineFluoropolymersP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace FluoropolymersTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, EL = P::PERCENT_ELONGATION,
              TR = P::TRANSMISSION_VS_WL, SS = P::ENG_STRESS_ENG_STRAIN, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace FluoropolymersTest

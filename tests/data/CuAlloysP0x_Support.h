// Checks the copper tests of C11100 onwards share: the places of a record's
// data sets in write order and their number by property, the counts of a
// record's curves and single values, curves that meet at their
// breakpoints, two sets that must be one in every field a record shows, a
// curve through its raw points and the residual resistivity a thermal
// conductivity's note names.  Header only.
#pragma once

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/Orientation.h"
#include "model/RawData.h"

namespace CuAlloysTest {

/// Property, phase and orientation of a data set (-1: phase level).
using Place = std::tuple<int, int, int>;

/// The places of a record's data sets, in the order the tree lists them.
inline std::vector<Place> places(const Material& m) {
  std::vector<Place> out;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) { out.push_back(Place(p, q, o)); });
  return out;
}

/// The number of a record's data sets by property, expecting no place
/// (property, phase, orientation) to hold two sets.
inline std::map<int, int> perProperty(const Material& m) {
  std::map<int, int> n;
  std::set<Place> seen;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
    ++n[p];
    EXPECT_TRUE(seen.insert(Place(p, q, o)).second) << p << "|" << q << "|" << o;
  });
  return n;
}

/// A record's number of curves and single values.
struct RecordCounts {
  long uid;
  int curves, singles;
};

/// Expects each record of `run` to hold its curves and single values, no
/// place holding two sets.
inline void expectRecordCounts(const Coppers& run, std::initializer_list<RecordCounts> rows) {
  for (const RecordCounts& r : rows) {
    SCOPED_TRACE(r.uid);
    const SetCounts n = countSets(run.byId(r.uid));
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
    perProperty(run.byId(r.uid));
  }
}

/// Expects every curve of several segments of `m` to be continuous at its
/// inner breakpoints within `relative`; returns the number of joins seen.
inline int expectSegmentsMeet(const Material& m, double relative) {
  int joins = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    for (int i = 1; i < d.getNumOfEqu(); ++i, ++joins) {
      const double x = d.getTemperature(i), below = DataChecker::value(d, p, x * (1 - 1e-12));
      EXPECT_NEAR(below, DataChecker::value(d, p, x * (1 + 1e-12)), relative * std::fabs(below))
          << m.getUniqueID() << ": " << p << "|" << q << "|" << o << " at " << x;
    }
  });
  return joins;
}

/// Expects two sets to be one: segments, note, reference, version, tested
/// composition, reference temperature and, for single values, the value.
inline void expectSameSet(const BlockOfData& a, const BlockOfData& b, int property) {
  expectSameSegments(a, b);
  EXPECT_EQ(str(a.note), str(b.note));
  EXPECT_EQ(str(a.reference), str(b.reference));
  EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
  if (a.isSinglePointData()) {
    EXPECT_EQ(valueAt(a, property, 293.15), valueAt(b, property, 293.15));
  }
}

/// Expects the orientation-level curve of `uid` to hold `points` raw points
/// ("x y") and to pass within `relative` of each.
inline void expectThroughRawPoints(const Coppers& run, long uid, int property, int phase, int orientation, int points,
                                   double relative) {
  const BlockOfData& d = run.at(uid, property, phase, orientation);
  const Orientation* slot = run.orientation(uid, property, phase, orientation);
  ASSERT_TRUE(slot && slot->hasRawData());
  EXPECT_EQ(points, slot->getRawData().getNumDataPoints());
  for (const FXString& line : slot->getRawData().getDataPoints()) {
    char* end = nullptr;
    const double x = std::strtod(line.text(), &end), y = std::strtod(end, nullptr);
    EXPECT_NEAR(y, valueAt(d, property, x), relative * y) << line.text();
  }
}

/// The residual resistivity (ohm-m) that the note of the solid thermal
/// conductivity of `uid` gives in uohm-cm, "EE(r^-6)EE ohm-cm"; NAN when
/// it names none.
inline double residualOfNote(const Coppers& run, long uid) {
  const std::string note = str(run.at(uid, DefinePropNames::THERMAL_CONDUCTIVITY, 0).getNote());
  const size_t at = note.find("EE(");
  return at == std::string::npos ? NAN : std::atof(note.c_str() + at + 3) * 1e-8;
}

}  // namespace CuAlloysTest

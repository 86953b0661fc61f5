// The laminate classes zDefineCircuitBoardsSubstratesP19 to P27 loaded
// together: their 37 records in load order, every one tagged "C", the
// separators empty, each unique ID once, and the layouts every class
// shares (sources and versions, resistivity/conductivity pairs, no
// coefficient in a direction split at the glass transition).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

const Run& line() {
  static const Run run(PREFIX, 19, 27, 5, 37);
  return run;
}

TEST(CircuitBoardsSubstratesP19_WholeLine, ThirtyLaminatesAndSevenSeparators) {
  ASSERT_EQ(37, line().end() - line().start());
  std::set<long> ids;
  int separators = 0;
  for (int i = 0; i < 37; ++i) {
    const Material& m = line().record(i);
    SCOPED_TRACE(i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    if (m.getFullName() == Material::BREAK_STRING) {
      ++separators;
      EXPECT_EQ(-1, m.getUniqueID());
      int sets = 0;
      DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData&) { ++sets; });
      EXPECT_EQ(0, sets);
      continue;
    }
    EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << m.getUniqueID();
  }
  EXPECT_EQ(7, separators);
  ASSERT_EQ(30u, ids.size());
  for (long uid = 10448; uid <= 10474; ++uid) EXPECT_EQ(1u, ids.count(uid)) << uid;
  for (long uid = 11902; uid <= 11904; ++uid) EXPECT_EQ(1u, ids.count(uid)) << uid;
}

// Isola sheets through P25, Panasonic sheets after; a resistivity and its
// conductivity store one number at each phase; a direction of dL/L in two
// segments has no coefficient.
TEST(CircuitBoardsSubstratesP19_WholeLine, SharedLayouts) {
  for (int i = 0; i < 37; ++i) {
    const Material& m = line().record(i);
    const long uid = m.getUniqueID();
    if (uid == -1) continue;
    SCOPED_TRACE(uid);
    const bool panasonic = std::string(m.getFullName().text()).find("MEGTRON") == 0;
    expectSources(line(), uid,
                  panasonic ? ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET
                            : ReferencesCircuitBoardsSubstrates::ISOLA_GROUP_DATA_SHEET);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
      if (p == P::ELECTRICAL_RESISTIVITY) {
        EXPECT_EQ(str(d.getEquation(0)), str(line().at(uid, P::ELECTRICAL_CONDUCTIVITY, q, o).getEquation(0)));
      }
      if (p == P::DL_L) {
        EXPECT_EQ(d.getNumOfEqu() == 1, line().find(uid, P::CTE, q, o) != nullptr);
        EXPECT_NE(nullptr, line().find(uid, P::MTE, q, o));
      }
    });
  }
}

}  // namespace

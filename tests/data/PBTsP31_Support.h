// Test support of the Crastin classes zDefinePBTsP31 to P40: their own
// handbook run, and the values they give by colour (NC010 as phase 0, a
// black colour code as phase 1), beyond the family's PBTsTestSupport.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PBTsTestSupport.h"

namespace PBTsTest {
inline namespace P31Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 31, LINE_LAST = 40;

/// The line's registered classes: its parts in order up to the first one
/// not registered yet.
inline std::vector<std::string> lineClassNames() {
  std::vector<std::string> names = classNames(LINE_FIRST, LINE_LAST);
  names.erase(std::find_if(names.begin(), names.end(), [](const std::string& n) { return !DataTest::isRegistered(n); }),
              names.end());
  return names;
}

/// The handbook run of those classes alone, records by unique ID, loaded
/// once: the line's audits sample its own grades only.
inline const HandbookCheck::Family& lineFamily() {
  static const HandbookCheck::Family family(lineClassNames(), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                            ElementTest::atomicWeights());
  return family;
}

/// A property a grade gives by colour: phase 0 the natural colour NC010,
/// phase 1 the black colour `black` (an empty text when only NC010 is
/// given), the two values `nc` and `bk` read at room temperature.
struct ColourValues {
  int property;
  const char* black;
  double nc, bk;
};

/// Expects each property of `uid` to be given by colour as listed, the
/// two colours' sets of one note, reference and layout (phase level but for
/// the elongation at break, at orientation 0).
inline void expectColourValues(const PBTs& run, long uid, const std::vector<ColourValues>& rows) {
  for (const ColourValues& c : rows) {
    SCOPED_TRACE(testing::Message() << uid << ", " << c.property);
    const int o = c.property == P::PERCENT_ELONGATION ? 0 : -1;
    const BlockOfData& nc = run.at(uid, c.property, 0, o);
    EXPECT_TRUE(nc.isSinglePointData());
    EXPECT_EQ("NC010", run.phaseLabel(uid, c.property, 0));
    EXPECT_NEAR(c.nc, run.value(uid, c.property, 0, o, 293.15), 1e-9 * c.nc);
    const BlockOfData* bk = run.find(uid, c.property, 1, o);
    EXPECT_EQ(std::string(c.black).empty(), bk == nullptr);
    if (bk) {
      EXPECT_EQ(c.black, run.phaseLabel(uid, c.property, 1));
      EXPECT_NEAR(c.bk, run.value(uid, c.property, 1, o, 293.15), 1e-9 * c.bk);
      EXPECT_EQ(str(nc.note), str(bk->note));
      EXPECT_EQ(str(nc.getReference()), str(bk->getReference()));
    }
  }
}

}  // namespace P31Line
}  // namespace PBTsTest

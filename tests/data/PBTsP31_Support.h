// The PBT classes zDefinePBTsP31 onwards, for their tests: the handbook run
// of these classes alone, and the checks their Crastin grades share beyond
// the family's (PBTsTestSupport.h): values given by colour, the natural
// colour NC010 as phase 0 and a black colour as phase 1, and the
// references a grade's sets cite.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PBTsTestSupport.h"

namespace PBTsTest {
inline namespace P31Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 31, LINE_LAST = 40;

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

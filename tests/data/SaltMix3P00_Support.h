// The chloroaluminate melts of zDefine3SaltMixP00 on (aluminium chloride
// with sodium chloride and aluminium sulfide, potassium chloride or
// lithium chloride), for their tests: runs of one class, its table of
// counts, compositions made from a name other than the record's own, and
// the molten salts their audit holds them to.  The ternary record checks
// are SaltMix3TestSupport.h's; the binary melts' line checks they share
// (lookups, groups, notes, ranges, worked values, the expansion of the
// correlations) are SaltMix2P344_Support.h's and the headers it builds on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P344_Support.h"
#include "data/SaltMix3TestSupport.h"

namespace p00 {

using namespace p344;
using SaltMix3Test::expectComposedOf;
using SaltMix3Test::expectTernaryRecord;
using SaltMix3Test::saltsPresent;
using SaltMix3Test::ternaryClassName;
using SaltMix3Test::ternaryRun;

/// The classes of these melts registered so far, in part order.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(SaltMix3Test::ternaryClassNames(0, 1));
  return names;
}

/// Beyond the family's checks, a melt of these classes has the element
/// family of all its salts' elements, no melting point, note or other
/// name, and liquid sets of one segment from the 1988 correlations (878)
/// or the 1979 energy-storage survey (990); a set noted "data for" a
/// neighbouring melt carries that melt's composition.
inline void expectCorrelationsMelt(const Material& m) {
  if (isSeparator(m)) {
    EXPECT_EQ(0u, str(m.getElementFamily()).find(std::string(CompoStr::SALTS_FAMILY.text()) + " "));
    return;
  }
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  std::string expected = CompoStr::SALTS_FAMILY.text();
  std::set<std::string> elements;
  for (const auto& a : mixtureAtoms(saltsPresent(name))) elements.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  std::istringstream family(str(m.getElementFamily()));
  std::string tag;
  family >> tag;
  std::set<std::string> named;
  for (std::string symbol; family >> symbol;) named.insert(symbol);
  EXPECT_EQ(elements, named) << str(m.getElementFamily());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getOtherNames()));
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    EXPECT_EQ(LIQUID, q);
    EXPECT_EQ(1, d.getNumOfEqu());
    const std::string ref = str(d.getReference()), version = str(d.getAddEditHistoryVersionStr());
    EXPECT_TRUE((ref == ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text() && version == "878") ||
                (ref == ReferencesSalts::NSRDS_61_PT_2_1979.text() && version == "990"))
        << ref << " " << version;
    const std::string note = str(d.getNote()), lead = "data for ";
    if (note.rfind(lead, 0) != 0) return;
    expectComposedOf(str(d.getComposition()), saltsPresent(note.substr(lead.size())));
    EXPECT_NE(str(m.getComposition()), str(d.getComposition()));
  });
}

/// A ternary class's table of counts: its records in order as "data sets
/// per record" (-1 for a separator), the index growing by their number when
/// the class is loaded alone away from 0, nothing written past them, and
/// every record through the family's checks.
inline void expectTernaryClassCounts(int part, const std::vector<int>& setsPerRecord) {
  const Mixtures one = ternaryRun(part, part, 37);
  ASSERT_EQ((long)setsPerRecord.size(), one.count());
  for (size_t i = 0; i < setsPerRecord.size(); ++i) {
    const Material& m = one.record((long)i);
    SCOPED_TRACE(testing::Message() << "record " << i << ": " << str(m.getFullName()));
    EXPECT_EQ(setsPerRecord[i] < 0, isSeparator(m));
    EXPECT_EQ(setsPerRecord[i] < 0 ? 0 : setsPerRecord[i], DataTest::countDataSets(m));
    expectTernaryRecord(m, isSeparator(m));
    expectCorrelationsMelt(m);
  }
  EXPECT_EQ(-1, one.materials()[(FXint)one.end()].getUniqueID());
  EXPECT_EQ("", str(one.materials()[(FXint)one.end()].getFullName()));
}

/// Expects the record's composition to be the one `composedAs` and the
/// atoms listed (element index and amount, in the order the class passes
/// them) give: a name that leaves out a salt listed at 0 mol %, or the
/// record's own.
inline void expectComposedAs(const Mixtures& run, long uid, const std::string& composedAs,
                             const std::vector<std::pair<int, double>>& atoms) {
  EXPECT_EQ(SaltMix2P221Test::composed(composedAs, atoms), str(run.byId(uid).getComposition())) << uid;
}

}  // namespace p00

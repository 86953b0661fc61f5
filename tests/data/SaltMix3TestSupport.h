// The ternary salt mixture classes (zDefine3SaltMixP00 on), for their tests:
// their names and runs of them, and the record checks of the family.  A
// ternary melt is built as a binary one is, so the lookups, audits and the
// checks of its melt data are SaltMix2TestSupport.h's.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2TestSupport.h"

namespace SaltMix3Test {

using namespace SaltMix2Test;

/// Names of the ternary classes first to last ("zDefine3SaltMixP00" ...).
inline std::vector<std::string> ternaryClassNames(int first, int last) {
  return DataTest::range("zDefine3SaltMixP", first, last, 2);
}

inline std::string ternaryClassName(int part) { return ternaryClassNames(part, part)[0]; }

/// The ternary classes first to last loaded together at `start`.
inline Mixtures ternaryRun(int first, int last, long start = 0) {
  return Mixtures(ternaryClassNames(first, last), start);
}

/// The salts of a mixture name with an amount above 0 (a name may list a
/// salt at 0 mol %, which adds nothing to the melt).
inline std::vector<Salt> saltsPresent(const std::string& name) {
  std::vector<Salt> present;
  for (const Salt& s : saltsOf(name))
    if (s.molPercent > 0) present.push_back(s);
  return present;
}

/// Expects a composition text to be that of the salts given: their mol %
/// (as molPercentAsComposed gives them), the atom per cents of their
/// formulas, a molecular weight and no error.
inline void expectComposedOf(const std::string& composition, const std::vector<Salt>& salts) {
  SCOPED_TRACE(composition);
  const std::map<std::string, double> moles = listBefore(composition, " (mol %)");
  ASSERT_EQ(salts.size(), moles.size());
  for (size_t i = 0; i < salts.size(); ++i) {
    ASSERT_EQ(1u, moles.count(salts[i].formula)) << salts[i].formula;
    double tolerance = 0;
    EXPECT_NEAR(molPercentAsComposed(salts, i, &tolerance), moles.at(salts[i].formula), tolerance);
  }
  const std::map<int, double> atoms = mixtureAtoms(salts);
  const std::map<std::string, double> atomPercent = listBefore(composition, " (at %)");
  ASSERT_EQ(atoms.size(), atomPercent.size());
  double total = 0;
  for (const auto& a : atoms) total += a.second;
  for (const auto& a : atoms) {
    const std::string symbol = Elements::ELEMENT_SYMBOLS[a.first].text();
    ASSERT_EQ(1u, atomPercent.count(symbol)) << symbol;
    EXPECT_NEAR(100 * a.second / total, atomPercent.at(symbol), 0.0051 + 1e-3 * atomPercent.at(symbol));
  }
  EXPECT_NE(std::string::npos, composition.find(CompoStr::MW_LEAD_STR.text()));
  EXPECT_EQ(std::string::npos, composition.find(CompoStr::COMPO_ERROR.text()));
}

/// The family checks of one ternary record.  A separator has no unique ID,
/// composition or data and an element family after the SALTS tag.  A
/// mixture is what its name of three salts says: they make up 100 mol %,
/// the element family is the SALTS tag and the elements of the salts
/// present, the composition theirs with their mean molecular weight; it
/// has no melting point, note or other name; its sets are liquid curves
/// of one segment with their identifier, the 1988 correlations' (878) or
/// the 1979 energy-storage survey's (990), the resistivity and
/// conductivity one stored curve, the expansion following the density,
/// every curve running as a melt's does (expectMeltTrends); a set noted
/// "data for" a neighbouring melt carries that melt's composition, no
/// other set one.
inline void expectTernaryRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0u, str(m.getElementFamily()).find(std::string(CompoStr::SALTS_FAMILY.text()) + " "));
    return;
  }
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  const std::vector<Salt> salts = saltsOf(name), present = saltsPresent(name);
  ASSERT_EQ(3u, salts.size()) << "not a ternary mixture name";
  EXPECT_NEAR(100.0, salts[0].molPercent + salts[1].molPercent + salts[2].molPercent, 1e-9);
  std::istringstream family(str(m.getElementFamily()));
  std::string tag;
  family >> tag;
  EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag);
  std::set<std::string> named, expected;
  for (std::string symbol; family >> symbol;) named.insert(symbol);
  for (const auto& a : mixtureAtoms(present)) expected.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  EXPECT_EQ(expected, named) << str(m.getElementFamily());
  expectComposedOf(str(m.getComposition()), present);
  EXPECT_NEAR(meanMolecularWeight(present), m.getMolecularWeight(), 1e-3 * m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getOtherNames()));
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    EXPECT_EQ(LIQUID, q);
    EXPECT_EQ(-1, r);
    EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), str(DataTest::phaseLabel(m, p, q)));
    EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|1|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(1, d.getNumOfEqu());
    const std::string ref = str(d.getReference()), version = str(d.getAddEditHistoryVersionStr());
    EXPECT_TRUE((ref == ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text() && version == "878") ||
                (ref == ReferencesSalts::NSRDS_61_PT_2_1979.text() && version == "990"))
        << ref << " " << version;
    EXPECT_EQ(p == DLL || p == MTE ? low(d) : 0.0, d.getRefTemperatureK());
    const std::string note = str(d.getNote()), lead = "data for ";
    if (note.rfind(lead, 0) != 0) {
      EXPECT_EQ("", str(d.getComposition()));
      return;
    }
    const std::string tested = note.substr(lead.size());
    expectComposedOf(str(d.getComposition()), saltsPresent(tested));
    EXPECT_NE(str(m.getComposition()), str(d.getComposition()));
  });
  expectConductancePair(m);
  expectExpansionFromDensity(m);
  expectMeltTrends(m);
}

}  // namespace SaltMix3Test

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
  // A composition built from the salts' weights alone lists no atoms.
  if (composition.find(" (at %)") == std::string::npos) return;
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

/// Expects a mixture named by the mol % of its three salts to be what its
/// name says (see expectTernaryRecord).
inline void expectNamedByMolPercent(const Material& m, const std::string& name) {
  const std::vector<Salt> salts = saltsOf(name), present = saltsPresent(name);
  ASSERT_EQ(3u, salts.size()) << "not a ternary mixture name";
  EXPECT_NEAR(100.0, salts[0].molPercent + salts[1].molPercent + salts[2].molPercent, 1e-9);
  std::istringstream family(str(m.getElementFamily()));
  std::string tag;
  family >> tag;
  EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag);
  std::set<std::string> presentElements;
  for (const auto& a : mixtureAtoms(present)) presentElements.insert(Elements::ELEMENT_SYMBOLS[a.first].text());
  for (std::string symbol; family >> symbol;) EXPECT_EQ(1u, presentElements.count(symbol)) << symbol;
  expectComposedOf(str(m.getComposition()), present);
  EXPECT_NEAR(meanMolecularWeight(present), m.getMolecularWeight(), 1e-3 * m.getMolecularWeight());
}

/// The family checks of one ternary record.  A separator has no unique ID,
/// composition or data and an element family that opens with the SALTS
/// tag.  A mixture is what its name of three salts says: they make up
/// 100 mol %, the element family is the SALTS tag and elements of the salts
/// present (a source may leave one out), the composition theirs with their
/// mean molecular weight; each set carries its identifier and its phase's
/// label, a reference temperature on dL/L and the mean coefficient only
/// (their lower end), the composition of a neighbouring melt exactly where
/// its note says "data for" one; the resistivity and conductivity are one
/// stored curve, the expansion follows the density and every curve runs
/// as a melt's does (expectMeltTrends).
inline void expectTernaryRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    EXPECT_EQ(0u, str(m.getElementFamily()).find(CompoStr::SALTS_FAMILY.text()));
    return;
  }
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  // A melt named by the weight per cents of its salts: its class's tests
  // check its identity.
  if (name.find(" (wt %)") == std::string::npos) expectNamedByMolPercent(m, name);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q);
    EXPECT_EQ(-1, r);
    EXPECT_EQ((q == LIQUID ? PhaseOrientationNames::LIQUID_PHASE : PhaseOrientationNames::SOLID_PHASE).text(),
              str(DataTest::phaseLabel(m, p, q)));
    EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(p == DLL || p == MTE ? low(d) : 0.0, d.getRefTemperatureK());
    const std::string note = str(d.getNote()), lead = "data for ";
    EXPECT_EQ(note.rfind(lead, 0) == 0, !str(d.getComposition()).empty()) << note;
  });
  expectConductancePair(m);
  expectExpansionFromDensity(m);
  expectMeltTrends(m);
}

}  // namespace SaltMix3Test

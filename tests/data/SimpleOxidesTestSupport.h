// The simple-oxide family, zDefineSimpleOxidesP00 onwards, for its tests: a
// run of its classes loaded once with the atomic weights of the element
// records, its records and data sets by unique ID, and the identity check
// of a compound's record.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace SimpleOxidesTest {

using ElementTest::str;
using FeAlloysTest::countSets;

/// Names of the family's classes first to last ("zDefineSimpleOxidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSimpleOxidesP", first, last, 2);
}

using ElementTest::atomicWeights;

/// One element of a formula unit: index (atomic number - 1) and atoms.
struct Atoms {
  int element;
  double atoms;
};

/// The composition text a compound of that formula gets from the atomic
/// weights, with its molecular weight.
inline std::string formulaComposition(std::vector<Atoms> formula) {
  std::vector<int> elements;
  std::vector<double> atoms;
  for (const Atoms& a : formula) {
    elements.push_back(a.element);
    atoms.push_back(a.atoms);
  }
  int count = (int)formula.size();
  return str(CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, elements.data(), atoms.data()));
}

/// The molecular weight of a formula unit from the atomic weights.
inline double formulaWeight(const std::vector<Atoms>& formula) {
  double w = 0;
  for (const Atoms& a : formula) w += a.atoms * atomicWeights()[a.element];
  return w;
}

/// What a compound's record says of itself.
struct Identity {
  long uid;
  const char* fullName;
  const char* compoundName;
  const char* otherNames;
  const char* family;
  std::vector<Atoms> formula;
  double meltingK;  // 0: not given
};

/// Expects the record to carry the identity: the composition and molecular
/// weight made from the formula (the weight as the text rounds it), and the
/// melting temperature.
inline void expectIdentity(const Material& m, const Identity& id) {
  EXPECT_EQ(id.uid, m.getUniqueID());
  EXPECT_EQ(id.fullName, str(m.getFullName()));
  EXPECT_EQ(id.compoundName, str(m.getChemicalCompoundName()));
  EXPECT_EQ(id.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(id.family, str(m.getElementFamily()));
  EXPECT_EQ(formulaComposition(id.formula), str(m.getComposition()));
  EXPECT_NEAR(formulaWeight(id.formula), m.getMolecularWeight(), 0.01);
  EXPECT_DOUBLE_EQ(id.meltingK, m.getTmp());
}

/// Expects a separator record: the break name, the element family and
/// nothing else.
inline void expectSeparator(const Material& m, const std::string& family) {
  EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING) << str(m.getFullName());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Oxides : public WeightedClassRun {
 public:
  Oxides(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Alpha alumina (zDefineSimpleOxidesP01), loaded at an index away from 0.
inline const Oxides& alphaAlumina() { static const Oxides o(1, 1, 50, 1); return o; }

/// The other aluminas to barium oxide (zDefineSimpleOxidesP02), loaded at
/// an index away from 0.
inline const Oxides& aluminasToBariumOxide() { static const Oxides o(2, 2, 70, 13); return o; }

/// Beryllium oxide to carbon monoxide (zDefineSimpleOxidesP03), loaded at
/// an index away from 0.
inline const Oxides& berylliaToCarbonMonoxide() { static const Oxides o(3, 3, 90, 8); return o; }

/// Silver oxide and its separator (zDefineSimpleOxidesP00), loaded at an
/// index away from 0.
inline const Oxides& silverOxide() { static const Oxides o(0, 0, 30, 2); return o; }

}  // namespace SimpleOxidesTest

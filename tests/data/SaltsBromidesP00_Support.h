// The single bromide salts from zDefineSaltsBromidesP00 on, for their
// tests: the family's classes one at a time or together, loaded once with
// the element records' atomic weights, and the handbook family of a class.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/SaltsTestSupport.h"

namespace SaltsBromidesP00 {

using SaltsTest::Salts;
using SaltsTest::str;
using SaltsTest::valueAt;
using P = DefinePropNames;

constexpr const char* PREFIX = "zDefineSaltsBromidesP";

/// A class of the family alone, loaded at index 25 with room for `records`.
inline Salts bromides(int part, int records) { return Salts(PREFIX, part, part, 25, records); }

/// The handbook family of a class (records looked up by unique ID).
inline HandbookCheck::Family handbookFamily(int part, int records) {
  return HandbookCheck::Family(SaltsTest::classNames(PREFIX, part, part), records + 10,
                               HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
}

/// The version texts of a record's data sets and how many sets carry each.
inline std::map<std::string, int> versionsOf(const Material& m) {
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
  return versions;
}

/// Expects the specific heat of a HEAT_CAPACITY-type pair to hold the heat
/// capacity's text followed by the record's molecular weight.
inline void expectMolecularWeightAppended(const Material& m, int phase) {
  const BlockOfData* hc = DataTest::dataSet(m, P::HEAT_CAPACITY, phase);
  const BlockOfData* sh = DataTest::dataSet(m, P::SPECIFIC_HEAT, phase);
  ASSERT_NE(nullptr, hc);
  ASSERT_NE(nullptr, sh);
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, hc->getEquationType());
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, sh->getEquationType());
  ASSERT_EQ(hc->getNumOfEqu(), sh->getNumOfEqu());
  for (int k = 0; k < hc->getNumOfEqu(); ++k)
    EXPECT_EQ(str(hc->getEquation(k)) + str(m.getMolecularWeightStr()), str(sh->getEquation(k)));
}

}  // namespace SaltsBromidesP00

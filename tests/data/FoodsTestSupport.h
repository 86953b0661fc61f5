// The food family (zDefineFoodsP00 onwards), for the tests of its lines:
// the class names, a run of its classes, and the identity checks of a food
// record (with its CAS and EC check digits) and of a bare separator.  Each
// line's header brings these in with using-declarations.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/MaterialStandardsEnums.h"
#include "data/ElementTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace FoodsTest {

using ElementTest::str;

/// The family's class names: "zDefineFoodsP" and two digits.
constexpr const char* PREFIX = "zDefineFoodsP";

/// Names of the family's classes first to last ("zDefineFoodsP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Foods : public WeightedClassRun {
 public:
  Foods(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Whether a CAS registry number ("8001-31-8") carries its check digit:
/// the digits before it weighted 1, 2, 3, ... from the right, modulo 10.
inline bool isCasNumber(const std::string& cas) {
  std::string digits;
  int dashes = 0;
  for (char c : cas) {
    if (c == '-') ++dashes;
    else if (std::isdigit((unsigned char)c)) digits += c;
    else return false;
  }
  if (dashes != 2 || digits.size() < 5 || cas[cas.size() - 2] != '-' || cas[cas.size() - 5] != '-') return false;
  int sum = 0;
  for (size_t i = 1; i < digits.size(); ++i) sum += (int)i * (digits[digits.size() - 1 - i] - '0');
  return sum % 10 == digits.back() - '0';
}

/// Whether an EC number ("232-282-8") carries its check digit: the first
/// six digits weighted 1 to 6, modulo 11 (10 is not a valid number).
inline bool isEcNumber(const std::string& ec) {
  if (ec.size() != 9 || ec[3] != '-' || ec[7] != '-') return false;
  int sum = 0, w = 1;
  for (size_t i = 0; i < 7; ++i) {
    if (i == 3) continue;
    if (!std::isdigit((unsigned char)ec[i])) return false;
    sum += w++ * (ec[i] - '0');
  }
  return std::isdigit((unsigned char)ec[8]) && sum % 11 == ec[8] - '0';
}

/// Splits a designation that holds several numbers joined by " / ".
inline std::vector<std::string> designations(const std::string& s) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = s.find(" / ", from)) != std::string::npos; from = at + 3) out.push_back(s.substr(from, at - from));
  if (!s.empty()) out.push_back(s.substr(from));
  return out;
}

/// The identity of a food record: a unique ID, its name trimmed, the
/// element family "C", no composition of its own (the tested batches carry
/// theirs) and so no molecular weight, CAS and EC numbers (when it has
/// them) with valid check digits, and characteristic temperatures, where
/// given, those of a food between freezing and frying.
inline void expectFoodRecord(const Material& m) {
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  EXPECT_GT(m.getUniqueID(), 0);
  ASSERT_FALSE(name.empty());
  EXPECT_NE(' ', name.front());
  EXPECT_NE(' ', name.back());
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  for (const std::string& cas : designations(str(m.getMaterialStandard(MaterialStandardsEnums::CAS))))
    EXPECT_TRUE(isCasNumber(cas)) << cas;
  for (const std::string& ec : designations(str(m.getMaterialStandard(MaterialStandardsEnums::EC))))
    EXPECT_TRUE(isEcNumber(ec)) << ec;
  for (int k = 0; k < MaterialStandardsEnums::NUM_STANDARDS; ++k)
    if (k != MaterialStandardsEnums::CAS && k != MaterialStandardsEnums::EC) {
      EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)k))) << k;
    }
  if (m.getTmp() != 0) {
    EXPECT_GT(m.getTmp(), 250.0);
    EXPECT_LT(m.getTmp(), 320.0);
  }
  if (m.getTbp() != 0) { EXPECT_GT(m.getTbp(), 450.0); }
}

/// Expects a food record: its unique ID and name, the element family "C",
/// and no composition, molecular weight, other names, note or melting and
/// boiling temperatures.
inline void expectFoodRecord(const Material& m, long uid, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
  EXPECT_GT(DataTest::countDataSets(m), 0);
}

/// Expects a separator that carries its name only.
inline void expectBareSeparator(const Material& m) { SimpleOxidesTest::expectSeparator(m, ""); }

}  // namespace FoodsTest

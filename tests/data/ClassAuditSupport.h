// A handbook audit kept class by class: each class's handbook cases and the
// sources' own rows, its records loaded once on their own, and the two
// checks every such audit makes of them.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace ClassAudit {

using HandbookCheck::Case;
using HandbookCheck::Family;

/// A table of cases as a list.
template <std::size_t N>
std::vector<Case> rows(const Case (&cases)[N]) {
  return std::vector<Case>(cases, cases + N);
}

/// The most records one audited class appends.
constexpr long RECORDS_PER_CLASS = 40;

/// The records of `a`, one of `audits` (each with the class `name`), loaded
/// once on their own.
template <class Audit>
const Family& familyOf(const std::vector<Audit>& audits, const Audit& a) {
  static std::vector<Family> families;
  if (families.empty()) {
    families.reserve(audits.size());
    for (const Audit& each : audits)
      families.emplace_back(std::vector<std::string>{each.name}, RECORDS_PER_CLASS, Family::BY_UNIQUE_ID);
  }
  return families[&a - &audits[0]];
}

/// Every handbook case of every registered class agrees with the class's
/// data (`cases`).
template <class Audit>
void expectValuesAgree(const std::vector<Audit>& audits) {
  for (const Audit& a : audits) {
    if (!DataTest::isRegistered(a.name)) continue;
    SCOPED_TRACE(a.name);
    int checked = 0;
    for (const Case& c : a.cases)
      if (familyOf(audits, a).expectAgrees(c)) ++checked;
    EXPECT_EQ((int)a.cases.size(), checked);
  }
}

/// A source's value that parts from the handbook stays recorded as the
/// source's (`sourcesOwn`): a corrected one fails and goes back to the cases.
template <class Audit>
void expectSourcesOwnRecorded(const std::vector<Audit>& audits) {
  for (const Audit& a : audits) {
    if (!DataTest::isRegistered(a.name)) continue;
    for (const Case& c : a.sourcesOwn) familyOf(audits, a).expectSourcesOwn(c);
  }
}

/// The properties a steel class's supplied curves keep non-negative, and
/// `more` of the class's own.
inline std::vector<int> steelNonNegative(std::initializer_list<int> more) {
  using P = DefinePropNames;
  std::vector<int> all = {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::POISSONS_RATIO,
                          P::MTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                          P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH,
                          P::PERCENT_ELONGATION, P::TRUE_STRESS_TRUE_STRAIN, P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP,
                          P::STRESS_RUPTURE, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE};
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

}  // namespace ClassAudit

// The caesium salt melts of zDefine2SaltMixP134 on, for their tests: the
// atom amounts a composition was built from, the fit of the conductance
// pairs, and a class that opens with a separator after the last record of
// the class before.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

namespace SaltMix2P134Test {

using namespace SaltMix2P095Test;

/// Expects the composition of the melt to list exactly these atoms, each at
/// the atom per cent its amount gives (printed to two or three decimals).
inline void expectAtomAmounts(const Mixtures& run, long uid, const std::map<std::string, double>& amounts) {
  SCOPED_TRACE(uid);
  double total = 0;
  for (const auto& a : amounts) total += a.second;
  const std::map<std::string, double> atoms = listBefore(str(run.byId(uid).getComposition()), " (at %)");
  EXPECT_EQ(amounts.size(), atoms.size());
  for (const auto& a : amounts) {
    const auto at = atoms.find(a.first);
    if (at == atoms.end()) {
      ADD_FAILURE() << "no " << a.first;
    } else {
      EXPECT_NEAR(100 * a.second / total, at->second, 5e-3) << a.first;
    }
  }
}

/// Expects both sets of the pair of every listed melt to be of the fit
/// given.
inline void expectPairsOfFit(const Mixtures& run, const std::vector<long>& uids,
                             EquationTypeEnums::EquationFitTypes fit) {
  for (long uid : uids) {
    for (int p : {RES, SIGMA}) {
      EXPECT_EQ(fit, run.at(uid, p, LIQUID).getEquationType()) << uid << ", property " << p;
    }
  }
}

/// Expects the class `part`, loaded after the class before, to open with a
/// separator right after that class's last record `lastBefore`, every
/// separator of both standing between their groups (`ownTexts` as for
/// expectSeparatorsBetweenGroups, counted in the class).
inline void expectOpensWithSeparatorAfter(int part, long lastBefore, const std::set<long>& ownTexts = {}) {
  const Mixtures one(part, part);
  const Mixtures both(part - 1, part);
  const long first = both.count() - one.count();
  EXPECT_EQ(lastBefore, both.record(first - 1).getUniqueID());
  EXPECT_TRUE(isSeparator(both.record(first)));
  std::set<long> shifted;
  for (long i : ownTexts) shifted.insert(first + i);
  expectSeparatorsBetweenGroups(both, shifted);
}

/// Expects the expansion curves of the listed melts derived from their
/// densities: within the bounds they were computed to, cubic dL/L but on
/// `quartic`, whose coefficient is printed apart from the dL/L and stays
/// near its slope, and the mean coefficient printed to the digits its
/// density's source gives it.
inline void expectDerivedExpansion(const Mixtures& run, const std::vector<long>& withDensity,
                                   const std::vector<long>& quartic = {}) {
  expectExpansionAsPrinted(run, {quartic.begin(), quartic.end()});
  expectExpansionWithinComputedBounds(run, withDensity);
  std::map<long, int> degrees;
  for (long uid : withDensity) degrees[uid] = 3;
  for (long uid : quartic) degrees[uid] = 4;
  expectExpansionDegrees(run, degrees);
  if (!quartic.empty()) expectCoefficientNearDerivative(run, quartic, 2e-8);
  expectMeanCoefficientDigits(run, withDensity);
}

}  // namespace SaltMix2P134Test

// The potassium borate, carbonate and other potassium-salt melts of
// zDefine2SaltMixP233 on, for their tests: a class that opens with the
// separator after the group of the class before, and the well-established
// lines of the molten salts their handbook audit holds them to (the
// molar volumes of the two salts added).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

namespace SaltMix2P233Test {

using namespace SaltMix2P200Test;

/// The elements and salts a separator's element family names after its
/// SALTS tag.
inline std::set<std::string> namedBy(const Material& separator) {
  std::istringstream in(str(separator.getElementFamily()));
  std::string tag;
  in >> tag;
  std::set<std::string> named;
  for (std::string w; in >> w;) named.insert(w);
  return named;
}

/// Expects the class `part` to open with a separator followed by a
/// material, and, once the class before it has landed, that class to end
/// with a material whose two salts the separator names as well.  The
/// classes' absolute places in the list are left alone.
inline void expectOpensWithASeparatorAfterTheGroupBefore(int part) {
  const Mixtures own(part, part);
  ASSERT_GT(own.count(), 1);
  ASSERT_TRUE(isSeparator(own.record(0)));
  ASSERT_FALSE(isSeparator(own.record(1)));
  if (!DataTest::isRegistered(classNames(part - 1, part - 1)[0])) return;
  const Mixtures both(part - 1, part);
  const long first = both.count() - own.count();
  ASSERT_GT(first, 0);
  const Material& before = both.record(first - 1);
  ASSERT_FALSE(isSeparator(before));
  const std::set<std::string> named = namedBy(both.record(first));
  EXPECT_EQ(1u, named.count(firstSalt(before))) << firstSalt(before);
  EXPECT_EQ(1u, named.count(secondSalt(before))) << secondSalt(before);
}

// ---- The handbook lines of the molten salts ----

/// The molten salts these melts are made of, rho = a + b T (g/cm3, T in
/// K): K2CO3 1.89 g/cm3 at 1180 K (extended below its melting point,
/// 1164 K, where a mixture's range runs there), Li2CO3 1.83 at 1000 K,
/// Na2CO3 1.95 at 1180 K, Li2SO4 2.00 at 1140 K, LiCl 1.50 at 883 K, LiF
/// 1.80 at 1140 K, NaCl 1.56 at 1074 K and K2SO4 1.875 at its melting
/// point (1342 K; extended below it as K2CO3 is), each falling as the
/// handbooks have it.
inline const std::vector<MoltenSaltLine>& carbonateMeltLines() {
  static const std::vector<MoltenSaltLine> lines = {{"K2CO3", 2.4141, -4.421e-4},  {"Li2CO3", 2.2026, -3.729e-4},
                                                    {"Na2CO3", 2.4797, -4.487e-4}, {"Li2SO4", 2.464, -4.07e-4},
                                                    {"LiCl", 1.8842, -4.328e-4},   {"LiF", 2.3581, -4.902e-4},
                                                    {"NaCl", 2.1389, -5.426e-4},   {"K2SO4", 2.469, -4.43e-4}};
  return lines;
}

/// The handbook density of a molten salt of carbonateMeltLines at T.
inline double carbonateMeltDensity(const std::string& formula, double T) {
  for (const MoltenSaltLine& l : carbonateMeltLines())
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 1;
}

/// The density of the mixture the name gives with the molar volumes of its
/// two molten salts added.
inline double volumesAddedDensity(const std::string& name, double T) {
  return molarVolumesAddedDensity(saltsOf(name), T, carbonateMeltDensity);
}

/// The handbook audit of these melts over the classes that have landed.
struct CarbonateMeltAudit : MeltAudit {
  using MeltAudit::MeltAudit;

  /// The density at both ends of its range against the molar volumes of
  /// the two molten salts added.
  void densityAgainstVolumesAdded(long uid, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, volumesAddedDensity(names.back(), T), tolerance});
  }
};

}  // namespace SaltMix2P233Test

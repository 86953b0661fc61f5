// The hexafluoroaluminate melts of zDefine2SaltMixP143 on and the melts of
// the classes after it against well-established molten-salt values: at
// both ends of each density range against the salts' molar volumes added,
// and the melts richest in one salt against that molten salt.  Every set
// of these classes is the compilation's own: none is supplied here.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P039_Support.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2P039Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(143, 153));
  return names;
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MeltLine {
  const char* formula;
  double a, b;
};
// Na3AlF6 (1285 K) 2.097 g/cm3 at 1273 K, CuCl (696 K) 3.70 at its
// melting point, falling 7.6e-4 per K.  With no well-established line at
// hand for molten Cs3AlF6, it is taken as the one the compilation's
// 90 mol % Cs3AlF6 - 10 Na3AlF6 line leaves with molten cryolite's volume
// taken out (3.142 g/cm3 at 1073 K, 2.773 at 1280 K).
const MeltLine MELT_LINES[] = {{"Na3AlF6", 3.115, -8.0e-4}, {"Cs3AlF6", 5.0594, -1.7866e-3}, {"CuCl", 4.226, -7.6e-4}};

/// The density of a molten salt of MELT_LINES at T.
double meltDensity(const std::string& formula, double T) {
  for (const MeltLine& l : MELT_LINES)
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 0;
}

/// The landed melts and the handbook cases of those landed, each with its
/// record's name kept alive here; a case of a record still to come is left
/// out until it lands.
struct Audit {
  Mixtures run{landedParts()};
  HandbookCheck::Family check{landedParts(), 400, HandbookCheck::Family::BY_UNIQUE_ID};
  std::deque<std::string> names;
  std::vector<HandbookCheck::Case> cases;

  Audit() {
    // Caesium hexafluoroaluminate with cryolite: the compilation's lines
    // from 20 to 80 mol % Cs3AlF6 lie up to 4 % (30 mol % at 1170 K) below
    // the molar volumes added; all within 4.5 %.
    for (long uid : {4493, 4494, 4495, 4496, 4497, 4498, 4499}) atBothEnds(uid, "", 0.045);
    // With 90 mol % Cs3AlF6 the potassium and lithium hexafluoroaluminate
    // melts lie within 2.1 % and 4.1 % below molten Cs3AlF6; within 4.5 %.
    atBothEnds(4483, "Cs3AlF6", 0.045);
    atBothEnds(4492, "Cs3AlF6", 0.045);
    // With 3.6 mol % of the far denser Cu2S the copper(I) chloride melt
    // lies 4 % to 4.4 % above molten CuCl; within 6 %.
    atBothEnds(4513, "CuCl", 0.06);
  }

  /// The density of the melt with its two salts' molar volumes added.
  static double molarVolumesAdded(const Material& m, double T) {
    double grams = 0, cm3 = 0;
    for (const Salt& s : saltsOf(str(m.getFullName()))) {
      const double g = s.molPercent / 100 * meanMolecularWeight({{100, s.formula}});
      grams += g;
      cm3 += g / meltDensity(s.formula, T);
    }
    return grams / cm3;
  }
  /// The density at both ends of its range against the molten salt named,
  /// or ("") against the two salts' molar volumes added.
  void atBothEnds(long uid, const std::string& melt, double tolerance) {
    const Material* m = nullptr;
    for (long i = 0; i < run.count() && !m; ++i)
      if (run.record(i).getUniqueID() == uid) m = &run.record(i);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T,
                       melt.empty() ? molarVolumesAdded(*m, T) : meltDensity(melt, T), tolerance});
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

// None of these melts departs from the handbooks: every case agrees.
TEST(SaltMix2P143HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every set of these classes is quoted from the compilation: no curve is
// supplied to sample.
TEST(SaltMix2P143HandbookValues, NoCurveIsSuppliedHere) {
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                                     [](const Material& m, int p, int, int, const BlockOfData&) {
                                       ADD_FAILURE() << str(m.getFullName()) << ", property " << p << " is not quoted";
                                     });
}

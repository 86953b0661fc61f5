// The potassium chloride melts of zDefine2SaltMixP178 on against
// well-established molten-salt values: each density at both ends of its
// range against the two salts' molar volumes added, the conductance
// between molten MgCl2's and molten KCl's, and every curve supplied here
// sampled over its range for its sign and the way it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P178_Support.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2P178Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(178, 188));
  return names;
}

/// The landed melts and the handbook cases of those landed, each with its
/// record's name kept alive here; a case of a record still to come is left
/// out until it lands.
struct Audit {
  Mixtures run{landedParts()};
  HandbookCheck::Family check{landedParts(), 400, HandbookCheck::Family::BY_UNIQUE_ID};
  std::deque<std::string> names;
  std::vector<HandbookCheck::Case> cases;

  /// The sodium halide melts: the surface tension within 10 % of molten
  /// KCl's and the partner's mixed by mole fraction (molten NaBr 0.1684 -
  /// 6.5e-5 T N/m, 0.102 at its melting point, 1020 K; molten NaCl 0.1910
  /// - 7.18e-5 T, 0.114 at 1073 K; molten NaI 0.076 at its melting
  /// point, 934 K, 0.1423 - 7.1e-5 T), the compilation's 34.85 mol % KCl
  /// - NaCl line 4 % below it and its 15 mol % KCl - NaI line 2 % above; the sodium chloride melts' viscosity
  /// within 30 % of ln eta mixed so (molten NaCl 1.03 mPa s at 1100 K,
  /// A = 4200 K in ln eta = A / T + B; molten KCl as below), the
  /// compilation's 34.85 mol % KCl - NaCl line 11 to 23 % above it.
  void addAlkaliHalide(long uid, const std::string& second, double x) {
    // Molten NaBr, NaCl or NaI: a + b T.
    const std::pair<double, double> partner = second == "NaBr"   ? std::make_pair(0.1684, -6.5e-5)
                                              : second == "NaCl" ? std::make_pair(0.1910, -7.18e-5)
                                                                 : std::make_pair(0.1423, -7.1e-5);
    const auto surfaceTension = [&](double T) {
      return x * (0.1757 - 7.3e-5 * T) + (1 - x) * (partner.first + partner.second * T);
    };
    const auto viscosity = [&](double T) {
      return std::exp(x * (std::log(1.0e-3) + 2400 * (1 / T - 1 / 1050.0)) +
                      (1 - x) * (std::log(1.03e-3) + 4200 * (1 / T - 1 / 1100.0)));
    };
    if (const BlockOfData* d = run.find(uid, ST, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T, surfaceTension(T), 0.1});
    if (const BlockOfData* d = second != "NaCl" ? nullptr : run.find(uid, VIS, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), VIS, LIQUID, -1, T, viscosity(T), 0.3});
  }

  /// The neodymium chloride melts rich in KCl: the surface tension within
  /// 30 % of molten KCl's (0.1757 - 7.3e-5 T N/m), the compilation's
  /// 90 mol % KCl line, falling 3.5e-4 N/m per K, 9 % below it at 1173 K
  /// and 25 % at 1223 K.  The lead bromide melts: the viscosity within 15 %
  /// of the compilation's 10 mol % KCl line (4.67 mPa s at 700 K, ln eta =
  /// 2495 / T - 8.931), molten PbBr2 being about as viscous (its 40 mol %
  /// line 9 % below it at 700 K).  The lead chloride melts, against molten
  /// PbCl2 (1.67 S/cm at 850 K, ln rho = 1500 / T - 6.8856; 2.7 mPa s at
  /// 900 K, A = 3600 K in ln eta = A / T + B; 0.1724 - 4.4e-5 T N/m) and
  /// molten KCl (1.60 S/cm at 850 K, its line extended; viscosity and
  /// surface tension as below) mixed by mole fraction (ln kappa and ln
  /// eta): the conductance at 850 K (or the low end of a range above it)
  /// within
  /// 30 %, the compilation's 40 and 74.1 mol % KCl lines 13 and 23 % below
  /// it (the two salts' complexes); the viscosity within 35 %, its 40 mol %
  /// line 10 % below; the surface tension within 20 %, its 40 mol % line
  /// 11 to 13 % below.
  void addNeodymiumOrLead(long uid, const std::string& second) {
    if (second == "PbCl2") {
      const double x = saltsOf(names.back()).at(0).molPercent / 100;
      if (const BlockOfData* d = run.find(uid, SIGMA, LIQUID)) {
        const double T = std::fmax(850, low(*d));
        cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, T,
                         std::exp(x * (6.6052 - 1300 / T) + (1 - x) * (6.8856 - 1500 / T)), 0.3});
      }
      if (const BlockOfData* d = run.find(uid, VIS, LIQUID))
        for (double T : {low(*d), high(*d)})
          cases.push_back({uid, names.back().c_str(), VIS, LIQUID, -1, T,
                           std::exp(x * (std::log(1.0e-3) + 2400 * (1 / T - 1 / 1050.0)) +
                                    (1 - x) * (std::log(2.7e-3) + 3600 * (1 / T - 1 / 900.0))),
                           0.35});
      if (const BlockOfData* d = run.find(uid, ST, LIQUID))
        for (double T : {low(*d), high(*d)})
          cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T,
                           x * (0.1757 - 7.3e-5 * T) + (1 - x) * (0.1724 - 4.4e-5 * T), 0.2});
      return;
    }
    if (const BlockOfData* d = second != "NdCl3" ? nullptr : run.find(uid, ST, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T, 0.1757 - 7.3e-5 * T, 0.3});
    if (const BlockOfData* d = second != "PbBr2" ? nullptr : run.find(uid, VIS, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), VIS, LIQUID, -1, T, std::exp(2495.1 / T - 8.93107), 0.15});
  }

  /// The surface tension and viscosity of a melt at both ends of their
  /// ranges.  The magnesium chloride melts: the surface tension within 12 %
  /// of the two molten salts' mixed by mole fraction (molten KCl 0.1757 -
  /// 7.3e-5 T N/m, 0.100 at 1044 K; molten MgCl2 0.067 at 1000 K, falling
  /// 3e-5 per K), the compilation's 39.8, 57.8 and 77.1 mol % KCl lines 5
  /// to 8 % below it; the viscosity within 25 % of ln eta mixed so (molten
  /// KCl 1.0 mPa s at 1050 K, A = 2400 K in ln eta = A / T + B; molten
  /// MgCl2 2.0 mPa s at 1000 K, A = 3500 K), the compilation's 57.8 and
  /// 77.1 mol % KCl lines 13 to 17 % below it.  The ammonium nitrate
  /// melts: the viscosity within 30 % of molten NH4NO3's (3.5 mPa s at
  /// 450 K, just above its melting point, A = 3000 K) raised by 1 % per
  /// mol % of KCl dissolved.
  void addSurfaceTensionAndViscosity(const Material& m, const std::string& second, double x) {
    const long uid = m.getUniqueID();
    if (second == "NaBr" || second == "NaCl" || second == "NaI") {
      addAlkaliHalide(uid, second, x);
      return;
    }
    // The praseodymium chloride melts: the surface tension within 15 % of
    // molten KCl's and molten PrCl3's (0.112 N/m at 1100 K, falling 7e-5
    // per K) mixed by mole fraction.
    if (second == "PrCl3") {
      if (const BlockOfData* d = run.find(uid, ST, LIQUID))
        for (double T : {low(*d), high(*d)})
          cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T,
                           x * (0.1757 - 7.3e-5 * T) + (1 - x) * (0.112 - 7e-5 * (T - 1100)), 0.15});
      return;
    }
    if (second == "NdCl3" || second == "PbBr2") {
      addNeodymiumOrLead(uid, second);
      return;
    }
    if (second == "NH4NO3") {
      if (const BlockOfData* d = run.find(uid, VIS, LIQUID))
        for (double T : {low(*d), high(*d)})
          cases.push_back({uid, names.back().c_str(), VIS, LIQUID, -1, T,
                           3.5e-3 * (1 + x) * std::exp(3000 * (1 / T - 1 / 450.0)), 0.3});
      return;
    }
    if (second != "MgCl2") return;
    const auto kclSurfaceTension = [](double T) { return 0.1757 - 7.3e-5 * T; };
    const auto kclLnViscosity = [](double T) { return std::log(1.0e-3) + 2400 * (1 / T - 1 / 1050.0); };
    const auto surfaceTension = [&](double T) {
      return x * kclSurfaceTension(T) + (1 - x) * (0.067 - 3e-5 * (T - 1000));
    };
    const auto viscosity = [&](double T) {
      return std::exp(x * kclLnViscosity(T) + (1 - x) * (std::log(2.0e-3) + 3500 * (1 / T - 1 / 1000.0)));
    };
    if (const BlockOfData* d = run.find(uid, ST, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), ST, LIQUID, -1, T, surfaceTension(T), 0.12});
    if (const BlockOfData* d = run.find(uid, VIS, LIQUID))
      for (double T : {low(*d), high(*d)})
        cases.push_back({uid, names.back().c_str(), VIS, LIQUID, -1, T, viscosity(T), 0.25});
  }

  Audit() {
    for (long i = 0; i < run.count(); ++i) {
      const Material& m = run.record(i);
      const std::string second = isSeparator(m) ? "" : secondSalt(m);
      // The lead halide melts: their viscosity, surface tension and
      // conductance so far.
      if (second == "PbBr2" || second == "PbCl2") {
        names.push_back(str(m.getFullName()));
        addNeodymiumOrLead(m.getUniqueID(), second);
        // The lead chloride melts shrink on mixing: the compilation's
        // 40 mol % KCl line lies 1.8 % (860 K) to 1.9 % (950 K) below the
        // molar volumes added; all within 3 %.
        if (const BlockOfData* d = second == "PbCl2" ? run.find(m.getUniqueID(), RHO, LIQUID) : nullptr)
          for (double T : {low(*d), high(*d)})
            cases.push_back({m.getUniqueID(), names.back().c_str(), RHO, LIQUID, -1, T, molarVolumesAdded(m, T), 0.03});
        continue;
      }
      if (second != "MgCl2" && second != "MnCl2" && second != "NH4NO3" && second != "NaBr" && second != "NaCl" &&
          second != "NaI" && second != "Na2CO3" && second != "Na2SO4" && second != "NdCl3" && second != "PrCl3")
        continue;
      names.push_back(str(m.getFullName()));
      const long uid = m.getUniqueID();
      const double x = saltsOf(names.back()).at(0).molPercent / 100;
      // The magnesium chloride melts expand a little on mixing: the
      // compilation's 39.8 mol % KCl line lies 0.4 % (1060 K) to 1.1 %
      // (1130 K) below the molar volumes added, its 57.8 mol % line 1.8 %
      // (1030 K) to 2.5 % (1140 K), its 77.1 mol % line 2.6 %; all within
      // 3 %.  The manganese chloride melts within 2 % of them, and the
      // ammonium nitrate melts with a little KCl (its melt's line extended
      // 600 K below its melting point) too, as do the sodium chloride,
      // sodium iodide and neodymium chloride melts.  The sodium carbonate
      // melts contract on mixing: the compilation's 85.7 mol % KCl line
      // lies 3.3 % (980 K) to 4.7 % (1150 K) above them; all within 5 %.
      if (const BlockOfData* d = run.find(uid, RHO, LIQUID))
        for (double T : {low(*d), high(*d)})
          cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, molarVolumesAdded(m, T),
                           second == "MgCl2"    ? 0.03
                           : second == "Na2CO3" ? 0.05
                                                : 0.02});
      addSurfaceTensionAndViscosity(m, second, x);
      if (!run.find(uid, SIGMA, LIQUID)) continue;
      // The alkali halide melts conduct about as their mole fractions give
      // it, between molten NaBr's (about 2.9 S/cm at 1100 K) or molten
      // NaCl's (3.5 there, 3.6 at 1123 K) and molten KCl's (2.27), within
      // 15 %; the sodium iodide melts within 20 % of a line from molten
      // NaI's 2.4 S/cm at 1000 K to molten KCl's 2.0 there (at the lower
      // end of a range that starts above 1000 K).
      if (second == "NaBr" || second == "NaCl") {
        const double sigma = (1 - x) * (second == "NaBr" ? 290 : 350) + x * 227;
        cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, 1100, sigma, 0.15});
        continue;
      }
      // The sodium sulfate melts conduct near molten KCl's 2.0 S/cm at
      // 1000 K (the compilation's 20 mol % KCl line 1.92), within 10 %.
      if (second == "Na2SO4") {
        cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, 1000, 195, 0.1});
        continue;
      }
      if (second == "NaI") {
        const double T = std::fmax(1000, low(*run.find(uid, SIGMA, LIQUID)));
        cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, T, 240 * (1 - x) + 200 * x, 0.2});
        continue;
      }
      // Molten PrCl3 conducts about 0.85 S/cm at 1100 K (ln rho = 2500 / T
      // + B) and molten KCl 2.27 there: the praseodymium chloride melts
      // within 20 % of ln kappa mixed by mole fraction.
      if (second == "PrCl3") {
        const double T = 1100;
        cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, T,
                         std::exp(x * (6.6052 - 1300 / T) + (1 - x) * (std::log(85.0) + 2500 * (1 / 1100.0 - 1 / T))),
                         0.2});
        continue;
      }
      // Molten MgCl2 conducts about 1.0 S/cm near 1000 K and molten KCl
      // about 2.0 there (2.2 at 1073 K); the complexes the two form keep
      // the melts near 1.25 S/cm up to 80 mol % KCl (the compilation's
      // 39.8, 57.8 and 78 mol % lines 1.25, 1.26 and 1.35), rising from
      // there to molten KCl's, within 20 %.  Molten MnCl2 conducts about
      // 1.2 S/cm near 1000 K: the manganese chloride melts within 20 % of
      // a line from it to molten KCl's (the compilation's 50 mol % line
      // 1.35).
      const double sigma = second == "MnCl2" ? 120 + 80 * x : x <= 0.8 ? 125 : 125 + 375 * (x - 0.8);
      cases.push_back({uid, names.back().c_str(), SIGMA, LIQUID, -1, 1000, sigma, 0.2});
    }
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P178HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 200u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every supplied curve stays positive over its range (dL/L, 0 at its
// reference temperature to the digits printed, from there on); the
// densities, surface tensions, viscosities and resistivities fall, dL/L,
// the coefficients and the conductivities rise with temperature.
TEST(SaltMix2P178HandbookValues, EverySuppliedCurveRunsAsAMeltsDoes) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, RES, SIGMA, ST, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_GT(supplied, 0);
  audit().check.expectNonNegative({RHO, MTE, CTE, RES, SIGMA, ST, VIS});
  for (int p : {RHO, RES, ST, VIS}) audit().check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE, SIGMA}) audit().check.expectTrend(p, 1, 0, 1e9);
}

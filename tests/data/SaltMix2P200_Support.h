// The potassium perchlorate, fluoride and iodide melts of
// zDefine2SaltMixP200 on, for their tests: groups that run on across the
// classes' bounds, each set's identifier and phase, and the well-established
// lines of the molten salts their handbook audit holds them to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P143_Support.h"

namespace SaltMix2P200Test {

using namespace SaltMix2P143Test;

constexpr int SH = DefinePropNames::SPECIFIC_HEAT;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;

/// Expects the two records to be materials of the same two salts: one
/// group, with no separator between them.
inline void expectOneGroup(const Material& before, const Material& after) {
  SCOPED_TRACE(testing::Message() << before.getUniqueID() << " then " << after.getUniqueID());
  ASSERT_FALSE(isSeparator(before));
  ASSERT_FALSE(isSeparator(after));
  EXPECT_EQ(firstSalt(before), firstSalt(after));
  EXPECT_EQ(secondSalt(before), secondSalt(after));
}

/// Expects the class `part` to open with a material, and, once the class
/// before it has landed, that class to end with a material of the same
/// group.  The classes' absolute places in the list are left alone.
inline void expectOpensWithTheGroupBefore(int part) {
  const Mixtures own(part, part);
  ASSERT_GT(own.count(), 0);
  EXPECT_FALSE(isSeparator(own.record(0)));
  if (!DataTest::isRegistered(classNames(part - 1, part - 1)[0])) return;
  const Mixtures both(part - 1, part);
  const long first = both.count() - own.count();
  ASSERT_GT(first, 0);
  expectOneGroup(both.record(first - 1), both.record(first));
}

/// The same, once the class before has landed whole (`recordsBefore`
/// records): a class landed only in part ends elsewhere, so until then the
/// class is only expected to open with a material.
inline void expectOpensWithTheGroupBeforeOnceWhole(int part, long recordsBefore) {
  if (DataTest::isRegistered(classNames(part - 1, part - 1)[0]) &&
      Mixtures(part - 1, part - 1).count() != recordsBefore) {
    const Mixtures own(part, part);
    ASSERT_GT(own.count(), 0);
    EXPECT_FALSE(isSeparator(own.record(0)));
    return;
  }
  expectOpensWithTheGroupBefore(part);
}

/// Expects the class `part` to end with a material, and, once the class
/// after it has landed, that class to open with a material of the same
/// group.
inline void expectEndsWithTheGroupAfter(int part) {
  const Mixtures own(part, part);
  ASSERT_GT(own.count(), 0);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
  if (!DataTest::isRegistered(classNames(part + 1, part + 1)[0])) return;
  const Mixtures both(part, part + 1);
  expectOneGroup(both.record(own.count() - 1), both.record(own.count()));
}

/// Expects none of the records listed to hold a liquid set of any of the
/// properties listed.
inline void expectNoSetsOf(const Mixtures& run, const std::vector<long>& uids, const std::vector<int>& properties) {
  for (long uid : uids)
    for (int p : properties) {
      EXPECT_EQ(nullptr, run.find(uid, p, LIQUID)) << uid << ", property " << p;
    }
}

/// Expects the property at T to run along the records listed
/// (expectRunsAlong) across the bound between the class `part - 1` and
/// the class `part`, once the class before has landed.
inline void expectRunsAlongFromTheClassBefore(int part, const std::vector<long>& uids, int property, double T,
                                              int direction) {
  if (!DataTest::isRegistered(classNames(part - 1, part - 1)[0])) return;
  expectRunsAlong(Mixtures(part - 1, part), uids, property, T, direction);
}

/// Expects every set of the run at phase 1 "liquid", phase-level, its
/// identifier built from the record's unique ID, the property, 1 and -1.
inline void expectLiquidIdentifiers(const Mixtures& run) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) {
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << ", property " << p);
      EXPECT_EQ(LIQUID, q);
      EXPECT_EQ(-1, r);
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|1|-1",
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
}

/// Expects the dL/L of each melt listed a cubic or a quartic, as listed,
/// with the mean coefficient and the coefficient quadratics
/// (expectExpansionDegrees).
inline void expectCubicsAndQuartics(const Mixtures& run, const std::vector<long>& cubic,
                                    const std::vector<long>& quartic) {
  std::map<long, int> degrees;
  for (long uid : cubic) degrees[uid] = 3;
  for (long uid : quartic) degrees[uid] = 4;
  expectExpansionDegrees(run, degrees);
}

/// How closely a class's expansion keeps to its density: dL/L to the
/// cube-root relation, the mean coefficient to dL/L / (T - x0) (relative)
/// and, times T - x0, to the cube-root relation, and a quartic dL/L's
/// coefficient to the quartic's derivative (1/K).
struct ExpansionBounds {
  double dll = 2e-7;
  double mean = 1.5e-4;
  double meanTimesSpan = 1e-6;
  double quarticSlope = 3e-8;
};

/// Expects the expansion of every melt of the run with a density as the
/// compilation computed it, with a cubic or a quartic dL/L as listed
/// (expectCubicsAndQuartics), within the bounds given, the mean
/// coefficient printed to its digits, and every pair an Arrhenius line.
inline void expectExpansionAsTheCompilationComputed(const Mixtures& run, const std::vector<long>& cubic,
                                                    const std::vector<long>& quartic, const ExpansionBounds& b = {}) {
  const std::vector<long> all = joined({quartic, cubic});
  expectExpansionWithinItsBounds(run, b.dll, b.mean);
  expectExpansionWithinComputedBounds(run, all, b.dll, b.meanTimesSpan);
  if (!quartic.empty()) expectCoefficientNearDerivative(run, quartic, b.quarticSlope);
  expectCubicsAndQuartics(run, cubic, quartic);
  expectMeanCoefficientDigits(run, all);
  expectPairFits(run, {});
}

// ---- The handbook lines of the molten salts ----

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MoltenSaltLine {
  const char* formula;
  double a, b;
};

/// The molten salts the audit of these melts compares with: LiNO3 1.78 g/cm3
/// at 536 K, NaNO3 1.90 at 583 K, KNO3 1.86 at 623 K, KF 1.91 at its
/// melting point (1131 K), NaF 1.95 at its own (1269 K), KI 2.45 at 954 K,
/// LiI 3.11 at 742 K, PbI2 5.66 at 700 K and RbI 2.90 at 915 K, each
/// falling as the handbooks have it.
inline const std::vector<MoltenSaltLine>& moltenSaltLines() {
  static const std::vector<MoltenSaltLine> lines = {
      {"LiNO3", 2.068, -5.46e-4}, {"NaNO3", 2.320, -7.15e-4},   {"KNO3", 2.315, -7.29e-4},
      {"KF", 2.6464, -6.515e-4},  {"NaF", 2.755, -6.36e-4},     {"KI", 3.3594, -9.432e-4},
      {"LiI", 3.7894, -9.17e-4},  {"PbI2", 6.7693, -1.5904e-3}, {"RbI", 3.9472, -1.1435e-3}};
  return lines;
}

/// The handbook density of a molten salt of moltenSaltLines at T.
inline double moltenSaltDensity(const std::string& formula, double T) {
  for (const MoltenSaltLine& l : moltenSaltLines())
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 0;
}

/// The cases of a handbook audit over the classes of these melts that have
/// landed, each with its record's name kept alive here; a case of a record
/// still to come is left out until it lands.
struct MeltAudit {
  Mixtures run;
  HandbookCheck::Family check;
  std::deque<std::string> names;
  std::vector<HandbookCheck::Case> cases;

  explicit MeltAudit(const std::vector<std::string>& classes)
      : run(classes), check(classes, 400, HandbookCheck::Family::BY_UNIQUE_ID) {}

  /// Expects every curve supplied here to stay positive over its range,
  /// the density, surface tension, resistivity and viscosity to fall with
  /// temperature, dL/L, both coefficients and the conductance to rise, and
  /// at least one such curve.
  void expectSuppliedCurvesRunAsAMeltsDo() const {
    check.expectNonNegative({RHO, MTE, CTE, ST, RES, SIGMA, VIS});
    for (int p : {RHO, ST, RES, VIS}) check.expectTrend(p, -1, 0, 1e9);
    for (int p : {DLL, MTE, CTE, SIGMA}) check.expectTrend(p, 1, 0, 1e9);
    int supplied = 0;
    check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                               [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
    EXPECT_GT(supplied, 0);
  }
  /// The record of the unique ID among the landed ones, or null.
  const Material* find(long uid) const {
    for (long i = 0; i < run.count(); ++i)
      if (run.record(i).getUniqueID() == uid) return &run.record(i);
    return nullptr;
  }
  /// The density at both ends of its range against the molten salt named.
  void densityAgainstMelt(long uid, const std::string& melt, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, moltenSaltDensity(melt, T), tolerance});
  }
  /// A property at both ends of its range against the mean of the two
  /// molten salts' values (`first`, `second`, storage unit) weighted by
  /// their mole fractions.
  void againstMoleFractionMean(long uid, int property, double first, double second, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const double x = saltsOf(names.back()).at(0).molPercent / 100;
    const BlockOfData& d = run.at(uid, property, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, x * first + (1 - x) * second, tolerance});
  }
  /// The density at both ends of its range against the mean of the two
  /// molten salts' densities there, weighted by their mole fractions.
  void densityAgainstMeltMean(long uid, const std::string& first, const std::string& second, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const double x = saltsOf(names.back()).at(0).molPercent / 100;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T,
                       x * moltenSaltDensity(first, T) + (1 - x) * moltenSaltDensity(second, T), tolerance});
  }
  /// One value of a property at T (storage unit).
  void valueOf(long uid, int property, double T, double value, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, value, tolerance});
  }
};

// ---- The 1981 compilation's densities of the potassium nitrite melts ----

/// Expects the density of each listed melt to be the 1981 compilation's,
/// its four sets (density, dL/L, mean coefficient and coefficient) citing
/// it with its version code, the densities sharing one note of their own
/// (the method), dL/L and the mean coefficient referred to the lower end
/// of the range and the others to none; every text printed to ten digits,
/// the dL/L a cubic within 4e-7 of the cube-root relation (the 320 K of the
/// widest ranges) and the mean
/// coefficient, times T - x0, within 1e-6 of it and within 1e-4 of dL/L /
/// (T - x0) (relative; the compilation's own fit of the mean coefficient
/// keeps within 7.5e-5 of it), at x0 of the coefficient there, the mean's
/// limit.
inline void expectDensitiesOfThe1981Compilation(const Mixtures& run, const std::vector<long>& uids) {
  ASSERT_FALSE(uids.empty());
  const std::string note = str(run.at(uids[0], RHO, LIQUID).getNote());
  EXPECT_NE("", note);
  EXPECT_NE(estimated(), note);
  std::map<long, int> tenDigits;
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    tenDigits[uid] = 9;
    EXPECT_EQ(note, str(run.at(uid, RHO, LIQUID).getNote()));
    const double x0 = low(run.at(uid, RHO, LIQUID));
    for (int p : {RHO, DLL, MTE, CTE}) {
      const BlockOfData& d = run.at(uid, p, LIQUID);
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d.getReference())) << "property " << p;
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << "property " << p;
      EXPECT_EQ(p == DLL || p == MTE ? x0 : 0.0, d.getRefTemperatureK()) << "property " << p;
      EXPECT_EQ(9, decimalsOf(str(d.getEquation(0)))) << "property " << p << ": " << str(d.getEquation(0));
    }
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x1 = high(dll);
    EXPECT_NEAR(valueAt(cte, CTE, x0), valueAt(mte, MTE, x0), 1e-4 * valueAt(cte, CTE, x0));
    for (int k = 1; k <= 30; ++k) {
      const double T = x0 + (x1 - x0) * k / 30;
      const double mean = valueAt(dll, DLL, T) / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), 1e-4 * mean) << T << " K";
    }
  }
  expectCubicsAndQuartics(run, uids, {});
  expectExpansionWithinComputedBounds(run, uids, 4e-7, 1e-6);
}

/// Expects the one melt listed to melt at `celsius` (stored in kelvin) and
/// to be noted as close to the eutectic composition, no more; every other
/// record of the run carries no melting point and no note.
inline void expectCloseToTheEutecticComposition(const Mixtures& run, long uid, double celsius) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    SCOPED_TRACE(m.getUniqueID());
    const bool near = m.getUniqueID() == uid;
    EXPECT_NEAR(near ? celsius + 273.15 : 0.0, m.getTmp(), 1e-9);
    EXPECT_EQ(near ? closeToEutecticNote() : "", str(m.getMaterialNote()));
  }
}

/// Expects the composition of each melt listed to end in the atom per cent
/// of exactly the atoms given per 100 mol of mixture (each amount over
/// their sum, to the two decimals printed).
inline void expectAtomsPer100Mol(const Mixtures& run, const std::map<long, std::map<std::string, double>>& atoms) {
  for (const auto& a : atoms) {
    SCOPED_TRACE(a.first);
    const std::string composition = str(run.byId(a.first).getComposition());
    const std::map<std::string, double> printed = listBefore(composition, " (at %)");
    ASSERT_EQ(a.second.size(), printed.size()) << composition;
    double total = 0;
    for (const auto& e : a.second) total += e.second;
    for (const auto& e : a.second) {
      ASSERT_EQ(1u, printed.count(e.first)) << e.first << " in " << composition;
      EXPECT_NEAR(100 * e.second / total, printed.at(e.first), 0.006) << e.first;
    }
  }
}

}  // namespace SaltMix2P200Test

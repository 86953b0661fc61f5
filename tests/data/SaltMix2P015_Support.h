// The silver nitrate mixtures from zDefine2SaltMixP015 on, for their tests:
// what each record holds in one short signature, the notes of the sets
// estimated from neighbouring melts, the pairs measured on a neighbouring
// melt, the expansion curves against the density they were computed from,
// and what a separator between two groups names.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/FormattedEquation.h"
#include "data/SaltMix2P003_Support.h"

namespace SaltMix2P015Test {

using namespace SaltMix2P003Test;

inline const std::string& estimated() {
  static const std::string s = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  return s;
}

/// What a record holds: "D" density with its three expansion curves, "S"
/// surface tension, "P" the resistivity and conductivity pair, "V"
/// viscosity, in that order; "-" for a separator.
inline std::string holds(const Material& m) {
  if (isSeparator(m)) return "-";
  std::string s;
  if (DataTest::dataSet(m, RHO, LIQUID)) s += "D";
  if (DataTest::dataSet(m, ST, LIQUID)) s += "S";
  if (DataTest::dataSet(m, RES, LIQUID)) s += "P";
  if (DataTest::dataSet(m, VIS, LIQUID)) s += "V";
  return s;
}

/// Expects the records of a run to hold, in order, what the table says.
inline void expectHolds(const Mixtures& run, const std::vector<std::string>& table) {
  ASSERT_EQ((long)table.size(), run.count());
  for (long i = 0; i < run.count(); ++i)
    EXPECT_EQ(table[(size_t)i], holds(run.record(i))) << "record " << i << ", " << run.record(i).getUniqueID();
}

/// The second salt of a mixture record ("KNO3" for "x AgNO3 - y KNO3").
inline std::string secondSalt(const Material& m) {
  const std::vector<Salt> salts = saltsOf(str(m.getFullName()), true);
  return salts.size() == 2 ? salts[1].formula : "";
}

inline double silverNitrate(const Material& m) { return saltsOf(str(m.getFullName())).at(0).molPercent; }

/// Expects the sets of one property (for the pair, its base note) to be
/// noted as estimated from neighbouring melts on exactly the records
/// listed and to have no note elsewhere; pairs measured on a neighbouring
/// melt are left to expectMeasuredPairs.
inline void expectEstimated(const Mixtures& run, int property, const std::set<long>& listed) {
  std::set<long> seen;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = DataTest::dataSet(m, property, LIQUID);
    if (isSeparator(m) || !d) continue;
    const long uid = m.getUniqueID();
    const std::string note = str(d->getNote());
    if (property == SIGMA && note.rfind("data for ", 0) == 0) continue;
    EXPECT_EQ(listed.count(uid) ? estimated() : "", note) << uid << ", property " << property;
    seen.insert(uid);
  }
  for (long uid : listed) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no property " << property;
}

/// Expects the pairs of the records listed (unique ID, mol % AgNO3 of the
/// melt measured) to carry that melt's composition and name it in their
/// notes, and every other set of the run to carry no composition; each
/// record keeps the composition of its own name.
inline void expectMeasuredPairs(const Mixtures& run, const std::map<long, double>& measured) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const auto it = measured.find(uid);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      if (it == measured.end() || (p != RES && p != SIGMA)) {
        EXPECT_EQ("", str(d.getComposition())) << "property " << p;
        return;
      }
      expectMeasuredOnNeighbour(m, d);
      const std::string tested = str(d.getNote()).substr(9);
      EXPECT_NEAR(it->second, saltsOf(tested).at(0).molPercent, 1e-9) << tested;
      EXPECT_EQ(secondSalt(m), saltsOf(tested).at(1).formula) << tested;
    });
    if (it != measured.end()) {
      EXPECT_NE(nullptr, DataTest::dataSet(m, SIGMA, LIQUID));
    }
  }
}

/// The coefficients of a polynomial text by power of x.
inline std::map<int, double> powerTerms(const FXString& text) {
  FormattedEquation eq;
  eq.setUserMatEquationString(text, EquationTypeEnums::POLYNOMINAL);
  double c[7] = {0, 0, 0, 0, 0, 0, 0};
  std::map<int, double> terms;
  EXPECT_TRUE(eq.getUserMatEquationCoefficients(c, false)) << text.text();
  const int n = eq.getNumTerms();
  for (int i = 0; i < n; ++i) terms[eq.getPowerOfX(n - 1 - i)] += c[i];
  return terms;
}

/// Expects the expansion curves of a record to be those the compilation
/// computed from its density: dL/L 0 at the reference temperature (within
/// `atReference`) and within `spread` (6.3e-5) of its top value from
/// (rho(x0) / rho)^(1/3) - 1, the mean coefficient within `meanSpread`
/// (2.1e-4) of that expression over (T - x0), the coefficient within 0.7 %
/// of its derivative and, unless `printedApart`, the dL/L's derivative term
/// by term to the printed digits.
inline void expectExpansionAsComputed(const Material& m, bool printedApart, double atReference = 1e-10,
                                      double spread = 6.3e-5, double meanSpread = 2.1e-4) {
  const BlockOfData* rho = DataTest::dataSet(m, RHO, LIQUID);
  if (!rho) return;
  SCOPED_TRACE(m.getUniqueID());
  const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, LIQUID);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, LIQUID);
  ASSERT_TRUE(dll && mte && cte);
  const double x0 = low(*rho), x1 = high(*rho), rho0 = valueAt(*rho, RHO, x0);
  const double a = powerTerms(rho->getEquation(0))[1];
  auto expansion = [&](double T) { return std::cbrt(rho0 / valueAt(*rho, RHO, T)) - 1; };
  EXPECT_EQ(x0, dll->getRefTemperatureK());
  EXPECT_EQ(x0, mte->getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, x0), atReference);
  for (int k = 1; k <= 40; ++k) {
    const double T = x0 + (x1 - x0) * k / 40;
    EXPECT_NEAR(expansion(T), valueAt(*dll, DLL, T), spread * expansion(x1)) << T << " K";
    const double mean = expansion(T) / (T - x0);
    EXPECT_NEAR(mean, valueAt(*mte, MTE, T), meanSpread * mean) << T << " K";
    const double slope = -a / 3 * std::cbrt(rho0) * std::pow(valueAt(*rho, RHO, T), -4.0 / 3);
    EXPECT_NEAR(slope, valueAt(*cte, CTE, T), 0.007 * slope) << T << " K";
  }
  if (printedApart) return;
  std::map<int, double> derivative;
  for (const auto& t : powerTerms(dll->getEquation(0)))
    if (t.first > 0) derivative[t.first - 1] = t.first * t.second;
  const std::map<int, double> printed = powerTerms(cte->getEquation(0));
  ASSERT_EQ(derivative.size(), printed.size());
  for (const auto& t : derivative) {
    ASSERT_EQ(1u, printed.count(t.first)) << "power " << t.first;
    EXPECT_NEAR(t.second, printed.at(t.first), 5e-7 * std::fabs(t.second)) << "power " << t.first;
  }
}

/// Expects every separator of a run to name silver nitrate, the second
/// salts of the records on both sides and every element of the group that
/// follows it but those its source leaves out (`leftOut`).
inline void expectSeparatorsNameTheirGroups(const Mixtures& run, const std::set<std::string>& leftOut = {}) {
  for (long i = 1; i + 1 < run.count(); ++i) {
    if (!isSeparator(run.record(i))) continue;
    std::istringstream in(str(run.record(i).getElementFamily()));
    std::set<std::string> named;
    for (std::string w; in >> w;) named.insert(w);
    SCOPED_TRACE(str(run.record(i).getElementFamily()));
    EXPECT_EQ(1u, named.count("AgNO3"));
    EXPECT_EQ(1u, named.count(secondSalt(run.record(i - 1))));
    EXPECT_EQ(1u, named.count(secondSalt(run.record(i + 1))));
    std::istringstream next(str(run.record(i + 1).getElementFamily()));
    std::string tag;
    next >> tag;
    for (std::string symbol; next >> symbol;)
      if (!leftOut.count(symbol)) EXPECT_EQ(1u, named.count(symbol)) << symbol;
  }
}

/// The checks every class of these mixtures shares: its separators, each
/// record's expansion against its density (`printedApart` the records whose
/// printed coefficient is not the dL/L's derivative term by term;
/// `leftOut` the elements a separator's source leaves out).
inline void expectClassInvariants(const Mixtures& run, const std::set<long>& printedApart = {},
                                  const std::set<std::string>& leftOut = {}) {
  expectSeparatorsNameTheirGroups(run, leftOut);
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m)) expectExpansionAsComputed(m, printedApart.count(m.getUniqueID()) > 0);
  }
}

}  // namespace SaltMix2P015Test

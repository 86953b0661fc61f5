// The organic mixtures from zDefineOrganicHydrocarbonMixesP56 on, for their
// tests: the classes loaded together for the handbook checks, and the gas
// mixtures of the three methylamines (zDefineOrganicHydrocarbonMixesP56):
// their records, the compositions under their labels, the layout of their
// straight lines and the mixing rules of dilute gases that mix the pure
// amines.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/References.h"

namespace OrganicHydrocarbonMixesTest {
namespace FromP56 {

/// The first and the last class of the line.
constexpr int FIRST = 56;
constexpr int LAST = 59;

/// The line's classes that have landed, loaded together at index 200 with
/// the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    int end = FIRST;
    while (end < LAST && DataTest::isRegistered(classNames(end + 1, end + 1)[0])) ++end;
    f.reset(new HandbookCheck::Family(classNames(FIRST, end), 200, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// The label of a mixture printed from its format and amounts.
inline std::string printed(const char* format, double a, double b) {
  FXString s;
  s.format(format, a, b);
  return ElementTest::str(s);
}

/// The composition text the builder makes of a mixture label.
inline std::string compositionOfLabel(const std::string& label) {
  return ElementTest::str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), label.c_str()));
}

}  // namespace FromP56
}  // namespace OrganicHydrocarbonMixesTest

// The methylamine gases (zDefineOrganicHydrocarbonMixesP56): a separator,
// three two-component series of five compositions and one three-component
// series of six.
namespace OrganicHydrocarbonMixesTest {
namespace Methylamines {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The one phase of these records: the gas.
constexpr int GAS = 2;

/// The three amines: methylamine, dimethylamine, trimethylamine.
enum Amine { MA, DMA, TMA };
constexpr const char* FORMULA[] = {"CC(CH5N)CC", "CC(C2H7N)CC", "CC(C3H9N)CC"};
/// Molar masses, g/mol.
constexpr double MOLAR_MASS[] = {31.057, 45.084, 59.111};

/// A two-component series: first component A (the last orientation, pure),
/// second B (orientation 0, pure), mixtures of 25, 50 and 75 mol % A.
struct Pair {
  long uid;
  Amine a, b;
  const char* format;
};
const Pair PAIRS[] = {
    {17829, MA, DMA, "%.0lf CC(CH5N)CC, %.0lf CC(C2H7N)CC (mol %%)"},
    {17830, MA, TMA, "%.0lf CC(CH5N)CC, %.0lf CC(C3H9N)CC (mol %%)"},
    {17831, DMA, TMA, "%.0lf CC(C2H7N)CC, %.0lf CC(C3H9N)CC (mol %%)"},
};
constexpr int PAIR_COMPOSITIONS = 5;
constexpr double PAIR_MOL_PCT_A[] = {0, 25, 50, 75, 100};

/// The three-component series: mol % of methylamine and dimethylamine per
/// orientation, trimethylamine the balance.
constexpr long TERNARY = 17832;
constexpr int TERNARY_COMPOSITIONS = 6;
constexpr double TERNARY_MOL_PCT[][2] = {{33, 33}, {17, 33}, {33, 17}, {17, 50}, {33, 50}, {50, 33}};

/// The temperature ranges (K): thermal conductivity, viscosity, and the
/// thermal conductivity of the three-component series.
constexpr double T0 = 293, TC_T1 = 510, VISCO_T1 = 498.16, TERNARY_T1 = 310;

/// The label of orientation `o` of a two-component series.
inline std::string pairLabel(const Pair& s, int o) {
  if (o == 0) return FORMULA[s.b];
  if (o == PAIR_COMPOSITIONS - 1) return FORMULA[s.a];
  return FromP56::printed(s.format, PAIR_MOL_PCT_A[o], 100 - PAIR_MOL_PCT_A[o]);
}

/// The mol % of amine `i` at orientation `o` of a two-component series.
inline double pairMolPct(const Pair& s, int o, int i) {
  return (i == s.a ? PAIR_MOL_PCT_A[o] : 0) + (i == s.b ? 100 - PAIR_MOL_PCT_A[o] : 0);
}

/// The pure amines' lines as their series hold them (orientation 0 of
/// 17829 for dimethylamine, 17830 for trimethylamine, orientation 4 of
/// 17829 for methylamine).
template <class Run>
inline const BlockOfData& pure(const Run& run, Amine i, int property) {
  if (i == MA) return run.at(17829, property, GAS, PAIR_COMPOSITIONS - 1);
  return run.at(i == DMA ? 17829 : 17830, property, GAS, 0);
}

/// Wilke's interaction factor of gases i and j from their viscosities and
/// molar masses.
inline double wilkePhi(double mui, double muj, double Mi, double Mj) {
  const double r = 1 + std::sqrt(mui / muj) * std::pow(Mj / Mi, 0.25);
  return r * r / std::sqrt(8 * (1 + Mi / Mj));
}

/// A property of the dilute gas mixture of mole fractions x at T from the
/// pure amines' lines: Wilke's rule for the viscosity, the Wassiljewa form
/// with the Mason-Saxena factors of the same viscosities for the thermal
/// conductivity.
template <class Run>
inline double mixingRule(const Run& run, int property, const double (&x)[3], double T) {
  double mu[3], v[3];
  for (int i = 0; i < 3; ++i) {
    mu[i] = valueAt(pure(run, (Amine)i, P::VISCOSITY), P::VISCOSITY, T);
    v[i] = valueAt(pure(run, (Amine)i, property), property, T);
  }
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    if (x[i] <= 0) continue;
    double d = 0;
    for (int j = 0; j < 3; ++j) d += x[j] * wilkePhi(mu[i], mu[j], MOLAR_MASS[i], MOLAR_MASS[j]);
    sum += x[i] * v[i] / d;
  }
  return sum;
}

/// Expects a data set of these records: a straight line from 293 K to
/// `high`, the gas's label and composition given, reference temperature 0,
/// the 1973 article and version 990.
inline void expectGasLine(const BlockOfData& d, double high, const std::string& compo) {
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(0, (int)d.getEquationType());
  EXPECT_DOUBLE_EQ(T0, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
  EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
  EXPECT_EQ(compo, str(d.getComposition()));
  EXPECT_EQ(str(References::BCSJ_1973), str(d.getReference()));
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  const std::string eq = str(d.getEquation(0));
  EXPECT_NE(std::string::npos, eq.find("x ")) << eq;
  EXPECT_EQ(std::string::npos, eq.find("x2")) << eq;
}

/// Whether `text` ends with `tail`.
inline bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace Methylamines
}  // namespace OrganicHydrocarbonMixesTest

// The organic mixtures from zDefineOrganicHydrocarbonMixesP56 on, for their
// tests: the classes loaded together for the handbook checks; the gas
// mixtures of the three methylamines (zDefineOrganicHydrocarbonMixesP56):
// their records, the compositions under their labels, the layout of their
// straight lines and the mixing rules of dilute gases that mix the pure
// amines; and the liquid mixtures of ethyl benzoate with hydrocarbons
// (zDefineOrganicHydrocarbonMixesP57 on): their six curves per
// composition, the expansion each density gives and the ideal mixture of
// the pure liquids.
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
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

namespace OrganicHydrocarbonMixesTest {
namespace FromP56 {

/// The first and the last class of the line.
constexpr int FIRST = 56;
constexpr int LAST = 59;

/// The line's classes that have landed, loaded together in room for 200 records with
/// the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 200);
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

// The liquid mixtures of ethyl benzoate with the hydrocarbons of the 2012
// study (zDefineOrganicHydrocarbonMixesP57 on): one record per pair, the
// pure hydrocarbon at orientation 0, pure ethyl benzoate at 10, and per
// composition six curves (density, dL/L, CTE, MTE, bulk modulus,
// viscosity) with their layout and the relations between them.
namespace OrganicHydrocarbonMixesTest {
namespace EthylBenzoate {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The one phase of these records: the liquid.
constexpr int LIQUID = 1;
constexpr int COMPOSITIONS = 11;
/// The range of the study's curves (K).
constexpr double T0 = 293, T1 = 313.16;

/// The six curves of a composition in their stored order.
const std::vector<int> SIX = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::BULK_MODULUS, P::VISCOSITY};

/// A series: its record, the hydrocarbon's formula and the label format,
/// the mole fractions of ethyl benzoate of its nine mixtures and the molar
/// mass of the hydrocarbon (g/mol).
struct Series {
  long uid;
  const char* hydrocarbon;
  const char* format;
  std::vector<double> x;
  double molarMass;
};
constexpr const char* ETHYL_BENZOATE = "CC(C9H10O2)CC";
constexpr double ETHYL_BENZOATE_MOLAR_MASS = 150.174;

/// The label of orientation `o`: the hydrocarbon's formula at 0, ethyl
/// benzoate's at 10, between them the whole mol % printed from the mole
/// fraction.
inline std::string label(const Series& s, int o) {
  if (o == 0) return s.hydrocarbon;
  if (o == COMPOSITIONS - 1) return ETHYL_BENZOATE;
  return FromP56::printed(s.format, 100 * s.x[o - 1], 100 * (1 - s.x[o - 1]));
}

/// The mole fraction of ethyl benzoate at orientation `o`.
inline double molFraction(const Series& s, int o) {
  return o == 0 ? 0 : o == COMPOSITIONS - 1 ? 1 : s.x[o - 1];
}

/// Expects a series record to hold its six curves at each of the eleven
/// compositions of the liquid and nothing else: no single value, no
/// phase-level set, no composition, note or molecular weight of its own.
inline void expectSeriesSets(const Material& m) {
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(6 * COMPOSITIONS, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : SIX) {
    EXPECT_EQ(COMPOSITIONS, FeAlloysTest::countSets(m, p).curves) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, -1)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, COMPOSITIONS)) << p;
  }
}

/// Expects the six curves of a composition of the study (orientations 1 to
/// 10) to carry its label and composition, one segment from 293 K to
/// 313.16 K, the reference temperature 293 K for dL/L and MTE (0
/// otherwise), the Arrhenius form for the viscosity only, the 2012 study,
/// the extrapolation note (then `pressure`, where given; the density's with
/// the pressure first where `pressureFirst`) and for the expansion the
/// density it comes from, and version 990.
template <class Run>
inline void expectStudyComposition(const Run& run, long uid, int o, const std::string& label,
                                   const std::string& compo, const std::string& pressure = "",
                                   bool pressureFirst = false) {
  const std::string extrapolated =
      str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + (pressure.empty() ? "" : ", " + pressure);
  const std::string densityNote =
      pressureFirst ? pressure + ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) : extrapolated;
  for (int p : SIX) {
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& d = run.at(uid, p, LIQUID, o);
    EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID, o));
    EXPECT_EQ(compo, str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(T0, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(T1, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(References::JSC_2012), str(d.getReference()));
    const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(expansion        ? extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)
              : p == P::DENSITY ? densityNote
                                : extrapolated,
              str(d.getNote()));
  }
}

/// Expects the expansion of composition `o` to follow its density over
/// `lo` to `hi`: dL/L zero at 293 K and (rho(293 K) / rho(T))^(1/3) - 1
/// within `dllTolerance`, the CTE its slope, the MTE dL/L / (T - 293 K) and
/// the CTE at 293 K, within `mteTolerance` (relative).
template <class Run>
inline void expectExpansionOfDensity(const Run& run, long uid, int o, double lo, double hi, double dllTolerance,
                                     double mteTolerance) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, o);
  const BlockOfData& dll = run.at(uid, P::DL_L, LIQUID, o);
  const BlockOfData& cte = run.at(uid, P::CTE, LIQUID, o);
  const BlockOfData& mte = run.at(uid, P::MTE, LIQUID, o);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-8);
  const double c293 = valueAt(cte, P::CTE, 293);
  EXPECT_NEAR(c293, valueAt(mte, P::MTE, 293), mteTolerance * c293);
  for (int k = 0; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20;
    if (std::fabs(T - 293) < 0.5) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, 293) / valueAt(rho, P::DENSITY, T)) - 1, d, dllTolerance);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), mteTolerance * d / (T - 293));
  }
}

/// Expects pure ethyl benzoate (orientation 10) of the record `uid` to be
/// that of the first series (17833): the same curves, notes and composition.
template <class Run, class First>
inline void expectEthylBenzoateAsInTheFirstSeries(const Run& run, long uid, const First& first) {
  for (int p : SIX) {
    const BlockOfData& here = run.at(uid, p, LIQUID, COMPOSITIONS - 1);
    const BlockOfData& there = first.at(17833, p, LIQUID, COMPOSITIONS - 1);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
}

/// A curve of the pure hydrocarbon (orientation 0): its property, range
/// (K), reference, note, fit type and version code.
struct PureCurve {
  int property;
  double lo, hi;
  std::string reference, note;
  int fit = 0;
  const char* version = "990";
};

/// Expects the pure hydrocarbon of a series to be labelled by its formula
/// alone and to hold the given curves, the dL/L and MTE about 293 K.
template <class Run>
inline void expectPureHydrocarbon(const Run& run, long uid, const char* formula, const std::vector<PureCurve>& curves) {
  for (const PureCurve& c : curves) {
    SCOPED_TRACE(testing::Message() << "property " << c.property);
    const BlockOfData& d = run.at(uid, c.property, LIQUID, 0);
    EXPECT_EQ(formula, run.orientationLabel(uid, c.property, LIQUID, 0));
    EXPECT_DOUBLE_EQ(c.lo, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(c.hi, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(c.reference, str(d.getReference()));
    EXPECT_EQ(c.note, str(d.getNote()));
    EXPECT_EQ(c.fit, (int)d.getEquationType());
    EXPECT_EQ(c.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(c.property == P::DL_L || c.property == P::MTE ? 293 : 0, d.getRefTemperatureK());
  }
}

/// The density of the ideal mixture (no volume of mixing) of ethyl benzoate
/// at mole fraction x with a hydrocarbon: molar masses in g/mol, densities
/// in g/cm^3.
inline double idealDensity(double x, double rhoEB, double mB, double rhoB) {
  const double m = x * ETHYL_BENZOATE_MOLAR_MASS + (1 - x) * mB;
  return m / (x * ETHYL_BENZOATE_MOLAR_MASS / rhoEB + (1 - x) * mB / rhoB);
}

/// The bulk modulus of the ideal mixture: the compressibilities added by
/// the volume fraction of the ideal mixture.
inline double idealBulkModulus(double x, double rhoEB, double kEB, double mB, double rhoB, double kB) {
  const double vEB = x * ETHYL_BENZOATE_MOLAR_MASS / rhoEB, vB = (1 - x) * mB / rhoB;
  const double phi = vEB / (vEB + vB);
  return 1 / (phi / kEB + (1 - phi) / kB);
}

/// Expects each mixture of a series at T: density and bulk modulus between
/// the pure liquids' and within `densityExcess` and `bulkExcess` (relative)
/// of their ideal mixture, the viscosity within `viscoExcess` of ln mixed by
/// mole fraction.
template <class Run>
inline void expectMixturesNearIdeal(const Run& run, const Series& s, double T, double densityExcess,
                                    double bulkExcess, double viscoExcess) {
  const auto at = [&](int p, int o) { return valueAt(run.at(s.uid, p, LIQUID, o), p, T); };
  const int last = COMPOSITIONS - 1;
  for (int o = 1; o < last; ++o) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << o << ", " << T << " K");
    const double x = molFraction(s, o);
    for (int p : {P::DENSITY, P::BULK_MODULUS}) {
      EXPECT_GT(at(p, o), at(p, 0)) << p;
      EXPECT_LT(at(p, o), at(p, last)) << p;
    }
    const double rho = idealDensity(x, at(P::DENSITY, last), s.molarMass, at(P::DENSITY, 0));
    EXPECT_NEAR(rho, at(P::DENSITY, o), densityExcess * rho);
    const double k = idealBulkModulus(x, at(P::DENSITY, last), at(P::BULK_MODULUS, last), s.molarMass,
                                      at(P::DENSITY, 0), at(P::BULK_MODULUS, 0));
    EXPECT_NEAR(k, at(P::BULK_MODULUS, o), bulkExcess * k);
    const double visco = std::exp(x * std::log(at(P::VISCOSITY, last)) + (1 - x) * std::log(at(P::VISCOSITY, 0)));
    EXPECT_NEAR(visco, at(P::VISCOSITY, o), viscoExcess * visco);
  }
}

}  // namespace EthylBenzoate
}  // namespace OrganicHydrocarbonMixesTest

// The circuit board substrate classes zDefineCircuitBoardsSubstratesP45
// onwards, for their tests: the run of a class, the family's record check
// (identity of the materials and separators, the sources and versions of
// every set), the expansion by board direction (the triple below the glass
// transition, the pair across it) and the permittivity and dissipation
// factor against frequency per tested construction with the average of all
// of them.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb45 {

// The family's names but its grade record: the line describes its records
// with a record of its own.
using CircuitBoardsTest::boardDirection;
using CircuitBoardsTest::classFamily;
using CircuitBoardsTest::classRun;
using CircuitBoardsTest::expectSetsCite;
using CircuitBoardsTest::P;
using CircuitBoardsTest::Run;
using CircuitBoardsTest::str;

constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

/// A record as its class appends it: unique ID (-1 for a separator), full
/// name, glass transition (K, 0 when not set), whether it has a material
/// note, and its curves and single values.
struct Record {
  long uid;
  const char* name;
  double tg;
  bool note;
  int curves, singles;
};

/// The family's record check: the run's records are the rows, in append
/// order, every record tagged "C", of no molecular weight or generic
/// polymer type; a separator is named as a break and holds nothing else
/// (no unique ID, other names, composition, note, glass transition or
/// data); a material has a composition text.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  ASSERT_EQ((long)N, run.end() - run.start());
  for (std::size_t i = 0; i < N; ++i) {
    const Record& want = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << want.name);
    const bool separator = want.uid == -1;
    EXPECT_EQ(want.uid, m.getUniqueID());
    EXPECT_EQ(separator ? std::string(Material::BREAK_STRING.text()) : std::string(want.name), str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(want.tg, m.getTg());
    EXPECT_EQ(want.note, !str(m.getMaterialNote()).empty());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(0, (int)m.getGenericPolymerType());
    const auto n = FeAlloysTest::countSets(m);
    EXPECT_EQ(want.curves, n.curves);
    EXPECT_EQ(want.singles, n.singles);
    if (separator) {
      EXPECT_EQ(0, DataTest::countDataSets(m));
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ("", str(m.getOtherNames()));
    } else {
      EXPECT_FALSE(str(m.getComposition()).empty());
    }
  }
}

/// Expects every data set of `uid` to cite `reference` under the default
/// version history, the surface resistivity under "992", and every
/// dielectric set to be a curve in frequency at 23 C; returns the number of
/// sets.
inline int expectSources(const Run& run, long uid, const FXString& reference) {
  return expectSetsCite(run, uid, reference, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), "992",
                        [](int p, int, int, const BlockOfData& d) {
                          if (p == DK || p == DF) {
                            EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
                            EXPECT_FALSE(d.isSinglePointData());
                          }
                        });
}

/// The note ending of dL/L and of the coefficient calculated from the mean
/// coefficient.
inline std::string fromMte() { return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()); }

/// Expects `uid`'s expansion at orientation `o` labelled `label` from `lo`
/// to `hi` K to be one mean coefficient `a`: dL/L (reference 293 K) the
/// line zero at 293 K of slope a, the mean coefficient (293 K) and the
/// coefficient (0 K) one constant text, the mean coefficient noted as
/// limited data of the direction and the other two noted the same and
/// calculated from it (the coefficient noted as the mean coefficient
/// where `cteFromMte` is false).
inline void expectExpansionTriple(const Run& run, long uid, int o, const std::string& label, double lo, double hi,
                                  double a, bool cteFromMte = true) {
  SCOPED_TRACE(testing::Message() << uid << " " << label);
  const std::string note = str(run.at(uid, P::MTE, 0, o).note);
  EXPECT_EQ(0u, note.find("limited data, " + label)) << note;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, o);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(label, run.orientationLabel(uid, p, 0, o)) << p;
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(lo, d.getTemperature(0)) << p;
    EXPECT_EQ(hi, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(0, d.getEquationType()) << p;
    EXPECT_EQ(p == P::MTE || (p == P::CTE && !cteFromMte) ? note : note + fromMte(), str(d.note)) << p;
  }
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
  for (double t : {lo, 293.0, hi}) {
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, t), 1e-9 * a) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-10) << t;
  }
}

/// Expects `uid`'s dL/L and mean coefficient at orientation `o` (-1 phase
/// level) across the glass transition at `tb` K, from `lo` to `hi` K, to
/// follow the mean coefficient `a1` below and the coefficient `a2` above
/// it: dL/L a line zero at 293 K to tb and a line of slope a2 on from the
/// same value; the mean coefficient a1 below and above it the
/// least-squares quadratic through the mean coefficient of that dL/L at
/// tb, tb + 5, ..., tb + 30 K, continuous at tb.
inline void expectTgPairValues(const Run& run, long uid, int o, double tb, double lo, double hi, double a1,
                               double a2) {
  SCOPED_TRACE(testing::Message() << uid << " across " << tb << " K");
  for (int p : {P::DL_L, P::MTE}) {
    const double below = run.value(uid, p, 0, o, tb * (1 - 1e-12)), above = run.value(uid, p, 0, o, tb * (1 + 1e-12));
    EXPECT_NEAR(below, above, 1e-7 * std::fabs(below)) << p;
  }
  const double b2 = a1 * (tb - 293) - a2 * tb;
  for (double t : {lo, 293.0, tb - 1}) {
    EXPECT_NEAR(a1 * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9) << t;
    EXPECT_NEAR(a1, run.value(uid, P::MTE, 0, o, t), 1e-9 * a1) << t;
  }
  for (double t : {tb + 1, hi}) EXPECT_NEAR(a2 * t + b2, run.value(uid, P::DL_L, 0, o, t), 1e-9) << t;
  // The least-squares quadratic through the mean coefficient above tb, in
  // t - tb for a well-conditioned system; its value at the points.
  double s[5] = {}, r[3] = {};
  std::vector<double> ts, ms;
  for (int k = 0; k <= 6; ++k) {
    const double t = tb + 5 * k, u = 5 * k, m = (a2 * t + b2) / (t - 293);
    ts.push_back(t);
    ms.push_back(m);
    for (int j = 0; j < 5; ++j) s[j] += std::pow(u, j);
    for (int j = 0; j < 3; ++j) r[j] += m * std::pow(u, j);
  }
  // Normal equations [s0 s1 s2; s1 s2 s3; s2 s3 s4] c = r, by Cramer's rule.
  const auto det = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  const double D = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
  const double c1 = det(s[0], r[0], s[2], s[1], r[1], s[3], s[2], r[2], s[4]) / D,
               c2 = det(s[0], s[1], r[0], s[1], s[2], r[1], s[2], s[3], r[2]) / D;
  // Continuous at tb: the stored quadratic is a1 + c1 u + c2 u^2, to the
  // printed precision of its coefficients (a few parts in 1e8 of a1).
  for (std::size_t k = 0; k < ts.size(); ++k) {
    const double u = ts[k] - tb;
    if (ts[k] > hi) continue;
    EXPECT_NEAR(a1 + c1 * u + c2 * u * u, run.value(uid, P::MTE, 0, o, ts[k]), 2e-7 * a1) << ts[k];
  }
}

/// Expects `uid`'s expansion at orientation `o` labelled `label` to cross
/// the glass transition at `tb` K, on (`lo`, `tb`, `hi`), the mean
/// coefficient `a1` below and the coefficient `a2` above it: dL/L a line
/// zero at 293 K to tb and a line of slope a2 on from the same value; the
/// mean coefficient a1 below and above it the least-squares quadratic
/// through the mean coefficient of that dL/L at tb, tb + 5, ..., tb + 30 K,
/// continuous at tb; the notes opened by limited data of the direction and
/// ended by the warning of the glass transition, dL/L's calculated from the
/// mean coefficient; no coefficient set.
inline void expectExpansionAcrossTg(const Run& run, long uid, int o, const std::string& label, double lo, double tb,
                                    double hi, double a1, double a2) {
  SCOPED_TRACE(testing::Message() << uid << " " << label);
  const std::string tg = str(ConstantsForPlasticsData::TG_WARNING), mte = str(run.at(uid, P::MTE, 0, o).note);
  EXPECT_EQ(0u, mte.find("limited data, " + label)) << mte;
  const std::string head = mte.size() > tg.size() + 2 ? mte.substr(0, mte.size() - tg.size() - 2) : mte;
  for (int p : {P::DL_L, P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0, o);
    EXPECT_EQ(label, run.orientationLabel(uid, p, 0, o)) << p;
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_EQ(lo, d.getTemperature(0)) << p;
    EXPECT_EQ(tb, d.getTemperature(1)) << p;
    EXPECT_EQ(hi, d.getTemperature(2)) << p;
    EXPECT_EQ(293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(head + (p == P::DL_L ? fromMte() : std::string()) + ", " + tg, str(d.note)) << p;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, o));
  expectTgPairValues(run, uid, o, tb, lo, hi, a1, a2);
}

/// One tested construction of a dielectric block: phase `q`, orientation
/// `o`, whether its note names the test methods, and the line of the
/// permittivity above 3.6666 GHz (its value `b` at 0 Hz) and of the
/// dissipation factor (`c`).
struct Sample {
  int q, o;
  bool methods;
  double b, c;
};

/// The test methods that end a sample's note.
inline std::string methods() { return ", IPC650(2.5.5.9)IPC650 and IPC-650 2.5.5.5"; }

/// The opening of a sample's orientation label.
inline std::string testedAt23() { return "tested at $$23C$$, "; }

/// Expects `uid`'s permittivity of the sample to be flat from 1 GHz to
/// 3.6666 GHz and on the line b - 3e-11 x from there to 10 GHz, and its
/// dissipation factor the line c + 2e-12 x to 2 GHz, flat c + 0.004 to
/// 8 GHz and the line c + 5e-13 x to 10 GHz, both continuous; both under
/// one phase label, labelled "tested at $$23C$$, " and the construction,
/// and noted by the phase label, the construction and (where the sheet
/// names them) the test methods.
inline void expectSample(const Run& run, long uid, const Sample& s) {
  SCOPED_TRACE(testing::Message() << uid << " sample " << s.q << "|" << s.o);
  const std::string phase = run.phaseLabel(uid, DK, s.q), label = run.orientationLabel(uid, DK, s.q, s.o);
  ASSERT_EQ(0u, label.find(testedAt23())) << label;
  const std::string construction = label.substr(testedAt23().size());
  EXPECT_FALSE(phase.empty());
  EXPECT_FALSE(construction.empty());
  const std::string note = phase + ", " + construction + (s.methods ? methods() : "");
  const std::vector<double> breaks[] = {{1e9, 3.6666e9, 1e10}, {1e9, 2e9, 8e9, 1e10}};
  const int props[] = {DK, DF};
  for (int k = 0; k < 2; ++k) {
    const int p = props[k];
    const BlockOfData& d = run.at(uid, p, s.q, s.o);
    EXPECT_EQ(phase, run.phaseLabel(uid, p, s.q)) << p;
    EXPECT_EQ(label, run.orientationLabel(uid, p, s.q, s.o)) << p;
    EXPECT_EQ(note, str(d.note)) << p;
    EXPECT_EQ(0, d.getEquationType()) << p;
    ASSERT_EQ((int)breaks[k].size() - 1, d.getNumOfEqu()) << p;
    for (std::size_t j = 0; j < breaks[k].size(); ++j) EXPECT_EQ(breaks[k][j], d.getTemperature((int)j)) << p;
  }
  const auto dk = [&](double x) { return run.value(uid, DK, s.q, s.o, x); };
  const auto df = [&](double x) { return run.value(uid, DF, s.q, s.o, x); };
  for (double x : {1e9, 2e9, 3.6666e9}) EXPECT_NEAR(s.b - 0.109998, dk(x), 1e-9) << x;
  for (double x : {5e9, 1e10}) EXPECT_NEAR(s.b - 3e-11 * x, dk(x), 1e-9) << x;
  EXPECT_NEAR(s.c + 0.002, df(1e9), 1e-11);
  for (double x : {2e9, 5e9, 8e9}) EXPECT_NEAR(s.c + 0.004, df(x), 1e-11) << x;
  EXPECT_NEAR(s.c + 0.005, df(1e10), 1e-11);
}

/// Expects the samples' sets to be all the orientation-level sets of `uid`'s
/// dielectric properties, and the phase-level set of each in `last`, the
/// phase after the samples', to be the average of all samples, each counted
/// once, noted as such with its spread; returns the two notes.
template <std::size_t N>
std::vector<std::string> expectSamplesAndAverage(const Run& run, long uid, const Sample (&samples)[N], int last) {
  SCOPED_TRACE(uid);
  double b = 0, c = 0;
  for (const Sample& s : samples) {
    expectSample(run, uid, s);
    b += s.b / N;
    c += s.c / N;
  }
  int sets[2] = {};
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData&) {
    if ((p == DK || p == DF) && o >= 0) ++sets[p == DF];
    if (p == DK || p == DF) { EXPECT_TRUE(o >= 0 || q == last) << p << "|" << q; }
  });
  EXPECT_EQ((int)N, sets[0]);
  EXPECT_EQ((int)N, sets[1]);
  std::vector<std::string> notes;
  const std::string spread = " spread in the data";
  const int props[] = {DK, DF};
  for (int k = 0; k < 2; ++k) {
    const BlockOfData& d = run.at(uid, props[k], last);
    const std::string phase = run.phaseLabel(uid, props[k], last), note = str(d.note);
    EXPECT_EQ(0u, phase.find("average of all"));
    EXPECT_EQ(0u, note.find(phase + ", +/- ")) << note;
    EXPECT_EQ(note.size() - spread.size(), note.rfind(spread)) << note;
    notes.push_back(note);
    EXPECT_EQ(nullptr, run.find(uid, props[k], last, 0));
    EXPECT_EQ(nullptr, run.find(uid, props[k], last + 1));
  }
  const auto dk = [&](double x) { return run.value(uid, DK, last, -1, x); };
  const auto df = [&](double x) { return run.value(uid, DF, last, -1, x); };
  EXPECT_NEAR(b - 0.109998, dk(1e9), 1e-8);
  EXPECT_NEAR(b - 0.109998, dk(3.6666e9), 1e-8);
  EXPECT_NEAR(b - 0.3, dk(1e10), 1e-8);
  EXPECT_NEAR(c + 0.002, df(1e9), 1e-10);
  EXPECT_NEAR(c + 0.004, df(5e9), 1e-10);
  EXPECT_NEAR(c + 0.005, df(1e10), 1e-10);
  return notes;
}

/// A sample set of a phase named by its test method and cloth style
/// ("IPC-650 <method>, cloth style ..."): the phase index `q` and the
/// orientation index `o`.
struct MethodSample {
  int q, o;
};

/// Expects `uid`'s set of property `p` of the sample to be labelled
/// "tested at $$23C$$, " and the construction, and noted by the cloth style
/// and construction, for IPC-650 2.5.5.9 the frequencies measured, and the
/// method in its markup; returns the method ("2.5.5.9").
inline std::string expectMethodSample(const Run& run, long uid, int p, const MethodSample& s) {
  SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << s.q << "|" << s.o);
  const std::string phase = run.phaseLabel(uid, p, s.q), label = run.orientationLabel(uid, p, s.q, s.o);
  const std::string head = "IPC-650 ";
  EXPECT_EQ(0u, phase.find(head)) << phase;
  EXPECT_EQ(0u, label.find(testedAt23())) << label;
  const std::size_t comma = phase.find(", ");
  if (comma == std::string::npos) {
    ADD_FAILURE() << phase;
    return "";
  }
  const std::string method = phase.substr(head.size(), comma - head.size()), style = phase.substr(comma + 2);
  EXPECT_EQ(0u, style.find("cloth style ")) << style;
  const std::string measured =
      method == "2.5.5.9" ? ", " + str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz")) : std::string();
  EXPECT_EQ(style + ", " + label.substr(testedAt23().size()) + measured + ", IPC650(" + method + ")IPC650",
            str(run.at(uid, p, s.q, s.o).note));
  return method;
}

/// Expects `uid`'s phase-level set of property `p` in phase `q` to give at
/// each of `xs` the mean of the samples' values there, to `tolerance`.
inline void expectMeanOf(const Run& run, long uid, int p, int q, const std::vector<MethodSample>& samples,
                         const std::vector<double>& xs, double tolerance) {
  SCOPED_TRACE(testing::Message() << uid << " average " << p << "|" << q);
  EXPECT_EQ(nullptr, run.find(uid, p, q, 0));
  for (double x : xs) {
    double mean = 0;
    for (const MethodSample& s : samples) mean += run.value(uid, p, s.q, s.o, x) / samples.size();
    EXPECT_NEAR(mean, run.value(uid, p, q, -1, x), tolerance) << x;
  }
}

/// The least-squares polynomial of `degree` through the points (x, y),
/// its coefficients from the constant up, by the normal equations; x
/// should be scaled to order one by the caller.
inline std::vector<double> leastSquares(const std::vector<double>& x, const std::vector<double>& y, int degree) {
  const int n = degree + 1;
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
  for (std::size_t k = 0; k < x.size(); ++k)
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) a[i][j] += std::pow(x[k], i + j);
      a[i][n] += y[k] * std::pow(x[k], i);
    }
  for (int i = 0; i < n; ++i)
    for (int r = i + 1; r < n; ++r) {
      const double f = a[r][i] / a[i][i];
      for (int j = i; j <= n; ++j) a[r][j] -= f * a[i][j];
    }
  std::vector<double> c(n);
  for (int i = n - 1; i >= 0; --i) {
    double v = a[i][n];
    for (int j = i + 1; j < n; ++j) v -= a[i][j] * c[j];
    c[i] = v / a[i][i];
  }
  return c;
}

/// The value at x of a polynomial given by its coefficients from the
/// constant up.
inline double polynomialAt(const std::vector<double>& c, double x) {
  double v = 0;
  for (std::size_t i = c.size(); i-- > 0;) v = v * x + c[i];
  return v;
}

/// The markup of a test standard named in a phase label: "IPC-TM-650
/// 2.4.4" gives "IPC650(2.4.4)IPC650", "ASTM D790" "ASTM(D790)ASTM".
inline std::string standardMarkup(const std::string& standard) {
  const std::string ipc = "IPC-TM-650 ", astm = "ASTM ";
  if (standard.find(ipc) == 0) return "IPC650(" + standard.substr(ipc.size()) + ")IPC650";
  if (standard.find(astm) == 0) return "ASTM(" + standard.substr(astm.size()) + ")ASTM";
  ADD_FAILURE() << "no standard: " << standard;
  return standard;
}

/// Expects `uid`'s single values of property `p` along (orientation 0,
/// `along`) and across (1, `across`) the machine direction, in the phase
/// named by the test standard, each noted by its direction and the
/// standard's markup.
inline void expectMachineDirections(const Run& run, long uid, int p, double along, double across) {
  const char* const directions[] = {"machine direction", "cross-machine direction"};
  const double values[] = {along, across};
  for (int o : {0, 1}) {
    SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << o);
    const BlockOfData& d = run.at(uid, p, 0, o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(directions[o], run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ(std::string(directions[o]) + ", " + standardMarkup(run.phaseLabel(uid, p, 0)), str(d.note));
    EXPECT_EQ(values[o], run.value(uid, p, 0, o, 293.15));
  }
  EXPECT_EQ(nullptr, run.find(uid, p, 0, 2));
}

/// Expects `uid`'s specific heat to be the sheet's `cp` J/(g K) in
/// cal/(g K) (to the nine digits a single value's text holds) and its
/// through-thickness diffusivity k / (rho c) of its through-thickness
/// conductivity, the sheet's density `rho` and `cp`, to five significant
/// digits.
inline void expectDiffusivity(const Run& run, long uid, double rho, double cp) {
  SCOPED_TRACE(uid);
  EXPECT_NEAR(cp * ConstantsForSinglePointData::JOULES_TO_CALS, run.value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_EQ("Z-direction", run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("Z-direction", run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
  const double k = run.value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15), dif = k / (rho * cp),
               scale = std::pow(10.0, 4 - (int)std::floor(std::log10(dif)));
  EXPECT_NEAR(std::round(dif * scale) / scale, run.value(uid, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15), 1e-12);
}

/// The density `rho` at 293 K of `uid` grown along its three dL/L curves
/// (orientations 0 to 2) to `t` K.
inline double densityAlongExpansion(const Run& run, long uid, double rho, double t) {
  double grown = 1;
  for (int o = 0; o < 3; ++o) grown *= 1 + run.value(uid, P::DL_L, 0, o, t);
  return rho / grown;
}

/// Expects `uid`'s density curve to be the least-squares quadratic through
/// the density `rho` at 293 K grown along its three expansions at `temps`,
/// to the printed precision, and `rho` at 293 K to 1e-4.
inline void expectDensityFitToExpansion(const Run& run, long uid, double rho, const std::vector<double>& temps) {
  SCOPED_TRACE(uid);
  std::vector<double> x, y;
  for (double t : temps) {
    x.push_back(t / 100);
    y.push_back(densityAlongExpansion(run, uid, rho, t));
  }
  const std::vector<double> q = leastSquares(x, y, 2);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int k = 0; k <= 4; ++k) {
    const double t = lo + (hi - lo) * k / 4;
    EXPECT_NEAR(polynomialAt(q, t / 100), run.value(uid, P::DENSITY, 0, -1, t), 1e-8) << t;
  }
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 1e-4);
}

/// The sheet of a Rogers AD or CLTE laminate: its density `rho` (g/cm3)
/// and specific heat `cp` (J/(g K)) at 293 K, the lower end `lo` (K) of its
/// expansion to 561 K, the surface and volume resistivities, the flexural
/// and tensile strengths and flexural moduli along and across the machine
/// direction, and the mean coefficients along X, Y and Z.
struct AdSheet {
  long uid;
  double rho, cp, lo, surface, volume, fs[2], ts[2], fm[2], a[3];
};

/// Expects the sheet's values by standard and direction (the strengths to
/// ASTM D790 and D3039), the resistivity pair at "C-96/35/90", the
/// surface resistivity noted by its conditioning, the diffusivity and
/// density from the sheet's values and the expansion triples from lo to
/// 561 K.
inline void expectAdSheet(const Run& run, const AdSheet& l) {
  SCOPED_TRACE(l.uid);
  expectMachineDirections(run, l.uid, P::FLEXURAL_STRENGTH, l.fs[0], l.fs[1]);
  expectMachineDirections(run, l.uid, P::ULTIMATE_TENSILE_STRENGTH, l.ts[0], l.ts[1]);
  expectMachineDirections(run, l.uid, P::FLEXURAL_MODULUS, l.fm[0], l.fm[1]);
  EXPECT_EQ("ASTM D790", run.phaseLabel(l.uid, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("ASTM D3039", run.phaseLabel(l.uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  PolymerGradesTest::expectResistivityPairOf(run, l.uid, l.volume, 0);
  EXPECT_EQ("C-96/35/90", run.orientationLabel(l.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  const BlockOfData& sr = run.at(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(run.phaseLabel(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0), str(sr.note));
  EXPECT_EQ(l.surface, run.value(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectDiffusivity(run, l.uid, l.rho, l.cp);
  for (int o = 0; o < 3; ++o) expectExpansionTriple(run, l.uid, o, boardDirection(o), l.lo, 561, l.a[o]);
  expectDensityFitToExpansion(run, l.uid, l.rho, {l.lo, 283, 293, 561});
}

/// Expects `uid`'s volume resistivity and its conductivity under the two
/// conditionings "C-96/35/90" and "E24/125" (orientations 0 and 1 of the
/// solid phase) to be `volume`, each pass of the pair writing both, noted
/// by the conditioning spelled out and IPC-650 2.5.17.1.
inline void expectTwoConditionings(const Run& run, long uid, const double (&volume)[2]) {
  const char* const conditions[] = {"C-96/35/90", "E24/125"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(testing::Message() << uid << " " << conditions[k]);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(conditions[k], run.orientationLabel(uid, p, 0, k)) << p;
    }
    const std::string note = str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, k).note), ipc = "IPC650(2.5.17.1)IPC650";
    EXPECT_EQ(note.size() - ipc.size(), note.rfind(ipc)) << note;
    PolymerGradesTest::expectResistivityPairOf(run, uid, volume[k], k);
  }
  EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_RESISTIVITY, 0, 2));
  EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_RESISTIVITY, 1));
}

/// Expects `uid`'s curve of property `p` at phase `q`, orientation `o`
/// (-1 phase level) to give the same value on both sides of each inner
/// breakpoint, to `relative`.
inline void expectContinuous(const Run& run, long uid, int p, int q, int o, double relative) {
  const BlockOfData& d = run.at(uid, p, q, o);
  for (int j = 1; j < d.getNumOfEqu(); ++j) {
    const double x = d.getTemperature(j), below = run.value(uid, p, q, o, x * (1 - 1e-12));
    EXPECT_NEAR(below, run.value(uid, p, q, o, x * (1 + 1e-12)), relative * std::fabs(below))
        << uid << " " << p << "|" << q << "|" << o << " at " << x;
  }
}

/// The measuring methods of a Rogers dissipation-factor set of phase `q`
/// tested at 23 C, as its note holds them after its phase label and ", ".
inline std::string methodsOf(const Run& run, long uid, int q) {
  const std::string head = run.phaseLabel(uid, DF, q), note = str(run.at(uid, DF, q, 0).note);
  EXPECT_EQ(0u, note.find(head + ", ")) << note;
  return note.size() > head.size() + 2 ? note.substr(head.size() + 2) : std::string();
}

/// Expects `uid`'s permittivity of the grade `grade` at 10 GHz (phase `q`)
/// to be labelled by that grade, tested at 23 C, on the breakpoints
/// `breaks` (Hz) in polynomials of x, continuous at the inner ones, noted
/// by its label, the measuring methods of the dissipation-factor set of
/// phase 0 and the thermal coefficient `ppm` from -10 C to 140 C, and to
/// give the grade at 10 GHz to `tolerance`.
inline void expectGradePermittivity(const Run& run, long uid, int q, const char* grade, const char* ppm,
                                    const std::vector<double>& breaks, double tolerance) {
  SCOPED_TRACE(testing::Message() << uid << " grade " << grade);
  const std::string label = str(UserLabels::DC_single_value("10 GHz", grade));
  EXPECT_EQ(label, run.phaseLabel(uid, DK, q));
  EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, DK, q, 0));
  const BlockOfData& d = run.at(uid, DK, q, 0);
  EXPECT_EQ(label + ", " + methodsOf(run, uid, 0) + ", " + str(UserLabels::DC_TCEr(-10, 140, ppm)), str(d.note));
  EXPECT_EQ(0, d.getEquationType());
  ASSERT_EQ((int)breaks.size() - 1, d.getNumOfEqu());
  for (std::size_t j = 0; j < breaks.size(); ++j) EXPECT_EQ(breaks[j], d.getTemperature((int)j)) << j;
  expectContinuous(run, uid, DK, q, 0, 1e-7);
  EXPECT_NEAR(std::stod(grade), run.value(uid, DK, q, 0, 1e10), tolerance);
}

/// Expects `uid`'s permittivity of phase `q` (grade `g`) to be that of
/// phase 0 (grade `g0`) scaled by g / g0 over the breakpoints of phase 0.
inline void expectScaledByGrade(const Run& run, long uid, int q, double g, double g0) {
  SCOPED_TRACE(testing::Message() << uid << " " << q);
  const BlockOfData& d = run.at(uid, DK, 0, 0);
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int k = 0; k <= 8; ++k) {
    const double x = lo + (hi - lo) * k / 8;
    EXPECT_NEAR(run.value(uid, DK, 0, 0, x) * g / g0, run.value(uid, DK, q, 0, x), 1e-7 * g) << x;
  }
}

/// The sheet of a woven fiberglass PTFE laminate of the CuClad or DiClad
/// line: its density `rho` (g/cm3) at 293 K, surface resistivity,
/// conductivity (W/(cm K)), flexural modulus in kpsi (0 where the sheet
/// gives none), volume resistivity and mean coefficients along X, Y, Z.
struct WovenSheet {
  long uid;
  double rho, surface, k, ksi, volume, a[3];
};

/// Expects the sheet's room-temperature values at phase level (the
/// CuClad's surface and volume resistivities labelled by their conditioning
/// "C-96/35/90", the surface resistivity noted by it, the flexural modulus
/// of ksi kpsi in GPa to ASTM D790; the DiClad's in the solid phase, the
/// volume resistivity noted only by its conductivity), the expansion
/// triples from 273 K to 373.16 K and the density the room-temperature
/// density at 293.15 K (to 1e-4) and falling along the expansion.
inline void expectWovenSheet(const Run& run, const WovenSheet& s) {
  SCOPED_TRACE(s.uid);
  const bool cuclad = s.ksi > 0;
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const std::string conditioned = cuclad ? "C-96/35/90" : str(PhaseOrientationNames::SOLID_PHASE);
  EXPECT_EQ(conditioned, run.phaseLabel(s.uid, SR, 0));
  EXPECT_EQ(s.surface, run.value(s.uid, SR, 0, -1, 293.15));
  if (cuclad) {
    EXPECT_EQ(conditioned, str(run.at(s.uid, SR, 0).note));
  }
  EXPECT_EQ(s.k, run.value(s.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run.find(s.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
  if (cuclad) {
    EXPECT_EQ("ASTM D790", run.phaseLabel(s.uid, P::FLEXURAL_MODULUS, 0));
    EXPECT_EQ(standardMarkup("ASTM D790"), str(run.at(s.uid, P::FLEXURAL_MODULUS, 0).note));
    EXPECT_NEAR(s.ksi * ConstantsForSinglePointData::KSI_TO_GPA, run.value(s.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15),
                1e-9);
  } else {
    EXPECT_EQ(nullptr, run.find(s.uid, P::FLEXURAL_MODULUS, 0));
    EXPECT_EQ("", str(run.at(s.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  }
  EXPECT_EQ(conditioned, run.phaseLabel(s.uid, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(conditioned, run.phaseLabel(s.uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  PolymerGradesTest::expectResistivityPairOf(run, s.uid, s.volume, -1);
  EXPECT_EQ(nullptr, run.find(s.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (int o = 0; o < 3; ++o) expectExpansionTriple(run, s.uid, o, boardDirection(o), 273, 373.16, s.a[o]);
  const BlockOfData& d = run.at(s.uid, P::DENSITY, 0);
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(273.0, d.getTemperature(0));
  EXPECT_EQ(373.16, d.getTemperature(1));
  EXPECT_NEAR(s.rho, run.value(s.uid, P::DENSITY, 0, -1, 293.15), 1e-4);
  for (double t : {273.0, 323.0, 373.16})
    EXPECT_NEAR(1.0, run.value(s.uid, P::DENSITY, 0, -1, t) / densityAlongExpansion(run, s.uid, s.rho, t), 2e-3) << t;
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
constexpr int DK = cb45::DK, DF = cb45::DF, FM = P::FLEXURAL_MODULUS;
}  // namespace Handbook

}  // namespace cb45

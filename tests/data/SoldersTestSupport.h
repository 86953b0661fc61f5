// The solder and fusible-alloy family, zDefineSoldersEtcP00 onwards, for its
// tests: a run of its classes loaded once with the atomic weights of the
// element records, its records and data sets by unique ID, and the
// compositions its records are built from.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace SoldersTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;

/// Element indices (atomic number - 1) the solders are made of.
constexpr int SN = 49;
constexpr int PB = 81;

/// Names of the family's classes first to last ("zDefineSoldersEtcP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSoldersEtcP", first, last, 2);
}

/// One element of a composition and its amount (0 for the first: the balance).
struct Amount {
  int element;
  double amount;
};

/// The composition text the weight- or atom-per-cent builder makes of the
/// amounts with the element records' atomic weights.
inline std::string composition(bool weightPercent, std::vector<Amount> amounts) {
  std::vector<int> elements;
  std::vector<double> values;
  for (const Amount& a : amounts) {
    elements.push_back(a.element);
    values.push_back(a.amount);
  }
  int count = (int)amounts.size();
  return str(weightPercent ? CompoStr::getCompoStr_from_wt(atomicWeights(), &count, elements.data(), values.data())
                           : CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements.data(), values.data()));
}
inline std::string byWeight(std::vector<Amount> amounts) { return composition(true, std::move(amounts)); }
inline std::string byAtoms(std::vector<Amount> amounts) { return composition(false, std::move(amounts)); }

/// Expects a separator record: the break name, the element family and
/// nothing else.
inline void expectSeparator(const Material& m, const std::string& family) {
  EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING) << str(m.getFullName());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A record of a class's append-order table: a separator (unique ID -1,
/// tagged with `family`) or a material with its identity, UNS designation
/// (nullptr: not checked), solidus, liquidus and numbers of curves and
/// single values.
struct RecordRow {
  long uid;
  const char* name;
  const char* family;
  std::string composition;
  const char* uns;
  double tsol, tliq;
  int curves, singles;
};

/// The curves, single values and separators of a run's table.
struct RecordTotals {
  int curves = 0, singles = 0, separators = 0;
};

/// Expects the run's records, from its first, to be the rows in order.
inline RecordTotals expectRecordRows(const WeightedClassRun& run, const std::vector<RecordRow>& rows) {
  RecordTotals t;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RecordRow& r = rows[i];
    const Material& m = run.record((long)i);
    if (r.uid < 0) {
      expectSeparator(m, r.family);
      ++t.separators;
      continue;
    }
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    if (r.uns) {
      EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    }
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    t.curves += countSets(m).curves;
    t.singles += countSets(m).singles;
  }
  return t;
}

/// Expects the melt expansion of record `uid` to go with its melt density:
/// dL/L, its mean coefficient and the coefficient on the density's
/// breakpoints with its reference, dL/L zero at `zeroAt` (the reference of
/// dL/L and of the mean coefficient), the coefficient its slope, the mean
/// coefficient dL/L over the rise from `zeroAt`, and the density the one at
/// `zeroAt` over (1 + dL/L)^3; all four at the liquid's phase level (or the
/// given phase's) or at one orientation of it, the relations within
/// `tolerance`.  The sets are the sources' own, so the data checker does not
/// try these relations.
inline void expectMeltExpansionFromDensity(const WeightedClassRun& run, long uid, double zeroAt,
                                           int orientation = -1, int phase = 1, double tolerance = 1e-3) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << ", phase " << phase << ", orientation " << orientation);
  const BlockOfData& rho = run.at(uid, P::DENSITY, phase, orientation);
  const BlockOfData& dll = run.at(uid, P::DL_L, phase, orientation);
  const BlockOfData& cte = run.at(uid, P::CTE, phase, orientation);
  const BlockOfData& mte = run.at(uid, P::MTE, phase, orientation);
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
  for (const BlockOfData* d : {&dll, &cte, &mte}) {
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(d->getNumOfEqu()));
    EXPECT_EQ(str(rho.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(zeroAt, dll.getRefTemperatureK());
  EXPECT_EQ(zeroAt, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, zeroAt), 1e-7);
  const double rho0 = DataChecker::value(rho, P::DENSITY, zeroAt);
  for (int k = 1; k <= 3; ++k) {
    const double T = lo + (hi - lo) * k / 4.0;
    const double slope = DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5);
    EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), tolerance * slope) << T;
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T) / (T - zeroAt), DataChecker::value(mte, P::MTE, T),
                tolerance * slope)
        << T;
    const double cube = std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3);
    EXPECT_NEAR(rho0 / cube, DataChecker::value(rho, P::DENSITY, T), tolerance * rho0) << T;
  }
}

/// Expects record `uid`'s resistivity and conductivity (the liquid's by
/// default) to be one curve stored twice: the same texts, breakpoints,
/// reference and version, the resistivity's note `note` and the
/// conductivity's the reciprocal's note after it, the two reading as
/// reciprocals.
inline void expectResistivityTwins(const WeightedClassRun& run, long uid, const std::string& note, int phase = 1,
                                   int orientation = -1) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << ", phase " << phase << ", orientation " << orientation);
  const BlockOfData& rho = run.at(uid, P::ELECTRICAL_RESISTIVITY, phase, orientation);
  const BlockOfData& sigma = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation);
  const int n = rho.getNumOfEqu();
  ASSERT_EQ(n, sigma.getNumOfEqu());
  for (int k = 0; k < n; ++k) EXPECT_EQ(rho.getEquation(k), sigma.getEquation(k));
  for (int k = 0; k <= n; ++k) EXPECT_EQ(rho.getTemperature(k), sigma.getTemperature(k));
  EXPECT_EQ(rho.getEquationType(), sigma.getEquationType());
  EXPECT_EQ(str(rho.getReference()), str(sigma.getReference()));
  EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(sigma.getAddEditHistoryVersionStr()));
  EXPECT_EQ(note, str(rho.getNote()));
  EXPECT_EQ(note.empty() ? "calculated as the reciprocal of the resistivity"
                         : note + ", calculated as the reciprocal of the resistivity",
            str(sigma.getNote()));
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(n);
  for (int k = 0; k <= 4; ++k) {
    const double T = lo + (hi - lo) * k / 4;  // a single value's one temperature, or across the curve
    EXPECT_NEAR(1.0,
                DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T) *
                    DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T),
                1e-9)
        << T;
  }
}

/// Expects record `uid`'s heat capacity to be its specific heat times the
/// molar mass `weight` (g/mol) over the heat capacity's range (within 1e-8,
/// the rounding of ten-digit texts), both of the liquid (or the given phase).
inline void expectHeatCapacityPerMole(const WeightedClassRun& run, long uid, double weight, int phase = 1) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, phase);
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int k = 0; k <= 4; ++k) {
    const double T = lo + (hi - lo) * k / 4;
    const double c = DataTest::curveValue(hc, T);
    EXPECT_NEAR(weight * DataTest::curveValue(cp, T), c, 1e-8 * std::fabs(c)) << T;
  }
}

/// Expects record `uid`'s thermal diffusivity (the liquid's) to be its
/// conductivity over 4.184 rho cp within `tolerance`, sampled where the four
/// sets overlap.
inline void expectDiffusivityFromConduction(const WeightedClassRun& run, long uid, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData* sets[] = {&run.at(uid, P::THERMAL_DIFFUSIVITY, 1), &run.at(uid, P::THERMAL_CONDUCTIVITY, 1),
                               &run.at(uid, P::DENSITY, 1), &run.at(uid, P::SPECIFIC_HEAT, 1)};
  double lo = 0, hi = 1e10;
  for (const BlockOfData* d : sets) {
    lo = std::fmax(lo, d->getTemperature(0));
    hi = std::fmin(hi, d->getTemperature(d->getNumOfEqu()));
  }
  ASSERT_LT(lo, hi);
  for (int k = 0; k <= 8; ++k) {
    const double T = lo + (hi - lo) * k / 8;
    const double expected = DataTest::curveValue(*sets[1], T) /
                            (4.184 * DataTest::curveValue(*sets[2], T) * DataTest::curveValue(*sets[3], T));
    EXPECT_NEAR(expected, DataTest::curveValue(*sets[0], T), tolerance * expected) << T;
  }
}

/// Expects record `uid`'s solid shear and bulk moduli to go with its modulus
/// and Poisson's ratio, G = E / 2(1 + v) within `shear` and K = E / 3(1 - 2v)
/// within `bulk` of E, at each of `temperatures`.
inline void expectElasticConstantsAgree(const WeightedClassRun& run, long uid, const std::vector<double>& temperatures,
                                        double shear, double bulk) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  for (double T : temperatures) {
    const double E = DataChecker::value(run.at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double v = DataChecker::value(run.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + v)), DataChecker::value(run.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T),
                shear * E)
        << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), DataChecker::value(run.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, T),
                bulk * E)
        << T;
  }
}

/// Samples every curve of the first `size` records of `m` (100 steps over
/// its range) and expects it to run the way `direction` gives for its
/// property (-1 falling, +1 rising; every property of the records must be
/// listed): no sample comes back past the best one so far by more than
/// `slack` of it.  `byRecord` gives a record's own way by unique ID and
/// property, 0 for a curve that turns (a source's own, sampled for its sign
/// only).  Every curve stays positive, dL/L aside (it is zero at its
/// reference), and the (unique ID, property) curves of `signFree`, whose
/// source leaves them crossing zero.  Returns the number of curves sampled.
inline int expectEveryCurveRuns(const FXArray<Material>& m, long size, const std::map<int, int>& direction,
                                const std::map<long, std::map<int, int>>& byRecord = {}, double slack = 0,
                                const std::set<std::pair<long, int>>& signFree = {}) {
  int sampled = 0;
  for (long i = 0; i < size; ++i) {
    DataTest::forEachDataSet(m[(FXint)i], [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      SCOPED_TRACE(str(m[(FXint)i].getFullName()) + ", property " + std::to_string(p) + ", phase " +
                   std::to_string(q) + ", orientation " + std::to_string(o));
      ASSERT_EQ(1u, direction.count(p));
      int way = direction.at(p);
      const auto own = byRecord.find(m[(FXint)i].getUniqueID());
      if (own != byRecord.end() && own->second.count(p)) way = own->second.at(p);
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      double best = DataTest::curveValue(d, lo);
      for (int k = 1; k <= 100; ++k) {
        const double x = lo + (hi - lo) * k / 100.0;
        const double v = DataTest::curveValue(d, x);
        if (way != 0) {
          EXPECT_LE(way * (best - v), slack * std::fabs(best)) << x;
          if (way * (v - best) > 0) best = v;
        }
        if (p != DefinePropNames::DL_L && !signFree.count({m[(FXint)i].getUniqueID(), p})) {
          EXPECT_GT(v, 1e-12) << x;
        }
      }
      ++sampled;
    });
  }
  return sampled;
}

/// Short names of the melt properties the handbook tables write their rows
/// with, beside HandbookCheck::Shorthand.
namespace MeltShorthand {
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
}  // namespace MeltShorthand

/// The records of a run of classes for a handbook audit, loaded once (on
/// first use) and looked up by unique ID; the magnetic alloy family's
/// audits share it.
inline const HandbookCheck::Family& handbookRunOf(const std::vector<std::string>& classes, long capacity) {
  static std::map<std::string, std::unique_ptr<HandbookCheck::Family>> runs;
  auto& run = runs[classes.front()];
  if (!run) run.reset(new HandbookCheck::Family(classes, capacity, HandbookCheck::Family::BY_UNIQUE_ID));
  return *run;
}

/// The records of one class of the family for its handbook audit.
inline const HandbookCheck::Family& handbookRun(int part) { return handbookRunOf(classNames(part, part), 40); }

/// Expects every case to agree with its handbook value; returns how many
/// could be checked (their sets found at their temperatures).
inline int expectAllAgree(const HandbookCheck::Family& run, const std::vector<HandbookCheck::Case>& cases) {
  int checked = 0;
  for (const HandbookCheck::Case& c : cases)
    if (run.expectAgrees(c)) ++checked;
  return checked;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Solders : public WeightedClassRun {
 public:
  Solders(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The tin-lead solders 5 Sn to 55 Sn (zDefineSoldersEtcP00), loaded at an
/// index away from 0.
inline const Solders& tinLead() { static const Solders s(0, 0, 40, 12); return s; }

/// The near-eutectic 60 Sn - 40 Pb (zDefineSoldersEtcP01), loaded at an
/// index away from 0.
inline const Solders& sixtyForty() { static const Solders s(1, 1, 60, 1); return s; }

/// The eutectic 63 Sn - 37 Pb, the tin-rich tin-lead solders and three
/// ternaries (zDefineSoldersEtcP02), loaded at an index away from 0.
inline const Solders& eutectic() { static const Solders s(2, 2, 80, 13); return s; }

/// The separator and the lead-free tin solders Castin, SAC305, Sn - 3.5 Ag
/// and Sn - 4 Ag (zDefineSoldersEtcP03), loaded at an index away from 0.
inline const Solders& leadFree() { static const Solders s(3, 3, 100, 5); return s; }

/// The tin-silver-copper solders Sn - 4.3 Ag - 0.2 Cu to SAC396
/// (zDefineSoldersEtcP04), loaded at an index away from 0.
inline const Solders& tinSilverCopper() { static const Solders s(4, 4, 120, 6); return s; }

/// The lead-free tin solders SAC387 to Sn - 1 Cu, the separator and the
/// lead-bismuth eutectic (zDefineSoldersEtcP05), loaded at an index away
/// from 0.
inline const Solders& leadFreeAndLeadBismuth() { static const Solders s(5, 5, 140, 10); return s; }

}  // namespace SoldersTest

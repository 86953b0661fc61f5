// The elastomer family, zDefineElastomersP00 onwards, for its tests: runs of
// its classes and the checks of the kinds of set its data sheets fill (the
// resistivity stored twice, the expansion set of one coefficient, dielectric
// lines in ln f, the viscosities of two-part products).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace ElastomersTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefineElastomersP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineElastomersP", first, last, 2);
}

/// The family's classes that are registered, P00 to the last landed one.
inline std::vector<std::string> registeredClasses() {
  int last = 0;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return classNames(0, last);
}

/// A run of the family's classes (see WeightedClassRun: the family takes no
/// atomic weights, which the run hands on unused).
using Elastomers = WeightedClassRun;

/// One class of the family loaded at `start` (away from 0: a class appends
/// from any index), once per test program.
inline const Elastomers& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<Elastomers>> runs;
  std::unique_ptr<Elastomers>& r = runs[part];
  if (!r) r.reset(new Elastomers(classNames(part, part), start, records));
  return *r;
}

constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

/// What the conductivity note adds to the resistivity note.
constexpr const char* RECIPROCAL = "calculated as the reciprocal of the resistivity";

/// The note a data definition gave the set: a single value's stored note
/// ends in the model's "room temperature value", which this leaves off.
inline std::string givenNote(const BlockOfData& d) {
  const std::string note = str(d.getNote());
  const std::string rt = "room temperature value";
  if (!d.isSinglePointData() || note.size() < rt.size() || note.compare(note.size() - rt.size(), rt.size(), rt) != 0)
    return note;
  const size_t cut = note.size() - rt.size();
  return note.substr(0, cut >= 2 ? cut - 2 : 0);
}

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Elastomers& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// A separator: no unique ID, the break string, family "C" and no data.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A resistivity note as the conductivity restates it: a minimum resistivity
/// is a maximum conductivity.
inline std::string asConductivityBound(std::string note) {
  const std::string minimum = "minimum value", maximum = "maximum value";
  const size_t at = note.find(minimum);
  if (at != std::string::npos) note.replace(at, minimum.size(), maximum);
  return note;
}

/// Every resistivity set of the record is stored again under conductivity
/// with the same breakpoints and texts (the reciprocal is what is shown),
/// and the conductivity note is the resistivity note followed by RECIPROCAL
/// (RECIPROCAL alone where the resistivity note is empty; a minimum turned
/// into a maximum).  The number of resistivity sets.
inline int expectConductivityMirrorsResistivity(const Material& m) {
  SCOPED_TRACE(m.getUniqueID());
  int pairs = 0;
  DataTest::forEachDataSet(m, [&](int p, int phase, int orientation, const BlockOfData& rho) {
    if (p != P::ELECTRICAL_RESISTIVITY) return;
    ++pairs;
    const BlockOfData* sigma = DataTest::dataSet(m, P::ELECTRICAL_CONDUCTIVITY, phase, orientation);
    ASSERT_NE(nullptr, sigma) << phase << "/" << orientation;
    EXPECT_TRUE(sameCurve(rho, *sigma));
    EXPECT_EQ(rho.isSinglePointData(), sigma->isSinglePointData());
    EXPECT_EQ(rho.getReference(), sigma->getReference());
    EXPECT_EQ(rho.getAddEditHistoryVersionStr(), sigma->getAddEditHistoryVersionStr());
    const std::string note = asConductivityBound(givenNote(rho));
    EXPECT_EQ(note.empty() ? RECIPROCAL : note + ", " + RECIPROCAL, givenNote(*sigma));
    EXPECT_NE(std::string::npos, str(rho.getEquation(0)).find_first_of("0123456789"));
    const double x = rho.getTemperature(0);
    EXPECT_NEAR(1 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, x), valueAt(*sigma, P::ELECTRICAL_CONDUCTIVITY, x),
                1e-9 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, x));
  });
  return pairs;
}

/// Expects the class's records in order: a separator where `ids` holds -1,
/// else a material of that unique ID, which `check` then looks at.
inline void expectRecords(const Elastomers& run, const std::vector<long>& ids,
                          const std::function<void(const Material&)>& check) {
  ASSERT_EQ(run.start() + (long)ids.size(), run.end());
  for (int i = 0; i < (int)ids.size(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = run.record(i);
    if (ids[i] < 0) {
      expectSeparator(m);
      continue;
    }
    EXPECT_EQ(ids[i], m.getUniqueID());
    check(m);
  }
}

/// Expects the class's records in order (expectRecords), each material a
/// silicone (family "Si", or "C" for those in `taggedC`; silicone rubber)
/// with one resistivity stored again as conductivity (none for the records
/// listed in `withoutResistivity`).
inline void expectSiliconeRecords(const Elastomers& run, const std::vector<long>& ids,
                                  const std::vector<long>& withoutResistivity = {},
                                  const std::vector<long>& taggedC = {}) {
  auto listed = [](const std::vector<long>& list, long uid) {
    for (long id : list)
      if (id == uid) return true;
    return false;
  };
  expectRecords(run, ids, [&](const Material& m) {
    EXPECT_EQ(listed(taggedC, m.getUniqueID()) ? "C" : "Si", str(m.getElementFamily()));
    EXPECT_EQ(91, (int)m.getGenericPolymerType());
    EXPECT_EQ(listed(withoutResistivity, m.getUniqueID()) ? 0 : 1, expectConductivityMirrorsResistivity(m));
  });
}

/// Expects the version code `code` only on sets of `property` among the
/// class's records; the number of such sets.
inline int expectVersionOnlyOn(const Elastomers& run, const std::string& code, int property) {
  int sets = 0;
  for (int i = 0; i < run.records(); ++i)
    DataTest::forEachDataSet(run.record(i), [&](int p, int, int, const BlockOfData& d) {
      if (str(d.getAddEditHistoryVersionStr()) != code) return;
      ++sets;
      EXPECT_EQ(property, p) << run.record(i).getUniqueID();
    });
  return sets;
}

/// The expansion set of one coefficient alpha (1/K) on [low, high] K with
/// the room-temperature density `density` (g/cm^3): dL/L = alpha (T - 293),
/// the coefficient and mean coefficient alpha, and the density line through
/// `density` at 293 K within `densityTolerance` of density / (1 + dL/L)^3.
struct Expansion {
  long uid;
  double alpha, density, low, high, densityTolerance;
};

inline void expectExpansion(const Elastomers& run, const Expansion& e) {
  SCOPED_TRACE(e.uid);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    const BlockOfData& d = run.at(e.uid, p, 0);
    EXPECT_EQ("solid", run.phaseLabel(e.uid, p, 0)) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(e.low, d.getTemperature(0)) << p;
    EXPECT_EQ(e.high, d.getTemperature(1)) << p;
  }
  EXPECT_EQ(293.0, run.at(e.uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run.at(e.uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(e.uid, P::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(e.uid, P::DENSITY, 0).getRefTemperatureK());
  EXPECT_NEAR(e.density, valueOf(run, e.uid, P::DENSITY, 0, -1, 293), 1e-5);
  for (double t = e.low; t <= e.high; t += 5) {
    const double dll = e.alpha * (t - 293);
    EXPECT_NEAR(dll, valueOf(run, e.uid, P::DL_L, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(e.alpha, valueOf(run, e.uid, P::CTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(e.alpha, valueOf(run, e.uid, P::MTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(e.density / std::pow(1 + dll, 3), valueOf(run, e.uid, P::DENSITY, 0, -1, t), e.densityTolerance) << t;
  }
}

/// Expects every expansion set (expectExpansion); a density line on 273 to
/// 323.16 K is the quadratic through the exact density at 273, 293 and 323 K.
template <size_t N>
void expectExpansions(const Elastomers& run, const Expansion (&sets)[N]) {
  for (const Expansion& e : sets) {
    expectExpansion(run, e);
    if (e.low != 273 || e.high != 323.16) continue;
    for (double t : {273.0, 293.0, 323.0})
      EXPECT_NEAR(e.density / std::pow(1 + e.alpha * (t - 293), 3), valueOf(run, e.uid, P::DENSITY, 0, -1, t), 1e-8)
          << e.uid << " at " << t;
  }
}

/// A single value as it must be stored.
struct StoredValue {
  long uid;
  int property, phase, orientation;
  double stored;
};

/// Expects each value stored to the last bits (values converted from a
/// supplier's unit are the product as computed in doubles).
template <size_t N>
void expectStoredValues(const Elastomers& run, const StoredValue (&values)[N]) {
  for (const StoredValue& c : values)
    EXPECT_DOUBLE_EQ(c.stored, valueOf(run, c.uid, c.property, c.phase, c.orientation, 296))
        << c.uid << " " << c.property;
}

/// Expects the filler content of the records listed (-1 where the source
/// leaves it open) and 0 elsewhere, and a glass transition (K) only where
/// `tg` lists one.
inline void expectFillerAndTg(const Elastomers& run, const std::vector<long>& ids, const std::map<long, double>& filler,
                              const std::map<long, double>& tg) {
  for (int i = 0; i < (int)ids.size(); ++i) {
    if (ids[i] < 0) continue;
    const Material& m = run.record(i);
    const auto f = filler.find(ids[i]);
    EXPECT_NEAR(f != filler.end() ? f->second : 0.0, m.getFillerContentWtPct(), Material::ZERO_FILLER_CUTOFF) << ids[i];
    const auto t = tg.find(ids[i]);
    if (t != tg.end()) {
      EXPECT_NEAR(t->second, m.getTg(), 1e-9) << ids[i];
    } else {
      EXPECT_FALSE(m.getTg() > 0) << ids[i];
    }
  }
}

/// The filler content "not given" of each record listed.
inline std::map<long, double> notGiven(const std::vector<long>& uids) {
  std::map<long, double> m;
  for (long uid : uids) m[uid] = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  return m;
}

/// Expects a dielectric line (permittivity or dissipation factor) with
/// breakpoints `hz` to pass through `values` at them, from both sides at an
/// inner one, to be straight in ln f within each segment (the mean of its
/// ends at their geometric mean frequency), and a bare constant where a
/// segment's ends are equal.
inline void expectDielectricLine(const BlockOfData& d, int property, const std::vector<double>& hz,
                                 const std::vector<double>& values) {
  SCOPED_TRACE(testing::Message() << "property " << property);
  ASSERT_EQ(hz.size(), values.size());
  ASSERT_EQ((int)hz.size() - 1, d.getNumOfEqu());
  for (int k = 0; k + 1 < (int)hz.size(); ++k) {
    EXPECT_EQ(hz[k], d.getTemperature(k)) << k;
    EXPECT_EQ(hz[k + 1], d.getTemperature(k + 1)) << k;
    const std::string text = str(d.getEquation(k));
    EXPECT_NEAR(values[k], DataTest::polynomialValue(d.getEquation(k), std::log(hz[k])), 1e-8) << k;
    EXPECT_NEAR(values[k + 1], DataTest::polynomialValue(d.getEquation(k), std::log(hz[k + 1])), 1e-8) << k;
    EXPECT_NEAR((values[k] + values[k + 1]) / 2, valueAt(d, property, std::sqrt(hz[k] * hz[k + 1])), 1e-8) << k;
    EXPECT_EQ(values[k] == values[k + 1], text.find('x') == std::string::npos) << k << ": " << text;
  }
}

/// A permittivity and dissipation-factor pair of one sample condition
/// (phase), orientation 0 labelled "tested at $$<testedC>C$$", both with
/// the breakpoints `hz` and the values stated at them.
struct DielectricPair {
  long uid;
  int phase;
  double testedC;
  std::vector<double> hz, dk, df;
};

/// Expects both lines through their stated values (expectDielectricLine),
/// tested at the labelled temperature, with one phase label and note for
/// both.
inline void expectDielectricPair(const Elastomers& run, const DielectricPair& g) {
  SCOPED_TRACE(testing::Message() << g.uid << " phase " << g.phase);
  const int properties[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const std::vector<double>* values[] = {&g.dk, &g.df};
  const std::string tested = "tested at $$" + testing::PrintToString((int)g.testedC) + "C$$";
  for (int k = 0; k < 2; ++k) {
    const int p = properties[k];
    const BlockOfData& d = run.at(g.uid, p, g.phase, 0);
    expectDielectricLine(d, p, g.hz, *values[k]);
    EXPECT_NEAR(g.testedC + 273.15, d.getRefTemperatureK(), 1e-9) << p;
    EXPECT_EQ(tested, run.orientationLabel(g.uid, p, g.phase, 0)) << p;
  }
  EXPECT_EQ(run.phaseLabel(g.uid, properties[0], g.phase), run.phaseLabel(g.uid, properties[1], g.phase));
  EXPECT_EQ(run.at(g.uid, properties[0], g.phase, 0).getNote(), run.at(g.uid, properties[1], g.phase, 0).getNote());
}

/// Expects the viscosities of the uncured liquid (phase 1) at orientations
/// 0, 1, ... labelled as given, each note repeating its label, and the
/// stated values (Pa-s).
inline void expectPartViscosities(const Elastomers& run, long uid, const std::vector<std::string>& labels,
                                  const std::vector<double>& values) {
  SCOPED_TRACE(uid);
  ASSERT_EQ(labels.size(), values.size());
  EXPECT_EQ("liquid", run.phaseLabel(uid, P::VISCOSITY, 1));
  for (int o = 0; o < (int)labels.size(); ++o) {
    const BlockOfData& d = run.at(uid, P::VISCOSITY, 1, o);
    EXPECT_TRUE(d.isSinglePointData()) << o;
    EXPECT_EQ(labels[o], run.orientationLabel(uid, P::VISCOSITY, 1, o)) << o;
    EXPECT_EQ(labels[o], givenNote(d)) << o;
    EXPECT_NEAR(values[o], valueAt(d, P::VISCOSITY, 296), 1e-9 * values[o]) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::VISCOSITY, 1, (int)labels.size()));
}

}  // namespace ElastomersTest

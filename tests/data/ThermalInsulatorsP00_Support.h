// The thermal insulator classes, zDefineThermalInsulatorsP00 onwards, for
// their tests: a run of the classes, the family record checks (separators,
// element families of symbols, identity fields an insulator never sets) and
// the relations between an insulation's conductivity, diffusivity, specific
// heat and density.  Kept general, for any class of the insulator, coating
// or wood families.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace ins00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the insulator classes first to last ("zDefineThermalInsulatorsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineThermalInsulatorsP", first, last, 2);
}

/// A run of the insulator classes, first to last (see WeightedClassRun).
class Insulators : public WeightedClassRun {
 public:
  Insulators(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Whether every blank-separated word of an element family is an element
/// symbol or one of the family tags given ("COMPLEX_OXIDES").
inline bool isElementFamily(const std::string& family, const std::vector<std::string>& tags = {"COMPLEX_OXIDES"}) {
  std::istringstream words(family);
  std::string w;
  while (words >> w) {
    bool known = false;
    for (int i = 0; i < ElementTest::NUM_ELEMENTS && !known; ++i) known = w == Elements::ELEMENT_SYMBOLS[i].text();
    for (const std::string& t : tags) known = known || w == t;
    if (!known) return false;
  }
  return true;
}

/// The family check of one record of a run: a separator is the break name,
/// with no unique ID, family `separatorFamily`, composition or data; a
/// material has a unique ID, a family of element symbols, at least one data
/// set, the characteristic temperatures and filler content of a fresh
/// record, and a
/// molecular weight only where its composition states one ("MW =").
inline void expectFamilyRecord(const Material& m, bool separator, const std::string& separatorFamily = "") {
  SCOPED_TRACE(str(m.getFullName()));
  if (separator) {
    EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING);
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ(separatorFamily, str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_TRUE(isElementFamily(str(m.getElementFamily()))) << str(m.getElementFamily());
  EXPECT_GT(DataTest::countDataSets(m), 0);
  const Material fresh;
  EXPECT_EQ(fresh.getTmp(), m.getTmp());
  EXPECT_EQ(fresh.getTbp(), m.getTbp());
  EXPECT_EQ(fresh.getFillerContentWtPct(), m.getFillerContentWtPct());
  if (str(m.getComposition()).find("MW =") == std::string::npos) {
    EXPECT_EQ(0.0, m.getMolecularWeight());
  } else {
    EXPECT_GT(m.getMolecularWeight(), 1.0);
  }
}

/// A record of a class as its table lists it.
struct Row {
  long uid;  // -1: a separator
  const char* name;
  const char* family;
  const char* composition;
  const char* otherNames;
  int curves, singles;
};

/// Expects the run to hold the rows' records in order, each passing the
/// family check, with nothing written past the last.
inline void expectRows(const WeightedClassRun& run, const std::vector<Row>& rows) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "position " << i + 1);
    expectFamilyRecord(m, r.uid < 0, r.uid < 0 ? r.family : "");
    if (r.uid < 0) continue;
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

/// Expects every data set of the record to carry the version code.
inline void expectVersion(const Material& m, const std::string& version) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << str(m.getFullName()) << " " << p << " " << q << " " << r;
  });
}

/// Samples of a closed range, ends included.
inline std::vector<double> across(double lo, double hi, int n = 12) {
  std::vector<double> xs;
  for (int i = 0; i <= n; ++i) xs.push_back(lo + (hi - lo) * i / n);
  return xs;
}

/// Expects the diffusivity to be the conductivity over 4.184 x specific
/// heat (cal/g-K) x density (a curve, or the constant `density` when no
/// density set is given) within `tolerance`, over the diffusivity's range.
inline void expectDiffusivityFromConductivity(const BlockOfData& td, const BlockOfData& tc, const BlockOfData& sh,
                                              const BlockOfData* rho, double density, double tolerance) {
  for (double x : across(td.getTemperature(0), td.getTemperature(td.getNumOfEqu()))) {
    const double d = rho ? valueAt(*rho, P::DENSITY, x) : density;
    const double expected =
        valueAt(tc, P::THERMAL_CONDUCTIVITY, x) / (4.184 * valueAt(sh, P::SPECIFIC_HEAT, x) * d);
    EXPECT_NEAR(expected, valueAt(td, P::THERMAL_DIFFUSIVITY, x), tolerance * expected) << x << " K";
  }
}

/// Expects the conductivity to be the diffusivity times `factor` (density x
/// specific heat in J/cm3-K) at every temperature of its range: the
/// conductivity's coefficients the diffusivity's times the factor.
inline void expectConductivityFromDiffusivity(const BlockOfData& tc, const BlockOfData& td, double factor,
                                              double tolerance = 1e-6) {
  ASSERT_EQ(td.getNumOfEqu(), tc.getNumOfEqu());
  for (int k = 0; k <= tc.getNumOfEqu(); ++k) EXPECT_EQ(td.getTemperature(k), tc.getTemperature(k));
  for (double x : across(tc.getTemperature(0), tc.getTemperature(tc.getNumOfEqu()))) {
    EXPECT_NEAR(factor, valueAt(tc, P::THERMAL_CONDUCTIVITY, x) / valueAt(td, P::THERMAL_DIFFUSIVITY, x),
                tolerance * factor)
        << x << " K";
  }
}

/// Expects the sets at the orientations of one phase to hold one curve (the
/// same breakpoints and texts) and one reference, with notes of their own.
inline void expectSameAcrossOrientations(const WeightedClassRun& run, long uid, int property, int phase,
                                         int orientations) {
  const BlockOfData& first = run.at(uid, property, phase, 0);
  for (int o = 1; o < orientations; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " property " << property << " orientation " << o);
    const BlockOfData& d = run.at(uid, property, phase, o);
    EXPECT_TRUE(sameCurve(first, d));
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
    EXPECT_NE(str(first.note), str(d.note));
  }
}

}  // namespace ins00

// The ceramic-matrix composite family, zDefineCeramicMatrixCompositesP00
// onwards, for its tests: a run of its classes and the family checks of a
// composite's record (element symbols, composition), kept general over the
// family's classes, with the relation checks the carbon line shares.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CarbonsP04_Support.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace cmc00 {

using cb04::expectDensityFromExpansion;
using cb04::expectDiffusivityFromConductivity;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last
/// ("zDefineCeramicMatrixCompositesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineCeramicMatrixCompositesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Composites : public WeightedClassRun {
 public:
  Composites(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The element symbols of a family text ("Al Si C" gives Al, Si, C).
inline std::vector<std::string> symbols(const std::string& family) {
  std::istringstream in(family);
  std::vector<std::string> out;
  for (std::string s; in >> s;) out.push_back(s);
  return out;
}

/// The family check of one record: a separator carries nothing but its
/// name; a composite has a unique ID, data and element symbols (a capital
/// and at most one small letter each, none twice); a composition, when it
/// gives amounts, gives them in per cent by volume or weight, and carries no
/// molecular weight.
inline void expectCompositeRecord(const Material& m, bool separator) {
  const std::string family = str(m.getElementFamily());
  if (separator) {
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", family);
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  SCOPED_TRACE(str(m.getFullName()));
  EXPECT_GT(m.getUniqueID(), 0);
  EXPECT_GT(DataTest::countDataSets(m), 0);
  const std::vector<std::string> s = symbols(family);
  ASSERT_FALSE(s.empty());
  std::set<std::string> seen;
  for (const std::string& e : s) {
    EXPECT_TRUE(std::isupper((unsigned char)e[0]) && e.size() <= 2 && (e.size() == 1 || std::islower((unsigned char)e[1])))
        << family;
    EXPECT_TRUE(seen.insert(e).second) << family;
  }
  const std::string comp = str(m.getComposition());
  if (!comp.empty() && comp.find('%') != std::string::npos) {
    EXPECT_TRUE(comp.find("vol %") != std::string::npos || comp.find("wt %") != std::string::npos) << comp;
  }
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// Expects the run's records: separators at the 1-based positions given,
/// the materials with their unique IDs in order and their set counts.
struct Row {
  long uid;
  const char* name;
  const char* family;
  const char* composition;
  int curves, singles;
};

inline void expectRows(const Composites& run, const std::vector<int>& separators, const std::vector<Row>& rows) {
  ASSERT_EQ(run.start() + (long)(separators.size() + rows.size()), run.end());
  size_t next = 0;
  for (int i = 0; i < run.records(); ++i) {
    const Material& m = run.record(i);
    bool separator = false;
    for (int s : separators) separator = separator || s == i + 1;
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(separator, m.getFullName() == Material::BREAK_STRING);
    expectCompositeRecord(m, separator);
    if (separator || next >= rows.size()) continue;
    const Row& r = rows[next++];
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

/// The fibres and composites of zDefineCeramicMatrixCompositesP00, loaded at
/// an index away from 0.
inline const Composites& compositesP00() { static const Composites c(0, 0, 35, 15); return c; }

/// The alumina and diboride composites of zDefineCeramicMatrixCompositesP01,
/// loaded at an index away from 0.
inline const Composites& compositesP01() { static const Composites c(1, 1, 60, 19); return c; }

/// The diboride, beryllia and carbon composites of
/// zDefineCeramicMatrixCompositesP02, loaded at an index away from 0.
inline const Composites& compositesP02() { static const Composites c(2, 2, 80, 17); return c; }

/// The NASA Langley carbon/carbon composites 3 to 16 of
/// zDefineCeramicMatrixCompositesP03, loaded at an index away from 0.
inline const Composites& compositesP03() { static const Composites c(3, 3, 30, 14); return c; }

/// The NASA Langley carbon/carbon composites 17 to 28 of
/// zDefineCeramicMatrixCompositesP04, loaded at an index away from 0.
inline const Composites& compositesP04() { static const Composites c(4, 4, 50, 12); return c; }

/// Expects a NASA Langley carbon/carbon record: the through-the-thickness
/// and in-plane conductivities (where it has them) are diffusivity x
/// specific heat x the record's constant density, and the density is a
/// single value with neither note nor reference.
inline void expectNasaCarbonCarbon(const Composites& run, long uid, double tolerance) {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, 0);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData* k = run.find(uid, P::THERMAL_CONDUCTIVITY, 0, o);
    if (!k) continue;
    EXPECT_NE(std::string::npos, str(k->note).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TD_SH_CONSTANT_DENSITY)));
    EXPECT_EQ(run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, o), run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, o));
    expectDiffusivityFromConductivity(run.at(uid, P::THERMAL_DIFFUSIVITY, 0, o), *k, cp, rho, tolerance);
  }
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    if (!d.isSinglePointData()) { EXPECT_EQ(str(run.at(uid, P::SPECIFIC_HEAT, 0).getReference()), str(d.getReference())); }
  });
}

}  // namespace cmc00

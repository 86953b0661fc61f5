// The high-entropy and equiatomic alloy family,
// zDefineHighEntropyEquiatomicAlloysP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, its
// records and data sets by unique ID, and the identity and separator checks.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace HighEntropyAlloysTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;

/// Names of the family's classes first to last
/// ("zDefineHighEntropyEquiatomicAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineHighEntropyEquiatomicAlloysP", first, last, 2);
}

/// One element of an alloy and its amount in at %.
struct Amount {
  int element;  // atomic number - 1
  double atPct;
};

/// The composition text the builder makes of the amounts with the atomic
/// weights (weight and atom per cent, in the order given).
inline std::string compositionOf(std::vector<Amount> amounts) {
  std::vector<int> elements;
  std::vector<double> at;
  for (const Amount& a : amounts) {
    elements.push_back(a.element);
    at.push_back(a.atPct);
  }
  int count = (int)amounts.size();
  return str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements.data(), at.data()));
}

/// What an alloy's record says of itself.
struct Identity {
  long uid;
  const char* fullName;
  const char* family;
  std::vector<Amount> composition;
  const char* otherNames;
  double meltingK;  // 0: not given
};

/// Expects the record to carry the identity, and none of the fields the
/// family's classes leave alone.
inline void expectIdentity(const Material& m, const Identity& id) {
  EXPECT_EQ(id.uid, m.getUniqueID());
  EXPECT_EQ(id.fullName, str(m.getFullName()));
  EXPECT_EQ(id.family, str(m.getElementFamily()));
  EXPECT_EQ(compositionOf(id.composition), str(m.getComposition()));
  EXPECT_EQ(id.otherNames, str(m.getOtherNames()));
  EXPECT_DOUBLE_EQ(id.meltingK, m.getTmp());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
}

/// Expects a separator record: the break name, the element family some
/// classes give it, and nothing else.
inline void expectSeparator(const Material& m, const std::string& family = "") {
  EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING) << str(m.getFullName());
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// One record of a class in append order and the sets it holds; a
/// separator has the unique ID -1 and names only its element family.
struct Row {
  Identity id;
  int curves, singles;
};

/// Expects the run to hold exactly the records of the table, each with its
/// identity and numbers of curves and single values, and the class to
/// write `curves` and `singles` in all.
template <class Run>
void expectRecords(const Run& run, const std::vector<Row>& rows, int curves, int singles) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());  // nothing written past them
  FeAlloysTest::SetCounts all;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << i << " " << r.id.fullName);
    const Material& m = run.record((int)i);
    if (r.id.uid == -1) {
      expectSeparator(m, r.id.family);
      continue;
    }
    expectIdentity(m, r.id);
    FeAlloysTest::expectSetCounts(m, r.curves, r.singles, all);
  }
  EXPECT_EQ(curves, all.curves);
  EXPECT_EQ(singles, all.singles);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The binary and ternary equiatomic alloys and the Fe-Al-V alloys
/// (zDefineHighEntropyEquiatomicAlloysP00), loaded at an index away from 0.
inline const Alloys& binaryAndTernary() { static const Alloys a(0, 0, 40, 9); return a; }

/// The Al-Cr(x)-Fe-Ni(3-x) series and the four-element equiatomic alloys
/// (zDefineHighEntropyEquiatomicAlloysP01), loaded at an index away from 0.
inline const Alloys& fourElements() { static const Alloys a(1, 1, 60, 12); return a; }

/// The Co-Cr-Fe-Mn-Ni alloys, the Al-containing and the Co-Cr-Fe-Ni alloys
/// (zDefineHighEntropyEquiatomicAlloysP02), loaded at an index away from 0.
inline const Alloys& cantorAndNeighbours() { static const Alloys a(2, 2, 80, 12); return a; }

/// The Cr-Mn-Fe-Co-Ni series of chromium for nickel
/// (zDefineHighEntropyEquiatomicAlloysP03), loaded at an index away from 0.
inline const Alloys& chromiumForNickel() { static const Alloys a(3, 3, 100, 11); return a; }

/// The Fe-Mn-Co-Cr alloys and their relatives
/// (zDefineHighEntropyEquiatomicAlloysP04), loaded at an index away from 0.
inline const Alloys& ironManganese() { static const Alloys a(4, 4, 120, 13); return a; }

/// The refractory Nb-Ti-V-Zr and Hf-Nb-Ta-Ti-Zr alloys
/// (zDefineHighEntropyEquiatomicAlloysP05), loaded at an index away from 0.
inline const Alloys& refractory() { static const Alloys a(5, 5, 140, 5); return a; }

/// Value of segment k of a set at x: each side of an inner breakpoint is
/// read from its own segment.
inline double segmentValue(const BlockOfData& d, int k, double x) {
  return DataTest::polynomialValue(d.getEquation(k), x);
}

/// Expects the five tensile curves of an arc-cast alloy of the study of
/// equiatomic solid solutions (phase 0, orientations 0 to 4) to start at the
/// alloy's yield strength at the test temperature and end at the true stress
/// of its tensile strength there (the engineering value times e^strain), the
/// alloy's elongation to lie above their uniform elongation, and their
/// segments to meet.  `sourcesOwn` is a curve quoted from the source, held to
/// 5 %.
inline void expectTensileCurvesFollowStrength(const Alloys& a, long uid, int sourcesOwn = -1) {
  using P = DefinePropNames;
  const BlockOfData& ysSet = a.at(uid, P::YIELD_STRENGTH, 0);
  const BlockOfData& utsSet = a.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
  const BlockOfData& elSet = a.at(uid, P::PERCENT_ELONGATION, 0);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& d = a.at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    const int n = d.getNumOfEqu();
    const double T = d.getRefTemperatureK(), end = d.getTemperature(n);
    const double ys = DataChecker::value(ysSet, P::YIELD_STRENGTH, T);
    const double trueUts = DataChecker::value(utsSet, P::ULTIMATE_TENSILE_STRENGTH, T) * std::exp(end);
    const double tolerance = o == sourcesOwn ? 0.05 : 0.01;
    EXPECT_NEAR(ys, DataTest::curveValue(d, 0), tolerance * ys);
    EXPECT_NEAR(trueUts, DataTest::curveValue(d, end), tolerance * trueUts);
    EXPECT_LT(100 * (std::exp(end) - 1), DataChecker::value(elSet, P::PERCENT_ELONGATION, T));
    for (int k = 1; k < n; ++k)
      EXPECT_NEAR(segmentValue(d, k - 1, d.getTemperature(k)), segmentValue(d, k, d.getTemperature(k)), 0.01);
  }
}

}  // namespace HighEntropyAlloysTest

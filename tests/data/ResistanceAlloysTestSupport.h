// The resistance alloy family, zDefineResistanceAlloysP00 onwards, for its
// tests: a run of its classes loaded away from index 0, the record table
// each class is held to (identity, designations, characteristic
// temperatures, numbers of curves and single values), and the twins and
// relations its resistivity, conductivity and expansion sets keep.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace ResistanceAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using IntermetallicsTest::expectSeparator;

/// Names of the family's classes first to last ("zDefineResistanceAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineResistanceAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// 1 J/g-K in cal/g-K, for specific heats the handbooks give in joules.
constexpr double CAL_PER_J = 0.2390057361376673;

/// The handbook audit of the classes first to last, records looked up by
/// unique ID.
inline HandbookCheck::Family handbookFamily(int first, int last) {
  return HandbookCheck::Family(classNames(first, last), 20, HandbookCheck::Family::BY_UNIQUE_ID);
}

/// Expects every case to agree with its handbook value (and every case to
/// find its set).
template <size_t N>
void expectHandbookCases(const HandbookCheck::Family& family, const HandbookCheck::Case (&cases)[N]) {
  size_t checked = 0;
  for (const HandbookCheck::Case& c : cases)
    if (family.expectAgrees(c)) ++checked;
  EXPECT_EQ(N, checked);
}

/// A designation: the standard's index and its text.
using Designation = std::pair<int, const char*>;

/// One record of a class in append order.  A separator (unique ID -1)
/// holds its name and, where the class gives one, its element family.
struct Entry {
  long uid;
  const char* fullName;
  const char* family;
  std::vector<Designation> designations = {};
  const char* otherNames = "";
  double meltingK = 0, solidusK = 0, liquidusK = 0;  // 0: not set
  int curves = 0, singles = 0;
  bool noted = false;  // has a material note (its class test checks it)
  bool byWeight = true;  // a composition in weight per cent, not a phase text
};

/// Expects the run to hold exactly the entries, in order, every alloy's
/// composition a text in weight per cent, and nothing written after them.
inline void expectEntries(const Alloys& run, const std::vector<Entry>& entries) {
  EXPECT_EQ(run.start() + (long)entries.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "slot +" << i << " " << e.fullName);
    if (e.uid == -1) {
      expectSeparator(m, e.family);
      continue;
    }
    EXPECT_EQ(e.uid, m.getUniqueID());
    EXPECT_EQ(e.fullName, str(m.getFullName()));
    EXPECT_EQ(e.family, str(m.getElementFamily()));
    EXPECT_EQ(e.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(e.noted, !str(m.getMaterialNote()).empty());
    const std::string composition = str(m.getComposition());
    if (e.byWeight) {
      EXPECT_EQ(composition.size() - 6, composition.rfind("(wt %)")) << composition;
    }
    for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
      std::string want;
      for (const Designation& d : e.designations)
        if (d.first == s) want = d.second;
      EXPECT_EQ(want, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)))
          << "standard " << s;
    }
    EXPECT_EQ(e.meltingK, m.getTmp());
    EXPECT_EQ(e.solidusK, m.getTsol());
    EXPECT_EQ(e.liquidusK, m.getTliq());
    EXPECT_EQ(e.curves, countSets(m).curves);
    EXPECT_EQ(e.singles, countSets(m).singles);
  }
}

/// Expects every resistivity set of the record to have a conductivity twin
/// at the same phase and orientation: the same labels, breakpoints, texts
/// and reference, and values the reciprocal of the resistivity at 21
/// points of its range; returns the number of twins found.
inline int expectConductivityTwins(const Alloys& run, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  int twins = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int phase, int o, const BlockOfData& res) {
    if (p != P::ELECTRICAL_RESISTIVITY) return;
    const BlockOfData* cond = run.find(uid, P::ELECTRICAL_CONDUCTIVITY, phase, o);
    ASSERT_NE(nullptr, cond) << "phase " << phase << " orientation " << o;
    ++twins;
    EXPECT_TRUE(sameCurve(res, *cond)) << o;
    EXPECT_EQ(str(res.getReference()), str(cond->getReference()));
    if (o >= 0) {
      EXPECT_EQ(run.orientationLabel(uid, p, phase, o),
                run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, phase, o));
    }
    const double lo = res.getTemperature(0), hi = res.getTemperature(res.getNumOfEqu());
    for (int i = 0; i <= 20; ++i) {
      const double T = lo + (hi - lo) * i / 20;
      EXPECT_NEAR(1.0, valueAt(res, p, T) * valueAt(*cond, P::ELECTRICAL_CONDUCTIVITY, T), 1e-9) << T;
    }
  });
  return twins;
}

/// Expects the record's solid mean coefficient, coefficient and density
/// (those it has) to follow from its linear expansion, zero at 293 K, at
/// 30 temperatures of their range, each within `tolerance` of its own value.
inline void expectExpansionFromDlL(const Alloys& run, long uid, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  const BlockOfData* mte = run.find(uid, P::MTE, 0);
  const BlockOfData* cte = run.find(uid, P::CTE, 0);
  const BlockOfData* rho = run.find(uid, P::DENSITY, 0);
  for (int i = 1; i <= 30; ++i) {
    const double T = lo + (hi - lo) * i / 30;
    const double e = valueAt(dll, P::DL_L, T);
    if (mte) {
      EXPECT_NEAR(e / (T - 293), valueAt(*mte, P::MTE, T), tolerance * valueAt(*mte, P::MTE, T)) << T;
    }
    if (cte) {
      const double slope = (valueAt(dll, P::DL_L, T) - valueAt(dll, P::DL_L, T - 0.5)) / 0.5;
      EXPECT_NEAR(slope, valueAt(*cte, P::CTE, T - 0.25), tolerance * slope) << T;
    }
    if (rho && rho->getNumOfEqu() > 0 && !rho->isSinglePointData()) {
      EXPECT_NEAR(valueAt(*rho, P::DENSITY, 293) / std::pow(1 + e, 3), valueAt(*rho, P::DENSITY, T),
                  tolerance * valueAt(*rho, P::DENSITY, T))
          << T;
    }
  }
}

}  // namespace ResistanceAlloysTest

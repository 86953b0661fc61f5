// The boride family, zDefineBoridesP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, its
// records and data sets by unique ID, and the identity checks of a
// compound's record and of a separator (the simple oxides' checks: both
// families are compounds made from atoms per formula unit).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/FeAlloysTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace BoridesTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using SimpleOxidesTest::Atoms;
using SimpleOxidesTest::expectIdentity;
using SimpleOxidesTest::expectSeparator;
using SimpleOxidesTest::Identity;

/// Names of the family's classes first to last ("zDefineBoridesP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineBoridesP", first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Borides : public WeightedClassRun {
 public:
  Borides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Aluminium to iron borides (zDefineBoridesP00), loaded at an index away
/// from 0.
inline const Borides& aluminiumToIron() { static const Borides b(0, 0, 40, 30); return b; }

/// The gadolinium to magnesium borides (zDefineBoridesP01), loaded at an
/// index away from 0.
inline const Borides& gadoliniumToMagnesium() { static const Borides b(1, 1, 80, 13); return b; }

/// The manganese to rhenium borides (zDefineBoridesP02), loaded at an index
/// away from 0.
inline const Borides& manganeseToRhenium() { static const Borides b(2, 2, 110, 23); return b; }

/// A material of a class's run: its 1-based position, unique ID, curve and
/// single-value counts, and the metal boride's formula (metal index, metal
/// atoms, boron atoms; no metal index when the composition is checked
/// elsewhere).
struct MaterialRow {
  int pos;
  long uid;
  int curves, singles;
  int metal = -1;
  double metals = 0, borons = 0;
};

/// Expects the run to hold exactly `records` records, separators of the
/// family tag at the positions given, and the materials of the rows with
/// their counts and compositions; the counts add up to the class's.
inline void expectRecords(const WeightedClassRun& run, int records,
                          const std::vector<std::pair<int, const char*>>& separators,
                          const std::vector<MaterialRow>& rows, int curves, int singles) {
  EXPECT_EQ(run.start() + records, run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (const auto& s : separators) {
    SCOPED_TRACE(s.first);
    expectSeparator(run.record(s.first - 1), s.second);
  }
  EXPECT_EQ((size_t)records, separators.size() + rows.size());
  int c = 0, n = 0;
  for (const MaterialRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run.record(r.pos - 1);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    if (r.metal >= 0) {
      EXPECT_EQ(SimpleOxidesTest::formulaComposition({{r.metal, r.metals}, {4, r.borons}}), str(m.getComposition()));
    }
    c += r.curves;
    n += r.singles;
  }
  EXPECT_EQ(curves, c);
  EXPECT_EQ(singles, n);
}

/// Expects the specific-heat set of a heat-capacity fit to be that fit with
/// the record's molecular weight as the fifth number, on the same range.
inline void expectSpecificHeatOfFit(const Material& m, const BlockOfData& hc, const BlockOfData& sh) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu()) << str(m.getFullName());
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, hc.getEquationType());
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, sh.getEquationType());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
  for (int k = 0; k < hc.getNumOfEqu(); ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(m.getMolecularWeightStr()), str(sh.getEquation(k))) << str(m.getFullName());
  EXPECT_EQ(str(hc.note), str(sh.note));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
}

}  // namespace BoridesTest

// The boride family, zDefineBoridesP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, its
// records and data sets by unique ID, and the identity checks of a
// compound's record and of a separator (the simple oxides' checks: both
// families are compounds made from atoms per formula unit).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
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

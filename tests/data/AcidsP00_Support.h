// The first acid class, zDefineAcidsP00, for its tests: a run of the acid
// classes loaded with the atomic weights of the element records, and the
// checks every acid record meets (its designations, composition and
// molecular weight from the formula, element family, characteristic
// temperatures and critical-point note), kept general so that any class of
// the family can run them over its records.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace acids00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;
using SimpleOxidesTest::Atoms;

/// Names of the family's classes first to last ("zDefineAcidsP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineAcidsP", first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Acids : public WeightedClassRun {
 public:
  Acids(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Acetic to nonanoic acid (zDefineAcidsP00), loaded at an index away from 0.
inline const Acids& acidsP00() { static const Acids a(0, 0, 50, 17); return a; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookP00() {
  static const HandbookCheck::Family f(classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// An acid record as its class writes it.
struct AcidRecord {
  long uid;
  const char* fullName;
  const char* cas;
  const char* ec;
  const char* otherNames;
  const char* family;
  std::vector<Atoms> formula;
  double criticalK, criticalMPa;  // 0: no critical-point note
  double meltingK, boilingK;      // 0: not given
};

/// Expects an acid record: its identity, the CAS and EC numbers at
/// designations 11 and 12 and no other, the composition and molecular
/// weight of its formula from the atomic weights, the element family naming
/// the formula's elements, and the critical-point note where it has one.
inline void expectAcidRecord(const Material& m, const AcidRecord& a) {
  SCOPED_TRACE(a.fullName);
  EXPECT_EQ(a.uid, m.getUniqueID());
  EXPECT_EQ(a.fullName, str(m.getFullName()));
  FeAlloysTest::expectDesignations(m, {{MaterialStandardsEnums::CAS, a.cas}, {MaterialStandardsEnums::EC, a.ec}});
  EXPECT_EQ(a.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(a.family, str(m.getElementFamily()));
  EXPECT_EQ(SimpleOxidesTest::formulaComposition(a.formula), str(m.getComposition()));
  EXPECT_NEAR(SimpleOxidesTest::formulaWeight(a.formula), m.getMolecularWeight(), 0.01);
  for (const Atoms& e : a.formula)
    EXPECT_NE(std::string::npos, (" " + str(m.getElementFamily()) + " ").find(" " + std::string(Elements::ELEMENT_SYMBOLS[e.element].text()) + " "));
  EXPECT_EQ(a.criticalK > 0 ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(a.criticalK, a.criticalMPa)) : std::string(),
            str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(a.meltingK, m.getTmp());
  EXPECT_DOUBLE_EQ(a.boilingK, m.getTbp());
}

/// Expects a specific-heat curve stored beside its heat capacity as that
/// curve over the record's molecular weight: the same breakpoints, note,
/// reference and version, the ratio the molecular weight (as the
/// composition text rounds it).
inline void expectSpecificHeatOfHeatCapacity(const Material& m, const BlockOfData& hc, const BlockOfData& sh, double tolerance = 2e-4) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
  EXPECT_EQ(str(hc.note), str(sh.note));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
  const double mw = m.getMolecularWeight(), lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int i = 0; i <= 10; ++i) {
    const double x = lo + (hi - lo) * (0.01 + 0.98 * i / 10);
    EXPECT_NEAR(mw, valueAt(hc, P::HEAT_CAPACITY, x) / valueAt(sh, P::SPECIFIC_HEAT, x), tolerance * mw) << x;
  }
}

}  // namespace acids00

namespace acids00 {

/// Oleic acid to the acetic acid and water mixtures (zDefineAcidsP01),
/// loaded at an index away from 0.
inline const Acids& acidsP01() { static const Acids a(1, 1, 80, 16); return a; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookP01() {
  static const HandbookCheck::Family f(classNames(1, 1), 30, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// Expects a heat-capacity fit (type 4) and its specific heat: the specific
/// heat's text the fit's four numbers, a blank and the record's molecular
/// weight as Material::getMolecularWeightStr writes it.
inline void expectSpecificHeatOfFit(const Material& m, const BlockOfData& hc, const BlockOfData& sh) {
  EXPECT_EQ(4, (int)hc.getEquationType());
  EXPECT_EQ(4, (int)sh.getEquationType());
  EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0)));
  const double x = 0.5 * (hc.getTemperature(0) + hc.getTemperature(1));
  EXPECT_NEAR(m.getMolecularWeight(), valueAt(hc, P::HEAT_CAPACITY, x) / valueAt(sh, P::SPECIFIC_HEAT, x), 1e-6 * m.getMolecularWeight());
}

}  // namespace acids00

namespace acids00 {

/// The sulfuric acid and water mixtures (zDefineAcidsP02), loaded at an
/// index away from 0.
inline const Acids& sulfuricAcidMixtures() { static const Acids a(2, 2, 100, 1); return a; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookP02() {
  static const HandbookCheck::Family f(classNames(2, 2), 10, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

}  // namespace acids00

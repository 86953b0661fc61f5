// The tungstates of yttrium, ytterbium and zinc (zDefineSaltsMultiP17):
// their records, heat capacities, and the expansion and density of the
// negative-expansion tungstates and of the rhombohedral and cubic Y6WO12
// and Yb6WO12.
#include <gtest/gtest.h>

#include <string>

#include "data/SaltsMultiP16_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace multi16;

const Tungstates& tungstates() {
  static const Tungstates t(17, 17, 40, 8);
  return t;
}

constexpr long Y2WO6 = 16079, Y2W3O12 = 649, Y6WO12 = 9335, YB2W3O12 = 653, YB6WO12 = 9337, ZNWO4 = 16074;

}  // namespace

TEST(SaltsMultiP17, RecordsAndSets) {
  const Tungstates& r = tungstates();
  EXPECT_EQ(r.start() + 8, r.end());
  EXPECT_EQ(0, r.separators());
  EXPECT_EQ(Y2WO6, r.record(0).getUniqueID());
  EXPECT_EQ(ZNWO4, r.record(7).getUniqueID());
  int curves = 0, singles = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(str(r.record(0).getOtherNames()), str(r.record(i).getOtherNames()));
    EXPECT_FALSE(str(r.record(i).getOtherNames()).empty());
    EXPECT_EQ(0.0, r.record(i).getTmp());
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? singles : curves); });
  }
  EXPECT_EQ(65, curves);
  EXPECT_EQ(0, singles);
  EXPECT_EQ(2, DataTest::countDataSets(r.byId(Y2WO6)));
  EXPECT_EQ(str(r.at(Y2WO6, HCAP, SOLID).getNote()), str(r.at(Y2WO6, SPH, SOLID).getNote()));
  // Orientation 2 is the b-axis of the W3O12 tungstates, the c-axis of the
  // rhombohedral WO12 ones.
  const std::string b = str(PhaseOrientationNames::B_AXIS()), c = str(PhaseOrientationNames::C_AXIS());
  EXPECT_EQ(b, r.orientationLabel(Y2W3O12, DLL, SOLID, 2));
  EXPECT_EQ(b, r.orientationLabel(YB2W3O12, CTE, SOLID, 2));
  EXPECT_EQ(c, r.orientationLabel(Y6WO12, DLL, SOLID, 2));
  EXPECT_EQ(c, r.orientationLabel(YB6WO12, MTE, SOLID, 2));
  // The two forms of Y6WO12 and Yb6WO12: their expansion under two phases
  // named for the structures, Y6WO12's densities under two orientations of
  // the solid with those names, Yb6WO12's under the two phases.
  const std::string rhombohedral = r.phaseLabel(Y6WO12, DLL, SOLID), cubic = r.phaseLabel(Y6WO12, DLL, 1);
  EXPECT_NE(rhombohedral, cubic);
  EXPECT_NE(str(PhaseOrientationNames::SOLID_PHASE), rhombohedral);
  EXPECT_EQ(rhombohedral, r.orientationLabel(Y6WO12, RHO, SOLID, 0));
  EXPECT_EQ(cubic, r.orientationLabel(Y6WO12, RHO, SOLID, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(Y6WO12, RHO, SOLID));
  EXPECT_EQ(rhombohedral, r.phaseLabel(YB6WO12, RHO, SOLID));
  EXPECT_EQ(cubic, r.phaseLabel(YB6WO12, RHO, 1));
  EXPECT_EQ(rhombohedral, r.phaseLabel(YB6WO12, DLL, SOLID));
  EXPECT_EQ(1577.0, high(r.at(Y6WO12, DLL, 1)));
  EXPECT_EQ(1446.0, high(r.at(YB6WO12, DLL, 1)));
  EXPECT_EQ(1646.0, high(r.at(YB6WO12, RHO, 1)));
}

TEST(SaltsMultiP17, EveryRecordIsItsFormula) {
  const Tungstates& r = tungstates();
  int pairs = 0;
  for (int i = 0; i < 8; ++i) {
    const Material& m = r.record(i);
    expectCompoundIdentity(m);
    if (m.getUniqueID() != Y2W3O12 && m.getUniqueID() != YB2W3O12) expectCurvesPositive(m);
    pairs += expectHeatCapacityPairs(m);
  }
  EXPECT_EQ(6, pairs);
  // Y2W3O12: two independent two-segment polynomials, not a loop pair.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, r.at(Y2W3O12, SPH, SOLID).getEquationType());
  EXPECT_EQ(600.0, r.at(Y2W3O12, SPH, SOLID).getTemperature(1));
  EXPECT_EQ("948", str(r.at(Y2W3O12, SPH, SOLID).getAddEditHistoryVersionStr()));
}

TEST(SaltsMultiP17, ExpansionAndDensityFromTheLattice) {
  const Tungstates& r = tungstates();
  for (long uid : {Y2W3O12, YB2W3O12})
    for (int o = 0; o < 4; ++o) expectSolidExpansion(r.byId(uid), o);
  // The 2014 dissertation fits its mean coefficients of Y6WO12 and Yb6WO12
  // apart from dL/L: they part from dL/L / (T - 293 K) by up to 11 % of
  // their value (Y6WO12's polycrystal near 440 K), 5 % of the largest
  // coefficient, the source's own.
  for (long uid : {Y6WO12, YB6WO12}) {
    for (int o = 0; o < 3; ++o) expectSolidExpansion(r.byId(uid), o, SOLID, 0.06);
    expectSolidExpansion(r.byId(uid), -1, 1, 0.06);
  }
  // Both W3O12 tungstates contract on heating, their densities rising.
  for (long uid : {Y2W3O12, YB2W3O12})
    for (double T : {300.0, 700.0, 1070.0}) EXPECT_LT(valueAt(r.at(uid, CTE, SOLID, 0), CTE, T), 0) << uid << " " << T;
  // Yb2W3O12's b- and c-axis coefficients are constants.
  for (int o : {2, 3})
    EXPECT_EQ(valueAt(r.at(YB2W3O12, MTE, SOLID, o), MTE, 300), valueAt(r.at(YB2W3O12, MTE, SOLID, o), MTE, 1000)) << o;
  EXPECT_EQ(str(r.at(YB2W3O12, MTE, SOLID, 2).getEquation(0)), str(r.at(YB2W3O12, CTE, SOLID, 2).getEquation(0)));
  EXPECT_EQ(str(r.at(YB2W3O12, MTE, SOLID, 3).getEquation(0)), str(r.at(YB2W3O12, CTE, SOLID, 3).getEquation(0)));
  expectDensityFromExpansion(r.byId(Y2W3O12), 0);
  const Material& y6 = r.byId(Y6WO12);
  expectDensityFromExpansion(DataTest::dataSet(y6, RHO, SOLID, 0), DataTest::dataSet(y6, DLL, SOLID, 0), 2e-3);
  expectDensityFromExpansion(DataTest::dataSet(y6, RHO, SOLID, 1), DataTest::dataSet(y6, DLL, 1), 2e-3);
  const Material& yb6 = r.byId(YB6WO12);
  expectDensityFromExpansion(DataTest::dataSet(yb6, RHO, SOLID), DataTest::dataSet(yb6, DLL, SOLID, 0), 2e-3);
  expectDensityFromExpansion(DataTest::dataSet(yb6, RHO, 1), DataTest::dataSet(yb6, DLL, 1), 2e-3);
}

// The tungstates of lithium to strontium (zDefineSaltsMultiP16): their
// records, heat capacities, the melts' expansion and conductance, the
// expansion along the crystal axes and lead tungstate's elastic constants.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsMultiP16_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace multi16;
using P = DefinePropNames;

const Tungstates& tungstates() {
  static const Tungstates t(16, 16, 40, 13);
  return t;
}

constexpr long LI2WO4 = 3532, LI_TH = 581, LU2W3O12 = 585, MGWO4 = 15945, NA2WO4 = 602, PBWO4 = 3534, SRWO4 = 633;

}  // namespace

TEST(SaltsMultiP16, RecordsAndSets) {
  const Tungstates& r = tungstates();
  EXPECT_EQ(r.start() + 13, r.end());
  EXPECT_EQ(0, r.separators());
  EXPECT_EQ(LI2WO4, r.record(0).getUniqueID());
  EXPECT_EQ(SRWO4, r.record(12).getUniqueID());
  int curves = 0, singles = 0;
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(str(r.record(0).getOtherNames()), str(r.record(i).getOtherNames()));
    EXPECT_FALSE(str(r.record(i).getOtherNames()).empty());
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? singles : curves); });
  }
  EXPECT_EQ(77, curves);
  EXPECT_EQ(4, singles);
  for (int i = 0; i < 13; ++i) {
    const bool lu = r.record(i).getUniqueID() == LU2W3O12;
    EXPECT_EQ(lu, !str(r.record(i).getMaterialStandard(MaterialStandardsEnums::CAS)).empty()) << i;
    EXPECT_EQ(lu, !str(r.record(i).getMaterialStandard(MaterialStandardsEnums::EC)).empty()) << i;
  }
  EXPECT_DOUBLE_EQ(971.15, r.byId(NA2WO4).getTmp());
  for (int i : {1, 2, 3, 6, 7, 9, 11}) EXPECT_EQ(2, DataTest::countDataSets(r.record(i))) << i;
  EXPECT_EQ(3, DataTest::countDataSets(r.byId(LI_TH)));
  // Lutetium tungstate: dL/L, MTE and CTE for the polycrystal and three
  // axes; strontium tungstate no b-axis, its c-axis at orientation 2.
  for (int o = 0; o < 4; ++o) EXPECT_NE(nullptr, r.find(LU2W3O12, MTE, SOLID, o)) << o;
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), r.orientationLabel(SRWO4, DLL, SOLID, 2));
  EXPECT_EQ(nullptr, r.find(SRWO4, DLL, SOLID, 3));
}

TEST(SaltsMultiP16, EveryRecordIsItsFormula) {
  const Tungstates& r = tungstates();
  int pairs = 0;
  for (int i = 0; i < 13; ++i) {
    const Material& m = r.record(i);
    const long uid = m.getUniqueID();
    if (uid == 18553 || uid == 18552 || uid == 18550)
      expectCompoundIdentity(m, "Li W O");
    else if (uid == LI_TH)
      expectCompoundIdentity(m, "", "Li2Th4W9O36");
    else
      expectCompoundIdentity(m);
    // Lutetium tungstate's expansion is negative.
    if (uid != LU2W3O12) expectCurvesPositive(m);
    pairs += expectHeatCapacityPairs(m);
  }
  EXPECT_EQ(12, pairs);  // eleven records, sodium tungstate also its liquid
  // Magnesium tungstate: one loop, the specific heat the heat capacity's
  // four numbers and the molecular weight.
  EXPECT_EQ(str(r.at(MGWO4, HCAP, SOLID).getEquation(0)) + str(r.byId(MGWO4).getMolecularWeightStr()),
            str(r.at(MGWO4, SPH, SOLID).getEquation(0)));
  // Sodium tungstate's solid heat capacity in two segments at 500 K, the
  // liquid's a constant.
  EXPECT_EQ(500.0, r.at(NA2WO4, HCAP, SOLID).getTemperature(1));
  EXPECT_EQ(971.0, r.at(NA2WO4, HCAP, SOLID).getTemperature(2));
  EXPECT_NEAR(51.67, valueAt(r.at(NA2WO4, HCAP, LIQUID), HCAP, 1100), 1e-9);
}

TEST(SaltsMultiP16, MeltsAndSolidsExpansion) {
  const Tungstates& r = tungstates();
  int pairs = 0;
  for (long uid : {LI2WO4, NA2WO4, PBWO4}) {
    SaltMix2Test::expectExpansionFromDensity(r.byId(uid));
    pairs += expectEveryResistivityPair(r.byId(uid));
  }
  EXPECT_EQ(3, pairs);
  expectSolidExpansion(r.byId(LI_TH), -1);
  expectSolidExpansion(r.byId(NA2WO4), -1);
  for (int o = 0; o < 4; ++o) expectSolidExpansion(r.byId(LU2W3O12), o);
  for (int o = 0; o < 3; ++o) expectSolidExpansion(r.byId(SRWO4), o);
  expectDensityFromExpansion(r.byId(LU2W3O12), 0);
  expectDensityFromExpansion(r.byId(SRWO4), 0);
  expectDensityFromExpansion(r.byId(NA2WO4), -1);
  // Lutetium tungstate contracts on heating.
  for (double T : {300.0, 700.0, 1070.0}) EXPECT_LT(valueAt(r.at(LU2W3O12, CTE, SOLID, 0), CTE, T), 0) << T;
}

// The shear and bulk moduli follow from E and v as isotropic relations
// give them: G = E / 2(1 + v), K = E / 3(1 - 2v).
TEST(SaltsMultiP16, LeadTungstateElasticConstants) {
  const Tungstates& r = tungstates();
  const double E = valueAt(r.at(PBWO4, DefinePropNames::ELASTIC_MODULUS, SOLID), DefinePropNames::ELASTIC_MODULUS, 293.15);
  const double v = valueAt(r.at(PBWO4, DefinePropNames::POISSONS_RATIO, SOLID), DefinePropNames::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(r.at(PBWO4, DefinePropNames::SHEAR_MODULUS, SOLID), DefinePropNames::SHEAR_MODULUS, 293.15), 0.05);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(r.at(PBWO4, DefinePropNames::BULK_MODULUS, SOLID), DefinePropNames::BULK_MODULUS, 293.15), 0.1);
  const std::string calculated = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
  for (int p : {DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS}) {
    const std::string note = str(r.at(PBWO4, p, SOLID).note);
    EXPECT_EQ(calculated, note.substr(note.size() - calculated.size())) << p;
    EXPECT_EQ("994", str(r.at(PBWO4, p, SOLID).getAddEditHistoryVersionStr()));
  }
}

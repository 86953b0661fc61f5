// The spaghetti, wheat, beef tissues, polyols and food solutions
// (zDefineFoodsP06): their identities behind three separators, the
// spaghetti tensile tests, the rescaled wheat specific heats, the frozen
// and thawed conductivities, and the relations the polyols' sets follow.
#include <gtest/gtest.h>

#include <string>

#include "catalog/EquationTypeEnums.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserLabels.h"
#include "data/FoodsP05_Support.h"
#include "model/Material.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace foods05;
using SimpleOxidesTest::Atoms;

const Foods& foods() {
  static const Foods f(6, 6, 40, 11);
  return f;
}

constexpr long SPAGHETTI = 18977, WHEAT = 9269, MEAT = 2147, LIVER = 3249, ERYTHRITOL = 17921, GLYCEROL = 17264,
               CASEINATE = 2148, STARCH = 2149;
constexpr int C = 5, H = 0, O = 7;

}  // namespace

TEST(FoodsP06, RecordsBehindThreeSeparators) {
  const Foods& r = foods();
  EXPECT_EQ(r.start() + 11, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const long ids[] = {-1, SPAGHETTI, WHEAT, -1, MEAT, LIVER, -1, ERYTHRITOL, GLYCEROL, CASEINATE, STARCH};
  const int sets[] = {0, 18, 7, 0, 2, 2, 0, 5, 13, 1, 1};
  for (int i = 0; i < 11; ++i) {
    if (ids[i] == -1) {
      expectBareSeparator(r.record(i));
      continue;
    }
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], countSets(r.record(i)).all()) << ids[i];
  }
  for (long uid : {SPAGHETTI, WHEAT, MEAT, LIVER, CASEINATE, STARCH})
    expectFoodRecord(r.byId(uid), uid, str(r.byId(uid).getFullName()));
  expectCompoundRecord(r.byId(ERYTHRITOL), ERYTHRITOL, "C H O", {{C, 4}, {H, 10}, {O, 4}}, 393, 603);
  expectCompoundRecord(r.byId(GLYCEROL), GLYCEROL, "C H O", {{C, 3}, {H, 8}, {O, 3}}, 291, 563);
  EXPECT_NEAR(122.12, r.byId(ERYTHRITOL).getMolecularWeight(), 0.01);
  EXPECT_NEAR(92.09, r.byId(GLYCEROL).getMolecularWeight(), 0.01);
  EXPECT_EQ("56-81-5", str(r.byId(GLYCEROL).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("9005-25-8", str(r.byId(STARCH).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("618-419-8", str(r.byId(CASEINATE).getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ("", str(r.byId(WHEAT).getMaterialStandard(MaterialStandardsEnums::CAS)));
}

// Six rehydration conditions: a strength, an elongation and a curve each,
// all at 0.00625/s; the curve of a condition starts from zero, is labelled
// as tested at 20 C with the condition's single-value label, and ends near
// the elongation, an average of ten strands (the 2 mol/L NaCl strand's
// curve stops at 0.63, its average at 68 %).
TEST(FoodsP06, SpaghettiTensileTests) {
  const Foods& r = foods();
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& uts = r.at(SPAGHETTI, P::ULTIMATE_TENSILE_STRENGTH, 0, k);
    const BlockOfData& el = r.at(SPAGHETTI, P::PERCENT_ELONGATION, 0, k);
    const BlockOfData& curve = r.at(SPAGHETTI, P::ENG_STRESS_ENG_STRAIN, 0, k);
    for (const BlockOfData* d : {&uts, &el, &curve}) {
      EXPECT_DOUBLE_EQ(0.00625, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(uts.getReference()), str(d->getReference()));
    }
    EXPECT_TRUE(uts.isSinglePointData());
    EXPECT_TRUE(el.isSinglePointData());
    EXPECT_EQ(293.15, curve.getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(curve, P::ENG_STRESS_ENG_STRAIN, 0.0), 1e-15);
    const double end = curve.getTemperature(1);
    EXPECT_NEAR(valueAt(el, P::PERCENT_ELONGATION, 293.15) / 100, end, 0.05 + 1e-9);
    // The strand breaks near its strength: within 10 % at its last strain.
    EXPECT_NEAR(valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15), valueAt(curve, P::ENG_STRESS_ENG_STRAIN, end),
                0.1 * valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    const std::string single = r.orientationLabel(SPAGHETTI, P::ULTIMATE_TENSILE_STRENGTH, 0, k);
    EXPECT_EQ(single, r.orientationLabel(SPAGHETTI, P::PERCENT_ELONGATION, 0, k));
    const std::string condition = single.substr(0, single.rfind(", ") + 2);
    EXPECT_EQ("tested at $$20C$$, " + condition + str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                  str(UserLabels::getCrossHeadSpeedLabel(30)),
              r.orientationLabel(SPAGHETTI, P::ENG_STRESS_ENG_STRAIN, 0, k));
    EXPECT_NE(std::string::npos, str(curve.note).find(str(UserLabels::UTS_et_al_MPa_at_RT(
                                     valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15), 0,
                                     valueAt(el, P::PERCENT_ELONGATION, 293.15)))));
  }
  EXPECT_NEAR(0.2600, valueAt(r.at(SPAGHETTI, P::ENG_STRESS_ENG_STRAIN, 0, 0), P::ENG_STRESS_ENG_STRAIN, 0.78), 1e-4);
  EXPECT_EQ(nullptr, r.find(SPAGHETTI, P::ULTIMATE_TENSILE_STRENGTH, 0, 6));
}

// The wheat fits are stored in cal/g-K (the source's read a thousandth of
// that): dry wheat near 0.30 cal/g-K at room temperature, more with every
// step of moisture, the two-segment fits joining at 333 K.
TEST(FoodsP06, WheatSpecificHeatsInTheStorageUnit) {
  const Foods& r = foods();
  double drier = 0;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = r.at(WHEAT, P::SPECIFIC_HEAT, 0, k);
    EXPECT_EQ(263.0, d.getTemperature(0));
    EXPECT_EQ(383.16, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(k < 4 ? 1 : 2, d.getNumOfEqu());
    if (d.getNumOfEqu() == 2) {
      EXPECT_EQ(333.0, d.getTemperature(1));
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 333), DataTest::polynomialValue(d.getEquation(1), 333),
                  2e-5);
    }
    const double at293 = valueAt(d, P::SPECIFIC_HEAT, 293.0);
    EXPECT_GT(at293, drier);
    EXPECT_GT(at293, 0.25);
    EXPECT_LT(at293, 0.6);
    drier = at293;
  }
  EXPECT_NEAR(0.82277, valueAt(r.at(WHEAT, P::SPECIFIC_HEAT, 0, 4), P::SPECIFIC_HEAT, 333.0), 1e-4);
}

// Frozen tissue conducts better than thawed; the fits join at their inner
// breakpoints.
TEST(FoodsP06, BeefTissuesFrozenAndThawed) {
  const Foods& r = foods();
  for (long uid : {MEAT, LIVER}) {
    expectSegmentsJoin(r.byId(uid), 2e-5);
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 245.0), 2 * valueAt(k, P::THERMAL_CONDUCTIVITY, 300.0)) << uid;
  }
  EXPECT_EQ(str(r.at(MEAT, P::THERMAL_CONDUCTIVITY, 0).getReference()), str(r.at(MEAT, P::DENSITY, 0).getReference()));
  EXPECT_EQ("frozen", r.phaseLabel(LIVER, P::DENSITY, 0));
  EXPECT_DOUBLE_EQ(1.07, valueAt(r.at(LIVER, P::DENSITY, 0), P::DENSITY, 293.15));
  EXPECT_DOUBLE_EQ(0.99, valueAt(r.at(MEAT, P::DENSITY, 0), P::DENSITY, 293.15));
}

// Heat capacity over specific heat is the molar mass in every phase; the
// glycerol expansion follows its density, its diffusivity its conductivity,
// specific heat and density.
TEST(FoodsP06, PolyolRelations) {
  const Foods& r = foods();
  for (int q : {0, 1})
    expectSpecificHeatPerMole(r.at(ERYTHRITOL, P::HEAT_CAPACITY, q), r.at(ERYTHRITOL, P::SPECIFIC_HEAT, q),
                              r.byId(ERYTHRITOL).getMolecularWeight(), 1e-3);
  for (int q : {0, 1, 2})
    expectSpecificHeatPerMole(r.at(GLYCEROL, P::HEAT_CAPACITY, q), r.at(GLYCEROL, P::SPECIFIC_HEAT, q),
                              r.byId(GLYCEROL).getMolecularWeight(), 2e-3);
  EXPECT_EQ("glass", r.phaseLabel(GLYCEROL, P::HEAT_CAPACITY, 2));
  expectSegmentsJoin(r.byId(GLYCEROL), 1e-3);
  const BlockOfData& rho = r.at(GLYCEROL, P::DENSITY, 1);
  expectExpansionFromDensity(rho, r.at(GLYCEROL, P::DL_L, 1), r.at(GLYCEROL, P::CTE, 1), r.at(GLYCEROL, P::MTE, 1), 293.0,
                             2e-5, 0.002);
  const BlockOfData& k = r.at(GLYCEROL, P::THERMAL_CONDUCTIVITY, 1, 0);
  EXPECT_EQ("982", str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, r.find(GLYCEROL, P::THERMAL_CONDUCTIVITY, 1));
  const BlockOfData& a = r.at(GLYCEROL, P::THERMAL_DIFFUSIVITY, 1);
  for (double T : {295.0, 320.0, 350.0})
    EXPECT_NEAR(valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                    (valueAt(rho, P::DENSITY, T) * valueAt(r.at(GLYCEROL, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T) * 4.184),
                valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.03 * valueAt(a, P::THERMAL_DIFFUSIVITY, T))
        << T;
  const BlockOfData& visc = r.at(GLYCEROL, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, visc.getEquationType());
  EXPECT_EQ(str(CommonData::GLYCEROL_EQN_VISCO.str()), str(visc.getEquation(0)));
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(r.at(GLYCEROL, p, 1).note));
  // Erythritol's room-temperature density is the crystal's: under the solid.
  EXPECT_EQ("", str(r.at(ERYTHRITOL, P::DENSITY, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(ERYTHRITOL, P::DENSITY, 0));
  EXPECT_EQ(nullptr, r.find(ERYTHRITOL, P::DENSITY, 1));
}

// The glycerol-water mixtures (zDefineFoodsP07): one record behind a
// separator with the viscosity of 220 compositions, thirty to a phase,
// labelled by their weight-percent compositions; the list runs smoothly
// from water to glycerol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/FoodsP05_Support.h"
#include "model/Material.h"
#include "notes/CommonData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"

namespace {

using namespace foods05;

const Foods& mixtures() {
  static const Foods f(7, 7, 30, 2);
  return f;
}

constexpr long MIXTURES = 17854;

/// The sets in list order: position k at phase k / 30, orientation k % 30.
std::vector<const BlockOfData*> listOrder() {
  std::vector<const BlockOfData*> sets;
  for (int k = 0; k < 220; ++k) sets.push_back(&mixtures().at(MIXTURES, P::VISCOSITY, k / 30, k % 30));
  return sets;
}

/// The glycerol content of a mixture, from its orientation label.
double glycerolOf(int k) { return std::stod(mixtures().orientationLabel(MIXTURES, P::VISCOSITY, k / 30, k % 30)); }

}  // namespace

TEST(FoodsP07, OneRecordBehindASeparator) {
  const Foods& r = mixtures();
  EXPECT_EQ(r.start() + 2, r.end());
  expectBareSeparator(r.record(0));
  const Material& m = r.record(1);
  EXPECT_EQ(MIXTURES, m.getUniqueID());
  EXPECT_EQ(std::string("CC(C3H8O3)CC - CC(H2O)CC ") + str(PhaseOrientationNames::MIXTURES) + " (glycerol/water)",
            str(m.getFullName()));
  EXPECT_EQ("56-81-5 / 7732-18-5", str(m.getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("200-289-5 / 231-791-2", str(m.getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(220, countSets(m, P::VISCOSITY).curves);
  EXPECT_EQ(220, countSets(m).all());
}

// Thirty mixtures to a phase, ten in the last; the pure water set alone spans
// 265 to 423.15 K with its own version, the pure glycerol set alone cites
// the mixture formula; no set has a note.
TEST(FoodsP07, TwoHundredTwentyViscositySets) {
  const Foods& r = mixtures();
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(MIXTURES, P::VISCOSITY, q).substr(0, 6));
    EXPECT_EQ(nullptr, r.find(MIXTURES, P::VISCOSITY, q));
    EXPECT_EQ(nullptr, r.find(MIXTURES, P::VISCOSITY, q, q < 7 ? 30 : 10));
  }
  const std::vector<const BlockOfData*> sets = listOrder();
  for (int k = 0; k < 220; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = *sets[k];
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(k == 0 ? 265.0 : 273.0, d.getTemperature(0));
    EXPECT_EQ(k == 0 ? 423.15 : 373.16, d.getTemperature(1));
    EXPECT_EQ(k == 0 ? "882 952" : "990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(k == 219 ? str(References::GLYCEROL_WATER_VISCOSITY_IECR_2008.str())
                       : str(References::WATER_VISCOSITY_PHYS_CHEM_REF_DATA_1978.str()),
              str(d.getReference()));
  }
  EXPECT_EQ(str(CommonData::WATER_LIQUID_EQN_VISCO.str()), str(sets[0]->getEquation(0)));
  EXPECT_EQ(str(CommonData::GLYCEROL_EQN_VISCO.str()), str(sets[219]->getEquation(0)));
  EXPECT_EQ("17854|26|7|9", str(sets[219]->getDatasetUniqueIdentifierStr()));
}

// A mixture's label is its composition's weight-percent form; the contents
// rise along the list in the steps of its ranges; the pure components carry
// their formulae and molecular weights.
TEST(FoodsP07, LabelsAreTheWeightPercentCompositions) {
  const Foods& r = mixtures();
  const std::vector<const BlockOfData*> sets = listOrder();
  for (int k = 1; k < 219; ++k) {
    SCOPED_TRACE(k);
    const std::string composition = str(sets[k]->getComposition());
    const std::string label = r.orientationLabel(MIXTURES, P::VISCOSITY, k / 30, k % 30);
    ASSERT_NE(std::string::npos, composition.find(" or "));
    EXPECT_EQ(composition.substr(0, composition.find(" or ")), label);
    const double g = glycerolOf(k);
    const double step = k <= 39 ? 1 : k <= 107 ? 0.5 : k <= 197 ? 0.25 : 0.2;
    if (k > 1) { EXPECT_NEAR(glycerolOf(k - 1) + step, g, 1e-9); }
    EXPECT_NEAR(100 - g, std::stod(label.substr(label.find(", ") + 2)), 1e-9);
  }
  EXPECT_NEAR(1.0, glycerolOf(1), 1e-12);
  EXPECT_NEAR(99.7, glycerolOf(218), 1e-12);
  EXPECT_EQ("CC(H2O)CC", r.orientationLabel(MIXTURES, P::VISCOSITY, 0, 0));
  EXPECT_EQ("CC(C3H8O3)CC", r.orientationLabel(MIXTURES, P::VISCOSITY, 7, 9));
  EXPECT_NE(std::string::npos, str(sets[0]->getComposition()).find("MW = 18.02"));
  EXPECT_NE(std::string::npos, str(sets[219]->getComposition()).find("MW = 92.09"));
}

// Water 9.979E-04, 1 wt % glycerol 1.021E-03 and glycerol 1.395 Pa-s at
// 293.15 K; the viscosity rises with glycerol content at every temperature
// and the fits keep the forms the listed ones show: the leading coefficient
// falls along the list, the x3 coefficient turns positive above 95 wt %, the
// x2 negative from 98.5 and the x coefficient positive from 99.1 wt %.
TEST(FoodsP07, TheListRunsSmoothlyFromWaterToGlycerol) {
  const std::vector<const BlockOfData*> sets = listOrder();
  EXPECT_NEAR(9.979e-4, valueAt(*sets[0], P::VISCOSITY, 293.15), 1e-6);
  EXPECT_NEAR(1.021e-3, valueAt(*sets[1], P::VISCOSITY, 293.15), 1e-6);
  EXPECT_NEAR(1.395, valueAt(*sets[219], P::VISCOSITY, 293.15), 1e-3);
  for (double T : {273.0, 293.15, 323.15, 348.0, 373.16})
    for (int k = 1; k < 220; ++k)
      EXPECT_GT(valueAt(*sets[k], P::VISCOSITY, T), valueAt(*sets[k - 1], P::VISCOSITY, T)) << k << " at " << T;
  double leading = 1e300;
  for (int k = 1; k < 219; ++k) {
    SCOPED_TRACE(k);
    const std::vector<double> c = coefficientsOf(str(sets[k]->getEquation(0)));
    ASSERT_EQ(5u, c.size());
    const double g = glycerolOf(k);
    EXPECT_LT(c[4], leading);
    leading = c[4];
    EXPECT_EQ(g <= 95.0, c[3] < 0);
    EXPECT_EQ(g >= 98.5, c[2] < 0);
    EXPECT_EQ(g >= 99.1, c[1] > 0);
  }
}

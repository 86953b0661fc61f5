// The silicon nitrides and oxynitride (zDefineNitridesBeryllidesP03):
// records and separator, the axis expansions and the densities they give,
// the heat capacities and specific heats, the elastic constants that follow
// from each other, the diffusivities, the bend strengths by grade and the
// LPCVD film's strained conductivities and fatigue curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const long ALPHA = 1976, BETA = 1977, CUBIC = 1978, FILM = 3146, SI2ON2 = 1979;

const NitridesBeryllides& fourth() {
  static const NitridesBeryllides n(3, 3, 45, 6);
  return n;
}

}  // namespace

TEST(NitridesBeryllidesP03, RecordsSeparatorAndSetCounts) {
  const NitridesBeryllides& r = fourth();
  expectRecords(r, 6, {{1, "N"}},
                {{2, ALPHA, 25, 0}, {3, BETA, 18, 0}, {4, CUBIC, 4, 0}, {5, FILM, 1, 11}, {6, SI2ON2, 15, 0}}, 63, 11);
  for (long uid : {ALPHA, BETA, CUBIC, FILM, SI2ON2}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(r.byId(uid).getChemicalCompoundName()), str(r.byId(uid).getOtherNames()));
    EXPECT_EQ(uid == FILM, r.byId(uid).getMolecularWeight() == 0.0);
  }
  EXPECT_EQ(std::string::npos, str(r.byId(FILM).getComposition()).find("MW ="));
  EXPECT_EQ("", str(r.at(FILM, P::DENSITY, 0).note));
  EXPECT_EQ("", str(r.at(FILM, P::DENSITY, 0).getReference()));
}

// The polycrystal is the mean of the axes (the a-axis twice in the
// hexagonal nitrides), each dL/L 0 at 293 K, and the densities follow from
// the polycrystal's dL/L.
TEST(NitridesBeryllidesP03, AxisExpansionsAndDensities) {
  const NitridesBeryllides& r = fourth();
  expectPolycrystalIsAxisMean(r, ALPHA, 2, 2, {300.0, 800.0, 1290.0});
  expectPolycrystalIsAxisMean(r, BETA, 2, 2, {300.0, 800.0, 1290.0});
  expectPolycrystalIsAxisMean(r, SI2ON2, 3, 1, {300.0, 800.0, 1270.0});
  const struct {
    long uid;
    int orientations;
  } crystals[] = {{ALPHA, 3}, {BETA, 3}, {SI2ON2, 4}};
  for (const auto& c : crystals) {
    expectDensityFromPolycrystalExpansion(r, c.uid, {400.0, 800.0, 1270.0});
    for (int o = 0; o < c.orientations; ++o) {
      SCOPED_TRACE(std::to_string(c.uid) + " " + std::to_string(o));
      EXPECT_EQ(293.0, r.at(c.uid, P::DL_L, 0, o).getRefTemperatureK());
      EXPECT_EQ(293.0, r.at(c.uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0.0, r.at(c.uid, P::CTE, 0, o).getRefTemperatureK());
      EXPECT_NEAR(0.0, valueOf(fourth(), c.uid, P::DL_L, 293.0, 0, o), 1e-9);
    }
  }
  EXPECT_EQ("c-axis", r.orientationLabel(ALPHA, P::DL_L, 0, 2));
  EXPECT_EQ("b-axis", r.orientationLabel(SI2ON2, P::DL_L, 0, 2));
  EXPECT_EQ("c-axis", r.orientationLabel(SI2ON2, P::CTE, 0, 3));
  EXPECT_EQ(0.0, r.at(CUBIC, P::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, r.at(CUBIC, P::MTE, 0).getRefTemperatureK());
}

// Beta nitride's and the oxynitride's specific heats are their heat
// capacities over the molar mass; alpha's own fit agrees with its heat
// capacity away from the heat capacity's kink at 104 K.
TEST(NitridesBeryllidesP03, HeatCapacitiesAndSpecificHeats) {
  const NitridesBeryllides& r = fourth();
  for (long uid : {BETA, SI2ON2}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  }
  const double mw = r.byId(ALPHA).getMolecularWeight();
  for (double T : {50.0, 200.0, 400.0, 1000.0, 2500.0, 3900.0})
    EXPECT_NEAR(mw, valueOf(fourth(), ALPHA, P::HEAT_CAPACITY, T) / valueOf(fourth(), ALPHA, P::SPECIFIC_HEAT, T),
                0.005 * mw)
        << T;
  EXPECT_EQ(5.0, r.at(ALPHA, P::SPECIFIC_HEAT, 0).getTemperature(0));
  EXPECT_EQ(4000.0, r.at(ALPHA, P::SPECIFIC_HEAT, 0).getTemperature(3));
  EXPECT_NE(r.at(ALPHA, P::SPECIFIC_HEAT, 0).getTemperature(1), r.at(ALPHA, P::HEAT_CAPACITY, 0).getTemperature(1));
}

// Alpha's Poisson's ratio and bulk modulus follow from E and G, beta's G
// and Poisson's ratio from E and K; the diffusivities from conductivity,
// specific heat and density.
TEST(NitridesBeryllidesP03, ElasticConstantsAndDiffusivities) {
  for (double T : {293.0, 700.0, 1273.0, 1470.0}) {
    const double E = valueOf(fourth(), ALPHA, P::ELASTIC_MODULUS, T), G = valueOf(fourth(), ALPHA, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, valueOf(fourth(), ALPHA, P::POISSONS_RATIO, T), 1e-4) << T;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), valueOf(fourth(), ALPHA, P::BULK_MODULUS, T), 0.1) << T;
  }
  for (double T : {150.0, 220.0, 295.0}) {
    const double E = valueOf(fourth(), BETA, P::ELASTIC_MODULUS, T), K = valueOf(fourth(), BETA, P::BULK_MODULUS, T);
    EXPECT_NEAR(3 * K * E / (9 * K - E), valueOf(fourth(), BETA, P::SHEAR_MODULUS, T), 0.01) << T;
    EXPECT_NEAR((3 * K - E) / (6 * K), valueOf(fourth(), BETA, P::POISSONS_RATIO, T), 1e-5) << T;
  }
  expectDiffusivityFromConductivity(fourth(), ALPHA, -1, -1, {300.0, 500.0, 750.0, 970.0}, 0.01);
  expectDiffusivityFromConductivity(fourth(), BETA, -1, -1, {300.0, 500.0, 700.0, 890.0}, 0.02);
}

// The bend strengths: their own phase label, only NC-132 with a strain
// rate, and the reaction-bonded bars stronger the denser at 293 K.
TEST(NitridesBeryllidesP03, BendStrengthsByGrade) {
  const NitridesBeryllides& r = fourth();
  EXPECT_EQ("type", r.phaseLabel(ALPHA, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("solid", r.phaseLabel(ALPHA, P::ELASTIC_MODULUS, 0));
  for (int o = 0; o <= 5; ++o)
    EXPECT_EQ(
        o == 1 ? 0.01 : 1e10,
        r.at(ALPHA, P::ULTIMATE_TENSILE_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
  for (int o = 3; o <= 5; ++o)
    EXPECT_GT(valueOf(fourth(), ALPHA, P::ULTIMATE_TENSILE_STRENGTH, 293.0, 0, o),
              valueOf(fourth(), ALPHA, P::ULTIMATE_TENSILE_STRENGTH, 293.0, 0, o - 1))
        << o;
}

// The LPCVD film: conductivity falling with strain, and the fatigue curve
// at 23 C in ln N with R = -1.
TEST(NitridesBeryllidesP03, FilmConductivityAndFatigue) {
  const NitridesBeryllides& r = fourth();
  for (int o = 1; o <= 5; ++o)
    EXPECT_LT(valueOf(fourth(), FILM, P::THERMAL_CONDUCTIVITY, 293.15, 0, o),
              valueOf(fourth(), FILM, P::THERMAL_CONDUCTIVITY, 293.15, 0, o - 1))
        << o;
  EXPECT_EQ("amorphous", r.phaseLabel(FILM, P::THERMAL_CONDUCTIVITY, 0));
  const BlockOfData& sn = r.at(FILM, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_DOUBLE_EQ(296.15, sn.getRefTemperatureK());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, sn.getEquationType());
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, sn.getKtForFatigue());
  EXPECT_NEAR(7217, valueAt(sn, P::FATIGUE_S_N_CURVE, 1e5), 1);
  EXPECT_NEAR(7180, valueAt(sn, P::FATIGUE_S_N_CURVE, 1e7), 1);
  EXPECT_EQ("notched torsion beam", r.phaseLabel(FILM, P::FATIGUE_S_N_CURVE, 0));
}

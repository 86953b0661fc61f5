// The last zinc alloy class (zDefineZnAlloysP06): four groups after their
// separators, the thin-wall die-casting alloys' values by wall thickness
// and their booklet values, the zinc-aluminium melts' expansion and the
// tested compositions of their viscosities, the zinc-copper resistivity
// twins and low-temperature tension, and the zinc-lithium melts' expansion
// read back from their density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ZnAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ZnAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(6, 6, 30, 17);
  return run;
}

const long SUPERLOY = 16194, HF = 16195, EUTECTIC = 3225, EUTECTOID = 17311, ZN_AL_SI = 17312;
const long ZN_CU[] = {9241, 9242, 9243, 9244};
const long ZN_LI[] = {2772, 2773, 2774, 2775};

TEST(ZnAlloysP06_ThinWallZnAlZnCuAndZnLi, AppendsFourGroupsAfterTheirSeparators) {
  // clang-format off
  expectRecords(alloys(), {
      {-1, "-----"},
      {SUPERLOY, "Superloy GDSL", nullptr, {}, "", 0, 0, 1, 15},
      {HF, "HF Alloy", nullptr, {{4, "B989"}}, "", 0, 0, 1, 17},
      {-1, "-----"},
      {EUTECTIC, "95 Zn - 5 Al (wt %) (eutectic)", nullptr, {}, "", 654.15, 654.15, 11, 0},
      {EUTECTOID, "78 Zn - 22 Al (wt %)", nullptr, {}, "", 692.15, 752.15, 3, 0},
      {ZN_AL_SI, "43 Zn - 55 Al - 1.6 Si (wt %)", "Zn Al", {}, "", 0, 0, 1, 0},
      {-1, "-----"},
      {9241, "65 Zn - 35 Cu (wt %)", "Zn Cu", {}, "", 1080.15, 1103.15, 2, 0},
      {9242, "62 Zn - 38 Cu (wt %)", "Zn Cu", {}, "", 901.15, 1109.15, 2, 0},
      {9243, "56 Zn - 44 Cu (wt %)", "Zn Cu", {}, "", 1106.15, 1125.15, 2, 0},
      {9244, "53 Zn - 47 Cu (wt %)", "Zn Cu", {}, "", 1120.15, 1135.15, 5, 0},
      {-1, "-----"},
      {2772, "Zn - 1 Li (wt %) (9 a/o Li)", "Zn Li", {}, "", 683.15, 713.15, 5, 0},
      {2773, "Zn - 2.9 Li (wt %) (22 a/o Li)", "Zn Li", {}, "", 754.15, 761.15, 5, 0},
      {2774, "Zn - 5 Li (wt %) (33 a/o Li)", "Zn Li", {}, "", 775.15, 788.15, 5, 0},
      {2775, "Zn - 6.9 Li (wt %) (41 a/o Li)", "Zn Li", {}, "", 793.15, 793.15, 5, 0},
  });
  // clang-format on
  EXPECT_EQ("eutectic composition", str(alloys().byId(EUTECTIC).getMaterialNote()));
  EXPECT_EQ("eutectoid composition", str(alloys().byId(EUTECTOID).getMaterialNote()));
  EXPECT_EQ("", str(alloys().byId(ZN_AL_SI).getMaterialNote()));
}

// The compositions come from the weights: the 56 % zinc alloy's from
// 43.5 % copper, the lithium alloys' from the atom per cent of their names.
TEST(ZnAlloysP06_ThinWallZnAlZnCuAndZnLi, CompositionsFromTheAtomicWeights) {
  EXPECT_NE(std::string::npos, str(alloys().byId(9243).getComposition()).find("43.5"));
  for (long uid : ZN_LI) {
    EXPECT_NE(std::string::npos, str(alloys().byId(uid).getComposition()).find("Li")) << uid;
  }
  EXPECT_NE(std::string::npos, str(alloys().byId(ZN_AL_SI).getComposition()).find("1.6"));
}

// Superloy GDSL's and HF Alloy's values by wall thickness (phase 0), the
// strengths and elongations tested at 0.00238/s, the moduli at no rate;
// each booklet diffusivity is its conductivity over its density and the
// specific heat at room temperature; the resistivity is the booklet
// conductivity's reciprocal.
TEST(ZnAlloysP06_ThinWallZnAlZnCuAndZnLi, ThinWallAlloys) {
  for (long uid : {SUPERLOY, HF}) {
    SCOPED_TRACE(uid);
    const Material& m = alloys().byId(uid);
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("Effect of wall thickness", alloys().phaseLabel(uid, p, 0));
      for (int o = 0; o < 3; ++o) {
        const BlockOfData* d = alloys().find(uid, p, 0, o);
        if (!d) continue;
        EXPECT_EQ("974", str(d->getAddEditHistoryVersionStr()));
        EXPECT_EQ(p == P::ELASTIC_MODULUS ? ConstantsForCreepFatigueData::UNKNOWN_VALUE : 0.00238,
                  d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    }
    expectResistivityPair(m, 0, 0, true);
    EXPECT_EQ("948", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getAddEditHistoryVersionStr()));
    const double k = valueAt(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
    const double rho = valueAt(alloys().at(uid, P::DENSITY, 0), P::DENSITY, 293);
    const double cp = valueAt(alloys().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293) * 4.184;
    EXPECT_NEAR(k / (rho * cp), valueAt(alloys().at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293),
                1e-3 * k / (rho * cp));
  }
  // One label holds different indices: 1.5 mm after 8 weeks is the second
  // tensile strength of Superloy GDSL and the third of HF Alloy.
  EXPECT_EQ("LL(1.5 mm)LL, after 8 weeks", alloys().orientationLabel(SUPERLOY, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  EXPECT_EQ("LL(1.5 mm)LL, after 8 weeks", alloys().orientationLabel(HF, P::ULTIMATE_TENSILE_STRENGTH, 0, 2));
  EXPECT_EQ(96, valueAt(alloys().at(SUPERLOY, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, 293));
}

// The melts' expansion follows the density (the eutectic's from 773 K, the
// lithium alloys' from 873 K or 900 K); the viscosities of a study share
// its citation, each tested composition its own orientation.
TEST(ZnAlloysP06_ThinWallZnAlZnCuAndZnLi, MeltsOfTheZincAluminiumAndZincLithiumAlloys) {
  expectExpansionFollowsDlL(alloys(), EUTECTIC, 2e-3, 1, 773);
  for (long uid : ZN_LI) expectExpansionFollowsDlL(alloys(), uid, 2e-3, 1, uid == 2775 ? 900 : 873);
  const std::string eutecticRef = str(alloys().at(EUTECTIC, P::VISCOSITY, 1, 0).getReference());
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = alloys().at(EUTECTIC, P::VISCOSITY, 1, o);
    EXPECT_EQ(eutecticRef, str(d.getReference()));
    EXPECT_NE(std::string::npos, str(d.getComposition()).find("5 Al")) << o;
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, alloys().find(EUTECTIC, P::VISCOSITY, 1, 7));
  const std::string ref2018 = str(alloys().at(ZN_AL_SI, P::VISCOSITY, 1).getReference());
  EXPECT_NE(ref2018, eutecticRef);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(ref2018, str(alloys().at(EUTECTOID, P::VISCOSITY, 1, o).getReference()));
    EXPECT_NE(std::string::npos, str(alloys().at(EUTECTOID, P::VISCOSITY, 1, o).getComposition()).find("22 Al"));
  }
  EXPECT_NEAR(1.2e-3, valueAt(alloys().at(ZN_AL_SI, P::VISCOSITY, 1), P::VISCOSITY, 861), 1e-5);
  // Lithium lowers the melt's density and viscosity.
  for (int i = 1; i < 4; ++i) {
    for (int p : {P::DENSITY, P::VISCOSITY}) {
      EXPECT_LT(valueAt(alloys().at(ZN_LI[i], p, 1), p, 950), valueAt(alloys().at(ZN_LI[i - 1], p, 1), p, 950)) << p;
    }
  }
}

// The zinc-copper resistivity twins, the conductivity's note naming the
// reciprocal; the 53 % zinc alloy's tension of one tested 50-50 alloy.
TEST(ZnAlloysP06_ThinWallZnAlZnCuAndZnLi, ZincCopperAlloys) {
  const double KNEES[] = {0, 0, 1073, 874};
  for (int i = 0; i < 4; ++i) {
    expectResistivityPair(alloys().byId(ZN_CU[i]), 0, -1);
    const BlockOfData& d = alloys().at(ZN_CU[i], P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(KNEES[i] > 0 ? 2 : 1, d.getNumOfEqu()) << i;
    if (KNEES[i] > 0) {
      EXPECT_EQ(KNEES[i], d.getTemperature(1));
      EXPECT_NEAR(valueAt(d, P::ELECTRICAL_RESISTIVITY, KNEES[i] - 0.01),
                  valueAt(d, P::ELECTRICAL_RESISTIVITY, KNEES[i] + 0.01), 1e-9);
    }
    EXPECT_LT(valueAt(d, P::ELECTRICAL_RESISTIVITY, 300), valueAt(d, P::ELECTRICAL_RESISTIVITY, 1000));
  }
  const std::string heat = str(alloys().at(9244, P::ULTIMATE_TENSILE_STRENGTH, 0).getComposition());
  const double KNEE[] = {110, 67, 187};
  const int TENSION[] = {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& d = alloys().at(9244, TENSION[i], 0);
    EXPECT_EQ(heat, str(d.getComposition()));
    EXPECT_EQ(KNEE[i], d.getTemperature(1));
    EXPECT_EQ("annealed at $$930F$$", alloys().phaseLabel(9244, TENSION[i], 0));
  }
  EXPECT_LT(valueAt(alloys().at(9244, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 300),
            valueAt(alloys().at(9244, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 300));
}

}  // namespace

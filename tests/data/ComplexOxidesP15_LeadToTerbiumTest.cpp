// The lead, praseodymium, rubidium, scandium, samarium, strontium and
// terbium complex oxides (zDefineComplexOxidesP15): the record table with
// its seven separators, the looped heat pairs and the polynomial pairs by
// their fixed factors, the axes and densities of the expansion sets, the
// gallium garnet's melt, the zirconate's moduli, the terbium gallium
// garnet's optical sets and the version histories.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long PMN = 625, PR3TAO7 = 624, SC2SIO5 = 626, SMCOO3 = 9262, SM3TAO7 = 628, SM2ZR2O7 = 629, SGG = 1740,
               SR2TIO4 = 9255, SRY2O4 = 632, TAG = 634, TB2HF2O7 = 17452, TGG = 18576;
const Oxides& run() { return classRun(15, 800, 29); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, MG = 11, AL = 12, SI = 13, SC = 20, TI = 21, FE = 25, CO = 26, GA = 30, RB = 36, SR = 37, Y = 38,
              ZR = 39, NB = 40, PR = 58, SM = 61, TB = 64, HF = 71, TA = 72, PB = 81;

TEST(ComplexOxidesP15_LeadToTerbium, RecordsInOrder) {
  const int separators[] = {0, 4, 7, 9, 12, 18, 24};
  const MaterialRow materials[] = {
      {1, PMN, "CC(Pb(Mg0.33Nb0.66)O3)CC", "Pb Mg Nb O", atomic({{PB, 1}, {MG, 0.33}, {NB, 0.66}, {O, 3}}), 4, 0},
      {2, 16031, "CC(PbSiO3)CC", "Pb Si O", formula({{PB, 1}, {SI, 1}, {O, 3}}), 2, 0},
      {3, 16032, "CC(Pb2SiO4)CC", "Pb Si O", formula({{PB, 2}, {SI, 1}, {O, 4}}), 2, 0},
      {5, 16034, "CC(PrFeO3)CC", "Pr Fe O", formula({{PR, 1}, {FE, 1}, {O, 3}}), 2, 0},
      {6, PR3TAO7, "CC(Pr3TaO7)CC", "Pr Ta O", formula({{PR, 3}, {TA, 1}, {O, 7}}), 2, 1},
      {8, 16035, "CC(Rb2ZrO3)CC", "Rb Zr O", formula({{RB, 2}, {ZR, 1}, {O, 3}}), 2, 0},
      {10, SC2SIO5, "CC(Sc2SiO5)CC", "Sc Si O", formula({{SC, 2}, {SI, 1}, {O, 5}}), 5, 0},
      {11, 627, "CC(Sc2Si2O7)CC", "Sc Si O", formula({{SC, 2}, {SI, 2}, {O, 7}}), 1, 1},
      {13, SMCOO3, "CC(SmCoO3)CC", "Sm Co O", formula({{SM, 1}, {CO, 1}, {O, 3}}), 9, 0},
      {14, 16039, "CC(SmFeO3)CC", "Sm Fe O", formula({{SM, 1}, {FE, 1}, {O, 3}}), 2, 0},
      {15, SM3TAO7, "CC(Sm3TaO7)CC", "Sm Ta O", formula({{SM, 3}, {TA, 1}, {O, 7}}), 15, 0, 2325},
      {16, SM2ZR2O7, "CC(Sm2Zr2O7)CC", "Sm Zr O", formula({{SM, 2}, {ZR, 2}, {O, 7}}), 5, 4},
      {17, SGG, "CC(Sm3Ga5O12)CC", "Sm Ga O", formula({{SM, 3}, {GA, 5}, {O, 12}}), 8, 0},
      {19, 16043, "CC(SrAl2O4)CC", "Sr Al O", formula({{SR, 1}, {AL, 2}, {O, 4}}), 2, 0},
      {20, 16050, "CC(SrSiO3)CC", "Sr Si O", formula({{SR, 1}, {SI, 1}, {O, 3}}), 2, 0},
      {21, 16051, "CC(Sr2SiO4)CC", "Sr Si O", formula({{SR, 2}, {SI, 1}, {O, 4}}), 2, 0},
      {22, SR2TIO4, "CC(Sr2TiO4)CC", "Sr Ti O", formula({{SR, 2}, {TI, 1}, {O, 4}}), 2, 1},
      {23, SRY2O4, "CC(SrY2O4)CC", "Sr Y O", formula({{SR, 1}, {Y, 2}, {O, 4}}), 13, 0},
      {25, TAG, "CC(Tb3Al5O12)CC", "Tb Al O", formula({{TB, 3}, {AL, 5}, {O, 12}}), 5, 0},
      {26, 16053, "CC(TbFeO3)CC", "Tb Fe O", formula({{TB, 1}, {FE, 1}, {O, 3}}), 2, 0},
      {27, TB2HF2O7, "CC(Tb2Hf2O7)CC", "Tb Hf O", formula({{TB, 2}, {HF, 2}, {O, 7}}), 6, 0},
      {28, TGG, "CC(Tb3Ga5O12)CC", "Tb Ga O", formula({{TB, 3}, {GA, 5}, {O, 12}}), 1, 2, 1998.15},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ("pyrochlore structure", str(run().byId(TB2HF2O7).getMaterialNote()));
  EXPECT_EQ("hafnates THO", str(run().byId(TB2HF2O7).getOtherNames()));
}

// The bulletin's pairs come from one loop; the polynomial pairs divide
// each coefficient by the compound's molar mass as the source states it.
TEST(ComplexOxidesP15_LeadToTerbium, HeatPairs) {
  for (long uid : {16031L, 16032L, 16034L, 16035L, 16039L, 16043L, 16050L, 16051L, 16053L})
    expectLoopedHeatPair(run(), uid, 0, -1);
  const struct {
    long uid;
    double factor;
  } pairs[] = {{PR3TAO7, 715.6666}, {SM3TAO7, 744.0297}, {SR2TIO4, 287.1}, {TB2HF2O7, 786.8}};
  for (const auto& c : pairs) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0);
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int i = 0; i <= 40; ++i) {
      const double x = lo * std::pow(hi / lo, i / 40.0);
      EXPECT_NEAR(c.factor, value(c.uid, P::HEAT_CAPACITY, 0, -1, x) / value(c.uid, P::SPECIFIC_HEAT, 0, -1, x),
                  1e-6 * c.factor)
          << c.uid << " at " << x;
    }
  }
  EXPECT_DOUBLE_EQ(2, run().at(SM3TAO7, P::SPECIFIC_HEAT, 0).getTemperature(0));
}

// Each polycrystal expands as the mean of its axes, and each density
// follows the expansion of its polycrystal or phase; the samarium
// tantalate's density sits at orientation 0 "orthorhombic" where its
// expansion has the polycrystal.
TEST(ComplexOxidesP15_LeadToTerbium, AxesAndDensities) {
  for (long uid : {SMCOO3, SM3TAO7, SRY2O4}) {
    const BlockOfData& d = run().at(uid, P::DL_L, 0, 0);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int i = 0; i <= 20; ++i) {
      const double x = lo + (hi - lo) * i / 20;
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += value(uid, P::DL_L, 0, o, x) / 3;
      EXPECT_NEAR(mean, value(uid, P::DL_L, 0, 0, x), 2e-9) << uid << " at " << x;
    }
  }
  EXPECT_EQ("orthorhombic", run().orientationLabel(SM3TAO7, P::DENSITY, 0, 0));
  EXPECT_EQ("polycrystal", run().orientationLabel(SM3TAO7, P::DL_L, 0, 0));
  const struct {
    long uid;
    int densityOrientation, dllOrientation;
  } pairs[] = {{PMN, -1, -1}, {SC2SIO5, -1, -1}, {SMCOO3, -1, 0}, {SM3TAO7, 0, 0},   {SM2ZR2O7, -1, -1},
               {SGG, -1, -1}, {SRY2O4, 0, 0},    {TAG, -1, -1},   {TB2HF2O7, -1, -1}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    expectDensityFollowsExpansion(run().at(p.uid, P::DENSITY, 0, p.densityOrientation),
                                  run().at(p.uid, P::DL_L, 0, p.dllOrientation), 3e-4);
  }
}

// The gallium garnet's melt expands from 1891 K with the constant 3.1313e-5
// /K, its density with it.
TEST(ComplexOxidesP15_LeadToTerbium, GalliumGarnetMelt) { expectMeltExpansion(run(), SGG, 1891, 3.131313131e-5); }

// The zirconate's stated moduli are one isotropic solid; the titanate's
// single density has neither note nor reference.
TEST(ComplexOxidesP15_LeadToTerbium, StatedValues) {
  expectIsotropicSingleModuli(run(), SM2ZR2O7, 0.005);
  const BlockOfData& rho = run().at(SR2TIO4, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// The terbium gallium garnet's datasheet sets: the refractive index at
// 1064 nm with its wavelength as the extra value, the transmission over
// wavelength at 293.15 K in nine segments, one reference ending in the
// datasheet's file name.
TEST(ComplexOxidesP15_LeadToTerbium, TerbiumGalliumGarnetDatasheet) {
  const BlockOfData& n = run().at(TGG, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(n.isSinglePointData());
  EXPECT_DOUBLE_EQ(1064.0, n.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_EQ("measured in air", run().phaseLabel(TGG, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 1064 nm", run().orientationLabel(TGG, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  const BlockOfData& t = run().at(TGG, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("thickness not specified", run().phaseLabel(TGG, P::TRANSMISSION_VS_WL, 0));
  EXPECT_DOUBLE_EQ(293.15, t.getRefTemperatureK());
  ASSERT_EQ(9, t.getNumOfEqu());
  EXPECT_DOUBLE_EQ(382, t.getTemperature(0));
  EXPECT_DOUBLE_EQ(1750, t.getTemperature(9));
  for (int p : {P::DENSITY, P::REFRACTIVE_INDEX_VS_T}) {
    const std::string ref = str(run().at(TGG, p, 0, p == P::DENSITY ? -1 : 0).getReference());
    EXPECT_EQ(ref.size() - 17, ref.rfind("DIEN-TECH-TGG.pdf")) << ref;
  }
}

// The loop-made heat pairs carry "970", the tantalate's density and heat
// pair "948 974" and its expansion "974", the zirconate's sets but its
// conductivity "982", the garnet's and the hafnate's "988", the terbium
// gallium garnet's "992"; the rest the default.
TEST(ComplexOxidesP15_LeadToTerbium, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 29, [&](long uid, int p, int, int) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    if (uid == SM3TAO7) return (heat || p == P::DENSITY) ? byDefault + " 974" : std::string("974");
    if (uid == SM2ZR2O7) return p == P::THERMAL_CONDUCTIVITY ? byDefault : std::string("982");
    if (uid == SGG || uid == TB2HF2O7) return std::string("988");
    if (uid == TGG) return std::string("992");
    if (heat && uid > 16000 && uid < 16100) return std::string("970");
    return byDefault;
  });
}

// The terbium aluminium garnet's conduction rises from 15 K to its phonon
// peak between 30 and 70 K and falls from there to 300 K.
TEST(ComplexOxidesP15_LeadToTerbium, TerbiumGarnetConductionPeak) {
  double peakT = 15, peak = value(TAG, P::THERMAL_CONDUCTIVITY, 0, -1, 15);
  for (double x = 15; x <= 300; x += 1) {
    const double k = value(TAG, P::THERMAL_CONDUCTIVITY, 0, -1, x);
    if (k > peak) peak = k, peakT = x;
  }
  EXPECT_GT(peakT, 30);
  EXPECT_LT(peakT, 70);
  double previous = peak;
  for (double x = peakT; x <= 300; x += 5) {
    const double k = value(TAG, P::THERMAL_CONDUCTIVITY, 0, -1, x);
    EXPECT_LE(k, previous * 1.002) << x;
    previous = k;
  }
}

}  // namespace

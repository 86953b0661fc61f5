// The Ohara phosphate crown S-PHM53 and the titanium dense flints S-TIH1 and S-TIH3 (zDefineGlassesP161): the records
// keeping the rules of an Ohara record from their own data, S-PHM53 without a melt; S-PHM53 the catalogue's record but
// for the index it leaves out; the flints' index L-TIM28P's and S-LAH71's 20 C curves carried over to their codes and
// their 1014 nm line and over temperature by that line's change; the transmission through the catalogue's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SPHM53 = 10919, STIH1 = 10920, STIH3 = 10921;
const long ALL[] = {SPHM53, STIH1, STIH3};
const long OHARA_L_TIM28P = 10808, OHARA_S_LAH71 = 10860;

const Glasses& classP161() { return oharaClass(161, 3); }

// clang-format off
const CountRow ROWS[] = {{SPHM53, "Ohara S-PHM53", 20, 4}, {STIH1, "Ohara S-TIH1", 21, 4}, {STIH3, "Ohara S-TIH3", 21, 4}};

// S-PHM53's index falls as it warms, by 1E-06/K to 3E-06/K at 589.3 nm; the
// flints' rises slowly, S-TIH3's from 1E-07/K at -30 C; their curves at the
// six other temperatures meet the lines within 6E-04; their edge starts at up
// to 0.19; S-PHM53's own transmission rises to 425 nm and falls below 0.95
// from 1937 nm.
const OharaRules RULES[] = {
    {SPHM53, -1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 425, false, false, 1e-6, false, 7, 1e-6, 0.94},
    {STIH1,   1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 460, false, false, 5e-7},
    {STIH3,   1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 460, false, false, 1e-8}};

// The catalogue's transmission at the breakpoints.
const std::vector<double> TRANSMISSION[] = {
    {0.030, 0.250, 0.780, 0.963, 0.987, 0.99811, 0.99601, 0.997034, 0.987034, 0.941034, 0.830034},
    {0.190, 0.780, 0.952, 0.982, 0.994, 0.991, 0.998, 0.998, 0.995, 0.981, 0.941},
    {0.160, 0.740, 0.940, 0.981, 0.994, 0.993, 0.999, 0.999, 0.996, 0.980, 0.933}};

// The catalogue's conductivity at 293 K (W/(cm-K)).
const double CONDUCTIVITY[] = {0.00615, 0.0102, 0.0103};
// clang-format on

TEST(GlassesP161_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP161(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP161(), {SPHM53, STIH1, STIH3});
}

TEST(GlassesP161_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP161(), RULES, SPHM53); }

// The 20 C curves of L-TIM28P (zDefineGlassesP131) and S-LAH71
// (zDefineGlassesP145) carried over to the flints' codes, meeting their
// 1014 nm lines at 293.15 K; their other lines running as the 1014 nm one
// within 5E-06; S-PHM53's other lines as its 435.8 nm one.
TEST(GlassesP161_Ohara, CarriedOverFromLTim28PSLah71AndTheCatalogueLines) {
  const Glasses& g = classP161();
  expectIndexScaledFrom(g, STIH1, oharaClass(131, 4), OHARA_L_TIM28P);
  expectIndexScaledFrom(g, STIH3, oharaClass(145, 4), OHARA_S_LAH71);
  auto change = [&](long uid, int o, double T) {
    return nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, o, T) -
           nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, o, 293.15);
  };
  for (long uid : {STIH1, STIH3}) {
    SCOPED_TRACE(uid);
    expectDensityThroughExpansion(g, uid, 2e-6);
    EXPECT_NEAR(nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3, 1014),
                nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, 6, 293.15), 1e-7);
    for (int l = 0; l < 6; ++l) {
      EXPECT_EQ(2, nikonDegree(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l), 0)) << l;
      for (double T = 243; T <= 343.16; T += 10)
        EXPECT_NEAR(change(uid, 6, T), change(uid, l, T), 5e-6) << l << ", " << T;
    }
  }
  for (int l = 1; l < 7; ++l) {
    for (double T = 243; T <= 343.16; T += 10) {
      EXPECT_NEAR(change(SPHM53, 0, T), change(SPHM53, l, T), 2e-9) << l << ", " << T;
    }
  }
}

// The transmission through the catalogue's values at the breakpoints (S-TIH3's
// level at 0.999 from 800 to 1200 nm); the conductivity at 293 K the
// catalogue's; only S-PHM53 without a melt.
TEST(GlassesP161_Ohara, TransmissionConductivityAndMelts) {
  const Glasses& g = classP161();
  for (int i = 0; i < 3; ++i) expectOharaCatalogueValues(g, ALL[i], TRANSMISSION[i], CONDUCTIVITY[i], ALL[i] != SPHM53);
  for (double wl = 800; wl <= 1200; wl += 20) {
    EXPECT_NEAR(0.999, nikonValue(g, STIH3, P::TRANSMISSION_VS_WL, 0, 0, wl), 1e-8) << wl;
  }
}

}  // namespace

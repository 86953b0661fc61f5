// The Ohara crowns S-NSL3 and S-NSL36 and the phosphate crowns S-PHM52 and S-PHM52Q (zDefineGlassesP160): the records
// keeping the rules of an Ohara record from their own data, S-PHM52 without a melt; S-NSL3 the catalogue's record but
// for the index it leaves out; the others' index L-BAL42P's and L-BAL35P's 20 C curves carried over to their codes and
// over temperature by S-NSL3's and S-PHM52Q's change with temperature; the transmission through the catalogue's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SNSL3 = 10915, SNSL36 = 10916, SPHM52 = 10917, SPHM52Q = 10918;
const long ALL[] = {SNSL3, SNSL36, SPHM52, SPHM52Q};
const long OHARA_L_BAL35P = 10792, OHARA_L_BAL42P = 10794;

const Glasses& classP160() { return oharaClass(160, 4); }

// clang-format off
const CountRow ROWS[] = {{SNSL3, "Ohara S-NSL3", 21, 4}, {SNSL36, "Ohara S-NSL36", 21, 4},
                         {SPHM52, "Ohara S-PHM52", 20, 4}, {SPHM52Q, "Ohara S-PHM52Q", 21, 4}};

// The crowns' index changes with temperature slowly, S-NSL3's by 5E-07/K to
// 1E-06/K at 589.3 nm, the phosphate crowns' by 2E-08/K to 6E-07/K, least at
// 20 C; their edge starts at up to 0.18; S-NSL3's own transmission rises to
// 390 nm, dips by 3E-04 to 0.997 by 400 nm and falls below 0.95 from 1906 nm.
const OharaRules RULES[] = {
    {SNSL3,   1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 390, false, false, 5e-7, false, 7, 1e-6, 0.92},
    {SNSL36,  1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 460, false, false, 5e-7},
    {SPHM52,  1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 2e-8},
    {SPHM52Q, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 2e-8}};

// The catalogue's transmission at the breakpoints.
const std::vector<double> TRANSMISSION[] = {
    {0.150, 0.530, 0.968, 0.997, 0.997, 0.999, 0.99795, 0.997093, 0.991093, 0.930093, 0.810093},
    {0.180, 0.810, 0.960, 0.989, 0.996, 0.999019, 0.998031, 0.994031, 0.950031, 0.860031},
    {0.050, 0.510, 0.957, 0.990, 0.997991, 0.997991, 0.996343, 0.991343, 0.961343, 0.890343},
    {0.020, 0.440, 0.850, 0.978, 0.992, 0.997, 0.997, 0.998905, 0.990905, 0.959905, 0.849905}};

// The catalogue's conductivity at 293 K (W/(cm-K)).
const double CONDUCTIVITY[] = {0.0103, 0.0109, 0.00599, 0.00738};
// clang-format on

TEST(GlassesP160_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP160(), ROWS);
  EXPECT_EQ(83, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP160(), {SNSL3, SNSL36, SPHM52, SPHM52Q});
}

TEST(GlassesP160_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP160(), RULES, SNSL3); }

// The 20 C curves of L-BAL42P (zDefineGlassesP127) and L-BAL35P
// (zDefineGlassesP126) carried over to the records' codes, then over
// temperature by S-NSL3's and S-PHM52Q's change with temperature, S-NSL3's
// and S-PHM52Q's lines by their own catalogue lines' change.
TEST(GlassesP160_Ohara, CarriedOverFromLBal42PLBal35PSNsl3AndSPhm52Q) {
  const Glasses& g = classP160();
  expectIndexScaledFrom(g, SNSL36, oharaClass(127, 3), OHARA_L_BAL42P);
  expectIndexScaledFrom(g, SPHM52, oharaClass(126, 2), OHARA_L_BAL35P);
  expectIndexScaledFrom(g, SPHM52Q, oharaClass(126, 2), OHARA_L_BAL35P);
  expectChangeWithTemperatureOf(g, SNSL36, g, SNSL3);
  expectChangeWithTemperatureOf(g, SPHM52, g, SPHM52Q);
  for (long uid : {SNSL36, SPHM52, SPHM52Q}) expectDensityThroughExpansion(g, uid, 2e-6);
  // S-NSL3's lines but the 1014 nm one run as its 589.3 nm line, S-PHM52Q's as its 435.8 nm line.
  for (int l = 0; l < 6; ++l) {
    for (double T = 243; T <= 343.16; T += 10) {
      auto change = [&](long uid, int o) {
        return nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, o, T) -
               nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, o, 293.15);
      };
      EXPECT_NEAR(change(SNSL3, 3), change(SNSL3, l), 2e-9) << l << ", " << T;
      EXPECT_NEAR(change(SPHM52Q, 0), change(SPHM52Q, l + 1), 2e-9) << l << ", " << T;
    }
  }
}

// The transmission through the catalogue's values at the breakpoints (S-NSL3's
// fourth zone level at 0.997); the conductivity at 293 K the catalogue's; only
// S-PHM52 without a melt.
TEST(GlassesP160_Ohara, TransmissionConductivityAndMelts) {
  const Glasses& g = classP160();
  for (int i = 0; i < 4; ++i) expectOharaCatalogueValues(g, ALL[i], TRANSMISSION[i], CONDUCTIVITY[i], ALL[i] != SPHM52);
  for (double wl = 400; wl <= 460; wl += 5) {
    EXPECT_NEAR(0.997, nikonValue(g, SNSL3, P::TRANSMISSION_VS_WL, 0, 0, wl), 1e-7) << wl;
  }
}

}  // namespace

// The Ohara niobium flint S-NBM51 and the phosphate dense flints S-NPH1,
// S-NPH1W and S-NPH2 (zDefineGlassesP158): the records keeping the rules of an
// Ohara record from their own data; their index S-BSM25's and S-LAH79's 20 C
// curves carried over to their codes and over temperature by S-LAH60V's change
// with temperature; S-NPH1W S-NPH1 but for its transmission; the transmission
// through whole thousandths from the catalogue's value at the edge.
#include <gtest/gtest.h>

#include "data/GlassesNikonMelts.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SNBM51 = 10907, SNPH1 = 10908, SNPH1W = 10909, SNPH2 = 10910;
const long ALL[] = {SNBM51, SNPH1, SNPH1W, SNPH2};
const long OHARA_S_BSM25 = 10829, OHARA_S_LAH79 = 10861;

const Glasses& classP158() { return oharaClass(158, 4); }

// clang-format off
const CountRow ROWS[] = {{SNBM51, "Ohara S-NBM51", 21, 4}, {SNPH1, "Ohara S-NPH1", 21, 4},
                         {SNPH1W, "Ohara S-NPH1W", 21, 4}, {SNPH2, "Ohara S-NPH2", 21, 4}};

// The phosphate flints' edge starts at 380 to 390 nm, S-NPH1W's at 0.28, and
// rises to 480 nm; their curves at the six other test temperatures, quartics
// on 435 to 1014 nm of a strongly bent dispersion, meet the lines within
// 8E-04 (the catalogue's own phosphate flint S-NPH3's within 1.5E-03).
const OharaRules RULES[] = {
    {SNBM51, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SNPH1,  1, 0.5, 1e-4, 1e-5, 1e-3, 8e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2, 480},
    {SNPH1W, 1, 0.5, 1e-4, 1e-5, 1e-3, 8e-4, 0, 643.8, 0, 0.16, 1e-7, 0.3, 480},
    {SNPH2,  1, 0.5, 1e-4, 1e-5, 1e-3, 8e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 480}};

// The codes' n_d and n_e (three decimals) and the catalogue's transmission at the edge.
const OharaLineValues VALUES[] = {
    {SNBM51, 1.613, 1.617, 0.08, -1},
    {SNPH1,  1.808, 1.816, 0.14, -1},
    {SNPH1W, 1.808, 1.816, 0.28, -1},
    {SNPH2,  1.923, 1.934, 0.02, -1}};

// The catalogue's density and conductivity (W/(cm-K)) at 293 K, and the
// strain, annealing and softening points + 273 K.
const double AT_293K[][2] = {{2.930, 0.00904}, {3.290, 0.00882}, {3.290, 0.00882}, {3.580, 0.00969}};
const double MELT_POINTS[][3] = {{782, 804, 966}, {789, 820, 918}, {789, 820, 918}, {877, 904, 989}};
// clang-format on

TEST(GlassesP158_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP158(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP158(), {SNBM51, SNPH1, SNPH1W, SNPH2});
}

TEST(GlassesP158_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP158(), RULES, SNBM51); }

// The 20 C curves of S-BSM25 (zDefineGlassesP137) and S-LAH79
// (zDefineGlassesP145) carried over to the records' codes, S-NPH2's widened
// by 1.36, then over temperature by S-LAH60V's change with temperature.
TEST(GlassesP158_Ohara, CarriedOverFromSBsm25SLah79AndSLah60V) {
  const Glasses& g = classP158();
  expectIndexScaledFrom(g, SNBM51, oharaClass(137, 4), OHARA_S_BSM25);
  expectIndexScaledFrom(g, SNPH1, oharaClass(145, 4), OHARA_S_LAH79);
  expectIndexScaledFrom(g, SNPH2, oharaClass(145, 4), OHARA_S_LAH79, 1.4);
  for (long uid : ALL) {
    // The catalogue's quadratic density curves keep to their expansion
    // within 2.5E-06 (relative).
    expectDensityThroughExpansion(g, uid, 2.5e-6);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
}

TEST(GlassesP158_Ohara, CodeLineValuesAndTransmissionEdge) {
  for (const OharaLineValues& v : VALUES) expectOharaLineValues(classP158(), v, 5e-4);
}

// S-NPH1W is S-NPH1 in every set but the transmission (25 sets compared), its
// other names, note and Tg, and transmits more at its edge.
TEST(GlassesP158_Ohara, SNph1WIsSNph1ButForItsTransmission) {
  const Glasses& g = classP158();
  expectNikonMeltOfGlass(g, SNPH1, SNPH1W, 25);
  auto edge = [&](long uid) { return nikonValue(g, uid, P::TRANSMISSION_VS_WL, 0, 0, 380); };
  EXPECT_GT(edge(SNPH1W), 1.5 * edge(SNPH1));
}

TEST(GlassesP158_Ohara, DensityConductivityAndMeltAtTheCataloguePoints) {
  const Glasses& g = classP158();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(ALL[i]);
    EXPECT_NEAR(AT_293K[i][0], nikonValue(g, ALL[i], P::DENSITY, 0, -1, 293), 5e-4);
    EXPECT_NEAR(AT_293K[i][1], nikonValue(g, ALL[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6);
    const double levels[] = {13.5, 12.0, 6.6};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(levels[k], std::log10(nikonValue(g, ALL[i], P::VISCOSITY, 1, -1, MELT_POINTS[i][k])), 1e-6);
    }
  }
}

}  // namespace

// The phase-change and biological materials
// (zDefineOrganicsHydrocarbonsP095) against well-established values: the
// paraffin phase change material's densities and conductivities below and
// above its melting point, silk fibroin's density, hair keratin's modulus,
// blood's density, cortical bone's density, specific heat and fresh
// conductivity, skin's diffusivity and enamel's specific heat at room
// temperature and at 60 C; and the sources' own deviations.  Every curve
// of the class is its source's own, so no supplied set is sampled.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP095_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::p095;

constexpr const char* RT70 = "Rubitherm RT70HC PCM";

const Case CASES[] = {
    // A paraffin of its melting point: about 0.88 g/cm^3 solid at 15 C,
    // 0.77 liquid at 85 C; 0.24 W/(m-K) solid, 0.2 liquid.
    {PCM, RT70, RHO, 0, -1, 293.15, 0.88, 0.02},
    {PCM, RT70, RHO, 1, -1, 358.15, 0.77, 0.02},
    {PCM, RT70, K, 0, -1, 318.15, 0.0024, 0.1},
    {PCM, RT70, K, 1, -1, 358.15, 0.0020, 0.1},
    // Its specific heat, about 2 J/(g-K) (0.48 cal/(g-K)) in the solid and
    // 2.1 J/(g-K) in the liquid: the thesis's, from its conductivity and
    // diffusivity, lies well below.
    {PCM, RT70, CP, 0, -1, 318.15, 0.48, 0.1, Q},
    {PCM, RT70, CP, 1, -1, 358.15, 0.50, 0.1, Q},
    // Silk fibroin about 1.35 g/cm^3; keratin fibres (hair) about 3.5 GPa.
    {SPIDER, "Spider silk", RHO, 0, 0, 293.15, 1.35, 0.05},
    {HAIR, "Beard hair", E, 0, -1, 293.15, 3.5, 0.1},
    // Whole blood 1.06 g/cm^3; its resistivity at room temperature about
    // 1.6 ohm-m at a normal hematocrit, the settled samples' more; plasma
    // about 0.7 ohm-m at body temperature (1.4 S/m), the report's stored
    // plasma higher.
    {BLOOD, "blood (human)", RHO, 1, -1, 293.15, 1.06, 0.01},
    {BLOOD, "blood (human)", RES, 1, 0, 293.15, 1.6, 0.15, S},
    {BLOOD, "blood (human)", RES, 1, 3, 310.15, 0.7, 0.15, Q},
    // Cortical bone: 1.9 g/cm^3, 1.3 J/(g-K) (0.31 cal/(g-K)), fresh 0.32
    // W/(m-K); dried it conducts less than the paper's average.
    {BONE, "bone", RHO, 0, -1, 293.15, 1.9, 0.06},
    {BONE, "bone", CP, 0, -1, 293.15, 0.31, 0.05},
    {BONE, "bone", K, 0, 1, 293.15, 0.0032, 0.05},
    {BONE, "bone", K, 0, 0, 293.15, 0.0032, 0.1, S},
    // Skin about 1e-3 cm^2/s (the finger); the arm's is the source's own.
    {SKIN, "skin (human)", DIF, 0, -1, 293.15, 0.001, 0.15},
    {SKIN, "skin (human)", DIF, 1, -1, 293.15, 0.001, 0.15, S},
    // Enamel: 0.75 J/(g-K) (0.18 cal/(g-K)) at room temperature and 0.88 (0.21) at
    // 60 C; 2.95 g/cm^3 and 0.93 W/(m-K).  Dentin: 2.1 g/cm^3, 1.17 J/(g-K)
    // (0.28 cal/(g-K)), 0.57 W/(m-K); tooth hard tissue (enamel and dentin)
    // about 4e-3 cm^2/s.
    {ENAMEL, "tooth enamel (human)", CP, 0, -1, 300, 0.18, 0.05},
    {ENAMEL, "tooth enamel (human)", CP, 0, -1, 333.15, 0.21, 0.05},
    {ENAMEL, "tooth enamel (human)", RHO, 0, -1, 293.15, 2.95, 0.05, S},
    {ENAMEL, "tooth enamel (human)", K, 0, -1, 310, 0.0093, 0.1, Q},
    {DENTIN, "tooth dentin (human)", RHO, 0, 0, 293.15, 2.1, 0.05, S},
    {DENTIN, "tooth dentin (human)", CP, 0, 0, 300, 0.28, 0.1, Q},
    {DENTIN, "tooth dentin (human)", K, 0, 0, 310, 0.0057, 0.1, Q},
    {HARD_TISSUE, "tooth hard tissue (human)", DIF, 0, -1, 293.15, 0.004, 0.1, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP095_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP095_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

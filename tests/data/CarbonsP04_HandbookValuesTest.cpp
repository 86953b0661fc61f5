// The carbons of zDefineCarbonsP04 to P07 against well-established values of
// graphite, C60, coal and baked carbon: specific heat, bulk density, expansion, modulus and strength of
// fine-grain grades near room temperature and hot, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbonsP04_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CS = DefinePropNames::COMPRESSIVE_STRENGTH;

const HandbookCheck::Family& graphites() {
  static const HandbookCheck::Family f(cb04::classNames(4, 7), 50, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Graphite: 8.52 J/mol-K at 298 K, 21.6 at 1000 K, 25.1 at 2000 K.
    {243, "Graphite SFG-1", CP, 0, -1, 298, 8.52 / 4.184 / 12.011, 0.03},
    {243, "Graphite SFG-1", CP, 0, -1, 1000, 21.6 / 4.184 / 12.011, 0.04},
    {243, "Graphite SFG-1", CP, 0, -1, 2000, 25.1 / 4.184 / 12.011, 0.03},
    // Bulk densities of fine-grain molded and extruded graphites, 1.75 to
    // 1.90 g/cm3; 1.3 % less at 1800 K for an average expansion of 0.45 %.
    {14577, "Graphite RVA", RHO, 0, -1, 293, 1.82, 0.05},
    {14579, "Graphite RVD", RHO, 0, -1, 1800, 1.82 * 0.987, 0.05},
    {243, "Graphite SFG-1", RHO, 0, -1, 293, 1.85, 0.03},
    {14585, "Graphite SCF", RHO, 0, -1, 1073, 1.83, 0.04},
    // Polycrystalline graphite with the grain: 2 to 2.5 um/m-K near 300 K,
    // 4 to 5 at 1800 K; across the grain a sixth more for this grade.
    {14577, "Graphite RVA", CTE, 0, 0, 293, 2.2e-6, 0.15},
    {14577, "Graphite RVA", CTE, 0, 1, 1800, 5.4e-6, 0.2},
    // Fine-grain graphite: E about 11 GPa with the grain, a fifth more at
    // 2000 K; tensile strength about 20 MPa, 1.7 times that at 2500 K;
    // compressive strength about 2.5 times the flexural.
    {14578, "Graphite RVC", E, 0, 0, 293, 11.0, 0.15},
    {14578, "Graphite RVC", E, 0, 0, 2000, 11.0 * 1.2, 0.15},
    {14577, "Graphite RVA", UTS, 0, 0, 293, 20.0, 0.2},
    {14577, "Graphite RVA", UTS, 0, 0, 2500, 34.0, 0.2},
    {14579, "Graphite RVD", CS, 0, 0, 293, 2.5 * 32.44, 0.1},
    // Superfine isomolded graphite: about 70 W/m-K at room temperature and
    // 0.5 cm2/s.
    {243, "Graphite SFG-1", K, 0, -1, 293, 0.70, 0.1},
    {243, "Graphite SFG-1", DIF, 0, -1, 293, 0.53, 0.1},
    // TRA-1: 1.77 g/cm3 and 16 uohm-m, about 0.8 of that near 1300 K;
    // machined graphite radiates with an emissivity of about 0.8 at 2000 K.
    {244, "Graphite TRA-1", RHO, 0, -1, 293, 1.77, 0.02},
    {244, "Graphite TRA-1", RES, 0, -1, 293, 1.6e-5, 0.1},
    {244, "Graphite TRA-1", RES, 0, -1, 1300, 0.8 * 1.6e-5, 0.1},
    {244, "Graphite TRA-1", DefinePropNames::HEMI_TOTAL_EMISSIVITY, 0, -1, 2000, 0.80, 0.06},
    // Hot-worked graphites of the ZT kind: about 1.95 g/cm3, moduli with
    // the grain near 20 GPa (7 GPa for the weak ZTC, and 1.35 times that at
    // 2000 K).
    {14571, "Graphite ZTA", RHO, 0, -1, 293, 1.95, 0.03},
    {14571, "Graphite ZTA", E, 0, 0, 293, 20.0, 0.1},
    {14572, "Graphite ZTC", E, 0, 0, 293, 7.0, 0.1},
    {14572, "Graphite ZTC", E, 0, 0, 2000, 1.35 * 7.0, 0.1},
    {14571, "Graphite ZTA", UTS, 0, 0, 293, 25.0, 0.15},
    {14575, "Graphite ZTE", UTS, 0, 0, 293, 20.0, 0.15},
    {14575, "Graphite ZTE", DefinePropNames::COMPRESSIVE_STRENGTH, 0, 1, 2500, 1.4 * 2.5 * 15.97, 0.1},
    // Solid C60: 520 J/mol-K at 298 K (60 times graphite's per atom at 1000
    // K), 1.65 g/cm3, a bulk modulus of about 17 GPa and E of 16 GPa.
    {247, "C60 fullerene", DefinePropNames::HEAT_CAPACITY, 0, -1, 298, 520 / 4.184, 0.03},
    {247, "C60 fullerene", DefinePropNames::HEAT_CAPACITY, 0, -1, 1000, 60 * 21.6 / 4.184, 0.03},
    {247, "C60 fullerene", RHO, 0, -1, 293, 1.65, 0.03},
    {247, "C60 fullerene", B, 0, -1, 293, 17.0, 0.1},
    {247, "C60 fullerene", E, 0, -1, 293, 15.9, 0.05},
    // Dry bituminous coal: about 1.15 J/g-K at 340 K, 1.3 at 420 K; baked
    // carbon electrodes conduct 3 to 5 W/m-K.
    {17037, "bituminous coal", CP, 0, 1, 340, 1.15 / 4.184, 0.1},
    {17037, "bituminous coal", CP, 1, 3, 420, 1.3 / 4.184, 0.1},
    {16890, "Soderberg electrode paste", K, 2, -1, 293, 0.035, 0.25},
};

// The handbook's specific heat climbs past 3200 K to 0.69 cal/g-K at 3800 K,
// where graphite has about 26.5 J/mol-K.  RVC expands with the grain nearly
// twice as fast as the graphites of this kind at 1800 K, by the report's own
// dL/L (its CTE is that curve's slope).
const Case SOURCES_OWN[] = {
    {243, "Graphite SFG-1", CP, 0, -1, 3800, 26.5 / 4.184 / 12.011, 0.15, Q},
    {14578, "Graphite RVC", CTE, 0, 0, 1800, 4.5e-6, 0.3, DQ, DLL},
    // The study's C70 holds 111 cal/mol-K at 298 K, a fifth under 70 times
    // graphite's 8.52 J/mol-K per atom.
    {248, "C70 fullerene", DefinePropNames::HEAT_CAPACITY, 0, -1, 298, 70 * 8.52 / 4.184, 0.15, Q},
};

}  // namespace

TEST(CarbonsP04_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(35, graphites().expectAgreeing(CASES));
}

TEST(CarbonsP04_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) graphites().expectSourcesOwn(c);
}

TEST(CarbonsP04_HandbookValues, SuppliedCurvesArePositive) {
  graphites().expectNonNegative({RHO, K, DIF, CP, E, UTS, CS, CTE, MTE, RES});
}

// Densities, conductivities and diffusivities fall as graphite warms; its
// expansion coefficients rise (RVC's turn down past 2650 K by a quarter of a
// per cent, as the slope of the report's dL/L does; ZTF's and the
// fullerites' dip by up to 1.5 % just above room temperature with their
// sources' dL/L and are left out),
// and its modulus and strengths rise to about 2300 K before they fall (RVD's
// across-grain modulus follows RVA's curve, 0.2 % down near 400 K).  The
// fullerites' moduli soften as they warm.  The paste's binder cokes as it
// warms, so its conductivity dips and recovers (the study's own curve) and
// the baked paste's rises as carbon electrodes' does: it is left out.
TEST(CarbonsP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = graphites();
  const std::vector<long> fullerites = {246, 247, 248, 249, 250};
  for (int p : {RHO, K, DIF}) f.expectTrend(p, -1, 0.001, 1e9, {16890});
  for (int p : {DLL, CTE, MTE}) f.expectTrend(p, 1, 0.002, 1e9, {14578, 14576, 247, 249, 250});
  for (int p : {DLL, CTE, MTE}) f.expectTrend(p, 1, 0.001, 2650, {}, {14578});
  f.expectTrend(E, 1, 0.003, 2100, fullerites);
  for (int p : {E, G, B}) f.expectTrend(p, -1, 0.001, 1e9, {}, fullerites);
  for (int p : {UTS, CS}) f.expectTrend(p, 1, 0.003, 2300);
}

// A bed of larger particles has fewer contacts along the current: its
// resistivity is lower at every temperature.
TEST(CarbonsP04_HandbookValues, BedResistivityFallsWithParticleSize) {
  const cb04::Carbons& r = cb04::cokesP07();
  const struct { long uid; int finer, coarser; } pairs[] = {{252, 0, 1}, {252, 1, 2}, {252, 2, 3}, {255, 1, 0}, {255, 0, 2},
                                                             {256, 0, 1}};
  for (const auto& c : pairs)
    for (double T : {1300.0, 1500.0, 1700.0})
      EXPECT_GT(cb04::valueAt(r.at(c.uid, RES, 0, c.finer), RES, T), cb04::valueAt(r.at(c.uid, RES, 0, c.coarser), RES, T))
          << c.uid << " " << c.finer << " " << T;
}

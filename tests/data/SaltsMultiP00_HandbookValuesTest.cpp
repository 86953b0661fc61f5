// The complex salts of zDefineSaltsMultiP00 to P07 against well-established
// handbook values: heat capacities near room temperature, molten densities
// and the vapour of trichlorosilane; and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsMultiP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int HC = P::HEAT_CAPACITY;
constexpr int VP = P::VAPOR_PRESSURE;
constexpr int VIS = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int SIG = P::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& complexes() { return multi00::audit(0, 7, 153); }

const Case CASES[] = {
    // NH4Cl 84.1 J/mol-K and KCN 66.3 at 298 K.
    {15968, "CC(NH4Cl)CC", HC, 0, -1, 298.15, 84.1 / 4.184, 0.01},
    {15913, "KCN", HC, 0, -1, 298.15, 66.3 / 4.184, 0.01},
    // Molten KSCN 1.61 g/cm3 and NaSCN 1.70 near their melting points;
    // KSCN conducts 0.2 S/cm near 480 K.
    {5107, "KSCN", RHO, 1, -1, 480, 1.59, 0.02},
    {5108, "NaSCN", RHO, 1, -1, 600, 1.70, 0.02},
    {5107, "KSCN", SIG, 1, -1, 480, 21.7, 0.05},
    // Trichlorosilane: 65.8 kPa of vapour at 20 C (494 mm Hg), 18 mN/m.
    {17838, "CC(SiHCl3)CC (trichlorosilane)", VP, 1, -1, 293.15, 494, 0.05},
    {17838, "CC(SiHCl3)CC (trichlorosilane)", ST, 1, -1, 293, 0.0184, 0.05},
    // Undoped CaF2 9.7 W/m-K at 300 K; KHF2 76.9 J/mol-K at 298 K; molten
    // Li2BeF4 (FLiBe) 2.047 g/cm3 at 750 K, 2386 J/kg-K, 1.1 W/m-K.
    {16362, "CC(Ca1-xErxF2+x)CC", K, 0, 0, 300, 0.097, 0.05},
    {15915, "CC(KHF2)CC", HC, 0, -1, 298.15, 76.9 / 4.184, 0.01},
    {14674, "CC(Li2BeF4)CC", RHO, 1, -1, 750, 2.047, 0.01},
    {14674, "CC(Li2BeF4)CC", CP, 1, -1, 760, 2386 / 4184.0, 0.01},
    {14674, "CC(Li2BeF4)CC", K, 1, -1, 760, 0.011, 0.1},
    // Molten cryolite: 2.09 g/cm3 and 2.8 S/cm at 1300 K, 2.6 mPa-s near
    // 1320 K, 133 mN/m at its melting point; NH4F 65.3 J/mol-K at 298 K.
    {3493, "CC(Na3AlF6)CC", RHO, 1, -1, 1300, 2.09, 0.01},
    {3493, "CC(Na3AlF6)CC", SIG, 1, -1, 1300, 280, 0.05},
    {3493, "CC(Na3AlF6)CC", VIS, 1, -1, 1320, 2.6e-3, 0.1},
    {3493, "CC(Na3AlF6)CC", ST, 1, -1, 1285, 0.133, 0.05},
    {15970, "CC(NH4F)CC", HC, 0, -1, 298.15, 65.3 / 4.184, 0.01},
    // The borates at 298 K: Na2B4O7 186.8, NaBO2 65.9, LiBO2 59.8 J/mol-K.
    {5792, "CC(Na2B4O7)CC", HC, 0, -1, 298.15, 186.8 / 4.184, 0.01},
    {6016, "CC(NaBO2)CC", HC, 0, -1, 298.15, 65.9 / 4.184, 0.01},
    {6534, "CC(LiBO2)CC", HC, 0, -1, 298.15, 59.8 / 4.184, 0.01},
    // Calcite 2.711 g/cm3 at 293 K, n_o 1.658 at 589 nm; aragonite 81.3
    // J/mol-K, K2CO3 114.4, FeCO3 82.1 at 298 K; molten K2CO3 1.884 g/cm3
    // at 1200 K.
    {2465, "CC(CaCO3)CC (calcite)", RHO, 0, -1, 293, 2.711, 0.001},
    {2465, "CC(CaCO3)CC (calcite)", DefinePropNames::REFRACTIVE_INDEX_VS_WL, 0, -1, 589, 1.658, 0.002},
    {2466, "CC(CaCO3)CC (aragonite)", HC, 0, -1, 298.15, 81.3 / 4.184, 0.01},
    {3536, "CC(K2CO3)CC", HC, 0, -1, 298.15, 114.4 / 4.184, 0.01},
    {15884, "CC(FeCO3)CC", HC, 0, -1, 298.15, 82.1 / 4.184, 0.01},
    {3536, "CC(K2CO3)CC", RHO, 1, -1, 1200, 1.884, 0.01},
    // PbCO3 87.4, NaHCO3 87.6, NaClO3 100.1 J/mol-K at 298 K; molten
    // Na2CO3 1.93 g/cm3 at 1200 K.
    {16029, "CC(PbCO3)CC", HC, 0, -1, 298.15, 87.4 / 4.184, 0.01},
    {15988, "CC(NaHCO3)CC", HC, 0, -1, 298.15, 87.6 / 4.184, 0.01},
    {3492, "CC(NaClO3)CC", HC, 0, -1, 298.15, 100.1 / 4.184, 0.01},
    {3537, "CC(Na2CO3)CC", RHO, 1, -1, 1200, 1.941, 0.01},
    // KMnO4 117.6, K2Cr2O7 219.7, CaMoO4 114.3 J/mol-K at 298 K.
    {15916, "CC(KMnO4)CC", HC, 0, -1, 298.15, 117.6 / 4.184, 0.01},
    {6493, "CC(K2Cr2O7)CC", HC, 0, -1, 298.15, 219.7 / 4.184, 0.01},
    {15846, "CC(CaMoO4)CC", HC, 0, -1, 298.15, 114.3 / 4.184, 0.01},
    // Li2MoO4 119.2 J/mol-K at 298 K.
    {575, "CC(Li2MoO4)CC", HC, 0, -1, 298.15, 119.2 / 4.184, 0.01},
};

}  // namespace

TEST(SaltsMultiP00_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(34, complexes().expectAgreeing(CASES));
}

TEST(SaltsMultiP00_HandbookValues, SuppliedCurvesArePositive) {
  // (The expansion of the sodium metaborate melt, whose density the
  // compilation gives rising, is negative: sampled by its own test.)
  complexes().expectNonNegative({RHO, CP, HC, RES, SIG, VIS, ST, VP, K, DIF});
}

// Melt densities, viscosities, surface tensions and resistivities fall
// with temperature; expansion, vapour pressures and the solids' heats rise
// (the ammonium salts' drop at their transitions is left to their own
// test).
TEST(SaltsMultiP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = complexes();
  for (int p : {RHO, ST, RES, VIS}) f.expectTrend(p, -1, 1e-6, 1e9);
  for (int p : {VP, SIG}) f.expectTrend(p, 1, 1e-6, 1e9);
  // Sodium metaborate's dL/L follows its quoted rising density down;
  // AlScMo3O12's a axis contracts as it warms, as its framework's does.
  for (int p : {DLL, CTE, MTE}) f.expectTrend(p, 1, 1e-6, 1e9, {6016, 15162});
  f.forEachSuppliedCurve({MTE, CTE}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    if (m.getUniqueID() == 6016 || m.getUniqueID() == 15162) return;
    EXPECT_GT(DataChecker::value(d, p, d.getTemperature(0)), 0) << m.getUniqueID() << " " << p;
  });
  // The ammonium salts, KBF4, KHF2, NaBF4, RbBF4, KClO4, NaClO4, the
  // chromates, K2Cr2O7, Cs2MoO4, KNO2 and LiNO2 drop at their transitions; the oxalate monohydrate's curves pass its peak.
  for (int p : {HC, CP}) f.expectTrend(p, 1, 1e-6, 1e9, {15967, 15968, 3526, 15915, 3528, 3529, 9317, 16199, 9319, 15868, 15872, 5475, 6493, 526, 4924, 8149});
  // The solids' diffusivities and conductivities fall (Li2BeF4's,
  // calcite's, Li2CO3's); the melts' conductivities of the 2014
  // recommendations fall too.
  f.expectTrend(DIF, -1, 1e-6, 745.2, {}, {14674, 2465, 3538});
  f.expectTrend(K, -1, 1e-6, 1e9, {}, {2465, 3538, 3489, 3536, 3537, 3490});
}

// The indole, pyridine and amine class (zDefineOrganicsHydrocarbonsP070)
// against well-established values: 2-methylpyridine's liquid density at
// room temperature and near its boiling point, its vapour pressure at 25 C
// and at the boiling point, the heat capacities of the liquid and the
// ideal gas at 25 C and the surface tension, and 3-methylpyridine's density,
// vapour pressure and liquid heat capacity, and 4-methylpyridine's density,
// boiling point and liquid heat capacity; the amines' liquid densities at
// 25 C and the vapour pressures of the amines, 2,5-dimethylpyrrole and the
// ethylpyridines at their boiling points; the lutidines' boiling points,
// 2,6-lutidine's and N-methylaniline's liquid density and viscosity; the
// toluidines' boiling points, liquid densities and viscosities; the
// source's own N-methylaniline vapour pressure; and their supplied sets of
// sound trend.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p066::handbook;

constexpr const char* PICOLINE_2 = "CC(C6H7N)CC (2-methylpyridine)";
constexpr long C6H7N_2 = OrganicsHydrocarbonsTest::p066::METHYLPYRIDINE_2;
constexpr const char* PICOLINE_3 = "CC(C6H7N)CC (3-methylpyridine)";
constexpr long C6H7N_3 = OrganicsHydrocarbonsTest::p066::METHYLPYRIDINE_3;
constexpr const char* PICOLINE_4 = "CC(C6H7N)CC (4-methylpyridine)";
constexpr long C6H7N_4 = OrganicsHydrocarbonsTest::p066::METHYLPYRIDINE_4;
constexpr const char* PYRROLE_25 = "CC(C6H9N)CC (2,5-dimethylpyrrole)";
constexpr long C6H9N = OrganicsHydrocarbonsTest::p066::DIMETHYLPYRROLE_25;
constexpr const char* AMINE = "CC(C6H13N)CC (cyclohexlamine)";
constexpr long C6H13N = OrganicsHydrocarbonsTest::p066::CYCLOHEXYLAMINE;
constexpr const char* PIPECOLINE = "CC(C6H13N)CC (2-methylpiperidine)";
constexpr long C6H13N_2 = OrganicsHydrocarbonsTest::p066::METHYLPIPERIDINE_2;
constexpr const char* BENZYLAMINE = "CC(C7H9N)CC (benzylamine)";
constexpr long C7H9N = OrganicsHydrocarbonsTest::p066::BENZYLAMINE;
constexpr const char* ETHYL_2 = "CC(C7H9N)CC (2-ethylpyridine)";
constexpr long C7H9N_2 = OrganicsHydrocarbonsTest::p066::ETHYLPYRIDINE_2;
constexpr const char* ETHYL_3 = "CC(C7H9N)CC (3-ethylpyridine)";
constexpr long C7H9N_3 = OrganicsHydrocarbonsTest::p066::ETHYLPYRIDINE_3;
constexpr const char* ETHYL_4 = "CC(C7H9N)CC (4-ethylpyridine)";
constexpr long C7H9N_4 = OrganicsHydrocarbonsTest::p066::ETHYLPYRIDINE_4;
constexpr const char* LUTIDINE_23 = "CC(C7H9N)CC (2,3-lutidine)";
constexpr long C7H9N_23 = OrganicsHydrocarbonsTest::p066::LUTIDINE_23;
constexpr const char* LUTIDINE_24 = "CC(C7H9N)CC (2,4-lutidine)";
constexpr long C7H9N_24 = OrganicsHydrocarbonsTest::p066::LUTIDINE_24;
constexpr const char* LUTIDINE_25 = "CC(C7H9N)CC (2,5-lutidine)";
constexpr long C7H9N_25 = OrganicsHydrocarbonsTest::p066::LUTIDINE_25;
constexpr const char* LUTIDINE_26 = "CC(C7H9N)CC (2,6-lutidine)";
constexpr long C7H9N_26 = OrganicsHydrocarbonsTest::p066::LUTIDINE_26;
constexpr const char* LUTIDINE_34 = "CC(C7H9N)CC (3,4-lutidine)";
constexpr long C7H9N_34 = OrganicsHydrocarbonsTest::p066::LUTIDINE_34;
constexpr const char* LUTIDINE_35 = "CC(C7H9N)CC (3,5-lutidine)";
constexpr long C7H9N_35 = OrganicsHydrocarbonsTest::p066::LUTIDINE_35;
constexpr const char* METHYLANILINE = "CC(C7H9N)CC (n-methylailine)";
constexpr long C7H9N_N = OrganicsHydrocarbonsTest::p066::METHYLANILINE_N;
constexpr const char* O_TOLUIDINE = "CC(C7H9N)CC (o-toluidine)";
constexpr long C7H9N_O = OrganicsHydrocarbonsTest::p066::O_TOLUIDINE;
constexpr const char* M_TOLUIDINE = "CC(C7H9N)CC (m-toluidine)";
constexpr long C7H9N_M = OrganicsHydrocarbonsTest::p066::M_TOLUIDINE;
constexpr const char* P_TOLUIDINE = "CC(C7H9N)CC (p-toluidine)";
constexpr long C7H9N_P = OrganicsHydrocarbonsTest::p066::P_TOLUIDINE;
constexpr int VISCOSITY = DefinePropNames::VISCOSITY;
constexpr int CP = DefinePropNames::HEAT_CAPACITY;

const Case CASES[] = {
    // 2-Methylpyridine: 0.9443 g/cm^3 at 20 C and about 0.839 at the 129.4 C
    // boiling point (the Rackett equation, Tc 621 K, through the 20 C
    // density; the article's 0.836 lies 0.3 % below); 11.2 mm Hg at 25 C and one atmosphere at 402.6 K; the
    // liquid's heat capacity 158.6 J/(mol-K) (37.91 cal) and the ideal
    // gas's 99.4 J/(mol-K) (23.76 cal) at 25 C; the surface tension 33.2
    // mN/m at 25 C.
    {C6H7N_2, PICOLINE_2, RHO, 2, -1, 293.15, 0.9443, 0.002},
    {C6H7N_2, PICOLINE_2, RHO, 2, -1, 402.5, 0.839, 0.01},
    {C6H7N_2, PICOLINE_2, VP, 1, -1, 298.15, 11.2, 0.03},
    {C6H7N_2, PICOLINE_2, VP, 1, -1, 402.6, 760, 0.01},
    {C6H7N_2, PICOLINE_2, CP, 1, -1, 298.15, 37.91, 0.01},
    {C6H7N_2, PICOLINE_2, CP, 2, 0, 298.15, 23.76, 0.01},
    {C6H7N_2, PICOLINE_2, ST, 1, -1, 298.15, 0.0332, 0.02},
    // 3-Methylpyridine: 0.9566 g/cm^3 at 20 C, 6.0 mm Hg at 25 C and one
    // atmosphere at its 144.1 C boiling point, the liquid's heat capacity
    // 158.7 J/(mol-K) (37.93 cal) at 25 C.
    {C6H7N_3, PICOLINE_3, RHO, 2, -1, 293.15, 0.9566, 0.002},
    {C6H7N_3, PICOLINE_3, VP, 1, -1, 298.15, 6.0, 0.03},
    {C6H7N_3, PICOLINE_3, VP, 1, -1, 417.3, 760, 0.01},
    {C6H7N_3, PICOLINE_3, CP, 1, -1, 298.15, 37.93, 0.01},
    // 4-Methylpyridine: 0.9548 g/cm^3 at 20 C, one atmosphere at its
    // 145.4 C boiling point, the liquid's heat capacity 159.0 J/(mol-K)
    // (38.00 cal) at 25 C.
    {C6H7N_4, PICOLINE_4, RHO, 2, -1, 293.15, 0.9548, 0.002},
    {C6H7N_4, PICOLINE_4, VP, 1, -1, 418.5, 760, 0.01},
    {C6H7N_4, PICOLINE_4, CP, 1, -1, 298.15, 38.00, 0.01},
    // The amines: cyclohexylamine's liquid 0.8647 g/cm^3 and benzylamine's
    // 0.9813 g/cm^3 at 25 C; one atmosphere at the boiling points of
    // 2,5-dimethylpyrrole (170 C), 2-methylpiperidine (118 C), benzylamine (185 C) and the ethylpyridines (149 C, 166 C and
    // 166 C); cyclohexylamine's vapour over its liquid at the boiling point,
    // p M / (R T) of one atmosphere, 2.9e-3 g/cm^3 (about 5 % above for the
    // vapour's non-ideality).
    {C6H13N, AMINE, RHO, 1, -1, 298.15, 0.8647, 0.002},
    {C7H9N, BENZYLAMINE, RHO, 1, -1, 298.15, 0.9813, 0.002},
    {C6H9N, PYRROLE_25, VP, 1, -1, 443.15, 760, 0.01},
    {C6H13N_2, PIPECOLINE, VP, 1, -1, 391.15, 760, 0.01},
    {C7H9N, BENZYLAMINE, VP, 1, -1, 458, 760, 0.01},
    {C7H9N_2, ETHYL_2, VP, 1, -1, 422.15, 760, 0.01},
    {C7H9N_3, ETHYL_3, VP, 1, -1, 439.15, 760, 0.01},
    {C7H9N_4, ETHYL_4, VP, 1, -1, 439.15, 760, 0.01},
    {C6H13N, AMINE, RHO, 3, -1, 408, 0.00307, 0.06},
    // The lutidines: one atmosphere at their boiling points (2,3- 161 C,
    // 2,4- 432 K, 2,5- 157 C, 2,6- 417.2 K, 3,4- 163 C, 3,5- 170 C);
    // 2,6-lutidine's liquid 0.9226 g/cm^3 at 20 C and 0.87 mPa-s at 25 C;
    // N-methylaniline's liquid 0.989 g/cm^3 at 20 C and 2.04 mPa-s at 25 C.
    {C7H9N_23, LUTIDINE_23, VP, 1, -1, 434.15, 760, 0.01},
    {C7H9N_24, LUTIDINE_24, VP, 1, -1, 432, 760, 0.01},
    {C7H9N_25, LUTIDINE_25, VP, 1, -1, 430.15, 760, 0.01},
    {C7H9N_26, LUTIDINE_26, VP, 1, -1, 417.2, 760, 0.01},
    {C7H9N_34, LUTIDINE_34, VP, 1, -1, 436.15, 760, 0.01},
    {C7H9N_35, LUTIDINE_35, VP, 1, -1, 443.15, 760, 0.01},
    {C7H9N_26, LUTIDINE_26, RHO, 1, -1, 293.15, 0.9226, 0.002},
    {C7H9N_26, LUTIDINE_26, VISCOSITY, 1, -1, 298.15, 0.00087, 0.03},
    {C7H9N_N, METHYLANILINE, RHO, 1, -1, 293.15, 0.989, 0.002},
    {C7H9N_N, METHYLANILINE, VISCOSITY, 1, -1, 298.15, 0.00204, 0.03},
    // The toluidines: one atmosphere at their boiling points (o- 473 K,
    // m- 477 K, p- 474 K); the liquids' 0.9984 (o-) and 0.9889 (m-) g/cm^3
    // at 20 C and p-toluidine's 0.9619 g/cm^3 at 50 C.
    {C7H9N_O, O_TOLUIDINE, VP, 1, -1, 473, 760, 0.01},
    {C7H9N_M, M_TOLUIDINE, VP, 1, -1, 477, 760, 0.015},
    {C7H9N_P, P_TOLUIDINE, VP, 1, -1, 474, 760, 0.01},
    {C7H9N_O, O_TOLUIDINE, RHO, 2, -1, 293.15, 0.9984, 0.002},
    {C7H9N_M, M_TOLUIDINE, RHO, 2, -1, 293.15, 0.9889, 0.002},
    {C7H9N_P, P_TOLUIDINE, RHO, 2, -1, 323.15, 0.9619, 0.002},
    // The mixtures studies' viscosities at 25 C against the handbook's 3.82
    // mPa-s (o-) and 3.31 mPa-s (m-toluidine).
    {C7H9N_O, O_TOLUIDINE, VISCOSITY, 1, 0, 298.15, 0.00382, 0.04},
    {C7H9N_M, M_TOLUIDINE, VISCOSITY, 1, -1, 298.15, 0.00331, 0.05},
    // The source's own: the 1993 article's N-methylaniline curve gives
    // 773.3 mm Hg at the record's boiling point, 196 C, 1.7 % over one
    // atmosphere.
    {C7H9N_N, METHYLANILINE, VP, 1, -1, 469.15, 760, 0.01, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP070_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(41, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP070_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES);
}

// 2-Methylpyridine's supplied sets (the MTE, the heat capacities and
// specific heats of the solid, the liquid and the ideal gas) rise within
// each segment over their ranges; so do 3- and 4-methylpyridine's (their
// vapour pressures too), while their supplied densities fall.
TEST(OrganicsHydrocarbonsP070_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const int HEAT = DefinePropNames::HEAT_CAPACITY, SPECIFIC = DefinePropNames::SPECIFIC_HEAT;
  int picoline = 0, picoline3 = 0, picoline4 = 0;
  handbook().forEachSuppliedCurve({RHO, VP, HEAT, SPECIFIC, MTE}, [&](const Material& m, int p, int, int,
                                                                      const BlockOfData& d) {
    if (m.getUniqueID() == C6H7N_2) ++picoline;
    else if (m.getUniqueID() == C6H7N_3) ++picoline3;
    else if (m.getUniqueID() == C6H7N_4) ++picoline4;
    else return;
    const int direction = p == RHO ? -1 : 1;
    for (int s = 0; s < d.getNumOfEqu(); ++s) {
      const double lo = d.getTemperature(s), hi = d.getTemperature(s + 1);
      for (int k = 1; k <= 50; ++k) {
        const double T = lo + (hi - lo) * k / 50 - 1e-9, before = lo + (hi - lo) * (k - 1) / 50 + 1e-9;
        EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
            << p << " at " << T << " K";
      }
    }
  });
  EXPECT_EQ(7, picoline);
  EXPECT_EQ(9, picoline3);
  EXPECT_EQ(8, picoline4);
}

// The supplied sets of 2,5-dimethylpyrrole, the amines, the ethylpyridines,
// the lutidines, N-methylaniline and the toluidines run the handbook way
// within each segment: the liquids' densities and viscosities fall, the
// saturated vapours thicken, the vapour pressures, the heat capacities, the specific
// heats and the MTE rise.
TEST(OrganicsHydrocarbonsP070_HandbookValues, TheAminesSuppliedSetsRunTheHandbookWay) {
  const int HEAT = DefinePropNames::HEAT_CAPACITY, SPECIFIC = DefinePropNames::SPECIFIC_HEAT;
  const long UIDS[] = {C6H9N,    C6H13N,   C6H13N_2, C7H9N,    C7H9N_2,  C7H9N_3,  C7H9N_4,
                       C7H9N_23, C7H9N_24, C7H9N_25, C7H9N_26, C7H9N_34, C7H9N_35, C7H9N_N,
                       C7H9N_O,  C7H9N_M,  C7H9N_P};
  int seen = 0;
  handbook().forEachSuppliedCurve({RHO, VP, HEAT, SPECIFIC, MTE, VISCOSITY}, [&](const Material& m, int p,
                                                                                 int phase, int,
                                                                                 const BlockOfData& d) {
    if (std::find(std::begin(UIDS), std::end(UIDS), m.getUniqueID()) == std::end(UIDS)) return;
    ++seen;
    const int direction = (p == RHO && phase != 3) || p == VISCOSITY ? -1 : 1;
    for (int s = 0; s < d.getNumOfEqu(); ++s) {
      const double lo = d.getTemperature(s), hi = d.getTemperature(s + 1);
      for (int k = 1; k <= 50; ++k) {
        const double T = lo + (hi - lo) * k / 50 - 1e-9, before = lo + (hi - lo) * (k - 1) / 50 + 1e-9;
        EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
            << m.getUniqueID() << " property " << p << " at " << T << " K";
      }
    }
  });
  EXPECT_EQ(16 + 5 + 4 + 4 + 4 + 5 + 5, seen);
}

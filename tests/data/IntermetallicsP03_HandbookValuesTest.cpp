// The intermetallic compounds from the Ti3Al-base alloy in hot compression
// onwards (zDefineIntermetallicsAlloysP03 and later) against well-established
// values of these compounds: room temperature and one elevated temperature,
// every supplied curve sampled for sign and trend, and the hot-compression
// curves checked for the shape of hot working.
#include <cmath>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/IntermetallicsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int VIS = DefinePropNames::VISCOSITY;

// DyCo2 (15184): its expansion sets follow the quoted 0 T dL/L of the
// first-order Curie transition, which falls by about 7e-4 across 134 to
// 138 K; its mean coefficients from 200 K are negative below it.
// Ru0.4Ge0.6 (1577): the specific heat follows the quoted heat capacity,
// which steps down at the phase change at 855 K.
// Cs3Bi2 (18548): its melt expansion follows the quoted density, which falls
// steeply in the supercooled melt near 795 K and flattens towards 1125 K, so
// its mean coefficient and CTE fall with temperature at first.
// Nb3Sn (1596): its shear and bulk moduli follow the quoted modulus, which
// softens on cooling towards the lattice change near 43 K.  Mg2Ge (10241) is a
// semiconductor: its lattice conduction and diffusivity fall as 1/T and its
// films' resistivity falls with temperature; its dL/L is flat within 4e-6
// below 30 K.  The potassium plumbide melts KPb (18568) and KPb2 (18569) form
// compounds in the melt: their heat capacity falls with temperature, as that
// of liquid K and Pb does.  The Fe-Pd(-Pt) shape-memory alloys (1615 to 1618)
// soften towards their martensitic transformation on cooling, so their
// modulus rises with temperature above it.  IrSb3 (1621) is a semiconductor
// whose lattice conduction falls as T^-0.8; YbInCu4's (3236) conduction
// falls through its valence transition near 42 K.  Dy2AlFe10Mn6 (3397)
// follows the quoted dL/L of its polycrystal, which falls from 145 K to 250 K
// (negative thermal expansion below and near its Curie point): its mean
// coefficients are negative there.  The Zintl phase KBaBi (18850) is a
// semiconductor: its resistivity falls with temperature.  Ce4RuMg's (15409)
// heat capacity peaks at its magnetic order near 1.8 K and falls after it.
constexpr long DYCO2 = 15184, RU2GE3 = 1577, CS3BI2 = 18548, NB3SN = 1596, MG2GE = 10241, KPB = 18568, KPB2 = 18569,
               FEPD = 1615, FEPDPT1 = 1616, FEPDPT4 = 1618, IRSB3 = 1621, YBINCU4 = 3236, KBABI = 18850,
               DY2ALFE10MN6 = 3397, CE4RUMG = 15409;

const HandbookCheck::Family& compounds() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(IntermetallicsTest::classNames(3, 8)), 400,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Ti-24Al-20Nb peaks near 113 MPa at 900 C and 0.001/s and near 90 MPa at
// 1000 C and 0.01/s in hot compression.  TbCo2 and Tb0.3Dy0.7Co2 expand
// about 1.0e-5/K at room temperature, as paramagnetic RCo2 Laves phases do.
// B2 ZrCo: E about 88 GPa at room temperature, 87 GPa at 375 K, G about
// 32.5 GPa.  B2 RuAl: 7.97 g/cm3 by its lattice parameter, 6.6e-6/K at room
// temperature, a mean 7.6e-6/K to 1273 K, about 0.62 W/cm-K at room
// temperature; ruthenium-rich Ru53Al47 about 0.45 W/cm-K.  The ruthenium
// germanides and stannides near Dulong-Petit (5.96 cal/mol-K of atoms):
// RuGe 5.55 at room temperature and 6.2 at 1080 K, Ru2Sn3 5.87, Ru3Sn7 5.96
// at room temperature.  LaNi5 8.26 g/cm3 by its cell and LaNi4.25Co0.75
// 8.21 g/cm3, the latter expanding about 1.30e-5/K at 300 K.
const Case CASES[] = {
    {1572, "CC(Ti3Al)CC (Ti - 24 Al - 20 Nb (at %))", SSCC, 0, 0, 0.05, 113, 0.15},
    {1572, "CC(Ti3Al)CC (Ti - 24 Al - 20 Nb (at %))", SSCC, 1, 1, 0.05, 90, 0.15},
    {15182, "CC(TbCo2)CC", MTE, 0, 0, 300, 1.0e-5, 0.15},
    {15183, "CC(Tb0.3Dy0.7Co2)CC", MTE, 0, 0, 300, 1.0e-5, 0.15},
    {1573, "ZrCo", E, 0, -1, 293, 88, 0.08},
    {1573, "ZrCo", E, 0, -1, 375, 87, 0.08},
    {1573, "ZrCo", G, 0, -1, 293, 32.5, 0.08},
    {1574, "RuAl", RHO, 0, -1, 293, 7.97, 0.02},
    {1574, "RuAl", CTE, 0, -1, 293, 6.6e-6, 0.15},
    {1574, "RuAl", MTE, 0, -1, 1273, 7.6e-6, 0.10},
    {1574, "RuAl", K, 0, 0, 293, 0.62, 0.15},
    {1575, "CC(Ru53Al47)CC", K, 0, 0, 293, 0.45, 0.15},
    {1576, "CC(Ru0.5Ge0.5)CC", HC, 0, -1, 293, 5.55, 0.05},
    {1576, "CC(Ru0.5Ge0.5)CC", HC, 0, -1, 1080, 6.2, 0.05},
    {1578, "CC(Ru0.4Sn0.6)CC", HC, 0, -1, 293, 5.87, 0.05},
    {1579, "CC(Ru0.3Sn0.7)CC", HC, 0, -1, 293, 5.96, 0.05},
    {1580, "CC(LaNi5)CC", RHO, 0, -1, 293, 8.26, 0.02},
    {1581, "CC(LaNi4.25Co0.75)CC", RHO, 0, -1, 293, 8.21, 0.02},
    {1581, "CC(LaNi4.25Co0.75)CC", CTE, 0, 0, 300, 1.30e-5, 0.10},
    // The substituted LaNi5 alloys by their cells (LaNi4.7Al0.3 7.96 g/cm3,
    // LaNi4.6Mn0.4 8.06), expanding like LaNi5 (1.2e-5 to 1.4e-5/K at 300 K).
    // The Bi-In melt BiIn2 near the ideal mixture of its liquid elements
    // (8.17 g/cm3 at 400 K).  The NaCl-type monobismuthides by their cells
    // (CeBi 8.44, LaBi 8.12, SmBi 9.27 g/cm3), expanding about 1.1e-5/K at room
    // temperature and 1.3e-5/K in the mean to 1073 K.  The cesium bismuthides
    // near Dulong-Petit per atom (CsBi 12.7, Cs3Bi2 31.6 cal/mol-K at 293 K).
    // Ordered Cu3Au 12.21 g/cm3 by its cell, CuAu3 17.24, expanding 1.42e-5/K.
    // The solder-joint compounds Cu6Sn5 (8.28 g/cm3, 16.3e-6/K, 66.5
    // cal/mol-K) and Cu3Sn (8.90 g/cm3, 19.0e-6/K, 24.3 cal/mol-K).  CuPd and
    // Co2Sn near Neumann-Kopp (12.05 and 18.8 cal/mol-K at 293 K, CuPd 14.7 at
    // 1200 K).
    {1582, "CC(LaNi4.7Al0.3)CC", RHO, 0, -1, 293, 7.96, 0.02},
    {1582, "CC(LaNi4.7Al0.3)CC", CTE, 0, 0, 300, 1.3e-5, 0.15},
    {1583, "CC(LaNi4.6Mn0.4)CC", RHO, 0, -1, 293, 8.06, 0.02},
    {18451, "CC(BiIn2)CC", RHO, 1, -1, 400, 8.17, 0.02},
    {1585, "CeBi", RHO, 0, 0, 293, 8.44, 0.02},
    {1585, "CeBi", CTE, 0, -1, 293, 1.1e-5, 0.15},
    {1586, "LaBi", RHO, 0, 0, 293, 8.12, 0.02},
    {1586, "LaBi", MTE, 0, -1, 1073, 1.3e-5, 0.10},
    {1587, "SmBi", RHO, 0, 0, 293, 9.27, 0.02},
    {17533, "CsBi", HC, 0, -1, 293, 12.7, 0.05},
    {18548, "CC(Cs3Bi2)CC", HC, 0, -1, 293, 31.6, 0.05},
    {9070, "CC(Cu3Au)CC", RHO, 0, -1, 293, 12.21, 0.01},
    {9071, "CC(CuAu3)CC", RHO, 0, -1, 293, 17.24, 0.01},
    {9071, "CC(CuAu3)CC", CTE, 0, -1, 293, 1.42e-5, 0.10},
    {1588, "CC(Cu6Sn5)CC", RHO, 0, -1, 293, 8.28, 0.02},
    {1588, "CC(Cu6Sn5)CC", CTE, 0, -1, 298, 1.63e-5, 0.10},
    {1588, "CC(Cu6Sn5)CC", HC, 0, -1, 293, 66.5, 0.05},
    {1589, "CC(Cu3Sn)CC", RHO, 0, -1, 293, 8.90, 0.02},
    {1589, "CC(Cu3Sn)CC", CTE, 0, -1, 298, 1.90e-5, 0.10},
    {1589, "CC(Cu3Sn)CC", HC, 0, -1, 293, 24.3, 0.05},
    {15708, "CuPd", HC, 0, -1, 293, 12.05, 0.05},
    {15708, "CuPd", HC, 0, -1, 1200, 14.7, 0.05},
    {15698, "CC(Co2Sn)CC", HC, 0, -1, 293, 18.8, 0.05},
    // AuPb2 and AuZn near Neumann-Kopp (18.7 and 12.1 cal/mol-K at 293 K);
    // orthorhombic AuSn4 8.98 g/cm3 by its cell, expanding 1.57e-5/K in the
    // mean of its axes; Mg2Ca 1.72 g/cm3 and 2.2e-5/K; antifluorite Mg2Ge
    // 3.086 g/cm3, 16.6 cal/mol-K (Debye, theta about 380 K), 0.066 W/cm-K at
    // 300 K and a bulk modulus near 55 GPa; Mg2Pb 5.32 g/cm3; Nb3Sn's bulk
    // modulus near 159 GPa at 300 K.
    {15712, "CC(AuPb2)CC", HC, 0, -1, 293, 18.7, 0.05},
    {15715, "AuZn", HC, 0, -1, 293, 12.1, 0.05},
    {1591, "CC(AuSn4)CC", RHO, 0, -1, 293, 8.98, 0.02},
    {1591, "CC(AuSn4)CC", CTE, 0, 0, 293, 1.57e-5, 0.10},
    {17189, "CC(Mg2Ca)CC", RHO, 0, -1, 293, 1.72, 0.02},
    {17189, "CC(Mg2Ca)CC", CTE, 0, -1, 293, 2.2e-5, 0.10},
    {10241, "CC(Mg2Ge)CC", RHO, 0, -1, 293, 3.086, 0.01},
    {10241, "CC(Mg2Ge)CC", HC, 0, -1, 293, 16.6, 0.05},
    {10241, "CC(Mg2Ge)CC", K, 0, 0, 300, 0.066, 0.10},
    {10241, "CC(Mg2Ge)CC", B, 0, -1, 293, 55, 0.08},
    {1599, "CC(Mg2Pb)CC", RHO, 0, -1, 293, 5.32, 0.02},
    {1596, "CC(Nb3Sn)CC", B, 0, -1, 300, 159, 0.05},
    // L1_2 Al3Sc 3.03 g/cm3 by its cell (a 4.103 A), about 1.3e-5/K and 21.5
    // cal/mol-K (its four atoms below Dulong-Petit, theta near 480 K) at room
    // temperature.  Fluorite-type AuIn2 10.25 g/cm3 (a 6.515 A), about
    // 1.3e-5/K.  The silver, Laves and B2 compounds near Neumann-Kopp at
    // 293 K: Ag2Al 17.9, AgMg 12.1, MgCu2 17.7 and MgZn2 18.1 cal/mol-K;
    // MgCu2 E near 83 GPa.  Tetragonal CuGa2 7.21 g/cm3 by its cell.  The A15
    // compounds by their cells (Cr3Ir 11.28, Mo3Os 12.94, Nb3Au 11.22 g/cm3),
    // expanding 6e-6 to 8e-6/K at room temperature.
    {1602, "CC(Al3Sc)CC", RHO, 0, -1, 293, 3.03, 0.02},
    {1602, "CC(Al3Sc)CC", CTE, 0, -1, 293, 1.3e-5, 0.15},
    {1602, "CC(Al3Sc)CC", HC, 0, -1, 293, 21.5, 0.06},
    {1604, "CC(AuIn2)CC", RHO, 0, -1, 293, 10.25, 0.02},
    {1604, "CC(AuIn2)CC", CTE, 0, -1, 293, 1.3e-5, 0.15},
    {15750, "CC(Ag2Al)CC", HC, 0, -1, 293, 17.9, 0.05},
    {1603, "AgMg", HC, 0, -1, 293, 12.1, 0.05},
    {1607, "CC(MgCu2)CC", HC, 0, -1, 293, 17.7, 0.05},
    {1607, "CC(MgCu2)CC", E, 0, -1, 293, 83, 0.10},
    {15731, "CC(MgZn2)CC", HC, 0, -1, 293, 18.1, 0.05},
    {14652, "CC(CuGa2)CC", RHO, 0, 0, 293, 7.21, 0.02},
    {1606, "CC(Cr3Ir)CC", RHO, 0, 0, 293, 11.28, 0.02},
    {1608, "CC(Mo3Os)CC", RHO, 0, 0, 293, 12.94, 0.02},
    {1610, "CC(Nb3Au)CC", RHO, 0, 0, 293, 11.22, 0.02},
    {1610, "CC(Nb3Au)CC", CTE, 0, -1, 293, 7.0e-6, 0.15},
    // The A15 compounds Ti3Ir (a 5.012 A) 8.86, Ti3Pt (a 5.031 A) 8.83 and
    // V3Ga (a 4.817 A) 6.61 g/cm3 by their cells.  Icosahedral Al-Cu-Fe
    // expands about 1.1e-5/K at room temperature.  The antimonides near
    // Neumann-Kopp at 293 K: CoSb 12.0, Cu2Sb 17.7, Cu3Sb 23.6, PdSb 12.2 and
    // Pd3Sb 24.6 cal/mol-K.  Skutterudite IrSb3 9.36 g/cm3 by its cell (a
    // 9.250 A) and about 0.16 W/cm-K at room temperature.
    {1613, "CC(Ti3Ir)CC", RHO, 0, 0, 293, 8.86, 0.02},
    {1614, "CC(Ti3Pt)CC", RHO, 0, 0, 293, 8.83, 0.02},
    {14891, "CC(V3Ga)CC", RHO, 0, 0, 293, 6.61, 0.02},
    {1619, "CC(Al62Cu25.5Fe12.5)CC", CTE, 0, -1, 293, 1.1e-5, 0.15},
    {15697, "CoSb", HC, 0, -1, 293, 12.0, 0.05},
    {15705, "CC(Cu2Sb)CC", HC, 0, -1, 293, 17.7, 0.05},
    {15704, "CC(Cu3Sb)CC", HC, 0, -1, 293, 23.6, 0.05},
    {15679, "SbPd", HC, 0, -1, 293, 12.2, 0.05},
    {15681, "CC(SbPd3)CC", HC, 0, -1, 293, 24.6, 0.05},
    {1621, "CC(IrSb3)CC", RHO, 0, -1, 293, 9.36, 0.02},
    {1621, "CC(IrSb3)CC", K, 0, 0, 300, 0.16, 0.15},
    // Hcp Tc-Ru by Vegard's law between Tc (11.50 g/cm3) and Ru (12.37):
    // Tc0.51Ru0.49 11.92 g/cm3, Tc0.26Ru0.74 expanding near 6.6e-6/K as both
    // metals do at room temperature.  C15 DyFe2 9.27 g/cm3 by its cell (a
    // 7.325 A).  Ce4RuMg's six atoms near Dulong-Petit with their electronic
    // share, about 37.5 cal/mol-K at 300 K.
    {1625, "CC(Tc0.51Ru0.49)CC", RHO, 0, -1, 293, 11.92, 0.02},
    {1626, "CC(Tc0.26Ru0.74)CC", CTE, 0, -1, 293, 6.6e-6, 0.15},
    {16563, "CC(Dy(Fe1-xAlx)2)CC", RHO, 0, 0, 293, 9.27, 0.02},
    {15409, "CC(Ce4RuMg)CC", HC, 0, -1, 300, 37.5, 0.06},
};

bool followsQuoted(const Material& m) { return m.getUniqueID() == DYCO2 || m.getUniqueID() == DY2ALFE10MN6; }

}  // namespace

TEST(IntermetallicsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (compounds().expectAgrees(c)) ++checked;
  EXPECT_EQ(84, checked);
}

TEST(IntermetallicsP03_HandbookValues, SuppliedCurvesArePositive) {
  compounds().expectNonNegative({RHO, CTE, K, CP, HC, RES, E, G, NU, B, SSCC, TD, VIS});
  compounds().forEachSuppliedCurve({MTE}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (followsQuoted(m)) return;
    for (int k = 0; k <= 400; ++k) {
      const double x = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * k / 400;
      EXPECT_GT(DataChecker::value(d, p, x), 0) << m.getFullName().text() << " " << q << " " << r << " at " << x;
    }
  });
}

// Densities and moduli fall with temperature; expansion, heat capacity,
// conductivity and resistivity rise (the Laves phases' expansion only
// flattens below their ordering points, except DyCo2's, see above).
TEST(IntermetallicsP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  compounds().expectTrend(RHO, -1, 0.0005, 1e9);
  compounds().expectTrend(DLL, 1, 0.0, 1e9, {DYCO2, MG2GE, DY2ALFE10MN6});
  compounds().expectTrend(MTE, 1, 0.002, 1e9, {DYCO2, CS3BI2, DY2ALFE10MN6});
  compounds().expectTrend(CTE, 1, 0.0, 1e9, {CS3BI2});
  compounds().expectTrend(CP, 1, 0.002, 1e9, {RU2GE3, KPB, KPB2, CE4RUMG});
  compounds().expectTrend(HC, 1, 0.002, 1e9, {KPB, KPB2, CE4RUMG});
  compounds().expectTrend(E, -1, 0.002, 1e9, {FEPD, FEPDPT1, FEPDPT4});
  compounds().expectTrend(G, -1, 0.002, 1e9, {NB3SN});
  compounds().expectTrend(B, -1, 0.002, 1e9, {NB3SN});
  compounds().expectTrend(K, 1, 0.002, 1e9, {MG2GE, IRSB3, YBINCU4});
  compounds().expectTrend(RES, 1, 0.002, 1e9, {MG2GE, KBABI});
  compounds().expectTrend(TD, 1, 0.002, 1e9, {MG2GE});
  compounds().expectTrend(VIS, -1, 0.002, 1e9);
}

// The sources' own deviations, kept as they give them.  Cu6Sn5's quoted melt
// viscosity is about 11.8 mPa-s and nearly flat from 903 K to 1573 K (an
// activation of 91 K), three times and more the 3 to 5 mPa-s of Cu-Sn melts;
// the supplied Cu3Sn melt of the same study follows the handbook (4.5 mPa-s
// at 1000 K).  Cu3Au's mean coefficient and density change segment at 702 K,
// its quoted dL/L at 722 K.  Rb73Bi27's solid specific heat runs to 914 K,
// above the 904 K liquidus of the record, and RbBi's melt curves start at
// 610 K, below its 643.9 K solidus (the source's supercooled melt).
TEST(IntermetallicsP03_HandbookValues, SourceDeviationsAreKept) {
  const auto value = [](long uid, int p, int phase, double T) -> double {
    for (long i = 0; i < compounds().size(); ++i) {
      const Material& m = compounds().materials()[(FXint)i];
      if (m.getUniqueID() != uid) continue;
      const BlockOfData* d = DataTest::dataSet(m, p, phase, -1);
      return d ? DataChecker::value(*d, p, T) : NAN;
    }
    return NAN;
  };
  EXPECT_NEAR(11.8e-3, value(1588, VIS, 1, 903), 0.1e-3);
  EXPECT_NEAR(11.3e-3, value(1588, VIS, 1, 1573.16), 0.1e-3);
  EXPECT_NEAR(4.5e-3, value(1589, VIS, 1, 1000), 0.05e-3);
  EXPECT_GT(value(1588, VIS, 1, 1100), 2.5 * value(1589, VIS, 1, 1100));
  const auto material = [](long uid) -> const Material& {
    long i = 0;
    while (i + 1 < compounds().size() && compounds().materials()[(FXint)i].getUniqueID() != uid) ++i;
    return compounds().materials()[(FXint)i];
  };
  const BlockOfData* rb73 = DataTest::dataSet(material(17534), CP, 0);
  ASSERT_TRUE(rb73);
  EXPECT_GT(rb73->getTemperature(rb73->getNumOfEqu()), material(17534).getTliq());
  const BlockOfData* rbbi = DataTest::dataSet(material(18549), RHO, 1);
  ASSERT_TRUE(rbbi);
  EXPECT_LT(rbbi->getTemperature(0), material(18549).getTsol());
}

// A hot-compression curve hardens to its peak at the inner breakpoint and
// then softens, by less than a fifth of the peak at strain 0.5; the peak
// rises with the strain rate and falls with the test temperature, the
// quoted curve included.
TEST(IntermetallicsP03_HandbookValues, HotCompressionCurvesPeakAndSoften) {
  int curves = 0;
  compounds().forEachSuppliedCurve({SSCC}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    ASSERT_EQ(2, d.getNumOfEqu());
    const double peak = d.getTemperature(1), sp = DataChecker::value(d, p, peak);
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0, peak, true);
    double last = sp;
    for (int k = 1; k <= 100; ++k) {
      const double x = peak + (0.5 - peak) * k / 100, v = DataChecker::value(d, p, x);
      EXPECT_LE(v, last * (1 + 1e-9)) << q << " " << r << " at " << x;
      last = v;
    }
    EXPECT_GT(last, 0.8 * sp) << q << " " << r;
    ++curves;
  });
  EXPECT_EQ(19, curves);
  const Material* alloy = nullptr;
  for (long i = 0; i < compounds().size(); ++i)
    if (compounds().materials()[(FXint)i].getUniqueID() == 1572) alloy = &compounds().materials()[(FXint)i];
  ASSERT_TRUE(alloy);
  auto peak = [&](int q, int r) {
    const BlockOfData* d = DataTest::dataSet(*alloy, SSCC, q, r);
    return d ? DataChecker::value(*d, SSCC, d->getTemperature(1)) : NAN;
  };
  for (int q = 0; q < 5; ++q)
    for (int r = 0; r < 4; ++r) {
      if (q > 0) {
        EXPECT_GT(peak(q, r), peak(q - 1, r)) << q << " " << r;
      }
      if (r > 0) {
        EXPECT_LT(peak(q, r), peak(q, r - 1)) << q << " " << r;
      }
    }
}

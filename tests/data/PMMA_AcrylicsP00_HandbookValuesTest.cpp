// The PMMA and acrylic classes from zDefinePMMA_AcrylicsP00 on against
// well-established handbook values of PMMA: room temperature and one
// elevated temperature, the sources' own deviations, and every supplied set
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(PMMA_AcrylicsTest::registeredClasses(), 150, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// Unfilled PMMA (cast sheet and moulding grades) at room temperature:
// 1.17-1.20 g/cm3, tensile modulus 2.4-3.3 GPa, tensile strength 60-80 MPa
// at 2-10 % elongation, flexural strength 90-130 MPa, linear expansion
// 6-9e-5 1/K, thermal conductivity 0.17-0.21 W/m-K, specific heat 1.42-1.47
// J/(g K) (0.34-0.35 cal/(g K)), rising to about 1.7 J/(g K) just below the
// glass transition (105-110 C), thermal diffusivity about 0.11 mm2/s,
// Poisson's ratio 0.35-0.40 (0.32-0.34 from ultrasonic moduli), refractive
// index 1.49 at 589 nm, permittivity 3.6-3.7 at 60 Hz and 3.3 at 1 kHz.
// Impact-modified (Resist) grades are softer (1.5-2.5 GPa, 40-60 MPa,
// elongation at break 20-55 %) and expand more (1.0-1.5e-4 1/K); the
// CYROLITE acrylic-styrene copolymers 1.08-1.11 g/cm3, 1.7-2.4 GPa, 35-50
// MPa; the polymethacrylimides (PMMI) 1.20-1.22 g/cm3, about 4 GPa and
// 80-90 MPa, with a glass transition of 150-180 C and expansion 5-6e-5 1/K.
// Cast acrylic glazing sheet keeps 60-75 % of its tensile strength at 75 C.
// The generic record's moduli are ultrasonic (dynamic) values, 5.5-6.5 GPa
// at room temperature where the static tensile modulus is about 3.1 GPa:
// the source's own, kept.
const Case CASES[] = {
    {1808, "PMMA (CC(C5H8O2)CC)", RHO, 0, -1, 293, 1.185, 0.01},
    {1808, "PMMA (CC(C5H8O2)CC)", RHO, 0, -1, 323, 1.178, 0.01},
    {1808, "PMMA (CC(C5H8O2)CC)", MTE, 0, -1, 296, 7.0e-5, 0.15},
    {1808, "PMMA (CC(C5H8O2)CC)", K, 0, 0, 296, 0.0019, 0.1},
    {1808, "PMMA (CC(C5H8O2)CC)", K, 0, 0, 350, 0.0020, 0.1},
    {1808, "PMMA (CC(C5H8O2)CC)", CP, 0, -1, 296, 0.345, 0.06},
    {1808, "PMMA (CC(C5H8O2)CC)", CP, 0, -1, 370, 0.40, 0.08},
    {1808, "PMMA (CC(C5H8O2)CC)", DIF, 0, -1, 296, 1.1e-3, 0.2},
    {1808, "PMMA (CC(C5H8O2)CC)", NU, 0, -1, 296, 0.34, 0.08},
    {14827, "ACRYLITE/PLEXIGLAS 6N", RHO, 0, -1, 293, 1.19, 0.01},
    {14827, "ACRYLITE/PLEXIGLAS 6N", RHO, 0, -1, 320, 1.18, 0.01},
    {14827, "ACRYLITE/PLEXIGLAS 6N", E, 0, 0, 296, 3.1, 0.15},
    {14827, "ACRYLITE/PLEXIGLAS 6N", UTS, 0, 0, 296, 70, 0.15},
    {14827, "ACRYLITE/PLEXIGLAS 6N", RI, 0, 0, 296, 1.49, 0.01},
    {14828, "ACRYLITE/PLEXIGLAS 7H", UTS, 0, 0, 296, 70, 0.15},
    {14828, "ACRYLITE/PLEXIGLAS 7H", MTE, 0, -1, 320, 7.0e-5, 0.2},
    {14830, "ACRYLITE/PLEXIGLAS 8H", E, 0, 0, 296, 3.1, 0.15},
    {14830, "ACRYLITE/PLEXIGLAS 8H", EL, 0, 0, 296, 5, 0.5},
    {14804, "ACRYLITE/PLEXIGLAS 8N", UTS, 0, -1, 296, 70, 0.15},
    {14804, "ACRYLITE/PLEXIGLAS 8N", FS, 0, -1, 296, 110, 0.2},
    {14804, "ACRYLITE/PLEXIGLAS 8N", RHO, 0, -1, 370, 1.17, 0.01},
    {14815, "ACRYLITE/PLEXIGLAS 8N plus", RI, 0, 0, 296, 1.49, 0.01},
    {14815, "ACRYLITE/PLEXIGLAS 8N plus", E, 0, -1, 296, 3.1, 0.15},
    {14809, "ACRYLITE/PLEXIGLAS L40", UTS, 0, -1, 296, 65, 0.15},
    {14809, "ACRYLITE/PLEXIGLAS L40", MTE, 0, -1, 370, 7.0e-5, 0.2},
    {14810, "ACRYLITE/PLEXIGLAS M30", UTS, 0, -1, 296, 65, 0.15},
    {14810, "ACRYLITE/PLEXIGLAS M30", RHO, 0, -1, 370, 1.17, 0.01},
    {14847, "ACRYLITE/PLEXIGLAS Edgelight 8N LD12", E, 0, 0, 296, 3.1, 0.15},
    {14847, "ACRYLITE/PLEXIGLAS Edgelight 8N LD12", RI, 0, 0, 296, 1.49, 0.01},
    {14807, "ACRYLITE/PLEXIGLAS Heatresist hw55", UTS, 1, 0, 296, 75, 0.15},
    {14807, "ACRYLITE/PLEXIGLAS Heatresist hw55", MTE, 0, -1, 370, 7.0e-5, 0.2},
    {14865, "ACRYLITE/PLEXIGLAS Heatresist FT15", E, 0, 0, 296, 3.3, 0.15},
    {14865, "ACRYLITE/PLEXIGLAS Heatresist FT15", RHO, 0, -1, 320, 1.18, 0.01},
    {14808, "ACRYLITE/PLEXIGLAS Hi-Gloss FT-8", UTS, 0, 0, 296, 70, 0.15},
    {14889, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-1 9V022", RHO, 0, -1, 293, 1.18, 0.01},
    {14889, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-1 9V022", MTE, 0, -1, 320, 9.0e-5, 0.2},
    {14890, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-3 9V022", E, 0, 0, 296, 3.0, 0.15},
    {14890, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-3 9V022", RHO, 0, -1, 320, 1.17, 0.01},
    {14816, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-5 black 9V022", E, 0, 0, 296, 2.0, 0.2},
    {14816, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-5 black 9V022", YS, 0, 0, 296, 50, 0.2},
    {14816, "ACRYLITE/PLEXIGLAS Hi-Gloss NTA-5 black 9V022", MTE, 0, -1, 320, 1.1e-4, 0.2},
    {14887, "ACRYLITE/PLEXIGLAS Hi-Gloss NTX8 9V022", UTS, 0, 0, 296, 70, 0.15},
    {14867, "ACRYLITE/PLEXIGLAS LED LD12", UTS, 0, -1, 296, 75, 0.15},
    {14867, "ACRYLITE/PLEXIGLAS LED LD12", RHO, 0, -1, 370, 1.16, 0.01},
    {14867, "ACRYLITE/PLEXIGLAS LED LD12", RI, 0, 0, 296, 1.49, 0.01},
    {14861, "ACRYLITE/PLEXIGLAS Optical POQ62", E, 0, 0, 296, 3.1, 0.15},
    {14863, "ACRYLITE/PLEXIGLAS Optical POQ66", FS, 0, -1, 296, 110, 0.2},
    {14863, "ACRYLITE/PLEXIGLAS Optical POQ66", MTE, 0, -1, 320, 7.0e-5, 0.2},
    {14864, "ACRYLITE/PLEXIGLAS 8N SuPure", UTS, 0, -1, 296, 72, 0.15},
    {14864, "ACRYLITE/PLEXIGLAS 8N SuPure", RHO, 0, -1, 320, 1.18, 0.01},
    {14817, "ACRYLITE/PLEXIGLAS Resist AG 100", E, 0, 0, 296, 2.0, 0.25},
    {14817, "ACRYLITE/PLEXIGLAS Resist AG 100", EL, 0, 0, 296, 40, 0.4},
    {14817, "ACRYLITE/PLEXIGLAS Resist AG 100", MTE, 0, -1, 320, 1.1e-4, 0.2},
    {14832, "ACRYLITE/PLEXIGLAS Resist zk4BR", YS, 0, 0, 296, 60, 0.25},
    {14811, "ACRYLITE/PLEXIGLAS Resist zk5BR", UTS, 0, -1, 296, 55, 0.2},
    {14811, "ACRYLITE/PLEXIGLAS Resist zk5BR", RHO, 0, -1, 370, 1.16, 0.01},
    {14812, "ACRYLITE/PLEXIGLAS Resist zk6", E, 0, -1, 296, 1.6, 0.25},
    {14812, "ACRYLITE/PLEXIGLAS Resist zk6", UTS, 0, -1, 296, 45, 0.2},
    {14837, "ACRYLITE/PLEXIGLAS Resist zk6BR", RHO, 0, -1, 293, 1.16, 0.02},
    {14837, "ACRYLITE/PLEXIGLAS Resist zk6BR", MTE, 0, -1, 320, 1.1e-4, 0.2},
    {14840, "ACRYLITE/PLEXIGLAS Resist zk20", E, 0, 0, 296, 2.2, 0.2},
    {14840, "ACRYLITE/PLEXIGLAS Resist zk20", RHO, 0, -1, 320, 1.16, 0.01},
    {14842, "ACRYLITE/PLEXIGLAS Resist zk40", YS, 0, 0, 296, 45, 0.2},
    {14842, "ACRYLITE/PLEXIGLAS Resist zk40", MTE, 0, -1, 320, 1.2e-4, 0.2},
    {14813, "ACRYLITE/PLEXIGLAS Resist zkM", UTS, 0, -1, 296, 55, 0.2},
    {14813, "ACRYLITE/PLEXIGLAS Resist zkM", RHO, 0, -1, 370, 1.16, 0.01},
    {14871, "ACRYLITE/PLEXIGLAS Satinice df 20 8N", UTS, 0, -1, 296, 72, 0.15},
    {14871, "ACRYLITE/PLEXIGLAS Satinice df 20 8N", RI, 0, 0, 296, 1.49, 0.01},
    {14872, "ACRYLITE/PLEXIGLAS Satinice df 21 8N", FS, 0, -1, 296, 120, 0.2},
    {14872, "ACRYLITE/PLEXIGLAS Satinice df 21 8N", MTE, 0, -1, 370, 7.0e-5, 0.2},
    {14876, "ACRYLITE/PLEXIGLAS Satinice df 21 0V453", UTS, 0, -1, 296, 72, 0.15},
    {14876, "ACRYLITE/PLEXIGLAS Satinice df 21 0V453", RHO, 0, -1, 370, 1.17, 0.01},
    {14844, "ACRYLITE/PLEXIGLAS Satinice df22 zk6BR", YS, 0, 0, 296, 48, 0.2},
    {14844, "ACRYLITE/PLEXIGLAS Satinice df22 zk6BR", RHO, 0, -1, 320, 1.14, 0.02},
    {14845, "ACRYLITE/PLEXIGLAS Satinice df22 zk30", E, 0, 0, 296, 2.2, 0.2},
    {14845, "ACRYLITE/PLEXIGLAS Satinice df22 zk30", MTE, 0, -1, 320, 1.0e-4, 0.2},
    {14851, "ACRYLITE/PLEXIGLAS Softlight 7H df21", UTS, 0, 0, 296, 70, 0.15},
    {14852, "ACRYLITE/PLEXIGLAS Softlight 7H df22", E, 0, 0, 296, 3.2, 0.15},
    {14852, "ACRYLITE/PLEXIGLAS Softlight 7H df22", MTE, 0, -1, 320, 6.5e-5, 0.2},
    {14858, "ACRYLITE/PLEXIGLAS Softlight 8N df21", UTS, 0, 0, 296, 70, 0.15},
    {14858, "ACRYLITE/PLEXIGLAS Softlight 8N df21", RHO, 0, -1, 320, 1.18, 0.01},
    {14879, "ACRYLITE/PLEXIGLAS Satinice zd22 0V440", UTS, 0, -1, 296, 50, 0.2},
    {14879, "ACRYLITE/PLEXIGLAS Satinice zd22 0V440", EL, 0, 0, 296, 40, 0.4},
    {14881, "ACRYLITE/PLEXIGLAS Satinice zd24", E, 0, -1, 296, 2.2, 0.2},
    {14881, "ACRYLITE/PLEXIGLAS Satinice zd24", RHO, 0, -1, 370, 1.13, 0.02},
    {14859, "ACRYLITE/PLEXIGLAS Softlight zk6BR df22", UTS, 0, 0, 296, 48, 0.2},
    {14859, "ACRYLITE/PLEXIGLAS Softlight zk6BR df22", MTE, 0, -1, 320, 1.0e-4, 0.2},
    {14882, "ACRYLITE/PLEXIGLAS Satinice zx 21 0V452", UTS, 0, -1, 296, 55, 0.2},
    {14882, "ACRYLITE/PLEXIGLAS Satinice zx 21 0V452", RHO, 0, -1, 370, 1.13, 0.02},
    {14814, "ACRYLITE/PLEXIGLAS Solar IM20", E, 0, -1, 296, 3.2, 0.15},
    {14814, "ACRYLITE/PLEXIGLAS Solar IM20", RHO, 0, -1, 320, 1.18, 0.01},
    {14819, "ACRYMID/PLEXIMID TT50", RHO, 0, -1, 293, 1.21, 0.01},
    {14819, "ACRYMID/PLEXIMID TT50", E, 0, 0, 296, 4.0, 0.15},
    {14819, "ACRYMID/PLEXIMID TT50", MTE, 0, -1, 320, 5.5e-5, 0.2},
    {14866, "ACRYMID/PLEXIMID TT70", UTS, 0, 0, 296, 80, 0.15},
    {14818, "CYROLITE CG-97", RHO, 0, -1, 293, 1.09, 0.02},
    {14818, "CYROLITE CG-97", UTS, 0, -1, 296, 40, 0.25},
    {14820, "CYROLITE G-20", RHO, 0, -1, 293, 1.11, 0.02},
    {14820, "CYROLITE G-20", E, 2, -1, 296, 2.3, 0.2},
    {14820, "CYROLITE G-20", MTE, 0, -1, 370, 9.0e-5, 0.2},
    {14821, "CYROLITE G-20 HIFLO", RHO, 0, -1, 293, 1.11, 0.02},
    {14821, "CYROLITE G-20 HIFLO", YS, 0, 0, 296, 45, 0.2},
    {14822, "CYROLITE GS-90", E, 1, 0, 296, 2.2, 0.2},
    {14822, "CYROLITE GS-90", RHO, 0, -1, 370, 1.09, 0.02},
    {14823, "CYROLITE MD 6N S000", UTS, 0, 0, 296, 70, 0.15},
    {14824, "CYROLITE MD H12", FS, 0, -1, 296, 110, 0.2},
    {14826, "CYROLITE Med 2", UTS, 0, -1, 296, 40, 0.25},
    {14826, "CYROLITE Med 2", MTE, 0, -1, 370, 9.0e-5, 0.2},
    {3404, "PLEXIGLAS G acrylic sheet", RHO, 0, -1, 293, 1.19, 0.01},
    {3404, "PLEXIGLAS G acrylic sheet", RHO, 0, -1, 310, 1.185, 0.01},
    {3404, "PLEXIGLAS G acrylic sheet", MTE, 0, -1, 300, 7.0e-5, 0.2},
    {3404, "PLEXIGLAS G acrylic sheet", UTS, 0, 0, 296, 72, 0.15},
    {3404, "PLEXIGLAS G acrylic sheet", E, 0, 0, 296, 3.1, 0.15},
    {3404, "PLEXIGLAS G acrylic sheet", K, 0, -1, 296, 0.0019, 0.1},
    {3404, "PLEXIGLAS G acrylic sheet", CP, 0, -1, 296, 0.35, 0.06},
    {3404, "PLEXIGLAS G acrylic sheet", DIF, 0, -1, 296, 1.1e-3, 0.2},
    {3404, "PLEXIGLAS G acrylic sheet", NU, 0, -1, 296, 0.36, 0.1},
    {3404, "PLEXIGLAS G acrylic sheet", RI, 0, 0, 296, 1.49, 0.01},
    {3404, "PLEXIGLAS G acrylic sheet", DK, 0, 0, 1e3, 3.3, 0.1},
    {3405, "PLEXIGLAS MC acrylic sheet", UTS, 0, 0, 296, 70, 0.15},
    {3405, "PLEXIGLAS MC acrylic sheet", DK, 0, 0, 60, 3.6, 0.1},
    {3405, "PLEXIGLAS MC acrylic sheet", MTE, 0, -1, 300, 7.0e-5, 0.35},
    {3406, "Perspex-CQ", RHO, 0, -1, 293, 1.19, 0.01},
    {3406, "Perspex-CQ", MTE, 0, -1, 300, 7.0e-5, 0.2},
    {3407, "Acrylite OP-1", RHO, 0, -1, 320, 1.18, 0.01},
    {3408, "Solacryl 2750", MTE, 0, -1, 300, 7.0e-5, 0.2},
    {9470, "5105XP acrylate", UTS, 0, -1, 296, 72, 0.15},
    {9470, "5105XP acrylate", UTS, 0, -1, 350, 50, 0.25},
    {9470, "5105XP acrylate", FS, 0, -1, 296, 110, 0.2},
    {9470, "5105XP acrylate", DefinePropNames::FLEXURAL_MODULUS, 0, -1, 296, 3.1, 0.2},
};

// Heatresist FT15 and Hi-Gloss FT15 9V022 state 50 MPa, below the 60-80
// MPa of unfilled PMMA at a modulus of 3.5 GPa, and Resist zk50 0.95 GPa at
// 25 MPa yield, softer than the impact-modified class: their data sheets'
// own.
const Case STATED[] = {
    {14843, "ACRYLITE/PLEXIGLAS Resist zk50", E, 0, 0, 296, 1.6, 0.25, HandbookCheck::Source::STATED},
    {14865, "ACRYLITE/PLEXIGLAS Heatresist FT15", UTS, 0, 0, 296, 70, 0.2, HandbookCheck::Source::STATED},
    {14886, "ACRYLITE/PLEXIGLAS Hi-Gloss FT15 9V022", UTS, 0, 0, 296, 70, 0.2, HandbookCheck::Source::STATED},
};

// The generic record's moduli, ultrasonic, and its average coefficient,
// which rises to 1.0e-4 1/K at 50 C from 6.8e-5 at 20 C; the sheets'
// dissipation factor, 0.19 at 60 Hz, 0.13 at 1 kHz and 0.08 at 1 MHz, about
// three times the 0.04-0.06 handbooks give for PMMA at 60 Hz to 1 kHz (0.02-
// 0.03 at 1 MHz): the sources' own, kept.
const Case OWN[] = {
    {3404, "PLEXIGLAS G acrylic sheet", DF, 0, 0, 1e3, 0.04, 0.5, HandbookCheck::Source::QUOTED},
    {3405, "PLEXIGLAS MC acrylic sheet", DF, 0, 0, 1e6, 0.025, 0.5, HandbookCheck::Source::QUOTED},
    {1808, "PMMA (CC(C5H8O2)CC)", CTE, 0, -1, 320, 7.5e-5, 0.2, HandbookCheck::Source::QUOTED},
    {1808, "PMMA (CC(C5H8O2)CC)", E, 0, -1, 296, 3.1, 0.3, HandbookCheck::Source::QUOTED},
    {1808, "PMMA (CC(C5H8O2)CC)", G, 0, -1, 296, 1.15, 0.3, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(PMMA_AcrylicsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(130, grades().expectAgreeing(CASES));
}

TEST(PMMA_AcrylicsP00_HandbookValues, UltrasonicModuliAverageExpansionAndSheetLossAreTheSourcesOwn) {
  grades().expectSourcesOwnOf(OWN);
}

TEST(PMMA_AcrylicsP00_HandbookValues, LowStrengthsAreTheDataSheetsOwn) { grades().expectSourcesOwnOf(STATED); }

TEST(PMMA_AcrylicsP00_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({CTE, MTE}); }

// The stated dL/L lines rise with temperature.
TEST(PMMA_AcrylicsP00_HandbookValues, ExpansionRunsTheRightWay) { grades().expectTrend(DLL, 1, 0.0, 1e9); }

// Every density line, the sources' own, falls as the sheet or grade
// expands; every coefficient stays within the 2-20e-5 1/K of glassy
// acrylics over its range.
TEST(PMMA_AcrylicsP00_HandbookValues, DensityFallsAndCoefficientsStayGlassy) {
  for (long i = 0; i < grades().size(); ++i) {
    const Material& m = grades().materials()[(FXint)i];
    const BlockOfData* d = DataTest::dataSet(m, RHO, 0);
    if (!d) continue;
    const double lo = d->getTemperature(0), hi = d->getTemperature(d->getNumOfEqu());
    EXPECT_GT(DataChecker::value(*d, RHO, lo), DataChecker::value(*d, RHO, hi)) << m.getUniqueID();
    for (int p : {CTE, MTE}) {
      const BlockOfData* a = DataTest::dataSet(m, p, 0);
      if (!a) continue;
      for (double t = lo; t <= hi; t += (hi - lo) / 20) {
        const double v = DataChecker::value(*a, p, t);
        EXPECT_GT(v, 2e-5) << m.getUniqueID() << " " << p << " at " << t;
        EXPECT_LT(v, 2e-4) << m.getUniqueID() << " " << p << " at " << t;
      }
    }
  }
}

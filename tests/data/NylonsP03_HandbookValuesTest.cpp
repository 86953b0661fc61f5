// The Celanyl, Celstran, Cirlex, Cristamid and Ecomid grades from
// zDefineNylonsPolyamidesP03 on against well-established handbook values of
// their polyamide and filling: room temperature and one elevated temperature,
// the sheets' own deviations, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/NylonsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(NylonsTest::classNames(3, 11), 80, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Nylon 66 dry as moulded: E 3.0-3.3 GPa, yield strength 80-85 MPa, density
// 1.14 g/cm3; conditioned (50 % RH) E 1.2-1.7 GPa.  Glass-fibre PA66 dry:
// 15 % E 6.0 GPa and 1.23 g/cm3; 30 % E 9.5-10 GPa, tensile strength 180-190
// MPa, elongation at break 3 %, 1.36-1.37 g/cm3; 33 % 190-200 MPa at 23 C
// and about 90 MPa at 150 C, expansion along the flow 1.5-2.5e-5/K and
// across it 6-9e-5/K below the glass transition; 35 % tensile strength
// 190 MPa at 23 C and 90 MPa at 150 C.  Glass-fibre PA6 dry: 15 % 120-130
// MPa and 1.23 g/cm3, 40 % E 13 GPa and 1.46 g/cm3, 50 % 1.56 g/cm3, 60 %
// E 21 GPa and 1.70 g/cm3.  Long-glass-fibre PA66 (and PA6): 20 % 1.28, 30 %
// 1.37, 40 % 1.46, 50 % 1.57 and 60 % 1.70 g/cm3; 40 % E 13.5 GPa, 50 % 16.5
// GPa, 60 % 20.5 GPa and 250 MPa.  Unidirectional tapes of 60 wt % fibre in
// PA6 along the fibres: carbon 2000 MPa and 100-110 GPa, E-glass 29 GPa and
// 1.70 g/cm3.  50 % glass-fibre polyphthalamide 1.62 g/cm3.  Polyimide film
// 1.42 g/cm3.  Polyamide 12 1.01-1.03 g/cm3.  Thermoplastic polyimide 0.0022 W/cm-K.
const Case CASES[] = {
    {13201, "Celanyl A3 GF33 TM02 BK 9005/1", UTS, 0, 0, 296, 195, 0.05},
    {13201, "Celanyl A3 GF33 TM02 BK 9005/1", UTS, 0, 0, 423, 90, 0.15},
    {13201, "Celanyl A3 GF33 TM02 BK 9005/1", MTE, 0, 0, 296, 2.0e-5, 0.25},
    {13201, "Celanyl A3 GF33 TM02 BK 9005/1", MTE, 0, 1, 296, 7.5e-5, 0.25},
    {13202, "Celanyl A3 H BK 9005", E, 0, 0, 293.15, 3.1, 0.08},
    {13202, "Celanyl A3 H BK 9005", YS, 0, 0, 293.15, 82, 0.05},
    {13204, "Celanyl A3 H NC 1102/1", RHO, 0, -1, 293.15, 1.14, 0.01},
    {13204, "Celanyl A3 H NC 1102/1", E, 0, 0, 293.15, 3.1, 0.10},
    {13204, "Celanyl A3 H NC 1102/1", E, 0, 1, 293.15, 1.45, 0.15},
    {13206, "Celanyl A3 HH GF15 BK 9005/2", RHO, 0, -1, 293.15, 1.23, 0.01},
    {13206, "Celanyl A3 HH GF15 BK 9005/2", E, 0, 0, 293.15, 6.0, 0.05},
    {13207, "Celanyl A3 HH GF30 BK 9005/H", RHO, 0, -1, 293.15, 1.365, 0.01},
    {13207, "Celanyl A3 HH GF30 BK 9005/H", E, 0, 0, 293.15, 9.8, 0.05},
    {13207, "Celanyl A3 HH GF30 BK 9005/H", UTS, 0, 0, 293.15, 185, 0.05},
    {13207, "Celanyl A3 HH GF30 BK 9005/H", EL, 0, 0, 296, 3.0, 0.10},
    {13209, "Celanyl A3 HH GF35 BK 9005/M", UTS, 0, 0, 296, 190, 0.05},
    {13209, "Celanyl A3 HH GF35 BK 9005/M", UTS, 0, 0, 423, 90, 0.10},
    {13212, "Celanyl B2 HH GF60 NC 1102", RHO, 0, -1, 293.15, 1.70, 0.02},
    {13212, "Celanyl B2 HH GF60 NC 1102", E, 0, 0, 293.15, 21, 0.05},
    {13213, "Celanyl B3 GF15 BK 9005/U", UTS, 0, 0, 293.15, 125, 0.05},
    {13213, "Celanyl B3 GF15 BK 9005/U", RHO, 0, -1, 293.15, 1.23, 0.01},
    {13215, "Celanyl B3 GF50 NC 1102", RHO, 0, -1, 293.15, 1.56, 0.02},
    {13217, "Celanyl B3 HH GF40 BK 9005", RHO, 0, -1, 293.15, 1.46, 0.01},
    {13217, "Celanyl B3 HH GF40 BK 9005", E, 0, 0, 293.15, 13, 0.05},
    {13220, "Celanyl XS3 GF50 BK 9005/V/FA", RHO, 0, -1, 293.15, 1.62, 0.03},
    {13439, "Celstran CFR-TP PA6 CF60-03 tape", UTS, 0, 0, 293.15, 2000, 0.08},
    {13439, "Celstran CFR-TP PA6 CF60-03 tape", E, 0, 0, 293.15, 105, 0.06},
    {13440, "Celstran CFR-TP PA6 GF60-03 tape", E, 0, 0, 293.15, 29, 0.05},
    {13440, "Celstran CFR-TP PA6 GF60-03 tape", RHO, 0, -1, 293.15, 1.70, 0.02},
    {13441, "Celstran PA6-GF40-01 AD3002 Black", RHO, 0, -1, 293.15, 1.46, 0.01},
    {13443, "Celstran PA6-GF60-01 AF3001 Natural", RHO, 0, -1, 293.15, 1.70, 0.02},
    {13445, "Celstran PA66-GF20-02 P11/12", RHO, 0, -1, 293.15, 1.28, 0.02},
    {13446, "Celstran PA66-GF30-02 AD3002 Black", RHO, 0, -1, 293.15, 1.37, 0.01},
    {13448, "Celstran PA66-GF40-02 AD3002 Black", E, 0, -1, 293.15, 13.5, 0.05},
    {13448, "Celstran PA66-GF40-02 AD3002 Black", RHO, 0, -1, 293.15, 1.46, 0.01},
    {13452, "Celstran PA66-GF50-01", RHO, 0, -1, 293.15, 1.57, 0.01},
    {13452, "Celstran PA66-GF50-01", E, 0, 0, 293.15, 16.5, 0.05},
    {13459, "Celstran PA66-GF60-02 AD3002 Black", RHO, 0, -1, 293.15, 1.70, 0.01},
    {13459, "Celstran PA66-GF60-02 AD3002 Black", E, 0, 0, 293.15, 20.5, 0.05},
    {13459, "Celstran PA66-GF60-02 AD3002 Black", UTS, 0, 0, 296, 250, 0.05},
    {10583, "Cirlex film", RHO, 0, -1, 293.15, 1.42, 0.01},
    {2052, "Cristamid MS 1100", RHO, 0, -1, 293.15, 1.02, 0.03},
    {13136, "Ecomid A H BK 9004/2", RHO, 0, -1, 293.15, 1.14, 0.01},
    {13136, "Ecomid A H BK 9004/2", E, 0, 0, 293.15, 3.1, 0.05},
    {13138, "Ecomid A HH GF15 BK 9004/2", RHO, 0, -1, 293.15, 1.57, 0.03},
    {13140, "Ecomid ARX H GF15 BK 9011/H", RHO, 0, -1, 293, 1.23, 0.01},
    {13141, "Ecomid ARX H GF30 BK 9005/D", RHO, 0, -1, 293.15, 1.365, 0.01},
    {13141, "Ecomid ARX H GF30 BK 9005/D", E, 0, 0, 293.15, 9.8, 0.05},
    {13145, "Ecomid B GF50 BK 2000/1A", RHO, 0, -1, 293.15, 1.57, 0.01},
    {13146, "Ecomid B HH GF15 BK 9005/1P", RHO, 0, -1, 293.15, 1.23, 0.01},
    {13147, "Ecomid B HH GF30 BK 9005/1P", RHO, 0, -1, 293, 1.36, 0.01},
    {18843, "EXTEM VH1003", K, 0, -1, 293.15, 0.0022, 0.15},
    // The sheet's unfilled grade with a 20 % impact modifier: 2 GPa and
    // 50 MPa, softer than nylon 66 as the modifier makes it.
    {13203, "Celanyl A3 H J20 BK 9005/C/UV", E, 0, 0, 293.15, 3.1, 0.08, Source::STATED},
    {13203, "Celanyl A3 H J20 BK 9005/C/UV", YS, 0, 0, 293.15, 82, 0.05, Source::STATED},
    // A 15 % glass-fibre PA6 at 225 MPa, as strong as the sheets' 50 % grade.
    {13216, "Celanyl B3 H GF15 BK 9005/H", UTS, 0, 0, 293.15, 125, 0.10, Source::STATED},
    // Densities below those of the glass content the names and compositions
    // give (40 % and 50 % glass in PA66 make 1.46 and 1.57 g/cm3).
    {13451, "Celstran PA66-GF40-0101 P10/11", RHO, 0, -1, 293.15, 1.46, 0.03, Source::STATED},
    {13454, "Celstran PA66-GF50-02 Natural", RHO, 0, -1, 293.15, 1.57, 0.03, Source::STATED},
    {13144, "Ecomid ARX H GF50 BK 9005", RHO, 0, -1, 293.15, 1.57, 0.03, Source::STATED},
};

}  // namespace

TEST(NylonsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(52, checked);
}

TEST(NylonsP03_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(NylonsP03_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, G, NU, B, UTS, YS, EL, FS, FM, SS, MTE, CTE});
}

// Below the glass transition and melting of these grades the density,
// moduli and strengths fall with temperature and the elongation and
// expansion grow; a tensile curve rises with strain up to where its source
// stops it.
TEST(NylonsP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  grades().expectTrend(RHO, -1, 0.0, 1e9);
  grades().expectTrend(E, -1, 0.0, 1e9);
  grades().expectTrend(UTS, -1, 0.0, 1e9);
  grades().expectTrend(YS, -1, 0.0, 1e9);
  grades().expectTrend(FS, -1, 0.0, 1e9);
  grades().expectTrend(FM, -1, 0.0, 1e9);
  grades().expectTrend(EL, 1, 0.0, 1e9);
  grades().expectTrend(SS, 1, 0.0, 1e9);
  grades().expectTrend(DLL, 1, 0.0, 1e9);
}

// The cast steels, the nodular iron and the heat-resistant cast alloys HA to
// HF against well-established handbook values: densities, expansion,
// conductivity, specific heat and diffusivity, HF's and HD's tensile data,
// and the fatigue strengths the strain-life and stress-life curves imply.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const HandbookCheck::Family& castSteels() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const J0030 = "SAE J435 Grade 0030";
const char* const CMN = "C-Mn (tempered martensite)";
const char* const MNMO = "Mn-Mo";
const char* const GS51 = "Nodular GS51";
const char* const HA = "A217 HA (9 Cr - 1 Mo (wt %))";
const char* const HC = "A297 HC (28 Cr (wt %))";
const char* const HD = "A297 HD (28 Cr - 5 Ni (wt %))";
const char* const HE = "A297 HE (28 Cr - 10 Ni (wt %))";
const char* const HF = "A297 HF (20 Cr - 10 Ni (wt %))";

const Case CASES[] = {
    // Cast carbon and low-alloy steel about 7.85 g/cm3, pearlitic nodular
    // iron about 7.1; 9Cr-1Mo 7.77, HC 7.53, HD 7.58, HE 7.67, HF 7.75.
    {3136, J0030, RHO, 0, -1, 293.15, 7.85, 0.01},
    {3145, GS51, RHO, 0, -1, 293.15, 7.1, 0.01},
    {262, HA, RHO, 0, -1, 293, 7.77, 0.005},
    {263, HC, RHO, 0, -1, 293, 7.53, 0.01},
    {264, HD, RHO, 0, -1, 293, 7.58, 0.005},
    {265, HE, RHO, 0, -1, 293, 7.67, 0.005},
    {266, HF, RHO, 0, -1, 293, 7.75, 0.005},
    // Mean expansion: 9Cr-1Mo about 10.9e-6 /K from 20 to 100 C; from 21 to
    // 538 C HC 11.4e-6, HD 13.9e-6, HE 17.3e-6, HF 17.5e-6.
    {262, HA, MTE, 0, -1, 373, 10.9e-6, 0.04},
    {263, HC, MTE, 0, -1, 811, 11.4e-6, 0.05},
    {264, HD, MTE, 0, -1, 811, 13.9e-6, 0.04},
    {265, HE, MTE, 0, -1, 811, 17.3e-6, 0.04},
    {266, HF, MTE, 0, -1, 811, 17.5e-6, 0.04},
    // Conductivity at 100 C: 9Cr-1Mo about 26 W/m-K, HC 21, HF 14.4 (in
    // W/cm-K).
    {262, HA, K, 0, -1, 373, 0.26, 0.06},
    {263, HC, K, 0, -1, 373, 0.21, 0.1},
    {266, HF, K, 0, -1, 373, 0.144, 0.05},
    // 9Cr-1Mo specific heat about 0.44 J/g-K at room temperature (in
    // cal/g-K) and diffusivity k / (rho cp) about 0.076 cm2/s.
    {262, HA, CP, 0, 0, 293, 0.44 / 4.184, 0.06},
    {262, HA, CP, 0, 4, 293, 0.44 / 4.184, 0.06},
    {262, HA, DIF, 0, -1, 293, 0.076, 0.06},
    // HF: E about 200 GPa, UTS about 620 MPa, 0.2% yield 310 MPa and 38 %
    // elongation at room temperature; as-cast HD UTS about 585 MPa.
    {266, HF, E, 0, 0, 293, 200.0, 0.04},
    {266, HF, UTS, 0, -1, 293, 620.0, 0.06},
    {266, HF, YS, 0, -1, 293, 310.0, 0.06},
    {266, HF, EL, 0, -1, 293, 38.0, 0.12},
    {264, HD, UTS, 0, -1, 293, 585.0, 0.05},
    // Fatigue strength of a smooth cast steel near 1e6 cycles 0.3 to 0.5 of
    // its UTS, as strain amplitude over E = 207 GPa: grade 0030 (UTS 496
    // MPa) about 9.6e-4, the C-Mn and Mn-Mo steels (573 and 702 MPa) about
    // 1.1e-3 and 1.36e-3.
    {3136, J0030, EN, 0, 0, 850000, 0.4 * 496 / 207000, 0.25},
    {3138, CMN, EN, 0, 0, 1e6, 0.4 * 573 / 207000, 0.25},
    {3139, MNMO, EN, 0, 0, 1e6, 0.4 * 702 / 207000, 0.25},
    // Pearlitic nodular iron (UTS 795 MPa): fatigue strength about 0.35 UTS
    // at 1e7 cycles.
    {3145, GS51, SN, 0, 0, 1e7, 0.35 * 795, 0.12},
};

}  // namespace

TEST(CastIronsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(27, castSteels().expectAgreeing(CASES));
}

// Every set of the class is the sources' own (quoted); their curves keep
// the trends of a steel below its transformations: density and modulus
// fall, expansion rises.
TEST(CastIronsP00_HandbookValues, QuotedCurvesRunTheRightWay) {
  const CastIronsTest::CastIrons r(0, 0, 30, 12);
  for (long uid : {262, 263, 264, 265, 266}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = r.at(uid, RHO, 0);
    const BlockOfData& dll = r.at(uid, DLL, 0);
    const double hi = rho.getTemperature(rho.getNumOfEqu());
    EXPECT_GT(CastIronsTest::valueAt(rho, RHO, 293), CastIronsTest::valueAt(rho, RHO, hi));
    EXPECT_LT(CastIronsTest::valueAt(dll, DLL, 600), CastIronsTest::valueAt(dll, DLL, hi));
  }
  const BlockOfData& e = r.at(266, E, 0, 0);
  EXPECT_GT(CastIronsTest::valueAt(e, E, 293), CastIronsTest::valueAt(e, E, 1144));
}

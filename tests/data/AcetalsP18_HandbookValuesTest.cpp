// The Delrin grades of zDefineAcetalsP18 against well-established handbook
// values of POM homopolymer and its PTFE-filled and lubricated grades:
// room temperature, 80 C and the melt, the supplied curves sampled for
// sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM homopolymer (plastics handbooks): 1.42 g/cm3, tensile modulus 2.8 to
// 3.6 GPa, yield about 69 MPa and about 45 MPa at 80 C, tensile strength
// about 69 MPa, flexural modulus about 3.0 GPa, permittivity 3.7 to 3.9;
// its melt at 190 C about 300 Pa s at 1,000 1/s for medium viscosity;
// PTFE-filled grades 1.54 g/cm3 and about 52 MPa.
const Case CASES[] = {
    {8, "Delrin 500AF", RHO, 0, -1, 293.15, 1.54, 0.01},
    {8, "Delrin 500AF", UTS, 0, 0, 296.15, 52, 0.06},
    {8, "Delrin 500AF", DK, 0, 0, 1e6, 3.7, 0.05},
    {18756, "Delrin 500AL", E, 0, -1, 296.15, 3.0, 0.06},
    {18756, "Delrin 500AL", YS, 0, 0, 293.15, 69, 0.08},
    {18756, "Delrin 500AL", V, 1, 0, 1000, 300, 0.15},
    {18756, "Delrin 500AL", SS, 0, 2, 0.0796, 40, 0.1},
    {9, "Delrin 500CL", RHO, 0, -1, 293.15, 1.42, 0.01},
    {9, "Delrin 500CL", E, 0, -1, 293.15, 3.1, 0.05},
    {9, "Delrin 500CL", YS, 0, 0, 296.15, 69, 0.05},
    {9, "Delrin 500CL", YS, 0, 0, 353.15, 45, 0.1},
    {9, "Delrin 500CL", UTS, 0, 0, 296.15, 69, 0.05},
    {9, "Delrin 500CL", FM, 0, 0, 296.15, 3.0, 0.05},
    {9, "Delrin 500CL", DK, 0, 0, 1e6, 3.7, 0.06},
    {18761, "Delrin 500MP", RHO, 0, -1, 293.15, 1.42, 0.02},
    {18761, "Delrin 500MP", E, 0, -1, 293.15, 3.1, 0.08},
    {10, "Delrin 500P", RHO, 0, -1, 293.15, 1.42, 0.01},
    {10, "Delrin 500P", E, 0, 0, 296.15, 3.1, 0.06},
    {10, "Delrin 500P", YS, 0, 0, 296.15, 69, 0.05},
    {10, "Delrin 500P", UTS, 0, 0, 296.15, 69, 0.05},
    {10, "Delrin 500P", DefinePropNames::SPECIFIC_VOLUME, 0, -1, 293.15, 1 / 1.42, 0.01},
    // The gear brochure's density of 500AL over its expansion, 1.39 g/cm3
    // at 293 K, is below the 1.41 to 1.42 of the lubricated homopolymers:
    // the source's own.
    {18756, "Delrin 500AL", RHO, 0, -1, 293.15, 1.42, 0.01, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP18_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

// The supplied curves: 500AF's tensile strength and elongation, 500AL's
// tensile modulus, melt viscosity and stress-strain curves, 500CL's
// flexural modulus and tensile strength, and 500P's stress-strain,
// isochronous, creep-modulus, specific-volume and melt-viscosity curves.
TEST(AcetalsP18_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({UTS, EL, E, V, SS, FM, IC, CM, DefinePropNames::SPECIFIC_VOLUME});
}

// The class's curves: the densities, moduli, strengths, viscosities and
// creep strengths fall staying positive, dL/L, the elongation at break and
// the specific volume rise with temperature, the isochronous stress with
// strain, the dielectric lines do not rise with frequency: 7 densities, 11
// dL/L, 2 tensile and 3 flexural moduli, 3 yield and 3 tensile strengths, 3
// elongations, 7 viscosities, 4 specific volumes, 7 creep strengths, 6
// isochronous curves, 3 permittivities and 2 dissipation factors (the
// stress-strain curves yield and the creep moduli fall; the class test
// checks them).
TEST(AcetalsP18_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 11 + 2 + 3 + 3 + 3 + 3 + 7 + 4 + 7 + 6 + 3 + 2,
            AcetalsTest::expectClassCurveTrends(18, AcetalsTest::Delrin::gradeTrends()));
}

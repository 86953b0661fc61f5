// The LEXAN FL foams against well-established values of polycarbonate and
// its structural foams: densities, the solid resin's specific heat and
// expansion, and the strength curves the guide charts near room
// temperature; the sources' own deviations; every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/StructuralFoamsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;

const HandbookCheck::Family& foams() { return PolymerGradesTest::classFamilyOf(foams00::prefix(), 0); }

const Case CASES[] = {
    // Polycarbonate 1.20 g/cm3, 1.2 J/g-K (0.29 cal/g-K) at room
    // temperature, 65e-6 /K; a polycarbonate structural foam of specific
    // gravity 1.0 bends to 70 MPa with a modulus near 2 GPa.
    {15044, "LEXAN FL400 foam", RHO, 0, -1, 293.15, 1.20, 0.02},
    {15044, "LEXAN FL400 foam", CTE, 0, 0, 293.15, 65e-6, 0.1},
    {15037, "LEXAN FL900 foam", FS, 0, 1, 296, 70, 0.1},
    {15037, "LEXAN FL900 foam", FM, 0, 1, 296, 1.9, 0.1},
    {15046, "LEXAN FL410 foam", FM, 0, 1, 296, 2.6, 0.1},
};

// The guide gives the unfilled foams 0.32 Btu/lb-F (0.32 cal/g-K), above
// the 0.29 of the solid resin.
const Case SOURCES_OWN[] = {
    {15044, "LEXAN FL400 foam", CP, 0, -1, 293.15, 0.29, 0.05, S},
};

const HandbookCheck::Family& foams01() { return PolymerGradesTest::classFamilyOf(foams00::prefix(), 1); }

// The next four grades, every curve the guide's own: a glass-reinforced
// polycarbonate foam of specific gravity 1.05 (tensile modulus 3.17 GPa, as
// FL410) bends to about 80 MPa with a modulus near 3 GPa at room
// temperature; polycarbonate with glass fibres 1.25 to 1.32 g/cm3.
const Case CASES01[] = {
    {15039, "LEXAN FL910 foam", FS, 0, 1, 296, 80, 0.15},
    {15039, "LEXAN FL910 foam", FM, 0, 1, 296, 3.0, 0.1},
    {15041, "LEXAN FL920 foam", RHO, 0, -1, 293.15, 1.32, 0.02},
};

const HandbookCheck::Family& foams02() { return PolymerGradesTest::classFamilyOf(foams00::prefix(), 2); }

// FL930, a glass-reinforced foam (tensile modulus 6.9 GPa): a foam of
// specific gravity 1.2 bends to about 100 MPa with a modulus near 5.4 GPa
// at room temperature.
const Case CASES02[] = {
    {15042, "LEXAN FL930 foam", FS, 0, 2, 296, 100, 0.1},
    {15042, "LEXAN FL930 foam", FM, 0, 2, 296, 5.4, 0.1},
};

const HandbookCheck::Family& foams03() { return PolymerGradesTest::classFamilyOf(foams00::prefix(), 3); }

// PBT with 30 % glass, 1.5 to 1.6 g/cm3 solid, its foam of specific gravity
// 1.2 bending near 95 MPa with a modulus near 5 GPa at room temperature.
const Case CASES03[] = {
    {15053, "VALOX FV620 foam", RHO, 0, -1, 293.15, 1.6, 0.05},
    {15053, "VALOX FV620 foam", FS, 0, 0, 296, 95, 0.1},
    {15053, "VALOX FV620 foam", FM, 0, 0, 296, 5.2, 0.1},
};

const HandbookCheck::Family& foams04() { return PolymerGradesTest::classFamilyOf(foams00::prefix(), 4); }

// A 53 kg/m3 closed-cell polymer foam conducts about 0.038 W/m-K at room
// temperature.
const Case CASES04[] = {
    {15058, "TegraCore R-1050 foam", K, 0, -1, 293.15, 0.038e-2, 0.1},
    {15058, "TegraCore R-1050 foam", RHO, 0, -1, 293.15, 0.053, 0.02},
};

}  // namespace

TEST(StructuralFoamsP04_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(2, foams04().expectAgreeing(CASES04)); }

TEST(StructuralFoamsP04_HandbookValues, SuppliedCurvesArePositive) {
  foams04().expectNonNegative({DefinePropNames::ENG_STRESS_ENG_STRAIN, DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN});
}

TEST(StructuralFoamsP03_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(3, foams03().expectAgreeing(CASES03)); }

TEST(StructuralFoamsP03_HandbookValues, SuppliedCurvesArePositiveAndFallWithTemperature) {
  const HandbookCheck::Family& f = foams03();
  f.expectNonNegative({UTS, FS, FM, DefinePropNames::ENG_STRESS_ENG_STRAIN});
  for (int p : {UTS, FS, FM}) f.expectTrend(p, -1, 0.001, 1e9);
}

TEST(StructuralFoamsP02_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(2, foams02().expectAgreeing(CASES02)); }

TEST(StructuralFoamsP02_HandbookValues, SuppliedCurvesArePositiveAndFallWithTemperature) {
  const HandbookCheck::Family& f = foams02();
  f.expectNonNegative({UTS, FS, FM, DefinePropNames::ENG_STRESS_ENG_STRAIN});
  for (int p : {UTS, FS, FM}) f.expectTrend(p, -1, 0.001, 1e9);
}

TEST(StructuralFoamsP01_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(3, foams01().expectAgreeing(CASES01)); }

TEST(StructuralFoamsP00_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(5, foams().expectAgreeing(CASES)); }

TEST(StructuralFoamsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { foams().expectSourcesOwnOf(SOURCES_OWN); }

TEST(StructuralFoamsP00_HandbookValues, SuppliedCurvesArePositive) {
  foams().expectNonNegative({UTS, FS, FM, DefinePropNames::ENG_STRESS_ENG_STRAIN,
                             DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN, DefinePropNames::ISOCHRONOUS_CREEP});
}

// Strengths and moduli fall with temperature.
TEST(StructuralFoamsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = foams();
  for (int p : {UTS, FS, FM}) f.expectTrend(p, -1, 0.001, 1e9);
}

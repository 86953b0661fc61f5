// zDefinePolypropylenesP00 and P01 against well-established handbook values
// of polypropylene, its copolymers and its talc-, mica- and glass-filled
// grades: room temperature and an elevated temperature (-40 C where the
// sheets give it), the sources' own deviations recorded, the supplied
// curves sampled for sign and every curve for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP00_Support.h"

namespace {

using namespace pp04::Handbook;

constexpr int HC = P::HEAT_CAPACITY;

// Polypropylene (polymer handbooks and the thermal analysis data bank):
// 0.90 to 0.91 g/cm3 semi-crystalline, the crystal about 0.94 and the
// amorphous polymer about 0.855; 0.21 W/(m K) at 20 C and 0.175 in the melt
// at 500 K; diffusivity about 1.2e-3 cm2/s at 20 C and 0.8e-3 in the melt;
// the specific heat of the crystal 1.6 J/(g K) at 300 K, of the amorphous
// polymer (a liquid above 260 K) 2.08 J/(g K) at 300 K and 2.68 at 500 K,
// of the semi-crystalline polymer 1.92 J/(g K) at 300 K and 2.7 in the
// melt; yield about 30 MPa near 20 % strain at 23 C.  The flash heat
// capacity at 300 K, 15 % low, is its source's own; it meets the handbook
// in the melt.
const Case P00[] = {
    {1795, "Polypropylene", RHO, 0, 0, 293.15, 0.905, 0.02},
    {1795, "Polypropylene", RHO, 0, 1, 293.15, 0.94, 0.02},
    {1795, "Polypropylene", RHO, 0, 2, 293.15, 0.855, 0.02},
    {1795, "Polypropylene", K, 0, 0, 293, 0.0021, 0.1},
    {1795, "Polypropylene", K, 0, 0, 500, 0.00175, 0.1},
    {1795, "Polypropylene", DIF, 0, 0, 293, 1.2e-3, 0.1},
    {1795, "Polypropylene", DIF, 0, 0, 500, 0.8e-3, 0.12},
    {1795, "Polypropylene", CP, 0, 1, 300, 1.6 / 4.184, 0.06},
    {1795, "Polypropylene", CP, 0, 2, 300, 2.08 / 4.184, 0.06},
    {1795, "Polypropylene", CP, 0, 2, 500, 2.68 / 4.184, 0.06},
    {1795, "Polypropylene", CP, 0, 0, 500, 2.7 / 4.184, 0.06},
    {1795, "Polypropylene", HC, 0, 0, 300, 1.92 * 42.08 / 4.184, 0.1, Q},
    {1795, "Polypropylene", CP, 0, 0, 300, 1.92 / 4.184, 0.1, DQ, HC},
    {1795, "Polypropylene", SS, 0, 0, 0.2, 30, 0.15},
    // PP/PE block copolymer: shear modulus about 0.5 GPa at 20 C; talc at
    // 20 % about 0.9 GPa and 0.28 GPa at 80 C, at 40 % about 1.4 GPa; 0.905,
    // 1.05 and 1.25 g/cm3.
    {2277, "Appryl 3120 MU 5", G, 0, -1, 293, 0.5, 0.15},
    {2277, "Appryl 3120 MU 5", RHO, 0, -1, 293.15, 0.905, 0.01},
    {2279, "Appryl CWE 1020", G, 0, -1, 293, 0.9, 0.15},
    {2279, "Appryl CWE 1020", G, 0, -1, 353, 0.28, 0.15},
    {2279, "Appryl CWE 1020", RHO, 0, -1, 293.15, 1.05, 0.02},
    {2283, "Appryl HXN 1240", G, 0, -1, 293, 1.4, 0.15},
    {2283, "Appryl HXN 1240", RHO, 0, -1, 293.15, 1.25, 0.02},
    // Unidirectional glass/PP of 45 vol % fibre: about 1.66 g/cm3, 35 GPa
    // along the fibres, expanding about 6e-5 1/K across them.
    {13394, "Celstran CFR-TP PP GF70-13 tape", RHO, 0, -1, 293, 1.66, 0.02},
    {13394, "Celstran CFR-TP PP GF70-13 tape", E, 0, 0, 293.15, 35, 0.1},
    {13394, "Celstran CFR-TP PP GF70-13 tape", MTE, 0, 1, 300, 6.0e-5, 0.2},
    // PP of 20 % long glass fibre: about 1.04 g/cm3, 4.7 GPa, 4.5 GPa in
    // flexure at 23 C and 3.3 at 80 C, about 125 MPa at -40 C and 60 MPa at
    // 100 C.
    {13406, "Celstran PP-GF20-02 Black", RHO, 0, -1, 293.15, 1.04, 0.02},
    {13406, "Celstran PP-GF20-02 Black", E, 0, -1, 293.15, 4.7, 0.1},
    {13406, "Celstran PP-GF20-02 Black", FM, 0, -1, 296.15, 4.5, 0.1},
    {13406, "Celstran PP-GF20-02 Black", FM, 0, -1, 353.15, 3.3, 0.12},
    {13406, "Celstran PP-GF20-02 Black", SS, 0, 0, 0.023, 125, 0.1},
    {13406, "Celstran PP-GF20-02 Black", SS, 0, 3, 0.0256, 60, 0.12},
    {13396, "Celstran PP-GF20-0453 P10/10", FS, 0, -1, 353.15, 90, 0.12},
};

// PP of 20 % long glass fibre, impact modified: 4.7 GPa, its creep modulus
// at 10 MPa about 4.7 GPa after 1 h and 0.8 times its tensile modulus
// after 1000 h; PP of 30 % long glass fibre: 1.12 g/cm3, 6.5 to 7 GPa, 110
// MPa, 6.5 GPa in flexure at 23 C and 4.8 at 80 C, about 155 MPa at -30 C
// and 70 MPa at 80 C, Poisson's ratio about 0.35 and the shear modulus
// 2.6 GPa.
const Case P01[] = {
    {13397, "Celstran PP-GF20-0553 Black", E, 0, -1, 293.15, 4.7, 0.08},
    {13397, "Celstran PP-GF20-0553 Black", CM, 0, 0, 1, 4.7, 0.1},
    {13397, "Celstran PP-GF20-0553 Black", CM, 0, 0, 1000, 0.8 * 4.7, 0.1},
    {13398, "Celstran PP-GF30-02 AD 3002", RHO, 0, -1, 293.15, 1.12, 0.02},
    {13398, "Celstran PP-GF30-02 AD 3002", E, 0, -1, 293.15, 6.8, 0.08},
    {13400, "Celstran PP-GF30-02 AF 3001", UTS, 0, 0, 293.15, 110, 0.1},
    {13402, "Celstran PP-GF30-0304 P7", FM, 0, -1, 296.15, 6.5, 0.1},
    {13402, "Celstran PP-GF30-0304 P7", FM, 0, -1, 353.15, 4.8, 0.12},
    {13407, "Celstran PP-GF30-0453 P10/10", UTS, 0, 0, 243, 155, 0.1},
    {13407, "Celstran PP-GF30-0453 P10/10", UTS, 0, 0, 353.15, 70, 0.1},
    {13407, "Celstran PP-GF30-0453 P10/10", G, 0, -1, 293.15, 2.6, 0.1},
    {13407, "Celstran PP-GF30-0453 P10/10", NU, 0, -1, 293.15, 0.35, 0.1},
    {13407, "Celstran PP-GF30-0453 P10/10", SS, 0, 2, 0.0214, 70, 0.1},
};

TEST(PolypropylenesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, pp04::classFamily(0).expectAgreeingUnsourced(P00));
  EXPECT_EQ(13, pp04::classFamily(1).expectAgreeingUnsourced(P01));
}

TEST(PolypropylenesP00_HandbookValues, TheSourcesOwnDeviations) { pp04::classFamily(0).expectSourcesOwnOf(P00); }

TEST(PolypropylenesP00_HandbookValues, SuppliedCurvesArePositive) {
  pp04::classFamily(0).expectNonNegative({RHO, K, DIF, CP, HC, G, MTE, CTE, FM, FS, SS});
  pp04::classFamily(1).expectNonNegative({UTS, EL, FM, FS, SS, CM, IC, CS});
}

// P00: 1 conductivity and 1 diffusivity falling, 4 heat capacities and 4
// specific heats rising (the glass and the 50:50 mean stepping up at 260
// K), 7 shear moduli, 1 density, 2 flexural moduli and 2 flexural
// strengths falling, 3 dL/L rising and 8 stress-strain curves of the
// sheets rising with strain.  The six curves of the 1979 report pass their
// yield near 20 % strain and draw at a lower stress, as the report gives
// them, and are left out.
TEST(PolypropylenesP00_HandbookValues, P00CurvesRunTheRightWay) {
  std::vector<PolymerGradesTest::TrendExemption> drawn;
  for (int o = 0; o < 6; ++o) drawn.push_back({1795, SS, 0, o});
  EXPECT_EQ(1 + 1 + 4 + 4 + 7 + 1 + 2 + 2 + 3 + 8, PolymerGradesTest::expectCurveTrends(pp04::classFamily(0),
                                                                                        {{K, true, true},
                                                                                         {DIF, true, true},
                                                                                         {HC, false, true},
                                                                                         {CP, false, true},
                                                                                         {G, true, true},
                                                                                         {RHO, true, true},
                                                                                         {FM, true, true},
                                                                                         {FS, true, true},
                                                                                         {DLL, false, false},
                                                                                         {SS, false, false}},
                                                                                        drawn));
}

// P01: 7 flexural moduli, 7 flexural strengths, 1 tensile strength and 1
// elongation falling with temperature, 11 stress-strain curves rising with
// strain, 4 creep moduli and 3 creep strengths falling with time and 5
// isochronous curves rising with strain: every curve of the class.
TEST(PolypropylenesP00_HandbookValues, P01CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 7 + 1 + 1 + 11 + 4 + 3 + 5,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(1), {{FM, true, true},
                                                                        {FS, true, true},
                                                                        {UTS, true, true},
                                                                        {EL, true, true},
                                                                        {SS, false, false},
                                                                        {CM, true, true},
                                                                        {CS, true, true},
                                                                        {IC, false, false}}));
}

}  // namespace

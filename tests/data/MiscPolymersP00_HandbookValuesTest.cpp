// The cellulose acetate butyrate sheet and the acrylic polymers of
// zDefineMiscPolymersP00 against well-established handbook values: room
// temperature and above (glass near Tg, melts), every supplied curve
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/MiscPolymersP00_Support.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;
using MiscPolymersP00Test::grades;

constexpr int HC = DefinePropNames::HEAT_CAPACITY, FM = DefinePropNames::FLEXURAL_MODULUS,
              RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL, SS = DefinePropNames::ENG_STRESS_ENG_STRAIN,
              EL = DefinePropNames::PERCENT_ELONGATION, EMH = DefinePropNames::HEMI_TOTAL_EMISSIVITY,
              CON = DefinePropNames::ELECTRICAL_CONDUCTIVITY, RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T,
              SV = DefinePropNames::SPECIFIC_VOLUME;

// Self-reinforced polyphenylene (PrimoSpire PR-120): 1.21 g/cm3, 207
// MPa, 8.3 GPa, 3 to 3.5e-5 1/K.  Phenolic: 0.2 to 0.3 W/(m K), 1.25 to
// 1.32 g/cm3, emissivity about 0.9.  p-TSA doped polypyrrole films: 1.4 to
// 1.5 g/cm3, about 1.1 J/(g K), 0.2 W/(m K) and 10 to 100 S/cm.
// Polyvinyl acetate: 1.19 g/cm3 at 20 C, 1.14 at 80 C, about 3 % denser
// at 80 MPa; the glass expanding about 8.5e-5 1/K linearly, the melt
// 2.2e-4 (the mean from 20 C to 97 C about 1.8e-4).  Photopolymer films: index about 1.50.
// CAB (plastics handbooks): 1.15 to 1.22 g/cm3, tensile strength 26 to 48
// MPa, flexural modulus 0.9 to 1.6 GPa, refractive index 1.475 (nD).
// Acrylic polymers (thermal analysis compilations): the glasses about
// 0.54 J/(g K) at 100 K and 1.2 to 1.3 at 300 K, PAN 1.25 at 300 K and
// 1.45 at 370 K; the melts 1.7 to 1.9 J/(g K) near Tg, rising about
// 0.002 J/(g K) per K, the long side chains 2.0 J/(g K) at 400 K.
const Case CASES[] = {
    {9801, "Cellulose acetate butyrate (CAB)", RHO, 0, -1, 293.15, 1.19, 0.03},
    {9801, "Cellulose acetate butyrate (CAB)", UTS, 0, -1, 293.15, 34, 0.25},
    {9801, "Cellulose acetate butyrate (CAB)", FM, 0, 0, 293.15, 1.2, 0.3},
    {17944, "PAN (CC(C3H3N)CC)", CP, 0, -1, 300, 0.30, 0.08},
    {17944, "PAN (CC(C3H3N)CC)", CP, 0, -1, 370, 0.347, 0.08},
    {17945, "PMA (CC(C4H6O2)CC)", CP, 0, -1, 100, 0.13, 0.12},
    {17945, "PMA (CC(C4H6O2)CC)", CP, 1, -1, 300, 0.42, 0.05},
    {17946, "PEA (CC(C5H8O2)CC)", HC, 1, -1, 300, 43.0, 0.08},
    {17951, "PEMA (CC(C6H10O2)CC)", CP, 0, -1, 300, 0.31, 0.1},
    {17952, "PNBMA (CC(C8H14O2)CC)", CP, 1, -1, 350, 0.44, 0.08},
    {17957, "PODMA (CC(C22H42O2)CC)", CP, 1, -1, 400, 0.478, 0.1},
    {1814, "Tecamax SRP", RHO, 0, -1, 293, 1.21, 0.02},
    {1814, "Tecamax SRP", UTS, 0, 0, 293.15, 207, 0.1},
    {1814, "Tecamax SRP", E, 0, 0, 293.15, 8.3, 0.1},
    {1814, "Tecamax SRP", MTE, 0, -1, 300, 3.5e-5, 0.15},
    {1815, "Bakelite", K, 0, -1, 300, 0.0025, 0.2},
    {1815, "Bakelite", K, 0, -1, 398, 0.0027, 0.2},
    {1815, "Bakelite", RHO, 0, -1, 293.15, 1.3, 0.05},
    {1815, "Bakelite", EMH, 0, -1, 300, 0.9, 0.06},
    {9757, "Polypyrrole", RHO, 0, 0, 293.15, 1.5, 0.1},
    {9757, "Polypyrrole", CP, 0, 0, 300, 0.27, 0.1},
    {9757, "Polypyrrole", K, 0, 0, 330, 0.0024, 0.3},
    {9757, "Polypyrrole", RES, 0, 0, 300, 3e-4, 0.5},
    {14681, "Polyvinyl acetate (wood glue)", RHO, 0, 0, 293, 1.19, 0.02},
    {14681, "Polyvinyl acetate (wood glue)", RHO, 0, 0, 353, 1.14, 0.02},
    {14681, "Polyvinyl acetate (wood glue)", RHO, 0, 8, 293, 1.22, 0.02},
    {14681, "Polyvinyl acetate (wood glue)", SV, 8, -1, 353, 0.84, 0.02},
    {14681, "Polyvinyl acetate (wood glue)", MTE, 0, 0, 280, 8.5e-5, 0.2},
    {14681, "Polyvinyl acetate (wood glue)", MTE, 0, 4, 370, 1.8e-4, 0.25},
    {15188, "Bayfol HX200 photopolymer", RHO, 0, 0, 293.15, 1.13, 0.05},
    {15188, "Bayfol HX200 photopolymer", RIT, 0, 3, 293.15, 1.50, 0.01},
    {15188, "Bayfol HX200 photopolymer", RIT, 0, 1, 323, 1.50, 0.01},
    // The 2023 film article's index, 2.03 at the sodium line, lies far
    // above the 1.47 to 1.48 of CAB: the source's own.
    {9801, "Cellulose acetate butyrate (CAB)", RI, 0, 0, 589.26, 1.475, 0.02, Source::QUOTED},
};

}  // namespace

TEST(MiscPolymersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11 + 12 + 9, grades().expectAgreeingUnsourced(CASES));
}

TEST(MiscPolymersP00_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(MiscPolymersP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({CP, HC, SS, RI, UTS, YS, EL, FM, RHO, K, DIF, EMH, RES, CON});
}

// Heat capacity, specific heat, conductivity, dL/L, specific volume,
// emissivity and the films' conductivity rise with temperature; density,
// diffusivity, the storage modulus, the films' resistivity and the
// photopolymer's index fall, and the refractive index falls with the
// wavelength; the stress-strain curves yield and are checked by the
// class's own test.  The PAN glass starts at 0 K, where it is zero.
TEST(MiscPolymersP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> fromZero = {{17944, CP, 0, -1}, {17944, HC, 0, -1}};
  // 45 heat capacities and specific heats, 6 conductivities, 1 index by
  // wavelength and 2 by temperature, 4 resistivities and conductivities
  // each, 5 diffusivities, 1 emissivity, 11 dL/L, 10 densities, 9
  // specific volumes and 1 storage modulus.
  EXPECT_EQ(45 + 6 + 1 + 2 + 4 + 4 + 5 + 1 + 11 + 10 + 9 + 1, PolymerGradesTest::expectCurveTrends(grades(),
                                                                                                   {{CP, false, true},
                                                                                                    {HC, false, true},
                                                                                                    {K, false, true},
                                                                                                    {RI, true, true},
                                                                                                    {RES, true, true},
                                                                                                    {CON, false, true},
                                                                                                    {DIF, true, true},
                                                                                                    {EMH, false, true},
                                                                                                    {DLL, false, false},
                                                                                                    {RHO, true, true},
                                                                                                    {RIT, true, true},
                                                                                                    {SV, false, true},
                                                                                                    {E, true, true}},
                                                                                                   fromZero));
  const HandbookCheck::Family& f = grades();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    if (m.getUniqueID() != 17944) continue;
    for (int p : {CP, HC}) {
      const BlockOfData* d = DataTest::dataSet(m, p, 0);
      ASSERT_NE(nullptr, d);
      HandbookCheck::Family::expectMonotone(m, p, 0, -1, *d, false, 1e-3, NAN, false);
      EXPECT_GT(DataChecker::value(*d, p, 1.0), 0.0) << p;
    }
  }
}

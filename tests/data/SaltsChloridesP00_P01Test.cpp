// The second chloride part (zDefineSaltsChloridesP01): caesium to gallium
// chloride.  Records, transition temperatures and set counts, caesium
// chloride's solid from 25 K, its heat capacities stored twice with the
// molecular weight over the solid's transition, its diffusivities and
// elastic constants, and the crystal forms stored as orientations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"
#include "data/SaltsChloridesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsChloridesP00;

constexpr long CSCL = 2446, CUCL = 3460, DYCL3 = 3438, ERCL3 = 7468, FECL2 = 4515, FECL3 = 9324, GACL2 = 7483,
               GACL3 = 4518;

const Salts& p01() {
  static const Salts s = chlorides(1, 8);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsChloridesP01, RecordsInOrderWithTheirSets) {
  const Salts& r = p01();
  expectRecordsInOrder(r, {{CSCL, 28, 0, 918.15, 0},
                           {CUCL, 11, 1, 703.15, 1760},
                           {DYCL3, 7, 1, 920, 1800},
                           {ERCL3, 2, 1, 1049.15, 1773.15},
                           {FECL2, 11, 2, 950, 1296},
                           {FECL3, 2, 1, 0, 0},
                           {GACL2, 2, 1, 0, 0},
                           {GACL3, 7, 0, 351.05, 0}});
  EXPECT_EQ("", str(r.at(ERCL3, P::DENSITY, 0, 0).getReference()));
  EXPECT_EQ("dihydrate", r.orientationLabel(FECL2, P::DENSITY, 0, 1));
  EXPECT_EQ("orthorhombic", r.orientationLabel(GACL2, P::DENSITY, 0, 0));
  EXPECT_EQ(PhaseOrientationNames::SATURATED_LIQUID_PHASE.text(), r.phaseLabel(CSCL, P::VAPOR_PRESSURE, 1));
}

// Caesium chloride's heat capacity through the solid's transition near
// 743 K and the melt, stored twice, the specific heat's texts ending with
// the molecular weight; three phases each.
TEST(SaltsChloridesP01, CaesiumChlorideHeatCapacities) {
  const Salts& r = p01();
  const Material& m = r.byId(CSCL);
  for (int q : {0, 1}) SaltsBromidesP00::expectMolecularWeightAppended(m, q);
  for (int q : {0, 1, 2}) EXPECT_NE(nullptr, r.find(CSCL, P::SPECIFIC_HEAT, q)) << q;
  SaltsTest::expectSpecificHeatsPerGram(m);
  EXPECT_EQ(743.0, r.at(CSCL, P::HEAT_CAPACITY, 0).getTemperature(1));
}

// The solid from 25 K: the density 3.988 g/cm3 over (1 + dL/L)^3, the mean
// coefficient (dL/L) / (T - 293), the coefficient the slope of dL/L within
// 0.5 % outside 110 to 141 K (there the coefficient already follows the
// second quoted segment while dL/L keeps its first to 140 K, up to 7 %
// apart: the sources' own breakpoints); the diffusivities
// k / (4.184 cp rho) of the record's own sets.
TEST(SaltsChloridesP01, CaesiumChlorideSolidAndDiffusivities) {
  const Salts& r = p01();
  const BlockOfData& dll = r.at(CSCL, P::DL_L, 0);
  for (double T = 26; T <= 720; T *= 1.1) {
    SCOPED_TRACE(T);
    const double e = at(dll, P::DL_L, T);
    EXPECT_NEAR(3.988 / std::pow(1 + e, 3), at(r.at(CSCL, P::DENSITY, 0), P::DENSITY, T), 2e-4 * 3.988);
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(e / (T - 293), at(r.at(CSCL, P::MTE, 0), P::MTE, T), 0.005 * e / (T - 293)); }
    if (T < 110 || T > 141) {
      const double slope = at(dll, P::DL_L, T + 0.25) - at(dll, P::DL_L, T - 0.25);
      EXPECT_NEAR(slope / 0.5, at(r.at(CSCL, P::CTE, 0), P::CTE, T), 0.005 * slope / 0.5);
    }
  }
  for (int q : {0, 1}) {
    const BlockOfData& a = r.at(CSCL, P::THERMAL_DIFFUSIVITY, q);
    for (int i = 0; i <= 10; ++i) {
      const double T = a.getTemperature(0) + (a.getTemperature(1) - a.getTemperature(0)) * i / 10;
      const double expected = at(r.at(CSCL, P::THERMAL_CONDUCTIVITY, q), P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * at(r.at(CSCL, P::SPECIFIC_HEAT, q), P::SPECIFIC_HEAT, T) *
                               at(r.at(CSCL, P::DENSITY, q), P::DENSITY, T));
      EXPECT_NEAR(expected, at(a, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << q << " at " << T;
    }
  }
}

TEST(SaltsChloridesP01, CaesiumChlorideElasticConstantsAgree) {
  const Salts& r = p01();
  for (double T = 273; T <= 700; T += 50) {
    const double K = at(r.at(CSCL, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
    const double G = at(r.at(CSCL, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(9 * K * G / (3 * K + G), at(r.at(CSCL, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T), 1e-3 * K) << T;
    EXPECT_NEAR((3 * K - 2 * G) / (2 * (3 * K + G)), at(r.at(CSCL, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 1e-4)
        << T;
  }
}

TEST(SaltsChloridesP01, FamilyRecordChecks) {
  const Salts& r = p01();
  for (int i = 0; i < 8; ++i) SaltsTest::expectSaltRecord(r.record(i));
}

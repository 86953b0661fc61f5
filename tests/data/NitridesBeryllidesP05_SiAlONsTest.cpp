// The SiAlON ceramics (zDefineNitridesBeryllidesP05): records without a
// separator, the compositions with and without a molecular weight, the
// series' specific heats, beta SiAlON's elastic constants from E and G, and
// the Y and Sm doped alpha SiAlON's conductivity from its diffusivity.
#include <gtest/gtest.h>

#include <string>

#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const long ALPHA_YDY = 1986, ALPHA_YSM = 1987, BETA = 1988;

const NitridesBeryllides& sixth() {
  static const NitridesBeryllides n(5, 5, 45, 7);
  return n;
}

}  // namespace

TEST(NitridesBeryllidesP05, RecordsAndSetCounts) {
  const NitridesBeryllides& r = sixth();
  expectRecords(r, 7, {},
                {{1, ALPHA_YDY, 1, 1},
                 {2, ALPHA_YSM, 3, 1},
                 {3, BETA, 4, 1},
                 {4, 1989, 2, 0},
                 {5, 1990, 2, 0},
                 {6, 1991, 2, 0},
                 {7, 1992, 2, 0}},
                16, 3);
  EXPECT_EQ("", str(r.byId(BETA).getComposition()));
  for (long uid : {ALPHA_YDY, ALPHA_YSM, BETA}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight());
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0).note));
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0).getReference()));
  }
  // Each Al-O pair in place of Si-N adds about 0.89 g/mol.
  for (long uid = 1990; uid <= 1992; ++uid)
    EXPECT_NEAR(0.885, r.byId(uid).getMolecularWeight() - r.byId(uid - 1).getMolecularWeight(), 0.01) << uid;
}

// The series' specific heats are their heat capacities over the formula
// unit's molecular weight; more alumina, more heat capacity.
TEST(NitridesBeryllidesP05, SeriesHeatCapacities) {
  const NitridesBeryllides& r = sixth();
  for (long uid = 1989; uid <= 1992; ++uid) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ("", str(r.at(uid, P::SPECIFIC_HEAT, 0).note));
    if (uid > 1989) {
      EXPECT_GT(valueOf(r, uid, P::HEAT_CAPACITY, 1275.0), valueOf(r, uid - 1, P::HEAT_CAPACITY, 1275.0));
    }
  }
}

// Beta SiAlON's Poisson's ratio and bulk modulus follow from E and G, all
// four from one source; the Y and Sm doped alpha SiAlON's conductivity is
// its diffusivity times density and specific heat, its diffusivity below
// the Y and Dy doped one's.
TEST(NitridesBeryllidesP05, ElasticConstantsAndConductivity) {
  const NitridesBeryllides& r = sixth();
  for (double T : {293.0, 800.0, 1350.0}) {
    const double E = valueOf(r, BETA, P::ELASTIC_MODULUS, T), G = valueOf(r, BETA, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, valueOf(r, BETA, P::POISSONS_RATIO, T), 1e-4) << T;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), valueOf(r, BETA, P::BULK_MODULUS, T), 0.05) << T;
  }
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(str(r.at(BETA, P::ELASTIC_MODULUS, 0).getReference()), str(r.at(BETA, p, 0).getReference())) << p;
  const double rho = valueOf(r, ALPHA_YSM, P::DENSITY, 293.15);
  for (double T : {293.0, 500.0, 750.0, 973.0}) {
    const double a = valueOf(r, ALPHA_YSM, P::THERMAL_DIFFUSIVITY, T);
    const double k = valueOf(r, ALPHA_YSM, P::THERMAL_CONDUCTIVITY, T);
    EXPECT_NEAR(4.184 * a * rho * valueOf(r, ALPHA_YSM, P::SPECIFIC_HEAT, T), k, 0.02 * k) << T;
    EXPECT_LT(a, valueOf(r, ALPHA_YDY, P::THERMAL_DIFFUSIVITY, T)) << T;
  }
}

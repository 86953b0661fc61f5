// zDefineSaltsMultiP04: calcite, aragonite, the first carbonates and the
// two molten carbonate eutectics, after a separator.  Its records in
// order, the family's record checks, calcite's orientations and
// refractive indices, aragonite's axes, the heat pairs and the sets
// derived from other sets of the same record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltsIodidesP02_Support.h"
#include "data/SaltsMultiP00_Support.h"

using namespace multi00;

namespace {

const Complexes& p04() {
  static const Complexes r(4, 4, 25, 10);
  return r;
}

constexpr long CALCITE = 2465, ARAGONITE = 2466, CS2CO3 = 3489, CDCO3 = 15852, FECO3 = 15884, K2CO3 = 3536,
               LI2CO3 = 3538, LNK = 3554, LIFNK = 3543;

}  // namespace

TEST(SaltsMultiP04, AppendsASeparatorThenItsNineMaterials) {
  const Complexes& r = p04();
  EXPECT_EQ(r.start() + 10, r.end());
  EXPECT_EQ("Rb H Ca C O", str(r.record(0).getElementFamily()));
  const long ids[] = {-1, CALCITE, ARAGONITE, CS2CO3, CDCO3, FECO3, K2CO3, LI2CO3, LNK, LIFNK};
  const int sets[] = {0, 18, 15, 9, 3, 2, 15, 17, 8, 8};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ("SALTS Li Na K C O", str(r.byId(LNK).getElementFamily()));
  EXPECT_EQ("octavite carbonates", str(r.byId(CDCO3).getOtherNames()));
  EXPECT_EQ(0.0, r.byId(FECO3).getTmp());
  expectSaltRecords(r);
}

// Calcite: its expansion at the polycrystal orientation, conductivities
// and diffusivities at three literal orientations, each diffusivity the
// conductivity over density and specific heat; two refractive indices in
// phases named after their rays, at 19 C.
TEST(SaltsMultiP04, CalciteOrientationsAndRays) {
  const Complexes& r = p04();
  EXPECT_EQ("polycrystal", r.orientationLabel(CALCITE, P::DL_L, SOLID, 0));
  const char* labels[] = {"parallel to optic axis", "perpendicular to optic axis", "average"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(labels[o], r.orientationLabel(CALCITE, P::THERMAL_CONDUCTIVITY, SOLID, o));
    const BlockOfData& k = r.at(CALCITE, P::THERMAL_CONDUCTIVITY, SOLID, o);
    const BlockOfData& a = r.at(CALCITE, P::THERMAL_DIFFUSIVITY, SOLID, o);
    EXPECT_EQ(2, a.getNumOfEqu());
    EXPECT_EQ(396.0, a.getTemperature(1));
    for (double T : {293.0, 350.0, 450.0, 673.16}) {
      const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                              (valueAt(r.at(CALCITE, P::DENSITY, SOLID), P::DENSITY, T) *
                               valueAt(r.at(CALCITE, P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, T) * 4.184);
      EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << o << " " << T;
    }
  }
  EXPECT_EQ("958", str(r.at(CALCITE, P::THERMAL_CONDUCTIVITY, SOLID, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("tested at $$19C$$, ordinary ray", r.phaseLabel(CALCITE, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ("tested at $$19C$$, extraordinary ray", r.phaseLabel(CALCITE, P::REFRACTIVE_INDEX_VS_WL, 1));
  for (int ray : {0, 1}) {
    const BlockOfData& n = r.at(CALCITE, P::REFRACTIVE_INDEX_VS_WL, ray);
    EXPECT_NEAR(292.15, n.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(200.0, low(n));
    EXPECT_EQ("974", str(n.getAddEditHistoryVersionStr()));
  }
  // Calcite's strong birefringence: n_o 1.658, n_e 1.486 at 589 nm.
  EXPECT_NEAR(1.658, valueAt(r.at(CALCITE, P::REFRACTIVE_INDEX_VS_WL, 0), P::REFRACTIVE_INDEX_VS_WL, 589), 0.002);
  EXPECT_NEAR(1.486, valueAt(r.at(CALCITE, P::REFRACTIVE_INDEX_VS_WL, 1), P::REFRACTIVE_INDEX_VS_WL, 589), 0.003);
  // E and Poisson's ratio follow from G and K.
  for (double T : {160.0, 293.0, 523.16}) {
    const double G = valueAt(r.at(CALCITE, P::SHEAR_MODULUS, SOLID), P::SHEAR_MODULUS, T);
    const double K = valueAt(r.at(CALCITE, P::BULK_MODULUS, SOLID), P::BULK_MODULUS, T);
    EXPECT_NEAR(9 * K * G / (3 * K + G), valueAt(r.at(CALCITE, P::ELASTIC_MODULUS, SOLID), P::ELASTIC_MODULUS, T), 1e-3);
    EXPECT_NEAR((3 * K - 2 * G) / (2 * (3 * K + G)),
                valueAt(r.at(CALCITE, P::POISSONS_RATIO, SOLID), P::POISSONS_RATIO, T), 1e-5);
  }
}

// Aragonite's expansion at four orientations (polycrystal, a, b, c): each
// dL/L 0 at 293 K, its mean coefficient dL/L over T - 293 and its
// coefficient the derivative; the density follows the polycrystal.
TEST(SaltsMultiP04, AragoniteAxes) {
  const Complexes& r = p04();
  const char* labels[] = {"polycrystal", "a-axis", "b-axis", "c-axis"};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(labels[o], r.orientationLabel(ARAGONITE, P::DL_L, SOLID, o));
    const BlockOfData& l = r.at(ARAGONITE, P::DL_L, SOLID, o);
    const BlockOfData& a = r.at(ARAGONITE, P::MTE, SOLID, o);
    const BlockOfData& c = r.at(ARAGONITE, P::CTE, SOLID, o);
    EXPECT_NEAR(0.0, valueAt(l, P::DL_L, 293), 1e-12);
    for (double T : {291.0, 400.0, 692.0}) {
      EXPECT_NEAR(valueAt(l, P::DL_L, T) / (T - 293), valueAt(a, P::MTE, T), 1e-10) << o << " " << T;
      const double h = 0.5;
      EXPECT_NEAR((valueAt(l, P::DL_L, T + h) - valueAt(l, P::DL_L, T - h)) / (2 * h), valueAt(c, P::CTE, T), 1e-10);
    }
  }
  // The c axis expands three times as fast as the a axis.
  EXPECT_GT(valueAt(r.at(ARAGONITE, P::CTE, SOLID, 3), P::CTE, 300),
            3 * valueAt(r.at(ARAGONITE, P::CTE, SOLID, 1), P::CTE, 300));
  const BlockOfData& rho = r.at(ARAGONITE, P::DENSITY, SOLID);
  for (double T : {291.0, 500.0, 692.0})
    EXPECT_NEAR(2.93 / std::pow(1 + valueAt(r.at(ARAGONITE, P::DL_L, SOLID, 0), P::DL_L, T), 3),
                valueAt(rho, P::DENSITY, T), 1e-5);
}

// Heats: Li2CO3's solid in three segments at its transitions, its melt's
// as separate polynomials; K2CO3's meet at its melting point; the
// eutectics have a specific heat alone, and their conductivity is the
// diffusivity times specific heat and density.
TEST(SaltsMultiP04, HeatsAndDerivedSets) {
  const Complexes& r = p04();
  const BlockOfData& li = r.at(LI2CO3, P::SPECIFIC_HEAT, SOLID);
  EXPECT_EQ(3, li.getNumOfEqu());
  EXPECT_EQ(623.0, li.getTemperature(1));
  EXPECT_EQ(683.0, li.getTemperature(2));
  EXPECT_EQ(993.15, high(li));
  EXPECT_EQ("transitions at $$623K$$ and $$683K$$", str(li.getNote()));
  EXPECT_EQ(0, (int)r.at(LI2CO3, P::HEAT_CAPACITY, LIQUID).getEquationType());
  EXPECT_EQ(0, (int)r.at(LI2CO3, P::VISCOSITY, LIQUID).getEquationType());
  EXPECT_EQ(1174.0, high(r.at(K2CO3, P::HEAT_CAPACITY, SOLID)));
  EXPECT_EQ(1174.0, low(r.at(K2CO3, P::SPECIFIC_HEAT, LIQUID)));
  EXPECT_EQ(1000.16, high(r.at(CS2CO3, P::HEAT_CAPACITY, SOLID)));
  EXPECT_EQ("878 970", str(r.at(CS2CO3, P::SPECIFIC_HEAT, SOLID).getAddEditHistoryVersionStr()));
  for (long uid : {LNK, LIFNK}) {
    EXPECT_EQ(nullptr, r.find(uid, P::HEAT_CAPACITY, LIQUID));
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, LIQUID);
    const BlockOfData& a = r.at(uid, P::THERMAL_DIFFUSIVITY, LIQUID);
    for (double T : {723.0, 800.0, 873.16}) {
      const double expected = valueAt(a, P::THERMAL_DIFFUSIVITY, T) *
                              valueAt(r.at(uid, P::SPECIFIC_HEAT, LIQUID), P::SPECIFIC_HEAT, T) *
                              valueAt(r.at(uid, P::DENSITY, LIQUID), P::DENSITY, T) * 4.184;
      EXPECT_NEAR(expected, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 1e-4 * expected) << uid << " " << T;
    }
  }
  // Li2CO3's solid diffusivity takes a constant density, 2.11 g/cm3.
  const BlockOfData& ks = r.at(LI2CO3, P::THERMAL_CONDUCTIVITY, SOLID);
  const BlockOfData& as = r.at(LI2CO3, P::THERMAL_DIFFUSIVITY, SOLID);
  for (double T : {420.0, 520.0, 620.0}) {
    const double expected = valueAt(ks, P::THERMAL_CONDUCTIVITY, T) /
                            (2.11 * valueAt(li, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(expected, valueAt(as, P::THERMAL_DIFFUSIVITY, T), 2e-3 * expected) << T;
  }
  iodides02::expectConductanceLoop(r.byId(K2CO3), "classical AC method");
  iodides02::expectConductanceLoop(r.byId(LI2CO3), "classical AC method");
  EXPECT_EQ("990", str(r.at(CDCO3, P::DENSITY, SOLID).getAddEditHistoryVersionStr()));
}

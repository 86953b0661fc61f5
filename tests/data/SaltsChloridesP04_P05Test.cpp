// The chlorides from praseodymium to tin (zDefineSaltsChloridesP05): the
// records in order with their data-set counts, the record checks of every
// salt, the melts that leave the solid out, the heat-capacity loop, the
// conductance pairs and the ten-segment refractive index.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsChloridesP04_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace chlorides04;

constexpr long PRCL3 = 3446, RBCL = 2450, SBCL3 = 3447, SBCL5 = 3448, SCCL3 = 8504, SICL4 = 17771, SNCL2 = 3461,
               SNCL4 = 3449;

const Mixtures& p05() { return classRun(5); }

}  // namespace

TEST(SaltsChloridesP05, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p05();
  ASSERT_EQ(8, r.count());
  const long ids[] = {PRCL3, RBCL, SBCL3, SBCL5, SCCL3, SICL4, SNCL2, SNCL4};
  const int sets[] = {9, 24, 12, 6, 3, 4, 9, 8};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

// The compilation's mean coefficients of praseodymium and antimony
// trichloride lie up to 3 % off dL/L / (T - T0): their own, held within
// 4 % here; the others within 1 %.
TEST(SaltsChloridesP05, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p05().count(); ++i) {
    const Material& m = p05().record(i);
    const bool ownMeanCoefficient = m.getUniqueID() == PRCL3 || m.getUniqueID() == SBCL3;
    expectSaltRecord(m, ownMeanCoefficient ? 0.04 : 0.01);
  }
}

// Antimony pentachloride and tin tetrachloride melt below room temperature
// and have no solid data; scandium trichloride has no liquid density.
TEST(SaltsChloridesP05, MeltsWithoutSolidData) {
  for (long uid : {SBCL5, SNCL4})
    DataTest::forEachDataSet(p05().byId(uid), [&](int p, int q, int, const BlockOfData&) {
      EXPECT_NE(SOLID, q) << uid << ", property " << p;
    });
  EXPECT_EQ(0.0, p05().byId(SBCL5).getTbp());
  EXPECT_EQ(0.0, p05().byId(SCCL3).getTbp());
  EXPECT_EQ(nullptr, p05().find(SCCL3, RHO, LIQUID));
}

// Tin tetrachloride boils at 387 K, where its vapour pressure reaches one
// atmosphere, above its whole liquid density range's start.
TEST(SaltsChloridesP05, TinTetrachlorideBoilsWhereItsVapourPressureIsOneAtmosphere) {
  const Material& m = p05().byId(SNCL4);
  EXPECT_NEAR(760, valueAt(p05().at(SNCL4, VP, LIQUID), VP, m.getTbp() - 1), 15);
  EXPECT_GT(m.getTbp(), low(p05().at(SNCL4, RHO, LIQUID)));
  EXPECT_LT(m.getTmp(), m.getTbp());
}

// Silicon tetrachloride: its room-temperature density a liquid single value,
// every set of version 990, its vapour pressure ln p in 1/T at phase 0
// (one atmosphere at 331 K, 0.77 mm Hg at 203 K); CAS and EC numbers.
TEST(SaltsChloridesP05, SiliconTetrachloride) {
  const BlockOfData& rho = p05().at(SICL4, RHO, LIQUID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(1.48, valueAt(rho, RHO, 293.15), 1e-9);
  DataTest::forEachDataSet(p05().byId(SICL4), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
  });
  const BlockOfData& vp = p05().at(SICL4, VP, SOLID);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  EXPECT_NEAR(766, valueAt(vp, VP, 331), 2);
  EXPECT_NEAR(0.77, valueAt(vp, VP, 203), 0.01);
  EXPECT_EQ("10026-04-7", str(p05().byId(SICL4).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("233-054-0", str(p05().byId(SICL4).getMaterialStandard(MaterialStandardsEnums::EC)));
}

// Rubidium chloride: the heat-capacity loop over both phases; the pair's
// resistivity and the conductivity its reciprocal; the elastic quartet;
// the refractive index in ten segments that meet.
TEST(SaltsChloridesP05, RubidiumChloride) {
  const Mixtures& r = p05();
  EXPECT_NEAR((11.5 + 0.00249 * 500) / r.byId(RBCL).getMolecularWeight(), valueAt(r.at(RBCL, SPH, SOLID), SPH, 500), 1e-9);
  EXPECT_NEAR(0.1054, valueAt(r.at(RBCL, SPH, SOLID), SPH, 500), 1e-4);
  EXPECT_NEAR(0.005596, valueAt(r.at(RBCL, RES, LIQUID), RES, 1100), 1e-6);
  EXPECT_NEAR(178.7, valueAt(r.at(RBCL, SIGMA, LIQUID), SIGMA, 1100), 0.1);
  for (double T : {4.0, 293.0, 500.0}) {
    const double B = valueAt(r.at(RBCL, DefinePropNames::BULK_MODULUS, SOLID), DefinePropNames::BULK_MODULUS, T);
    const double G = valueAt(r.at(RBCL, DefinePropNames::SHEAR_MODULUS, SOLID), DefinePropNames::SHEAR_MODULUS, T);
    const double E = 9 * B * G / (3 * B + G);
    EXPECT_NEAR(E, valueAt(r.at(RBCL, DefinePropNames::ELASTIC_MODULUS, SOLID), DefinePropNames::ELASTIC_MODULUS, T),
                3e-4 * E);
    const double nu = (3 * B - 2 * G) / (2 * (3 * B + G));
    EXPECT_NEAR(nu, valueAt(r.at(RBCL, DefinePropNames::POISSONS_RATIO, SOLID), DefinePropNames::POISSONS_RATIO, T),
                3e-4 * nu);
    EXPECT_EQ("878 994", str(r.at(RBCL, DefinePropNames::BULK_MODULUS, SOLID).getAddEditHistoryVersionStr()));
  }
  // The solid density is 2.80 / (1 + dL/L)^3.
  for (double T : {293.0, 380.0, 466.0})
    EXPECT_NEAR(2.80 / std::pow(1 + valueAt(r.at(RBCL, DLL, SOLID), DLL, T), 3), valueAt(r.at(RBCL, RHO, SOLID), RHO, T),
                1e-4 * 2.8);
  constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& ri = r.at(RBCL, RI, SOLID);
  ASSERT_EQ(10, ri.getNumOfEqu());
  EXPECT_EQ(293.15, ri.getRefTemperatureK());
  for (int i = 1; i < 10; ++i) {
    const double x = ri.getTemperature(i);
    EXPECT_NEAR(valueAt(ri, RI, x - 1e-6), valueAt(ri, RI, x + 1e-6), 2e-4) << x;
  }
  EXPECT_NEAR(1.48212, valueAt(ri, RI, 1180), 2e-5);
}

// Tin dichloride's pair is the resistivity itself as a sextic of T; only
// the resistivities carry the reciprocal's note.
TEST(SaltsChloridesP05, ConductancePairs) {
  const Mixtures& r = p05();
  const BlockOfData& res = r.at(SNCL2, RES, LIQUID);
  EXPECT_EQ(0, res.getEquationType());
  EXPECT_NEAR(0.01313, valueAt(res, RES, 520), 1e-5);
  EXPECT_NEAR(0.003631, valueAt(res, RES, 1235), 1e-5);
  EXPECT_NEAR(275.4, valueAt(r.at(SNCL2, SIGMA, LIQUID), SIGMA, 1235), 0.5);
  for (long uid : {PRCL3, RBCL, SCCL3}) EXPECT_EQ("", str(r.at(uid, SIGMA, LIQUID).getNote())) << uid;
  EXPECT_EQ("AC technique", str(r.at(SBCL3, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("average of 2 datasets", str(r.at(SNCL2, SIGMA, LIQUID).getNote()));
  // The two maximum-bubble-pressure surface tensions.
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(r.at(SBCL3, ST, LIQUID).getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(r.at(SNCL4, ST, LIQUID).getNote()));
  EXPECT_EQ("978", str(r.at(SBCL3, ST, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesSalts::Cl_PHYS_CHEM_REF_DATA_1975), str(r.at(SNCL4, ST, LIQUID).getReference()));
}

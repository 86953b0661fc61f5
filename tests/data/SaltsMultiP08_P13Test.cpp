// The sulfates of zDefineSaltsMultiP13: its records in order with their
// data sets, the family's record checks over each, lithium sulfate's FCC
// solid (expansion from its density, an isotropic elastic set), the
// magnesium sulfate forms and the hexahydrate's registry numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP13";

const Mixtures& sulfates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 61);
  return r;
}

constexpr long Cs2SO4 = 3545, K2SO4 = 3546, Li2SO4 = 1296, MgSO4 = 6604, HEXAHYDRATE = 3210;
constexpr int FCC = 0;
constexpr int E = DefinePropNames::ELASTIC_MODULUS, G = DefinePropNames::SHEAR_MODULUS,
              NU = DefinePropNames::POISSONS_RATIO, K = DefinePropNames::BULK_MODULUS;

}  // namespace

TEST(SaltsMultiP13, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {11, 2, 2, 2, 2, 2, 4, 12, 2, 21, 7, 2, 2, 2, 4, 2});
  const long ids[] = {3545, 15700, 15876, 15886, 15887, 15905, 4886, 3546,
                      15909, 1296, 6604, 15956, 15973, 15966, 5860, 3210};
  for (long i = 0; i < 16; ++i) EXPECT_EQ(ids[i], sulfates().record(i).getUniqueID()) << i;
}

// The tables' ranges meet the melting points unevenly: caesium sulfate's
// melt heat capacity from 1278 K and its surface tension from 1300 K, 14.15
// K below its melting point (1292.15 K); potassium sulfate's conductance
// from 1341 K, 1 K below 1342 K; lithium sulfate's FCC solid runs past its
// melting point, its melt's tension from 1130 K, 2 K below 1132 K.
TEST(SaltsMultiP13, EveryRecordPassesTheSaltChecks) {
  const std::map<long, double> slack = {{Cs2SO4, 14.15}, {K2SO4, 1}, {Li2SO4, 2}};
  for (long i = 0; i < sulfates().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = sulfates().record(i);
    expectSaltRecord(m, (slack.count(m.getUniqueID()) ? slack.at(m.getUniqueID()) : 0.0) + 1e-9);
    const long uid = m.getUniqueID();
    EXPECT_EQ(uid == Cs2SO4 || uid == K2SO4 || uid == Li2SO4 || uid == MgSO4, m.getTmp() > 0) << uid;
    EXPECT_EQ("sulfates", str(m.getOtherNames()));
  }
}

// The FCC solid's expansion follows its density (dL/L within 2e-7, the
// mean coefficient within 1e-4, the coefficient its derivative), all at
// orientation 0; its elastic sets one isotropic solid.
TEST(SaltsMultiP13, LithiumSulfateFccSolid) {
  const BlockOfData& rho = sulfates().at(Li2SO4, RHO, SOLID, FCC);
  const BlockOfData& dll = sulfates().at(Li2SO4, DLL, SOLID, FCC);
  const BlockOfData& mte = sulfates().at(Li2SO4, MTE, SOLID, FCC);
  const BlockOfData& cte = sulfates().at(Li2SO4, CTE, SOLID, FCC);
  const double x0 = low(rho);
  EXPECT_EQ(x0, dll.getRefTemperatureK());
  for (double T = x0 + 5; T <= high(rho); T += 15) {
    const double e = std::cbrt(valueAt(rho, RHO, x0) / valueAt(rho, RHO, T)) - 1;
    EXPECT_NEAR(e, valueAt(dll, DLL, T), 2e-7) << T;
    EXPECT_NEAR(1.0, valueAt(mte, MTE, T) / (e / (T - x0)), 1e-4) << T;
    EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), valueAt(cte, CTE, T), 1e-10) << T;
    const double g = valueAt(sulfates().at(Li2SO4, G, SOLID, FCC), G, T);
    const double k = valueAt(sulfates().at(Li2SO4, K, SOLID, FCC), K, T);
    const double e_ = valueAt(sulfates().at(Li2SO4, E, SOLID, FCC), E, T);
    EXPECT_NEAR(1.0, e_ / (9 * k * g / (3 * k + g)), 1e-4) << T;
    EXPECT_NEAR(1.0, valueAt(sulfates().at(Li2SO4, NU, SOLID, FCC), NU, T) / (e_ / (2 * g) - 1), 1e-3) << T;
  }
  for (int p : {HCAP, SPH, TC, DIFFUSIVITY}) EXPECT_NE(nullptr, DataTest::dataSet(sulfates().byId(Li2SO4), p, SOLID)) << p;
  EXPECT_EQ(2, sulfates().at(Li2SO4, DIFFUSIVITY, SOLID).getNumOfEqu());
}

// Potassium sulfate's melt expansion is the straight line through its
// exact values at both breakpoints, both coefficients its slope.
TEST(SaltsMultiP13, PotassiumSulfateExpansionIsOneSlope) {
  const BlockOfData& rho = sulfates().at(K2SO4, RHO, LIQUID);
  const BlockOfData& dll = sulfates().at(K2SO4, DLL, LIQUID);
  const double e = std::cbrt(valueAt(rho, RHO, 1350) / valueAt(rho, RHO, 1410)) - 1;
  EXPECT_NEAR(e, valueAt(dll, DLL, 1410), 2e-7);
  for (int p : {MTE, CTE}) EXPECT_NEAR(e / 60, valueAt(sulfates().at(K2SO4, p, LIQUID), p, 1380), 1e-9) << p;
}

// Magnesium sulfate: a phase-level single density without note or
// reference; one heat-capacity text for its alpha and beta forms at
// orientations 0 and 1, its melt's at phase level.
TEST(SaltsMultiP13, MagnesiumSulfateForms) {
  const BlockOfData& rho = sulfates().at(MgSO4, RHO, SOLID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  for (int p : {HCAP, SPH}) {
    EXPECT_EQ(str(sulfates().at(MgSO4, p, SOLID, 0).getEquation(0)), str(sulfates().at(MgSO4, p, SOLID, 1).getEquation(0)));
    EXPECT_EQ(nullptr, DataTest::dataSet(sulfates().byId(MgSO4), p, SOLID));
    EXPECT_NE(nullptr, DataTest::dataSet(sulfates().byId(MgSO4), p, LIQUID));
  }
}

// The hexahydrate's CAS number, and its heat capacity in three segments
// from 5 K.
TEST(SaltsMultiP13, HexahydrateCasNumberAndHeatCapacity) {
  const Material& m = sulfates().byId(HEXAHYDRATE);
  EXPECT_FALSE(str(m.getMaterialStandard(MaterialStandardsEnums::CAS)).empty());
  EXPECT_EQ(3, sulfates().at(HEXAHYDRATE, HCAP, SOLID).getNumOfEqu());
  EXPECT_EQ(5, low(sulfates().at(HEXAHYDRATE, HCAP, SOLID)));
}

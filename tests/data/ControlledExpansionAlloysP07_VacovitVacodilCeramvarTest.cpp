// Vacovit 520 and 540, Vacodil 20 and 80, Ceramvar and Ohmalloy 4J33
// (zDefineControlledExpansionAlloysP07): the eight records, the expansion
// sets read back from one another, the sets Vacovit 520 shares with
// Vacovit 511, Vacodil 80's melt, and the Ceramvar and Ohmalloy sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(7, 7, 100, 8);
  return run;
}

const long V520 = 730, V540 = 731, VD20 = 732, VD80 = 733, CERAMVAR = 14957, OHM4J33 = 9264;

double at(long uid, int property, int phase, double x) {
  return valueAt(alloys().at(uid, property, phase), property, x);
}

TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, AppendsEightRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {V520,     "Vacovit 520",   "Ni Fe", {{1, "2.4475"}}, "", 0, 0, 11, 0},
      {V540,     "Vacovit 540",   "Ni Fe", {{1, "2.4472"}}, "", 0, 0, 9, 0},
      {-1,       "-----",         "Ni Fe"},
      {VD20,     "Vacodil 20",    "Fe",    {},              "", 0, 0, 4, 0},
      {VD80,     "Vacodil 80",    "Ni",    {},              "", 0, 0, 9, 0},
      {-1,       "-----",         "Fe"},
      {CERAMVAR, "Ceramvar",      "Fe",    {},              "", 0, 0, 8, 4},
      {OHM4J33,  "Ohmalloy 4J33", "Fe",    {},              "33HK 4J33 KV-4 Ni33Co17 sealing", 0, 0, 5, 3},
  });
  // clang-format on
}

TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {V520, V540, VD20, VD80, CERAMVAR, OHM4J33}) expectExpansionFollowsDlL(alloys(), uid, 0.02);
  // Vacodil 20's coefficient is one constant, and its mean coefficient
  // ends in one.
  EXPECT_EQ(at(VD20, P::CTE, 0, 300), at(VD20, P::CTE, 0, 870));
  EXPECT_EQ(at(VD20, P::MTE, 0, 680), at(VD20, P::MTE, 0, 870));
  EXPECT_NEAR(at(VD20, P::MTE, 0, 680), at(VD20, P::CTE, 0, 680), 0.01 * at(VD20, P::CTE, 0, 680));
}

// Vacovit 520's expansion, density, coefficient and conductivity are Vacovit
// 511's; its mean coefficient, specific heat and moduli are its own.
TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, Vacovit520SharesVacovit511Sets) {
  static const Alloys both(6, 7, 120, 17);
  const long V511 = 729;
  for (int p : {P::DL_L, P::DENSITY, P::CTE, P::THERMAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(FeAlloysTest::sameCurve(both.at(V520, p, 0), both.at(V511, p, 0)));
    EXPECT_EQ(str(both.at(V520, p, 0).getComposition()), str(both.at(V511, p, 0).getComposition()));
  }
  EXPECT_FALSE(FeAlloysTest::sameCurve(both.at(V520, P::MTE, 0), both.at(V511, P::MTE, 0)));
  EXPECT_FALSE(FeAlloysTest::sameCurve(both.at(V520, P::ELASTIC_MODULUS, 0), both.at(V511, P::ELASTIC_MODULUS, 0)));
  // The mean coefficient is noted as calculated from the expansion, the
  // expansion as calculated from the mean coefficient.
  const std::string mte = str(alloys().at(V520, P::MTE, 0).getNote()),
                    dll = str(alloys().at(V520, P::DL_L, 0).getNote());
  EXPECT_NE(std::string::npos, mte.find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L)));
  EXPECT_NE(std::string::npos, dll.find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE())));
  for (long uid : {V520, V540}) EXPECT_EQ(258, alloys().at(uid, P::SPECIFIC_HEAT, 0).getTemperature(0)) << uid;
  // The moduli of the dynamic measurements hang together.
  for (long uid : {V520, V540}) {
    for (double T = 300; T <= 1370; T += 107) {
      const double G = at(uid, P::SHEAR_MODULUS, 0, T), B = at(uid, P::BULK_MODULUS, 0, T);
      EXPECT_NEAR(9 * B * G / (3 * B + G), at(uid, P::ELASTIC_MODULUS, 0, T), 0.8) << uid << " " << T;
    }
  }
}

// Vacodil 80's melt: four sets from 1703 K, expansion and mean coefficient
// referred to 1703 K, the density following the expansion.
TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, Vacodil80Melt) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = alloys().at(VD80, p, 1);
    EXPECT_EQ("liquid", alloys().phaseLabel(VD80, p, 1));
    EXPECT_EQ(1703, d.getTemperature(0));
    EXPECT_EQ(1833.16, d.getTemperature(1));
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 1703 : 0, d.getRefTemperatureK());
    EXPECT_EQ(str(alloys().at(VD80, P::DL_L, 1).getReference()), str(d.getReference()));
  }
  EXPECT_NEAR(0, at(VD80, P::DL_L, 1, 1703), 1e-6);
  for (double T : {1720.0, 1780.0, 1830.0}) {
    const double e = at(VD80, P::DL_L, 1, T);
    EXPECT_NEAR(e / (T - 1703), at(VD80, P::MTE, 1, T), 1e-9) << T;
    EXPECT_NEAR(at(VD80, P::DENSITY, 1, 1703) / std::pow(1 + e, 3), at(VD80, P::DENSITY, 1, T), 1e-3) << T;
  }
  // The melt is lighter than the solid.
  EXPECT_LT(at(VD80, P::DENSITY, 1, 1703), at(VD80, P::DENSITY, 0, 873));
  EXPECT_EQ("970", str(alloys().at(VD80, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(273, alloys().at(VD80, P::SPECIFIC_HEAT, 0).getTemperature(0));
}

// Ceramvar: one sheet for all twelve sets (history 952); the elastic
// constants agree with one another; the resistivity twin.
TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, CeramvarSheet) {
  const std::string ref = str(alloys().at(CERAMVAR, P::DL_L, 0).getReference());
  int sets = 0;
  DataTest::forEachDataSet(alloys().byId(CERAMVAR), [&](int, int, int, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ("952", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(12, sets);
  const double E = at(CERAMVAR, P::ELASTIC_MODULUS, 0, 293.15), G = at(CERAMVAR, P::SHEAR_MODULUS, 0, 293.15);
  const double nu = at(CERAMVAR, P::POISSONS_RATIO, 0, 293.15);
  EXPECT_NEAR(E / (2 * G) - 1, nu, 0.001);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), at(CERAMVAR, P::BULK_MODULUS, 0, 293.15), 0.5);
  IntermetallicsTest::expectPair(alloys().byId(CERAMVAR), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                 "");
  EXPECT_EQ("", str(alloys().at(CERAMVAR, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(alloys().at(CERAMVAR, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_EQ(193, alloys().at(CERAMVAR, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
  EXPECT_EQ(173, alloys().at(CERAMVAR, P::SPECIFIC_HEAT, 0).getTemperature(0));
  // The conductivity is a straight line between the two values given.
  const double k20 = at(CERAMVAR, P::THERMAL_CONDUCTIVITY, 0, 293),
               k600 = at(CERAMVAR, P::THERMAL_CONDUCTIVITY, 0, 873);
  EXPECT_NEAR((k20 + k600) / 2, at(CERAMVAR, P::THERMAL_CONDUCTIVITY, 0, 583), 1e-6);
}

TEST(ControlledExpansionAlloysP07_VacovitVacodilCeramvar, OhmalloySheet) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_TRUE(alloys().at(OHM4J33, p, 0).isSinglePointData()) << p;
  }
  EXPECT_DOUBLE_EQ(539, at(OHM4J33, P::ULTIMATE_TENSILE_STRENGTH, 0, 293.15));
  EXPECT_EQ(773.16, alloys().at(OHM4J33, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY})
    EXPECT_EQ(1173.16, alloys().at(OHM4J33, p, 0).getTemperature(1)) << p;
}

}  // namespace

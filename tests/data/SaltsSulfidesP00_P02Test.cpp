// The sodium polysulfide melts Na2S4.5 to Na2S5.6 and the sulfides of
// neodymium to tungsten (zDefineSaltsSulfidesP02): their records, the
// heat capacity pairs with nickel sulfide's restored coefficients, the
// rare-earth sulfides' conductivities and samarium sulfide's two crystals.
#include <gtest/gtest.h>

#include <string>

#include "data/SaltsSulfidesP00_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ReferencesMetTrans.h"

namespace {

using namespace sulfides00;

const Sulfides& sulfides() {
  static const Sulfides s(2, 2, 40, 40);
  return s;
}

constexpr long NA2S4_5 = 18258, NA2S5_1 = 8431, NDS = 15797, ND2S3 = 15798, NIS = 15738, NI3S2 = 3519,
               NI_S_MELT = 16552, PRS = 15804, SM3S4 = 17455, TL2S = 3520, WS2 = 15818;

}  // namespace

TEST(SaltsSulfidesP02, RecordsAndSets) {
  const Sulfides& r = sulfides();
  EXPECT_EQ(r.start() + 40, r.end());
  EXPECT_EQ(0, r.separators());
  EXPECT_EQ(NA2S4_5, r.record(0).getUniqueID());
  EXPECT_EQ(WS2, r.record(39).getUniqueID());
  int sets = 0;
  for (int i = 0; i < 40; ++i) {
    sets += DataTest::countDataSets(r.record(i));
    EXPECT_FALSE(str(r.record(i).getChemicalCompoundName()).empty()) << i;
  }
  EXPECT_EQ(139, sets);
  // Records 1, 2, 5 and 9 to 12 hold the sulfur pressure alone.
  for (int i : {0, 1, 4, 8, 9, 10, 11}) {
    EXPECT_EQ(1, DataTest::countDataSets(r.record(i))) << i;
    EXPECT_EQ(873.15, high(r.at(r.record(i).getUniqueID(), VP, LIQUID)));
  }
  EXPECT_DOUBLE_EQ(2473.15, r.byId(NDS).getTmp());
  EXPECT_DOUBLE_EQ(2473.15, r.byId(ND2S3).getTmp());
  EXPECT_DOUBLE_EQ(2323.15, r.byId(SM3S4).getTmp());
  EXPECT_FALSE(str(r.byId(15802).getOtherNames()).empty());
  EXPECT_FALSE(str(r.byId(WS2).getOtherNames()).empty());
  EXPECT_EQ(1640.0, r.byId(TL2S).getTbp());
}

TEST(SaltsSulfidesP02, EveryRecordIsItsFormula) {
  const Sulfides& r = sulfides();
  int pairs = 0;
  for (int i = 0; i < 40; ++i) {
    const Material& m = r.record(i);
    if (m.getUniqueID() == NI_S_MELT)
      expectCompoundIdentity(m, "", "Ni0.658S0.342");
    else
      expectCompoundIdentity(m);
    expectTransitionTemperatures(m);
    expectCurvesPositive(m);
    pairs += expectHeatCapacityPairs(m);
  }
  EXPECT_GT(pairs, 25);
  // The nickel - sulfur melt: 65.8 at % nickel, the balance, and no
  // molecular weight; its one set the melt's thermal conductivity.
  EXPECT_NE(std::string::npos, str(r.byId(NI_S_MELT).getComposition()).find("65.8 Ni, 34.2 S (at %)"));
  EXPECT_EQ(1, DataTest::countDataSets(r.byId(NI_S_MELT)));
  EXPECT_EQ(str(ReferencesMetTrans::SULFIDE_TELLURIDE_MELT_CONDUCTIVITY_MT_1972),
            str(r.at(NI_S_MELT, TC, LIQUID).getReference()));
}

// NiS's heat capacity as the tables give it, the T^-2 term's exponent lost:
// 12.0 cal/mol-K (50.2 J/mol-K) at 298 K where nickel sulfide holds 47.1
// J/mol-K, the two segments stepping 0.9 % at the 623 K transition.
TEST(SaltsSulfidesP02, NickelSulfideHeatCapacity) {
  const Sulfides& r = sulfides();
  const BlockOfData& hc = r.at(NIS, HCAP, SOLID);
  ASSERT_EQ(2, hc.getNumOfEqu());
  EXPECT_EQ(623.0, hc.getTemperature(1));
  EXPECT_NEAR(12.0076, valueAt(hc, HCAP, 298.15), 1e-4);
  EXPECT_EQ(str(ConstantsForDiscontinuities::TRANSITION) + " at $$623K$$", str(hc.getNote()));
  // Just below and above 623 K.
  EXPECT_NEAR(0.0086, (valueAt(hc, HCAP, 622.999) - valueAt(hc, HCAP, 623.001)) / valueAt(hc, HCAP, 623.0), 0.0005);
  // Positive and rising within each segment.
  for (double T = 293; T < 1250; T += 10) {
    if (T <= 623 && T + 10 >= 623) continue;
    EXPECT_GT(valueAt(hc, HCAP, T), 0) << T;
    EXPECT_GT(valueAt(hc, HCAP, T + 10), valueAt(hc, HCAP, T)) << T;
  }
  // Ni3S2: two independent polynomial sets split at 829 K.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, r.at(NI3S2, SPH, SOLID).getEquationType());
  EXPECT_EQ(829.0, r.at(NI3S2, SPH, SOLID).getTemperature(1));
}

TEST(SaltsSulfidesP02, ConductivitiesAndSamariumSulfideCrystals) {
  const Sulfides& r = sulfides();
  int pairs = 0;
  for (int i = 0; i < 40; ++i) pairs += expectEveryResistivityPair(r.record(i));
  EXPECT_EQ(6, pairs);
  for (long uid : {NDS, ND2S3, PRS}) {
    EXPECT_TRUE(r.at(uid, RES, SOLID).isSinglePointData()) << uid;
    // The diffusivity is k / (rho cp) of the record's own values at 293 K.
    const double k = valueAt(r.at(uid, TC, SOLID), TC, 293.15);
    const double rho = valueAt(r.at(uid, RHO, SOLID), RHO, 293.15);
    const double cp = valueAt(r.at(uid, SPH, SOLID), SPH, 293.15) * 4.184;
    EXPECT_NEAR(k / (rho * cp), valueAt(r.at(uid, DefinePropNames::THERMAL_DIFFUSIVITY, SOLID),
                                        DefinePropNames::THERMAL_DIFFUSIVITY, 293.15),
                0.01 * k / (rho * cp))
        << uid;
  }
  EXPECT_EQ("", str(r.at(NA2S5_1, SIGMA, LIQUID).getNote()));
  // Sm3S4: orientation 0 the Sm0.995S1.333 crystal with its composition,
  // orientation 1 Sm3S4 without one.
  // (Its orientation-0 label names the crystal its composition gives, the
  // other the record's own formula.)
  EXPECT_EQ(str(r.byId(SM3S4).getFullName()), r.orientationLabel(SM3S4, RES, SOLID, 1));
  EXPECT_EQ(r.orientationLabel(SM3S4, TC, SOLID, 0), r.orientationLabel(SM3S4, RES, SOLID, 0));
  EXPECT_NE(std::string::npos, str(r.at(SM3S4, RES, SOLID, 0).getComposition()).find("Sm"));
  EXPECT_FALSE(str(r.at(SM3S4, RES, SOLID, 0).getComposition()).empty());
  EXPECT_FALSE(str(r.at(SM3S4, TC, SOLID, 0).getComposition()).empty());
  EXPECT_TRUE(str(r.at(SM3S4, RES, SOLID, 1).getComposition()).empty());
  EXPECT_EQ(5, r.at(SM3S4, TC, SOLID, 0).getNumOfEqu());
  EXPECT_FALSE(str(r.at(SM3S4, SIGMA, SOLID, 0).getNote()).empty());
  EXPECT_TRUE(str(r.at(SM3S4, SIGMA, SOLID, 1).getNote()).empty());
  // The orientation-1 resistivity runs on across its 96 K breakpoint.
  const BlockOfData& o1 = r.at(SM3S4, RES, SOLID, 1);
  EXPECT_NEAR(valueAt(o1, RES, 95.999), valueAt(o1, RES, 96.001), 0.01 * valueAt(o1, RES, 96.0));
  SaltMix2Test::expectExpansionFromDensity(r.byId(5816));
  SaltMix2Test::expectExpansionFromDensity(r.byId(3518));
}

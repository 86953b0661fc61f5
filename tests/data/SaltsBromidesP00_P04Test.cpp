// The last bromide part (zDefineSaltsBromidesP04): strontium, titanium,
// thallium and zinc bromide.  Records and set counts, the heat capacities
// stored twice with the molecular weight, thallium bromide's conductivity
// under pressure, its elastic constants and its vapour pressure over the
// solid and the melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"

namespace {

using namespace SaltsBromidesP00;

constexpr long SRBR2 = 5967, TIBR2 = 15758, TIBR3 = 15759, TLBR = 2444, ZNBR2 = 3469;

const Salts& p04() {
  static const Salts s = bromides(4, 5);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsBromidesP04, RecordsInOrderWithTheirSets) {
  const Salts& r = p04();
  expectRecordsInOrder(r, {{SRBR2, 9, 1, 916.15, 2419},
                           {TIBR2, 2, 1, 0, 0},
                           {TIBR3, 2, 0, 0, 0},
                           {TLBR, 27, 0, 733, 1092},
                           {ZNBR2, 8, 1, 667.15, 970}});
  // Thallium bromide's density property begins with its solid curve.
  EXPECT_FALSE(r.at(TLBR, P::DENSITY, 0).isSinglePointData());
}

TEST(SaltsBromidesP04, HeatCapacitiesWithTheMolecularWeight) {
  const Salts& r = p04();
  for (long uid : {TIBR2, TIBR3, TLBR}) {
    expectMolecularWeightAppended(r.byId(uid), 0);
    SaltsTest::expectSpecificHeatsPerGram(r.byId(uid), 1e-9);
  }
  expectMolecularWeightAppended(r.byId(TLBR), 1);
  for (long uid : {TIBR2, TIBR3}) EXPECT_EQ("970", str(r.at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// The conductivity rises with pressure wherever the four ranges overlap;
// the diffusivity sits at the atmospheric orientation alone.
TEST(SaltsBromidesP04, ThalliumBromideConductivityUnderPressure) {
  const Salts& r = p04();
  EXPECT_EQ(nullptr, r.find(TLBR, P::THERMAL_CONDUCTIVITY, 0));
  for (double T : {185.0, 240.0, 293.0}) {
    double before = 0;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = r.at(TLBR, P::THERMAL_CONDUCTIVITY, 0, o);
      EXPECT_EQ(r.orientationLabel(TLBR, P::THERMAL_CONDUCTIVITY, 0, o), str(d.getNote()));
      const double k = at(d, P::THERMAL_CONDUCTIVITY, T);
      EXPECT_GT(k, before) << o << " at " << T;
      before = k;
    }
  }
  EXPECT_EQ("at atmosphere pressure", r.orientationLabel(TLBR, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(TLBR, P::THERMAL_DIFFUSIVITY, 0, 1));
}

// The shear modulus and Poisson's ratio follow from the study's Young's and
// bulk moduli; all four soften with temperature from 0 K.
TEST(SaltsBromidesP04, ThalliumBromideElasticConstantsAgree) {
  const Salts& r = p04();
  EXPECT_EQ(0.0, r.at(TLBR, P::ELASTIC_MODULUS, 0).getTemperature(0));
  for (double T = 0; T <= 700; T += 50) {
    const double E = at(r.at(TLBR, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double K = at(r.at(TLBR, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
    EXPECT_NEAR(3 * K * E / (9 * K - E), at(r.at(TLBR, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T), 3e-4 * E) << T;
    EXPECT_NEAR((3 * K - E) / (6 * K), at(r.at(TLBR, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 1e-4) << T;
  }
}

// One vapour-pressure curve over the solid and the melt, through the
// melting point to an atmosphere at the boiling point.
TEST(SaltsBromidesP04, ThalliumBromideVapourPressureOverBothPhases) {
  const Salts& r = p04();
  const BlockOfData& vp = r.at(TLBR, P::VAPOR_PRESSURE, 0);
  EXPECT_EQ("entire range", r.phaseLabel(TLBR, P::VAPOR_PRESSURE, 0));
  EXPECT_LT(vp.getTemperature(0), 733);
  EXPECT_EQ(1092.0, vp.getTemperature(1));
  EXPECT_NEAR(760, at(vp, P::VAPOR_PRESSURE, 1092), 0.05 * 760);
}

TEST(SaltsBromidesP04, FamilyRecordChecks) {
  const Salts& r = p04();
  for (int i = 0; i < 5; ++i) SaltsTest::expectSaltRecord(r.record(i));
}

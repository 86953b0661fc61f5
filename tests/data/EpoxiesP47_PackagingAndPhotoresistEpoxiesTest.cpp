// The packaging and microfabrication epoxies of zDefineEpoxiesP47: ten
// records with one separator, identities, the molding compound's moduli
// derived from its storage modulus, the expansion sets of one coefficient
// or split at the glass transition, and SU8's sets per direction, its
// stress-strain curve and the terahertz dielectric lines of SU8 and SUEX.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP45_Support.h"
#include "notes/References.h"

namespace {

using namespace EpoxiesP45Test;

const Epoxies& run() { return classRun(47, 80, 10); }

const std::vector<long> IDS = {947, 948, 949, -1, 953, 954, 11566, 956, 10582, 955};
const long EMC = 948, SU8 = 956, SUEX = 10582;

TEST(EpoxiesP47_PackagingAndPhotoresistEpoxies, AppendsTenRecordsWithOneSeparator) {
  ASSERT_EQ(run().start() + (long)IDS.size(), run().end());
  for (int i = 0; i < (int)IDS.size(); ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(IDS[i], m.getUniqueID()) << i;
    if (IDS[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("C Si", str(m.getElementFamily()));
      EXPECT_EQ(0, DataTest::countDataSets(m));
    }
  }
  expectCurvesAndSingles(run(), 45, 5);
  const Identity rows[] = {
      {947, 50, 423.15, EP_TYPE, 4}, {EMC, 0, 441.15, EP_TYPE, 7},  {949, 70, 0, EP_TYPE, 4},
      {953, 70, 323, EP_TYPE, 2},    {954, 0, 400, EP_TYPE, 3},     {11566, 0, 418.15, EP_TYPE, 3},
      {SU8, 0, 493.15, EP_TYPE, 19}, {SUEX, 0, 446.15, EP_TYPE, 4}, {955, 0, 0, EP_TYPE, 4},
  };
  expectLaterIdentities(run(), rows);
  const Names names[] = {{947, "C Si", ""},  {EMC, "C", "epoxy"}, {949, "C Si", ""}, {953, "C Ag", "chip adhesive"},
                         {954, "C", ""},     {11566, "C", ""},    {SU8, "C", ""},    {SUEX, "C", "epoxy"},
                         {955, "C", "epoxy"}};
  expectNames(run(), names);
  expectVersionAndReference(run(), str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), "");
  // The solder mask cites the dielectric's study for its expansion and the
  // underfill's for its modulus.
  EXPECT_EQ(str(run().at(954, P::DL_L, 0).getReference()), str(run().at(955, P::MTE, 0).getReference()));
  EXPECT_EQ(str(run().at(949, P::ELASTIC_MODULUS, 0).getReference()),
            str(run().at(955, P::ELASTIC_MODULUS, 0).getReference()));
  // The dry film's sheet is cited without a web address: none is known for certain.
  EXPECT_EQ("DJ Microlaminates datasheet", str(run().at(11566, P::DL_L, 0).getReference()));
  EXPECT_EQ(str(References::JIMW_2019_DIELECTRIC_POLYMERS), str(run().at(SUEX, DK, 1, 0).getReference()));
}

// The molding compound: Poisson's ratio and the moduli from it with the
// fully cured storage modulus at 293 K; its expansion and storage moduli
// per cure state.
TEST(EpoxiesP47_PackagingAndPhotoresistEpoxies, MoldingCompoundModuliAndCureStates) {
  const double e = valueOf(run(), EMC, P::ELASTIC_MODULUS, 0, 0, 293);
  EXPECT_NEAR(3.129, e, 1e-9);
  const double v = valueOf(run(), EMC, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.25, v);
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), EMC, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-4 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), EMC, P::BULK_MODULUS, 0, -1, 293.15), 1e-4 * e);
  for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS, (int)P::DL_L, (int)P::MTE,
                (int)P::ELASTIC_MODULUS}) {
    EXPECT_EQ("fully cured", run().phaseLabel(EMC, p, 0)) << p;
  }
  EXPECT_EQ("partially cured", run().phaseLabel(EMC, P::ELASTIC_MODULUS, 1));
  for (int q : {0, 1}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().orientationLabel(EMC, P::ELASTIC_MODULUS, q, 0));
    const BlockOfData& d = run().at(EMC, P::ELASTIC_MODULUS, q, 0);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double t = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, P::ELASTIC_MODULUS, t - 1e-7), valueAt(d, P::ELASTIC_MODULUS, t + 1e-7), 1e-6) << q;
    }
    EXPECT_LT(valueAt(d, P::ELASTIC_MODULUS, d.getTemperature(3)), 0.1 * valueAt(d, P::ELASTIC_MODULUS, 293)) << q;
  }
  // The mean coefficient stays the mean of dL/L from 293 K within 3 %, the
  // checker's bound (the most at 380 K, where its two pieces join).
  const BlockOfData& dll = run().at(EMC, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  for (double t = 320; t <= 498; t += 10) {
    const double mean = valueAt(dll, P::DL_L, t) / (t - 293);
    EXPECT_NEAR(mean, valueOf(run(), EMC, P::MTE, 0, -1, t), 0.03 * mean) << t;
  }
  EXPECT_NEAR(0.004355, valueAt(dll, P::DL_L, 498.16), 1e-7);
}

// The expansion sets: of one coefficient (the underfills, the dielectric,
// the solder mask), split at the dry film's glass transition, and the
// underfill whose coefficient and mean coefficient give the same values.
TEST(EpoxiesP47_PackagingAndPhotoresistEpoxies, ExpansionSets) {
  for (long uid : {947L, 954L, 955L}) expectLimitedExpansion(run(), uid);
  expectExpansionRecipe(run(), 11566, 0.002);
  expectSplitAtTg(run(), 11566);
  EXPECT_EQ(nullptr, run().find(11566, P::CTE, 0));
  const BlockOfData& cte = run().at(949, P::CTE, 0);
  const BlockOfData& mte = run().at(949, P::MTE, 0);
  ASSERT_EQ(1, cte.getNumOfEqu());
  EXPECT_EQ(cte.getEquation(0), mte.getEquation(0));
  EXPECT_EQ(cte.getTemperature(1), mte.getTemperature(1));
  EXPECT_EQ("", str(mte.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(cte.getNote()));
  EXPECT_NEAR(0.0, valueOf(run(), 949, P::DL_L, 0, -1, 293), 1e-6);
  EXPECT_NEAR(-0.001919, valueOf(run(), 949, P::DL_L, 0, -1, 210), 1e-7);
  EXPECT_NEAR(2.2e-5, valueAt(mte, P::MTE, 210), 1e-12);
  EXPECT_NEAR(2.4e-5, valueAt(mte, P::MTE, 400), 1e-12);
}

// SU8: out-of-plane (orientation 1) and in-plane (0) sets, out-of-plane the
// larger; its moduli of one temperature shape; the stress-strain curve from
// the origin at 23 C; the dielectric lines of SU8 and SUEX from 1e11 to
// 2e12 Hz at 23 C, the cross-linked resin the less lossy.
TEST(EpoxiesP47_PackagingAndPhotoresistEpoxies, Su8DirectionsStressStrainAndDielectrics) {
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE, (int)P::ELASTIC_MODULUS}) {
    const int q = 0;
    EXPECT_EQ("out-of-plane", run().orientationLabel(SU8, p, q, 1)) << p;
    EXPECT_EQ("in-plane", run().orientationLabel(SU8, p, q, 0)) << p;
    EXPECT_GT(valueOf(run(), SU8, p, q, 1, 400), valueOf(run(), SU8, p, q, 0, 400)) << p;
  }
  EXPECT_LT(valueOf(run(), SU8, P::SHEAR_MODULUS, 0, 1, 400), valueOf(run(), SU8, P::SHEAR_MODULUS, 0, 0, 400));
  for (const auto& s : {std::make_pair((int)P::ELASTIC_MODULUS, 1), std::make_pair((int)P::ELASTIC_MODULUS, 0),
                        std::make_pair((int)P::SHEAR_MODULUS, 0)}) {
    const double ratio =
        valueOf(run(), SU8, s.first, 0, s.second, 433.16) / valueOf(run(), SU8, s.first, 0, s.second, 293);
    EXPECT_NEAR(valueOf(run(), SU8, P::SHEAR_MODULUS, 0, 1, 433.16) / valueOf(run(), SU8, P::SHEAR_MODULUS, 0, 1, 293),
                ratio, 1e-6);
  }
  EXPECT_EQ("30 microns thick", run().phaseLabel(SU8, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("5 mm/min", run().phaseLabel(SU8, P::ULTIMATE_TENSILE_STRENGTH, 0));
  const BlockOfData& ss = run().at(SU8, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ("5 mm/min", run().phaseLabel(SU8, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ(0.0, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_DOUBLE_EQ(296.15, ss.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
            ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(105.7, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0.102), 0.05);
  for (long uid : {SU8, SUEX}) {
    for (int p : {DK, DF}) {
      for (int q : {0, 1}) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << " " << q);
        const BlockOfData& d = run().at(uid, p, q, 0);
        EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, q, 0));
        EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
        EXPECT_EQ(1e11, d.getTemperature(0));
        EXPECT_EQ(2e12, d.getTemperature(1));
      }
      EXPECT_GT(valueOf(run(), uid, p, 0, 0, 1e12), valueOf(run(), uid, p, 1, 0, 1e12)) << uid << " " << p;
    }
  }
  EXPECT_EQ("uncured", run().phaseLabel(SUEX, DK, 0));
}

}  // namespace

// The epoxies of the engineering literature of zDefineEpoxiesP46: three
// groups after separators, identities (a composition made from the
// hardener's formula with the atomic weights), the moduli derived from
// one another, the strain rates of the tensile sets, the conductive
// adhesive's resistivity per cure and scan stored as resistivity and as
// conductivity, and the underfill's sets per strain rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/EpoxiesP45_Support.h"
#include "model/CompoStr.h"
#include "notes/References.h"
#include "notes/ReferencesAdhesives.h"

namespace {

using namespace EpoxiesP45Test;

const Epoxies& run() { return classRun(46, 60, 14); }

const std::vector<long> IDS = {-1, 935, 936, 938, 939, 940, 941, 942, 943, -1, 944, 945, -1, 946};
const long ICA = 945, UNDERFILL = 946;

TEST(EpoxiesP46_LiteratureEpoxies, AppendsFourteenRecordsInThreeGroups) {
  ASSERT_EQ(run().start() + (long)IDS.size(), run().end());
  for (int i = 0; i < (int)IDS.size(); ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(IDS[i], m.getUniqueID()) << i;
    if (IDS[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName()) << i;
      EXPECT_EQ("C Ag Si", str(m.getElementFamily())) << i;
      EXPECT_EQ(0, DataTest::countDataSets(m)) << i;
    }
  }
  expectCurvesAndSingles(run(), 53, 4);
  const Identity rows[] = {
      {935, 0, 383.15, EP_TYPE, 5},
      {936, 70, 0, EP_TYPE, 2},
      {938, 0, 0, EP_TYPE, 3},
      {939, 0, 0, EP_TYPE, 4},
      {940, 0, 388, EP_TYPE, 2},
      {941, 0, 0, EP_TYPE, 2},
      {942, 0, 0, EP_TYPE, 1},
      {943, 0, 413.1, EP_TYPE, 5},
      {944, 0, 333.15, EP_TYPE, 5},
      {ICA, 85, 363, EP_TYPE, 20},
      {UNDERFILL, 40, 403.15, EP_TYPE, 8},
  };
  // X238 names its two fillers' shares by volume, 70 % together.
  expectLaterIdentities(run(), rows, nullptr, {936});
  EXPECT_EQ(2u, str(run().byId(936).getComposition()).find(" vol % "));
  const Names names[] = {{935, "C", ""},    {936, "C", ""},         {938, "C", ""},      {940, "C", ""},
                         {941, "C", ""},    {942, "C", ""},         {943, "C", "epoxy"}, {944, "C Ag", "epoxy"},
                         {ICA, "C Ag", ""}, {UNDERFILL, "C Si", ""}};
  expectNames(run(), names);
  EXPECT_EQ("C", str(run().byId(939).getElementFamily()));
  expectVersionAndReference(run(), str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), "");
  // The sources of one study share one citation; the constants cite two.
  EXPECT_EQ(str(run().at(940, P::ELASTIC_MODULUS, 0).getReference()), str(run().at(941, P::DENSITY, 0).getReference()));
  EXPECT_EQ(str(run().at(943, P::CTE, 0).getReference()), str(run().at(944, P::BULK_MODULUS, 0).getReference()));
  EXPECT_EQ(str(References::PARTICULATE_COMPOSITES_JMS_1982), str(run().at(942, P::CTE, 0).getReference()));
  EXPECT_EQ("", str(run().at(942, P::CTE, 0).getNote()));
  EXPECT_EQ(str(ReferencesAdhesives::UNDERFILL_CONSTITUTIVE_BEHAVIOUR_TCPT_2005),
            str(run().at(UNDERFILL, P::DL_L, 0).getReference()));
}

// The hardener complex C2H7BF3N: the composition the atomic weights give,
// with its molecular weight read back.
TEST(EpoxiesP46_LiteratureEpoxies, HardenerCompositionFromTheAtomicWeights) {
  const double* w = ElementTest::atomicWeights();
  int count = 5;
  int elements[10] = {5, 0, 4, 8, 6};
  double atoms[10] = {2, 7, 1, 3, 1};
  const Material& m = run().byId(939);
  EXPECT_EQ(str(CompoStr::getCompoStrWithMW_from_at(w, &count, elements, atoms)), str(m.getComposition()));
  EXPECT_EQ(0, count);
  EXPECT_NEAR(2 * w[5] + 7 * w[0] + w[4] + 3 * w[8] + w[6], m.getMolecularWeight(), 0.01);
  EXPECT_NEAR(112.89, m.getMolecularWeight(), 0.02);
}

// The shear and bulk moduli follow E and Poisson's ratio: G = E / (2 (1 +
// v)), K = E / (3 (1 - 2 v)) (the glob top's bulk modulus to the stated
// 29.17 GPa at 393 K; beyond, as v nears 0.5, it is held to its stated end;
// there the bulk modulus turns on the third decimal of v).
TEST(EpoxiesP46_LiteratureEpoxies, ModuliFollowFromOneAnother) {
  const struct {
    long uid;
    double upTo, gWithin, kWithin;
  } rows[] = {{943, 393, 0.01, 0.05}, {944, 433.16, 0.002, 0.06}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& e = run().at(r.uid, P::ELASTIC_MODULUS, 0);
    const double lo = e.getTemperature(0);
    for (double t = lo; t <= r.upTo; t += (r.upTo - lo) / 20) {
      const double E = valueAt(e, P::ELASTIC_MODULUS, t), v = valueOf(run(), r.uid, P::POISSONS_RATIO, 0, -1, t);
      EXPECT_NEAR(E / (2 * (1 + v)), valueOf(run(), r.uid, P::SHEAR_MODULUS, 0, -1, t), r.gWithin * E) << t;
      const double k = E / (3 * (1 - 2 * v));
      EXPECT_NEAR(k, valueOf(run(), r.uid, P::BULK_MODULUS, 0, -1, t), r.kWithin * k) << t;
    }
    for (int p :
         {(int)P::ELASTIC_MODULUS, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS, (int)P::POISSONS_RATIO, (int)P::CTE}) {
      const BlockOfData& d = run().at(r.uid, p, 0);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double t = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, t - 1e-7), valueAt(d, p, t + 1e-7), 1e-3 * std::fabs(valueAt(d, p, t))) << p;
      }
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(r.uid, P::SHEAR_MODULUS, 0).getNote()));
  }
  EXPECT_NEAR(2.835, valueOf(run(), 943, P::ELASTIC_MODULUS, 0, -1, 423.16), 1e-4);
  EXPECT_NEAR(58.55, valueOf(run(), 943, P::BULK_MODULUS, 0, -1, 423.16), 1e-3);
  EXPECT_NEAR(16.68, valueOf(run(), 944, P::BULK_MODULUS, 0, -1, 433.16), 1e-3);
}

// Strain rates: the Araldite system's strength and elongation hold theirs
// as their extra value, its modulus only in the note; the underfill's are
// orientation labels, the faster test the stiffer.
TEST(EpoxiesP46_LiteratureEpoxies, StrainRatesOfTheTensileSets) {
  EXPECT_EQ(
      0.00033,
      run().at(938, P::ULTIMATE_TENSILE_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.00033,
            run().at(938, P::PERCENT_ELONGATION, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, run().at(938, P::ELASTIC_MODULUS, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(938, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(938, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(UNDERFILL, P::PERCENT_ELONGATION, 0));
  for (double t : {293.0, 350.0, 398.16}) {
    EXPECT_GT(valueOf(run(), UNDERFILL, P::ELASTIC_MODULUS, 0, 0, t),
              valueOf(run(), UNDERFILL, P::ELASTIC_MODULUS, 0, 1, t));
    EXPECT_GT(valueOf(run(), UNDERFILL, P::ELASTIC_MODULUS, 0, 1, t),
              valueOf(run(), UNDERFILL, P::ELASTIC_MODULUS, 0, 2, t));
  }
  for (int o = 0; o < 3; ++o) {
    const std::string label = run().orientationLabel(UNDERFILL, P::ELASTIC_MODULUS, 0, o);
    EXPECT_NE(std::string::npos, str(run().at(UNDERFILL, P::ELASTIC_MODULUS, 0, o).getNote()).find(label)) << o;
  }
  EXPECT_EQ(run().orientationLabel(UNDERFILL, P::ELASTIC_MODULUS, 0, 0),
            run().orientationLabel(UNDERFILL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  expectLimitedExpansion(run(), UNDERFILL);
  // The dry film's expansion begins below its reference temperature.
  EXPECT_EQ(291.0, run().at(935, P::DL_L, 0).getTemperature(0));
  EXPECT_NEAR(-1.337e-4, valueOf(run(), 935, P::DL_L, 0, -1, 291), 1e-7);
  EXPECT_EQ(560.0, run().at(935, P::BULK_MODULUS, 0).getTemperature(3));
}

// The conductive adhesive's nine resistivities, each stored as resistivity
// and as conductivity: the higher the cure temperature the lower, lower
// again after the anneal at 300 C, rising with temperature but the 100 C
// cure's first scan (still curing); all between twenty times bulk silver's
// 1.59e-8 ohm-m and 1e-5 ohm-m.
TEST(EpoxiesP46_LiteratureEpoxies, ConductiveAdhesiveResistivityPerCureAndScan) {
  const std::string reciprocal = "calculated as the reciprocal of the resistivity";
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "/" << o);
      const BlockOfData& r = run().at(ICA, P::ELECTRICAL_RESISTIVITY, q, o);
      const BlockOfData& c = run().at(ICA, P::ELECTRICAL_CONDUCTIVITY, q, o);
      EXPECT_TRUE(sameCurve(r, c));
      EXPECT_EQ(str(r.getNote()) + ", " + reciprocal, str(c.getNote()));
      EXPECT_EQ(run().phaseLabel(ICA, P::ELECTRICAL_RESISTIVITY, q),
                run().phaseLabel(ICA, P::ELECTRICAL_CONDUCTIVITY, q));
      const std::string cure = run().orientationLabel(ICA, P::ELECTRICAL_RESISTIVITY, q, o);
      EXPECT_EQ(0u, str(r.getNote()).find(cure));
      const double rho = valueAt(r, P::ELECTRICAL_RESISTIVITY, 293);
      EXPECT_DOUBLE_EQ(1 / rho, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293));
      EXPECT_GT(rho, 20 * 1.59e-8);
      EXPECT_LT(rho, 1e-5);
      if (o > 0) {
        EXPECT_LT(rho, valueOf(run(), ICA, P::ELECTRICAL_RESISTIVITY, q, o - 1, 293));
      }
      if (q == 2) {
        EXPECT_LT(rho, valueOf(run(), ICA, P::ELECTRICAL_RESISTIVITY, 1, o, 293));
      }
      const double hi = r.getTemperature(1);
      if (q > 0 || o > 0) {
        EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, hi), rho);
      } else {
        EXPECT_LT(valueAt(r, P::ELECTRICAL_RESISTIVITY, hi), rho);
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(ICA, P::ELECTRICAL_RESISTIVITY, 3, 0));
  EXPECT_EQ(nullptr, run().find(ICA, P::ELECTRICAL_RESISTIVITY, 0, 3));
  // Its thermal conductivity doubles with the anneal at 200 C.
  EXPECT_GT(valueOf(run(), ICA, P::THERMAL_CONDUCTIVITY, 0, 1, 293),
            1.5 * valueOf(run(), ICA, P::THERMAL_CONDUCTIVITY, 0, 0, 293));
  EXPECT_EQ(nullptr, run().find(ICA, P::THERMAL_CONDUCTIVITY, 0, -1));
}

}  // namespace

// Polyglycolide, poly(e-caprolactone), Elastollan S 85 AN, Hytrel 3078 and
// Hytrel 4053FG (zDefinePolyestersP00): records and counts, the
// separators, the compositions made of the atomic weights handed on, the
// versions by source, the homopolymers' densities and heat capacities
// (specific heat the heat capacity over the repeat unit, solid and melt
// meeting at the glass transition), the values converted from ksi, the
// melt viscosities by test temperature, the resistivity pair, dielectric
// lines, expansion groups with their densities and stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyestersTest;

constexpr long PGA = 17934, PCL = 17935, S85 = 9959, H3078 = 2230, H4053 = 11870;

const Polyesters& run() { return classRun(0, 7); }

// clang-format off
const Record RECORDS[] = {
    {PGA,   "Polyglycolide (CC(C2H2O2)CC)",          318,    506,                               0, 4, 2},
    {PCL,   "Poly(e-caprolactone) (CC(C6H10O2)CC)",  209,    337,                               0, 4, 2},
    {-1,    "-----",                                 0,      0,                                 0, 0, 0},
    {S85,   "Elastollan S 85 AN",                    242.15, 0,                                 0, 3, 5},
    {-1,    "-----",                                 0,      0,                                 0, 0, 0},
    {H3078, "Hytrel 3078",                           213.15, TempConversion::convertCtoK(177),  0, 21, 7},
    {H4053, "Hytrel 4053FG",                         0,      479.15,                            0, 10, 1},
};
// clang-format on

// The repeat units' atoms: C, H and O (element indices 5, 0 and 7).
struct RepeatUnit {
  long uid;
  double c, h, o, mw;
};
const RepeatUnit UNITS[] = {{PGA, 2, 2, 2, 58.0366}, {PCL, 6, 10, 2, 114.1438}};

TEST(PolyestersP00_HomopolymersElastollanHytrel3078, AppendsSevenRecordsWithTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (int i : {2, 4}) {
    const Material& sep = run().record(i);
    EXPECT_EQ(-1, sep.getUniqueID()) << i;
    EXPECT_EQ("", str(sep.getComposition())) << i;
    EXPECT_EQ("", str(sep.getOtherNames())) << i;
  }
  // The loader writes the epsilon of record 2's Unicode name from this text.
  EXPECT_NE(std::string::npos, str(run().byId(PCL).getFullName()).find("e-caprolactone"));
  for (long uid : {PGA, PCL}) {
    EXPECT_EQ(PE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ("", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  for (long uid : {S85, H3078, H4053}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(TPE_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(str(run().byId(S85).getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
    EXPECT_EQ(std::string::npos, str(m.getComposition()).find("MW =")) << uid;
  }
  EXPECT_EQ("", str(run().byId(H4053).getMaterialNote()));
  // The grades' notes open with their flammability rating.
  EXPECT_EQ(0u, str(run().byId(S85).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.95")) + ", "));
  EXPECT_EQ(0u, str(run().byId(H3078).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 50)) + ", "));
}

// The homopolymers' compositions are the builder's texts of their repeat
// units with the weights the loader hands on, carrying their molecular
// weights; with other weights they change.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, CompositionsFollowTheAtomicWeights) {
  for (const RepeatUnit& u : UNITS) {
    int elements[] = {5, 0, 7}, count = 3;
    double atoms[] = {u.c, u.h, u.o};
    const std::string made =
        str(CompoStr::getCompoStrWithMW_from_at(ElementTest::atomicWeights(), &count, elements, atoms));
    const Material& m = run().byId(u.uid);
    EXPECT_EQ(made, str(m.getComposition())) << u.uid;
    EXPECT_NEAR(u.mw, m.getMolecularWeight(), 6e-3) << u.uid;
  }
  std::vector<double> equal(ElementTest::NUM_ELEMENTS, 10.0);
  FXArray<Material> m;
  ASSERT_EQ(12, DataTest::load(m, classNames(0, 0), 5, 20, equal.data()));
  EXPECT_EQ(60.0, m[5].getMolecularWeight());
  EXPECT_EQ(180.0, m[6].getMolecularWeight());
}

// The homopolymers' sets carry version "990"; Hytrel 3078's surface
// resistivity "992" and its product reference guide values "974"; every
// other set the default.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, VersionsBySource) {
  for (long uid : {PGA, PCL}) {
    expectVersions(run(), uid, {{P::DENSITY, "990"}, {P::HEAT_CAPACITY, "990"}, {P::SPECIFIC_HEAT, "990"}});
  }
  expectVersions(run(), S85);
  expectVersions(run(), H3078,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"}});
  expectVersions(run(), H4053);
}

// The densities of the crystalline and amorphous solid sit on orientations
// 0 and 1, named by their state; the amorphous solid is the lighter.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, DensitiesByState) {
  const char* states[] = {"crystalline", "amorphous"};
  for (long uid : {PGA, PCL}) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(uid, P::DENSITY, 0, o);
      EXPECT_TRUE(d.isSinglePointData()) << uid << ", " << o;
      EXPECT_EQ(states[o], run().orientationLabel(uid, P::DENSITY, 0, o));
      EXPECT_EQ(states[o], str(d.note));
      EXPECT_EQ(str(run().at(PGA, P::DENSITY, 0, 0).getReference()), str(d.getReference()));
    }
    EXPECT_GT(run().value(uid, P::DENSITY, 0, 0, 293), run().value(uid, P::DENSITY, 0, 1, 293)) << uid;
  }
  EXPECT_EQ(1.7, run().value(PGA, P::DENSITY, 0, 0, 293));
  EXPECT_EQ(1.45, run().value(PGA, P::DENSITY, 0, 1, 293));
}

// Each specific heat curve is its heat capacity curve over the repeat
// unit's molecular weight, the semi-crystalline solid's ending and the
// melt's beginning at the glass transition, the two states rising with
// temperature and the melt above the solid there.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, SpecificHeatIsHeatCapacityOverTheRepeatUnit) {
  for (const RepeatUnit& u : UNITS) {
    SCOPED_TRACE(u.uid);
    const double tg = run().byId(u.uid).getTg();
    for (int phase : {0, 1}) {
      const int o = phase == 0 ? 0 : -1;
      const BlockOfData &hc = run().at(u.uid, P::HEAT_CAPACITY, phase, o),
                        &cp = run().at(u.uid, P::SPECIFIC_HEAT, phase, o);
      ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
      for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), cp.getTemperature(k)) << k;
      EXPECT_EQ(tg, phase == 0 ? hc.getTemperature(hc.getNumOfEqu()) : hc.getTemperature(0));
      const double t0 = hc.getTemperature(0), t1 = hc.getTemperature(hc.getNumOfEqu());
      for (double t = t0; t <= t1; t += (t1 - t0) / 40) {
        const double h = valueAt(hc, P::HEAT_CAPACITY, t);
        EXPECT_NEAR(h / u.mw, valueAt(cp, P::SPECIFIC_HEAT, t), 1e-8 * h) << phase << ", " << t;
        EXPECT_GT(h, 0) << phase << ", " << t;
      }
    }
    EXPECT_EQ("semi-crystalline", run().orientationLabel(u.uid, P::HEAT_CAPACITY, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(u.uid, P::HEAT_CAPACITY, 1));
    EXPECT_GT(run().value(u.uid, P::HEAT_CAPACITY, 1, -1, tg), run().value(u.uid, P::HEAT_CAPACITY, 0, 0, tg));
  }
}

// Poly(e-caprolactone)'s heat capacity per repeat unit stays below the 3R
// per atom of all its 18 atoms' vibrations in the solid and within it in
// the melt.  Polyglycolide's is the article's as it gives it, odd as it
// is: per repeat unit C2H2O2 it runs past the limit of its six atoms (126.7
// J/mol-K at the glass transition, 85 % of it in the solid), as if it were
// the glycolide unit C4H4O4's.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, HeatCapacityAgainstTheClassicalLimit) {
  const double R = 8.314462618 / 4.184;  // cal/mol-K
  const double pclLimit = 3 * R * 18, pclTg = run().byId(PCL).getTg();
  EXPECT_LT(run().value(PCL, P::HEAT_CAPACITY, 0, 0, pclTg), 0.6 * pclLimit);
  EXPECT_LT(run().value(PCL, P::HEAT_CAPACITY, 1, -1, pclTg), pclLimit);
  const double pgaLimit = 3 * R * 6, pgaTg = run().byId(PGA).getTg();
  EXPECT_NEAR(126.74 / 4.184, run().value(PGA, P::HEAT_CAPACITY, 0, 0, 318), 0.01);
  EXPECT_GT(run().value(PGA, P::HEAT_CAPACITY, 0, 0, pgaTg), 0.8 * pgaLimit);
  EXPECT_GT(run().value(PGA, P::HEAT_CAPACITY, 1, -1, pgaTg), pgaLimit);
}

// Elastollan S 85 AN's modulus, flexural modulus and strength are the data
// sheet's ksi converted; its values sit under the standards' labels.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, ElastollanValuesConvertedFromKsi) {
  EXPECT_DOUBLE_EQ(2.8 * ConstantsForSinglePointData::KSI_TO_GPA, run().value(S85, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_DOUBLE_EQ(3.5 * ConstantsForSinglePointData::KSI_TO_GPA, run().value(S85, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_DOUBLE_EQ(6.1 * ConstantsForSinglePointData::KSI_TO_MPA,
                   run().value(S85, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_NEAR(0.019306, run().value(S85, P::ELASTIC_MODULUS, 0, -1, 293), 1e-9);
  EXPECT_EQ("ASTM D790", run().phaseLabel(S85, P::FLEXURAL_MODULUS, 0));
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("ASTM D412", run().phaseLabel(S85, p, 0)) << p;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(S85, P::DENSITY, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(S85, P::PERCENT_ELONGATION, 0, 0));
}

// The melt viscosities at 200, 210 and 220 C (converted at load) cover 4
// to 31200 1/s, ln-ln, falling with shear rate and with temperature.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, MeltViscosityByTestTemperature) {
  const int V = P::APPARENT_VISCOSITY;
  const double celsius[] = {200, 210, 220};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(S85, V, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(3, (int)d.getEquationType()) << o;
    EXPECT_EQ(4.0, d.getTemperature(0)) << o;
    EXPECT_EQ(31200.0, d.getTemperature(1)) << o;
    for (double r = 4; r < 31200; r *= 1.5) {
      EXPECT_GT(valueAt(d, V, r), valueAt(d, V, r * 1.5)) << o << ", " << r;
      if (o > 0) {
        EXPECT_LT(valueAt(d, V, r), run().value(S85, V, 1, o - 1, r)) << o << ", " << r;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(S85, V, 1, 3));
}

// Hytrel 3078's volume resistivity is stored alike as conductivity; its
// dielectric lines at 23 C (converted at load) run against the logarithm
// of the frequency from 100 Hz to 1 MHz.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, Hytrel3078ElectricalValues) {
  expectResistivityPair(run(), H3078, "NC010", 1e11);
  EXPECT_EQ(1e14, run().value(H3078, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  // The permittivity falls from 5.40 to 5.30, the dissipation factor rises
  // from 0.007 to 0.015.
  expectDielectricLines(run(), H3078, {5.40, 5.30, 0.007, 0.015});
}

// The expansion groups: Hytrel 3078's from 233 K, Hytrel 4053FG's (phase
// "NC010", one constant coefficient in every direction) from 293 K, both
// to 328.16 K with their densities along the weighted average; 3078's
// conductivity runs to 373.16 K.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, ExpansionGroupsAndDensities) {
  expectHytrelExpansion(run(), H3078, 233, 2e-3);
  expectHytrelExpansion(run(), H4053, 293, 1e-4);
  EXPECT_EQ("NC010", run().phaseLabel(H4053, P::DL_L, 0));
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(str(run().at(H4053, p, 0, 0).getEquation(0)), str(run().at(H4053, p, 0, o).getEquation(0)))
          << p << ", " << o;
    }
    EXPECT_NEAR(2.2e-4, run().value(H4053, P::MTE, 0, o, 310), 1e-12) << o;
  }
  EXPECT_NEAR(1.07, run().value(H3078, P::DENSITY, 0, -1, 293), 5e-3);
  EXPECT_NEAR(1.16, run().value(H4053, P::DENSITY, 0, -1, 293), 5e-3);
  const BlockOfData& k = run().at(H3078, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(373.16, k.getTemperature(1));
}

// Hytrel 3078's tensile curves at eight temperatures, each to 150 %
// strain, stopped before fracture.
TEST(PolyestersP00_HomopolymersElastollanHytrel3078, Hytrel3078StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H3078,
                               {{-40, 0.31, 1.5},
                                {-20, 0.4, 1.5},
                                {0, 0.57, 1.5},
                                {23, 0.47, 1.5},
                                {40, 0.3, 1.5},
                                {60, 0.284, 1.5},
                                {90, 0.295, 1.5},
                                {120, 0.235, 1.5}});
  // The curves soften as the test temperature rises.
  for (int o = 0; o < 7; ++o) {
    for (double e : {0.1, 0.5, 1.0, 1.5}) {
      EXPECT_GT(run().value(H3078, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                run().value(H3078, P::ENG_STRESS_ENG_STRAIN, 0, o + 1, e))
          << o << ", " << e;
    }
  }
}

}  // namespace

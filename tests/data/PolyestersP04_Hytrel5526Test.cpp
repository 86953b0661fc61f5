// Hytrel 5526 and Hytrel 5555HS (zDefinePolyestersP04): the records and
// their counts, the versions by source, the product reference guide's
// tensile and yield values, the resistivity pairs and dielectric lines,
// the expansion groups of constant coefficients with their densities;
// Hytrel 5526's elastic constants from E and v, its moduli over
// temperature and specific heat; the tensile stress-strain curves that
// yield, and Hytrel 5526's compressive curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long H5526 = 2234, H5555HS = 3303;

const Polyesters& run() { return classRun(4, 2); }

// clang-format off
const Record RECORDS[] = {
    {H5526,   "Hytrel 5526",   253.15, 476.15, 0, 32, 10},
    {H5555HS, "Hytrel 5555HS", 0,      474.15, 0, 20, 9},
};
// clang-format on

TEST(PolyestersP04_Hytrel5526, AppendsTwoRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {H5526, H5555HS}) {
    EXPECT_EQ(TPE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getMolecularWeight()) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(H5526).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "1.5 mm", 85)) + ", hardness Shore D 51"));
  EXPECT_EQ(0u, str(run().byId(H5555HS).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "0.7 mm", 90)) + ", hardness Shore D 52"));
  // The heat-stabilised grade's names and composition lead with it.
  const std::string stabilised = "heat stabilized, ";
  EXPECT_EQ(stabilised + str(run().byId(H5526).getOtherNames()), str(run().byId(H5555HS).getOtherNames()));
  EXPECT_EQ(stabilised + str(run().byId(H5526).getComposition()), str(run().byId(H5555HS).getComposition()));
}

// The surface resistivity carries "992", the product reference guide's
// tensile, yield and elongation values "974", every other set the default.
TEST(PolyestersP04_Hytrel5526, VersionsBySource) {
  for (long uid : {H5526, H5555HS}) {
    expectVersions(run(), uid,
                   {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                    {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                    {P::YIELD_STRENGTH, "974"},
                    {P::PERCENT_ELONGATION, "974"}});
  }
}

struct GuideValues {
  long uid;
  double uts, ys, atBreak, atYield;
};
const GuideValues GUIDE[] = {{H5526, 43, 14, 780, 37}, {H5555HS, 35, 15, 640, 36}};

// The product reference guide's values to ISO 527: strength and yield
// strength at phase level, the elongation at break and at yield on
// orientations 0 and 1 under their labels.
TEST(PolyestersP04_Hytrel5526, TensileAndYieldValues) {
  for (const GuideValues& g : GUIDE) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.uts, run().value(g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293));
    EXPECT_EQ(g.atBreak, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293));
    EXPECT_EQ(g.atYield, run().value(g.uid, P::PERCENT_ELONGATION, 0, 1, 293));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(g.uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", ISO(527)ISO",
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 1).note));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
      EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, p, 0)) << p;
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_PRODUCT_REFERENCE_GUIDE_PDF), str(run().at(g.uid, p, 0).reference));
    }
  }
}

// The resistivities stored alike as conductivity (1e-11 S/m read back);
// the dielectric lines at 23 C.
TEST(PolyestersP04_Hytrel5526, ElectricalValues) {
  for (long uid : {H5526, H5555HS}) {
    expectResistivityPair(run(), uid, "NC010", 1e11);
    EXPECT_NEAR(1e-11, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20) << uid;
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uid;
  }
  expectDielectricLines(run(), H5526, {5.1, 4.6, 0.010, 0.038});
  expectDielectricLines(run(), H5555HS, {5.1, 4.5, 0.015, 0.042});
}

// The expansion groups from 293 to 328.16 K, one constant coefficient per
// direction, the weighted one a third of the parallel and two thirds of
// the transverse; both densities 1.19 g/cm3 at 293 K.
TEST(PolyestersP04_Hytrel5526, ExpansionGroupsAndDensities) {
  const double coefficients[2][2] = {{1.97e-4, 1.86e-4}, {1.80e-4, 1.77e-4}};
  const long uids[] = {H5526, H5555HS};
  for (int i = 0; i < 2; ++i) {
    const long uid = uids[i];
    expectHytrelExpansion(run(), uid, 293, 1e-4);
    const double w = (coefficients[i][0] + 2 * coefficients[i][1]) / 3;
    for (int o = 0; o < 3; ++o) {
      for (int p : {P::MTE, P::CTE}) {
        EXPECT_NEAR(o < 2 ? coefficients[i][o] : w, run().value(uid, p, 0, o, 310), 1e-12) << uid << ", " << o;
      }
    }
    EXPECT_NEAR(1.19, run().value(uid, P::DENSITY, 0, -1, 293), 1e-4) << uid;
  }
}

// Hytrel 5526's shear and bulk moduli follow from Poisson's ratio and E =
// 0.1286735 GPa, the tensile modulus at 293 K; its modulus in tension
// meets itself at 273 K and falls to 423.16 K, in compression from 233 to
// 424 K; the flexural modulus meets itself at 330 K; the specific heat
// runs from 233 to 393.16 K.  Hytrel 5555HS has single moduli instead and
// neither specific heat nor compressive curves.
TEST(PolyestersP04_Hytrel5526, Hytrel5526ModuliAndElasticConstants) {
  const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS;
  expectElasticConstantsFromE(run(), H5526, 0.45, 0.1286735);
  const double breaks[][3] = {{233, 273, 423.16}, {233, 330, 423.16}};
  const int props[] = {E, FM};
  for (int i = 0; i < 2; ++i) {
    const BlockOfData& d = run().at(H5526, props[i], 0);
    ASSERT_EQ(2, d.getNumOfEqu()) << i;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(breaks[i][k], d.getTemperature(k)) << i << ", " << k;
    }
    const double x = breaks[i][1], left = valueAt(d, props[i], x - 1e-9);
    EXPECT_NEAR(left, valueAt(d, props[i], x + 1e-9), 1e-5 * left) << i;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(H5526, E, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(H5526, E, 1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), str(run().at(H5526, E, 1).note));
  EXPECT_EQ(424.0, run().at(H5526, E, 1).getTemperature(1));
  EXPECT_EQ("ASTM D790", run().phaseLabel(H5526, FM, 0));
  const BlockOfData& cp = run().at(H5526, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(233.0, cp.getTemperature(0));
  EXPECT_EQ(393.16, cp.getTemperature(1));
  EXPECT_EQ(0.19, run().value(H5555HS, E, 0, -1, 293));
  EXPECT_EQ(0.195, run().value(H5555HS, FM, 0, -1, 293));
  EXPECT_EQ("ISO 527", run().phaseLabel(H5555HS, E, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(H5555HS, FM, 0));
  for (int p : {P::SPECIFIC_HEAT, P::COMP_ENG_STRESS_ENG_STRAIN, P::POISSONS_RATIO}) {
    EXPECT_EQ(nullptr, run().find(H5555HS, p, 0)) << p;
  }
}

// The tensile curves at eight temperatures: at -40 C tested to fracture,
// the others stopped at 150 %, every one yielding; Hytrel 5526's at 23 C
// 15.52 MPa at its inner breakpoint and 14.93 MPa at the end; each colder
// curve the stiffer; Hytrel 5555HS's at 23 C Hytrel 5526's scaled by the
// yield strengths, 15 / 14.  Hytrel 5526's compressive curves at eight
// temperatures.
TEST(PolyestersP04_Hytrel5526, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H5526,
                               {{-40, 0.059, 0.3, true, true},
                                {-20, 0.33, 1.5, false, true},
                                {0, 0.33, 1.5, false, true},
                                {23, 0.305, 1.5, false, true},
                                {40, 0.272, 1.5, false, true},
                                {60, 0.27, 1.5, false, true},
                                {90, 0.305, 1.5, false, true},
                                {120, 0.282, 1.5, false, true}});
  expectStressStrainAt200MmMin(run(), H5555HS,
                               {{-40, 0.05, 0.235, true, true},
                                {-20, 0.335, 1.5, false, true},
                                {0, 0.236, 1.5, false, true},
                                {23, 0.45, 1.5, false, true},
                                {40, 0.335, 1.5, false, true},
                                {60, 0.31, 1.5, false, true},
                                {90, 0.29, 1.5, false, true},
                                {120, 0.27, 1.5, false, true}});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(15.52, run().value(H5526, SS, 0, 3, 0.305), 0.01);
  EXPECT_NEAR(14.93, run().value(H5526, SS, 0, 3, 1.5), 0.01);
  for (long uid : {H5526, H5555HS}) {
    for (int o = 0; o < 7; ++o) {
      for (double e : {0.05, 0.2, 0.5, 1.0, 1.5}) {
        if (e < run().at(uid, SS, 0, o).getTemperature(2)) {
          EXPECT_GT(run().value(uid, SS, 0, o, e), run().value(uid, SS, 0, o + 1, e)) << uid << ", " << o << ", " << e;
        }
      }
    }
  }
  for (double e = 0.05; e <= 1.5; e += 0.05) {
    const double scaled = run().value(H5526, SS, 0, 3, e) * 15 / 14;
    EXPECT_NEAR(scaled, run().value(H5555HS, SS, 0, 3, e), 0.015 * scaled) << e;
  }
  expectCompressionPhases(run(), H5526, {-40, -20, 0, 23, 65, 100, 120, 150});
}

}  // namespace

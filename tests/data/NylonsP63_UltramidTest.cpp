// The separator and the Ultramid grades D3EG10 FC Aqua, Endure D3G7 and S3K
// Balance (zDefineNylonsPolyamidesP63): counts and metadata, the grades
// named polyamides where their source says polyimide, S3K Balance's melting
// temperature and weighted-average expansion mended, D3EG10 FC Aqua's melt
// and creep family, and Endure D3G7's moduli and tensile curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(63, 63, 4, 4);
  return n;
}

constexpr long D3EG10 = 11826, ENDURE = 3350, S3K = 11827;

// S3K Balance melts as polyamide 610 does, not at polyamide 66's 533.15 K.
TEST(NylonsP63_Ultramid, AppendsTheSeparatorAndThreeGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {D3EG10, 17, 11}, {ENDURE, 16, 14}, {S3K, 10, 11}}, 79);
  expectGradeMetadata(
      run(), {{D3EG10, 0, 523.15, 50, 27, false}, {ENDURE, 0, 533.15, 35, 36, true}, {S3K, 0, 493.15, 0, 34, true}});
  for (long uid : {D3EG10, ENDURE, S3K}) expectNamedPolyamide(run(), uid);
  for (int o = 0; o < 2; ++o) expectResistivityPair(run(), ENDURE, 0, o);
  EXPECT_EQ("", str(run().byId(D3EG10).getMaterialNote()));
  EXPECT_EQ("minimum value", str(run().at(S3K, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("solid", run().phaseLabel(S3K, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// D3EG10 FC Aqua's melt thins with the shear rate and with each hotter test.
TEST(NylonsP63_Ultramid, D3EG10Melt) {
  expectMeltThins(run(), D3EG10, 3);
  EXPECT_EQ("liquid, bk 23285", run().phaseLabel(D3EG10, P::APPARENT_VISCOSITY, 1));
  EXPECT_EQ(573.15, run().at(D3EG10, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
}

// The creep moduli at 23 C fall with time and with the stress, each carrying
// its stress; the isochronous curves rise with strain and fall with time,
// each carrying its hours (commas from 1,000 h in the labels); the creep
// strengths fall with time and grow with the plastic strain.
TEST(NylonsP63_Ultramid, D3EG10CreepFamily) {
  const double stresses[] = {20, 40, 60, 80, 100, 110}, hours[] = {1, 10, 100, 1000, 10000};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& e = run().at(D3EG10, P::CREEP_MODULUS_PLASTICS, 0, o);
    EXPECT_EQ(stresses[o], e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(296.15, e.getRefTemperatureK());
    for (int k = 0; k < 4; ++k)
      EXPECT_GT(valueAt(e, P::CREEP_MODULUS_PLASTICS, hours[k]), valueAt(e, P::CREEP_MODULUS_PLASTICS, hours[k + 1]))
          << o << " at " << hours[k];
    if (o > 0) {
      EXPECT_LT(valueAt(e, P::CREEP_MODULUS_PLASTICS, 100),
                valueOf(run(), D3EG10, P::CREEP_MODULUS_PLASTICS, 0, o - 1, 100))
          << o;
    }
  }
  EXPECT_EQ("SS(20.0000, MPA)SS in tension", run().orientationLabel(D3EG10, P::CREEP_MODULUS_PLASTICS, 0, 0));
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(D3EG10, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double e = 0.001; e <= d.getTemperature(1); e += 0.001) {
      EXPECT_GT(valueAt(d, P::ISOCHRONOUS_CREEP, e), valueAt(d, P::ISOCHRONOUS_CREEP, e - 0.001)) << o << " at " << e;
      if (o > 0) {
        EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, e), valueOf(run(), D3EG10, P::ISOCHRONOUS_CREEP, 0, o - 1, e))
            << o << " at " << e;
      }
    }
  }
  EXPECT_EQ("10,000 h", run().orientationLabel(D3EG10, P::ISOCHRONOUS_CREEP, 0, 4));
  const double levels[] = {0.5, 1, 1.5};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& cs = run().at(D3EG10, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(levels[q], cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, cs.getTemperature(0)), valueAt(cs, P::CREEP_STRENGTH, 10000)) << q;
    if (q > 0) {
      EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, 10000), valueOf(run(), D3EG10, P::CREEP_STRENGTH, q - 1, 0, 10000)) << q;
    }
  }
}

// Endure D3G7: the dry tensile modulus over temperature falls and lies above
// the conditioned value at room temperature; its tensile curves rise to
// their ends, lower at each warmer test.
TEST(NylonsP63_Ultramid, EndureModuliAndTensileCurves) {
  const BlockOfData& e = run().at(ENDURE, P::ELASTIC_MODULUS, 0, 0);
  for (double t = 298; t <= 473.16; t += 5)
    EXPECT_LT(valueAt(e, P::ELASTIC_MODULUS, t), valueAt(e, P::ELASTIC_MODULUS, t - 5)) << t;
  EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, 293.15), valueOf(run(), ENDURE, P::ELASTIC_MODULUS, 0, 1, 293.15));
  EXPECT_EQ(5, expectTensileCurves(run(), ENDURE));
  for (int o = 1; o < 5; ++o)
    for (double x = 0.004; x <= 0.028; x += 0.004)
      EXPECT_LT(valueOf(run(), ENDURE, P::ENG_STRESS_ENG_STRAIN, 0, o, x),
                valueOf(run(), ENDURE, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, x))
          << o << " at " << x;
}

// S3K Balance's weighted average is the one its source gives, 6.0E-05 1/K,
// below both its coefficients, not (1.1e-4 + 2 x 1.2e-4) / 3 of them, and its
// density to 353.16 K goes with it; the diffusivities follow the
// conductivity, specific heat and density.
TEST(NylonsP63_Ultramid, ExpansionDensityAndThermalValues) {
  const UltramidGrade s3k = {S3K, 1.08, 0.0026, 1.6, 353.16};
  expectUltramidExpansionAveraging(run(), s3k, 6.0e-5, 1e-15);
  expectUltramidThermal(run(), s3k);
  EXPECT_GT(valueOf(run(), S3K, P::MTE, 0, 0, 300) - valueOf(run(), S3K, P::MTE, 0, 2, 300), 4e-5);
  expectUltramidExpansion(run(), {ENDURE, 1.433, 0, 0, 328.16}, 1e-12);
  expectUltramidThermal(run(), {D3EG10, 1.58, 0.0034, 1.1, 0});
  EXPECT_TRUE(run().at(D3EG10, P::DENSITY, 0).isSinglePointData());
}

}  // namespace

// zDefineSemiCondOpticalMatsP05: PbS, Sb2S3, SnS, SnS2, Sn2S3 and ZnS, the
// separator, AgGaS2 and AgGaGeS4: the records, the heat pairs, the
// resistivity and conductivity twins with their notes, the melts'
// expansion, PbS's nanopowder and ZnS's indices at twelve temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& sulfides() {
  static const Mats run(5, 5, 40, 9);
  return run;
}

const long PBS = 5873, SB2S3 = 3552, SNS = 2517, SNS2 = 15754, SN2S3 = 15811, ZNS = 2521, AGGAS2 = 2561,
           AGGAGES4 = 18574;

TEST(SemiCondOpticalMatsP05_Sulfides, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  // clang-format off
  expectRecords(sulfides(), {
      {{PBS, "PbS", "", "", "Pb S", C::WITH_MW, {{81, 1}, {15, 1}}, 1386.5}, 27, 1},
      {{SB2S3, "CC(Sb2S3)CC", "", "stibnite", "Sb S", C::WITH_MW, {{50, 2}, {15, 3}}, 823.15}, 16, 2},
      {{SNS, "SnS", "", "", "Sn S", C::WITH_MW, {{49, 1}, {15, 1}}, 1153}, 27, 1},
      {{SNS2, "CC(SnS2)CC", "", "", "Sn S", C::WITH_MW, {{49, 1}, {15, 2}}}, 2, 0},
      {{SN2S3, "CC(Sn2S3)CC", "", "", "Sn S", C::WITH_MW, {{49, 2}, {15, 3}}}, 2, 0},
      {{ZNS, "ZnS", "", "", "Zn S", C::WITH_MW, {{29, 1}, {15, 1}}, 2100.15}, 24, 3},
      {{-1, "-----", "", "", "", C::LITERAL, {}}, 0, 0},
      {{AGGAS2, "CC(AgGaS2)CC", "", "AGS", "Ag Ga S", C::WITH_MW, {{46, 1}, {30, 1}, {15, 2}}, 1270.15}, 12, 4},
      {{AGGAGES4, "CC(AgGaGeS4)CC", "", "", "Ag Ga Ge S", C::WITH_MW, {{46, 1}, {30, 1}, {31, 1}, {15, 4}}, 987.15}, 2, 1},
  }, 112, 12);
  // clang-format on
  EXPECT_EQ(492.0, sulfides().byId(SB2S3).getTg());
}

// The type-4 pairs: the specific heat the heat capacity with the
// molecular weight on every segment (SnS's two, across its phase change;
// Sb2S3's solid and liquid).
TEST(SemiCondOpticalMatsP05_Sulfides, HeatCapacityPairs) {
  for (long uid : {PBS, SNS2, SN2S3}) expectSpecificHeatFromHeatCapacity(sulfides(), uid, 0);
  for (int phase : {0, 1}) expectSpecificHeatFromHeatCapacity(sulfides(), SB2S3, phase);
  const BlockOfData& hc = sulfides().at(SNS, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = sulfides().at(SNS, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, hc.getNumOfEqu());
  ASSERT_EQ(2, sh.getNumOfEqu());
  EXPECT_EQ(875.0, hc.getTemperature(1));
  const std::string mw = str(sulfides().byId(SNS).getMolecularWeightStr());
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(hc.getEquation(k)) + mw, str(sh.getEquation(k))) << k;
  EXPECT_EQ("970", str(sulfides().at(SB2S3, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(sulfides().at(SB2S3, P::HEAT_CAPACITY, 1).getAddEditHistoryVersionStr()));
}

// The twins: PbS's bulk solid and its melt, Sb2S3's two solids and melt,
// SnS's melt and four sintered samples; where the conductivity was
// measured the resistivity's note takes the reciprocal remark.
TEST(SemiCondOpticalMatsP05_Sulfides, ResistivityAndConductivityTwins) {
  const std::string fromSigma = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  struct Case {
    long uid;
    int phase;
    std::vector<int> orientations;
    bool measuredConductivity;
  };
  const Case CASES[] = {{PBS, 0, {0}, true},     {PBS, 1, {-1}, true},  {SB2S3, 0, {0, 1}, true},
                        {SB2S3, 1, {-1}, false}, {SNS, 1, {-1}, false}, {SNS, 0, {0, 1, 2, 3}, true}};
  for (const Case& c : CASES) {
    for (int o : c.orientations) {
      SCOPED_TRACE(testing::Message() << c.uid << " " << c.phase << " " << o);
      const BlockOfData& rho = sulfides().at(c.uid, P::ELECTRICAL_RESISTIVITY, c.phase, o);
      const BlockOfData& sigma = sulfides().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, c.phase, o);
      expectSameCurve(rho, sigma);
      if (c.measuredConductivity) {
        EXPECT_EQ(str(sigma.getNote()).empty() ? fromSigma : str(sigma.getNote()) + ", " + fromSigma,
                  str(rho.getNote()));
      } else {
        EXPECT_NE(std::string::npos, str(sigma.getNote()).find(str(rho.getNote())));
      }
    }
  }
  EXPECT_EQ("", str(sulfides().at(PBS, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            sulfides().at(PBS, P::ELECTRICAL_RESISTIVITY, 1).getEquationType());
  EXPECT_EQ(std::string::npos,
            str(sulfides().at(SNS, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()).find("extrapolated"));
}

// The melts of PbS, Sb2S3 and SnS: density, and expansion from it at the
// melt's first temperature.
TEST(SemiCondOpticalMatsP05_Sulfides, MeltExpansionFromDensity) {
  const struct {
    long uid;
    double T0, T1;
  } MELTS[] = {{PBS, 1393, 1473.16}, {SB2S3, 826, 1091}, {SNS, 1193, 1323.16}};
  for (const auto& m : MELTS) {
    SCOPED_TRACE(m.uid);
    const BlockOfData& rho = sulfides().at(m.uid, P::DENSITY, 1);
    const BlockOfData& dll = sulfides().at(m.uid, P::DL_L, 1);
    EXPECT_EQ(m.T0, dll.getRefTemperatureK());
    EXPECT_EQ(m.T0, sulfides().at(m.uid, P::MTE, 1).getRefTemperatureK());
    EXPECT_EQ(m.T1, dll.getTemperature(1));
    const double ratio = valueAt(rho, P::DENSITY, m.T0) / valueAt(rho, P::DENSITY, m.T1);
    EXPECT_NEAR(std::cbrt(ratio) - 1, valueAt(dll, P::DL_L, m.T1), 1e-5);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), sulfides().phaseLabel(m.uid, P::DL_L, 1));
  }
}

// PbS's nanopowder: six AC conductivities after the bulk on orientations 1
// to 6, six dissipation curves at 25 C to 150 C converted at load.
TEST(SemiCondOpticalMatsP05_Sulfides, LeadSulfideNanopowder) {
  const char* f[] = {"0.1 Hz", "1 Hz", "10 Hz", "100 Hz", "1 kHz", "10 kHz"};
  for (int o = 1; o <= 6; ++o) {
    const std::string ac = str(ConstantsForEstimatedFrom::getACConductivityLabelNote(f[o - 1]));
    EXPECT_EQ("nanopowder, " + ac, sulfides().orientationLabel(PBS, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    const std::string note = str(sulfides().at(PBS, P::ELECTRICAL_CONDUCTIVITY, 0, o).getNote());
    EXPECT_EQ(note.size() - ac.size(), note.rfind(ac)) << o;
  }
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = sulfides().at(PBS, P::DISSIPATION_FACTOR, 0, o);
    EXPECT_DOUBLE_EQ(25 * (o + 1) + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(1000.0, d.getTemperature(3));
  }
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), sulfides().phaseLabel(PBS, P::VAPOR_PRESSURE, 0));
}

// SnS's sintered samples: four phases of the Seebeck coefficient, four
// orientations of conductivity and resistivity, named by their sintering
// temperature; the density's version lists two releases.
TEST(SemiCondOpticalMatsP05_Sulfides, TinSulfideSinteredSamples) {
  const int C[] = {550, 580, 620, 700};
  for (int k = 0; k < 4; ++k) {
    const std::string label = "sintered at $$" + std::to_string(C[k]) + "C$$";
    EXPECT_EQ(label, sulfides().phaseLabel(SNS, P::SEEBECK_COEFF, k));
    EXPECT_EQ(label, sulfides().orientationLabel(SNS, P::THERMAL_CONDUCTIVITY, 0, k));
    EXPECT_EQ(label, sulfides().orientationLabel(SNS, P::ELECTRICAL_CONDUCTIVITY, 0, k));
    const std::string sigma = str(sulfides().at(SNS, P::ELECTRICAL_CONDUCTIVITY, 0, k).getNote());
    EXPECT_NE(std::string::npos, sigma.find("$$" + std::to_string(C[k]) + "C$$"));
    EXPECT_EQ(0u, str(sulfides().at(SNS, P::SEEBECK_COEFF, k).getNote()).find(sigma)) << k;
  }
  EXPECT_EQ(3, sulfides().at(SNS, P::SEEBECK_COEFF, 3).getNumOfEqu());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 968",
            str(sulfides().at(SNS, P::DENSITY, 0, 0).getAddEditHistoryVersionStr()));
}

// ZnS: twelve indices, one phase per test temperature from -180 C to
// 345 C; the moduli relate as E = 2G(1 + nu); three emissivity thicknesses.
TEST(SemiCondOpticalMatsP05_Sulfides, ZincSulfideIndicesAndModuli) {
  const int C[] = {-180, -130, -80, -30, 20, 70, 120, 170, 220, 270, 320, 345};
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& n = sulfides().at(ZNS, P::REFRACTIVE_INDEX_VS_WL, k);
    EXPECT_EQ("tested at $$" + std::to_string(C[k]) + "C$$", sulfides().phaseLabel(ZNS, P::REFRACTIVE_INDEX_VS_WL, k));
    EXPECT_DOUBLE_EQ(C[k] + 273.15, n.getRefTemperatureK());
    EXPECT_EQ(4, n.getNumOfEqu());
    EXPECT_EQ(14000.0, n.getTemperature(4));
    if (k > 0) {
      EXPECT_GT(valueAt(n, P::REFRACTIVE_INDEX_VS_WL, 10000),
                valueAt(sulfides().at(ZNS, P::REFRACTIVE_INDEX_VS_WL, k - 1), P::REFRACTIVE_INDEX_VS_WL, 10000));
    }
  }
  const double E = valueAt(sulfides().at(ZNS, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
  const double G = valueAt(sulfides().at(ZNS, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15);
  const double nu = valueAt(sulfides().at(ZNS, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(E, 2 * G * (1 + nu), 0.005 * E);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ("LL(" + std::to_string(o + 1) + " mm)LL thick",
              sulfides().orientationLabel(ZNS, P::HEMI_TOTAL_EMISSIVITY, 0, o));
}

// AgGaS2: conductivity polycrystal first and three axes; expansion along a
// and c (negative along c) with the polycrystal (2a + c) / 3 last in call
// order but at orientation 0; two transmission ranges, the second of 13
// segments.
TEST(SemiCondOpticalMatsP05_Sulfides, SilverGalliumSulfideAxesAndRanges) {
  expectPolycrystalAveragesAxes(sulfides(), AGGAS2, {300.0, 500.0, 660.0});
  EXPECT_LT(valueAt(sulfides().at(AGGAS2, P::CTE, 0, 2), P::CTE, 400), 0.0);
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), sulfides().orientationLabel(AGGAS2, P::THERMAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ(13, sulfides().at(AGGAS2, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  for (long uid : {AGGAS2, AGGAGES4})
    for (int phase : {0, 1}) {
      EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION,
                sulfides().at(uid, P::TRANSMISSION_VS_WL, phase, 0).getRefTemperatureK())
          << uid << " " << phase;
    }
}

}  // namespace

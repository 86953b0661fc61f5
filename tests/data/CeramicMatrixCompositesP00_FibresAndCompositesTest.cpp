// The ceramic fibres and composites of zDefineCeramicMatrixCompositesP00:
// their records and separators, the C/SiC tube expansions stored as
// fractions, the C/C-SiC samples at orientation level with their own
// compositions, and the relations the derived sets follow.
#include <gtest/gtest.h>

#include <string>

#include "data/CeramicMatrixCompositesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cmc00;

constexpr long NEXTEL480 = 385, NICALON = 386, SCS6 = 387, CSIC_LSI = 388, CSIC_CVI = 389, TIC = 393, CCSIC = 394,
               SICSIC_MI = 395, SICSIC_CVI = 396;

}  // namespace

TEST(CeramicMatrixCompositesP00, RecordsSeparatorsAndSets) {
  expectRows(compositesP00(), {4, 11},
             {{385, "Nextel 480 mullite fibers", "Al O", "", 2, 0},
              {386, "Nicalon SiC fibers", "Si C", "", 2, 0},
              {387, "SCS-6 SiC fibers", "Si C", "", 1, 0},
              {388, "Carbon fiber / SiC liquid infiltration", "Si C", "", 3, 0},
              {389, "Carbon fiber / SiC CVI", "Si C", "", 16, 0},
              {390, "FP-Alumina / 45 vol % SiC CVI", "Al Si C", "bal. SiC, 26 FP-Alumina, 45 SiC (vol %)", 4, 0},
              {391, "Nextel (mullite) 312 fibers / 33 vol % SiC CVI", "Al Si C",
               "bal. SiC, 34 Nextel 312 fibers (vol %) 33% beta (3C) SiC matrix", 4, 0},
              {392, "Nicalon (Si-C-O-N) fibers / 30 vol % SiC CVI", "Al Si C",
               "bal. SiC, 31 Nicalon (Si-C-O-N) fibers (vol %) 30% beta (3C) SiC matrix", 4, 0},
              {393, "20 vol % carbon fiber / TiC", "Ti C", "bal. TiC, 20 carbon fiber (vol %)", 5, 0},
              {394, "C / C-SiC liquid Si infiltration (LSI)", "Si C", "", 13, 0},
              {395, "40 vol % SiC fibers / SiC liquid infiltration", "Si C",
               "bal. SiC, 40 SiC fibers (vol %) 13% by volume Si in the SiC matrix", 3, 0},
              {396, "SiC fiber / SiC CVI", "Si C", "SiC fiber, SiC matrix", 6, 1},
              {397, "SiC / Celsian", "Si C", "", 1, 0}});
  const Composites& r = compositesP00();
  for (int i = 0; i < r.records(); ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << i << " " << p;
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.isSinglePointData() ? 0.0 : d.getRefTemperatureK()) << p;
    });
  // The one single value: CVI SiC/SiC's density, with no reference.
  const BlockOfData& rho = r.at(SICSIC_CVI, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("chemical vapor infiltration", str(rho.note));
}

// Ranges as the sources give them: Nicalon's modulus constant to 1073 K,
// SCS-6's strength in four segments, sets that start above or below 293 K.
TEST(CeramicMatrixCompositesP00, RangesAndSegments) {
  const Composites& r = compositesP00();
  const BlockOfData& e = r.at(NICALON, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(valueAt(e, P::ELASTIC_MODULUS, 293.0), valueAt(e, P::ELASTIC_MODULUS, 1073.0));
  const BlockOfData& uts = r.at(SCS6, P::ULTIMATE_TENSILE_STRENGTH, 0);
  ASSERT_EQ(4, uts.getNumOfEqu());
  EXPECT_EQ(1073.0, uts.getTemperature(1));
  EXPECT_EQ(1473.0, uts.getTemperature(2));
  EXPECT_EQ(1573.0, uts.getTemperature(3));
  EXPECT_EQ(1000.0, r.at(CSIC_LSI, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  EXPECT_EQ(973.0, r.at(CSIC_LSI, P::THERMAL_DIFFUSIVITY, 0).getTemperature(0));
  EXPECT_EQ(1100.0, r.at(CSIC_LSI, P::NORMAL_TOTAL_EMISSIVITY, 0).getTemperature(0));
  EXPECT_EQ(273.0, r.at(CCSIC, P::SPECIFIC_HEAT, 0, 1).getTemperature(0));
  EXPECT_EQ(2073.16, r.at(CCSIC, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  EXPECT_EQ(1474.0, r.at(SICSIC_CVI, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(1));
  EXPECT_EQ("bal. SiC, 50 SiC fibers (vol %)", str(r.at(SICSIC_MI, P::NORMAL_TOTAL_EMISSIVITY, 0).getComposition()));
  EXPECT_EQ(2, r.at(NEXTEL480, P::ULTIMATE_TENSILE_STRENGTH, 0).getNumOfEqu());
}

// The CVI C/SiC tubes' expansion as the study gives it, in texts that read
// as per cent (coefficients of 1.4e-8 to 5e-8/K), among them CTE texts
// with a two-digit mantissa: each dL/L zero at 293 K, each CTE the slope of
// its dL/L and each MTE its mean; the density follows their mean.
TEST(CeramicMatrixCompositesP00, CvICSiCTubeExpansionAsTheStudyGivesIt) {
  const Composites& r = compositesP00();
  const char* labels[] = {"LL(2 inch)LL tube, radial", "LL(3 inch)LL tube, radial", "LL(2 inch)LL tube, tangential",
                          "LL(3 inch)LL tube, tangential"};
  double meanAt1400 = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(labels[o], r.orientationLabel(CSIC_CVI, P::CTE, 0, o));
    const BlockOfData& dll = r.at(CSIC_CVI, P::DL_L, 0, o);
    const BlockOfData& cte = r.at(CSIC_CVI, P::CTE, 0, o);
    const BlockOfData& mte = r.at(CSIC_CVI, P::MTE, 0, o);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-11);
    for (double T : {400.0, 900.0, 1600.0}) {
      const double a = valueAt(cte, P::CTE, T);
      EXPECT_GT(a, 1e-8) << T;
      EXPECT_LT(a, 1e-7) << T;
      EXPECT_NEAR(a, (valueAt(dll, P::DL_L, T + 1) - valueAt(dll, P::DL_L, T - 1)) / 2, 1e-3 * a) << T;
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 0.02 * a) << T;
    }
    meanAt1400 += valueAt(dll, P::DL_L, 1400.0) / 4;
    EXPECT_EQ(str(r.at(CSIC_CVI, P::DL_L, 0, 0).getReference()), str(dll.getReference()));
  }
  EXPECT_EQ("12.314284E-12x + 3.833665E-08", str(r.at(CSIC_CVI, P::CTE, 0, 1).getEquation(0)));
  EXPECT_NEAR(1.2314284E-11 * 1000 + 3.833665E-08, valueAt(r.at(CSIC_CVI, P::CTE, 0, 1), P::CTE, 1000.0), 1e-15);
  const BlockOfData& rho = r.at(CSIC_CVI, P::DENSITY, 0);
  EXPECT_NEAR(valueAt(rho, P::DENSITY, 293.0) / std::pow(1 + meanAt1400, 3), valueAt(rho, P::DENSITY, 1400.0), 1e-6);
}

// Derived sets: conductivity from diffusivity, specific heat and density
// (thin C/SiC), diffusivity from conductivity, specific heat and a constant
// density (CVI SiC/SiC), densities from expansion (the woven composites).
TEST(CeramicMatrixCompositesP00, DerivedSetsFollowTheirRelations) {
  const Composites& r = compositesP00();
  const BlockOfData& k6 = r.at(CSIC_CVI, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& a6 = r.at(CSIC_CVI, P::THERMAL_DIFFUSIVITY, 0);
  const BlockOfData& cp6 = r.at(CSIC_CVI, P::SPECIFIC_HEAT, 0);
  for (double T : {300.0, 600.0, 950.0})
    EXPECT_NEAR(4.184 * valueAt(a6, P::THERMAL_DIFFUSIVITY, T) * valueAt(cp6, P::SPECIFIC_HEAT, T) * 2.0,
                valueAt(k6, P::THERMAL_CONDUCTIVITY, T), 0.01 * valueAt(k6, P::THERMAL_CONDUCTIVITY, T)) << T;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = r.at(SICSIC_CVI, P::THERMAL_DIFFUSIVITY, 0, o);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(d.note));
    EXPECT_EQ(r.orientationLabel(SICSIC_CVI, P::THERMAL_CONDUCTIVITY, 0, o),
              r.orientationLabel(SICSIC_CVI, P::THERMAL_DIFFUSIVITY, 0, o));
    expectDiffusivityFromConductivity(d, r.at(SICSIC_CVI, P::THERMAL_CONDUCTIVITY, 0, o),
                                      r.at(SICSIC_CVI, P::SPECIFIC_HEAT, 0), r.at(SICSIC_CVI, P::DENSITY, 0), 0.01);
  }
  for (long uid : {390L, 391L, 392L, TIC}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    const std::string note = str(dll.note);
    EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(r.at(uid, P::MTE, 0).note));
    if (uid != TIC) {
      EXPECT_EQ(note, str(r.at(uid, P::CTE, 0).note));
      EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
                str(r.at(uid, P::DENSITY, 0).note));
      expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), dll);
    }
  }
}

// C/C-SiC: every set at orientation level with its sample's composition;
// the conductivity's phases are the two pyrolysis temperatures.
TEST(CeramicMatrixCompositesP00, CCSiCSamplesCarryTheirCompositions) {
  const Composites& r = compositesP00();
  int sets = 0;
  DataTest::forEachDataSet(r.byId(CCSIC), [&](int p, int q, int o, const BlockOfData& d) {
    ++sets;
    EXPECT_GE(o, 0) << p;
    EXPECT_NE(std::string::npos, str(d.getComposition()).find("(wt %)")) << p << " " << q << " " << o;
    EXPECT_EQ(str(r.at(CCSIC, P::SPECIFIC_HEAT, 0, 0).getReference()), str(d.getReference()));
  });
  EXPECT_EQ(13, sets);
  EXPECT_EQ("plate", r.phaseLabel(CCSIC, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("plate", r.phaseLabel(CCSIC, P::NORMAL_TOTAL_EMISSIVITY, 0));
  EXPECT_EQ("plate, pyrolysis at $$900C$$", r.phaseLabel(CCSIC, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("plate, pyrolysis at $$1650C$$", r.phaseLabel(CCSIC, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(nullptr, r.find(CCSIC, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(2, r.at(CCSIC, P::THERMAL_CONDUCTIVITY, 0, 3).getNumOfEqu());
  EXPECT_EQ("63.5 C, 27.8 SiC, 8.7 Si (wt %)", str(r.at(CCSIC, P::SPECIFIC_HEAT, 0, 1).getComposition()));
}

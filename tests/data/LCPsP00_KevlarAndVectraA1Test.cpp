// The aramid fibres Kevlar 29 and 49 and Vectra A115 and A130
// (zDefineLCPsP00): records and counts, the separator, the composition made
// of the atomic weights handed on, the versions, the yarn values the fibres
// share, Kevlar 49's expansion group and cryogenic conductivity, the Vectra
// grades' expansion groups, resistivity pairs and surface resistivities,
// A130's values by wall thickness, stress-strain curves by test
// temperature, specific heat of solid and melt, dielectric lines, flexural
// creep and fatigue, and the test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "model/CompoStr.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long K29 = 18863, K49 = 1803, A115 = 12914, A130 = 12912;

const LCPs& run() { return classRun(0, 5); }

// clang-format off
const Record RECORDS[] = {
    {K29,  "Kevlar 29",   0, 0,                                 0,   1,  8},
    {K49,  "Kevlar 49",   0, 0,                                 0,  11,  4},
    {-1,   "-----",       0, 0,                                 0,   0,  0},
    {A115, "Vectra A115", 0, 553.15,                            15, 13,  9},
    {A130, "Vectra A130", 0, TempConversion::convertFtoK(536),  30, 29, 23},
};
// clang-format on

TEST(LCPsP00_KevlarAndVectraA1, AppendsFiveRecordsWithASeparatorThird) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(5, run().end() - run().start());
  const Material& sep = run().record(2);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ(553.15, run().byId(A130).getTmp());
  for (long uid : {K29, K49}) {
    EXPECT_EQ(0, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_EQ(str(run().byId(K29).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ("", str(run().byId(K29).getComposition()));
  // The grades' notes open with their flammability rating.
  for (long uid : {A115, A130}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", ")) << uid;
  }
}

// Kevlar 49's composition is the builder's text of C14 H14 N2 O4 with the
// weights the loader hands on: with other weights it changes.
TEST(LCPsP00_KevlarAndVectraA1, Kevlar49CompositionFollowsTheAtomicWeights) {
  int elements[] = {5, 0, 6, 7}, count = 4;
  double atoms[] = {14, 14, 2, 4};
  const std::string made = str(CompoStr::getCompoStr_from_at(ElementTest::atomicWeights(), &count, elements, atoms));
  EXPECT_EQ(made, str(run().byId(K49).getComposition()));
  EXPECT_NE(std::string::npos, made.find("(wt %)"));
  std::vector<double> equal(ElementTest::NUM_ELEMENTS, 10.0);
  FXArray<Material> m;
  ASSERT_EQ(10, DataTest::load(m, classNames(0, 0), 5, 20, equal.data()));
  EXPECT_NE(made, str(m[6].getComposition()));
  EXPECT_EQ(0.0, m[6].getMolecularWeight());
}

// Every Kevlar 29 set carries version "994"; every Kevlar 49 set the
// default; the grades' surface resistivities "992" and their other sets
// the default.
TEST(LCPsP00_KevlarAndVectraA1, VersionsByRecord) {
  for (long uid : {K29, K49}) {
    const std::string want = uid == K29 ? "994" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  for (long uid : {A115, A130}) expectDataSheetVersions(run(), uid);
}

// The fibres' yarn values: one specific heat text and one conductivity,
// and the diffusivity the conductivity over density and specific heat
// (4.184 J per cal) at room temperature.
TEST(LCPsP00_KevlarAndVectraA1, FibresShareTheirYarnValues) {
  const int CP = P::SPECIFIC_HEAT, K = P::THERMAL_CONDUCTIVITY, DIF = P::THERMAL_DIFFUSIVITY;
  EXPECT_EQ(str(run().at(K29, CP, 0, 0).getEquation(0)), str(run().at(K49, CP, 0, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(K29, CP, 0, 0).getReference()), str(run().at(K49, CP, 0, 0).getReference()));
  EXPECT_EQ(run().value(K29, K, 0, 0, 293), run().value(K49, K, 0, 2, 293));
  EXPECT_EQ(run().value(K29, DIF, 0, 0, 293), run().value(K49, DIF, 0, 0, 293));
  const double dif = run().value(K29, K, 0, 0, 293) /
                     (run().value(K29, P::DENSITY, 0, 0, 293) * 4.184 * run().value(K29, CP, 0, 0, 293));
  EXPECT_NEAR(dif, run().value(K29, DIF, 0, 0, 293), 2e-3 * dif);
  for (long uid : {K29, K49}) {
    EXPECT_EQ("yarn", run().orientationLabel(uid, CP, 0, 0)) << uid;
    EXPECT_EQ("yarn", run().orientationLabel(uid, DIF, 0, 0)) << uid;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(run().at(K29, DIF, 0, 0).note));
  EXPECT_EQ("yarn, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(K49, DIF, 0, 0).note));
  // The yarn conductivities cite the two editions of the guide.
  EXPECT_NE(str(run().at(K29, K, 0, 0).getReference()), str(run().at(K49, K, 0, 2).getReference()));
}

// Each property keeps its own phases: Kevlar 29's density is the solid's,
// its moduli and strengths those of conditioned yarns and impregnated
// strands; Kevlar 49's elongation sits at phase level under "at break",
// and its conductivity has the fibre and composite from 1 to 300 K and the
// yarn's value.
TEST(LCPsP00_KevlarAndVectraA1, EachPropertyKeepsItsOwnPhases) {
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(K29, P::DENSITY, 0));
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("conditioned yarns", run().phaseLabel(K29, p, 0)) << p;
  }
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("resin impregnated strands", run().phaseLabel(K29, p, 1)) << p;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(K29, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(K49, P::PERCENT_ELONGATION, 0));
  EXPECT_NE(nullptr, run().find(K49, P::PERCENT_ELONGATION, 0));
  const char* labels[] = {"fiber", "composite", "yarn"};
  for (int o = 0; o < 3; ++o) EXPECT_EQ(labels[o], run().orientationLabel(K49, P::THERMAL_CONDUCTIVITY, 0, o));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(K49, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(3, d.getNumOfEqu()) << o;
    EXPECT_EQ(1.0, d.getTemperature(0)) << o;
    EXPECT_EQ(300.0, d.getTemperature(3)) << o;
    EXPECT_EQ(labels[o], str(d.getNote())) << o;
    for (double t = 2; t < 300; t *= 1.3) {
      EXPECT_LT(run().value(K49, P::THERMAL_CONDUCTIVITY, 0, o, t),
                run().value(K49, P::THERMAL_CONDUCTIVITY, 0, o, t * 1.3))
          << o << ", " << t;
    }
  }
  EXPECT_TRUE(run().at(K49, P::THERMAL_CONDUCTIVITY, 0, 2).isSinglePointData());
  // The moduli and strengths in nitrogen and air fall from 273 to 473 K.
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("in CC(N2)CC", run().orientationLabel(K49, p, 0, 0)) << p;
    EXPECT_EQ("in air", run().orientationLabel(K49, p, 0, 1)) << p;
  }
}

// Kevlar 49's fibre expansion: dL/L zero at 293 K, the coefficient its
// slope, the mean coefficient dL/L / (T - 293 K) to the source's rounding
// and the density 1.44 g/cm3 at 293 K carried along dL/L, rising as the
// fibre shortens.
TEST(LCPsP00_KevlarAndVectraA1, Kevlar49ExpansionGroup) {
  auto at = [](int p, double t) { return run().value(K49, p, 0, -1, t); };
  EXPECT_EQ(293.0, run().at(K49, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(K49, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(K49, P::CTE, 0).getRefTemperatureK());
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-8);
  EXPECT_NEAR(1.44, at(P::DENSITY, 293), 1e-5);
  for (double t = 298; t <= 433; t += 15) {
    EXPECT_NEAR((at(P::DL_L, t + 0.01) - at(P::DL_L, t - 0.01)) / 0.02, at(P::CTE, t), 1e-10) << t;
    EXPECT_NEAR(at(P::DL_L, t) / (t - 293), at(P::MTE, t), 1e-3 * std::fabs(at(P::MTE, t))) << t;
    EXPECT_NEAR(1.44 / std::pow(1 + at(P::DL_L, t), 3), at(P::DENSITY, t), 2e-5) << t;
    EXPECT_LT(at(P::CTE, t), 0) << t;
  }
  EXPECT_EQ(433.16, run().at(K49, P::DENSITY, 0).getTemperature(1));
}

// The grades' data sheet expansion: 1e-5 and 1.8e-5 1/K (A115), 6e-6 and
// 2.3e-5 1/K (A130) along and across the flow, densities 1.50 and 1.62.
TEST(LCPsP00_KevlarAndVectraA1, VectraExpansionGroups) {
  expectVectraExpansion(run(), A115, 1.0e-5, 1.8e-5, 1.50);
  expectVectraExpansion(run(), A130, 6.0e-6, 2.3e-5, 1.62);
}

// One volume resistivity, 1e13, stored twice; the surface resistivity 1e15
// carries the note the builder gives property 2, "minimum value".
TEST(LCPsP00_KevlarAndVectraA1, ResistivityPairsAndSurfaceResistivity) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  for (long uid : {A115, A130}) {
    expectResistivityPair(run(), uid, 1e13);
    const BlockOfData& d = run().at(uid, SR, 0);
    EXPECT_EQ(1e15, valueAt(d, SR, 293)) << uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)), str(d.note));
    EXPECT_NE(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(SR)), str(d.note));
  }
}

// A130's design guide values by wall thickness: thin walls stiffer and
// stronger.
TEST(LCPsP00_KevlarAndVectraA1, VectraA130ByWallThickness) {
  const double values[4][4] = {
      {20, 18.9, 15.3, 13.8}, {250, 240, 200, 190}, {21.1, 16.8, 16, 14.5}, {320, 300, 285, 275}};
  expectWallThicknessSeries(run(), A130, values);
  EXPECT_EQ("effect of wall thickness, " + str(ConstantsForEstimatedFrom::IN_TENSION),
            run().phaseLabel(A130, P::ELASTIC_MODULUS, 2));
}

// A115's one stress-strain curve at 23 C and A130's six from -40 to 220 C,
// at any strain within each pair's common range the warmer curve the lower.
TEST(LCPsP00_KevlarAndVectraA1, StressStrainCurvesByTestTemperature) {
  expectStressStrainByTemperature(run(), A115, {23});
  expectStressStrainByTemperature(run(), A130, {-40, 23, 60, 80, 120, 220});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (int o = 1; o < 6; ++o) {
    const double end =
        std::fmin(run().at(A130, SS, 0, o - 1).getTemperature(run().at(A130, SS, 0, o - 1).getNumOfEqu()),
                  run().at(A130, SS, 0, o).getTemperature(run().at(A130, SS, 0, o).getNumOfEqu()));
    for (double e = 0.1 * end; e <= end; e += 0.1 * end) {
      EXPECT_GT(run().value(A130, SS, 0, o - 1, e), run().value(A130, SS, 0, o, e)) << o << ", " << e;
    }
  }
}

// A130's specific heat: the solid's two pieces from the design guide, the
// melt's one from the data sheet; its melt viscosity at 1/s falls from 553
// to 600 K; its tensile strength and elongation curves span -40 to 220 C.
TEST(LCPsP00_KevlarAndVectraA1, VectraA130SolidAndMelt) {
  const int CP = P::SPECIFIC_HEAT;
  const BlockOfData &solid = run().at(A130, CP, 0), &melt = run().at(A130, CP, 1);
  EXPECT_EQ(2, solid.getNumOfEqu());
  EXPECT_EQ(548.0, solid.getTemperature(2));
  EXPECT_EQ(558.0, melt.getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(A130, CP, 1));
  EXPECT_NE(str(solid.getReference()), str(melt.getReference()));
  const BlockOfData& v = run().at(A130, P::VISCOSITY, 1, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, v.getEquationType());
  EXPECT_EQ(str(v.getNote()), run().orientationLabel(A130, P::VISCOSITY, 1, 0));
  for (double t = 553; t < 600; t += 2) {
    EXPECT_GT(run().value(A130, P::VISCOSITY, 1, 0, t), run().value(A130, P::VISCOSITY, 1, 0, t + 2)) << t;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(A130, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_NE(nullptr, run().find(A130, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(233.0, run().at(A130, P::PERCENT_ELONGATION, 0, 0).getTemperature(0));
}

// A130's dielectric lines: unplated from 100 Hz, gold plated permittivity
// from its first point at 1 MHz but the gold plated dissipation factor from
// 100 Hz; all cite the data sheet and the design guide joined.
TEST(LCPsP00_KevlarAndVectraA1, VectraA130DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_EQ(100.0, run().at(A130, DK, 0, 0).getTemperature(0));
  EXPECT_EQ(1e6, run().at(A130, DK, 1, 0).getTemperature(0));
  EXPECT_EQ(100.0, run().at(A130, DF, 0, 0).getTemperature(0));
  EXPECT_EQ(100.0, run().at(A130, DF, 1, 0).getTemperature(0));
  const std::string joined = str(ReferencesCelanese::CELANESE_DATASHEET) +
                             str(NoteAndReference::getReferenceSeparator()) +
                             str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  for (int p : {DK, DF}) {
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(joined, str(run().at(A130, p, q, 0).getReference())) << p << ", " << q;
      EXPECT_EQ(296.15, run().at(A130, p, q, 0).getRefTemperatureK()) << p << ", " << q;
    }
    EXPECT_EQ("gold plated", run().phaseLabel(A130, p, 1));
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(run().at(A115, p, 0, 0).getReference()));
  }
}

// A130's flexural creep at 50 MPa, 23, 80 and 120 C in phases 0 to 2: the
// warmer the test, the lower the modulus at any time; and its flexural
// fatigue line at R = -1.
TEST(LCPsP00_KevlarAndVectraA1, VectraA130FlexuralCreepAndFatigue) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  const double refT[] = {296.15, 353.15, 393.15};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = run().at(A130, CM, q, 0);
    EXPECT_EQ(refT[q], d.getRefTemperatureK()) << q;
    EXPECT_EQ(50.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(50, ConstantsForPlasticsData::CREEP_MOD_IN_FLEXURE)),
              run().orientationLabel(A130, CM, q, 0));
  }
  EXPECT_EQ(nullptr, run().find(A130, CM, 3, 0));
  for (double h = 0.01; h <= 1000; h *= 10) {
    EXPECT_GT(run().value(A130, CM, 0, 0, h), run().value(A130, CM, 1, 0, h)) << h;
    EXPECT_GT(run().value(A130, CM, 1, 0, h), run().value(A130, CM, 2, 0, h)) << h;
  }
  const BlockOfData& f = run().at(A130, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_NE(
      std::string::npos,
      run()
          .orientationLabel(A130, P::FATIGUE_S_N_CURVE, 0, 0)
          .find(str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)))));
}

}  // namespace

// The generic ABS of 3D-printed specimens and the CYCOLAC grades BDT5510 to
// EX75 (zDefineABSsP00), the first class of the ABS list box: records and
// counts, the printed material's data-sheet values, thermal study and
// tensile, stress-strain and strain-life data of the two printed-ABS
// studies; the grades' sources, strengths, expansion by flow direction and
// density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ABSsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGE.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace ABSsTest;

constexpr long ABS = 15122, BDT5510 = 9891, BDT6500 = 9892, DL100 = 9893, DL100LG = 9894, EX39 = 9895,
               EX39F = 9896, EX58 = 9897, EX75 = 9898;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EN = P::FATIGUE_E_N_CURVE;

const Run& run() { return classRun(0, 10); }

// clang-format off
const Record RECORDS[] = {
    {ABS,     "ABS",             0, 0, 0, 20, 44},
    {-1,      "-----",           0, 0, 0, 0,  0},
    {BDT5510, "CYCOLAC BDT5510", 0, 0, 0, 4,  4},
    {BDT6500, "CYCOLAC BDT6500", 0, 0, 0, 4,  4},
    {DL100,   "CYCOLAC DL100",   0, 0, 0, 10, 0},
    {DL100LG, "CYCOLAC DL100LG", 0, 0, 0, 10, 0},
    {EX39,    "CYCOLAC EX39",    0, 0, 0, 10, 0},
    {EX39F,   "CYCOLAC EX39F",   0, 0, 0, 10, 0},
    {EX58,    "CYCOLAC EX58",    0, 0, 0, 10, 0},
    {EX75,    "CYCOLAC EX75",    0, 0, 0, 10, 0},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }
std::string fff() { return text(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS); }

TEST(ABSsP00_PrintedABSAndCycolac, AppendsThePrintedABSASeparatorAndEightGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(UserLabels::DC_DF_single_value("1 MHz", "2.69", "0.012")), text(run().byId(ABS).getMaterialNote()));
  for (int i = 2; i < 10; ++i) EXPECT_EQ("", text(run().record(i).getMaterialNote())) << i;
  EXPECT_EQ(0, DataTest::countDataSets(run().record(1)));
  EXPECT_EQ(text(run().byId(BDT5510).getComposition()), text(run().byId(ABS).getComposition()));
}

TEST(ABSsP00_PrintedABSAndCycolac, DataSetIdentifiers) {
  EXPECT_EQ("15122|35|0|3", text(run().at(ABS, SS, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9891|24|0|-1", text(run().at(BDT5510, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15122|29|0|8", text(run().at(ABS, P::PERCENT_ELONGATION, 0, 8).getDatasetUniqueIdentifierStr()));
}

// The orientations of the printed material, property by property, all in
// phase 0; the specific heat and density alone in the solid phase with the
// printing as orientation.
TEST(ABSsP00_PrintedABSAndCycolac, OrientationsOfThePrintedABS) {
  const int counts[][2] = {{P::PERCENT_ELONGATION, 9}, {P::ELASTIC_MODULUS, 7}, {P::ULTIMATE_TENSILE_STRENGTH, 7},
                           {P::YIELD_STRENGTH, 6},     {P::FLEXURAL_MODULUS, 3}, {P::FLEXURAL_STRENGTH, 3},
                           {P::DL_L, 4},               {P::THERMAL_CONDUCTIVITY, 4}, {P::MTE, 4},
                           {P::CTE, 4},                {P::THERMAL_DIFFUSIVITY, 4}, {SS, 4},
                           {EN, 3},                    {P::SPECIFIC_HEAT, 1},    {P::DENSITY, 1}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c[0]);
    for (int o = 0; o < c[1]; ++o) EXPECT_NE(nullptr, run().find(ABS, c[0], 0, o)) << o;
    EXPECT_EQ(nullptr, run().find(ABS, c[0], 0, c[1]));
    EXPECT_EQ(nullptr, run().find(ABS, c[0], 0));
    EXPECT_EQ(nullptr, run().find(ABS, c[0], 1, 0));
    const bool solid = c[0] == P::SPECIFIC_HEAT || c[0] == P::DENSITY;
    EXPECT_EQ(solid ? text(PhaseOrientationNames::SOLID_PHASE) : fff(), run().phaseLabel(ABS, c[0], 0));
    if (solid) { EXPECT_EQ(fff(), run().orientationLabel(ABS, c[0], 0, 0)); }
  }
}

// The data sheet's values (orientations 4 up of the tensile properties, 0
// to 2 of the flexural ones) carry no strain rate; the printed-ABS studies'
// carry 0.0013 1/s (orientation 0) or 0.0079 1/s, under "958".
TEST(ABSsP00_PrintedABSAndCycolac, StrainRatesAndVersionsOfTheSingleValues) {
  const std::string sheet = text(References::ULTIMAKER_TECH_DATASHEET), tafm = text(References::TAVREL_ET_AL_TAFM_2022);
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = run().find(ABS, p, 0, o);
      if (!d) continue;
      EXPECT_TRUE(d->isSinglePointData()) << o;
      const bool sheetValue = o >= 4;
      EXPECT_EQ(sheetValue ? 1e10 : (o == 0 ? 0.0013 : 0.0079), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << o;
      EXPECT_EQ(sheetValue ? "968" : "958", text(d->getAddEditHistoryVersionStr())) << o;
      if (sheetValue) { EXPECT_EQ(sheet, text(d->getReference())) << o; }
      if (o >= 1 && o <= 3) { EXPECT_EQ(tafm, text(d->getReference())) << o; }
    }
  }
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(1e10, run().at(ABS, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
      EXPECT_EQ(0u, run().orientationLabel(ABS, p, 0, o).find("UltiMaker, ")) << p;
    }
  }
  // The sheet's yield strength of the flat specimens above their tensile
  // strength: both as the sheet gives them.
  EXPECT_GT(run().value(ABS, P::YIELD_STRENGTH, 0, 4, 293.15), run().value(ABS, P::ULTIMATE_TENSILE_STRENGTH, 0, 4, 293.15));
  // The tensile summary and the modulus of the notes repeat the values of
  // orientation 0.
  const std::string summary = text(UserLabels::UTS_et_al_MPa_at_RT(run().value(ABS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15),
                                                                    run().value(ABS, P::YIELD_STRENGTH, 0, 0, 293.15),
                                                                    run().value(ABS, P::PERCENT_ELONGATION, 0, 0, 293.15)));
  EXPECT_EQ(2.49, run().value(ABS, P::ELASTIC_MODULUS, 0, 0, 293.15));
  for (int p : {SS, EN}) {
    const std::string note = text(run().at(ABS, p, 0, 0).note);
    EXPECT_NE(std::string::npos, note.find(", " + summary + ", E = SS(2.49 GPa)SS, ")) << p;
  }
}

// The thermal study: the averages are the means of the three directions,
// the diffusivity the conductivity over 1.124 g/cm3 x 1.26 J/(g K), and the
// expansion texts obey dL/L = MTE x (T - 293 K) and CTE = d(dL/L)/dT.
TEST(ABSsP00_PrintedABSAndCycolac, ThermalStudyRelations) {
  const double cp = run().value(ABS, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(1.26, cp * 4.184, 1e-6);
  for (int o = 0; o < 3; ++o) {
    const double k = run().value(ABS, P::THERMAL_CONDUCTIVITY, 0, o, 293.15);
    EXPECT_NEAR(k / (1.124 * 1.26), run().value(ABS, P::THERMAL_DIFFUSIVITY, 0, o, 293.15), 1e-8) << o;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    double sum = 0;
    for (int o = 0; o < 3; ++o) sum += run().value(ABS, p, 0, o, 293.15);
    EXPECT_NEAR(sum / 3, run().value(ABS, p, 0, 3, 293.15), 1e-5 * sum) << p;
  }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(ABS, p, 0, o);
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(373.16, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ("968 988", text(d.getAddEditHistoryVersionStr())) << p;
    }
    for (double t : {300.0, 330.0, 373.0}) {
      const double mte = run().value(ABS, P::MTE, 0, o, t), dl = run().value(ABS, P::DL_L, 0, o, t);
      // The average's dL/L leads with 1.207124820E-10 where its mean
      // coefficient has 1.207125180E-10: the study's own, agreeing to
      // within 6e-7 of dL/L.
      EXPECT_NEAR(mte * (t - 293), dl, 1e-6 * std::abs(dl) + 1e-10) << t;
      const double h = 0.01, slope = (run().value(ABS, P::DL_L, 0, o, t + h) - run().value(ABS, P::DL_L, 0, o, t - h)) / (2 * h);
      EXPECT_NEAR(slope, run().value(ABS, P::CTE, 0, o, t), 1e-4 * std::abs(slope)) << t;
      if (o == 3) {
        for (int p : {P::DL_L, P::MTE, P::CTE}) {
          double sum = 0;
          for (int q = 0; q < 3; ++q) sum += run().value(ABS, p, 0, q, t);
          EXPECT_NEAR(sum / 3, run().value(ABS, p, 0, 3, t), 1e-6 * std::abs(sum)) << p;
        }
      }
    }
  }
  for (double t : {293.0, 320.0, 350.0, 373.16}) {
    const double grown = 1 + run().value(ABS, P::DL_L, 0, 3, t);
    EXPECT_NEAR(1.124 / (grown * grown * grown), run().value(ABS, P::DENSITY, 0, 0, t), 1.2e-5) << t;
  }
  EXPECT_NEAR(1.124, run().value(ABS, P::DENSITY, 0, 0, 293), 1e-5);
}

// The stress-strain curves start from zero and run on continuously, at
// 20 C and the studies' strain rates; the strain-life curves at R = 0.1 sum
// the elastic and plastic amplitudes to the total.
TEST(ABSsP00_PrintedABSAndCycolac, StressStrainAndStrainLifeCurves) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(ABS, SS, 0, o);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ(o == 0 ? 0.0013 : 0.0079, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(text(o == 0 ? run().at(ABS, EN, 0, 0).getReference() : References::TAVREL_ET_AL_MATS_2020),
              text(d.getReference()));
    EXPECT_NEAR(0.0, DataTest::polynomialValue(d.getEquation(0), 0.0), 1e-9);
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x), 1e-3)
          << k;
    }
    const std::string label = run().orientationLabel(ABS, SS, 0, o), brk = text(ConstantsForPlasticsData::TESTED_TO_BREAK);
    EXPECT_EQ(0u, label.find("tested at $$20C$$, "));
    EXPECT_EQ(brk, label.substr(label.size() - brk.size()));
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(ABS, EN, 0, o);
    EXPECT_EQ(3, d.getEquationType()) << o;
    EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
    EXPECT_EQ(1.0, d.getKtForFatigue()) << o;
    EXPECT_EQ(350.0, d.getTemperature(0)) << o;
    EXPECT_EQ(15000.0, d.getTemperature(1)) << o;
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK()) << o;
  }
  for (double n : {350.0, 1000.0, 5000.0, 15000.0}) {
    const double total = run().value(ABS, EN, 0, 0, n),
                 sum = run().value(ABS, EN, 0, 1, n) + run().value(ABS, EN, 0, 2, n);
    EXPECT_NEAR(total, sum, 2e-4 * total) << n;
    EXPECT_GT(total, 0.0) << n;
  }
  EXPECT_GT(run().value(ABS, EN, 0, 0, 350), run().value(ABS, EN, 0, 0, 15000));
}

// BDT5510 and BDT6500: the product guide's strengths and moduli at phase
// level but for the flexural strength tested to yield; the parallel
// expansion and the density along it from 1.05 g/cm3.
TEST(ABSsP00_PrintedABSAndCycolac, ProductGuideValuesAndParallelExpansionOfBDT) {
  const std::string guide = text(ReferencesGE::GE_ABS_CYCOLAC_PRODUCT_GUIDE_PDF),
                    sheet = text(ReferencesSabic::SABIC_ABS_CYCOLAC_DATA_SHEET);
  const struct {
    long uid;
    double ys, e, fs, fm, a;
  } grades[] = {{BDT5510, 53, 2.275, 81, 2.46, 1.35e-4}, {BDT6500, 48, 2.205, 72, 2.41, 1.55e-4}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(nullptr, run().find(g.uid, P::FLEXURAL_STRENGTH, 0));
    EXPECT_EQ(text(ConstantsForPlasticsData::TESTED_TO_YIELD), run().orientationLabel(g.uid, P::FLEXURAL_STRENGTH, 0, 0));
    for (int p : {P::YIELD_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(guide, text(run().at(g.uid, p, 0, p == P::FLEXURAL_STRENGTH ? 0 : -1).getReference())) << p;
    }
    EXPECT_EQ("ASTM D638", run().phaseLabel(g.uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ("ASTM D790", run().phaseLabel(g.uid, P::FLEXURAL_MODULUS, 0));
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(g.uid, p, 0, 0);
      EXPECT_EQ(sheet, text(d.getReference())) << p;
      EXPECT_EQ(233.0, d.getTemperature(0)) << p;
      EXPECT_EQ(333.16, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(nullptr, run().find(g.uid, P::MTE, 0, 1));
    for (double t : {233.0, 300.0, 333.16}) {
      EXPECT_NEAR(g.a, run().value(g.uid, P::CTE, 0, 0, t), 1e-6 * g.a) << t;
      EXPECT_NEAR(g.a * (t - 293), run().value(g.uid, P::DL_L, 0, 0, t), 1e-9) << t;
      const double grown = 1 + run().value(g.uid, P::DL_L, 0, 0, t);
      EXPECT_NEAR(1.05 / (grown * grown * grown), run().value(g.uid, P::DENSITY, 0, -1, t), 1e-5) << t;
    }
  }
}

// DL100 to EX75: expansion along and across the flow, its weighted average
// and the density along it; DL100's directions from 293 K, EX39 and EX39F
// one layout.
TEST(ABSsP00_PrintedABSAndCycolac, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), DL100, 9.8e-5, 9.8e-5, 293, 233, 333.16, 1.08);
  expectFlowExpansion(run(), DL100LG, 8.2e-5, 8.3e-5, 233, 233, 333.16, 1.08);
  expectFlowExpansion(run(), EX39, 1.01e-4, 1.17e-4, 233, 233, 313.16, 1.03);
  expectFlowExpansion(run(), EX39F, 1.01e-4, 1.17e-4, 233, 233, 313.16, 1.03);
  expectFlowExpansion(run(), EX58, 1.01e-4, 1.04e-4, 233, 233, 313.16, 1.03);
  expectFlowExpansion(run(), EX75, 7.92e-5, 8.1e-5, 233, 233, 313.16, 1.04);
  int compared = 0;
  DataTest::forEachDataSet(run().byId(EX39F), [&](int p, int q, int o, const BlockOfData& d) {
    const BlockOfData& c = run().at(EX39, p, q, o);
    EXPECT_EQ(text(c.note), text(d.note)) << p;
    EXPECT_EQ(text(c.getEquation(0)), text(d.getEquation(0))) << p;
    ++compared;
  });
  EXPECT_EQ(DataTest::countDataSets(run().byId(EX39)), compared);
}

}  // namespace

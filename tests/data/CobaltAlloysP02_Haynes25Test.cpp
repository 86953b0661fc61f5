// Haynes 25 (zDefineCobaltAlloysP02): the record, its expansion, density
// and conductivity, the elastic constants of three conditions that hang
// together, the two resistivity and conductivity twins, the two emissivity
// curves, the annealed tensile data of three product forms, of annealed
// material from three handbooks and of the memorandum's aged and welded
// sheet, the compressive yield strength and the cold-worked sheet.  Its
// stress-strain, fatigue, creep, isochronous creep and stress-rupture data
// have test files of their own.
#include <gtest/gtest.h>

#include <string>

#include "data/CobaltAlloysP02_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace Haynes25Test;

TEST(CobaltAlloysP02_Haynes25, AppendsOneRecordAtTheIndex) {
  expectRecords(haynes25(), {{H25,
                              "Haynes 25 (L-605)",
                              "Co",
                              {{0, "R30605"}, {2, "5832-5"}, {4, "F90 / F90-14"}, {7, "5759F / 5537 / 5796"}},
                              "Udimet L-605 Stellite 25",
                              1603.15,
                              1683.15,
                              467,
                              53}});
}

TEST(CobaltAlloysP02_Haynes25, ExpansionDensityAndConductivity) {
  EXPECT_NEAR(0.0, at(P::DL_L, 0, 293), 1e-12);
  EXPECT_NEAR(-0.002137, at(P::DL_L, 0, 33), 1e-6);
  EXPECT_NEAR(0.01898, at(P::DL_L, 0, 1366.51), 1e-5);
  const BlockOfData &dll = haynes25().at(H25, P::DL_L, 0);
  FormattedEquation left, right;
  left.setEquation(1.0, P::DL_L, 0, dll.getEquationType(), dll.getEquation(0), false, 1.0);
  right.setEquation(1.0, P::DL_L, 0, dll.getEquationType(), dll.getEquation(1), false, 1.0);
  EXPECT_NEAR(0.0009032, left.value(366), 1e-7);
  EXPECT_NEAR(0.0009032, right.value(366), 1e-7);
  EXPECT_NEAR(9.2017, at(P::DENSITY, 0, 33), 1e-4);
  EXPECT_NEAR(9.1433, at(P::DENSITY, 0, 293), 1e-4);
  EXPECT_NEAR(8.6415, at(P::DENSITY, 0, 1366.51), 1e-4);
  EXPECT_EQ(144, haynes25().at(H25, P::CTE, 0).getTemperature(0));
  EXPECT_NEAR(8.636e-6, at(P::CTE, 0, 144), 1e-9);
  EXPECT_NEAR(0.09355, at(P::THERMAL_CONDUCTIVITY, 0, 293), 1e-5);
  EXPECT_NEAR(0.2918, at(P::THERMAL_CONDUCTIVITY, 0, 1273.16), 1e-4);
  expectExpansionSetsAgree(haynes25(), H25, 0.01, false);
  // Only the first citation's page text ends in a blank.
  EXPECT_NE(std::string::npos, str(haynes25().at(H25, P::DL_L, 0).getReference()).find("p6-99 |||"));
  for (int p : {P::DENSITY, P::CTE, P::MTE}) {
    EXPECT_NE(std::string::npos, str(haynes25().at(H25, p, 0).getReference()).find("p6-99|||")) << p;
  }
}

TEST(CobaltAlloysP02_Haynes25, RoomTemperatureSingleValuesAgreeWithTheCurves) {
  const double cp = at(P::SPECIFIC_HEAT, 0, 293.15);
  EXPECT_NEAR(0.385 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY, 0, 293) / (at(P::DENSITY, 0, 293) * 0.385),
              at(P::THERMAL_DIFFUSIVITY, 0, 293.15), 1e-7);
}

// The three conditions' moduli follow E = 2G(1 + v) and K = E / 3(1 - 2v);
// every set but the mill-annealed modulus names the tested heat, and the
// averages carry their label as their note.
TEST(CobaltAlloysP02_Haynes25, ElasticConstantsOfThreeConditionsHangTogether) {
  EXPECT_NEAR(241.68, at(P::ELASTIC_MODULUS, 1, 293), 0.01);
  EXPECT_NEAR(90.80, at(P::SHEAR_MODULUS, 0, 293), 0.01);
  EXPECT_NEAR(192.2, at(P::BULK_MODULUS, 0, 293), 0.05);
  EXPECT_NEAR(0.2962, at(P::POISSONS_RATIO, 0, 293), 1e-4);
  EXPECT_NEAR(0.3539, at(P::POISSONS_RATIO, 0, 1373), 1e-4);
  const std::string heat = str(haynes25().at(H25, P::SHEAR_MODULUS, 0).getComposition());
  EXPECT_FALSE(heat.empty());
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    for (double T = 293; T <= 1373; T += 60) {
      const double E = at(P::ELASTIC_MODULUS, phase, T), G = at(P::SHEAR_MODULUS, phase, T),
                   nu = at(P::POISSONS_RATIO, phase, T), K = at(P::BULK_MODULUS, phase, T);
      EXPECT_NEAR(E, 2 * G * (1 + nu), 0.01 * E) << T;
      EXPECT_NEAR(K, E / (3 * (1 - 2 * nu)), 0.015 * K) << T;
    }
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
      const BlockOfData &d = haynes25().at(H25, p, phase);
      EXPECT_EQ(p == P::ELASTIC_MODULUS && phase == 0 ? "" : heat, str(d.getComposition())) << p;
      if (phase == 2) {
        EXPECT_EQ(haynes25().phaseLabel(H25, p, 2), str(d.getNote())) << p;
      }
    }
  }
}

TEST(CobaltAlloysP02_Haynes25, ResistivityTwinsAndEmissivity) {
  const Material &m = haynes25().byId(H25);
  for (int o : {0, 1})
    IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, o, "");
  EXPECT_NEAR(8.39e-7, at(P::ELECTRICAL_RESISTIVITY, 0, 4, 1), 1e-10);
  EXPECT_NEAR(9.538e-7, at(P::ELECTRICAL_RESISTIVITY, 0, 293.16, 1), 1e-10);
  EXPECT_EQ(nullptr, haynes25().find(H25, P::ELECTRICAL_CONDUCTIVITY, 0, 2));
  EXPECT_NEAR(0.6699, at(P::HEMI_TOTAL_EMISSIVITY, 0, 293, 0), 1e-4);
  EXPECT_NEAR(0.8553, at(P::HEMI_TOTAL_EMISSIVITY, 0, 1000, 0), 1e-4);
  EXPECT_NEAR(0.8521, at(P::HEMI_TOTAL_EMISSIVITY, 0, 600, 1), 1e-4);
  EXPECT_NEAR(0.8882, at(P::HEMI_TOTAL_EMISSIVITY, 0, 2000, 1), 1e-4);
}

// Sheet, bar and casting share one phase; the three properties of a form
// share its orientation label, the yield note is the tensile note with the
// offset, and no annealed set carries a strain rate.
TEST(CobaltAlloysP02_Haynes25, AnnealedTensileDataOfThreeProductForms) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_NEAR(1004.95, at(UTS, 0, 293, 1), 0.01);
  const BlockOfData &sheet = haynes25().at(H25, UTS, 0, 1);
  EXPECT_NEAR(738.81, value(sheet, UTS, 0, 958), 0.01);
  EXPECT_NEAR(738.81, value(sheet, UTS, 1, 958), 0.01);
  EXPECT_NEAR(159.85, at(UTS, 0, 1368.16, 1), 0.01);
  for (double T : {813.0, 850.0, 900.0, 923.0}) EXPECT_NEAR(295.0002659, at(YS, 0, T, 2), 1e-6) << T;
  EXPECT_NEAR(25.04, at(EL, 0, 293, 0), 0.01);
  EXPECT_NEAR(42.04, at(EL, 0, 813, 0), 0.01);
  EXPECT_NEAR(24.04, at(EL, 0, 1253.16, 0), 0.01);
  const Material &m = haynes25().byId(H25);
  // The conductivity curve carries no extra value either.
  const double none =
      haynes25().at(H25, P::THERMAL_CONDUCTIVITY, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string uts = str(haynes25().at(H25, UTS, 0, o).getNote());
    EXPECT_EQ(uts + ", 0.2% offset", str(haynes25().at(H25, YS, 0, o).getNote()));
    EXPECT_EQ(0, uts.compare(0, uts.size(), str(haynes25().at(H25, EL, 0, o).getNote()), 0, uts.size()));
    for (int p : {UTS, YS, EL}) {
      const BlockOfData &d = haynes25().at(H25, p, 0, o);
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, 0, o)), str(DataTest::orientationLabel(m, p, 0, o))) << p;
      EXPECT_EQ(str(DataTest::phaseLabel(m, UTS, 0)), str(DataTest::phaseLabel(m, p, 0))) << p;
      EXPECT_EQ(none, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
      EXPECT_EQ("", str(d.getComposition())) << p;
      EXPECT_EQ(293, d.getTemperature(0)) << p;
    }
  }
}

// Phases 1 to 3: the strength sets carry the test's strain rate, the
// elongation sets none; the yield and elongation notes extend the tensile
// note; the water-quenched phase has no elongation.
TEST(CobaltAlloysP02_Haynes25, AnnealedHandbookTensileData) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const double none =
      haynes25().at(H25, P::THERMAL_CONDUCTIVITY, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const Material &m = haynes25().byId(H25);
  const double END[3][3] = {{1366.51, 1366.51, 1366.51}, {1366.51, 1144, 1366.51}, {1311, 1311, 0}};
  for (int phase = 1; phase <= 3; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData &uts = haynes25().at(H25, UTS, phase, 0);
    const std::string note = str(uts.getNote());
    EXPECT_EQ(0.04 / 60, uts.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const BlockOfData &ys = haynes25().at(H25, YS, phase, 0);
    EXPECT_EQ(0.005 / 60, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(note + ", 0.2% offset", str(ys.getNote()));
    EXPECT_EQ(str(uts.getReference()), str(ys.getReference()));
    EXPECT_EQ(END[phase - 1][0], uts.getTemperature(uts.getNumOfEqu()));
    EXPECT_EQ(END[phase - 1][1], ys.getTemperature(ys.getNumOfEqu()));
    if (phase == 3) {
      EXPECT_EQ(nullptr, haynes25().find(H25, EL, 3, 0));
      continue;
    }
    const BlockOfData &el = haynes25().at(H25, EL, phase, 0);
    EXPECT_EQ(none, el.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(note + ", elongation in LL(2 inch)LL", str(el.getNote()));
    EXPECT_EQ(END[phase - 1][2], el.getTemperature(el.getNumOfEqu()));
    for (int p : {YS, EL}) {
      EXPECT_EQ(str(DataTest::phaseLabel(m, UTS, phase)), str(DataTest::phaseLabel(m, p, phase))) << p;
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, phase, 0)), str(DataTest::orientationLabel(m, p, phase, 0)))
          << p;
    }
  }
  // Three different handbooks.
  EXPECT_NE(str(haynes25().at(H25, UTS, 1, 0).getReference()), str(haynes25().at(H25, UTS, 2, 0).getReference()));
  EXPECT_NE(str(haynes25().at(H25, UTS, 2, 0).getReference()), str(haynes25().at(H25, UTS, 3, 0).getReference()));
}

// The aged and welded sheet of the memorandum's heat: every set names the
// heat and extends the annealed sheet's description; no strain rate.
TEST(CobaltAlloysP02_Haynes25, AgedAndWeldedSheetOfTheTestedHeat) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const BlockOfData &aged = haynes25().at(H25, EL, 4, 0);
  EXPECT_NEAR(7.83, at(EL, 4, 293, 0), 0.01);
  EXPECT_NEAR(value(aged, EL, 0, 923), value(aged, EL, 1, 923), 0.05);
  EXPECT_NEAR(value(aged, EL, 1, 1273), value(aged, EL, 2, 1273), 0.05);
  const std::string heat = str(haynes25().at(H25, P::SHEAR_MODULUS, 0).getComposition());
  const std::string sheet = str(haynes25().at(H25, P::POISSONS_RATIO, 0).getNote());
  const std::string ref = str(haynes25().at(H25, P::SHEAR_MODULUS, 0).getReference());
  const std::string description = sheet.substr(0, sheet.rfind(", dynamic method"));
  const double none =
      haynes25().at(H25, P::THERMAL_CONDUCTIVITY, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  for (auto [phase, orientations] : {std::pair<int, int>{4, 2}, {5, 3}}) {
    for (int o = 0; o < orientations; ++o) {
      for (int p : {UTS, YS, EL}) {
        SCOPED_TRACE(std::to_string(phase) + "/" + std::to_string(o) + "/" + std::to_string(p));
        const BlockOfData &d = haynes25().at(H25, p, phase, o);
        EXPECT_EQ(heat, str(d.getComposition()));
        EXPECT_EQ(ref, str(d.getReference()));
        EXPECT_EQ(0u, str(d.getNote()).find(description + ", "));
        EXPECT_EQ(none, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(1373, d.getTemperature(d.getNumOfEqu()));
      }
    }
  }
}

// The compressive yield strength of the 1964 report's water-quenched sheet
// and bar: the tensile phase's label and condition, the yield test's strain
// rate, falling from room temperature to 1260 K.
TEST(CobaltAlloysP02_Haynes25, CompressiveYieldOfWaterQuenchedSheetAndBar) {
  const int CYS = P::COMP_YIELD_STRENGTH;
  const Material &m = haynes25().byId(H25);
  EXPECT_NEAR(524.13, at(CYS, 0, 293, 1), 0.01);
  EXPECT_NEAR(156.20, at(CYS, 0, 1260, 1), 0.01);
  const BlockOfData &transverse = haynes25().at(H25, CYS, 0, 1);
  EXPECT_NEAR(value(transverse, CYS, 0, 724), value(transverse, CYS, 1, 724), 1e-3);
  const BlockOfData &uts = haynes25().at(H25, P::ULTIMATE_TENSILE_STRENGTH, 3, 0);
  const BlockOfData &ys = haynes25().at(H25, P::YIELD_STRENGTH, 3, 0);
  const std::string tensile = str(uts.getNote());
  const std::string condition = tensile.substr(tensile.find(", as-received"));
  EXPECT_EQ(str(DataTest::phaseLabel(m, P::ULTIMATE_TENSILE_STRENGTH, 3)), str(DataTest::phaseLabel(m, CYS, 0)));
  EXPECT_EQ(nullptr, haynes25().find(H25, CYS, 1, 0));
  EXPECT_EQ(nullptr, haynes25().find(H25, CYS, 0, 3));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = haynes25().at(H25, CYS, 0, o);
    const std::string note = str(d.getNote()), tail = condition + ", 0.2% offset";
    EXPECT_EQ(note.size() - tail.size(), note.find(tail));
    EXPECT_EQ(ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ys.getReference()), str(d.getReference()));
    EXPECT_EQ(1260, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ("", str(d.getComposition()));
    EXPECT_GT(at(CYS, 0, 293, o), 1.5 * at(CYS, 0, 1200, o));
  }
}

// Room-temperature values of the 0.11 inch sheet after cold work, alone and
// followed by a 5-minute anneal: one phase, three values per orientation,
// each note naming the orientation and its hardness.
TEST(CobaltAlloysP02_Haynes25, ColdWorkedSheetAtRoomTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  struct Row {
    int rc;
    double uts, ys, el;
  };
  // clang-format off
  const Row ROWS[] = {
      {24, 995, 470, 58.5}, {36, 1255, 850, 37.1}, {40, 1230, 1025, 27.7}, {42, 1335, 1040, 18.2},
      {44, 1605, 1270, 14.6}, {32, 1125, 675, 39.3}, {30, 1150, 630, 43.8}, {32, 1175, 665, 40.8},
      {32, 1170, 615, 44.3}, {27, 1080, 510, 53.4}, {28, 1110, 540, 51.9}, {31, 1135, 565, 47.6},
      {30, 1140, 570, 48}, {21, 1020, 460, 62.6}, {26, 1075, 505, 55.4}, {26, 1060, 495, 59.3},
      {25, 1030, 470, 61.7},
  };
  // clang-format on
  const Material &m = haynes25().byId(H25);
  const std::string first = str(haynes25().at(H25, UTS, 6, 0).getNote());
  const std::string stem = first.substr(0, first.find(str(DataTest::orientationLabel(m, UTS, 6, 0))));
  for (int o = 0; o < 17; ++o) {
    SCOPED_TRACE(o);
    const Row &r = ROWS[o];
    const std::string label = str(DataTest::orientationLabel(m, UTS, 6, o));
    // The setter closes every single value's note with the room-temperature
    // remark.
    const std::string note = (o == 0 ? "" : "initially ") + stem + label + ", hardness Rc " + std::to_string(r.rc);
    const std::string rt = ", " + str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING);
    EXPECT_EQ(note + rt, str(haynes25().at(H25, UTS, 6, o).getNote()));
    EXPECT_EQ(note + ", 0.2% offset" + rt, str(haynes25().at(H25, YS, 6, o).getNote()));
    const std::string el = str(haynes25().at(H25, EL, 6, o).getNote());
    EXPECT_EQ(0u, el.find(note + ", "));
    EXPECT_EQ(el.size() - rt.size(), el.rfind(rt));
    const double values[] = {r.uts, r.ys, r.el};
    const int properties[] = {UTS, YS, EL};
    for (int k = 0; k < 3; ++k) {
      const BlockOfData &d = haynes25().at(H25, properties[k], 6, o);
      EXPECT_TRUE(d.isSinglePointData()) << k;
      EXPECT_EQ(values[k], valueAt(d, properties[k], 293.15)) << k;
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, properties[k], 6, o))) << k;
      EXPECT_EQ(str(ConstantsForSinglePointData::EFFECT_OF_COLD_WORK_ON_RT),
                str(DataTest::phaseLabel(m, properties[k], 6)))
          << k;
      EXPECT_EQ(str(haynes25().at(H25, UTS, 0, 1).getReference()), str(d.getReference())) << k;
    }
    // The anneal of orientations 5 to 16 follows the cold work in the label.
    EXPECT_EQ(o >= 5, label.find(", 5 minutes at") != std::string::npos);
  }
  EXPECT_EQ(nullptr, haynes25().find(H25, UTS, 6, 17));
}

}  // namespace

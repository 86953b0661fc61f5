// ZA-8 (zDefineZnAlloysP03): the separator opening the ZA alloys and the
// ZA-8 record, the handbook's expansion sets, the two castings' moduli,
// strengths and elongations, the wall-thickness series, the resistivity and
// conductivity twins, and the creep of the as-cast and the aged casting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ZnAlloysCreepGridSupport.h"
#include "data/ZnAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace ZnAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(3, 3, 30, 2);
  return run;
}

const long ZA8 = 9005;

const BlockOfData& set(int property, int phase, int orientation = -1) {
  return alloys().at(ZA8, property, phase, orientation);
}

// The handbook's as-cast creep grids: the first times of the creep-strength
// curves, and the isochronous times from 10 h, each phase from its first.
const CreepGrids GRIDS = {ZA8,
                          {{21000, 5100, 1400, 410, 130, 45, 16, 6, 3, 1.1, 0.7},
                           {90000, 23000, 6100, 1800, 600, 200, 70, 27, 11, 5, 3},
                           {180000, 45000, 12500, 3600, 1200, 400, 140, 55, 21, 9, 6},
                           {260000, 63000, 18000, 5100, 1600, 550, 200, 75, 30, 13, 9}},
                          {10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000},
                          {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0},
                          9,
                          0};

TEST(ZnAlloysP03_ZA8, AppendsASeparatorAndZA8) {
  expectRecords(alloys(), {{-1, "-----"},
                           {ZA8,
                            "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))",
                            nullptr,
                            {{0, "Z35635 / Z35636"}, {2, "ZnAl8Cu1"}},
                            "AS1881 ZP8 ZL8 ZP0810 ZL0810",
                            648.15,
                            677.15,
                            145,
                            21}});
}

TEST(ZnAlloysP03_ZA8, ExpansionSetsFollowTheLinearExpansion) { expectExpansionFollowsDlL(alloys(), ZA8, 1e-3); }

// The moduli of the two castings stand at phases of their own; the
// permanent-mold casting's resistivity twins at the solid's orientation of
// that name; the conductivity was measured on a heat-treated sand casting.
TEST(ZnAlloysP03_ZA8, CastingsAndTheirElectricalAndThermalValues) {
  EXPECT_EQ("permanent mold cast", alloys().phaseLabel(ZA8, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(set(P::ELASTIC_MODULUS, 0).note), alloys().phaseLabel(ZA8, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("pressure die casting", alloys().phaseLabel(ZA8, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ("948", str(set(P::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(set(P::ELASTIC_MODULUS, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(set(P::POISSONS_RATIO, 0).note));
  expectResistivityPair(alloys().byId(ZA8), 0, 0);
  EXPECT_EQ("permanent mold cast", alloys().orientationLabel(ZA8, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("sand cast HT", alloys().phaseLabel(ZA8, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NEAR(1.6066e7, valueAt(set(P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 1e3);
}

// The wall-thickness series stands at phase 2 of the tensile strength and
// elongation (after the two castings' curves) and at phase 1 of the yield
// strength; the 0.75 mm value shares its label across the three.
TEST(ZnAlloysP03_ZA8, WallThicknessSeriesAndCurves) {
  const Material& m = alloys().byId(ZA8);
  for (int o = 0; o < 6; ++o) {
    std::string label = alloys().orientationLabel(ZA8, P::ULTIMATE_TENSILE_STRENGTH, 2, o);
    const BlockOfData& d = set(P::ULTIMATE_TENSILE_STRENGTH, 2, o);
    label.insert(label.find(")LL") + 3, " wall thickness");
    EXPECT_EQ(label, str(d.note));
    EXPECT_EQ(o >= 3 ? 0.00238 : ConstantsForCreepFatigueData::UNKNOWN_VALUE,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("Effect of wall thickness", alloys().phaseLabel(ZA8, P::ULTIMATE_TENSILE_STRENGTH, 2));
  EXPECT_EQ(nullptr, alloys().find(ZA8, P::ULTIMATE_TENSILE_STRENGTH, 2, 6));
  expectWallThicknessSeries(m, P::YIELD_STRENGTH, 3, 0);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(alloys().orientationLabel(ZA8, P::YIELD_STRENGTH, 1, o),
              alloys().orientationLabel(ZA8, P::PERCENT_ELONGATION, 2, o));
    EXPECT_EQ(str(set(P::YIELD_STRENGTH, 1, o).note), str(set(P::PERCENT_ELONGATION, 2, o).note));
  }
  EXPECT_EQ(alloys().orientationLabel(ZA8, P::YIELD_STRENGTH, 1, 0),
            alloys().orientationLabel(ZA8, P::ULTIMATE_TENSILE_STRENGTH, 2, 3));
  // The permanent-mold elongation holds 1 % to 273 K.
  EXPECT_EQ(1.0, valueAt(set(P::PERCENT_ELONGATION, 1, 0), P::PERCENT_ELONGATION, 250));
  EXPECT_EQ(273, set(P::PERCENT_ELONGATION, 1, 0).getTemperature(1));
  EXPECT_EQ(424, set(P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ(423.16, set(P::PERCENT_ELONGATION, 0, 0).getTemperature(2));
  const BlockOfData& ss = set(P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NE(std::string::npos, str(ss.note).find(str(UserLabels::UTS_et_al_MPa_at_T(75, 206, 115))));
  EXPECT_EQ(0.04691475, ss.getTemperature(3));
  const BlockOfData& sn = set(P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(57.61333333, valueAt(sn, P::FATIGUE_S_N_CURVE, 2e7));
  EXPECT_NEAR(57.61333333, valueAt(sn, P::FATIGUE_S_N_CURVE, 9999999), 0.5);
  EXPECT_NEAR(185.2, valueAt(sn, P::FATIGUE_S_N_CURVE, 8000), 0.1);
}

TEST(ZnAlloysP03_ZA8, CreepStrengthGridOfTheAsCastCasting) {
  expectCreepStrengthGrid(alloys(), GRIDS);
  EXPECT_NEAR(16.43, valueAt(set(P::CREEP_STRENGTH, 0, 0), P::CREEP_STRENGTH, 1e6), 0.01);
  EXPECT_NEAR(1.76, valueAt(set(P::CREEP_STRENGTH, 3, 10), P::CREEP_STRENGTH, 1e6), 0.01);
}

TEST(ZnAlloysP03_ZA8, IsochronousGridOfTheAsCastCasting) { expectIsochronousGrid(alloys(), GRIDS); }

TEST(ZnAlloysP03_ZA8, CreepStrengthAndIsochronousCurvesAgree) { expectGridsAgree(alloys(), GRIDS); }

// The aged casting (artificially, then six years naturally) at 25 C: seven
// isochronous curves from 3 h to 2,000 h, each ending near 92 MPa, and
// seven creep-strength curves from 0.05 % to 1 %; the isochronous curve of
// a time meets the creep strengths of that time within 10 %.
TEST(ZnAlloysP03_ZA8, CreepOfTheAgedCasting) {
  const Material& m = alloys().byId(ZA8);
  const double HOURS[] = {3, 10, 30, 100, 300, 1000, 2000};
  const double LEVELS[] = {0.05, 0.075, 0.1, 0.2, 0.3, 0.5, 1};
  EXPECT_EQ("tested at $$25C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL) +
                ", pressure die cast, aged",
            alloys().phaseLabel(ZA8, P::ISOCHRONOUS_CREEP, 11));
  EXPECT_EQ(nullptr, alloys().find(ZA8, P::ISOCHRONOUS_CREEP, 11, 7));
  const std::string agedNote = str(set(P::ISOCHRONOUS_CREEP, 11, 0).note);
  const std::string process = agedNote.substr(0, agedNote.find(", the data between"));
  for (int k = 0; k < 7; ++k) {
    const BlockOfData& d = set(P::ISOCHRONOUS_CREEP, 11, k);
    expectIsochronous(m, 11, k, HOURS[k], 25, d.getTemperature(1));
    EXPECT_NEAR(92, valueAt(d, P::ISOCHRONOUS_CREEP, d.getTemperature(d.getNumOfEqu())), 4) << k;
    EXPECT_EQ("970", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(d.note).find(process));
    for (int q = 4; q <= 10; ++q) {
      const BlockOfData& cs = set(P::CREEP_STRENGTH, q, 0);
      const double strain = LEVELS[q - 4] / 100;
      if (HOURS[k] < cs.getTemperature(0) || HOURS[k] > cs.getTemperature(1)) continue;
      if (strain > d.getTemperature(d.getNumOfEqu())) continue;
      EXPECT_NEAR(1.0, valueAt(d, P::ISOCHRONOUS_CREEP, strain) / valueAt(cs, P::CREEP_STRENGTH, HOURS[k]), 0.1)
          << HOURS[k] << " h, " << LEVELS[q - 4] << " %";
    }
  }
  for (int q = 4; q <= 10; ++q) {
    expectCreepStrength(m, q, 0, LEVELS[q - 4], 25);
    EXPECT_EQ(process + ", " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE),
              str(set(P::CREEP_STRENGTH, q, 0).note));
    EXPECT_EQ("970", str(set(P::CREEP_STRENGTH, q, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_NEAR(69.42, valueAt(set(P::CREEP_STRENGTH, 4, 0), P::CREEP_STRENGTH, 2.5), 0.01);
  EXPECT_NEAR(42.79, valueAt(set(P::CREEP_STRENGTH, 4, 0), P::CREEP_STRENGTH, 15), 0.01);
}

}  // namespace

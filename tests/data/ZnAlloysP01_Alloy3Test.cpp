// Alloy 3 (zDefineZnAlloysP01): the record, the handbook's expansion sets
// read back from one another, the wall-thickness series, the resistivity
// and conductivity twins, the thesis's sets of one tested heat, the joined
// references, and the creep of the as-cast and the aged casting: the
// creep-strength grid, the isochronous grid and the two read against each
// other.
#include <gtest/gtest.h>

#include <cmath>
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
  static const Alloys run(1, 1, 30, 1);
  return run;
}

const long ALLOY3 = 9002;

const BlockOfData& set(int property, int phase, int orientation = -1) {
  return alloys().at(ALLOY3, property, phase, orientation);
}

// The handbook's as-cast creep grids: the first times of the creep-strength
// curves, and the isochronous times from 1 h, each phase from its first.
const CreepGrids GRIDS = {ALLOY3,
                          {{1400, 400, 100, 30, 10, 3, 1, 0.5, 0.2, 0.1, 0.1},
                           {8000, 2000, 600, 160, 50, 20, 6, 3, 1, 0.5, 0.3},
                           {18000, 4500, 1300, 360, 120, 40, 14, 6, 3, 0.9, 0.6},
                           {29000, 7000, 2000, 600, 180, 70, 25, 9, 4, 1.5, 1}},
                          {1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000},
                          {8, 7, 6, 5, 4, 3, 2, 1, 1, 0, 0},
                          9,
                          0};

TEST(ZnAlloysP01_Alloy3, AppendsAlloy3) {
  expectRecords(alloys(), {{ALLOY3,
                            "Alloy 3",
                            nullptr,
                            {{0, "Z33520 / Z33521"}, {6, "903"}, {4, "AG40A / B86"}, {2, "ZnAl4"}},
                            "A55.010 ZA4G 1004A HZ-11 QQZ363B H5301 ZDC-2 AS1881 Zamak 3 ZP3 ZL3 ZP0400 ZDC2 1743",
                            654.15,
                            660.15,
                            168,
                            20}});
  EXPECT_EQ("", str(alloys().byId(ALLOY3).getMaterialNote()));
}

TEST(ZnAlloysP01_Alloy3, ExpansionSetsFollowTheLinearExpansion) { expectExpansionFollowsDlL(alloys(), ALLOY3, 1e-3); }

// Six tensile strengths (three as cast, at no stated rate, three aged at
// 0.00238/s) and three aged yield strengths and elongations; each note is
// its label with " wall thickness" after the wall, but the 1.5 mm casting's
// labels read 1.55 mm.
TEST(ZnAlloysP01_Alloy3, WallThicknessSeries) {
  const Material& m = alloys().byId(ALLOY3);
  expectWallThicknessSeries(m, P::ULTIMATE_TENSILE_STRENGTH, 6, 3, 4, "LL(1.55 mm)LL", "LL(1.5 mm)LL");
  expectWallThicknessSeries(m, P::YIELD_STRENGTH, 3, 0, 1, "LL(1.55 mm)LL", "LL(1.5 mm)LL");
  expectWallThicknessSeries(m, P::PERCENT_ELONGATION, 3, 0, 1, "LL(1.55 mm)LL", "LL(1.5 mm)LL");
}

// The resistivity twins stand at the die casting's orientation of the
// solid; the thermal conductivity's phase itself is the die casting.
TEST(ZnAlloysP01_Alloy3, ElectricalAndThermalValues) {
  const Material& m = alloys().byId(ALLOY3);
  expectResistivityPair(m, 0, 0);
  EXPECT_EQ("die cast", alloys().orientationLabel(ALLOY3, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("die cast", alloys().phaseLabel(ALLOY3, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(str(set(P::THERMAL_CONDUCTIVITY, 0).note), alloys().phaseLabel(ALLOY3, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("solid", alloys().phaseLabel(ALLOY3, P::ELECTRICAL_RESISTIVITY, 0));
  // The thesis measured one heat for the liquid's specific heat and both
  // diffusivities; the composition is stored trimmed.
  const std::string heat = str(set(P::SPECIFIC_HEAT, 1).getComposition());
  EXPECT_NE(std::string::npos, heat.find("0.053 Mg"));
  EXPECT_EQ(')', heat.back());
  for (int phase : {0, 1}) {
    EXPECT_EQ(heat, str(set(P::THERMAL_DIFFUSIVITY, phase).getComposition())) << phase;
    EXPECT_EQ("992", str(set(P::THERMAL_DIFFUSIVITY, phase).getAddEditHistoryVersionStr())) << phase;
  }
  EXPECT_EQ("", str(set(P::SPECIFIC_HEAT, 1).note));
  EXPECT_EQ("", str(set(P::THERMAL_DIFFUSIVITY, 1).note));
  EXPECT_EQ("", str(set(P::SPECIFIC_HEAT, 0).getComposition()));
}

// The as-cast tensile curve cites the handbook, then both standards; the
// elongation the handbook and the older standard; break points such as
// 343.16 K stay as given.
TEST(ZnAlloysP01_Alloy3, StrengthCurvesAndTheirSources) {
  const std::string handbook = str(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 1).getReference());
  const std::string standard2015 = str(set(P::YIELD_STRENGTH, 0, 0).getReference());
  const std::string uts = str(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference());
  const std::string older = uts.substr(uts.rfind("|||") + 3);
  EXPECT_EQ(handbook + "|||" + standard2015 + "|||" + older, uts);
  EXPECT_EQ(handbook + "|||" + older, str(set(P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_EQ(343.16, set(P::ULTIMATE_TENSILE_STRENGTH, 0, 2).getTemperature(1));
  EXPECT_EQ(408.16, set(P::YIELD_STRENGTH, 0, 0).getTemperature(2));
  for (int o : {0, 1, 2}) {
    EXPECT_EQ(alloys().orientationLabel(ALLOY3, P::PERCENT_ELONGATION, 0, o),
              alloys().orientationLabel(ALLOY3, P::ULTIMATE_TENSILE_STRENGTH, 0, o));
  }
  const BlockOfData& ss = set(P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NE(std::string::npos, str(ss.note).find(str(UserLabels::UTS_et_al_MPa_at_T(75, 180.0, 120.0, 0.0, 1.5))));
  EXPECT_EQ(0.0, ss.getTemperature(0));
  EXPECT_NEAR(120, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 2);
  // The fatigue curve levels out at 85.802 MPa past 9,000,000 cycles.
  const BlockOfData& sn = set(P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(9000000, sn.getTemperature(1));
  EXPECT_EQ(85.802, valueAt(sn, P::FATIGUE_S_N_CURVE, 2e7));
  EXPECT_NEAR(85.802, valueAt(sn, P::FATIGUE_S_N_CURVE, 8999999), 0.5);
  EXPECT_NE(std::string::npos, str(sn.note).find("SS(20 MPa)SS"));
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The as-cast creep strength: four strain levels at eleven temperatures.
TEST(ZnAlloysP01_Alloy3, CreepStrengthGridOfTheAsCastCasting) { expectCreepStrengthGrid(alloys(), GRIDS); }

// The as-cast isochronous curves: eleven temperatures, each from its first
// time to 1,000,000 h (the 1 h curve at 115 C to 0.0075 strain).
TEST(ZnAlloysP01_Alloy3, IsochronousGridOfTheAsCastCasting) { expectIsochronousGrid(alloys(), GRIDS); }

// One creep law underlies both grids; the handbook's own 65 C, 1,000,000 h
// curve stands 8 % above its 0.2 % creep strength.
TEST(ZnAlloysP01_Alloy3, CreepStrengthAndIsochronousCurvesAgree) {
  expectGridsAgree(alloys(), GRIDS, {{4, 11, 0, 1.08}});
}

// The aged casting at 25 C: five isochronous curves of their own time scale
// (orientation 0 is 10 h) ending near 91 MPa, and seven creep-strength
// curves continuing the phases after the as-cast ones.
TEST(ZnAlloysP01_Alloy3, CreepOfTheAgedCasting) {
  const Material& m = alloys().byId(ALLOY3);
  const double HOURS[] = {10, 30, 100, 300, 1000};
  for (int k = 0; k < 5; ++k) {
    const BlockOfData& d = set(P::ISOCHRONOUS_CREEP, 11, k);
    expectIsochronous(m, 11, k, HOURS[k], 25, d.getTemperature(1));
    EXPECT_NEAR(91, valueAt(d, P::ISOCHRONOUS_CREEP, d.getTemperature(d.getNumOfEqu())), 2) << k;
    EXPECT_EQ("970", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::ISOCHRONOUS_CREEP, 11, 5));
  EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::ISOCHRONOUS_CREEP, 12, 0));
  const std::string agedNote = str(set(P::ISOCHRONOUS_CREEP, 11, 0).note);
  const std::string process = agedNote.substr(0, agedNote.find(", the data between"));
  const double AGED_LEVELS[] = {0.1, 0.2, 0.3, 0.5, 0.75, 1, 2};
  for (int q = 4; q <= 10; ++q) {
    expectCreepStrength(m, q, 0, AGED_LEVELS[q - 4], 25);
    const BlockOfData& d = set(P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(process + ", " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(str(set(P::ISOCHRONOUS_CREEP, 11, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::CREEP_STRENGTH, q, 1));
  }
  EXPECT_NEAR(69.08, valueAt(set(P::CREEP_STRENGTH, 4, 0), P::CREEP_STRENGTH, 20), 0.01);
  EXPECT_NEAR(68.04, valueAt(set(P::CREEP_STRENGTH, 10, 0), P::CREEP_STRENGTH, 2600), 0.01);
}

}  // namespace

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

// The test temperatures of the as-cast creep data (the creep-strength
// orientations and the isochronous phases), and the times of the
// isochronous orientations.
const double TEMPERATURES[] = {25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 120};
const double TIMES[] = {1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
// The creep-strength phases' strain levels (%) and the first time (h) of
// each curve by orientation.
const double LEVELS[] = {0.2, 0.5, 0.75, 1};
const double FIRST_HOURS[4][11] = {{1400, 400, 100, 30, 10, 3, 1, 0.5, 0.2, 0.1, 0.1},
                                   {8000, 2000, 600, 160, 50, 20, 6, 3, 1, 0.5, 0.3},
                                   {18000, 4500, 1300, 360, 120, 40, 14, 6, 3, 0.9, 0.6},
                                   {29000, 7000, 2000, 600, 180, 70, 25, 9, 4, 1.5, 1}};

// The first orientation of each as-cast isochronous phase.
int firstTime(int phase) { return phase <= 6 ? 8 - phase : phase <= 8 ? 1 : 0; }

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

// The as-cast creep strength: four strain levels at eleven temperatures,
// from the handbook's first time to 1,000,000 h, in ln t of degree 4 up to
// 65 C, 5 at 75 C and 6 above; one note for all.
TEST(ZnAlloysP01_Alloy3, CreepStrengthGridOfTheAsCastCasting) {
  const Material& m = alloys().byId(ALLOY3);
  const std::string note = str(set(P::CREEP_STRENGTH, 0, 0).note);
  EXPECT_EQ(0u, note.find(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE)));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::CREEP_STRENGTH, q, 11)) << q;
    for (int o = 0; o < 11; ++o) {
      expectCreepStrength(m, q, o, LEVELS[q], TEMPERATURES[o]);
      const BlockOfData& d = set(P::CREEP_STRENGTH, q, o);
      EXPECT_EQ(FIRST_HOURS[q][o], d.getTemperature(0));
      EXPECT_EQ(1000000, d.getTemperature(1));
      const std::string eq = str(d.getEquation(0));
      const char degree = o <= 4 ? '4' : o == 5 ? '5' : '6';
      EXPECT_EQ(degree, eq[eq.find('x') + 1]) << q << " " << o << " " << eq;
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(", pressure die cast, as-cast",
                alloys()
                    .phaseLabel(ALLOY3, P::CREEP_STRENGTH, q)
                    .substr(alloys().phaseLabel(ALLOY3, P::CREEP_STRENGTH, q).find(',')));
    }
  }
  // A larger strain takes a higher stress, and a higher temperature a lower
  // one, at the same time.
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 11; ++o) {
      const double t = 100000;
      const double v = valueAt(set(P::CREEP_STRENGTH, q, o), P::CREEP_STRENGTH, t);
      if (q > 0) {
        EXPECT_GT(v, valueAt(set(P::CREEP_STRENGTH, q - 1, o), P::CREEP_STRENGTH, t)) << q << " " << o;
      }
      if (o > 0) {
        EXPECT_LT(v, valueAt(set(P::CREEP_STRENGTH, q, o - 1), P::CREEP_STRENGTH, t)) << q << " " << o;
      }
    }
}

// The as-cast isochronous curves: eleven temperatures, each from its first
// time to 1,000,000 h, on 0 to 0.01 strain (the 1 h curve at 115 C to
// 0.0075); stress falls with time and with temperature.
TEST(ZnAlloysP01_Alloy3, IsochronousGridOfTheAsCastCasting) {
  const Material& m = alloys().byId(ALLOY3);
  const std::string condition = str(set(P::ISOCHRONOUS_CREEP, 0, 8).note).substr(0, 58);
  for (int p = 0; p < 11; ++p) {
    char tested[48];
    std::snprintf(tested, sizeof tested, "tested at $$%gC$$, ", TEMPERATURES[p]);
    EXPECT_EQ(tested + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL) + ", pressure die cast, as-cast",
              alloys().phaseLabel(ALLOY3, P::ISOCHRONOUS_CREEP, p));
    if (firstTime(p) > 0) {
      EXPECT_EQ(nullptr, alloys().find(ALLOY3, P::ISOCHRONOUS_CREEP, p, firstTime(p) - 1)) << p;
    }
    for (int k = firstTime(p); k < 12; ++k) {
      expectIsochronous(m, p, k, TIMES[k], TEMPERATURES[p], 0.002);
      const BlockOfData& d = set(P::ISOCHRONOUS_CREEP, p, k);
      const bool short115 = p == 9 && k == 0;
      EXPECT_EQ(short115 ? 2 : 3, d.getNumOfEqu()) << p << " " << k;
      EXPECT_EQ(short115 ? 0.0075 : 0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0u, str(d.note).find(condition));
      for (int i = 1; i < d.getNumOfEqu(); ++i) {
        const double x = d.getTemperature(i);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(i - 1), x), DataTest::polynomialValue(d.getEquation(i), x),
                    1e-6)
            << p << " " << k << " at " << x;
      }
      for (double strain : {0.001, 0.002, 0.005, 0.0075}) {
        const double v = valueAt(d, P::ISOCHRONOUS_CREEP, strain);
        if (k > firstTime(p)) {
          EXPECT_LT(v, valueAt(set(P::ISOCHRONOUS_CREEP, p, k - 1), P::ISOCHRONOUS_CREEP, strain)) << p << " " << k;
        }
        if (p > 0 && k >= firstTime(p - 1)) {
          EXPECT_LT(v, valueAt(set(P::ISOCHRONOUS_CREEP, p - 1, k), P::ISOCHRONOUS_CREEP, strain)) << p << " " << k;
        }
      }
    }
  }
}

// One creep law underlies both grids: the creep strength at a strain level,
// temperature and time is the stress of the isochronous curve of that
// temperature and time at that strain, within 3 %; the handbook's own 65 C,
// 1,000,000 h curve stands 8 % above its 0.2 % creep strength.
TEST(ZnAlloysP01_Alloy3, CreepStrengthAndIsochronousCurvesAgree) {
  for (int o = 0; o < 11; ++o)
    for (int q = 0; q < 4; ++q)
      for (int k = firstTime(o); k < 12; ++k) {
        const BlockOfData& cs = set(P::CREEP_STRENGTH, q, o);
        const BlockOfData& ic = set(P::ISOCHRONOUS_CREEP, o, k);
        const double strain = LEVELS[q] / 100;
        if (TIMES[k] < cs.getTemperature(0) || strain > ic.getTemperature(ic.getNumOfEqu())) continue;
        const double s = valueAt(cs, P::CREEP_STRENGTH, TIMES[k]), i = valueAt(ic, P::ISOCHRONOUS_CREEP, strain);
        if (o == 4 && k == 11 && q == 0) {
          EXPECT_NEAR(1.08, i / s, 0.01);
        } else {
          EXPECT_NEAR(1.0, i / s, 0.03) << LEVELS[q] << " % at " << TEMPERATURES[o] << " C, " << TIMES[k] << " h";
        }
      }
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

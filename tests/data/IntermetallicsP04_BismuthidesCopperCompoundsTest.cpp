// The LaNi5-type alloys, bismuthides and copper compounds
// (zDefineIntermetallicsAlloysP04): the twenty-seven records and their data
// sets by number, the melting data, the loop pairs, the melts whose density
// comes from their conduction, heat capacity and diffusivity, the expansion
// zero at each set's reference temperature, and the texts shared by groups of
// sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Loaded at an index away from 0.
const Compounds& a() {
  static const Compounds c(4, 4, 120, 27);
  return c;
}

constexpr int Al = 12, Mn = 24, Co = 26, Ni = 27, Cu = 28, Rb = 36, Pd = 45, Cd = 47, In = 48, Sn = 49, Cs = 54,
              La = 56, Ce = 57, Sm = 61, Au = 78, Bi = 82;
constexpr long LANIAL = 1582, LANIMN = 1583, LANIMIX = 1584, BIIN2 = 18451, BIIN = 18452, CEBI = 1585, CS3BI = 18566,
               CS3BI2 = 18548, CSBI = 17533, CSBI2 = 17532, LABI = 1586, RBBI = 18549, RB73 = 17534, RB3BI = 17535,
               SMBI = 1587, CO2SN = 15698, CU3AU = 9070, CUAU3 = 9071, CU2CD3 = 15706, CU5CD8 = 15707, CUPD = 15708,
               CU3PD = 15709, CU6SN5 = 1588, CU3SN = 1589, PDSN2 = 1590;

const Row SEPARATOR = {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0};

const std::vector<Row> ROWS = {
    {{LANIAL, "CC(LaNi4.7Al0.3)CC", "lanthanum-nickel-aluminum alloy", "", "La Ni Al", Compo::AT,
      {{La, 1}, {Ni, 4.7}, {Al, 0.3}}},
     10, 0},
    {{LANIMN, "CC(LaNi4.6Mn0.4)CC", "lanthanum-nickel-manganese alloy", "", "La Ni Mn", Compo::AT,
      {{La, 1}, {Ni, 4.6}, {Mn, 0.4}}},
     10, 0},
    {{LANIMIX, "CC(LaNi3.55Mn0.4Al0.3Co0.75)CC", "lanthanum-nickel-manganese-aluminum-cobalt alloy", "",
      "La Ni Mn Al Co", Compo::AT, {{La, 1}, {Ni, 3.55}, {Mn, 0.4}, {Al, 0.3}, {Co, 0.75}}},
     10, 0},
    SEPARATOR,
    {{BIIN2, "CC(BiIn2)CC", "bismuth indide", "In2Bi", "Bi In", Compo::WITH_MW, {{In, 2}, {Bi, 1}}, 362.65}, 4, 0},
    {{BIIN, "BiIn", "bismuth indide", "InBi", "Bi In", Compo::AT, {{In, 1}, {Bi, 1}}, 383.15}, 4, 0},
    {{CEBI, "CeBi", "cerium bismuthide", "BiCe", "Ce Bi", Compo::WITH_MW, {{Ce, 1}, {Bi, 1}}}, 4, 0},
    {{CS3BI, "CC(Cs3Bi)CC", "cesium bismuthide", "BiCs3", "Cs Bi", Compo::WITH_MW, {{Cs, 3}, {Bi, 1}}}, 2, 1},
    {{CS3BI2, "CC(Cs3Bi2)CC", "cesium bismuthide", "Bi2Cs3", "Cs Bi", Compo::WITH_MW, {{Cs, 3}, {Bi, 2}}}, 10, 0},
    {{CSBI, "CsBi", "cesium bismuthide", "BiCs", "Cs Bi", Compo::WITH_MW, {{Cs, 1}, {Bi, 1}}, 665.8}, 10, 0},
    {{CSBI2, "CC(CsBi2)CC", "cesium bismuthide", "Bi2Cs", "Cs Bi", Compo::WITH_MW, {{Cs, 1}, {Bi, 2}}, 874}, 10, 0},
    {{LABI, "LaBi", "lanthanum bismuthide", "BiLa", "La Bi", Compo::WITH_MW, {{La, 1}, {Bi, 1}}}, 4, 0},
    {{RBBI, "RbBi", "rubidium bismuthide", "BiRb", "Rb Bi", Compo::WITH_MW, {{Rb, 1}, {Bi, 1}}}, 10, 0},
    {{RB73, "CC(Rb73Bi27)CC", "rubidium-bismuth alloy", "", "Rb Bi", Compo::AT, {{Rb, 73}, {Bi, 27}}}, 8, 0},
    {{RB3BI, "CC(Rb3Bi)CC", "rubidium bismuthide", "Rb75Bi25 BiRb3", "Rb Bi", Compo::WITH_MW, {{Rb, 3}, {Bi, 1}}}, 4, 0},
    {{SMBI, "SmBi", "samarium bismuthide", "BiSm", "Sm Bi", Compo::WITH_MW, {{Sm, 1}, {Bi, 1}}}, 4, 0},
    SEPARATOR,
    {{CO2SN, "CC(Co2Sn)CC", "cobalt stannide", "SnCo2", "Co Sn", Compo::WITH_MW, {{Co, 2}, {Sn, 1}}}, 2, 0},
    {{CU3AU, "CC(Cu3Au)CC", "copper-gold", "AuCu3", "Cu Au", Compo::WITH_MW, {{Cu, 3}, {Au, 1}}}, 3, 0},
    {{CUAU3, "CC(CuAu3)CC", "copper-gold", "Au3Cu", "Cu Au", Compo::WITH_MW, {{Cu, 1}, {Au, 3}}}, 4, 0},
    {{CU2CD3, "CC(Cu2Cd3)CC", "copper-cadmium", "Cd3Cu2", "Cu Cd", Compo::WITH_MW, {{Cu, 2}, {Cd, 3}}}, 2, 0},
    {{CU5CD8, "CC(Cu5Cd8)CC", "copper-cadmium", "Cd8Cu5", "Cu Cd", Compo::WITH_MW, {{Cu, 5}, {Cd, 8}}}, 2, 0},
    {{CUPD, "CuPd", "copper-palladium", "PdCu", "Cu Pd", Compo::WITH_MW, {{Cu, 1}, {Pd, 1}}}, 2, 0},
    {{CU3PD, "CC(Cu3Pd)CC", "copper-palladium", "PdCu3", "Cu Pd", Compo::WITH_MW, {{Cu, 3}, {Pd, 1}}}, 2, 0},
    {{CU6SN5, "CC(Cu6Sn5)CC", "copper stannide", "Sn5Cu6", "Cu Sn", Compo::WITH_MW, {{Cu, 6}, {Sn, 5}}}, 7, 0},
    {{CU3SN, "CC(Cu3Sn)CC", "copper stannide", "SnCu3", "Cu Sn", Compo::WITH_MW, {{Cu, 3}, {Sn, 1}}}, 7, 0},
    {{PDSN2, "CC(PdSn2)CC", "palladium stannide", "Sn2Pd", "Pd Sn", Compo::WITH_MW, {{Pd, 1}, {Sn, 2}}}, 4, 0},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

double segment(const BlockOfData& d, int k, double x) { return DataTest::polynomialValue(d.getEquation(k), x); }

std::string note(long uid, int p, int phase, int orientation = -1) { return str(a().at(uid, p, phase, orientation).getNote()); }
std::string ref(long uid, int p, int phase, int orientation = -1) {
  return str(a().at(uid, p, phase, orientation).getReference());
}

TEST(IntermetallicsP04_BismuthidesCopperCompounds, AppendsTwentySevenRecords) {
  expectRecords(a(), ROWS, 139, 1);
  // Solidus and liquidus where the source gives them (solidus first); no
  // record carries a material note.
  const struct {
    long uid;
    double sol, liq;
  } melting[] = {{BIIN2, 362.65, 362.65}, {BIIN, 383.15, 383.15}, {CS3BI, 952, 952}, {CS3BI2, 873, 873},
                 {RBBI, 643.9, 649},      {RB73, 728, 904},       {RB3BI, 915, 915}};
  int withSolidus = 0;
  for (int i = 0; i < a().records(); ++i) {
    const Material& m = a().record(i);
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
    if (m.getTsol() > 0) ++withSolidus;
  }
  EXPECT_EQ(7, withSolidus);
  for (const auto& t : melting) {
    EXPECT_DOUBLE_EQ(t.sol, a().byId(t.uid).getTsol()) << t.uid;
    EXPECT_DOUBLE_EQ(t.liq, a().byId(t.uid).getTliq()) << t.uid;
  }
  // The compositions given in atom amounts carry no molecular weight.
  for (long uid : {LANIAL, LANIMN, LANIMIX, BIIN, RB73}) EXPECT_EQ(0.0, a().byId(uid).getMolecularWeight()) << uid;
  EXPECT_GT(a().byId(CS3BI2).getMolecularWeight(), 800);
}

// The quoted polycrystal curve of LaNi4.7Al0.3 and the axis scheme of the
// three alloys: per axis CTE = d(dL/L)/dT and the mean coefficient dL/L over
// (T - 293); the axes make up the polycrystal; the density from dL/L.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, LaNi5TypeExpansionByAxis) {
  EXPECT_NEAR(0.0, at(LANIAL, P::DL_L, 0, 293, 0), 3e-12);
  EXPECT_NEAR(8.296886e-05, at(LANIAL, P::DL_L, 0, 300, 0), 1e-11);
  EXPECT_NEAR(-1.957620e-03, at(LANIAL, P::DL_L, 0, 100, 0), 1e-9);
  const char* labels[] = {"polycrystal", "a-axis", "c-axis"};
  for (long uid : {LANIAL, LANIMN, LANIMIX}) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << o);
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        EXPECT_EQ(labels[o], a().orientationLabel(uid, p, 0, o));
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, a().at(uid, p, 0, o).getRefTemperatureK());
        EXPECT_EQ(100.0, a().at(uid, p, 0, o).getTemperature(0));
        EXPECT_EQ(300.0, a().at(uid, p, 0, o).getTemperature(1));
      }
      for (double T : {100.0, 200.0, 300.0}) {
        const double h = 0.01;
        const double slope = (at(uid, P::DL_L, 0, T + h, o) - at(uid, P::DL_L, 0, T - h, o)) / (2 * h);
        EXPECT_NEAR(slope, at(uid, P::CTE, 0, T, o), 1e-4 * slope) << T;
        EXPECT_NEAR(at(uid, P::DL_L, 0, T, o) / (T - 293), at(uid, P::MTE, 0, T, o), 1e-4 * at(uid, P::MTE, 0, T, o));
      }
    }
    for (double T : {100.0, 300.0})
      EXPECT_NEAR(at(uid, P::DL_L, 0, T, 0), (2 * at(uid, P::DL_L, 0, T, 1) + at(uid, P::DL_L, 0, T, 2)) / 3, 1e-9);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), note(uid, P::DENSITY, 0));
    EXPECT_EQ(ref(uid, P::DENSITY, 0), ref(uid, P::DL_L, 0, 0));
  }
}

// The liquid expansion sets start at their lower breakpoint, dL/L zero
// there, except Cs3Bi2's, which start in the supercooled melt at 795 K and
// are zero at the melting point 873 K.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, MeltExpansionIsZeroAtItsReferenceTemperature) {
  const struct {
    long uid;
    double low, refT, high;
  } melts[] = {{BIIN2, 363, 363, 933.16},  {BIIN, 381, 381, 783.16},  {CS3BI2, 795, 873, 1125},
               {CSBI, 665.8, 665.8, 1125}, {CSBI2, 874, 874, 1173},   {RBBI, 610, 610, 1173.15},
               {RB73, 922, 922, 1173.16},  {RB3BI, 895, 895, 1033.16}};
  for (const auto& m : melts) {
    SCOPED_TRACE(m.uid);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = a().at(m.uid, p, 1);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a().phaseLabel(m.uid, p, 1));
      EXPECT_EQ(m.low, d.getTemperature(0));
      EXPECT_EQ(m.high, d.getTemperature(1));
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? m.refT : 0.0, d.getRefTemperatureK()) << p;
      if (p != P::DENSITY) {
        EXPECT_NE(std::string::npos, note(m.uid, p, 1).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)));
      }
    }
    EXPECT_NEAR(0.0, at(m.uid, P::DL_L, 1, m.refT), 1e-9);
    EXPECT_NEAR(std::cbrt(at(m.uid, P::DENSITY, 1, m.refT) / at(m.uid, P::DENSITY, 1, m.high)) - 1,
                at(m.uid, P::DL_L, 1, m.high), 5e-6);
  }
  EXPECT_NEAR(4.584641, at(CS3BI2, P::DENSITY, 1, 873), 1e-6);
  EXPECT_NEAR(5.000414, at(CS3BI2, P::DENSITY, 1, 795), 1e-6);
  EXPECT_NEAR(-2.855961e-02, at(CS3BI2, P::DL_L, 1, 795), 1e-6);
  // No solid expansion or density for the cesium and rubidium compounds.
  for (long uid : {CS3BI, CS3BI2, CSBI, CSBI2, RBBI, RB73, RB3BI})
    for (int p : {P::DENSITY, P::DL_L}) EXPECT_EQ(nullptr, a().find(uid, p, 0)) << uid;
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, a().find(CS3BI, p, 1)) << p;
}

// Where the source derives the melt's density from its conduction, specific
// heat and diffusivity, the stored curves give it back: rho = k / (4.184 cp a),
// and the density's reference names that derivation; Rb73Bi27's own density
// holds the same relation.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, DerivedMeltDensityFromConductionAndDiffusivity) {
  const std::string tcShTd = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_TD);
  const std::string supercooled = str(ConstantsForEstimatedFrom::SOME_DATA_FOR_SUPERCOLLED_STATE);
  for (long uid : {CS3BI2, CSBI, CSBI2, RBBI, RB73}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = a().at(uid, P::DENSITY, 1);
    const double lo = std::fmax(rho.getTemperature(0), a().at(uid, P::SPECIFIC_HEAT, 1).getTemperature(0));
    for (double T : {lo, (lo + rho.getTemperature(1)) / 2, rho.getTemperature(1)}) {
      const double k = at(uid, P::THERMAL_CONDUCTIVITY, 1, T), cp = at(uid, P::SPECIFIC_HEAT, 1, T);
      EXPECT_NEAR(at(uid, P::DENSITY, 1, T), k / (4.184 * cp * at(uid, P::THERMAL_DIFFUSIVITY, 1, T)),
                  0.002 * at(uid, P::DENSITY, 1, T))
          << T;
    }
    if (uid == RB73) continue;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_TD), ref(uid, P::DENSITY, 1));
    EXPECT_EQ(ref(uid, P::DENSITY, 1), ref(uid, P::DL_L, 1));
    EXPECT_EQ(uid == CS3BI2 ? tcShTd + ", " + supercooled : tcShTd, note(uid, P::DENSITY, 1));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + supercooled, note(CS3BI2, P::DL_L, 1));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(supercooled, note(CS3BI2, p, 1));
    EXPECT_EQ(795.0, a().at(CS3BI2, p, 1).getTemperature(0));
    EXPECT_EQ(1173.0, a().at(CS3BI2, p, 1).getTemperature(1));
  }
  // Cs3Bi: one room-temperature specific heat and the melt's conduction.
  const BlockOfData& cp = a().at(CS3BI, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.04307145, DataTest::curveValue(cp, 293));
  EXPECT_EQ("992", str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(ref(CS3BI, P::THERMAL_CONDUCTIVITY, 1), ref(CS3BI, P::THERMAL_DIFFUSIVITY, 1));
  EXPECT_EQ(ref(CS3BI, P::THERMAL_CONDUCTIVITY, 1), ref(CS3BI2, P::THERMAL_CONDUCTIVITY, 1));
}

// Type-0 heat capacities and their specific heats: the specific heat is the
// heat capacity over the record's molecular weight segment by segment, with
// the atoms-per-mole note on the heat capacity; the phase changes of CsBi and
// Rb73Bi27 are steps at their inner breakpoints.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, HeatCapacityAndSpecificHeat) {
  const struct {
    long uid;
    int phase, atoms;
  } pairs[] = {{CS3BI2, 0, 5}, {CS3BI2, 1, 5}, {CSBI, 0, 2}, {CSBI, 1, 2}, {CSBI2, 0, 3},
               {CSBI2, 1, 3},  {RBBI, 0, 2},   {RBBI, 1, 2}, {CU6SN5, 0, 0}, {CU3SN, 0, 0}};
  for (const auto& c : pairs) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.phase);
    const BlockOfData& hc = a().at(c.uid, P::HEAT_CAPACITY, c.phase);
    const BlockOfData& sh = a().at(c.uid, P::SPECIFIC_HEAT, c.phase);
    const double mw = a().byId(c.uid).getMolecularWeight();
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    EXPECT_EQ(0, sh.getEquationType());
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
    for (int k = 0; k < hc.getNumOfEqu(); ++k) {
      EXPECT_EQ(hc.getTemperature(k + 1), sh.getTemperature(k + 1));
      for (double T : {hc.getTemperature(k), hc.getTemperature(k + 1)})
        EXPECT_NEAR(segment(hc, k, T) / mw, segment(sh, k, T), 1e-9) << T;
    }
    if (c.atoms) {
      EXPECT_EQ(0u, str(hc.getNote()).find(str(ConstantsForEstimatedFrom::heatCapacityAtomsPerMoleNoteStr(c.atoms))));
    } else {
      EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    }
  }
  const std::string change = str(ConstantsForDiscontinuities::PHASE_CHANGE);
  EXPECT_EQ(change + " at $$552K$$", note(CSBI, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::heatCapacityAtomsPerMoleNoteStr(2)) + ", " + change + " at $$552K$$",
            note(CSBI, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(change + " at $$519K$$", note(RB73, P::SPECIFIC_HEAT, 0));
  const BlockOfData& csbi = a().at(CSBI, P::HEAT_CAPACITY, 0);
  EXPECT_LT(segment(csbi, 0, 552), segment(csbi, 1, 552));
  const BlockOfData& rb = a().at(RB73, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(518.7, rb.getTemperature(1));
  EXPECT_LT(segment(rb, 0, 518.7), segment(rb, 1, 518.7));
  EXPECT_EQ(nullptr, a().find(RB73, P::HEAT_CAPACITY, 0));
  // Cu3Sn's two segments meet at 575 K.
  const BlockOfData& cu3sn = a().at(CU3SN, P::HEAT_CAPACITY, 0);
  EXPECT_NEAR(segment(cu3sn, 0, 575), segment(cu3sn, 1, 575), 1e-9);
}

// The five heat-capacity loops: one type-4 text written as the heat
// capacity and, with the record's molecular weight as its fifth number, as
// the specific heat.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, HeatCapacityLoopPairs) {
  const struct {
    long uid;
    double high;
  } loops[] = {{CO2SN, 900.16}, {CU2CD3, 835.16}, {CU5CD8, 819.16}, {CUPD, 1200.16}, {CU3PD, 1200.16}};
  for (const auto& l : loops) {
    const Material& m = a().byId(l.uid);
    expectPair(m, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(m.getMolecularWeightStr()));
    const BlockOfData& hc = a().at(l.uid, P::HEAT_CAPACITY, 0);
    EXPECT_EQ(4, hc.getEquationType());
    EXPECT_EQ(293.0, hc.getTemperature(0));
    EXPECT_EQ(l.high, hc.getTemperature(1));
    EXPECT_EQ("970", str(hc.getAddEditHistoryVersionStr()));
    EXPECT_EQ("", str(hc.getNote()));
    EXPECT_EQ(str(a().at(CO2SN, P::HEAT_CAPACITY, 0).getReference()), str(hc.getReference()));
  }
}

// Cu3Au's quoted dL/L meets itself at 722 K; its mean coefficient and density
// change segment at 702 K; it has no CTE, CuAu3 has one.  The notes of each
// compound's sets share the heat-treatment text.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, CopperGoldExpansion) {
  const BlockOfData& dll = a().at(CU3AU, P::DL_L, 0);
  EXPECT_NEAR(8.726435e-03, segment(dll, 1, 722), 1e-9);
  EXPECT_NEAR(8.726458e-03, segment(dll, 2, 722), 1e-9);
  for (int p : {P::MTE, P::DENSITY}) {
    const BlockOfData& d = a().at(CU3AU, p, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(702.0, d.getTemperature(2));
    EXPECT_EQ(1174.0, d.getTemperature(3));
  }
  EXPECT_EQ(722.0, dll.getTemperature(2));
  EXPECT_EQ(nullptr, a().find(CU3AU, P::CTE, 0));
  EXPECT_NE(nullptr, a().find(CUAU3, P::CTE, 0));
  for (long uid : {CU3AU, CUAU3}) {
    const std::string base = note(uid, P::DL_L, 0);
    EXPECT_EQ(base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), note(uid, P::MTE, 0));
    EXPECT_EQ(base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), note(uid, P::DENSITY, 0));
    EXPECT_EQ(ref(CU3AU, P::DL_L, 0), ref(uid, P::DENSITY, 0));
  }
  EXPECT_EQ(note(CUAU3, P::MTE, 0), note(CUAU3, P::CTE, 0));
  EXPECT_NEAR(12.21, at(CU3AU, P::DENSITY, 0, 293), 1e-4);
  EXPECT_NEAR(0.0, at(CU3AU, P::DL_L, 0, 293), 1e-8);
}

// The solder-joint compounds: the measured CTE's note carries the degree
// markup once; dL/L and the mean coefficient are calculated from it and the
// density from dL/L, the three notes built on the CTE's.  The monobismuthides'
// density adds the compound's database entry to the expansion study.
TEST(IntermetallicsP04_BismuthidesCopperCompounds, SharedNotesAndReferences) {
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  ASSERT_FALSE(degree.empty());
  for (long uid : {CU6SN5, CU3SN, PDSN2}) {
    SCOPED_TRACE(uid);
    const std::string base = note(uid, P::CTE, 0);
    EXPECT_EQ(0u, base.find("arc melted, annealed 50" + degree + "C below liquidus"));
    const std::string fromCte = base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE);
    EXPECT_EQ(fromCte, note(uid, P::DL_L, 0));
    EXPECT_EQ(fromCte, note(uid, P::MTE, 0));
    EXPECT_EQ(uid == PDSN2 ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)
                           : base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              note(uid, P::DENSITY, 0));
    for (int p : {P::DL_L, P::MTE, P::DENSITY}) EXPECT_EQ(ref(CU6SN5, P::CTE, 0), ref(uid, p, 0));
    EXPECT_EQ(433.16, a().at(uid, P::CTE, 0).getTemperature(1));
  }
  EXPECT_EQ(note(CU6SN5, P::CTE, 0), note(CU3SN, P::CTE, 0));
  for (long uid : {CU6SN5, CU3SN}) {
    const BlockOfData& v = a().at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(9, v.getEquationType());
    EXPECT_EQ(1573.16, v.getTemperature(1));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(v.getAddEditHistoryVersionStr()));
    EXPECT_EQ("958", str(a().at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  }
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  for (long uid : {CEBI, LABI, SMBI}) {
    SCOPED_TRACE(uid);
    const std::string study = ref(uid, P::DL_L, 0);
    EXPECT_EQ(study, ref(CEBI, P::DL_L, 0));
    EXPECT_EQ(study, ref(uid, P::CTE, 0));
    EXPECT_EQ(study, ref(uid, P::MTE, 0));
    const std::string density = ref(uid, P::DENSITY, 0, 0);
    EXPECT_EQ(0u, density.find(study + separator));
    EXPECT_NE(std::string::npos, density.find(str(a().byId(uid).getFullName()), study.size()));
    EXPECT_EQ("cubic", a().orientationLabel(uid, P::DENSITY, 0, 0));
    EXPECT_EQ("cubic, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), note(uid, P::DENSITY, 0, 0));
    EXPECT_EQ(1073.16, a().at(uid, P::DENSITY, 0, 0).getTemperature(1));
  }
}

}  // namespace

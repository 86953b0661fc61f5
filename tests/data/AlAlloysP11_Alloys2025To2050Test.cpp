// Aluminium alloys 2025, 2036, 2043, 2048 and 2050: the records in load
// order, the expansion 2048 shares with 2036, the room-temperature values of
// the aluminium-lithium alloys in ksi and their stress-strain curves from
// those values, and the T851 plate of 2048: moduli in tension and
// compression, strengths after the hold, S-N curves, stress rupture and
// creep strength.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP11_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysP11;
using AlAlloysTest::str;
using AlAlloysTest::valueAt;

TEST(AlAlloysP11, AppendsFiveRecordsInOrder) {
  const AlAlloysTest::Grades& g = records();
  ASSERT_EQ(g.start() + 5, g.end());
  const struct {
    long uid;
    const char* name;
    const char* uns;
    double solidus, liquidus;
    int sets;
  } rows[] = {{A2025, "2025", "A92025", 793.15, 913.15, 12},
              {A2036, "2036", "A92036", 828.15, 923.15, 8},
              {A2043, "2043", "A92043", 0, 0, 15},
              {A2048, "2048", "A92048", 773.15, 913.15, 31},
              {A2050, "2050", "A92050", 0, 0, 22}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].name);
    const Material& m = g.record(i);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_EQ(rows[i].uns, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(rows[i].solidus, m.getTsol());
    EXPECT_EQ(rows[i].liquidus, m.getTliq());
    EXPECT_EQ(rows[i].sets, DataTest::countDataSets(m));
    const std::string version = i == 2 || i == 4 ? "994" : "948";
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    });
  }
  AlAlloysTest::expectDesignations(g.record(0), {{0, "A92025"}, {3, "A2025FD / A2025FH"}});
}

// 2048 carries 2036's expansion and density with notes of its own; 2025's
// and 2036's elastic constants start at 0 K, 2036's modulus breaking at 375 K.
TEST(AlAlloysP11, SharedExpansionAndElasticConstants) {
  using namespace AlAlloysTest;
  const char* notes2048[] = {"same data as Al 2036, calculated from the mean coefficient of thermal expansion",
                             "same data as Al 2036, calculated from the mean coefficient of thermal expansion", nullptr,
                             "same data as Al 2036"};
  const int props[] = {DLL, CTE, RHO, MTE};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(props[i]);
    expectSameCurve(set(A2036, props[i], 0), set(A2048, props[i], 0));
    EXPECT_EQ(notes2048[i] ? notes2048[i] : str(set(A2036, RHO, 0).note), str(set(A2048, props[i], 0).note));
  }
  for (long uid : {A2025, A2036})
    for (int p : {E, G, NU, B}) EXPECT_EQ(0.0, set(uid, p, 0).getTemperature(0)) << uid << "|" << p;
  EXPECT_EQ(375.0, set(A2036, E, 0).getTemperature(1));
  EXPECT_EQ(str(set(A2025, NU, 0).getEquation(0)), str(set(A2036, NU, 0).getEquation(0)));
}

// The room-temperature values of 2043 and 2050: ksi times 6.895, with the
// approximate strain rate; each phase keeps its own orientations.
TEST(AlAlloysP11, AluminiumLithiumValuesInKsi) {
  const struct {
    long uid;
    int property, phase, orientation;
    double value;
  } rows[] = {{A2043, UTS, 0, 0, 199.2655}, {A2043, UTS, 0, 1, 199.2655}, {A2043, YS, 0, 0, 75.845},
              {A2043, YS, 0, 1, 74.466},    {A2043, UTS, 1, 1, 375.7775}, {A2043, EL, 1, 1, 22.4},
              {A2050, UTS, 0, 0, 253.736},  {A2050, YS, 0, 1, 132.384},   {A2050, UTS, 1, 1, 433.006},
              {A2050, EL, 0, 3, 20.1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = set(r.uid, r.property, r.phase, r.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9 * r.value);
    EXPECT_EQ(0.00033, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_TRUE(AlAlloysTest::endsWith(str(d.note), ", approximate strain rate"));
  }
  EXPECT_NE(std::string::npos, str(set(A2043, UTS, 1, 0).note).find("$$1004F$$"));
  EXPECT_NE(std::string::npos, str(set(A2043, YS, 1, 0).note).find("$$1010F$$"));
  EXPECT_EQ(0u, str(set(A2043, EL, 1, 1).note).find("billet transverse direction, T4"));
  EXPECT_EQ("EE(3.3^-4)EE/s, forging, axial", str(DataTest::orientationLabel(records().byId(A2050), UTS, 0, 1)));
  EXPECT_EQ("EE(3.3^-4)EE/s, plate, transverse", str(DataTest::orientationLabel(records().byId(A2050), UTS, 1, 1)));
  EXPECT_EQ(2.71, valueAt(set(A2043, AlAlloysTest::RHO, 0), AlAlloysTest::RHO, 293.15));
}

// The stress-strain curves of the aluminium-lithium alloys start at the
// yield strength of their temper and product and keep the strain rate.
TEST(AlAlloysP11, StressStrainCurvesStartAtTheYield) {
  const struct {
    long uid;
    int phase, orientation;
    double yield;
  } rows[] = {{A2043, 0, 0, 75.845}, {A2043, 1, 0, 235.809}, {A2050, 0, 1, 132.384}, {A2050, 1, 0, 39.8 * 6.895}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(r.uid, SSC, r.phase, r.orientation);
    EXPECT_NEAR(r.yield, valueAt(d, SSC, 0.0), 0.02 * r.yield) << r.uid << "|" << r.phase << "|" << r.orientation;
    EXPECT_EQ(0.00033, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
  }
  EXPECT_EQ(1e10, set(A2025, SSC, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0u, str(set(A2050, SSC, 0, 1).note).find("axial, longitudinal direction"));
}

// 2048 T851 plate: the modulus in compression lies above the one in tension;
// the strain rates of the strengths; smooth and notched S-N curves, the
// notched ones ending in a constant; the rupture curves follow the master
// curve; creep strength falls with the source's test temperatures.
TEST(AlAlloysP11, T851Plate) {
  using AlAlloysTest::E;
  const int segments[2][3] = {{2, 1, 1}, {2, 2, 2}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) EXPECT_EQ(segments[q][o], set(A2048, E, q, o).getNumOfEqu()) << q << "|" << o;
  for (int o = 0; o < 3; ++o)
    for (double T : {293.0, 400.0, 533.0})
      EXPECT_GT(valueAt(set(A2048, E, 1, o), E, T), valueAt(set(A2048, E, 0, o), E, T)) << o << " at " << T;
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(0.000833, set(A2048, UTS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.000833, set(A2048, EL, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(4.17e-05, set(A2048, YS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(4.17e-05, set(A2048, CYS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  const char* constants[] = {"1.10518054E+02", "9.61938401E+01", "8.13414933E+01"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& smooth = set(A2048, AlAlloysTest::FSN, 0, o);
    const BlockOfData& notched = set(A2048, AlAlloysTest::FSN, 1, o);
    AlAlloysTest::expectExtras(smooth, 0.1, 1e10, 1.0);
    AlAlloysTest::expectExtras(notched, 0.1, 1e10, 3.0);
    EXPECT_EQ(constants[o], str(notched.getEquation(2)));
    EXPECT_NEAR(1.0, valueAt(notched, AlAlloysTest::FSN, notched.getTemperature(2)) / std::stod(constants[o]), 1e-6);
    for (double n : {1e3, 1e5, 1e7}) {
      EXPECT_LT(valueAt(notched, AlAlloysTest::FSN, n), valueAt(smooth, AlAlloysTest::FSN, n)) << o << " at " << n;
      if (o > 0) {
        EXPECT_LT(valueAt(smooth, AlAlloysTest::FSN, n),
                  valueAt(set(A2048, AlAlloysTest::FSN, 0, o - 1), AlAlloysTest::FSN, n));
      }
    }
  }
  const BlockOfData& master = set(A2048, SR, 0, 3);
  ElementTest::expectLmp(&master, DataTest::orientation(records().byId(A2048), SR, 0, 3), {24.5, 394, 534, 10});
  for (int o : {1, 2}) {
    const BlockOfData& d = set(A2048, SR, 0, o);
    for (double t : {10.0, 100.0, 1000.0})
      EXPECT_NEAR(1.0, valueAt(d, SR, t) / valueAt(master, SR, d.getRefTemperatureK() * (24.5 + std::log10(t)) / 1000),
                  1e-3);
  }
  EXPECT_GT(set(A2048, CS, 0, 2).getRefTemperatureK(), records().byId(A2048).getTliq());
  for (double t : {10.0, 1000.0})
    for (int o = 0; o + 1 < 3; ++o)
      EXPECT_GT(valueAt(set(A2048, CS, 0, o), CS, t), valueAt(set(A2048, CS, 0, o + 1), CS, t));
  EXPECT_EQ(0.2, set(A2048, CS, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

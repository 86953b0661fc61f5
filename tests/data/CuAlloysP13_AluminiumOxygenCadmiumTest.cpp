// The aluminium-oxygen copper C15760 and the cadmium copper C16200
// (zDefineCuAlloysP13): the separator between them, the tables of counts,
// the temper table in ksi, the resistivity pairs, the thermal curves, and
// C16200's tensile curves and creep at 225 C, the creep-strength curves one
// curve shifted along ln(t) and the isochronous curves through them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C15760 = 9667, C16200 = 763;
const Coppers run(13, 13);

// Creep strains of the creep-strength phases 0 to 6, in per cent.
const double STRAINS[] = {0.5, 1, 1.5, 2, 3, 4, 5};

double creep(int phase, double hours) { return run.value(C16200, DP::CREEP_STRENGTH, phase, 0, hours); }

}  // namespace

TEST(CuAlloysP13, AppendsARecordASeparatorAndARecord) {
  expectAppends({13, 3, 1, C15760}, 64);
  ASSERT_EQ(3, run.end());
  const Material& gap = run.record(1);
  EXPECT_EQ(-1, gap.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING.text(), str(gap.getFullName()));
  EXPECT_EQ("Cu", str(gap.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(gap));
  expectIdentity(run.record(0), C15760, "UNS C15760", "",
                 "bal. Cu, (0.58-0.62) Al, (0.52-0.59) O, 0.01 Fe max, 0.01 Pb max (wt %)");
  expectDesignations(run.record(0), {{0, "C15760"}});
  EXPECT_EQ(1356.15, run.record(0).getTsol());
  const Material& cd = run.record(2);
  expectIdentity(cd, C16200, "UNS C16200", "Copper Cadmium Copper",
                 "bal. Cu, (1-1.2) Cd, 0.02 Fe max, small amount of Ag (wt %)");
  EXPECT_EQ("CuCd1", str(cd.standards[2]));
  EXPECT_EQ("2.1266", str(cd.standards[1]));
  EXPECT_EQ("4700", str(cd.standards[7]));
  EXPECT_EQ(0u, str(cd.standards[4]).find("B173 / B224 / "));
  EXPECT_EQ(1303.15, cd.getTsol());
  EXPECT_EQ(1349.15, cd.getTliq());
}

// C15760: 27 single values and 7 curves; C16200: 6 single values and 26
// curves (7 thermal, 10 tensile, 7 creep strength, 2 isochronous).
TEST(CuAlloysP13, TableOfCounts) {
  EXPECT_EQ(27, countSets(run.byId(C15760)).singles);
  EXPECT_EQ(7, countSets(run.byId(C15760)).curves);
  EXPECT_EQ(6, countSets(run.byId(C16200)).singles);
  EXPECT_EQ(26, countSets(run.byId(C16200)).curves);
  std::map<int, int> perProperty;
  DataTest::forEachDataSet(run.byId(C16200), [&](int p, int, int, const BlockOfData& d) {
    if (!d.isSinglePointData()) ++perProperty[p];
  });
  EXPECT_EQ((std::map<int, int>{{DP::DL_L, 1}, {DP::CTE, 1}, {DP::DENSITY, 1}, {DP::MTE, 1}, {DP::SPECIFIC_HEAT, 1},
                                {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 1},
                                {DP::ULTIMATE_TENSILE_STRENGTH, 4}, {DP::YIELD_STRENGTH, 2}, {DP::PERCENT_ELONGATION, 4},
                                {DP::CREEP_STRENGTH, 7}, {DP::ISOCHRONOUS_CREEP, 2}}),
            perProperty);
  int temper = 0;
  DataTest::forEachDataSet(run.byId(C15760), [&](int, int, int o, const BlockOfData& d) {
    if (o >= 0) {
      ++temper;
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
    }
  });
  EXPECT_EQ(24, temper);
}

// Strengths in ksi times 6.895; equal ksi figures store equal products; the
// as-extruded rod keeps the handbook's yield above its tensile strength.
TEST(CuAlloysP13, TemperTableOfC15760) {
  EXPECT_DOUBLE_EQ(85 * 6.895, run.rt(C15760, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(run.rt(C15760, DP::YIELD_STRENGTH, 1, 0), run.rt(C15760, DP::YIELD_STRENGTH, 4, 0));
  EXPECT_EQ(run.rt(C15760, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0), run.rt(C15760, DP::ULTIMATE_TENSILE_STRENGTH, 3, 2));
  EXPECT_GT(run.rt(C15760, DP::YIELD_STRENGTH, 3, 0), run.rt(C15760, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0));
  const int products[] = {1, 1, 1, 3, 2};
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < products[q]; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const std::string note = str(run.at(C15760, DP::ULTIMATE_TENSILE_STRENGTH, q, o).note);
      EXPECT_EQ(note + ", 0.2% offset", str(run.at(C15760, DP::YIELD_STRENGTH, q, o).note));
      EXPECT_EQ(note + ", in LL(2 inch)LL", str(run.at(C15760, DP::PERCENT_ELONGATION, q, o).note));
      // the cold-worked rows name the reduction first, their labels last
      const std::string label = run.orientationLabel(C15760, DP::YIELD_STRENGTH, q, o);
      const std::string head = q == 4 ? label.substr(label.rfind(", ") + 2) : run.phaseLabel(C15760, DP::YIELD_STRENGTH, q);
      EXPECT_EQ(0u, note.find(head)) << note;
      const double ksi = run.rt(C15760, DP::ULTIMATE_TENSILE_STRENGTH, q, o) / 6.895;
      EXPECT_DOUBLE_EQ(std::round(ksi) * 6.895, run.rt(C15760, DP::ULTIMATE_TENSILE_STRENGTH, q, o));
    }
  EXPECT_EQ(nullptr, run.find(C15760, DP::YIELD_STRENGTH, 3, 3));
}

TEST(CuAlloysP13, ResistivityPairsAndElasticConstants) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{C15760, 2.21e-8}, {C16200, 1.92e-8}};
  for (const auto& r : rows) {
    expectTwin(run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(r.rho, run.rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(120, run.rt(r.uid, DP::ELASTIC_MODULUS, 0));
  }
  EXPECT_EQ(nullptr, run.find(C15760, DP::SHEAR_MODULUS, 0));
  const double E = run.rt(C16200, DP::ELASTIC_MODULUS, 0), G = run.rt(C16200, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C16200, DP::POISSONS_RATIO, 0), 1e-4);
  EXPECT_NEAR(E * G / (3 * (3 * G - E)), run.rt(C16200, DP::BULK_MODULUS, 0), 1e-9);
}

// C15760 shares the aluminium-oxygen coppers' expansion; C16200's mean
// coefficient and CTE follow its quoted dL/L; both densities follow dL/L.
TEST(CuAlloysP13, ThermalCurves) {
  const Coppers earlier(12, 12);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::SPECIFIC_HEAT})
    expectSameSet(earlier.at(9665, p, 0), run.at(C15760, p, 0), p);
  const struct {
    long uid;
    double rho;
  } rows[] = {{C15760, 8.81}, {C16200, 8.89}};
  for (const auto& r : rows)
    for (double T = 300; T <= 573; T += 27) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << T);
      const double e = run.value(r.uid, DP::DL_L, 0, -1, T);
      EXPECT_NEAR(run.value(r.uid, DP::MTE, 0, -1, T) * (T - 293), e, 2e-9);
      EXPECT_NEAR(run.value(r.uid, DP::CTE, 0, -1, T),
                  run.value(r.uid, DP::DL_L, 0, -1, T + 0.5) - run.value(r.uid, DP::DL_L, 0, -1, T - 0.5), 1e-10);
      EXPECT_NEAR(r.rho / std::pow(1 + e, 3), run.value(r.uid, DP::DENSITY, 0, -1, T), 2e-5);
      if (T > 373.16) continue;
      const double k = run.value(r.uid, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
      const double cp = run.value(r.uid, DP::SPECIFIC_HEAT, 0, -1, T);
      EXPECT_NEAR(k / (4.184 * cp * run.value(r.uid, DP::DENSITY, 0, -1, T)),
                  run.value(r.uid, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 0.0008);
    }
  // the cadmium copper's quoted conductivity rises with temperature
  EXPECT_LT(run.value(C16200, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), run.value(C16200, DP::THERMAL_CONDUCTIVITY, 0, -1, 373));
}

// Short-time tensile curves: the batch's composition on every set, yield
// under tensile strength, the 37% rod softening past recrystallisation; the
// two segments meet at 573 K.
TEST(CuAlloysP13, TensileCurvesOfCadmiumCopper) {
  DataTest::forEachDataSet(run.byId(C16200), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::ULTIMATE_TENSILE_STRENGTH && p != DP::YIELD_STRENGTH && p != DP::PERCENT_ELONGATION) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ("bal. Cu, (0.7-1.3) Cd (wt %)", str(d.getComposition()));
    const std::string ending = ", data for cadmium copper with a range in Cd concentration of 0.7 wt% to 1.3 wt%, short time at temperature";
    const std::string note = str(d.note);
    EXPECT_EQ(ending, note.substr(note.size() - std::min(note.size(), ending.size())));
    EXPECT_EQ(0, d.getRefTemperatureK());
    for (double T = d.getTemperature(0); T <= d.getTemperature(d.getNumOfEqu()); T += 10)
      EXPECT_GT(valueAt(d, p, T), 0) << T;
  });
  for (double T = 293; T <= 623; T += 10) {
    for (int o : {1, 2})
      EXPECT_LT(run.value(C16200, DP::YIELD_STRENGTH, 1, o, T), run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, o, T)) << T;
    EXPECT_GT(run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T), run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, std::fmin(T, 673))) << T;
  }
  // more cold work is stronger at room temperature and softens sooner
  for (int o : {0, 1})
    EXPECT_LT(run.rt(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, o), run.rt(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, o + 1)) << o;
  EXPECT_GT(run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, 573), run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 2, 573));
  for (double T = 293; T < 973; T += 20)
    EXPECT_GT(run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T), run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T + 20)) << T;
  EXPECT_NEAR(run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, 572.9999), run.value(C16200, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, 573.0001), 0.01);
  EXPECT_GT(run.value(C16200, DP::PERCENT_ELONGATION, 1, 0, 873), 2 * run.value(C16200, DP::PERCENT_ELONGATION, 1, 0, 293));
}

// Creep strength at 225 C: the creep strain is each set's extra value, the
// curves are one curve shifted along ln(t), falling from about 140 MPa at
// the start of their ranges to 55 MPa at the end; more strain, more stress.
TEST(CuAlloysP13, CreepStrengthCurves) {
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run.at(C16200, DP::CREEP_STRENGTH, q, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(225), d.getRefTemperatureK());
    expectExtras(d, STRAINS[q], 1e10, 1.0);
    EXPECT_EQ(7, d.getEquationType());
    const double t0 = d.getTemperature(0), t1 = d.getTemperature(1);
    EXPECT_NEAR(139.5, creep(q, t0), 2);
    EXPECT_NEAR(55, creep(q, t1), 1);
    for (double t = t0; t * 1.2 <= t1; t *= 1.2) EXPECT_GT(creep(q, t), creep(q, t * 1.2)) << t;
    const double shift = STRAINS[q] / 0.5;
    for (double t = 4000; t <= 31000; t *= 1.5) EXPECT_NEAR(creep(0, t), creep(q, t * shift), 0.05) << t;
    const std::string label = run.phaseLabel(C16200, DP::CREEP_STRENGTH, q);
    EXPECT_EQ("creep strain, cold worked", label.substr(label.find("% ") + 2));
  }
  for (double t = 40000; t <= 46000; t += 2000)
    for (int q = 0; q < 6; ++q) EXPECT_LT(creep(q, t), creep(q + 1, t)) << q << " at " << t;
}

// The isochronous curves pass through the creep-strength curves at their
// time: 30,000 h at 0.5%, 1%, 1.5% and 3%; 100,000 h at 1.5%, 2%, 3% and 5%.
TEST(CuAlloysP13, IsochronousCurvesMeetTheCreepStrengthCurves) {
  const struct {
    int orientation;
    double hours;
    const char* label;
    int phases[4];
  } rows[] = {{0, 30000, "30,000 h", {0, 1, 2, 4}}, {1, 100000, "100,000 h", {2, 3, 4, 6}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    const BlockOfData& d = run.at(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation);
    expectExtras(d, r.hours, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(225), d.getRefTemperatureK());
    EXPECT_EQ(r.label, run.orientationLabel(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation));
    EXPECT_NE(std::string::npos, str(d.note).find(std::string("data for ") + r.label + ", creep strain"));
    EXPECT_EQ(0, run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation, 0));
    for (int k = 0; k < 4; ++k) {
      const double strain = d.getTemperature(k + 1);
      EXPECT_DOUBLE_EQ(STRAINS[r.phases[k]] / 100, strain);
      EXPECT_NEAR(creep(r.phases[k], r.hours), run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation, strain), 0.01) << k;
    }
    for (double e = 0.0005; e < d.getTemperature(4); e += 0.0005)
      EXPECT_LT(run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation, e),
                run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, r.orientation, e + 0.0005)) << e;
  }
  EXPECT_NE(std::string::npos, str(run.at(C16200, DP::ISOCHRONOUS_CREEP, 0, 0).note).find("EE(5^-3)EE"));
  EXPECT_NE(std::string::npos, str(run.at(C16200, DP::ISOCHRONOUS_CREEP, 0, 1).note).find("EE(1.5^-2)EE"));
  EXPECT_NEAR(87.39, run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, 0, 0.01), 0.01);
  EXPECT_NEAR(100.88, run.value(C16200, DP::ISOCHRONOUS_CREEP, 0, 1, 0.05), 0.01);
}

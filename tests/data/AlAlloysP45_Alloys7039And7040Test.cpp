// Alloys 7039 and 7040 of one class: identity, 7039's expansion, thermal
// conductivity, resistivity and thermopower, strengths after holds, true
// stress-strain and S-N curves, stress rupture and creep of T6151 plate,
// and 7040's plate values by thickness and direction.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesThermoelectrics.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SN = DefinePropNames::FATIGUE_S_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, SB = DefinePropNames::SEEBECK_COEFF;

/// The class's records, loaded on their own at index 1060.
const Grades& p45() {
  static const Grades g(45, 45, 1060, 2);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p45().at(uid, property, phase, orientation);
}

std::string maximumStress() {
  return str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
}

}  // namespace

// 7039 and then 7040, without a separator: designations, solidus and
// liquidus (7039 only), the properties and the numbers of curves and
// single values; 7039's thermopower alone carries version 994.
TEST(AlAlloysP45, TheRecords) {
  const Grades& g = p45();
  ASSERT_EQ(g.start() + 2, g.end());
  const RecordCounts rows[] = {
      {82, "7039", "", 58, 0, 755.15, 911.15, {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 19, 22, 24, 27, 30, 48}},
      {3015, "7040", "", 59, 57, 0, 0, {3, 5, 13, 24, 29}}};
  for (int i = 0; i < 2; ++i) {
    expectRecordCounts(g.record(i), rows[i], [](int p, int) { return std::string(p == SB ? "994" : "948"); });
    EXPECT_EQ("", str(g.record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  }
}

// 7039's expansion from 0 K to 700 K without a coefficient: dL/L zero at its
// reference temperature of 293 K, the mean coefficient dL/L over
// (T - 293 K) and the density 2.74 g/cm3 over (1 + dL/L)^3, all of one
// source; the expansion's note is the mean coefficient's with the
// calculation added.
TEST(AlAlloysP45, ExpansionOf7039) {
  const BlockOfData &dll = at(82, DLL, 0), &mte = at(82, MTE, 0), &rho = at(82, RHO, 0);
  EXPECT_EQ(nullptr, DataTest::dataSet(p45().byId(82), CTE, 0, -1));
  EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_EQ(20.0, d->getTemperature(1));
    EXPECT_EQ(700.0, lastBreakpoint(*d));
    expectPiecesJoin(*d, d == &dll ? DLL : d == &mte ? MTE : RHO, 1e-6);
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  expectExpansionRelations(dll, nullptr, mte, rho, 2.74, 700);
}

// 7039's resistivity and conductivity of the T61 temper (orientation 1,
// written first) and the O temper (orientation 0): the same pieces under
// both properties, the conductivity's note the resistivity's with the
// reciprocal named; the T61 thermal conductivity follows the
// Wiedemann-Franz law on that resistivity within 7%, and the thermopower
// is negative, of n-type carriers, and grows in size with temperature.
TEST(AlAlloysP45, ElectricalAndThermalDataOf7039) {
  const Material& m = p45().byId(82);
  const char* labels[] = {"O temper", "T61 temper"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &r = at(82, RES, 0, o), &s = at(82, SIG, 0, o);
    expectSameCurve(r, s);
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, RES, 0, o)));
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, SIG, 0, o)));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(SIG, r.getNote())), str(s.getNote()));
    EXPECT_EQ(str(r.getReference()), str(s.getReference()));
    EXPECT_EQ(4.0, r.getTemperature(0));
    EXPECT_EQ(19.7, r.getTemperature(1));
    EXPECT_EQ(293.16, lastBreakpoint(r));
  }
  EXPECT_LT(valueAt(at(82, RES, 0, 1), RES, 10), valueAt(at(82, RES, 0, 0), RES, 10));
  const BlockOfData &k = at(82, K, 0, 0), &sb = at(82, SB, 0, 0), &res = at(82, RES, 0, 1);
  EXPECT_EQ("T61 temper", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ("T61 temper", str(DataTest::orientationLabel(m, SB, 0, 0)));
  EXPECT_EQ(str(k.getReference()), str(sb.getReference()));
  expectPiecesJoin(k, K, 1e-6);
  for (double t = 6; t <= 293; t += 5) {
    const double wf = 2.443e-8 * t / valueAt(res, RES, t) / 100;
    EXPECT_NEAR(wf, valueAt(k, K, t), 0.07 * wf) << t;
  }
  EXPECT_TRUE(endsWith(str(sb.getNote()), ", " + str(ReferencesThermoelectrics::N_TYPE_CARRIERS)));
  EXPECT_EQ(6.0, sb.getTemperature(0));
  EXPECT_EQ(293.15, lastBreakpoint(sb));
  EXPECT_EQ(5, sb.getNumOfEqu());
  expectPiecesJoin(sb, SB, 1e-6);
  double last = valueAt(sb, SB, 18);
  for (double t = 20; t <= 293; t += 5) {
    const double v = valueAt(sb, SB, t);
    EXPECT_LT(v, last) << t;
    last = v;
  }
  EXPECT_NEAR(-1.7, last, 0.2);
}

// 7039's elastic constants are 7005's with the modulus estimated from
// similar alloys: the shear and bulk modulus E / (2 (1 + v)) and
// E / (3 (1 - 2 v)), each source ending in the six articles.
TEST(AlAlloysP45, ElasticConstantsOf7039) {
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ("room temperature value estimated from similar alloys and " + six, str(at(82, E, 0).getReference()));
  for (int p : {G, NU, B}) {
    EXPECT_TRUE(endsWith(str(at(82, p, 0).getReference()), six.substr(six.find("|||")))) << p;
  }
  expectShearAndBulkFromModulus(p45().byId(82));
}

// 7039's strengths: the T63 and T6351 plates after holds of 10 h to
// 10,000 h (orientations 0 to 3, written 1, 3, 2, 0) from 4 K to 205 C and
// the T61 and T6151 sheet and plate to 25 C; the tensile curves open with a
// constant piece to 20 K, the yield notes add the offset, the yield lies
// below the tensile strength and the longer hold is weaker at 150 C.
TEST(AlAlloysP45, StrengthsOf7039) {
  const Material& m = p45().byId(82);
  const char* holds[] = {"10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  EXPECT_EQ(4, orientations(m, UTS, 1));
  EXPECT_EQ(4, orientations(m, YS, 1));
  EXPECT_EQ(1, orientations(m, UTS, 0));
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, UTS, 1, o)));
    EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, YS, 1, o)));
  }
  const struct {
    int phase, orientation;
    double last;
  } sets[] = {{1, 0, 478.16}, {1, 1, 478.16}, {1, 2, 478.16}, {1, 3, 478.16}, {0, 0, 298.16}};
  for (const auto& s : sets) {
    SCOPED_TRACE(std::to_string(s.phase) + "|" + std::to_string(s.orientation));
    const BlockOfData &u = at(82, UTS, s.phase, s.orientation), &y = at(82, YS, s.phase, s.orientation);
    EXPECT_EQ(str(u.getNote()) + ", 0.2% offset", str(y.getNote()));
    EXPECT_EQ(str(u.getReference()), str(y.getReference()));
    EXPECT_EQ(4.0, u.getTemperature(0));
    EXPECT_EQ(4.0, y.getTemperature(0));
    EXPECT_EQ(20.0, u.getTemperature(1));
    EXPECT_EQ(s.last, lastBreakpoint(u));
    EXPECT_EQ(s.last, lastBreakpoint(y));
    EXPECT_EQ(valueAt(u, UTS, 4), valueAt(u, UTS, 20));
    expectPiecesJoin(u, UTS, 0.01);
    expectPiecesJoin(y, YS, 0.01);
    for (int k = 0; k <= 40; ++k) {
      const double t = 4 + (s.last - 4) * k / 40;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << t;
    }
  }
  for (int p : {UTS, YS}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_GT(valueAt(at(82, p, 1, o), p, 423), valueAt(at(82, p, 1, o + 1), p, 423)) << p << "|" << o;
    }
  }
}

// 7039's T6 sheet in tension along (orientations 0 to 3) and across (4 to
// 7) the rolling direction at 20 C, -110 F, -320 F (77.6 K) and 20.4 K:
// strain rate not given, one source, notes naming the direction; each
// curve rises, and the colder the test the higher its start and its end.
TEST(AlAlloysP45, StressStrainOf7039) {
  const Material& m = p45().byId(82);
  const double kelvin[] = {C(20), F(-110), 77.6, 20.4};
  const std::string tail = " direction, " + str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  EXPECT_EQ(8, orientations(m, TSS, 0));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(82, TSS, 0, o);
    const std::string dir = o < 4 ? "longitudinal" : "transverse";
    EXPECT_EQ(kelvin[o % 4], d.getRefTemperatureK());
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, TSS, 0, o)),
                         str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR) + ", " + dir));
    EXPECT_TRUE(endsWith(str(d.getNote()), dir + tail));
    EXPECT_EQ(str(at(82, TSS, 0, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(1e10, extraOf(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    const double end = lastBreakpoint(d);
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(valueAt(d, TSS, end * k / 20), valueAt(d, TSS, end * (k - 1) / 20)) << k;
    }
    if (o % 4 > 0) {
      const BlockOfData& warmer = at(82, TSS, 0, o - 1);
      EXPECT_GT(valueAt(d, TSS, 0), valueAt(warmer, TSS, 0));
      EXPECT_GT(valueAt(d, TSS, end), valueAt(warmer, TSS, lastBreakpoint(warmer)));
    }
  }
}

// 7039's S-N curves: five phases (smooth, notched and welded sheet, smooth
// and notched plate) with their R ratio, Kt, test temperature, range and
// pieces; labels and notes end with the maximum-stress kind, the sheet of
// one source and the plate of another; the notched curves lie below the
// smooth ones and the welds below the sheet at the same temperature.
TEST(AlAlloysP45, FatigueOf7039) {
  const Material& m = p45().byId(82);
  const struct {
    int phase, orientation;
    double R, Kt, T, first, last;
    int pieces;
  } rows[] = {
      {0, 0, -1, 1, C(20), 800, 4e6, 1},      {0, 1, -1, 1, F(-110), 400, 1e6, 1},
      {0, 2, -1, 1, 77.6, 2000, 1e6, 1},      {0, 3, 0.01, 1, C(20), 600, 2e6, 1},
      {0, 4, 0.01, 1, F(-110), 2000, 2e6, 1}, {0, 5, 0.01, 1, 77.6, 400, 2e6, 1},
      {1, 0, -1, 3.5, C(20), 2000, 2e6, 1},   {1, 1, -1, 3.5, F(-110), 400, 4e6, 1},
      {1, 2, -1, 3.5, 77.6, 600, 1e6, 1},     {1, 3, -1, 8.0, C(20), 800, 2e6, 1},
      {1, 4, -1, 8.0, F(-110), 400, 2e6, 1},  {1, 5, -1, 8.0, 77.6, 1000, 2e6, 1},
      {2, 0, -1, 1, C(20), 2000, 2e6, 1},     {2, 1, -1, 1, F(-110), 600, 2e6, 1},
      {2, 2, -1, 1, 77.6, 600, 2e6, 1},       {3, 0, 0.1, 1, 77.6, 1000, 1e7, 3},
      {3, 1, 0.1, 1, C(20), 1000, 1e7, 3},    {3, 2, 0.1, 1, F(300), 1000, 1e7, 3},
      {4, 0, 0.1, 3.0, 77.6, 1000, 1e7, 2},   {4, 1, 0.1, 3.0, C(20), 1000, 1e7, 2},
      {4, 2, 0.1, 3.0, F(300), 1000, 1e7, 2},
  };
  const int perPhase[] = {6, 6, 3, 3, 3};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(perPhase[q], orientations(m, SN, q)) << q;
  }
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.phase) + "|" + std::to_string(r.orientation));
    const BlockOfData& d = at(82, SN, r.phase, r.orientation);
    ++n;
    EXPECT_EQ(r.R, extraOf(d));
    EXPECT_EQ(r.Kt, d.KtForFatigue);
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(r.T, d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(r.first, d.getTemperature(0));
    EXPECT_EQ(r.last, lastBreakpoint(d));
    EXPECT_EQ(r.pieces, d.getNumOfEqu());
    EXPECT_TRUE(endsWith(str(d.getNote()), maximumStress()));
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, SN, r.phase, r.orientation)), maximumStress()));
    EXPECT_EQ(str(at(82, SN, r.phase < 3 ? 0 : 3, 0).getReference()), str(d.getReference()));
    expectPiecesJoin(d, SN, 1e-6);
  }
  EXPECT_EQ(21, n);
  EXPECT_NE(str(at(82, SN, 0, 0).getReference()), str(at(82, SN, 3, 0).getReference()));
  // notched below smooth (same temperature and R), welds below the sheet
  const int pairs[][4] = {{1, 0, 0, 0}, {1, 1, 0, 1}, {1, 2, 0, 2}, {1, 3, 1, 0}, {1, 4, 1, 1}, {1, 5, 1, 2},
                          {2, 0, 0, 0}, {2, 1, 0, 1}, {2, 2, 0, 2}, {4, 0, 3, 0}, {4, 1, 3, 1}, {4, 2, 3, 2}};
  for (const auto& p : pairs) {
    const BlockOfData &lower = at(82, SN, p[0], p[1]), &upper = at(82, SN, p[2], p[3]);
    const double lo = std::fmax(lower.getTemperature(0), upper.getTemperature(0)),
                 hi = std::fmin(lastBreakpoint(lower), lastBreakpoint(upper));
    for (int k = 0; k <= 10; ++k) {
      const double n = lo * std::pow(hi / lo, k / 10.0);
      EXPECT_LT(valueAt(lower, SN, n), valueAt(upper, SN, n)) << p[0] << "|" << p[1] << " at " << n;
    }
  }
}

// 7039's T6151 plate: stress rupture and creep strength at 0.5% plastic
// strain at 300 F and 500 F in ln-ln form from 10 h to 1000 h, and their
// master curves (C 20 and 25, 421 K to 534 K around both test
// temperatures, 5%), which the tested curves lie near.
TEST(AlAlloysP45, RuptureAndCreepOf7039) {
  const Material& m = p45().byId(82);
  const double kelvin[] = {F(300), F(500)};
  const struct {
    int property;
    double C, x0, x1, slack;
  } rows[] = {{SR, 20.0, 8.86, 12.26, 0.06}, {CS, 25.0, 10.98, 14.93, 0.10}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& master = at(82, r.property, 0, 2);
    EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(m, r.property, 0, 2)));
    EXPECT_EQ(r.C, master.getLMP_Constant());
    EXPECT_EQ(421, master.getLMP_MinT());
    EXPECT_EQ(534, master.getLMP_MaxT());
    EXPECT_EQ(5, master.getLMP_info().percentSpread);
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(r.x0, master.getTemperature(0));
    EXPECT_EQ(r.x1, lastBreakpoint(master));
    EXPECT_EQ(r.property == CS ? 0.5 : 1e10, extraOf(master));
    EXPECT_LT(master.getLMP_MinT(), kelvin[0]);
    EXPECT_GT(master.getLMP_MaxT(), kelvin[1]);
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(82, r.property, 0, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(10.0, d.getTemperature(0));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      EXPECT_EQ(str(master.getNote()), str(d.getNote()));
      EXPECT_EQ(r.property == CS ? 0.5 : 1e10, extraOf(d));
      EXPECT_GT(valueAt(d, r.property, 10), valueAt(d, r.property, 1000));
      for (double h : {10.0, 100.0, 1000.0}) {
        const double v = valueAt(d, r.property, h),
                     x = LarsonMillerCheck::parameter(kelvin[o], master.getLMP_Constant(), h);
        EXPECT_NEAR(v, valueAt(master, r.property, x), r.slack * v) << o << " at " << h;
      }
    }
  }
  // the creep strength lies below the rupture strength
  for (int o = 0; o < 2; ++o) {
    EXPECT_LT(valueAt(at(82, CS, 0, o), CS, 100), valueAt(at(82, SR, 0, o), SR, 100)) << o;
  }
}

// 7040: tensile and yield strength and elongation of six plate thicknesses
// (phases 1 to 6) in three directions, each note the phase and orientation
// labels joined; the moduli in tension and compression; the density
// without note or source; and the two strength curves of 3 inch to 9 inch
// plate, phase level, their note their phase label.
TEST(AlAlloysP45, PlateValuesOf7040) {
  const Material& m = p45().byId(3015);
  const char* dirs[] = {"longitudinal", "long transverse", "short transverse"};
  for (int p : {UTS, YS, EL}) {
    for (int q = 1; q <= 6; ++q) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q));
      const std::string phase = str(DataTest::phaseLabel(m, p, q));
      EXPECT_EQ(0u, phase.find("T7451 temper, LL("));
      EXPECT_TRUE(endsWith(phase, ")LL thick plate"));
      EXPECT_EQ(3, orientations(m, p, q));
      for (int o = 0; o < 3; ++o) {
        const BlockOfData& d = at(3015, p, q, o);
        EXPECT_TRUE(d.isSinglePointData());
        EXPECT_EQ(dirs[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(phase + ", " + dirs[o], str(d.note));
        EXPECT_EQ(str(at(3015, UTS, 0).getReference()), str(d.getReference()));
      }
      // the yield lies below the tensile strength in every direction
      if (p == YS) {
        for (int o = 0; o < 3; ++o) {
          EXPECT_LT(valueAt(at(3015, YS, q, o), YS, 293.15), valueAt(at(3015, UTS, q, o), UTS, 293.15)) << o;
        }
      }
    }
  }
  // the one thickness whose short-transverse elongation exceeds the long-transverse one
  EXPECT_EQ(7.6, valueAt(at(3015, EL, 5, 1), EL, 293.15));
  EXPECT_EQ(7.8, valueAt(at(3015, EL, 5, 2), EL, 293.15));
  const BlockOfData &tension = at(3015, E, 0, 0), &compression = at(3015, E, 0, 1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), str(DataTest::orientationLabel(m, E, 0, 0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), str(DataTest::orientationLabel(m, E, 0, 1)));
  EXPECT_EQ(0u, str(tension.getNote()).find(str(ConstantsForEstimatedFrom::IN_TENSION)));
  EXPECT_TRUE(endsWith(str(compression.note), str(ConstantsForEstimatedFrom::IN_COMPRESSION)));
  EXPECT_LT(valueAt(tension, E, 293.15), valueAt(compression, E, 293.15));
  const BlockOfData& rho = at(3015, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ(2.74, valueAt(rho, RHO, 293.15));
  for (int p : {UTS, YS}) {
    const BlockOfData& d = at(3015, p, 0);
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ(str(DataTest::phaseLabel(m, p, 0)), str(d.getNote()));
    EXPECT_EQ(219.0, d.getTemperature(0));
    EXPECT_EQ(422.0, lastBreakpoint(d));
  }
  for (double t = 219; t <= 422; t += 10) {
    EXPECT_LT(valueAt(at(3015, YS, 0), YS, t), valueAt(at(3015, UTS, 0), UTS, t)) << t;
  }
}

// Alloys 7249 and 7A85 of one class after its separator: identity and
// data-set counts, the room-temperature values of 7249's extrusions by
// diameter and direction, its specific heat and forging curves, and 7A85's
// thermal data, hot compression grid and S-N curves in air and salt
// solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr long A7249 = 90, A7A85 = 3142;

/// The class's three records, loaded on their own at index 1140.
const Grades& p54() {
  static const Grades g(54, 54, 1140, 3);
  return g;
}
const Material& alloy7249() { return p54().record(1); }
const Material& alloy7A85() { return p54().record(2); }
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p54().at(uid, property, phase, orientation);
}

}  // namespace

// A separator, then 7249 with its two designations, 34 single values and 4
// curves, then 7A85 with 29 curves and no single value; neither has other
// names, solidus or liquidus.
TEST(AlAlloysP54, TheRecords) {
  const Grades& g = p54();
  ASSERT_EQ(g.start() + 3, g.end());
  expectSeparator(g.record(0));
  const Material &a = alloy7249(), &b = alloy7A85();
  EXPECT_EQ(A7249, a.getUniqueID());
  EXPECT_EQ("7249", str(a.getFullName()));
  EXPECT_EQ("A97249", str(a.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("AlZn8MgCu", str(a.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ(0u, str(a.getComposition()).find("bal. Al, (7.5-8.2) Zn, "));
  EXPECT_EQ(A7A85, b.getUniqueID());
  EXPECT_EQ("7A85", str(b.getFullName()));
  EXPECT_EQ("", str(b.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("bal. Al, 8.7 Zn, 2.7 Mg, 2.3 Cu, 0.15 Zr (wt %)", str(b.getComposition()));
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ("Al", str(m->getElementFamily()));
    EXPECT_EQ("", str(m->getOtherNames()));
    EXPECT_EQ(0.0, m->getTsol());
    EXPECT_EQ(0.0, m->getTliq());
  }
  // clang-format off
  const PropertySets rows7249[] = {{UTS, 7}, {YS, 7}, {EL, 7}, {CYS, 4}, {E, 8}, {RHO, 1}, {CP, 1}, {TSS, 3}};
  const PropertySets rows7A85[] = {{DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, 1}, {CP, 1}, {K, 1}, {DIF, 1},
                                   {CSS, 20}, {FSN, 2}};
  // clang-format on
  EXPECT_EQ(38, expectSetsPerProperty(a, rows7249));
  EXPECT_EQ(29, expectSetsPerProperty(b, rows7A85));
  int singles = 0;
  DataTest::forEachDataSet(a, [&](int p, int, int, const BlockOfData& d) {
    singles += d.isSinglePointData();
    EXPECT_EQ(p != CP && p != TSS, d.isSinglePointData()) << p;
  });
  EXPECT_EQ(34, singles);
  DataTest::forEachDataSet(b, [](int p, int, int, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(p == FSN ? "978" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ("90|24|0|-1", str(at(A7249, RHO, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3142|6|0|1", str(at(A7A85, FSN, 0, 1).getDatasetUniqueIdentifierStr()));
}

// The values of T76511 extrusions: phases by diameter, whose names belong
// to each property (phase 0 of the strengths and elongation is the thinnest
// diameter, of compressive yield and modulus the 0.75 inch one), the
// thinnest only along the extrusion; each note the temper, diameter and
// direction of its labels (the modulus's with tension or compression
// first); one source for all; yield below tensile strength; the density
// without note or source.
TEST(AlAlloysP54, RoomTemperatureValuesOf7249) {
  const Material& m = alloy7249();
  const std::string ref = str(at(A7249, UTS, 0, 0).getReference());
  EXPECT_NE("", ref);
  const struct {
    int property, firstDiameter, phases, directions;
  } grid[] = {{UTS, 0, 4, 2}, {YS, 0, 4, 2}, {EL, 0, 4, 2}, {CYS, 2, 2, 2}, {E, 2, 2, 4}};
  for (const auto& g : grid) {
    EXPECT_EQ(nullptr, DataTest::phase(m, g.property, g.phases)) << g.property;
    for (int q = 0; q < g.phases; ++q) {
      const std::string phase = str(DataTest::phaseLabel(m, g.property, q));
      EXPECT_EQ(str(DataTest::phaseLabel(m, UTS, g.firstDiameter + q)), phase) << g.property << "|" << q;
      const int directions = g.firstDiameter + q == 0 ? 1 : g.directions;
      EXPECT_EQ(directions, orientations(m, g.property, q)) << g.property << "|" << q;
      for (int o = 0; o < directions; ++o) {
        SCOPED_TRACE(std::to_string(g.property) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(A7249, g.property, q, o);
        const std::string label = str(DataTest::orientationLabel(m, g.property, q, o));
        EXPECT_EQ(o % 2 ? "long transverse" : "longitudinal", label.substr(0, label.find(',')));
        if (g.property == E) {
          const std::string how =
              str(o < 2 ? ConstantsForEstimatedFrom::IN_TENSION : ConstantsForEstimatedFrom::IN_COMPRESSION);
          EXPECT_TRUE(endsWith(label, ", " + how));
          EXPECT_EQ(how + ", " + phase + ", " + label.substr(0, label.find(',')), str(d.note));
        } else {
          EXPECT_EQ(phase + ", " + label, str(d.note));
        }
        EXPECT_EQ(ref, str(d.getReference()));
        if (g.property == YS) {
          EXPECT_LT(valueAt(d, YS, 293.15), valueAt(at(A7249, UTS, q, o), UTS, 293.15));
        }
      }
    }
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, UTS, 0, 1));
  EXPECT_EQ(597, valueAt(at(A7249, UTS, 1, 1), UTS, 293.15));
  EXPECT_EQ(72, valueAt(at(A7249, E, 1, 2), E, 293.15));
  const BlockOfData& rho = at(A7249, RHO, 0);
  EXPECT_EQ(2.8, valueAt(rho, RHO, 293.15));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// The specific heat of the T76511 temper from 22 K to 304 K in three pieces
// that meet at 79 K and 257 K, rising with temperature; the hand forgings'
// true stress-strain curves at 20 C, the short-transverse one written after
// the other two, which share one text, each converted from the engineering
// curve as its note says.
TEST(AlAlloysP54, SpecificHeatAndForgingsOf7249) {
  const Material& m = alloy7249();
  const BlockOfData& cp = at(A7249, CP, 0, 0);
  EXPECT_EQ("T76511 temper", str(DataTest::orientationLabel(m, CP, 0, 0)));
  EXPECT_EQ(0.0, cp.getRefTemperatureK());
  EXPECT_EQ(22.0, cp.getTemperature(0));
  EXPECT_EQ(304.0, lastBreakpoint(cp));
  expectPiecesJoin(cp, CP, 1e-7);
  EXPECT_NEAR(0.081662, valueAt(cp, CP, 79), 1e-6);
  EXPECT_NEAR(0.196946, valueAt(cp, CP, 257), 1e-6);
  EXPECT_NEAR(0.20413, valueAt(cp, CP, 304), 1e-5);
  for (double t = 22; t < 304; t += 4) {
    EXPECT_LT(valueAt(cp, CP, t), valueAt(cp, CP, t + 4)) << t;
  }
  const char* directions[] = {"short transverse", "longitudinal", "long transverse"};
  const double first[] = {447.4588, 471.1997, 471.1997}, last[] = {549.63, 558.00, 558.00};
  EXPECT_EQ("T7452 temper", str(DataTest::phaseLabel(m, TSS, 0)));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(A7249, TSS, 0, o);
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, TSS, 0, o)),
                         str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR) + ", " + directions[o]));
    EXPECT_TRUE(endsWith(str(d.getNote()), std::string(directions[o]) + " direction, " +
                                               str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
    EXPECT_TRUE(endsWith(str(d.getReference()), ", p3-433"));
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, extraOf(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.06, lastBreakpoint(d));
    EXPECT_NEAR(first[o], valueAt(d, TSS, 0), 1e-4);
    EXPECT_NEAR(last[o], valueAt(d, TSS, 0.06), 0.01);
  }
  EXPECT_EQ(str(at(A7249, TSS, 0, 1).getEquation(0)), str(at(A7249, TSS, 0, 2).getEquation(0)));
}

// 7A85's thermal data from 288 K, one source for all seven: the expansion
// zero at its reference temperature 293 K, its coefficient the slope and
// the mean coefficient dL/L over (T - 293 K), both 2.34E-05 1/K at 293 K,
// the density 2.80 g/cm3 over (1 + dL/L)^3, and the diffusivity k / (cp
// rho) of the conductivity, specific heat and density (mended from the
// source's, five times that); the specific heat and conductivity to 550 C,
// the others to 400 C.
TEST(AlAlloysP54, ThermalDataOf7A85) {
  const BlockOfData &dll = at(A7A85, DLL, 0), &cte = at(A7A85, CTE, 0), &mte = at(A7A85, MTE, 0),
                    &rho = at(A7A85, RHO, 0), &cp = at(A7A85, CP, 0), &k = at(A7A85, K, 0), &dif = at(A7A85, DIF, 0);
  for (const BlockOfData* d : {&dll, &cte, &mte, &rho, &cp, &k, &dif}) {
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
    EXPECT_EQ(288.0, d->getTemperature(0));
    EXPECT_EQ(d == &cp || d == &k ? 823.16 : 673.16, lastBreakpoint(*d));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ("", str(mte.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
  EXPECT_EQ("data was smoothed", str(cp.getNote()));
  EXPECT_EQ(str(cp.getNote()), str(k.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-8);
  EXPECT_NEAR(0.010702, valueAt(dll, DLL, 673.16), 1e-6);
  EXPECT_NEAR(2.34e-5, valueAt(cte, CTE, 293), 1e-12);
  EXPECT_NEAR(2.34e-5, valueAt(mte, MTE, 293), 1e-12);
  EXPECT_NEAR(2.8000, valueAt(rho, RHO, 293), 5e-5);
  for (double t = 288; t <= 673.16; t += 15) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(2.80 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-4) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-8) << t;
    }
    const double a = valueAt(k, K, t) / (4.184 * valueAt(cp, CP, t) * valueAt(rho, RHO, t));
    EXPECT_NEAR(a, valueAt(dif, DIF, t), 1e-4 * a) << t;
  }
}

// The hot compression grid: phase by strain rate (the rate again as the
// extra value), orientation by temperature from 320 C to 440 C; one note
// with the degree sign and one source for all twenty, each curve from zero
// strain to 0.64 (0.62 or 0.63 at 10/s), its pieces joined, softer the
// hotter at each rate and harder the faster at each temperature.
TEST(AlAlloysP54, HotCompressionOf7A85) {
  const Material& m = alloy7A85();
  const char* rates[] = {"0.01", "0.1", "1", "10"};
  const BlockOfData& first = at(A7A85, CSS, 0, 0);
  EXPECT_NE(std::string::npos, str(first.getNote()).find("5" + str(UserLabels::getDegreeSymbolLeadingSpace()) + "C/s"));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(std::string("solution treated, air cooled, ") + rates[q] + "/s", str(DataTest::phaseLabel(m, CSS, q)));
    EXPECT_EQ(5, orientations(m, CSS, q));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(A7A85, CSS, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(320 + 30 * o) + "C$$", str(DataTest::orientationLabel(m, CSS, q, o)));
      EXPECT_EQ(C(320 + 30 * o), d.getRefTemperatureK());
      EXPECT_EQ(std::stod(rates[q]), extraOf(d));
      EXPECT_EQ(str(first.getNote()), str(d.getNote()));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ("", str(d.getComposition()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      if (q < 3) {
        EXPECT_EQ(0.64, lastBreakpoint(d));
      } else {
        EXPECT_EQ(o < 2 ? 0.62 : 0.63, lastBreakpoint(d));
      }
      expectPiecesJoin(d, CSS, 0.01);
      if (o > 0) {
        EXPECT_LT(valueAt(d, CSS, 0.3), valueAt(at(A7A85, CSS, q, o - 1), CSS, 0.3));
      }
      if (q > 0) {
        EXPECT_GT(valueAt(d, CSS, 0.3), valueAt(at(A7A85, CSS, q - 1, o), CSS, 0.3));
      }
    }
  }
  EXPECT_EQ(93.15263, valueAt(first, CSS, 0.0));
  EXPECT_NEAR(97.648, valueAt(first, CSS, 0.17), 0.001);
  const BlockOfData& three = at(A7A85, CSS, 2, 2);
  EXPECT_EQ(3, three.getNumOfEqu());
  EXPECT_EQ(98.0, valueAt(three, CSS, 0.0));
  EXPECT_NEAR(109.12, valueAt(three, CSS, 0.005), 0.01);
  EXPECT_NEAR(112.14, valueAt(three, CSS, 0.4), 0.01);
}

// Axial S-N curves of T7452 plate at 24 C and R = -1 in air and in salt
// solution, with the tested plate's composition and the literal version
// history; the notes hold the plate's tensile values and end with the
// maximum-stress kind, as the labels do; at 1E6 cycles, the salt curve's
// last, the salt solution has lowered the strength by more than a fifth
// (the article's curves cross near 1E5 cycles, kept as given).
TEST(AlAlloysP54, FatigueOf7A85InAirAndSaltSolution) {
  const Material& m = alloy7A85();
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const struct {
    const char* env;
    double first, last, atFirst, atLast;
  } rows[] = {{" in air, ", 44000, 4.6e6, 384.82, 182.87}, {" in 3.5% NaCl, ", 22000, 1e6, 417.94, 160.50}};
  EXPECT_EQ("T7452 temper", str(DataTest::phaseLabel(m, FSN, 0)));
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(A7A85, FSN, 0, o);
    const std::string label = str(DataTest::orientationLabel(m, FSN, 0, o));
    EXPECT_NE(std::string::npos, label.find(rows[o].env));
    EXPECT_TRUE(endsWith(label, ", R = -1, axial, " + kind));
    EXPECT_TRUE(endsWith(str(d.getNote()), str(UserLabels::UTS_et_al_MPa_at_RT(515.0, 471.0)) + ", " + kind));
    EXPECT_EQ(str(at(A7A85, FSN, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Al, 7.76 Zn, "));
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(C(24), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(rows[o].first, d.getTemperature(0));
    EXPECT_EQ(rows[o].last, lastBreakpoint(d));
    EXPECT_NEAR(rows[o].atFirst, valueAt(d, FSN, rows[o].first), 0.01);
    EXPECT_NEAR(rows[o].atLast, valueAt(d, FSN, rows[o].last), 0.01);
  }
  EXPECT_NE(str(at(A7A85, FSN, 0, 0).getReference()), str(at(A7A85, CSS, 0, 0).getReference()));
  EXPECT_GT(0.8 * valueAt(at(A7A85, FSN, 0, 0), FSN, 1e6), valueAt(at(A7A85, FSN, 0, 1), FSN, 1e6));
}

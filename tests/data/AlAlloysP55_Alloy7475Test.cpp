// Alloy 7475 of one class after its separator: identity and data-set
// counts, the handbook's expansion and the elastic constants, the strength
// of two sheet tempers after three holds and of T7351 plate after half an
// hour, the sheet and superplastic stress-strain curves, rupture of sheet
// and plate on their master curves, the plate's axial S-N curves, creep
// strength of sheet and plate and the sheet's isochronous curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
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
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr long A7475 = 91;

/// The class's two records, loaded on their own at index 1143.
const Grades& p55() {
  static const Grades g(55, 55, 1143, 2);
  return g;
}
const Material& alloy7475() { return p55().record(1); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p55().at(A7475, property, phase, orientation);
}

/// The test temperatures of the sheet's rupture, creep and isochronous
/// data.
const std::vector<double>& sheetTemperatures() {
  static const std::vector<double> kelvin = {F(75), C(100), F(300)};
  return kelvin;
}

/// Expects the creep strength of one sheet temper (`temper`, rupture phase
/// `q`, creep phases 4 q to 4 q + 3): the four levels at the sheet's three
/// temperatures from 0.1 h to the hours `ends` gives, with the level in
/// per cent as extra value, one note, no master curve, in order at every
/// time and under the temper's rupture curve.
void expectSheetCreep(int q, const std::string& temper, const double (&ends)[4][3]) {
  const Material& m = alloy7475();
  const std::string note = str(at(CS, 4 * q, 0).getNote());
  EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " + temper +
                " temper, LL(0.04 inch to 0.25 inch)LL thick sheet",
            note);
  for (int l = 0; l < 4; ++l) {
    const int p = 4 * q + l;
    EXPECT_EQ(3, orientations(m, CS, p)) << p;
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(CS, p, o);
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ(sheetTemperatures()[o], d.getRefTemperatureK());
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(str(at(SR, q, o).getReference()), str(d.getReference()));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(ends[l][o], lastBreakpoint(d));
      expectPiecesJoin(d, CS, 1e-6);
      if (l > 0) {
        expectCreepLevelAbove(d, at(CS, p - 1, o));
      }
      for (double h = 0.1; h <= lastBreakpoint(d) * 1.0001; h *= 2) {
        EXPECT_LT(valueAt(d, CS, h), valueAt(at(SR, q, o), SR, h)) << h;
      }
    }
  }
}

/// Expects the isochronous curves of one sheet temper (phases 3 q to
/// 3 q + 2, one per sheet temperature) after 0.1 h to 1000 h: labels, hours,
/// temperatures and notes, each from zero, rising, joined and above the
/// longer one, and at each breakpoint the creep strength of that strain's
/// level at its temperature and time (within 1e-6, 1e-4 for the source's
/// own curve).  Returns the number of curves with four pieces.
int expectSheetIsochronous(int q, const std::string& temper) {
  const Material& m = alloy7475();
  const char* times[] = {"0.1", "1", "10", "100", "1,000"};
  const char* temperatures[] = {"$$75F$$", "$$100C$$", "$$300F$$"};
  const double hours[] = {0.1, 1, 10, 100, 1000};
  int four = 0;
  for (int k = 0; k < 3; ++k) {
    const int p = 3 * q + k;
    EXPECT_EQ(std::string("tested at ") + temperatures[k] + ", " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", " + temper + " temper, sheet",
              str(DataTest::phaseLabel(m, IC, p)));
    EXPECT_EQ(5, orientations(m, IC, p)) << p;
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(IC, p, o);
      EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, p, o)));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(sheetTemperatures()[k], d.getRefTemperatureK());
      EXPECT_EQ(temper + " temper, LL(0.04 inch to 0.25 inch)LL thick sheet, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), times[o])),
                str(d.getNote()));
      expectIsochronousShape(d, o < 4 ? &at(IC, p, o + 1) : nullptr);
      four += d.getNumOfEqu() == 4;
      for (int b = 1; b <= d.getNumOfEqu(); ++b) {
        const double strain = d.getTemperature(b), v = valueAt(d, IC, strain);
        const double level = valueAt(at(CS, 4 * q + creepLevelOfStrain(strain), k), CS, hours[o]);
        EXPECT_NEAR(level, v, (p == 0 && o == 0 ? 1e-4 : 1e-6) * v) << strain;
      }
    }
  }
  return four;
}

}  // namespace

// A separator, then 7475 with its three designations, composition, solidus
// and liquidus and its 116 curves, no single value; the identifiers follow
// the places.
TEST(AlAlloysP55, TheRecords) {
  const Grades& g = p55();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = alloy7475();
  EXPECT_EQ(A7475, m.getUniqueID());
  EXPECT_EQ("7475", str(m.getFullName()));
  EXPECT_EQ("A97475", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("3.4365", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)1)));
  EXPECT_EQ("AlZn5.5MgCu / AlZnMgCu1.5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (5.2-6.2) Zn, (1.9-2.6) Mg, "));
  EXPECT_EQ(748.15, m.getTsol());
  EXPECT_EQ(913.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 8}, {YS, 8}, {CYS, 2}, {EL, 2}, {TSS, 12}, {SR, 12}, {FSN, 6}, {CS, 28},
                               {IC, 30}};
  // clang-format on
  EXPECT_EQ(116, expectSetsPerProperty(m, rows));
  EXPECT_EQ(116, DataTest::countDataSets(m));
  int later = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
    const bool superplastic = p == TSS && q == 2;
    later += superplastic;
    EXPECT_EQ(superplastic ? "976" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q;
  });
  EXPECT_EQ(8, later);
  EXPECT_EQ("91|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|27|0|-1", str(at(B, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|4|2|7", str(at(TSS, 2, 7).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|22|2|3", str(at(SR, 2, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|6|1|2", str(at(FSN, 1, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|30|8|3", str(at(CS, 8, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("91|39|5|4", str(at(IC, 5, 4).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion from 223 K to 300 C, zero at 293 K, with its
// coefficient, mean coefficient and the density of 2.80 g/cm3 at 293 K;
// the modulus in two pieces that meet at 375 K, the others citing the
// temperature dependence and keeping the relations of the elastic
// constants.
TEST(AlAlloysP55, ExpansionAndElasticConstants) {
  const BlockOfData& dll = at(DLL, 0);
  EXPECT_LT(std::fabs(valueAt(dll, DLL, 293)), 1e-13);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(at(CTE, 0).getNote()));
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(at(RHO, 0).getNote()));
  expectExpansionGroup(alloy7475(), 223, 573.16, 2.80);
  EXPECT_NEAR(2.80, valueAt(at(RHO, 0), RHO, 293), 1e-4);
  const BlockOfData& e = at(E, 0);
  EXPECT_NEAR(77.81, valueAt(e, E, 0), 0.005);
  EXPECT_NEAR(70.14, valueAt(e, E, 293), 0.005);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(375, e.getTemperature(1));
  EXPECT_NEAR(67.28, valueAt(e, E, 375), 0.005);
  expectPiecesJoin(e, E, 1e-6);
  EXPECT_NEAR(36.06, valueAt(e, E, 773.16), 0.005);
  EXPECT_EQ(0u, str(e.getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  EXPECT_EQ(str(e.getNote()), str(at(G, 0).getNote()));
  EXPECT_EQ(str(e.getNote()), str(at(NU, 0).getNote()));
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
  // The shear and bulk modulus keep E = 2 G (1 + v) within 0.2% and
  // E = 3 K (1 - 2 v) within 0.3% over the range.
  for (double t = 0; t <= 773.16; t += 25) {
    const double y = valueAt(e, E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(y, 2 * valueAt(at(G, 0), G, t) * (1 + v), 0.002 * y) << t;
    EXPECT_NEAR(y, 3 * valueAt(at(B, 0), B, t) * (1 - 2 * v), 0.003 * y) << t;
  }
}

// The holds as orientations (0 10 h, 1 1,000 h, 2 10,000 h) of the two
// sheet tempers (0 T61, 1 T761) on their own breakpoints: every curve of a
// temper shares its first piece (T761's 0.95 of T61's), longer holds
// weaken above 373 K, each yield lies below the tensile strength of its
// hold, and all end at 540 C.
TEST(AlAlloysP55, SheetStrengthAfterHolds) {
  const Material& m = alloy7475();
  const char* tempers[] = {"T61", "T761"};
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* held[] = {"10 h", "1,000 h", "10,000 h"};
  // The second breakpoint of each temper and hold, the third of each
  // property, temper and hold.
  const double second[2][3] = {{424, 373, 373}, {423, 373, 373}};
  const double third[2][2][3] = {{{538, 522, 494}, {506, 499, 450}}, {{533, 514, 503}, {505, 493, 478}}};
  for (int i = 0; i < 2; ++i) {
    const int p = i == 0 ? UTS : YS;
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(p, q, o);
        EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(0u, str(d.getNote()).find(std::string(tempers[q]) + " temper, "));
        EXPECT_TRUE(endsWith(str(d.getNote()),
                             std::string("value after hold of ") + held[o] + (p == YS ? ", 0.2% offset" : "")));
        EXPECT_EQ(str(at(UTS, 0, 1).getReference()), str(d.getReference()));
        ASSERT_EQ(3, d.getNumOfEqu());
        EXPECT_EQ(77, d.getTemperature(0));
        EXPECT_EQ(p == UTS ? second[q][o] : (o == 0 ? 423 : 373), d.getTemperature(1));
        EXPECT_EQ(third[i][q][o], d.getTemperature(2));
        EXPECT_EQ(813.16, lastBreakpoint(d));
        expectPiecesJoin(d, p, 1e-3);
        EXPECT_EQ(str(at(p, q, 1).getEquation(0)), str(d.getEquation(0)));
      }
      for (double t = 380; t <= 813; t += 5) {
        EXPECT_GT(valueAt(at(p, q, 0), p, t), valueAt(at(p, q, 1), p, t)) << t;
        EXPECT_GT(valueAt(at(p, q, 1), p, t), valueAt(at(p, q, 2), p, t)) << t;
      }
    }
  }
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) {
      for (double t = 77; t <= 813; t += 8) {
        EXPECT_LT(valueAt(at(YS, q, o), YS, t), valueAt(at(UTS, q, o), UTS, t)) << q << "|" << o << " at " << t;
      }
    }
  }
  EXPECT_NEAR(553.66, valueAt(at(UTS, 0, 1), UTS, 293), 0.01);
  for (double t : {77.0, 200.0, 293.0, 373.0}) {
    EXPECT_NEAR(0.95 * valueAt(at(UTS, 0, 1), UTS, t), valueAt(at(UTS, 1, 1), UTS, t), 1e-6 * t) << t;
  }
}

// T7351 plate after at least 20 minutes at temperature: longitudinal and
// long transverse from 293 K to 260 C, the tensile strength and elongation
// at the faster strain rate, the yield strengths at the slower; long
// transverse below longitudinal, compressive yield above tensile yield,
// elongation rising.
TEST(AlAlloysP55, PlateAfterHalfAnHour) {
  const Material& m = alloy7475();
  const char* dirs[] = {"longitudinal", "long transverse"};
  for (int p : {UTS, YS, CYS, EL}) {
    EXPECT_EQ("T7351 temper", str(DataTest::phaseLabel(m, p, 2)));
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(p, 2, o);
      EXPECT_EQ(std::string("0.5 h hold, ") + dirs[o], str(DataTest::orientationLabel(m, p, 2, o)));
      EXPECT_EQ(str(at(UTS, 2, o).getNote()), str(d.getNote()));
      EXPECT_TRUE(endsWith(str(d.getNote()), std::string(", ") + dirs[o]));
      EXPECT_EQ(p == UTS || p == EL ? 0.000833 : 4.17e-05, extraOf(d));
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(533.16, lastBreakpoint(d));
      EXPECT_EQ(str(at(UTS, 2, 0).getReference()), str(d.getReference()));
    }
    for (double t = 293; t <= 533; t += 10) {
      EXPECT_LT(valueAt(at(p, 2, 1), p, t), valueAt(at(p, 2, 0), p, t)) << p << " at " << t;
    }
  }
  for (double t = 293; t <= 533; t += 10) {
    for (int o = 0; o < 2; ++o) {
      EXPECT_GT(valueAt(at(CYS, 2, o), CYS, t), valueAt(at(YS, 2, o), YS, t)) << o << " at " << t;
      EXPECT_LT(valueAt(at(YS, 2, o), YS, t), valueAt(at(UTS, 2, o), UTS, t)) << o << " at " << t;
      EXPECT_LT(valueAt(at(EL, 2, o), EL, t), valueAt(at(EL, 2, o), EL, t + 10)) << o << " at " << t;
    }
  }
  EXPECT_NEAR(497.32, valueAt(at(UTS, 2, 0), UTS, 293), 0.01);
  EXPECT_NEAR(130.98, valueAt(at(UTS, 2, 0), UTS, 533.16), 0.01);
}

// The handbook's sheet curves at 20 C, converted at load, strain rate not
// given, on their pages; the superplastic sheet at 930 F and 960 F with
// the strain rates of their labels as extra values, the later version
// history and the written-out report; stress rising with strain rate at
// each temperature and falling with temperature at each rate.
TEST(AlAlloysP55, StressStrainCurves) {
  const Material& m = alloy7475();
  const char* dirs[] = {"long transverse", "longitudinal"};
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(TSS, q, o);
      EXPECT_EQ("tested at $$20C$$, " + str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR) + ", " + dirs[o],
                str(DataTest::orientationLabel(m, TSS, q, o)));
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, extraOf(d));
      EXPECT_EQ(0.08, lastBreakpoint(d));
      EXPECT_TRUE(endsWith(str(d.getNote()), str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
      EXPECT_TRUE(endsWith(str(d.getReference()), q == 0 ? ", p3-442" : ", p3-459"));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    }
  }
  EXPECT_NEAR(497.45, valueAt(at(TSS, 0, 0), TSS, 0), 0.01);
  EXPECT_NEAR(535.59, valueAt(at(TSS, 0, 0), TSS, 0.01), 0.01);
  expectPiecesJoin(at(TSS, 0, 0), TSS);
  const char* rates[] = {"8^-5", "2^-4", "1^-3", "5^-3"};
  const double rate[] = {8e-05, 0.0002, 0.001, 0.005};
  const double ends[] = {0.94, 1.07, 0.945, 0.7, 1, 1.44, 0.81, 0.4};
  EXPECT_EQ("Superplastic", str(DataTest::phaseLabel(m, TSS, 2)));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(TSS, 2, o);
    EXPECT_EQ(std::string("tested at ") + (o < 4 ? "$$930F$$" : "$$960F$$") + ", EE(" + rates[o % 4] + ")EE/s",
              str(DataTest::orientationLabel(m, TSS, 2, o)));
    EXPECT_EQ(rate[o % 4], extraOf(d));
    EXPECT_EQ(o < 4 ? F(930) : F(960), d.getRefTemperatureK());
    EXPECT_EQ(ends[o], lastBreakpoint(d));
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(at(TSS, 2, 0).getNote()), str(d.getNote()));
    EXPECT_EQ(str(at(TSS, 2, 0).getReference()), str(d.getReference()));
    EXPECT_NE(std::string::npos, str(d.getReference()).find("1981")) << str(d.getReference());
    if (o % 4 > 0) {
      EXPECT_GT(valueAt(d, TSS, 0), valueAt(at(TSS, 2, o - 1), TSS, 0));
    }
    if (o < 4) {
      EXPECT_GT(valueAt(d, TSS, 0), valueAt(at(TSS, 2, o + 4), TSS, 0));
    }
  }
  EXPECT_NEAR(0.6084, valueAt(at(TSS, 2, 0), TSS, 0), 1e-4);
  EXPECT_NEAR(4.564, valueAt(at(TSS, 2, 0), TSS, 0.94), 1e-3);
}

// Rupture of the two sheet tempers from 0.1 h and of the plate from 10 h
// to 1000 h, each group lying on its master curve but the source's T61
// curve at 75 F; the master curves' records and ends.
TEST(AlAlloysP55, RuptureOnTheMasterCurves) {
  const Material& m = alloy7475();
  // Each group's note is its phase label and " thick" (sheet) or
  // ", transverse" (plate).
  const std::string sheet61 = str(DataTest::phaseLabel(m, SR, 0)), sheet761 = str(DataTest::phaseLabel(m, SR, 1));
  expectRupturePhaseOnMaster(m, 0, {F(75), C(100), F(300)}, sheet61 + " thick", 0.1, {0});
  expectRupturePhaseOnMaster(m, 1, {F(75), C(100), F(300)}, sheet761 + " thick", 0.1, {});
  expectRupturePhaseOnMaster(m, 2, {F(250), F(350), F(500)}, str(DataTest::phaseLabel(m, SR, 2)) + ", transverse", 10,
                             {});
  EXPECT_EQ("T61 temper, sheet LL(0.04 inch to 0.25 inch)LL", sheet61);
  EXPECT_EQ("T761" + sheet61.substr(3), sheet761);
  EXPECT_EQ("T7351 temper, LL(2 inch)LL thick plate", str(DataTest::phaseLabel(m, SR, 2)));
  EXPECT_EQ("tested at $$100C$$", str(DataTest::orientationLabel(m, SR, 1, 1)));
  expectMasterCurve(at(SR, 0, 3), {22.0, 297, 423, 10, 6.22, 10.56});
  expectMasterCurve(at(SR, 1, 3), {28.0, 297, 423, 5, 8.01, 13.09});
  expectMasterCurve(at(SR, 2, 3), {22.5, 394, 534, 15, 9.26, 13.6});
  EXPECT_NEAR(565.54, valueAt(at(SR, 0, 3), SR, 6.22), 0.01);
  EXPECT_NEAR(188.38, valueAt(at(SR, 0, 3), SR, 10.56), 0.01);
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE),
              str(at(SR, q, 3).getReference()));
    EXPECT_EQ(str(at(SR, q, 0).getReference()), str(at(SR, q, 2).getReference())) << q;
  }
  EXPECT_NE(str(at(SR, 0, 0).getReference()), str(at(SR, 2, 0).getReference()));
  // Under the tensile strength of the temper after 10 h, and of the plate
  // after half an hour.
  EXPECT_LT(valueAt(at(SR, 0, 0), SR, 0.1), valueAt(at(UTS, 0, 0), UTS, F(75)));
  EXPECT_LT(valueAt(at(SR, 1, 0), SR, 0.1), valueAt(at(UTS, 1, 0), UTS, F(75)));
  EXPECT_LT(valueAt(at(SR, 2, 0), SR, 10), valueAt(at(UTS, 2, 1), UTS, F(250)));
}

// The plate's axial S-N curves at R = 0.1: smooth with the R ratio alone,
// notched with Kt 3 and the strain rate not given, the maximum-stress kind
// ending label and note; the notched curve at 350 F ending on a constant
// that its middle piece meets; smooth above notched and each falling with
// temperature at every number of cycles.
TEST(AlAlloysP55, AxialFatigueOfPlate) {
  const Material& m = alloy7475();
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const double kelvin[] = {C(20), F(250), F(350)};
  EXPECT_EQ("T7351 temper, smooth", str(DataTest::phaseLabel(m, FSN, 0)));
  EXPECT_EQ("T7351 temper, notched", str(DataTest::phaseLabel(m, FSN, 1)));
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(FSN, q, o);
      const std::string label = str(DataTest::orientationLabel(m, FSN, q, o));
      EXPECT_TRUE(endsWith(label, std::string(", R = 0.1, axial, ") + (q == 1 ? "Kt = 3.0, " : "") + kind)) << label;
      EXPECT_EQ(str(at(FSN, 0, 0).getNote()), str(d.getNote()));
      EXPECT_TRUE(endsWith(str(d.getNote()), ", transverse, " + kind));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q == 1 ? 3.0 : 1.0, d.KtForFatigue);
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1000, d.getTemperature(0));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      expectPiecesJoin(d, FSN, 1e-6);
      for (double n = 1e3; n <= 1e7; n *= 2) {
        if (q == 0) {
          EXPECT_GT(valueAt(d, FSN, n), valueAt(at(FSN, 1, o), FSN, n)) << n;
        }
        if (o > 0) {
          EXPECT_LT(valueAt(d, FSN, n), valueAt(at(FSN, q, o - 1), FSN, n)) << n;
        }
      }
    }
  }
  const BlockOfData& n350 = at(FSN, 1, 2);
  ASSERT_EQ(3, n350.getNumOfEqu());
  EXPECT_EQ(56100, n350.getTemperature(1));
  EXPECT_EQ(2960000, n350.getTemperature(2));
  EXPECT_NEAR(71.67, valueAt(n350, FSN, 2960000), 0.005);
  EXPECT_EQ(valueAt(n350, FSN, 4e6), valueAt(n350, FSN, 9e6));
  EXPECT_NEAR(488.8, valueAt(at(FSN, 0, 0), FSN, 1000), 0.05);
  EXPECT_NEAR(293.4, valueAt(at(FSN, 0, 0), FSN, 1e7), 0.05);
}

// Creep strength of both sheet tempers at four levels and three
// temperatures, the T61 0.1% curve at 75 F the only one to end at 10 h and
// meeting the source's isochronous curve at 0.1 h.
TEST(AlAlloysP55, CreepStrengthOfSheet) {
  const Material& m = alloy7475();
  const double t61[4][3] = {{10, 100, 1000}, {100, 1000, 1000}, {1000, 1000, 1000}, {1000, 1000, 1000}};
  const double t761[4][3] = {{1000, 100, 1000}, {1000, 1000, 1000}, {1000, 1000, 1000}, {1000, 1000, 1000}};
  expectSheetCreep(0, "T61", t61);
  expectSheetCreep(1, "T761", t761);
  EXPECT_EQ("0.1% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T61 temper, sheet",
            str(DataTest::phaseLabel(m, CS, 0)));
  EXPECT_EQ("1% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T761 temper, sheet",
            str(DataTest::phaseLabel(m, CS, 7)));
  EXPECT_EQ("tested at $$300F$$", str(DataTest::orientationLabel(m, CS, 5, 2)));
  // Two pieces meeting at 100 h: 1% of T61 and 0.5% and 1% of T761 at 300 F.
  int ending10 = 0;
  for (int p = 0; p < 8; ++p) {
    for (int o = 0; o < 3; ++o) {
      const bool two = o == 2 && (p == 3 || p == 6 || p == 7);
      EXPECT_EQ(two ? 2 : 1, at(CS, p, o).getNumOfEqu()) << p << "|" << o;
      if (two) {
        EXPECT_EQ(100, at(CS, p, o).getTemperature(1));
      }
      ending10 += lastBreakpoint(at(CS, p, o)) == 10;
    }
  }
  EXPECT_EQ(1, ending10);
  EXPECT_NEAR(510.23, valueAt(at(CS, 0, 0), CS, 0.1), 0.005);
  EXPECT_NEAR(valueAt(at(IC, 0, 0), IC, 0.001), valueAt(at(CS, 0, 0), CS, 0.1), 0.005);
}

// Isochronous curves of both sheet tempers through their creep levels,
// the source's after 0.1 h at 75 F giving the T61 levels there; the curves
// stop short of the levels that end: from 0.5% after 1000 h at 75 F, from
// 0.2% after 100 h at 75 F and after 1000 h at 100 C (T61) and after
// 1000 h at 100 C (T761); all others have four pieces.
TEST(AlAlloysP55, IsochronousCurvesOfSheet) {
  EXPECT_EQ(12, expectSheetIsochronous(0, "T61"));
  EXPECT_EQ(14, expectSheetIsochronous(1, "T761"));
  const BlockOfData& d = at(IC, 0, 4);
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy7475(), IC, 0, 4)));
  EXPECT_EQ(1000.0, extraOf(d));
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(0.005, d.getTemperature(1));
  EXPECT_EQ("T61 temper, LL(0.04 inch to 0.25 inch)LL thick sheet, " +
                str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.005, "1,000")),
            str(d.getNote()));
  const int threePieces[][2] = {{0, 3}, {1, 4}, {4, 4}};
  for (const auto& c : threePieces) {
    EXPECT_EQ(3, at(IC, c[0], c[1]).getNumOfEqu()) << c[0] << "|" << c[1];
    EXPECT_EQ(0.002, at(IC, c[0], c[1]).getTemperature(1)) << c[0] << "|" << c[1];
  }
  const double quoted[] = {510.23, 517.13, 524.02, 537.81};
  for (int b = 1; b <= 4; ++b) {
    EXPECT_NEAR(quoted[b - 1], valueAt(at(IC, 0, 0), IC, at(IC, 0, 0).getTemperature(b)), 0.005) << b;
  }
}

// The plate's creep strength at 0.2% from 10 h to 1000 h on the source's
// master curve (C 14.5, 394 K to 534 K, 10%), the only set with both a
// Larson-Miller record and an extra value; each curve under the plate's
// rupture curve.
TEST(AlAlloysP55, CreepStrengthOfPlate) {
  const Material& m = alloy7475();
  const BlockOfData& master = at(CS, 8, 3);
  expectMasterCurve(master, {14.5, 394, 534, 10, 5.91, 8.85});
  EXPECT_EQ(0.2, extraOf(master));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(master.getReference()));
  EXPECT_EQ("0.2% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T7351 temper, plate",
            str(DataTest::phaseLabel(m, CS, 8)));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " + str(at(SR, 2, 0).getNote()),
            str(master.getNote()));
  const double kelvin[] = {F(250), F(350), F(500)};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(CS, 8, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(0.2, extraOf(d));
    EXPECT_EQ(str(master.getNote()), str(d.getNote()));
    EXPECT_EQ(str(at(SR, 2, o).getReference()), str(d.getReference()));
    EXPECT_EQ(str(DataTest::orientationLabel(m, SR, 2, o)), str(DataTest::orientationLabel(m, CS, 8, o)));
    EXPECT_EQ(10, d.getTemperature(0));
    EXPECT_EQ(1000, lastBreakpoint(d));
    for (double h = 10; h <= 1000 * 1.0001; h *= std::sqrt(10.0)) {
      const double v = valueAt(d, CS, h);
      EXPECT_LT(v, valueAt(at(SR, 2, o), SR, h)) << h;
      EXPECT_NEAR(valueAt(master, CS, LarsonMillerCheck::parameter(kelvin[o], 14.5, h)), v, 0.002 * v) << h;
    }
  }
  int both = 0;
  DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
    both += d.getLMP_Constant() > 0 && extraOf(d) != ConstantsForCreepFatigueData::UNKNOWN_VALUE;
  });
  EXPECT_EQ(1, both);
}

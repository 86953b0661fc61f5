// Tough-pitch copper C11000 (zDefineCuAlloysP04): the one record it appends,
// its table of counts, the temper table, the resistivity loop pair, the
// converted test temperatures and strain rates, and the creep grid that its
// minimum creep rates give: strength by strain shifted along ln t, master
// curves, isochronous curves that meet the strength curves, measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C11000 = 741;
const double STRAINS[] = {0.5, 1, 1.5, 2, 3, 4, 5};

const Coppers& coppers() {
  static const Coppers c(4, 4);
  return c;
}

const BlockOfData& c11000(int property, int phase, int orientation = -1) {
  return coppers().at(C11000, property, phase, orientation);
}

}  // namespace

TEST(CuAlloysP04, AppendsOneRecordAndTouchesNothingElse) {
  expectAppends({4, 1, 0, C11000}, 17);
}

TEST(CuAlloysP04, RecordIdentity) {
  const Material& m = coppers().byId(C11000);
  expectIdentity(m, C11000, "UNS C11000 (ETP)", "110 ETP Electrolytic Tough Pitch K32", "99.9 Cu min, 0.04 O max (wt %)");
  expectDesignations(m, {{0, "C11000"}, {1, "2.0060 / 2.0065 / 2.0070 / 2.0076 / 2.0090"}, {2, "Cu-ETP / CW004A"}, {3, "C1100B"}});
  EXPECT_DOUBLE_EQ(1338.15, m.getTsol());
  EXPECT_DOUBLE_EQ(1356.15, m.getTliq());
  EXPECT_EQ(0.0, m.getTmp());
}

// 193 sets: 24 single values and 169 curves, each in a place of its own.
TEST(CuAlloysP04, TableOfCounts) {
  const Material& m = coppers().byId(C11000);
  EXPECT_EQ(193, DataTest::countDataSets(m));
  EXPECT_EQ(24, countSets(m).singles);
  EXPECT_EQ(169, countSets(m).curves);
  std::map<int, int> perProperty;
  std::set<std::tuple<int, int, int>> places;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
    ++perProperty[p];
    EXPECT_TRUE(places.insert(std::make_tuple(p, q, o)).second) << p << "|" << q << "|" << o;
  });
  const std::map<int, int> expected = {
      {DP::DL_L, 1}, {DP::DENSITY, 1}, {DP::MTE, 1}, {DP::CTE, 1}, {DP::THERMAL_CONDUCTIVITY, 1},
      {DP::SPECIFIC_HEAT, 2}, {DP::THERMAL_DIFFUSIVITY, 1}, {DP::ELECTRICAL_RESISTIVITY, 2},
      {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::ELASTIC_MODULUS, 1}, {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1},
      {DP::BULK_MODULUS, 1}, {DP::ULTIMATE_TENSILE_STRENGTH, 16}, {DP::YIELD_STRENGTH, 15},
      {DP::PERCENT_ELONGATION, 16}, {DP::TRUE_STRESS_TRUE_STRAIN, 11}, {DP::COMP_TRUE_STRESS_STRAIN, 1},
      {DP::FATIGUE_S_N_CURVE, 2}, {DP::CREEP_STRENGTH, 76}, {DP::ISOCHRONOUS_CREEP, 35}, {DP::CREEP_RATE, 5}};
  EXPECT_EQ(expected, perProperty);
  // tensile curves at phases 0 to 2, the temper table at phase 3; the 21%
  // cold-worked rod has no yield strength
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    int curves = 0, singles = 0;
    DataTest::forEachDataSet(m, [&](int pp, int q, int, const BlockOfData& d) {
      if (pp != p) return;
      if (d.isSinglePointData()) {
        EXPECT_EQ(3, q);
        ++singles;
      } else {
        EXPECT_LE(q, 2);
        ++curves;
      }
    });
    EXPECT_EQ(8, singles) << p;
    EXPECT_EQ(p == DP::YIELD_STRENGTH ? 7 : 8, curves) << p;
  }
  EXPECT_EQ(nullptr, coppers().find(C11000, DP::YIELD_STRENGTH, 1, 1));
  // creep strength: 7 annealed phases with 6 orientations, 7 cold-worked
  // with 6 to 2; isochronous: 10 conditions
  std::map<int, int> creepPhases, isoPhases;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) {
    if (p == DP::CREEP_STRENGTH) ++creepPhases[q];
    if (p == DP::ISOCHRONOUS_CREEP) ++isoPhases[q];
  });
  EXPECT_EQ((std::map<int, int>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6},
                                {10, 6}, {11, 4}, {12, 3}, {13, 3}}),
            creepPhases);
  EXPECT_EQ((std::map<int, int>{{0, 5}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {6, 3}, {7, 2}, {8, 6}, {9, 5}}),
            isoPhases);
}

// The temper table: typical values but the HR10 temper; the HR06 and HR08
// elongation labels say typical while their notes say minimum and maximum.
TEST(CuAlloysP04, TemperTable) {
  const double uts[] = {220, 262.5, 285, 315, 327.5, 355, 372.5, 360};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    EXPECT_DOUBLE_EQ(uts[o], valueAt(c11000(DP::ULTIMATE_TENSILE_STRENGTH, 3, o), DP::ULTIMATE_TENSILE_STRENGTH, 293.15));
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      const BlockOfData& d = c11000(p, 3, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(293.15, d.getTemperature(0));
      EXPECT_EQ(293.15, d.getTemperature(1));
      EXPECT_EQ("effect of temper on room temperature value", coppers().phaseLabel(C11000, p, 3));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    }
    const std::string label = coppers().orientationLabel(C11000, DP::YIELD_STRENGTH, 3, o);
    EXPECT_EQ(label, coppers().orientationLabel(C11000, DP::ULTIMATE_TENSILE_STRENGTH, 3, o));
    EXPECT_EQ(label + ", 0.2% offset", str(c11000(DP::YIELD_STRENGTH, 3, o).note));
    EXPECT_EQ(0u, str(c11000(DP::ULTIMATE_TENSILE_STRENGTH, 3, o).note).find(label));
  }
  EXPECT_EQ("annealed, typical value +/- 20%", str(c11000(DP::ULTIMATE_TENSILE_STRENGTH, 3, 0).note));
  EXPECT_EQ("HR10 temper, minimum value", str(c11000(DP::ULTIMATE_TENSILE_STRENGTH, 3, 7).note));
  for (int o : {5, 6}) {
    EXPECT_NE(std::string::npos, coppers().orientationLabel(C11000, DP::PERCENT_ELONGATION, 3, o).find("typical value"));
    EXPECT_EQ(std::string::npos, str(c11000(DP::PERCENT_ELONGATION, 3, o).note).find("typical value"));
  }
  EXPECT_NE(std::string::npos, str(c11000(DP::PERCENT_ELONGATION, 3, 5).note).find("minimum value"));
  EXPECT_NE(std::string::npos, str(c11000(DP::PERCENT_ELONGATION, 3, 6).note).find("maximum value"));
}

// The elastic constants and the liquid's specific heat are those the
// oxygen-free coppers carry: the same texts, under this record's references.
TEST(CuAlloysP04, SharedDataGiveTheSameTexts) {
  static const Coppers family(0, 4);
  const long C10100 = 734;
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS, DP::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const int phase = p == DP::SPECIFIC_HEAT ? 1 : 0;
    expectSameSegments(family.at(C11000, p, phase), family.at(C10100, p, phase));
    if (p != DP::SPECIFIC_HEAT) {
      EXPECT_EQ(str(family.at(C10100, p, 0).note), str(family.at(C11000, p, 0).note));
    }
  }
}

// The loop writes annealed and cold-worked resistivity twice; the two
// passes differ only in their notes, and cold work raises the resistivity.
TEST(CuAlloysP04, ResistivityAndConductivityPairs) {
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = c11000(DP::ELECTRICAL_RESISTIVITY, 0, o);
    expectTwin(rho, c11000(DP::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
    EXPECT_EQ("948", str(rho.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(73, c11000(DP::ELECTRICAL_CONDUCTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ("solid", coppers().phaseLabel(C11000, DP::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("50% cold worked", coppers().orientationLabel(C11000, DP::ELECTRICAL_CONDUCTIVITY, 0, 1));
  for (double T = 280; T <= 740; T += 20)
    EXPECT_GT(valueAt(c11000(DP::ELECTRICAL_RESISTIVITY, 0, 1), DP::ELECTRICAL_RESISTIVITY, T),
              valueAt(c11000(DP::ELECTRICAL_RESISTIVITY, 0, 0), DP::ELECTRICAL_RESISTIVITY, T))
        << T;
  // the solid's conductivity was added later, the liquid's specific heat is a constant
  EXPECT_EQ("948 978", str(c11000(DP::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(1356, c11000(DP::SPECIFIC_HEAT, 1).getTemperature(0));
  EXPECT_NEAR(0.1180247, valueAt(c11000(DP::SPECIFIC_HEAT, 1), DP::SPECIFIC_HEAT, 1500), 1e-9);
  EXPECT_EQ(2, c11000(DP::SPECIFIC_HEAT, 0).getNumOfEqu());
}

// Test temperatures given in Celsius or Fahrenheit are converted at load,
// those in kelvin kept as they are.
TEST(CuAlloysP04, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {DP::DL_L, 0, -1, 293},
      {DP::MTE, 0, -1, 293},
      {DP::CTE, 0, -1, 0},
      {DP::DENSITY, 0, -1, 0},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, TempConversion::convertCtoK(20)},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 1, TempConversion::convertFtoK(-110)},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 2, 77.6},
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 3, 20.38},
      {DP::COMP_TRUE_STRESS_STRAIN, 0, 0, TempConversion::convertCtoK(20)},
      {DP::FATIGUE_S_N_CURVE, 1, 0, TempConversion::convertCtoK(20)},
      {DP::CREEP_STRENGTH, 0, 1, TempConversion::convertCtoK(170)},
      {DP::CREEP_STRENGTH, 3, 2, 0},
      {DP::CREEP_STRENGTH, 9, 1, TempConversion::convertCtoK(175)},
      {DP::CREEP_STRENGTH, 13, 5, TempConversion::convertFtoK(400)},
      {DP::ISOCHRONOUS_CREEP, 1, 1, TempConversion::convertCtoK(175)},
      {DP::ISOCHRONOUS_CREEP, 4, 0, TempConversion::convertFtoK(500)},
      {DP::CREEP_RATE, 1, 0, TempConversion::convertFtoK(300)},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, c11000(r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.property << "|" << r.phase << "|" << r.orientation;
  EXPECT_NEAR(422.0389, c11000(DP::CREEP_STRENGTH, 0, 3).getRefTemperatureK(), 1e-4);
}

// Strain rates, creep strains and times travel as the first extra value;
// the S-N curves carry R = -1 and Kt 1.
TEST(CuAlloysP04, ExtraValuesAndFatigueMetadata) {
  const struct {
    int property, phase, orientation;
    double extra1;
  } rows[] = {
      {DP::TRUE_STRESS_TRUE_STRAIN, 0, 2, 0.00033}, {DP::TRUE_STRESS_TRUE_STRAIN, 1, 0, 0.00044},
      {DP::TRUE_STRESS_TRUE_STRAIN, 1, 2, 1100},    {DP::TRUE_STRESS_TRUE_STRAIN, 3, 0, 0.0001},
      {DP::COMP_TRUE_STRESS_STRAIN, 0, 0, 0.0005},  {DP::FATIGUE_S_N_CURVE, 0, 0, -1},
      {DP::FATIGUE_S_N_CURVE, 1, 0, -1},            {DP::CREEP_STRENGTH, 2, 2, 1.5},
      {DP::CREEP_STRENGTH, 13, 4, 5},               {DP::ISOCHRONOUS_CREEP, 0, 0, 100},
      {DP::ISOCHRONOUS_CREEP, 9, 6, 1000000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    expectExtras(c11000(r.property, r.phase, r.orientation), r.extra1, 1e10, 1.0);
  }
  for (int q : {0, 1}) {
    const std::string note = str(c11000(DP::FATIGUE_S_N_CURVE, q, 0).note);
    EXPECT_EQ(note.size() - 14, note.rfind("maximum stress")) << note;
  }
  // the room-temperature tensile texts of the notes
  EXPECT_NE(std::string::npos, str(c11000(DP::TRUE_STRESS_TRUE_STRAIN, 2, 0).note)
                                   .find("UTS = SS(215.00 MPa)SS, YS = SS(53.00 MPa)SS, 66% elongation"));
  EXPECT_EQ(str(c11000(DP::TRUE_STRESS_TRUE_STRAIN, 2, 0).note), str(c11000(DP::COMP_TRUE_STRESS_STRAIN, 0, 0).note));
  for (int o : {0, 1, 2}) EXPECT_EQ("956", str(c11000(DP::TRUE_STRESS_TRUE_STRAIN, 3, o).getAddEditHistoryVersionStr()));
}

// At one temperature the curves of the several strains are one curve
// shifted along ln t by the logarithm of the strain ratio.
TEST(CuAlloysP04, CreepStrengthShiftsWithTheStrain) {
  for (int base : {0, 7}) {
    for (int o = 0; o < 6; ++o) {
      if (base == 0 && o == 2) continue;  // the master curves
      for (int k = 1; k < 7; ++k) {
        const BlockOfData* d = coppers().find(C11000, DP::CREEP_STRENGTH, base + k, o);
        if (!d) continue;
        SCOPED_TRACE(testing::Message() << "phase " << base + k << " orientation " << o);
        const BlockOfData& first = c11000(DP::CREEP_STRENGTH, base, o);
        const double ratio = STRAINS[k] / STRAINS[0];
        for (double f : {0.0, 0.5, 1.0}) {
          const double t = first.getTemperature(0) * std::pow(first.getTemperature(first.getNumOfEqu()) /
                                                                   first.getTemperature(0), f);
          if (t * ratio < d->getTemperature(0) * 0.97 || t * ratio > d->getTemperature(d->getNumOfEqu()) * 1.03) continue;
          const double expected = valueAt(first, DP::CREEP_STRENGTH, t);
          EXPECT_NEAR(expected, valueAt(*d, DP::CREEP_STRENGTH, t * ratio), 0.02 * expected) << t;
        }
        EXPECT_EQ(STRAINS[k], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    }
  }
  EXPECT_EQ(31000, c11000(DP::CREEP_STRENGTH, 1, 3).getTemperature(1));
  const std::string annealed = coppers().phaseLabel(C11000, DP::CREEP_STRENGTH, 2);
  const std::string cold = coppers().phaseLabel(C11000, DP::CREEP_STRENGTH, 9);
  EXPECT_EQ("1.5% creep strain, annealed", annealed);
  EXPECT_EQ("1.5% creep strain, cold worked", cold);
  EXPECT_EQ("tested at $$170C$$, LL(0.1 inch)LL strip, LL(0.03 mm)LL grain size",
            coppers().orientationLabel(C11000, DP::CREEP_STRENGTH, 0, 1));
  EXPECT_EQ("tested at $$175C$$, cold worked 10%, LL(0.1 inch)LL strip",
            coppers().orientationLabel(C11000, DP::CREEP_STRENGTH, 7, 1));
}

// Each master curve carries its constant and range and passes near the
// strip curves at 130 C and 170 C within its stated spread.
TEST(CuAlloysP04, MasterCurvesAgreeWithTheStripCurves) {
  const struct {
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{{3.4, 403, 449, 4}, 1.817, 2.817}, {{4.3, 403, 449, 11}, 2.3, 3.354}, {{2.9, 403, 449, 4}, 1.808, 2.806},
                 {{2.8, 403, 449, 4}, 1.818, 2.817}, {{2.6, 403, 449, 4}, 1.808, 2.807}, {{2.5, 403, 449, 4}, 1.819, 2.817},
                 {{2.4, 403, 449, 4}, 1.816, 2.816}};
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    const auto& m = masters[q];
    // the label names the strip after the title, so the shared master-curve
    // check (which expects the bare title) does not apply
    const Orientation* slot = coppers().orientation(C11000, DP::CREEP_STRENGTH, q, 2);
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ("Master curve (LMP), LL(0.1 inch)LL strip, LL(0.03 mm)LL grain size", str(slot->getName()));
    const BlockOfData& master = c11000(DP::CREEP_STRENGTH, q, 2);
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(m.first, master.getTemperature(0));
    EXPECT_EQ(m.last, master.getTemperature(1));
    EXPECT_DOUBLE_EQ(m.lmp.c, master.getLMP_Constant());
    EXPECT_EQ(m.lmp.minT, master.getLMP_MinT());
    EXPECT_EQ(m.lmp.maxT, master.getLMP_MaxT());
    EXPECT_EQ(m.lmp.spread, master.getLMP_info().getPercentSpread());
    EXPECT_DOUBLE_EQ(m.lmp.c, slot->getLMP_Constant());
    EXPECT_EQ("calculated from the creep strength data", str(master.getReference()));
    for (int o : {0, 1}) {
      const BlockOfData& d = c11000(DP::CREEP_STRENGTH, q, o);
      const double T = d.getRefTemperatureK();
      for (int k = 0; k <= 10; ++k) {
        const double hours = d.getTemperature(0) * std::pow(d.getTemperature(1) / d.getTemperature(0), k / 10.0);
        const double x = T * (m.lmp.c + std::log10(hours)) / 1000;
        if (x < m.first || x > m.last) continue;
        const double expected = valueAt(d, DP::CREEP_STRENGTH, hours);
        EXPECT_NEAR(expected, valueAt(master, DP::CREEP_STRENGTH, x), 0.01 * (m.lmp.spread + 1) * expected)
            << o << " at " << hours << " h";
      }
    }
  }
}

// Isochronous curves: time labels with thousands commas, empty lower slots,
// a first segment from the origin, and at every inner breakpoint the stress
// the creep-strength curve of that condition gives at that strain and time.
TEST(CuAlloysP04, IsochronousCurvesMeetTheStrengthCurves) {
  EXPECT_EQ("300 h", coppers().orientationLabel(C11000, DP::ISOCHRONOUS_CREEP, 1, 1));
  EXPECT_EQ("10,000 h", coppers().orientationLabel(C11000, DP::ISOCHRONOUS_CREEP, 0, 4));
  EXPECT_EQ("1,000,000 h", coppers().orientationLabel(C11000, DP::ISOCHRONOUS_CREEP, 9, 6));
  for (const auto& empty : {std::make_pair(1, 0), std::make_pair(2, 0), std::make_pair(6, 0), std::make_pair(9, 0),
                            std::make_pair(9, 1)})
    EXPECT_EQ(nullptr, coppers().find(C11000, DP::ISOCHRONOUS_CREEP, empty.first, empty.second));
  EXPECT_EQ("annealed, LL(0.1 inch)LL strip, LL(0.03 mm)LL grain size, the data between 0 and EE(5^-3)EE strain is "
            "interpolated and should be used with caution, data for 100 h, creep strain, calculated from the minimum "
            "creep rate data",
            str(c11000(DP::ISOCHRONOUS_CREEP, 0, 0).note));
  EXPECT_NE(std::string::npos, str(c11000(DP::ISOCHRONOUS_CREEP, 8, 5).note).find("EE(1.5^-2)EE strain"));
  // isochronous phase -> the creep-strength orientation of its condition
  // (strength phase 0 or 7 is the 0.5% strain)
  const struct {
    int phase, base, orientation;
  } conditions[] = {{0, 0, 0}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5}, {6, 7, 2}, {7, 7, 3}, {8, 7, 4}, {9, 7, 5}};
  int compared = 0;
  DataTest::forEachDataSet(coppers().byId(C11000), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::ISOCHRONOUS_CREEP) return;
    SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_NEAR(0, valueAt(d, p, 0), 1e-6);
    const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    for (const auto& c : conditions) {
      if (c.phase != q) continue;
      const BlockOfData& strength = c11000(DP::CREEP_STRENGTH, c.base, c.orientation);
      EXPECT_EQ(strength.getRefTemperatureK(), d.getRefTemperatureK());
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const double t = hours * 0.005 / strain;  // the time to 0.5% at the same rate
        if (t < strength.getTemperature(0) * 0.99 || t > strength.getTemperature(strength.getNumOfEqu()) * 1.01) continue;
        const double expected = valueAt(strength, DP::CREEP_STRENGTH, t);
        EXPECT_NEAR(expected, valueAt(d, p, strain), 0.01 * expected) << strain;
        ++compared;
      }
    }
    // stress rises with strain
    double last = 0;
    for (int k = 1; k <= 40; ++k) {
      const double v = valueAt(d, p, d.getTemperature(d.getNumOfEqu()) * k / 40);
      EXPECT_GT(v, last) << k;
      last = v;
    }
  });
  EXPECT_GT(compared, 100);
}

// The measured creep points travel with their curves; only the cold-rolled
// sheet carries a tested composition.
TEST(CuAlloysP04, CreepRatesCarryTheirPoints) {
  const struct {
    int phase, orientation, points;
  } rows[] = {{0, 0, 4}, {0, 1, 6}, {0, 2, 4}, {1, 0, 3}, {1, 1, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "phase " << r.phase << " orientation " << r.orientation);
    const BlockOfData& d = c11000(DP::CREEP_RATE, r.phase, r.orientation);
    expectPointsOnCurve(coppers().orientation(C11000, DP::CREEP_RATE, r.phase, r.orientation), d, DP::CREEP_RATE,
                        r.points, 0.2);  // the 400 F points scatter 18% about their line
    EXPECT_EQ(r.phase == 1 ? "bal. Cu, 0.03 O (wt %)" : "", str(d.getComposition()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_NE(std::string::npos, str(c11000(DP::CREEP_RATE, 0, 0).note).find("SS(35.10 ksi)SS"));
}

// Versions: the default on every set but the conductivity, the wire's
// stress-strain curves and the creep rates.
TEST(CuAlloysP04, VersionHistories) {
  DataTest::forEachDataSet(coppers().byId(C11000), [&](int p, int q, int o, const BlockOfData& d) {
    std::string expected = "948";
    if (p == DP::THERMAL_CONDUCTIVITY) expected = "948 978";
    if (p == DP::TRUE_STRESS_TRUE_STRAIN && q == 3) expected = "956";
    if (p == DP::CREEP_RATE) expected = "994";
    EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// Flow stress rises with strain, strength falls with temperature and creep
// strength with time.
TEST(CuAlloysP04, CurvesHaveTheirTrends) {
  DataTest::forEachDataSet(coppers().byId(C11000), [&](int p, int q, int o, const BlockOfData& d) {
    int sign = 0;
    if (p == DP::TRUE_STRESS_TRUE_STRAIN || p == DP::COMP_TRUE_STRESS_STRAIN) sign = 1;
    if (p == DP::CREEP_STRENGTH || p == DP::FATIGUE_S_N_CURVE) sign = -1;
    if ((p == DP::ULTIMATE_TENSILE_STRENGTH || p == DP::YIELD_STRENGTH) && !d.isSinglePointData()) sign = -1;
    if (sign == 0) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const bool logarithmic = p == DP::CREEP_STRENGTH || p == DP::FATIGUE_S_N_CURVE;
    double last = valueAt(d, p, lo);
    EXPECT_GT(last, 0) << p << "|" << q << "|" << o;
    for (int k = 1; k <= 50; ++k) {
      const double x = logarithmic ? lo * std::pow(hi / lo, k / 50.0) : lo + (hi - lo) * k / 50;
      const double v = valueAt(d, p, x);
      if (sign > 0)
        EXPECT_GT(v, last * 0.999) << p << "|" << q << "|" << o << " at " << x;
      else
        EXPECT_LT(v, last * 1.001) << p << "|" << q << "|" << o << " at " << x;
      last = v;
    }
  });
}

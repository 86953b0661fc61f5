// Haynes 188 (zDefineCobaltAlloysP03): the record, its physical and elastic
// sets, tensile data against temperature and after cold work, compressive
// true stress-strain curves, creep strength with its master curves, the
// isochronous creep curves calculated from them, stress rupture and
// strain-life fatigue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysP03_Support.h"
#include "data/CobaltAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

const Alloys& haynes188() {
  static const Alloys run(3, 3, 70, 1);
  return run;
}

const long H188 = 473;

const CobaltAlloysP03Test::OneRecord record(haynes188, H188);

TEST(CobaltAlloysP03_Haynes188, AppendsOneRecordAtTheIndex) {
  expectRecords(
      haynes188(),
      {{H188, "Haynes 188", "Co", {{0, "R30188"}, {7, "5608 / 5772"}}, "Udimet 188", 1573.15, 1603.15, 307, 51}});
  const Material& m = haynes188().byId(H188);
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
}

// The expansion sets start at 33 K, the elastic ones at 88 K, the data
// sheet's at 293 K; only dL/L and the mean coefficient carry 293 K.
TEST(CobaltAlloysP03_Haynes188, PhysicalSetsRangesReferenceTemperaturesAndNotes) {
  const struct {
    int property;
    double lo, hi, refT;
    bool emptyNote;
  } ROWS[] = {
      {P::DL_L, 33, 1366.51, 293, false},
      {P::CTE, 33, 1366.51, 0, false},
      {P::DENSITY, 33, 1366.51, 0, false},
      {P::MTE, 33, 1366.51, 293, false},
      {P::THERMAL_CONDUCTIVITY, 293, 1273.16, 0, true},
      {P::THERMAL_DIFFUSIVITY, 293, 1273.16, 0, true},
      {P::SPECIFIC_HEAT, 293, 1273.16, 0, true},
      {P::ELASTIC_MODULUS, 88, 1366.51, 0, false},
      {P::SHEAR_MODULUS, 88, 1366.51, 0, false},
      {P::POISSONS_RATIO, 88, 1366.51, 0, false},
      {P::BULK_MODULUS, 88, 1366.51, 0, false},
      {P::ELECTRICAL_RESISTIVITY, 293, 1273.16, 0, true},
      {P::ELECTRICAL_CONDUCTIVITY, 293, 1273.16, 0, false},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = record.set(r.property, 0);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(r.lo, d.getTemperature(0));
    EXPECT_EQ(r.hi, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.emptyNote, str(d.getNote()).empty());
  }
  // The four elastic sets share one note; dL/L and the coefficient another.
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(str(record.set(P::ELASTIC_MODULUS, 0).getNote()), str(record.set(p, 0).getNote())) << p;
  }
  EXPECT_EQ(str(record.set(P::DL_L, 0).getNote()), str(record.set(P::CTE, 0).getNote()));
  EXPECT_EQ(0u, str(record.set(P::DL_L, 0).getNote()).find(str(record.set(P::MTE, 0).getNote()) + ", "));
  IntermetallicsTest::expectPair(haynes188().byId(H188), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                 "");
  expectExpansionSetsAgree(haynes188(), H188, 0.01);
  // The federal handbook's pages: 106 for expansion, 108 and 109 for the
  // moduli.
  const std::string expansion = str(record.set(P::DL_L, 0).getReference());
  for (int p : {P::CTE, P::DENSITY, P::MTE}) EXPECT_EQ(expansion, str(record.set(p, 0).getReference())) << p;
  EXPECT_NE(str(record.set(P::ELASTIC_MODULUS, 0).getReference()), str(record.set(P::SHEAR_MODULUS, 0).getReference()));
  for (int p : {P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(str(record.set(P::SHEAR_MODULUS, 0).getReference()), str(record.set(p, 0).getReference())) << p;
  }
}

// Sheet and plate share phase 0 of the three tensile properties; the plate
// elongation's inner breakpoint is 1368 K while the sheet's ends at 1368.16.
TEST(CobaltAlloysP03_Haynes188, TensileDataAgainstTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const struct {
    int property, orientation;
    std::vector<double> x;
  } ROWS[] = {
      {UTS, 1, {293, 1033, 1368.16}},     {UTS, 0, {293, 923, 1253, 1477.61}}, {YS, 1, {293, 1143, 1368.16}},
      {YS, 0, {293, 923, 1253, 1477.61}}, {EL, 1, {293, 923, 1253, 1368.16}},  {EL, 0, {293, 923, 1368, 1477.61}},
  };
  const Material& m = haynes188().byId(H188);
  for (const auto& r : ROWS) {
    SCOPED_TRACE(std::to_string(r.property) + "/" + std::to_string(r.orientation));
    const BlockOfData& d = record.set(r.property, 0, r.orientation);
    ASSERT_EQ((int)r.x.size() - 1, d.getNumOfEqu());
    for (size_t k = 0; k < r.x.size(); ++k) EXPECT_EQ(r.x[k], d.getTemperature((int)k)) << k;
    EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, 0, r.orientation)),
              str(DataTest::orientationLabel(m, r.property, 0, r.orientation)));
    EXPECT_EQ(haynes188().phaseLabel(H188, UTS, 0), haynes188().phaseLabel(H188, r.property, 0));
    EXPECT_EQ(nullptr, haynes188().find(H188, r.property, 0, 2));
  }
  for (int o : {0, 1}) {
    const std::string uts = str(record.set(UTS, 0, o).getNote());
    EXPECT_EQ(uts + ", 0.2% offset", str(record.set(YS, 0, o).getNote())) << o;
    EXPECT_EQ(0u, str(record.set(EL, 0, o).getNote()).find(uts + ", elongation")) << o;
  }
  // The sheet's quoted curves at room temperature.
  EXPECT_NEAR(945.30, record.at(UTS, 0, 1, 293), 0.01);
  EXPECT_NEAR(465.07, record.at(YS, 0, 1, 293), 0.01);
}

// The 17 cold-work and anneal conditions of the sheet: one (phase,
// orientation) per condition under the three properties, notes that differ
// only at their end, and values on [293.15, 293.15].
TEST(CobaltAlloysP03_Haynes188, ColdWorkedAndAnnealedSheetAtRoomTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const struct {
    int phase, orientation, coldWork;
    double uts, ys, el;
  } ROWS[] = {
      {1, 0, 0, 945, 460, 54.2},    {1, 1, 10, 1045, 730, 45.1}, {1, 2, 20, 1145, 915, 28.3},
      {1, 3, 30, 1345, 1150, 13.4}, {1, 4, 40, 1480, 1220, 9.8}, {2, 0, 10, 1025, 630, 41.4},
      {2, 1, 20, 1055, 605, 41},    {2, 2, 30, 1090, 580, 41.3}, {2, 3, 40, 1120, 625, 39.8},
      {3, 0, 10, 985, 445, 50.1},   {3, 1, 20, 1025, 490, 47.2}, {3, 2, 30, 1070, 555, 43.7},
      {3, 3, 40, 1095, 600, 43.2},  {4, 0, 10, 965, 425, 55.3},  {4, 1, 20, 975, 445, 53.3},
      {4, 2, 30, 985, 460, 51.8},   {4, 3, 40, 975, 440, 55},
  };
  const Material& m = haynes188().byId(H188);
  const std::string coldWork = str(ConstantsForSinglePointData::EFFECT_OF_COLD_WORK_ON_RT);
  for (const auto& r : ROWS) {
    SCOPED_TRACE(std::to_string(r.phase) + "/" + std::to_string(r.orientation));
    const BlockOfData& uts = record.set(UTS, r.phase, r.orientation);
    const std::string note = str(uts.getNote());
    EXPECT_NE(std::string::npos, note.find(", " + std::to_string(r.coldWork) + "% cold worked"));
    EXPECT_NE(std::string::npos,
              str(DataTest::orientationLabel(m, UTS, r.phase, r.orientation)).find(std::to_string(r.coldWork) + "%"));
    const std::string phaseLabel = haynes188().phaseLabel(H188, UTS, r.phase);
    EXPECT_EQ(phaseLabel.size() - coldWork.size(), phaseLabel.rfind(coldWork));
    const struct {
      int property;
      double value;
      const char* tail;
    } SETS[] = {{UTS, r.uts, ""}, {YS, r.ys, ", 0.2% offset"}, {EL, r.el, ", in LL(2 inch)LL"}};
    for (const auto& s : SETS) {
      const BlockOfData& d = record.set(s.property, r.phase, r.orientation);
      EXPECT_TRUE(d.isSinglePointData()) << s.property;
      EXPECT_EQ(293.15, d.getTemperature(0)) << s.property;
      EXPECT_EQ(293.15, d.getTemperature(1)) << s.property;
      EXPECT_NEAR(s.value, valueAt(d, s.property, 293.15), 1e-9) << s.property;
      CobaltAlloysP03Test::expectNoteWithTail(note, s.tail, str(d.getNote()));
      EXPECT_EQ(str(uts.getReference()), str(d.getReference())) << s.property;
      EXPECT_EQ(phaseLabel, haynes188().phaseLabel(H188, s.property, r.phase)) << s.property;
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, r.phase, r.orientation)),
                str(DataTest::orientationLabel(m, s.property, r.phase, r.orientation)))
          << s.property;
    }
  }
  for (int phase = 2; phase <= 4; ++phase) EXPECT_EQ(nullptr, haynes188().find(H188, UTS, phase, 4)) << phase;
  // Cold work hardens the annealed sheet; a 5-minute anneal at 2150 F undoes
  // it.
  for (int o = 0; o < 4; ++o) {
    EXPECT_LT(record.at(UTS, 1, o, 293.15), record.at(UTS, 1, o + 1, 293.15)) << o;
    EXPECT_LT(record.at(EL, 1, o + 1, 293.15), record.at(EL, 1, o, 293.15)) << o;
  }
}

const double COMPRESSION_C[] = {950, 1000, 1050, 1100, 1150, 1175, 1200};
const double STRAIN_RATES[] = {0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20};

// The 8 strain rates by 7 temperatures of the annealed bar: every slot
// filled, one note and one tested composition, the rate of the phase label
// as the extra value, the stress rising with the rate and falling with the
// temperature.
TEST(CobaltAlloysP03_Haynes188, CompressiveCurvesOverStrainRatesAndTemperatures) {
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  CobaltAlloysP03Test::expectCompressiveGrid(record, STRAIN_RATES, COMPRESSION_C, 0.4);
  EXPECT_NE(std::string::npos, str(record.set(C, 0, 0).getComposition()).find("22.67 Ni"));
  // Two-segment curves: phase 0 at 1000 and 1200 C, phase 1 but at 1100 C,
  // phases 2 to 6.
  const auto segments = [](int phase, int o) {
    if (phase == 0) return o == 1 || o == 6 ? 2 : 1;
    if (phase == 1) return o == 3 ? 1 : 2;
    return phase == 7 ? 1 : 2;
  };
  for (int phase = 0; phase < 8; ++phase) {
    EXPECT_NE(std::string::npos, haynes188().phaseLabel(H188, C, phase).find("/s, annealed")) << phase;
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = record.set(C, phase, o);
      EXPECT_EQ(segments(phase, o), d.getNumOfEqu()) << phase << "/" << o;
      const double end = d.getTemperature(d.getNumOfEqu());
      EXPECT_TRUE(end >= 0.44 && end <= 0.97) << end;
    }
  }
  EXPECT_EQ(0.44, record.set(C, 7, 6).getTemperature(1));
  EXPECT_EQ(0.97, record.set(C, 0, 6).getTemperature(2));
  // The quoted 0.001/s curves: about 240 MPa at 950 C, a peak near 178 MPa
  // at 1000 C and 46 to 50 MPa at 1175 C.
  EXPECT_NEAR(240.5, record.at(C, 0, 0, 0.166), 0.5);
  EXPECT_NEAR(178.0, record.at(C, 0, 1, 0.056), 0.5);
  EXPECT_NEAR(46.04, record.at(C, 0, 5, 0), 0.01);
  EXPECT_NEAR(49.71, record.at(C, 0, 5, 0.74), 0.01);
}

// Phases 0 and 1 sheet (1400 to 1800 F and the master curve at 5), phases 2
// and 3 plate (1300 to 1800 F, master at 6); each isothermal curve is its
// master curve read at its temperature.
TEST(CobaltAlloysP03_Haynes188, CreepStrengthAndItsMasterCurves) {
  const int CS = P::CREEP_STRENGTH;
  const struct {
    int phase, first, temperatures;
    double strain;
    ElementTest::Lmp lmp;
    double lo, hi;
  } ROWS[] = {
      {0, 1400, 5, 0.5, {20, 1033, 1256, 5}, 21.69, 28.82},
      {1, 1400, 5, 1, {20, 1033, 1256, 5}, 21.69, 28.82},
      {2, 1300, 6, 0.5, {17, 977, 1254, 5}, 17.6, 25.07},
      {3, 1300, 6, 1, {20, 977, 1256, 6}, 20.53, 28.82},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.phase);
    const BlockOfData& master = record.set(CS, r.phase, r.temperatures);
    FeAlloysTest::expectMasterCurve(&master, haynes188().orientation(H188, CS, r.phase, r.temperatures), r.lmp, r.lo,
                                    r.hi);
    EXPECT_EQ(r.strain, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(nullptr, haynes188().find(H188, CS, r.phase, r.temperatures + 1));
    for (int o = 0; o < r.temperatures; ++o) {
      const BlockOfData& d = record.set(CS, r.phase, o);
      const double T = CobaltAlloysP03Test::fToK(r.first + 100 * o);
      EXPECT_NEAR(T, d.getRefTemperatureK(), 1e-9) << o;
      EXPECT_EQ(r.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(10, d.getTemperature(0)) << o;
      EXPECT_EQ(1000, d.getTemperature(1)) << o;
      EXPECT_EQ(str(master.getNote()), str(d.getNote())) << o;
      for (double t : {10.0, 100.0, 1000.0}) {
        const double s = record.at(CS, r.phase, o, t);
        EXPECT_NEAR(valueAt(master, CS, CobaltAlloysP03Test::larsonMiller(T, t, r.lmp.c)), s, 0.03 * s)
            << o << " " << t;
        // 1 % takes more stress than 0.5 % of the same product form.
        if (r.strain == 1) {
          EXPECT_GT(s, record.at(CS, r.phase - 1, o, t)) << o << " " << t;
        }
      }
    }
  }
  // The quoted 1400 F sheet curve: 155 MPa at 10 h, 81 MPa at 1,000 h.
  EXPECT_NEAR(155.0, record.at(CS, 0, 0, 10), 0.1);
  EXPECT_NEAR(81.0, record.at(CS, 0, 0, 1000), 0.1);
}

// Isochronous phases: test temperature, product form, first and last
// orientation.
struct IsochronousPhase {
  int phase;
  double F;
  bool sheet;
  int first, last;
};
const IsochronousPhase ISOCHRONOUS[] = {
    {0, 1400, true, 2, 12},   {1, 1450, true, 2, 12},   {2, 1500, true, 1, 12},   {3, 1550, true, 1, 11},
    {4, 1600, true, 0, 10},   {5, 1650, true, 0, 9},    {6, 1700, true, 0, 8},    {7, 1750, true, 0, 6},
    {8, 1800, true, 0, 5},    {9, 1300, false, 2, 11},  {10, 1350, false, 1, 11}, {11, 1400, false, 1, 11},
    {12, 1450, false, 0, 11}, {13, 1500, false, 0, 11}, {14, 1550, false, 0, 9},  {15, 1600, false, 0, 8},
    {16, 1650, false, 0, 7},  {17, 1700, false, 0, 6},  {18, 1750, false, 0, 5},  {19, 1800, false, 0, 4},
};
const double SHEET_HOURS[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};

// Every curve is zero at zero strain, continuous at 0.005 and reads the
// creep strength master curves: the 0.5 % stress at 0.005 and the 1 % stress
// at 0.01 at the curve's temperature and time.  Only the plate's 100,000 h
// and longer curves up to 1500 F have a second segment below zero at zero
// strain.
TEST(CobaltAlloysP03_Haynes188, IsochronousCurvesReadTheCreepMasterCurves) {
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const Material& m = haynes188().byId(H188);
  int sets = 0;
  for (const IsochronousPhase& r : ISOCHRONOUS) {
    SCOPED_TRACE(r.phase);
    const double T = r.F == 1650 ? 1172 : CobaltAlloysP03Test::fToK(r.F);
    const BlockOfData& half = record.set(CS, r.sheet ? 0 : 2, r.sheet ? 5 : 6);
    const BlockOfData& one = record.set(CS, r.sheet ? 1 : 3, r.sheet ? 5 : 6);
    EXPECT_EQ(r.sheet, haynes188().phaseLabel(H188, IC, r.phase).find("sheet") != std::string::npos);
    if (r.first > 0) {
      EXPECT_EQ(nullptr, haynes188().find(H188, IC, r.phase, r.first - 1));
    }
    EXPECT_EQ(nullptr, haynes188().find(H188, IC, r.phase, r.last + 1));
    for (int o = r.first; o <= r.last; ++o) {
      SCOPED_TRACE(o);
      ++sets;
      const double hours = SHEET_HOURS[r.sheet ? o : o + 1];
      const BlockOfData& d = record.set(IC, r.phase, o);
      EXPECT_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const std::string label = str(DataTest::orientationLabel(m, IC, r.phase, o));
      EXPECT_EQ(hours >= 1000, label.find(',') != std::string::npos) << label;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(label.substr(0, label.size() - 2))) << label;
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.005, d.getTemperature(1));
      EXPECT_EQ(0.01, d.getTemperature(2));
      EXPECT_NEAR(0, DataTest::polynomialValue(d.getEquation(0), 0), 1e-12);
      const double s1 = DataTest::polynomialValue(d.getEquation(0), 0.005);
      EXPECT_NEAR(s1, DataTest::polynomialValue(d.getEquation(1), 0.005), 1e-6 * s1);
      EXPECT_NEAR(valueAt(half, CS, CobaltAlloysP03Test::larsonMiller(T, hours, half.getLMP_Constant())), s1,
                  0.005 * s1);
      const double s2 = record.at(IC, r.phase, o, 0.01);
      EXPECT_NEAR(valueAt(one, CS, CobaltAlloysP03Test::larsonMiller(T, hours, one.getLMP_Constant())), s2, 0.005 * s2);
      EXPECT_GT(s2, s1);
      const bool below = DataTest::polynomialValue(d.getEquation(1), 0) < 0;
      EXPECT_EQ(!r.sheet && r.F <= 1500 && hours >= 1e5, below);
      // Longer times and higher temperatures take less stress.
      if (o > r.first) {
        EXPECT_LT(s2, record.at(IC, r.phase, o - 1, 0.01));
      }
      if (r.phase != 0 && r.phase != 9 && haynes188().find(H188, IC, r.phase - 1, o)) {
        EXPECT_LT(s2, record.at(IC, r.phase - 1, o, 0.01));
      }
    }
  }
  EXPECT_EQ(189, sets);
  // The quoted first plate curve of the second half and the last curve.
  EXPECT_NEAR(229.628, record.at(IC, 10, 1, 0.005), 1e-3);
  EXPECT_NEAR(259.638, record.at(IC, 10, 1, 0.01), 1e-3);
  EXPECT_NEAR(19.699, record.at(IC, 19, 4, 0.005), 1e-3);
  EXPECT_NEAR(23.482, record.at(IC, 19, 4, 0.01), 1e-3);
  EXPECT_NEAR(184.2, record.at(IC, 11, 1, 0.005), 0.1);
}

// Sheet and plate rupture curves through the data sheet's end values, each
// form's master curve; strain-life curves of bar, fully reversed.
TEST(CobaltAlloysP03_Haynes188, StressRuptureAndFatigue) {
  const int SR = P::STRESS_RUPTURE, EN = P::FATIGUE_E_N_CURVE;
  const struct {
    int phase, orientation;
    double F, end, s10, sEnd;
  } ROWS[] = {
      {0, 0, 1200, 1000, 593.2, 332.6}, {0, 1, 1400, 1000, 295, 160},    {0, 2, 1500, 1000, 215, 105},
      {0, 3, 1600, 1000, 145, 65},      {0, 4, 1700, 1000, 99, 38},      {0, 5, 1800, 1000, 63, 17},
      {1, 0, 1300, 1e4, 524.2, 192.9},  {1, 1, 1400, 1e4, 359.5, 127.8}, {1, 2, 1500, 1e4, 247.5, 83.16},
      {1, 3, 1600, 1000, 171.8, 79.78}, {1, 4, 1700, 1000, 114, 50},     {1, 5, 1800, 1000, 79, 30},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(std::to_string(r.phase) + "/" + std::to_string(r.orientation));
    const BlockOfData& d = record.set(SR, r.phase, r.orientation);
    EXPECT_NEAR(CobaltAlloysP03Test::fToK(r.F), d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(10, d.getTemperature(0));
    EXPECT_EQ(r.end, d.getTemperature(1));
    EXPECT_NEAR(r.s10, record.at(SR, r.phase, r.orientation, 10), 0.002 * r.s10);
    EXPECT_NEAR(r.sEnd, record.at(SR, r.phase, r.orientation, r.end), 0.002 * r.sEnd);
    // The master curve agrees with the curve within its scatter band and a
    // little.
    const BlockOfData& master = record.set(SR, r.phase, 6);
    const double mid = std::sqrt(10 * r.end);
    const double s = record.at(SR, r.phase, r.orientation, mid);
    EXPECT_NEAR(
        valueAt(master, SR,
                CobaltAlloysP03Test::larsonMiller(CobaltAlloysP03Test::fToK(r.F), mid, master.getLMP_Constant())),
        s, 0.12 * s);
  }
  FeAlloysTest::expectMasterCurve(&record.set(SR, 0, 6), haynes188().orientation(H188, SR, 0, 6), {20.5, 921, 1256, 5},
                                  19.82, 29.51);
  FeAlloysTest::expectMasterCurve(&record.set(SR, 1, 6), haynes188().orientation(H188, SR, 1, 6), {20, 977, 1254, 5},
                                  20.53, 28.83);
  EXPECT_NEAR(597.1, record.at(SR, 0, 6, 19.82), 0.1);
  EXPECT_NEAR(17.51, record.at(SR, 0, 6, 29.51), 0.01);
  EXPECT_NEAR(515.3, record.at(SR, 1, 6, 20.53), 0.1);
  EXPECT_NEAR(31.11, record.at(SR, 1, 6, 28.83), 0.01);
  // The 1200 F sheet curve's note is its phase label; the others' name the
  // process.
  EXPECT_EQ(haynes188().phaseLabel(H188, SR, 0), str(record.set(SR, 0, 0).getNote()));
  EXPECT_NE(str(record.set(SR, 0, 0).getReference()), str(record.set(SR, 0, 1).getReference()));
  EXPECT_EQ(str(record.set(SR, 1, 0).getNote()), str(record.set(SR, 1, 3).getNote()));
  EXPECT_NE(str(record.set(SR, 1, 0).getNote()), str(record.set(SR, 1, 1).getNote()));

  const struct {
    double T, first, last, strainFirst, strainLast;
  } FATIGUE[] = {
      {698.15, 2700, 7e5, 0.0171, 0.00498},
      {CobaltAlloysP03Test::fToK(1200), 1000, 8e5, 0.01516, 0.00473},
      {CobaltAlloysP03Test::fToK(1600), 1000, 1.2e5, 0.00905, 0.00310},
  };
  const Material& m = haynes188().byId(H188);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = record.set(EN, 0, o);
    EXPECT_NEAR(FATIGUE[o].T, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(FATIGUE[o].first, d.getTemperature(0));
    EXPECT_EQ(FATIGUE[o].last, d.getTemperature(1));
    EXPECT_NEAR(FATIGUE[o].strainFirst, record.at(EN, 0, o, FATIGUE[o].first), 0.01 * FATIGUE[o].strainFirst);
    EXPECT_NEAR(FATIGUE[o].strainLast, record.at(EN, 0, o, FATIGUE[o].last), 0.01 * FATIGUE[o].strainLast);
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    const std::string kind =
        str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::EN_TOTAL_STRAIN_RANGE));
    const std::string label = str(DataTest::orientationLabel(m, EN, 0, o));
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
    EXPECT_EQ(str(d.getNote()).size() - kind.size(), str(d.getNote()).rfind(kind));
  }
}

}  // namespace

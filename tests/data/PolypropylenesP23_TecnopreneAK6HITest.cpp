// The Tecnoprene AK6HI of zDefinePolypropylenesP24: its record, values to
// ISO 527 and 178, and its tensile creep at 23, 90 and 120 C (creep moduli
// by stress, isochronous stress-strain curves by time and creep strengths
// by plastic strain), the temperature the phase of the first two and the
// orientation of the third.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolypropylenesP23_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pp23;

constexpr long AK6HI = 13076;
constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
const int CELSIUS[] = {23, 90, 120};

const Run& run() { return classRun(24, 1); }

std::string testedAt(int celsius) { return "tested at $$" + std::to_string(celsius) + "C$$"; }

const Record RECORDS[] = {{AK6HI, "Tecnoprene AK6HI", 0, 0, 31, 41, 7}};

TEST(PolypropylenesP23_TecnopreneAK6HI, AppendsOneGradeWithoutSeparator) {
  expectLineRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(AK6HI).getComposition()).find("31% glass fiber"));
  const std::string note = str(run().byId(AK6HI).getMaterialNote()),
                    dk = ", " + str(UserLabels::DC_single_value_no_Hz("2.6"));
  EXPECT_EQ(note.size() - dk.size(), note.rfind(dk)) << note;
}

// Every set cites the sheet, the surface resistivity under "992"; the
// moduli, flexural strength and density at phase level, the tensile
// strength and elongation at break at 5 mm/min.
TEST(PolypropylenesP23_TecnopreneAK6HI, SourcesAndSingleValues) {
  EXPECT_EQ(48, expectCelaneseSets(run(), AK6HI, true));
  const struct {
    int p;
    const char *phase, *note;
    double value;
  } values[] = {{P::ELASTIC_MODULUS, "ISO 527", "ISO(527)ISO", 6.7},
                {P::FLEXURAL_MODULUS, "ISO 178", "ISO(178)ISO", 6.2},
                {P::FLEXURAL_STRENGTH, "ISO 178", "ISO(178)ISO", 142},
                {P::DENSITY, "solid", "ISO(1183)ISO", 1.13}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.p);
    EXPECT_TRUE(run().at(AK6HI, v.p, 0).isSinglePointData());
    EXPECT_EQ(v.phase, run().phaseLabel(AK6HI, v.p, 0));
    EXPECT_EQ(v.note, str(run().at(AK6HI, v.p, 0).note));
    EXPECT_EQ(v.value, run().value(AK6HI, v.p, 0, -1, 293.15));
  }
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_EQ("ISO 527", run().phaseLabel(AK6HI, UTS, 0));
  EXPECT_EQ(speedLabel(), run().orientationLabel(AK6HI, UTS, 0, 0));
  EXPECT_EQ(tensileNote(), str(run().at(AK6HI, UTS, 0, 0).note));
  EXPECT_EQ(90.0, run().value(AK6HI, UTS, 0, 0, 293.15));
  EXPECT_EQ("ISO 527, " + speedLabel(), run().phaseLabel(AK6HI, EL, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(AK6HI, EL, 0, 0));
  EXPECT_EQ(breakNote(), str(run().at(AK6HI, EL, 0, 0).note));
  EXPECT_EQ(3.5, run().value(AK6HI, EL, 0, 0, 293.15));
  EXPECT_TRUE(run().at(AK6HI, EL, 0, 0).isSinglePointData());
}

// Creep moduli from 0.03 to 1000 h, phase by temperature and orientation
// by stress, the stress as extra value; falling with time, with stress and
// with temperature.  The 10 MPa curve at 23 C alone has two segments,
// both 6.4307 GPa at 9 h; the 15 MPa curve at 90 C alone is noted as
// adjusted below 4 h.
TEST(PolypropylenesP23_TecnopreneAK6HI, CreepModuli) {
  const std::vector<double> stresses[] = {{10, 20, 30}, {5, 10, 15}, {5, 10}};
  const std::string tension = str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION);
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(CELSIUS[q]);
    EXPECT_EQ(testedAt(CELSIUS[q]), run().phaseLabel(AK6HI, CM, q));
    for (int o = 0; o < (int)stresses[q].size(); ++o) {
      const double stress = stresses[q][o];
      SCOPED_TRACE(stress);
      const BlockOfData& d = run().at(AK6HI, CM, q, o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stress,
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(AK6HI, CM, q, o));
      EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[q]), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      const std::string adjusted = q == 1 && o == 2 ? "data below 4 h was adjusted, " : "";
      EXPECT_EQ("data was smoothed, " + adjusted + "ISO(899-1)ISO at 50% RH, tested" + tension, str(d.note));
      EXPECT_EQ(q == 0 && o == 0 ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(0.03, d.getTemperature(0));
      EXPECT_EQ(1000.0, d.getTemperature(d.getNumOfEqu()));
      for (double t : {0.1, 1.0, 10.0, 100.0, 1000.0}) {
        const double e = run().value(AK6HI, CM, q, o, t);
        EXPECT_GT(e, 0.0) << t;
        EXPECT_LT(e, run().value(AK6HI, CM, q, o, t / 3)) << t;
        if (o > 0) {
          EXPECT_LT(e, run().value(AK6HI, CM, q, o - 1, t)) << t;
        }
      }
    }
    EXPECT_EQ(nullptr, run().find(AK6HI, CM, q, (int)stresses[q].size()));
  }
  EXPECT_EQ(nullptr, run().find(AK6HI, CM, 3, 0));
  const BlockOfData& two = run().at(AK6HI, CM, 0, 0);
  EXPECT_EQ(9.0, two.getTemperature(1));
  EXPECT_NEAR(6.4307, run().value(AK6HI, CM, 0, 0, 9 * (1 - 1e-12)), 5e-5);
  EXPECT_NEAR(6.4307, run().value(AK6HI, CM, 0, 0, 9 * (1 + 1e-12)), 5e-5);
  // 10 MPa at 23, 90 and 120 C; 5 MPa at 90 and 120 C.
  for (double t : {0.1, 10.0, 1000.0}) {
    EXPECT_GT(run().value(AK6HI, CM, 0, 0, t), run().value(AK6HI, CM, 1, 1, t)) << t;
    EXPECT_GT(run().value(AK6HI, CM, 1, 1, t), run().value(AK6HI, CM, 2, 1, t)) << t;
    EXPECT_GT(run().value(AK6HI, CM, 1, 0, t), run().value(AK6HI, CM, 2, 0, t)) << t;
  }
}

// An isochronous curve: its smallest measured strain (the note's) and the
// stress at its largest strain (MPa).
struct Isochronous {
  double low, stress;
};

// Expects the isochronous curve (q, o) to lie below (q0, o0) from strain
// `lo` to `hi`.
void expectBelowOver(int q, int o, int q0, int o0, double lo, double hi) {
  for (int j = 0; j <= 10; ++j) {
    const double x = lo + (hi - lo) * j / 10;
    EXPECT_LT(run().value(AK6HI, IC, q, o, x), run().value(AK6HI, IC, q0, o0, x)) << q0 << "|" << o0 << " at " << x;
  }
}

// Nine isochronous curves per temperature, labelled and noted by the time
// shown (1,000 h with its comma) with the smallest measured strain, the
// hours as extra value; from zero stress, falling with time and with
// temperature at every strain from the smallest measured ones on (below
// them, where the notes warn that the curves are interpolated, the 0.3 h
// curve at 23 C and the 30 h curve at 120 C lie up to 7 % above the
// curves before them: the sheet's own).  They end near 30, 15 and 10 MPa, but for
// the 300 h curve at 120 C: it ends at the 100 h curve's largest strain
// (0.012) at 9.44 MPa, as the sheet draws it.
TEST(PolypropylenesP23_TecnopreneAK6HI, IsochronousCurves) {
  const std::vector<AcetalsTest::Duration> times = {
      {"0.1", 0.1}, {"0.3", 0.3}, {"1", 1},
      {"3", 3},     {"10", 10},   {"30", 30},
      {"100", 100}, {"300", 300}, {str(FunctionsForDataInput::getValueAsStringWithCommas(1000)), 1000}};
  EXPECT_EQ("1,000", times.back().shown);
  // clang-format off
  const Isochronous curves[3][9] = {
      {{0.001, 30}, {0.001, 30}, {0.0015, 30}, {0.0015, 30}, {0.0015, 30}, {0.0017, 30}, {0.0017, 30},
       {0.0017, 30}, {0.002, 30}},
      {{0.0015, 15}, {0.0015, 15}, {0.0017, 15}, {0.0018, 15}, {0.0018, 15}, {0.0018, 15}, {0.002, 15},
       {0.002, 15}, {0.002, 15}},
      {{0.0021, 10}, {0.0022, 10}, {0.0023, 10}, {0.0025, 10}, {0.0026, 10}, {0.0026, 10}, {0.0028, 10},
       {0.0028, 9.44}, {0.003, 10}}};
  // clang-format on
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(CELSIUS[q]);
    EXPECT_EQ(testedAt(CELSIUS[q]) + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(AK6HI, IC, q));
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(times[o].shown);
      const BlockOfData& d = run().at(AK6HI, IC, q, o);
      const Isochronous& c = curves[q][o];
      EXPECT_EQ(times[o].shown + " h", run().orientationLabel(AK6HI, IC, q, o));
      EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[q]), d.getRefTemperatureK());
      EXPECT_EQ(0, d.getEquationType());
      EXPECT_EQ("data was smoothed, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(c.low, times[o].shown.c_str())),
                str(d.note));
      EXPECT_NE(std::string::npos, str(d.note).find(str(FunctionsForDataInput::MIN_STRAIN_NOTE_P1)));
      ASSERT_EQ(1, d.getNumOfEqu());
      const double end = d.getTemperature(1);
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_LT(c.low, end);
      EXPECT_NEAR(0.0, run().value(AK6HI, IC, q, o, 0.0), 1e-12);
      EXPECT_NEAR(c.stress, run().value(AK6HI, IC, q, o, end), c.stress == 9.44 ? 0.005 : 0.21);
      if (o > 0) {
        const double before = run().at(AK6HI, IC, q, o - 1).getTemperature(1);
        EXPECT_GE(end, before);
        expectBelowOver(q, o, q, o - 1, std::max(c.low, curves[q][o - 1].low), before);
      }
      if (q > 0) {
        expectBelowOver(q, o, q - 1, o, std::max(c.low, curves[q - 1][o].low),
                        std::min(end, run().at(AK6HI, IC, q - 1, o).getTemperature(1)));
      }
    }
    EXPECT_EQ(nullptr, run().find(AK6HI, IC, q, 9));
  }
  EXPECT_EQ(nullptr, run().find(AK6HI, IC, 3, 0));
}

// Creep strengths to 1000 h, phase by plastic strain and orientation by
// temperature, the strain as extra value; none at 1 or 1.5 % at 23 C nor
// at 1.5 % at 120 C, the orientation indices keeping their gaps.  Falling
// with time and temperature, rising with the strain.
TEST(PolypropylenesP23_TecnopreneAK6HI, CreepStrengths) {
  const struct {
    int q, o;
    double pct, from;
    const char* head;
  } strengths[] = {{0, 0, 0.5, 0.3, "0.5% "}, {0, 1, 0.5, 0.1, "0.5% "}, {1, 1, 1, 30, "1% "},
                   {2, 1, 1.5, 300, "1.5% "}, {0, 2, 0.5, 0.1, "0.5% "}, {1, 2, 1, 30, "1% "}};
  for (const auto& s : strengths) {
    SCOPED_TRACE(testing::Message() << s.pct << " % at " << CELSIUS[s.o] << " C");
    const BlockOfData& d = run().at(AK6HI, CS, s.q, s.o);
    EXPECT_EQ(s.head + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL), run().phaseLabel(AK6HI, CS, s.q));
    EXPECT_EQ(testedAt(CELSIUS[s.o]), run().orientationLabel(AK6HI, CS, s.q, s.o));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(s.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[s.o]), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(s.from, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_GT(run().value(AK6HI, CS, s.q, s.o, s.from), run().value(AK6HI, CS, s.q, s.o, 1000));
    if (s.q > 0) {
      EXPECT_GT(run().value(AK6HI, CS, s.q, s.o, 1000), run().value(AK6HI, CS, s.q - 1, s.o, 1000));
    }
  }
  for (const auto& gap :
       {std::make_pair(1, 0), std::make_pair(2, 0), std::make_pair(2, 2), std::make_pair(0, 3), std::make_pair(3, 1)}) {
    EXPECT_EQ(nullptr, run().find(AK6HI, CS, gap.first, gap.second)) << gap.first << "|" << gap.second;
  }
  EXPECT_GT(run().value(AK6HI, CS, 0, 0, 1000), run().value(AK6HI, CS, 0, 1, 1000));
  EXPECT_GT(run().value(AK6HI, CS, 0, 1, 1000), run().value(AK6HI, CS, 0, 2, 1000));
  EXPECT_GT(run().value(AK6HI, CS, 1, 1, 1000), run().value(AK6HI, CS, 1, 2, 1000));
}

}  // namespace

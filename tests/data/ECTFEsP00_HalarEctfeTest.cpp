// Halar ECTFE, the design guide's typical values for all grades: the
// record, the density and dielectric lines, the isochronous creep curves by
// test temperature and load time and the creep-strength curves by plastic
// strain and test temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ECTFEsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace ECTFEsTest;

constexpr long HALAR = 9889;

const ECTFEs& run() { return classRun(0, 1); }

// clang-format off
const Record RECORDS[] = {
    {HALAR, "Halar ECTFE", 0, 0, 0, 88, 1},
};
// clang-format on

// The four test temperatures of the creep curves: the isochronous phase
// (and creep-strength orientation), degrees C, the segments of the
// isochronous curves, their load times and the stresses (MPa) they pass at
// the inner and last break points; the stress whose strain the note gives;
// and the creep-strength phases (plastic-strain levels) tested there.
struct CreepTemperature {
  int index;
  double celsius;
  int segments, times;
  double atBreaks[3];
  double noteStress;
  int strainLevels;
};

const CreepTemperature TEMPERATURES[] = {
    {0, 23, 2, 11, {4, 12}, 4, 3},
    {1, 75, 3, 11, {4, 6, 8}, 4, 17},
    {2, 125, 1, 10, {2.5}, 2, 17},
    {3, 150, 1, 10, {1}, 0.5, 7},
};

const double HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000};
const char* const HOURS_TEXT[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1,000", "3,000", "10,000"};

// The plastic-strain levels of the creep-strength phases, per cent.
const double LEVELS[] = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12, 14};

std::string tested(double celsius) {
  char t[32];
  std::snprintf(t, sizeof t, "tested at $$%gC$$", celsius);
  return t;
}

std::string percent(double level) {
  char t[32];
  std::snprintf(t, sizeof t, "%g%% ", level);
  return t;
}

const std::string& guide() {
  static const std::string g = str(ReferencesSolvay::SOLVAY_HALAR_DESIGN_AND_PROCESSING_GUIDE);
  return g;
}

// The strain at which the isochronous curve `d` (one segment, rising from
// 0) gives `stress`, by bisection.
double strainAt(const BlockOfData& d, double stress) {
  double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2;
    (valueAt(d, P::ISOCHRONOUS_CREEP, mid) < stress ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The strain `s` rounded to the three digits the note shows.
double threeDigits(double s) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2e", s);
  return std::atof(t);
}

}  // namespace

TEST(ECTFEsP00_HalarEctfe, TheRecordIsTheGuidesTypicalGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(HALAR);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(89, expectAllCite(run(), HALAR, guide()));
  const int counts[][2] = {{P::DENSITY, 1},
                           {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1},
                           {P::DISSIPATION_FACTOR, 1},
                           {P::ISOCHRONOUS_CREEP, 42},
                           {P::CREEP_STRENGTH, 44}};
  for (const auto& c : counts) EXPECT_EQ(c[1], FeAlloysTest::countSets(m, c[0]).all()) << c[0];
}

TEST(ECTFEsP00_HalarEctfe, DataSetIdentifiersNameTheirSlots) {
  const struct {
    int property, phase, orientation;
    const char* id;
  } cases[] = {
      {P::DENSITY, 0, -1, "9889|24|0|-1"},         {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, "9889|41|0|0"},
      {P::ISOCHRONOUS_CREEP, 0, 0, "9889|39|0|0"}, {P::ISOCHRONOUS_CREEP, 3, 9, "9889|39|3|9"},
      {P::CREEP_STRENGTH, 0, 0, "9889|30|0|0"},    {P::CREEP_STRENGTH, 6, 3, "9889|30|6|3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.id, str(run().at(HALAR, c.property, c.phase, c.orientation).getDatasetUniqueIdentifierStr()));
  }
  EXPECT_EQ(1.68, valueAt(run().at(HALAR, P::DENSITY, 0), P::DENSITY, 293.15));
  EXPECT_TRUE(run().at(HALAR, P::DENSITY, 0).isSinglePointData());
}

// The permittivity and dissipation factor between the guide's values at
// 1 kHz and 1 MHz, one note and one pair of labels.  The guide's line of the
// dissipation factor starts at 0.00016, a decade below ECTFE's handbook
// 0.0016 at 1 kHz: the guide's own value, kept.
TEST(ECTFEsP00_HalarEctfe, DielectricLinesRunBetweenOneKilohertzAndOneMegahertz) {
  const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, df = P::DISSIPATION_FACTOR;
  const BlockOfData &k = run().at(HALAR, dk, 0, 0), &f = run().at(HALAR, df, 0, 0);
  EXPECT_NEAR(2.5, valueAt(k, dk, 1000), 1e-9);
  EXPECT_NEAR(2.6, valueAt(k, dk, 1e6), 1e-9);
  EXPECT_NEAR(0.00016, valueAt(f, df, 1000), 2e-6);
  EXPECT_NEAR(0.015, valueAt(f, df, 1e6), 2e-4);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, k.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, f.getEquationType());
  for (const BlockOfData* d : {&k, &f}) {
    EXPECT_EQ(1000.0, d->getTemperature(0));
    EXPECT_EQ(1e6, d->getTemperature(1));
    EXPECT_EQ(296.15, d->getRefTemperatureK());
    EXPECT_EQ("typical values for all grades, probably dry as molded (DAM), " +
                  str(UserLabels::limitedData("1 kHz and 1 MHz")) + ", ASTM(D150)ASTM",
              str(d->note));
  }
  for (int p : {dk, df}) {
    EXPECT_EQ("typical values for all grades", run().phaseLabel(HALAR, p, 0));
    EXPECT_EQ(tested(23), run().orientationLabel(HALAR, p, 0, 0));
  }
}

// Every isochronous curve starts at 0 and meets itself at its inner break
// points, passing the guide's stresses there; the note gives the strain
// of 4 MPa (23 and 75 C, the first break point), 2 MPa (125 C) or 0.5 MPa
// (150 C); the load time is the extra number, its hours (with the thousands
// comma) the orientation label and the note's.
TEST(ECTFEsP00_HalarEctfe, IsochronousCurvesFollowTheirLoadTimes) {
  const int ic = P::ISOCHRONOUS_CREEP;
  const std::string label = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (const CreepTemperature& t : TEMPERATURES) {
    SCOPED_TRACE(t.celsius);
    EXPECT_EQ(tested(t.celsius) + ", " + label + ", typical values for all grades",
              run().phaseLabel(HALAR, ic, t.index));
    EXPECT_EQ(nullptr, run().find(HALAR, ic, t.index, t.times));
    for (int o = 0; o < t.times; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = run().at(HALAR, ic, t.index, o);
      ASSERT_EQ(t.segments, d.getNumOfEqu());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(TempConversion::convertCtoK(t.celsius), d.getRefTemperatureK());
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string(HOURS_TEXT[o]) + " h", run().orientationLabel(HALAR, ic, t.index, o));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_NEAR(0.0, valueAt(d, ic, 0), 1e-12);
      for (int b = 1; b <= t.segments; ++b) {
        const double x = d.getTemperature(b);
        EXPECT_NEAR(t.atBreaks[b - 1], valueAt(d, ic, x), 1e-8) << b;
        if (b < t.segments) {
          EXPECT_NEAR(t.atBreaks[b - 1], valueAt(d, ic, x + 1e-12), 1e-8) << b;
        }
      }
      const double s = t.segments > 1 ? d.getTemperature(1) : threeDigits(strainAt(d, t.noteStress));
      EXPECT_LT(s, d.getTemperature(1) + 1e-15);
      EXPECT_EQ("typical values for all grades, " +
                    str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(s, HOURS_TEXT[o])),
                str(d.note));
    }
  }
}

// The creep strength of each plastic-strain level at each test temperature
// that has it, a polynomial in ln t falling with time; the level is the
// extra number and the start of the phase label.
TEST(ECTFEsP00_HalarEctfe, CreepStrengthCurvesFallWithTime) {
  const int cs = P::CREEP_STRENGTH;
  const std::string label = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
                    note = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE);
  int curves = 0;
  for (int phase = 0; phase < 17; ++phase) {
    EXPECT_EQ(percent(LEVELS[phase]) + label + ", typical values for all grades", run().phaseLabel(HALAR, cs, phase));
    for (const CreepTemperature& t : TEMPERATURES) {
      SCOPED_TRACE(testing::Message() << phase << ", " << t.celsius);
      const BlockOfData* d = run().find(HALAR, cs, phase, t.index);
      EXPECT_EQ(phase < t.strainLevels, d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
      EXPECT_EQ(TempConversion::convertCtoK(t.celsius), d->getRefTemperatureK());
      EXPECT_EQ(LEVELS[phase], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(tested(t.celsius), run().orientationLabel(HALAR, cs, phase, t.index));
      EXPECT_EQ(note, str(d->note));
      const double t0 = d->getTemperature(0), t1 = d->getTemperature(1);
      EXPECT_EQ(t.index < 2 ? 10000.0 : 3000.0, t1);
      double last = valueAt(*d, cs, t0);
      for (int k = 1; k <= 20; ++k) {
        const double v = valueAt(*d, cs, t0 * std::pow(t1 / t0, k / 20.0));
        EXPECT_LT(v, last) << k;
        EXPECT_GT(v, 0.0) << k;
        last = v;
      }
    }
  }
  EXPECT_EQ(44, curves);
  EXPECT_EQ(nullptr, run().find(HALAR, cs, 17, 1));
  const BlockOfData &half = run().at(HALAR, cs, 0, 0), &level15 = run().at(HALAR, cs, 2, 0);
  EXPECT_NEAR(7.563, valueAt(half, cs, 0.1), 1e-3);
  EXPECT_NEAR(3.926, valueAt(half, cs, 10000), 1e-3);
  EXPECT_EQ(3000.0, level15.getTemperature(0));
  EXPECT_NEAR(11.93, valueAt(level15, cs, 3000), 5e-3);
  EXPECT_NEAR(10.44, valueAt(level15, cs, 10000), 5e-3);
}

// The two creep properties are cross-sections of one creep surface: the
// creep strength of a plastic-strain level at one of the load times is the
// isochronous curve's stress at that strain, within 10 %.
TEST(ECTFEsP00_HalarEctfe, CreepStrengthCrossesTheIsochronousCurves) {
  const int cs = P::CREEP_STRENGTH, ic = P::ISOCHRONOUS_CREEP;
  int compared = 0;
  for (const CreepTemperature& t : TEMPERATURES) {
    for (int phase = 0; phase < t.strainLevels; ++phase) {
      const BlockOfData& c = run().at(HALAR, cs, phase, t.index);
      for (int o = 0; o < t.times; ++o) {
        const BlockOfData& i = run().at(HALAR, ic, t.index, o);
        const double strain = LEVELS[phase] / 100;
        if (HOURS[o] < c.getTemperature(0) || HOURS[o] > c.getTemperature(1)) continue;
        if (strain > i.getTemperature(i.getNumOfEqu())) continue;
        const double want = valueAt(i, ic, strain);
        EXPECT_NEAR(want, valueAt(c, cs, HOURS[o]), 0.1 * want)
            << t.celsius << " C, " << LEVELS[phase] << " %, " << HOURS[o] << " h";
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 40);
}

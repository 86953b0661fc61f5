// The Radiometal alloys (zDefineMagneticAlloysP09): Radiometal 36,
// Radiometal 4550 and Super Radiometal in that order, their
// room-temperature values by record, the DC and AC magnetisation groups of
// each phase (permeabilities from the B-H curve's first field) and the core
// loss by strip and frequency.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // One run serves all the tests below, so they may only read it. The 3 matches the record count
  // checked in the first test.
  static const MagneticAlloys run(9, 9, 210, 3);
  return run;
}

// Listed in the order of the records, not of the ids: 14944 comes before 14943.
constexpr long R36 = 14942, R4550 = 14944, SUPER = 14943;
// Indexed by phase. 50 and 400 Hz occur twice, so a frequency alone does not identify a phase.
const double PHASE_HZ[] = {DC, 50, 60, 400, 50, 400, 1600};

double at(long uid, int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(uid, property, phase, orientation), x);
}

TEST(MagneticAlloysP09_Radiometal, AppendsThreeAlloysOutOfIdOrder) {
  EXPECT_EQ(m().start() + 3, m().end());
  // Rows stand in record order. Their last two numbers fit the counts of magnetic curves and of
  // other sets: 34 for Radiometal 4550 is seven phases of four curves plus six core losses. Super
  // Radiometal has 8 others instead of 9, as it lacks an annealed tensile strength.
  expectIdentityRows(
      m(), {
               {R36, "Radiometal 36", "", "Fe Ni", "bal. Fe, 36 Ni (wt %)", "",
                "Curie point near $$535F$$, annealed hardness HV 130, hard rolled hardness HV 240", 6, 9},
               {R4550, "Radiometal 4550", "", "Fe Ni", "bal. Fe, 45.5 Ni, 0.025 C, 0.25 Si, 0.3 Mn (wt %)", "",
                "Curie point near $$840F$$, annealed hardness HV 130, hard rolled hardness HV 240", 34, 9},
               {SUPER, "Super Radiometal", "", "Fe Ni", "bal. Fe, 48 Ni (wt %)", "",
                "Curie point near $$840F$$, hard rolled hardness HV 275", 31, 8},
           });
  for (long uid : {R36, R4550, SUPER}) {
    expectEverySetCites(m(), uid, NI_FE_SHEET, "950");
  }
}

TEST(MagneticAlloysP09_Radiometal, RoomTemperatureValuesByRecord) {
  // The state at tensile phase 0 differs by record: Super Radiometal has only the hard rolled
  // value, so it takes phase 0 there.
  const struct {
    long uid;
    double rho, k, resistivity;
    const char* phase0;
    double uts0;
  } rows[] = {{R36, 8.1, 0.08, 8e-7, "annealed", 530},
              {R4550, 8.25, 0.13, 4.5e-7, "annealed", 470},
              {SUPER, 8.25, 0.13, 4e-7, "hard rolled", 900}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.phase0, m().phaseLabel(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ(r.uts0, at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    // Phase 1 must exist for the first two alloys and be absent for Super Radiometal; both cases
    // are covered by comparing two booleans.
    EXPECT_EQ(r.uid != SUPER, m().find(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 1) != nullptr);
    const double cp = at(r.uid, P::SPECIFIC_HEAT, 0, -1, 293.15);
    EXPECT_NEAR(0.46 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
    // The diffusivity is the conductivity over the density and 0.46 J/(g-K).
    EXPECT_NEAR(r.k / (r.rho * 0.46), at(r.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-8);
    EXPECT_EQ(r.rho, at(r.uid, P::DENSITY, 0, -1, 293.15));
    FeAlloysTest::expectTwin(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "");
    // The tolerance scales with the value, one part in a million: for 4.5e-7 the conductivity is
    // about 2.22e6 and may differ by about 2.2. A fixed tolerance would not suit numbers of this
    // size.
    EXPECT_NEAR(1 / r.resistivity,
                DataChecker::value(m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-6 / r.resistivity);
  }
  EXPECT_EQ(775, at(R4550, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293.15));
}

TEST(MagneticAlloysP09_Radiometal, MagnetisationGroupsOfEveryPhase) {
  // Radiometal 36 has the DC phase only; the others use all seven entries of PHASE_HZ. readBack is
  // the relative tolerance for reading the H-B curve back through the B-H curve.
  const struct {
    long uid;
    int phases;
    double readBack;
  } records[] = {{R36, 1, 0.35}, {R4550, 7, 0.22}, {SUPER, 7, 0.16}};
  for (const auto& r : records) {
    for (int phase = 0; phase < r.phases; ++phase) {
      SCOPED_TRACE(testing::Message() << r.uid << ", phase " << phase);
      // Super Radiometal's 1600 Hz H vs B curve names its frequency in kHz.
      const bool kHz = r.uid == SUPER && phase == 6;
      // The last field carries the H vs B label where it differs from the B vs H one, and is null
      // otherwise.
      const Slot s = {r.uid, phase, 0,       PHASE_HZ[phase],
                      20,    -1,    nullptr, kHz ? "LL(0.1 mm)LL thick strip at 1.6 kHz" : nullptr};
      expectMagnetisationSlot(m(), s);
      // The source's own pair of Radiometal 36 reads back within 35 %.
      expectHBReadsBHBack(m(), s, r.readBack);
      const BlockOfData& b = m().at(r.uid, P::MAGNETIC_FLUX_DENSITY_B, phase, 0);
      const BlockOfData& h = m().at(r.uid, P::MAGNETIC_FIELD_INTENSITY_H, phase, 0);
      // The first field must be above 0, since a permeability divides B by H.
      EXPECT_GT(b.getTemperature(0), 0);
      // The two curves run over the same range of flux density.
      EXPECT_NEAR(h.getTemperature(0), DataTest::curveValue(b, b.getTemperature(0)), 0.05 * h.getTemperature(0));
      // The breakpoints of b are fields in A/m and those of h are flux densities in T, so b is
      // evaluated at its last field before the two are compared. The upper ends may differ by 0.02
      // T; the lower ends, being small, are held to 5 % instead.
      EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), DataTest::curveValue(b, b.getTemperature(b.getNumOfEqu())), 0.02);
      const std::string label = m().phaseLabel(r.uid, P::MAGNETIC_FLUX_DENSITY_B, phase);
      // The H-B note is the strip's label without its frequency: "LL(0.1 mm)LL thick strip at 1600
      // Hz" is cut at " at ". The DC phase has a text of its own.
      EXPECT_EQ(phase == 0 ? "typical DC normal curves" : label.substr(0, label.find(" at ")), str(h.getNote()));
    }
  }
  EXPECT_EQ("LL(0.1 mm)LL thick strip at 1.6 kHz", m().phaseLabel(SUPER, P::MAGNETIC_FIELD_INTENSITY_H, 6));
  EXPECT_EQ("LL(0.1 mm)LL thick strip at 1600 Hz", m().phaseLabel(R4550, P::MAGNETIC_FIELD_INTENSITY_H, 6));
  EXPECT_EQ(nullptr, m().find(R36, P::MAGNETIC_FLUX_DENSITY_B, 1, 0));
}

TEST(MagneticAlloysP09_Radiometal, CoreLossByStripAndFrequency) {
  // The orientation counts the frequencies within one strip, lowest first, and top is the highest
  // flux density of that curve in T.
  const struct {
    long uid;
    int phase, orientation;
    double hz, top;
  } sets[] = {{R36, 0, 0, 800, 1.2}, {R36, 0, 1, 5000, 0.93}, {R4550, 0, 0, 50, 1},    {R4550, 0, 1, 60, 1},
              {R4550, 0, 2, 400, 1}, {R4550, 1, 0, 50, 1.43}, {R4550, 1, 1, 60, 1.43}, {R4550, 1, 2, 400, 1.54},
              {SUPER, 0, 0, 50, 1},  {SUPER, 0, 1, 60, 1},    {SUPER, 0, 2, 400, 1}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ", phase " << s.phase << ", orientation " << s.orientation);
    const BlockOfData& d = m().at(s.uid, P::MAGNETIC_CORE_LOSS, s.phase, s.orientation);
    EXPECT_EQ(s.hz, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(s.uid == R36 ? 0.01 : 0.03, d.getTemperature(0));
    EXPECT_EQ(s.top, d.getTemperature(1));
    EXPECT_EQ(m().phaseLabel(s.uid, P::MAGNETIC_CORE_LOSS, s.phase), str(d.getNote()));
    // One power of B each.
    EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find("x2"));
    // Loss must rise from one frequency to the next. 0.5 T lies inside every range, the lowest top
    // being 0.93 T.
    if (s.orientation > 0) {
      EXPECT_GT(DataTest::curveValue(d, 0.5), at(s.uid, P::MAGNETIC_CORE_LOSS, s.phase, s.orientation - 1, 0.5));
    }
  }
  EXPECT_EQ("tested at $$20C$$, 5 kHz", m().orientationLabel(R36, P::MAGNETIC_CORE_LOSS, 0, 1));
  EXPECT_EQ(nullptr, m().find(SUPER, P::MAGNETIC_CORE_LOSS, 1, 0));
  // The thinner strip of Radiometal 4550 loses less at every frequency.
  for (int o = 0; o < 3; ++o) {
    // Both strips list 50, 60 and 400 Hz in this order, so the same o means the same frequency.
    // 0.8 T lies below the 1 T at which the curves of phase 0 end.
    EXPECT_LT(at(R4550, P::MAGNETIC_CORE_LOSS, 1, o, 0.8), at(R4550, P::MAGNETIC_CORE_LOSS, 0, o, 0.8)) << o;
  }
}

}  // namespace

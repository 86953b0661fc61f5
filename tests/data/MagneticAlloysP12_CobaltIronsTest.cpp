// The separator, HS 50, Permendur 24 and Permendur 49
// (zDefineMagneticAlloysP12): the records out of unique-ID order, their ten
// room-temperature values (the diffusivity citing the nickel-iron sheet),
// the DC curves by strip or section and treatment, and Permendur 24's core
// loss.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // The run is built on the first call of m() and shared by the tests below, so they read one
  // const object and must not depend on the order they run in.
  static const MagneticAlloys run(12, 12, 260, 4);
  return run;
}

constexpr long HS50 = 14955, PERMENDUR24 = 14953, PERMENDUR49 = 14956;

TEST(MagneticAlloysP12_CobaltIrons, AppendsASeparatorAndThreeCobaltIrons) {
  // One separator plus three alloys make four records. The separator is record 0, which is why the
  // identity rows below start at index 1.
  EXPECT_EQ(m().start() + 4, m().end());
  SoldersTest::expectSeparator(m().record(0), "C");
  // The last two numbers of a row count its curves and its single-valued sets. Permendur 24 has
  // two DC slots of four curves (B, H and two permeabilities) and four core-loss curves, 2 x 4 + 4
  // = 12; a new curve must raise this number and the total of 32 in the handbook test.
  expectIdentityRows(
      m(),
      {
          {HS50, "HS 50", "", "Fe Co", "bal. Fe, 50 Co (wt %)", "", "Curie point near $$1796F$$", 16, 10},
          {PERMENDUR24, "Permendur 24", "", "Fe Co", "bal. Fe, 24 Co (wt %)", "", "Curie point near $$1760F$$", 12, 10},
          {PERMENDUR49, "Permendur 49", "", "Fe Co", "49 Fe, 49 Co, 2 V (wt %)", "", "Curie point near $$1724F$$", 4,
           10},
      },
      1);
  for (long uid : {HS50, PERMENDUR24, PERMENDUR49}) expectCobaltIronSheetSets(m(), uid);
}

TEST(MagneticAlloysP12_CobaltIrons, RoomTemperatureValues) {
  // Density is in g/cm3, k in W/(cm-K) and cp in cal/(g-K), so the diffusivity check multiplies cp
  // by 4.184 to get joules. For HS 50 that gives 0.47 / (8.15 x 0.1 x 4.184), about 0.138 cm2/s.
  const struct {
    long uid;
    double rho, uts, ys, k, cp, resistivity;
  } rows[] = {{HS50, 8.15, 700, 400, 0.47, 0.1, 1e-7},
              {PERMENDUR24, 7.95, 540, 280, 0.47, 0.07, 2e-7},
              {PERMENDUR49, 8.15, 700, 340, 0.25, 0.1, 4e-7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const auto value = [&](int p) { return DataTest::curveValue(m().at(r.uid, p, 0), 293.15); };
    // The comparison is exact: a stated constant has to come back from the curve without rounding
    // from a unit conversion.
    EXPECT_EQ(r.rho, value(P::DENSITY));
    EXPECT_EQ(230, value(P::ELASTIC_MODULUS));
    EXPECT_LT(value(P::YIELD_STRENGTH), value(P::ULTIMATE_TENSILE_STRENGTH));
    EXPECT_EQ(r.ys, value(P::YIELD_STRENGTH));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("treated at $$760C$$", m().phaseLabel(r.uid, p, 0));
    }
    EXPECT_EQ("solid", m().phaseLabel(r.uid, P::DENSITY, 0));
    // The source's diffusivity is k / (rho cp) within half a per cent.
    EXPECT_NEAR(r.k / (r.rho * r.cp * 4.184), value(P::THERMAL_DIFFUSIVITY), 0.005 * value(P::THERMAL_DIFFUSIVITY));
    FeAlloysTest::expectTwin(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "");
    EXPECT_EQ(r.resistivity, value(P::ELECTRICAL_RESISTIVITY));
  }
}

TEST(MagneticAlloysP12_CobaltIrons, DcCurvesByStripSectionAndTreatment) {
  const char* const solid = "solid section, heat treated 2 h at $$850C$$";
  // The table gives the orientation label expected on the H-B curve, with nullptr for none, and
  // the tolerance for reading the B-H curve back through it. Permendur 24's first slot, which runs
  // to 100000 A/m, needs the widest tolerance.
  const struct {
    long uid;
    int phase, orientation;
    const char* hbOrientation;
    double readBack;
  } slots[] = {{HS50, 0, 0, nullptr, 0.15},
               {HS50, 0, 1, nullptr, 0.1},
               {HS50, 0, 2, nullptr, 0.1},
               {HS50, 0, 3, nullptr, 0.1},
               {PERMENDUR24, 0, 0, nullptr, 0.21},
               {PERMENDUR24, 1, 0, "tested at $$20C$$, heat treated at $$720C$$", 0.05},
               {PERMENDUR49, 0, 0, "tested at $$20C$$, heat treated at $$720C$$", 0.1}};
  for (const auto& s : slots) {
    const Slot slot = {s.uid, s.phase, s.orientation, DC};
    // The helper checks the whole slot and returns the base text, which is searched below for the
    // DC remark. The nullptr of the table becomes an empty string here.
    const std::string base = expectMagnetisationSlot(m(), slot, "", s.hbOrientation ? s.hbOrientation : "",
                                                     s.uid == PERMENDUR24 && s.phase == 0);
    EXPECT_NE(std::string::npos, base.find(", measured with a DC field"));
    expectHBReadsBHBack(m(), slot, s.readBack);
    const BlockOfData& b = m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation);
    const BlockOfData& h = m().at(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, s.orientation);
    // A curve of n equations has n + 1 breakpoints, so index getNumOfEqu() is the upper end of its
    // range. For a B-H curve the breakpoints are fields in A/m, despite the getter's name.
    EXPECT_EQ(s.uid == PERMENDUR24 && s.phase == 0 ? 100000 : 10000, b.getTemperature(b.getNumOfEqu()));
    // The upper end of the H-B curve is a flux density, so it must match what the B-H curve gives
    // at its highest field, within 0.01 T.
    EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), DataTest::curveValue(b, b.getTemperature(b.getNumOfEqu())), 0.01);
  }
  // The same treatment is phase 1 in Permendur 24 but phase 0 in Permendur 49: phase numbers have
  // a meaning within one material only.
  EXPECT_EQ(solid, m().phaseLabel(PERMENDUR24, P::MAGNETIC_FLUX_DENSITY_B, 1));
  EXPECT_EQ(solid, m().phaseLabel(PERMENDUR49, P::MAGNETIC_FLUX_DENSITY_B, 0));
  // The higher HS 50's anneal, the more permeable its strip at 100 A/m.
  for (int o = 1; o < 4; ++o) {
    // Orientation 0 is the baseline for the other three; their order among themselves is left
    // open.
    EXPECT_GT(DataTest::curveValue(m().at(HS50, P::MAGNETIC_FLUX_DENSITY_B, 0, o), 100),
              DataTest::curveValue(m().at(HS50, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 100))
        << o;
  }
}

TEST(MagneticAlloysP12_CobaltIrons, Permendur24CoreLoss) {
  for (int phase = 0; phase < 2; ++phase) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, phase, o);
      // Orientation selects the frequency, 0 for 50 Hz and 1 for 400 Hz. The getter is shared by
      // several kinds of curve and returns the frequency for core loss.
      EXPECT_EQ(o ? 400 : 50, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(m().phaseLabel(PERMENDUR24, P::MAGNETIC_CORE_LOSS, phase), str(d.getNote()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(2, d.getTemperature(1));
    }
    EXPECT_GT(DataTest::curveValue(m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, phase, 1), 1.0),
              DataTest::curveValue(m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, phase, 0), 1.0));
  }
  // The thinner strip loses less at 400 Hz.
  EXPECT_LT(DataTest::curveValue(m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, 1, 1), 1.0),
            DataTest::curveValue(m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, 0, 1), 1.0));
  // At 1 T the logarithm of the flux density is 0, so a ln-ln polynomial is reduced to its
  // constant term. This pins that coefficient to about ln 3.144 = 1.1455.
  EXPECT_NEAR(3.144, DataTest::curveValue(m().at(PERMENDUR24, P::MAGNETIC_CORE_LOSS, 0, 0), 1.0), 1e-3);
}

}  // namespace

// Rotelloy 3 and Rotelloy 5 (zDefineMagneticAlloysP13): the two records,
// their ten room-temperature values (the diffusivity citing the nickel-iron
// sheet), their DC curves by strip and heat treatment and their core loss
// by strip, treatment and frequency.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // A function-local static is loaded once, on first use, and then serves all the tests of this
  // file as a const object.
  static const MagneticAlloys run(13, 13, 270, 2);
  return run;
}

constexpr long ROTELLOY3 = 14952, ROTELLOY5 = 14954;

TEST(MagneticAlloysP13_Rotelloy, AppendsTwoRotelloys) {
  // This class appends no separator: the two alloys are its only records, and the identity rows
  // are given without a start index.
  EXPECT_EQ(m().start() + 2, m().end());
  // The 33 curves of each alloy can be recounted from the tables below. Rotelloy 3 has 5 DC slots
  // of four curves and 13 core-loss curves, 20 + 13; Rotelloy 5 has 6 slots and 9 core-loss
  // curves, 24 + 9. Together they are the 66 curves sampled in the handbook test.
  expectIdentityRows(
      m(),
      {
          {ROTELLOY3, "Rotelloy 3", "", "Fe Co", "bal. Fe, 49 Co, 2 V, 0.01 C, 0.05 Nb, 0.05 Si, 0.05 Mn (wt %)", "",
           "Curie point near $$1724F$$", 33, 10},
          {ROTELLOY5, "Rotelloy 5", "", "Fe Co", "bal. Fe, 50 Co (wt %)", "", "Curie point near $$1652F$$", 33, 10},
      });
  EXPECT_EQ("A801", str(m().byId(ROTELLOY3).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  // Rotelloy 5 carries no ASTM designation, so the field must read as an empty string and not
  // repeat that of Rotelloy 3.
  EXPECT_EQ("", str(m().byId(ROTELLOY5).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (long uid : {ROTELLOY3, ROTELLOY5}) expectCobaltIronSheetSets(m(), uid);
}

TEST(MagneticAlloysP13_Rotelloy, RoomTemperatureValues) {
  // The table holds just the values in which the two alloys differ; density and the inputs of the
  // diffusivity are common to both and stand as literals in the loop.
  const struct {
    long uid;
    double e, uts, ys, resistivity;
  } rows[] = {{ROTELLOY3, 230, 700, 340, 4e-7}, {ROTELLOY5, 250, 1300, 600, 2.6e-7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const auto value = [&](int p) { return DataTest::curveValue(m().at(r.uid, p, 0), 293.15); };
    EXPECT_EQ(8.15, value(P::DENSITY));
    EXPECT_EQ(r.e, value(P::ELASTIC_MODULUS));
    EXPECT_EQ(r.uts, value(P::ULTIMATE_TENSILE_STRENGTH));
    EXPECT_EQ(r.ys, value(P::YIELD_STRENGTH));
    EXPECT_EQ("treated at $$760C$$", m().phaseLabel(r.uid, P::PERCENT_ELONGATION, 0));
    // Diffusivity is k / (rho cp), with 4.184 turning cal into J: 0.25 / (8.15 x 0.1 x 4.184) is
    // about 0.0733 cm2/s, and the stored value may differ by half a per cent.
    EXPECT_NEAR(0.25 / (8.15 * 0.1 * 4.184), value(P::THERMAL_DIFFUSIVITY), 0.005 * value(P::THERMAL_DIFFUSIVITY));
    FeAlloysTest::expectTwin(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "");
    EXPECT_EQ(r.resistivity, value(P::ELECTRICAL_RESISTIVITY));
  }
}

TEST(MagneticAlloysP13_Rotelloy, DcCurvesByStripAndTreatment) {
  // Rotelloy 3 keeps its five DC curves as orientations of phase 0, while Rotelloy 5 has four in
  // phase 0 and one each in phases 1 and 2.
  const struct {
    long uid;
    int phase, orientation;
  } slots[] = {{ROTELLOY3, 0, 0}, {ROTELLOY3, 0, 1}, {ROTELLOY3, 0, 2}, {ROTELLOY3, 0, 3},
               {ROTELLOY3, 0, 4}, {ROTELLOY5, 0, 0}, {ROTELLOY5, 0, 1}, {ROTELLOY5, 0, 2},
               {ROTELLOY5, 0, 3}, {ROTELLOY5, 1, 0}, {ROTELLOY5, 2, 0}};
  for (const auto& s : slots) {
    const Slot slot = {s.uid, s.phase, s.orientation, DC};
    const std::string base = expectMagnetisationSlot(m(), slot, "", "", false);
    EXPECT_NE(std::string::npos, base.find(", measured with a DC field"));
    expectHBReadsBHBack(m(), slot, 0.2);
    const BlockOfData& b = m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, s.orientation);
    const BlockOfData& h = m().at(s.uid, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, s.orientation);
    // The two fits describe one relation from both sides: B is a polynomial in ln H, and ln H a
    // polynomial in B. A logarithm of the field also means that the range cannot start at zero.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, b.getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, h.getEquationType());
    EXPECT_EQ(10000, b.getTemperature(b.getNumOfEqu()));
    EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), DataTest::curveValue(b, 10000), 0.04);
  }
  // Phase numbers are counted per property: Rotelloy 3 has core loss in phases 0 to 4 but no DC
  // curve in phase 1. The lookup uses find, which returns nullptr for the empty slot.
  EXPECT_EQ(nullptr, m().find(ROTELLOY3, P::MAGNETIC_FLUX_DENSITY_B, 1, 0));
  EXPECT_EQ(30, m().at(ROTELLOY5, P::RELATIVE_PERMEABILITY, 0, 3).getTemperature(0));
  // The H vs B curve of Rotelloy 5 after 760 C is written with nine decimals.
  const std::string first = str(m().at(ROTELLOY5, P::MAGNETIC_FIELD_INTENSITY_H, 0, 3).getEquation(0));
  // This is the index of the first decimal, so the position of E less this index counts the
  // decimals. In 1.234567890E+00 the decimals start at 2 and E is at 11, which gives 9.
  const size_t digits = first.find('.') + 1;
  EXPECT_EQ(9u, first.find('E') - digits) << first;
}

TEST(MagneticAlloysP13_Rotelloy, CoreLossByStripTreatmentAndFrequency) {
  // The position of a frequency in hz is its orientation index, and low is the flux density at
  // which the curves of the phase begin. The frequencies must stay in ascending order, because the
  // loop expects each loss at 1 T to exceed the one before it.
  const struct {
    long uid;
    int phase;
    std::vector<double> hz;
    double low;
  } phases[] = {{ROTELLOY3, 0, {400}, 0.3},
                {ROTELLOY3, 1, {50, 60, 400, 800, 1200}, 0.3},
                {ROTELLOY3, 2, {400}, 0.3},
                {ROTELLOY3, 3, {400, 800, 1200}, 0.2},
                {ROTELLOY3, 4, {400, 800, 1200}, 0.2},
                {ROTELLOY5, 0, {50, 400, 1600}, 0.03},
                {ROTELLOY5, 1, {50, 400, 1600}, 0.03},
                {ROTELLOY5, 2, {50, 400, 1600}, 0.03}};
  for (const auto& ph : phases) {
    for (size_t o = 0; o < ph.hz.size(); ++o) {
      SCOPED_TRACE(testing::Message() << ph.uid << ", phase " << ph.phase << ", orientation " << o);
      const BlockOfData& d = m().at(ph.uid, P::MAGNETIC_CORE_LOSS, ph.phase, (int)o);
      EXPECT_EQ(ph.hz[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The cast to int keeps the label free of decimals: std::to_string of the double 400 would
      // give 400.000000.
      EXPECT_EQ("tested at $$20C$$, " + std::to_string((int)ph.hz[o]) + " Hz",
                m().orientationLabel(ph.uid, P::MAGNETIC_CORE_LOSS, ph.phase, (int)o));
      EXPECT_EQ(m().phaseLabel(ph.uid, P::MAGNETIC_CORE_LOSS, ph.phase), str(d.getNote()));
      EXPECT_EQ(ph.low, d.getTemperature(0));
      EXPECT_EQ(2, d.getTemperature(1));
      EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find("x2"));
      if (o > 0) {
        EXPECT_GT(DataTest::curveValue(d, 1.0),
                  DataTest::curveValue(m().at(ph.uid, P::MAGNETIC_CORE_LOSS, ph.phase, (int)o - 1), 1.0));
      }
    }
  }
  // At 400 Hz the thinner strips of Rotelloy 3 lose less, and its higher
  // anneals less than 720 C.
  const auto at400 = [](int phase, int o) {
    // The orientation has to be passed in because 400 Hz is not at the same index in each phase:
    // it is orientation 2 in phase 1, after 50 and 60 Hz, and orientation 0 in the other phases of
    // Rotelloy 3.
    return DataTest::curveValue(m().at(ROTELLOY3, P::MAGNETIC_CORE_LOSS, phase, o), 1.0);
  };
  // The first three checks form a chain of rising loss, phase 4, 3, 1, 0. Phase 2 is compared with
  // phase 1 alone.
  EXPECT_LT(at400(3, 0), at400(1, 2));
  EXPECT_LT(at400(4, 0), at400(3, 0));
  EXPECT_LT(at400(1, 2), at400(0, 0));
  EXPECT_LT(at400(2, 0), at400(1, 2));
}

}  // namespace

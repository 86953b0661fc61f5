// The Hostaform grades MT12R01 ECO-B, MT12U01, MT12U01 ECO-B and MT12U03
// (zDefineAcetalsP57): records and counts, sources and versions, the ECO-B
// grades as their base grades, values to ISO, tensile curves over
// temperature, the expansion parallel to the flow, stress-strain curves
// and MT12U03's tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace AcetalsTest;

// MT12R01 belongs to class 56 and is found through that class's run, not through run(); it serves
// here as the base of MT12R01 ECO-B.
constexpr long MT12R01_ECO_B = 13569, MT12U01 = 13570, MT12U01_ECO_B = 13571, MT12U03 = 13572, MT12R01 = 13568;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS,
              IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

// The 4 matches the rows of RECORDS, so a grade added to the class changes both.
const Run& run() { return classRun(57, 4); }

// clang-format off
const Record RECORDS[] = {
    {MT12R01_ECO_B, "Hostaform MT12R01 ECO-B", 0, 439.15, 0, 5,  8},
    {MT12U01,       "Hostaform MT12U01",       0, 439.15, 0, 10, 2},
    {MT12U01_ECO_B, "Hostaform MT12U01 ECO-B", 0, 439.15, 0, 10, 2},
    {MT12U03,       "Hostaform MT12U03",       0, 443.15, 0, 29, 2},
};
// clang-format on

TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("lubricated, unfilled, acetal resin, POM", str(run().byId(MT12R01_ECO_B).getComposition()));
  // MT12R01 ECO-B stands apart from this loop because its composition begins with "lubricated".
  for (long uid : {MT12U01, MT12U01_ECO_B, MT12U03}) {
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, SourcesAndVersions) { expectHostaformSources(run()); }

// MT12U01 ECO-B repeats MT12U01 set for set, MT12R01 ECO-B the MT12R01 of
// the class before.
TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, EcoBGradesRepeatTheirBaseGrades) {
  expectSameSets(run(), MT12U01, MT12U01_ECO_B);
  expectSameSets(classRun(56, 7), MT12R01, run(), MT12R01_ECO_B);
}

// The values to ISO at 50 mm/min, both elongations; MT12U01 and MT12U03
// give them over temperature, to 80 and 100 C.
TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, TensileValues) {
  // MT12U01 ECO-B is left out, since the set for set comparison with MT12U01 already covers its
  // values.
  for (long uid : {MT12R01_ECO_B, MT12U01, MT12U03}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    // Orientation 0 of the elongation is the one at break, and it alone takes true as the last
    // argument.
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  EXPECT_EQ(0.39, run().value(MT12R01_ECO_B, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(MT12R01_ECO_B, P::POISSONS_RATIO, 0).note));
  // The grade numbers are small integers, so they pass through double and back to long exactly.
  // The upper ends lie 0.01 K above 80 and 100 C: 353.16 against 353.15 K, so a lookup at exactly
  // 80 C still falls inside the curve.
  const double ends[][2] = {{MT12U01, 353.16}, {MT12U03, 373.16}};
  for (const auto& e : ends) {
    const long uid = (long)e[0];
    for (int o = 0; o < 2; ++o) {
      const int p = o == 0 ? (int)P::YIELD_STRENGTH : EL;
      EXPECT_EQ(233.0, run().at(uid, p, 0, 0).getTemperature(0)) << uid;
      EXPECT_EQ(e[1], run().at(uid, p, 0, 0).getTemperature(1)) << uid;
      EXPECT_EQ(e[1], run().at(uid, EL, 0, 1).getTemperature(1)) << uid;
    }
    EXPECT_GT(run().value(uid, P::YIELD_STRENGTH, 0, 0, 296), run().value(uid, P::YIELD_STRENGTH, 0, 0, e[1])) << uid;
  }
}

// Every grade expands parallel to the flow alone.
TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, ExpansionParallelToTheFlow) {
  for (long uid : {MT12R01_ECO_B, MT12U01, MT12U01_ECO_B}) {
    expectParallelExpansion(run(), uid, 1.1e-4, 1.410096);
  }
  expectParallelExpansion(run(), MT12U03, 1.2e-4, 1.410115);
}

// Every curve to fracture; MT12U03 from -40 to 100 C.
TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, StressStrainCurves) {
  // The strains are the segment bounds, one more than the segments: 0, 0.0328, 0.087 and 0.268
  // bound three. NAN fills the last place where a row gives no number.
  expectTensileCurves(run(), MT12R01_ECO_B, {{23, {0, 0.0328, 0.087, 0.268}, End::BREAK, 57.527}});
  expectTensileCurves(run(), MT12U01,
                      {{-40, {0, 0.0336, 0.068, 0.141}, End::BREAK, NAN},
                       {23, {0, 0.027, 0.087, 0.335}, End::BREAK, NAN},
                       {80, {0, 0.04, 0.116, 0.65}, End::BREAK, NAN}});
  // The row order is the orientation order, so index 2 below is the 23 C curve.
  expectTensileCurves(run(), MT12U03,
                      {{-40, {0, 0.0372, 0.073, 0.17}, End::BREAK, NAN},
                       {0, {0, 0.0192, 0.0716, 0.22}, End::BREAK, NAN},
                       {23, {0, 0.018, 0.0895, 0.34}, End::BREAK, 63.957},
                       {60, {0, 0.0262, 0.084, 0.39}, End::BREAK, NAN},
                       {80, {0, 0.044, 0.135, 0.81}, End::BREAK, NAN},
                       {100, {0, 0.036, 0.112, 0.844}, End::BREAK, NAN}});
  // These three strains are segment bounds of the rows above, which pins the stress where two
  // segments meet.
  EXPECT_NEAR(54.371, run().value(MT12R01_ECO_B, SS, 0, 0, 0.0328), 1e-3);
  EXPECT_NEAR(46.593, run().value(MT12U03, SS, 0, 2, 0.018), 1e-3);
  EXPECT_NEAR(69.999, run().value(MT12U03, SS, 0, 2, 0.0895), 1e-3);
  // From cold to hot each curve must lie below the one before it. Strain 0.03 is within all six,
  // the shortest ending at 0.17.
  for (int o = 1; o < 6; ++o) {
    EXPECT_LT(run().value(MT12U03, SS, 0, o, 0.03), run().value(MT12U03, SS, 0, o - 1, 0.03)) << o;
  }
}

// MT12U03's creep at 23 C: moduli in tension at 5 to 30 MPa in ln t,
// isochronous curves of plastic strain after 1 to 10,000 h, strengths to
// 0.5 to 3 % plastic strain, each in a phase of its own.
TEST(AcetalsP57_HostaformMT12R01ECOBToMT12U03, TensileCreep) {
  const double stresses[] = {5, 10, 15, 20, 25, 30};
  const double atOneHour[] = {2.55814587, 2.41926365, 2.28209241, 2.15835279, 2.02093247, 1.93279763};
  const double atTenThousand[] = {1.4065, 1.2068, 1.0768, 1.0182, 0.9137, 0.7523};
  EXPECT_EQ("tested at $$23C$$", run().phaseLabel(MT12U03, CM, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(stresses[o]);
    const BlockOfData& d = run().at(MT12U03, CM, 0, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[o],
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run().orientationLabel(MT12U03, CM, 0, o));
    EXPECT_EQ("ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
              str(d.note));
    // This one getter carries a different quantity for each property: the stress in MPa here, the
    // hours for the isochronous curves and the plastic strain in percent for the creep strengths.
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    // In ln t the time 1 h gives ln 1 = 0, which leaves the constant term of the curve; hence the
    // much tighter tolerance than at 10,000 h.
    EXPECT_NEAR(atOneHour[o], run().value(MT12U03, CM, 0, o, 1), 1e-8);
    EXPECT_NEAR(atTenThousand[o], run().value(MT12U03, CM, 0, o, 10000), 1e-4);
  }
  const BlockOfData& five = run().at(MT12U03, CM, 0, 0);
  // The bound read next is the joint only if there are two equations, so the test stops here
  // otherwise. For creep moduli getTemperature returns hours: the 5 MPa curve changes equation at
  // 90 h.
  ASSERT_EQ(2, five.getNumOfEqu());
  EXPECT_EQ(90.0, five.getTemperature(1));
  // A hair below and a hair above 90 h each side answers with its own equation, and both must give
  // the same modulus, so the curve has no jump.
  EXPECT_NEAR(1.8598, run().value(MT12U03, CM, 0, 0, 90 * (1 - 1e-9)), 1e-4);
  EXPECT_NEAR(1.8598, run().value(MT12U03, CM, 0, 0, 90 * (1 + 1e-9)), 1e-4);
  EXPECT_EQ(nullptr, run().find(MT12U03, CM, 0, 6));

  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run().phaseLabel(MT12U03, IC, 0));
  const std::vector<Duration> durations = decades();
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run().at(MT12U03, IC, 0, o);
    EXPECT_EQ(durations[o].shown + " h", run().orientationLabel(MT12U03, IC, 0, o));
    EXPECT_EQ("ISO(899-1)ISO, data for " + durations[o].shown + " h, " +
                  str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE),
              str(d.note));
    EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_NEAR(0.0, run().value(MT12U03, IC, 0, o, 0.0), 1e-12);
    // Both neighbours are evaluated directly at each inner bound and may differ by 0.1 % of the
    // left stress. A curve of one equation has no inner bound and skips the loop.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
    // Bounds number one more than equations, so this index is the last strain, where the curve
    // must reach about 30 MPa, the highest stress tested.
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(30, run().value(MT12U03, IC, 0, o, end), 0.5);
  }
  // Plastic strain is a fraction here: about 30 MPa goes with 0.0154 (1.54 %) after 1 h and with
  // 0.0404 (4.04 %) after 10,000 h.
  EXPECT_NEAR(29.94, run().value(MT12U03, IC, 0, 0, 0.0154), 0.01);
  EXPECT_NEAR(30.08, run().value(MT12U03, IC, 0, 4, 0.0404), 0.01);

  // The column from is the first hour of each curve. At 1 h about 30 MPa gives 1.54 % plastic
  // strain, so 1.5 % is within the tested stresses from the start, while the 2 and 3 % curves
  // begin at 100 and 1000 h. The labels end in a space because the common label is appended
  // directly.
  const struct {
    const char* label;
    double pct, from, at10000;
  } strengths[] = {{"0.5% ", 0.5, 1, 6.9702},
                   {"1% ", 1, 1, 11.6536},
                   {"1.5% ", 1.5, 1, 16.1523},
                   {"2% ", 2, 100, 20.3006},
                   {"3% ", 3, 1000, 26.1965}};
  // Each strain is a phase with the single orientation 0, whereas the moduli share phase 0 with
  // one orientation per stress.
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& d = run().at(MT12U03, CS, q, 0);
    EXPECT_EQ(strengths[q].label + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(MT12U03, CS, q));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(MT12U03, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_NEAR(strengths[q].at10000, run().value(MT12U03, CS, q, 0, 10000), 1e-4);
    // The strength at the first hour must exceed the one at 10,000 h, so a curve rising overall
    // fails.
    EXPECT_GT(run().value(MT12U03, CS, q, 0, strengths[q].from), strengths[q].at10000);
    EXPECT_EQ(nullptr, run().find(MT12U03, CS, q, 1));
  }
  EXPECT_EQ(nullptr, run().find(MT12U03, CS, 5, 0));
  for (long uid : {MT12R01_ECO_B, MT12U01}) {
    EXPECT_EQ(nullptr, run().find(uid, CM, 0, 0)) << uid;
  }
}

}  // namespace

// VACOFLUX 48, VACODUR 49 and VACODUR S Plus, then Fe - 3 Si, M330-35A and
// Silicon core iron A (zDefineMagneticAlloysP14): the eight records with
// their two separators, the sources and versions of every set, the
// resistivity twins, the DC magnetisation groups, the expansion ranges, the
// compressive flow curves of the tested lot and the S-N curves by finish.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // Loaded once, on the first call, and shared as a const object by the tests of this file.
  static const MagneticAlloys run(14, 14, 290, 8);
  return run;
}

constexpr long VACOFLUX48 = 9375, VACODUR49 = 9376, VACODUR_S = 9377, FE3SI = 1650, M330 = 10289, CORE_IRON = 1649;
const std::string BROCHURE = "VACUUMSCHMELZE GmbH & Co. KG Product brochure https://vacuumschmelze.com";

TEST(MagneticAlloysP14_VacoAndSiliconIrons, AppendsEightRecordsWithTwoSeparators) {
  // Six alloys and two separators make eight records: separators at 0 and 4, the cobalt irons at 1
  // to 3 and the silicon irons at 5 to 7. The start indices 1 and 5 of the identity rows depend on
  // this layout.
  EXPECT_EQ(m().start() + 8, m().end());
  for (int i : {0, 4}) {
    const Material& s = m().record(i);
    EXPECT_EQ("-----", str(s.getFullName()));
    // Both separators have the ID -1, so they are reached by position and not by ID. They must
    // hold no data sets at all.
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ("", str(s.getElementFamily()));
    EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
  }
  const char* curie = "Curie temperature = $$950C$$";
  expectIdentityRows(
      m(),
      {
          {VACOFLUX48, "VACOFLUX 48", "A801-09 type 1 F11", "Fe Co", "bal. Fe, 49 Co, 2 V (wt %)", "", curie, 8, 7},
          {VACODUR49, "VACODUR 49", "A801-09 type 1 F11", "Fe Co", "bal. Fe, 49 Co, 2 V + Nb (wt %)", "", curie, 8, 15},
          {VACODUR_S, "VACODUR S Plus", "F1", "Fe Co", "bal. Fe, 49 Co, 2 V + Ta, Zr (wt %)", "", curie, 8, 11},
      },
      1);
  // The curve counts of the six alloys, 8 + 8 + 8 + 10 + 4 + 20, add up to the 58 curves sampled
  // in the handbook test. The 10 of Fe - 3 Si are four magnetisation curves, the compressive yield
  // and five flow curves.
  expectIdentityRows(
      m(),
      {
          {FE3SI, "Fe - 3 Si", "", "Fe", "bal. Fe, 3 Si (wt %)", "", "", 10, 1},
          {M330, "M330-35A electrical steel", "magnetic 35A330 36F185 35C330 35W330", "Fe", "", "", "", 4, 1},
          {CORE_IRON, "Silicon core iron A", "magnetic", "Fe", "bal. Fe, 1 Si, 0.15 Mn, 0.03 C (wt %)", "",
           "Curie point near $$1490F$$", 20, 8},
      },
      5);
  // Solidus and liquidus are stored in kelvin: 1756.15 K is 1483 C and 1778.15 K is 1505 C.
  EXPECT_EQ(1756.15, m().byId(FE3SI).getTsol());
  EXPECT_EQ(1778.15, m().byId(FE3SI).getTliq());
  const Material& steel = m().byId(M330);
  EXPECT_EQ("A677", str(steel.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ("M-36", str(steel.getMaterialStandard(MaterialStandardsEnums::AISI)));
  EXPECT_EQ("1.0804", str(steel.getMaterialStandard(MaterialStandardsEnums::WNR)));
  EXPECT_EQ("A867 Type 1", str(m().byId(CORE_IRON).getMaterialStandard(MaterialStandardsEnums::ASTM)));
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, SourcesAndVersions) {
  for (long uid : {VACOFLUX48, VACODUR49, VACODUR_S}) expectEverySetCites(m(), uid, BROCHURE, "948");
  // The core iron's values from the paper book are release 974, the data
  // sheet's 948; the 3 % silicon iron's DC curves cite the brochure.
  int fromBook = 0;
  // The version string tells the two sources apart, and adding the bool counts the sets from the
  // book. EXPECT_NE makes the two conditions exclusive: a set is either release 974 or shares the
  // reference of the resistivity, never both and never neither.
  DataTest::forEachDataSet(m().byId(CORE_IRON), [&](int, int, int, const BlockOfData& d) {
    const bool book = str(d.getAddEditHistoryVersionStr()) == "974";
    fromBook += book;
    EXPECT_NE(book, str(d.getReference()) == str(m().at(CORE_IRON, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  });
  // The count is needed beside the loop, which would also pass if no set at all came from the
  // book.
  EXPECT_EQ(10, fromBook);
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::MAGNETIC_FIELD_INTENSITY_H})
    EXPECT_EQ(BROCHURE, str(m().at(FE3SI, p, 0, 0).getReference()));
  // An estimated density has no source to cite: its reference stays empty and the note says so
  // instead. The density of M330-35A has no such note.
  EXPECT_EQ("", str(m().at(FE3SI, P::DENSITY, 0).getReference()));
  EXPECT_EQ("estimated value", str(m().at(FE3SI, P::DENSITY, 0).note));
  EXPECT_EQ("", str(m().at(M330, P::DENSITY, 0).note));
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, ResistivityTwins) {
  for (long uid : {VACOFLUX48, VACODUR49, VACODUR_S}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = m().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    // The conductivity must carry the same note as the resistivity, so the expected text is taken
    // from the resistivity itself and not written out here.
    FeAlloysTest::expectTwin(rho, m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
    EXPECT_EQ(4.2e-7, DataTest::curveValue(rho, 293.15));
    const BlockOfData& sigma = m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    // The reciprocal of 4.2e-7 ohm-m is about 2380952 S/m, so a tolerance of 1 allows for rounding
    // and little else.
    EXPECT_NEAR(1 / 4.2e-7, DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1);
  }
  // The core iron's note is the bare remark.
  FeAlloysTest::expectTwin(m().at(CORE_IRON, P::ELECTRICAL_RESISTIVITY, 0),
                           m().at(CORE_IRON, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(2.5e-7, DataTest::curveValue(m().at(CORE_IRON, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, DcMagnetisationGroups) {
  // Each row gives the phase, the expected fit, the field in A/m at which the B-H curve starts,
  // and the tolerance for reading it back through the H-B curve. The plain polynomials of the core
  // iron get 0.2, the ln-ln fits 0.05.
  const struct {
    long uid;
    int phase, fit;
    double from, tolerance;
  } slots[] = {{VACOFLUX48, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, 33.5, 0.05},
               {VACODUR49, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, 35, 0.05},
               {VACODUR_S, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, 35, 0.05},
               {FE3SI, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, 13.5, 0.05},
               {CORE_IRON, 0, EquationTypeEnums::POLYNOMINAL, 59.7, 0.2},
               {CORE_IRON, 1, EquationTypeEnums::POLYNOMINAL, 39.8, 0.2},
               {CORE_IRON, 2, EquationTypeEnums::POLYNOMINAL, 39.8, 0.2},
               {CORE_IRON, 3, EquationTypeEnums::POLYNOMINAL, 23.8, 0.2}};
  // The H-B label of VACODUR S Plus has the word strip twice, while its B-H label, checked after
  // the loop, has it once. The string is declared outside the loop because the slot keeps a bare
  // pointer to its text.
  const std::string sPlusHB = "LL(0.35 mm)LL strip, strip, YS = SS(539 MPa)SS";
  for (const auto& s : slots) {
    Slot slot = {s.uid, s.phase, 0, DC};
    if (s.uid == VACODUR_S) slot.hbPhase = sPlusHB.c_str();
    expectMagnetisationSlot(m(), slot);
    expectHBReadsBHBack(m(), slot, s.tolerance);
    const BlockOfData& b = m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, 0);
    EXPECT_EQ(s.fit, (int)b.getEquationType());
    EXPECT_EQ(s.from, b.getTemperature(0));
  }
  EXPECT_EQ("LL(0.35 mm)LL strip, YS = SS(539 MPa)SS", m().phaseLabel(VACODUR_S, P::MAGNETIC_FLUX_DENSITY_B, 0));
  // Higher anneals of the core iron give more flux density at 159 A/m.
  double last = 0;
  // Starting from 0 also requires the first phase to be positive. The field of 159.15 A/m lies
  // inside all four curves, the highest of which starts at 59.7 A/m.
  for (int phase = 0; phase < 4; ++phase) {
    const double b = DataTest::curveValue(m().at(CORE_IRON, P::MAGNETIC_FLUX_DENSITY_B, phase, 0), 159.15);
    EXPECT_GT(b, last) << phase;
    last = b;
  }
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, ExpansionRangesAndReferenceTemperatures) {
  const struct {
    long uid;
    double top;
  } rows[] = {{VACOFLUX48, 473.16}, {VACODUR49, 473.16}, {VACODUR_S, 473.16}, {CORE_IRON, 673.16}};
  for (const auto& r : rows) {
    // The four properties share one temperature range, from 293 K to the top given in the table,
    // so a change to the range of one has to be made in the others too.
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      SCOPED_TRACE(testing::Message() << r.uid << ", property " << p);
      const BlockOfData& d = m().at(r.uid, p, 0);
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(r.top, d.getTemperature(1));
      // Expansion and mean coefficient are measured from a reference temperature and store 293 K.
      // The instantaneous coefficient and the density need none and store 0.
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
  }
  // The cobalt irons' coefficient is one constant: CTE and MTE alike.
  for (long uid : {VACOFLUX48, VACODUR49, VACODUR_S})
    EXPECT_EQ(str(m().at(uid, P::CTE, 0).getEquation(0)), str(m().at(uid, P::MTE, 0).getEquation(0)));
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, CompressionOfTheTestedLot) {
  const std::string lot =
      "bal. Fe, 3.1 Si, 0.06 Mn, 0.025 S, 0.025 C, 0.06 N, 0.01 P, 0.03 Cr, 0.06 Ni, 0.06 Cu, 0.003 Al, 0.008 As (wt "
      "%)";
  const BlockOfData& yield = m().at(FE3SI, P::COMP_YIELD_STRENGTH, 0);
  // Temperature is the x axis of the yield curve, so its reference temperature is 0. The flow
  // curves below have strain as x and use that same field for their test temperature.
  EXPECT_EQ(0, yield.getRefTemperatureK());
  EXPECT_EQ(0.0007, yield.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(lot, str(yield.getComposition()));
  // The start value lies far above any flow stress, so the first comparison in the loop passes.
  double last = 1e9;
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = m().at(FE3SI, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    // Orientations 0 to 4 are the tests at 773.15, 873.15, 973.15, 1073.15 and 1173.15 K; the
    // order matters for the falling flow stress checked below.
    EXPECT_DOUBLE_EQ(773.15 + 100 * o, d.getRefTemperatureK());
    EXPECT_EQ(0.0007, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(lot, str(d.getComposition()));
    EXPECT_EQ(str(yield.getNote()), str(d.getNote()));
    // Each flow curve reaches about the yield at its inner breakpoint, and
    // the flow stress falls as the test temperature rises.
    const double atBreak = DataTest::curveValue(d, d.getTemperature(1));
    // Breakpoint 1 is a strain. The yield curve is read at the test temperature of this flow
    // curve, and the two stresses may differ by a tenth of the flow stress.
    EXPECT_NEAR(DataTest::curveValue(yield, d.getRefTemperatureK()), atBreak, 0.1 * atBreak);
    const double at02 = DataTest::curveValue(d, 0.2);
    EXPECT_LT(at02, last);
    last = at02;
  }
}

TEST(MagneticAlloysP14_VacoAndSiliconIrons, FatigueByFinish) {
  // The array index is the phase number, so the order of the names must follow the stored phases;
  // the strength comparisons at the end rely on the same numbers.
  const char* phases[] = {"polished", "punched", "punched & annealed", "punched, polished & annealed"};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = m().at(M330, P::FATIGUE_S_N_CURVE, q, 0);
    EXPECT_EQ(phases[q], m().phaseLabel(M330, P::FATIGUE_S_N_CURVE, q));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    // For an S-N curve the shared getter returns the stress ratio, where the flow curves above use
    // it for the strain rate.
    EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
  }
  // At a million cycles punching costs strength, annealing gives most of it
  // back and polishing before the anneal more.
  const auto at = [](int q) { return DataTest::curveValue(m().at(M330, P::FATIGUE_S_N_CURVE, q, 0), 1e6); };
  // The three checks give the full order of strength at 1e6 cycles: punched, punched and annealed,
  // punched, polished and annealed, and highest the polished phase 0.
  EXPECT_LT(at(1), at(2));
  EXPECT_LT(at(2), at(3));
  EXPECT_LT(at(3), at(0));
}

}  // namespace

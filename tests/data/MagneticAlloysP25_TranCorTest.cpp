// The TRAN-COR grades with CARLITE coating (zDefineMagneticAlloysP25): the
// nine records with their two separators, the sources and versions, the
// moduli and resistivity of the annealed grades, their DC groups, and the
// loss at 50 and 60 Hz of all seven grades.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // Built on the first call and then shared by the tests below, which only read it. The final 9
  // matches the record count the first test expects between start() and end().
  static const MagneticAlloys run(25, 25, 480, 9);
  return run;
}

constexpr long H1_DR = 10281, H2_DR = 10282, H0 = 10283, H1 = 10284, H2 = 10285, X0_DR = 10286, X1_DR = 10287;
// The X grades stay out because they hold no moduli and no DC curves, so loops over those sets run
// on this list only.
const long ANNEALED[] = {H1_DR, H2_DR, H0, H1, H2};
// Matched below against the tail of a label, not the whole of it.
const std::string U2 = "at room temperature: UTS = SS(52.00 ksi)SS, YS = SS(50.00 ksi)SS, 11% elongation";

TEST(MagneticAlloysP25_TranCor, AppendsSevenGradesInThreeGroups) {
  EXPECT_EQ(m().start() + 9, m().end());
  // The separators at 2 and 6 split the nine records into runs 0 to 1, 3 to 5 and 7 to 8.
  for (int i : {2, 6}) SoldersTest::expectSeparator(m().record(i), "");
  expectIdentityRows(
      m(),
      {{H1_DR, "TRAN-COR H-1 CARLITE DR electrical steel", "magnetic M090-27P5", "Fe", "", "", "hardness B83", 8, 6},
       {H2_DR, "TRAN-COR H-2 CARLITE DR electrical steel", "magnetic M100-30P5", "Fe", "", "", "hardness B83", 8, 6}});
  // The trailing 3 is the record index of the first row, just past the separator at 2; the X
  // grades below start at 7 in the same way.
  expectIdentityRows(
      m(),
      {{H0, "TRAN-COR H-0 CARLITE electrical steel", "magnetic M090-23P5", "Fe", "", "", "hardness B83", 8, 6},
       {H1, "TRAN-COR H-1 CARLITE electrical steel", "magnetic M100-27P5", "Fe", "", "", "hardness B83", 8, 6},
       {H2, "TRAN-COR H-2 CARLITE electrical steel", "magnetic M105-30P5", "Fe", "", "", "hardness B83", 8, 6}},
      3);
  expectIdentityRows(
      m(),
      {{X0_DR, "TRAN-COR X-0 CARLITE DR electrical steel", "magnetic M075-23P5 23Q054", "Fe", "", "", "", 4, 3},
       {X1_DR, "TRAN-COR X-1 CARLITE DR electrical steel", "magnetic M085-27P5 27Q057", "Fe", "", "", "", 4, 3}},
      7);
  for (int i : {0, 1, 3, 4, 5, 7, 8}) {
    DataTest::forEachDataSet(m().record(i), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      // Density is the one property expected to carry no reference; the other sets must cite the
      // data sheet.
      EXPECT_EQ(p == P::DENSITY ? "" : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA",
                str(d.getReference()));
    });
  }
}

TEST(MagneticAlloysP25_TranCor, ModuliAndResistivity) {
  for (long uid : ANNEALED) {
    SCOPED_TRACE(uid);
    const double moduli[] = {113.8, 241, 203};
    // The orientation index picks the modulus, so o = 1 must read 241. The comparison is exact,
    // with no tolerance.
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(moduli[o], DataTest::curveValue(m().at(uid, P::ELASTIC_MODULUS, 0, o), 293.15));
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "+/- 5% spread in values");
  }
  for (long uid : {X0_DR, X1_DR}) {
    SCOPED_TRACE(uid);
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(5.2e-7, DataTest::curveValue(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
    EXPECT_EQ(7.65, DataTest::curveValue(m().at(uid, P::DENSITY, 0), 293.15));
    // Absence is tested with find(), which gives a null pointer for a set the record lacks.
    for (int p :
         {P::ELASTIC_MODULUS, P::MAGNETIC_FLUX_DENSITY_B, P::RELATIVE_PERMEABILITY, P::MAGNETIC_FIELD_INTENSITY_H})
      EXPECT_EQ(nullptr, m().find(uid, p, 0, 0)) << p;
  }
}

TEST(MagneticAlloysP25_TranCor, DcGroups) {
  for (long uid : ANNEALED) {
    Slot slot = {uid, 0, 0, DC};
    // The H-B label ends in ", 50/50", while the B-H label checked at the end of this loop does
    // not.
    slot.hbPhase = "stress relief annealed, GOES, 50/50";
    const std::string base = expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.05);
    // Compares only the last U2.size() characters, so whatever text precedes the strength values
    // is left open.
    EXPECT_EQ(U2, base.substr(base.size() - U2.size())) << uid;
    EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(uid, P::MAGNETIC_FLUX_DENSITY_B, 0));
  }
  expectThrough(m().at(H1_DR, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), {{1.03, 0.035}, {7800, 1.97}}, 0.03);
}

TEST(MagneticAlloysP25_TranCor, LossAtFiftyAndSixtyHertz) {
  for (long uid : {H1_DR, H2_DR, H0, H1, H2, X0_DR, X1_DR}) {
    SCOPED_TRACE(uid);
    // One flag selects the test method, the phase label and the exciting power breakpoint expected
    // for the grade.
    const bool sheared = uid == X0_DR || uid == X1_DR;
    const char* method = sheared ? "ASTM A804" : "ASTM A343";
    for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
      for (int o = 0; o < 2; ++o) {
        const BlockOfData& d = m().at(uid, p, 0, o);
        EXPECT_EQ(o == 0 ? 50 : 60, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        // For H-0 at o = 1 this builds "tested at $$20C$$, 60 Hz, ASTM A343". The std::string
        // wrapper is needed because two character pointers cannot be added.
        EXPECT_EQ(std::string("tested at $$20C$$, ") + (o == 0 ? "50 Hz, " : "60 Hz, ") + method,
                  m().orientationLabel(uid, p, 0, o));
        EXPECT_EQ(sheared ? "as-sheared, GOES" : "stress relief annealed, GOES", m().phaseLabel(uid, p, 0));
      }
      // Each 60 Hz curve lies above the 50 Hz one.
      for (double B : {0.2, 1.0, 1.7})
        EXPECT_GT(DataTest::curveValue(m().at(uid, p, 0, 1), B), DataTest::curveValue(m().at(uid, p, 0, 0), B)) << p;
    }
    // On these curves getTemperature() returns a breakpoint in tesla, not a temperature. Index 0
    // is the start of the curve, so index 2 is the end of its second segment.
    EXPECT_EQ(sheared ? 1.6 : 1.5, m().at(uid, P::MAGNETIC_EXCITING_POWER, 0, 0).getTemperature(2));
    // Exciting power counts volt-amperes and core loss only the watts dissipated, so at the same
    // induction and frequency the first must be larger.
    EXPECT_GT(DataTest::curveValue(m().at(uid, P::MAGNETIC_EXCITING_POWER, 0, 0), 1.7),
              DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 0), 1.7));
  }
  expectThrough(m().at(H1_DR, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.0033}, {1.9, 1.44}}, 0.02);
  // The X grades lose least, H-2 most.
  const auto at17 = [](long uid) { return DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 0), 1.7); };
  // Strict comparisons at 1.7 T and 50 Hz: X-0 below X-1 below H-1 DR. H-1 against H-2 is a
  // separate pair, not linked to that chain.
  EXPECT_LT(at17(X0_DR), at17(X1_DR));
  EXPECT_LT(at17(X1_DR), at17(H1_DR));
  EXPECT_LT(at17(H1), at17(H2));
}

}  // namespace

// The Mill-Anneal grades M-3 to M-6 and, after a separator, TRAN-COR H-0
// CARLITE DR (zDefineMagneticAlloysP24): the six records, the sources and
// versions, the moduli and the resistivity with its spread, the notes that
// end in the strength label, the DC groups, the Epstein loss and the yield
// strength the Mill-Anneal grades share with M-2 Mill-Anneal.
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
  // Six records fill 440 to 445, and the joint run below begins at 460.
  static const MagneticAlloys run(24, 24, 440, 6);
  return run;
}

// With the class before it, for the yield strength the grades share.
const MagneticAlloys& withP23() {
  // The 10 records are the 4 of P23 followed by the 6 of P24. Both classes are loaded into one run
  // so that the yield curves of M-2 Mill-Anneal and of these grades can be fetched from the same
  // object; 460 to 469 overlaps neither single run.
  static const MagneticAlloys run(23, 24, 460, 10);
  return run;
}

// M2_MILL belongs to P23, so it can be looked up through withP23() but is not among the records of
// m().
constexpr long M3 = 10276, M4 = 10277, M5 = 10278, M6 = 10279, TRANCOR = 10280, M2_MILL = 10275;
// The order is by strip thickness, thinnest first, and the loss test depends on it: it expects
// each grade to lose more than the one before.
const long MILL_ANNEAL[] = {M3, M4, M5, M6};
// U1 closes the notes of the Mill-Anneal grades and U2 those of TRAN-COR H-0. The 48 ksi in U1 is
// about 331 MPa, in line with the 329 MPa that the shared lengthwise yield curve gives at 293 K.
const std::string U1 = "at room temperature: UTS = SS(51.00 ksi)SS, YS = SS(48.00 ksi)SS, 9% elongation";
const std::string U2 = "at room temperature: UTS = SS(52.00 ksi)SS, YS = SS(50.00 ksi)SS, 11% elongation";

TEST(MagneticAlloysP24_MillAnnealTranCor, AppendsFiveGradesWithASeparator) {
  EXPECT_EQ(m().start() + 6, m().end());
  // The four Mill-Anneal grades stand at 0 to 3, the separator at 4 and TRAN-COR H-0 at 5.
  SoldersTest::expectSeparator(m().record(4), "");
  expectIdentityRows(m(),
                     {{M3, "M-3 Mill-Anneal GOES electrical steel", "magnetic", "Fe", "", "", "hardness B81", 10, 6},
                      {M4, "M-4 Mill-Anneal GOES electrical steel", "magnetic", "Fe", "", "", "hardness B81", 10, 6},
                      {M5, "M-5 Mill-Anneal GOES electrical steel", "magnetic", "Fe", "", "", "hardness B81", 10, 6},
                      {M6, "M-6 Mill-Anneal GOES electrical steel", "magnetic", "Fe", "", "", "hardness B81", 10, 6}});
  expectIdentityRows(
      m(),
      {{TRANCOR, "TRAN-COR H-0 CARLITE DR electrical steel", "magnetic M080-23P5", "Fe", "", "", "hardness B83", 8, 6}},
      5);
  EXPECT_EQ("30G058 / 30H083", str(m().byId(M5).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  // TRAN-COR H-0 has no ASTM designation; its grade M080-23P5 is part of the identity row instead.
  EXPECT_EQ("", str(m().byId(TRANCOR).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (long uid : {M3, M4, M5, M6, TRANCOR}) {
    DataTest::forEachDataSet(m().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      // The H-B curve of TRAN-COR H-0 is the single exception to version 948.
      // DcGroupsAndTheirStrengthLabels sets the same "934 950" in its slot, so the two have to
      // change together.
      EXPECT_EQ(uid == TRANCOR && p == P::MAGNETIC_FIELD_INTENSITY_H ? "934 950" : "948",
                str(d.getAddEditHistoryVersionStr()));
      // No test of the grade is needed here, unlike in the P23 file: TRAN-COR H-0 has no yield
      // strength, so that branch is reached by Mill-Anneal grades alone, and they share one
      // source.
      const std::string ref = p == P::DENSITY ? ""
                              : p == P::YIELD_STRENGTH
                                  ? "Allegheny Technologies Technical Data Sheet"
                                  : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA";
      EXPECT_EQ(ref, str(d.getReference()));
    });
  }
}

TEST(MagneticAlloysP24_MillAnnealTranCor, ModuliAndResistivityWithItsSpread) {
  const struct {
    long uid;
    double along, diagonal, across, rho;
    const char* spread;
  } rows[] = {{M3, 122, 236, 200, 5.25e-7, "+/- 3% spread in values"},
              {M6, 122, 236, 200, 5.25e-7, "+/- 3% spread in values"},
              {TRANCOR, 113.8, 241, 203, 5.2e-7, "+/- 5% spread in values"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    // The array follows the orientation index: 0 along the rolling direction, 1 diagonal, 2
    // across.
    const double moduli[] = {r.along, r.diagonal, r.across};
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(moduli[o], DataTest::curveValue(m().at(r.uid, P::ELASTIC_MODULUS, 0, o), 293.15));
    // The spread text is expected with the resistivity and conductivity pair, and it differs by
    // grade: 3 % for the Mill-Anneal rows, 5 % for TRAN-COR H-0.
    FeAlloysTest::expectTwin(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             r.spread);
    EXPECT_EQ(r.rho, DataTest::curveValue(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
    EXPECT_EQ(7.65, DataTest::curveValue(m().at(r.uid, P::DENSITY, 0), 293.15));
    // Tensile strength has no data set of its own; the notes carry it as text, in U1 or U2.
    EXPECT_EQ(nullptr, m().find(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  }
}

TEST(MagneticAlloysP24_MillAnnealTranCor, DcGroupsAndTheirStrengthLabels) {
  for (long uid : {M3, M4, M5, M6, TRANCOR}) {
    Slot slot = {uid, 0, 0, DC};
    // Only TRAN-COR H-0 departs from the slot's defaults, and only for the H-B curve: another
    // version, and a phase label with "50/50" that its B-H curve lacks.
    if (uid == TRANCOR) {
      slot.hbVersion = "934 950";
      slot.hbPhase = "stress relief annealed, GOES, 50/50";
    }
    // The helper returns the note of the DC group, whose ending is then compared with the strength
    // label. The label must not be longer than the note, or the start position wraps and substr()
    // throws std::out_of_range.
    const std::string base = expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.06);
    const std::string label = uid == TRANCOR ? U2 : U1;
    EXPECT_EQ(label, base.substr(base.size() - label.size())) << uid;
    // Index 1 is the 60 Hz loss curve, so the label is checked on an AC note as well as on the DC
    // one.
    const std::string loss = str(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 1).getNote());
    EXPECT_EQ(label, loss.substr(loss.size() - label.size())) << uid;
  }
  // One note is spelled out in full, which fixes the wording and order of the parts before the
  // label; the loop above sees only the ending.
  EXPECT_EQ(
      "stress relief annealed, LL(0.27 mm)LL thick, grain-orientated, ASTM A976 C-2 insulating coating, measured with "
      "a DC "
      "field, average of parallel and transverse, ASTM(A596)ASTM, typical values in rolling direction: " +
          U1,
      str(m().at(M4, P::MAGNETIC_FLUX_DENSITY_B, 0, 0).getNote()));
  expectThrough(m().at(M3, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), {{0.8, 0.012}, {7900, 1.96}}, 0.03);
  EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(TRANCOR, P::MAGNETIC_FLUX_DENSITY_B, 0));
  // The domain-refined strip needs the least field at 1.7 T.
  for (long uid : MILL_ANNEAL)
    EXPECT_LT(DataTest::curveValue(m().at(TRANCOR, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.7),
              DataTest::curveValue(m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.7))
        << uid;
}

TEST(MagneticAlloysP24_MillAnnealTranCor, EpsteinLossAndTheSharedYieldStrength) {
  // Starting from 0 makes the first comparison a check that the loss of M-3 is positive; after
  // that each grade is held against its predecessor.
  double last = 0;
  for (long uid : MILL_ANNEAL) {
    SCOPED_TRACE(uid);
    // The list has one entry per data set, 50 Hz and then 60 Hz, and both are Epstein tests. These
    // strips use phase 0, not phase 1 as the CARLITE grades do.
    expectGoLossByMethod(m(), uid, 0, {"ASTM A343", "ASTM A343"});
    // The thicker the strip, the more it loses.
    const double loss = DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 0), 1.7);
    EXPECT_GT(loss, last);
    last = loss;
    // Every Mill-Anneal grade holds M-2 Mill-Anneal's yield strength.
    for (int o = 0; o < 2; ++o)
      EXPECT_TRUE(sameCurve(withP23().at(M2_MILL, P::YIELD_STRENGTH, 0, o), withP23().at(uid, P::YIELD_STRENGTH, 0, o)))
          << o;
  }
  expectThrough(m().at(M3, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.0032}, {1.9, 1.77}}, 0.02);
  // The handbook cases put the two near 0.78 and 1.0 W/kg at 1.7 T and 50 Hz.
  EXPECT_LT(DataTest::curveValue(m().at(TRANCOR, P::MAGNETIC_CORE_LOSS, 0, 0), 1.7),
            DataTest::curveValue(m().at(M3, P::MAGNETIC_CORE_LOSS, 0, 0), 1.7));
  // The shared yield curves stop at the Mill-Anneal grades, so nothing may be found for TRAN-COR
  // H-0.
  EXPECT_EQ(nullptr, m().find(TRANCOR, P::YIELD_STRENGTH, 0, 0));
}

}  // namespace

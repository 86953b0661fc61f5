// LOCTITE OptiLOC adhesives, UV-cure acrylics and package-on-board
// underfills (zDefineEpoxiesP02): the records in order with their
// identities, the resistivity pairs, the expansion sets, the moduli
// converted from ksi and the two moduli of 3508, and the dielectric lines
// over frequency.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(2, 17, 13); }

TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, AppendsThirteenMaterialsInOrder) {
  expectRecordOrder(run(), {11139, 11140, 11141, 11142, 11133, 11134, 10439, 10440, 10429, 10430, 10957, 10431, 10436});
  expectCurvesAndSingles(run(), 47, 37);
}

TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, Identities) {
  const Identity rows[] = {
      {11139, 0, 395.15, EP_TYPE, 4},  {11140, 0, 362.15, EP_TYPE, 4},      {11141, 0, 393.15, EP_TYPE, 4},
      {11142, 0, 353.15, EP_TYPE, 4},  {11133, 0, 336.15, ACRYLIC_TYPE, 7}, {11134, 0, 337.15, ACRYLIC_TYPE, 7},
      {10439, 0, 388.15, EP_TYPE, 7},  {10440, 0, 391.15, EP_TYPE, 5},      {10429, 0, 342.15, EP_TYPE, 13},
      {10430, 0, 358.15, EP_TYPE, 3},  {10957, 0, 351.15, EP_TYPE, 10},     {10431, 0, 326.15, EP_TYPE, 3},
      {10436, 0, 403.15, EP_TYPE, 13},
  };
  expectIdentities(run(), rows);
  for (int i = 0; i < 13; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    EXPECT_EQ((int)m.getGenericPolymerType() == ACRYLIC_TYPE ? "acrylic" : "epoxy", str(m.getComposition())) << i;
  }
}

TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, ResistivityIsStoredAsResistivityAndConductivity) {
  expectResistivityPairs(run(), {10429, 10957, 10436});
}

TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, ExpansionSets) {
  for (long uid : {11139L, 11140L, 11141L, 11142L, 11133L, 11134L, 10439L, 10430L}) expectLimitedExpansion(run(), uid);
  for (long uid : {10440L, 10429L, 10957L, 10431L, 10436L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    ASSERT_EQ(2, dll.getNumOfEqu());
    EXPECT_DOUBLE_EQ(run().byId(uid).getTg() - 0.15, dll.getTemperature(1));
    EXPECT_EQ(dll.getTemperature(1), mte.getTemperature(1));
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_NEAR(valueAt(dll, P::DL_L, 283) / -10, valueAt(mte, P::MTE, 283), 1e-9);
    EXPECT_GT(valueAt(mte, P::MTE, mte.getTemperature(2)), valueAt(mte, P::MTE, 283));
  }
}

// Handbook moduli in ksi (3400 and 3403 store one product); LOCTITE 3508
// holds its tensile and its storage modulus as two orientations of one
// phase; 3517 has no modulus at all.
TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, Moduli) {
  const struct {
    long uid;
    double ksi;
  } handbook[] = {{11139, 290}, {11140, 275}, {11141, 340}, {11142, 290}, {11133, 288}, {11134, 200}};
  for (const auto& c : handbook)
    EXPECT_DOUBLE_EQ(c.ksi * 0.006895, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, -1, 293.15)) << c.uid;
  EXPECT_EQ(nullptr, run().find(10439, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().orientationLabel(10439, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().orientationLabel(10439, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_LT(valueOf(run(), 10439, P::ELASTIC_MODULUS, 0, 0, 293.15),
            valueOf(run(), 10439, P::ELASTIC_MODULUS, 0, 1, 293.15));
  EXPECT_EQ(nullptr, run().find(10430, P::ELASTIC_MODULUS, 0));
  // The acrylics' elongation at break is phase-level under the label at break.
  for (long uid : {11133L, 11134L})
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
  EXPECT_EQ("ISO 527", run().phaseLabel(10429, P::PERCENT_ELONGATION, 0));
  EXPECT_NE(nullptr, run().find(10429, P::PERCENT_ELONGATION, 0, 0));
}

// Dielectric lines run over frequency in Hz: 3513's linear in the
// frequency, the others in its logarithm, all tested at 23 C.
TEST(EpoxiesP02_OptilocUvAcrylicsUnderfills, DielectricLines) {
  const struct {
    long uid;
    double lo, hi;
    int fit;
  } lines[] = {{10429, 1e5, 1e7, EquationTypeEnums::POLYNOMINAL},
               {10957, 1e5, 1e7, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X},
               {10436, 1e3, 1e5, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X}};
  for (const auto& c : lines) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(c.uid, p, 0, 0);
      EXPECT_EQ(c.fit, (int)d.getEquationType()) << c.uid << " " << p;
      EXPECT_EQ(c.lo, d.getTemperature(0)) << c.uid << " " << p;
      EXPECT_EQ(c.hi, d.getTemperature(d.getNumOfEqu())) << c.uid << " " << p;
      EXPECT_EQ(23 + 273.15, d.getRefTemperatureK()) << c.uid << " " << p;
      EXPECT_EQ(str(run().at(c.uid, DK, 0, 0).getNote()), str(d.getNote())) << c.uid << " " << p;
    }
    EXPECT_GT(valueOf(run(), c.uid, DK, 0, 0, c.lo), 3.0) << c.uid;
    EXPECT_LT(valueOf(run(), c.uid, DK, 0, 0, c.lo), 4.5) << c.uid;
  }
}

}  // namespace

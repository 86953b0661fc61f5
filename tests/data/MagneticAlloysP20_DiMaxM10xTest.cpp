// DI-MAX M-10X electrical steel after its separator
// (zDefineMagneticAlloysP20): the two records, the sources and versions,
// the phase labels each property gives the sheet, the DC groups of the
// average and the parallel direction and the core loss and exciting power
// from 50 Hz to 2.5 kHz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // Built once and shared by the tests below; the final 2 matches the separator and the steel that
  // the first test counts.
  static const MagneticAlloys run(20, 20, 400, 2);
  return run;
}

constexpr long M10X = 10266;

TEST(MagneticAlloysP20_DiMaxM10x, AppendsASeparatorAndTheSteel) {
  EXPECT_EQ(m().start() + 2, m().end());
  // The separator takes offset 0, which is why the identity check below is given offset 1 for the
  // steel.
  SoldersTest::expectSeparator(m().record(0), "");
  // The 26 is two test directions times four DC data sets, plus core loss and exciting power at
  // nine frequencies: 8 + 18.
  expectIdentityRows(
      m(),
      {{M10X, "DI-MAX M-10X electrical steel", "magnetic", "Fe", "bal. Fe, 3.05 Si, 0.8 Al (wt %)", "", "", 26, 6}}, 1);
  DataTest::forEachDataSet(m().byId(M10X), [&](int p, int q, int, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    // The two directions are told apart by orientation index, not by phase, so phase 0 is the one
    // phase allowed.
    EXPECT_EQ(0, q);
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == P::DENSITY ? "" : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA",
              str(d.getReference()));
  });
  FeAlloysTest::expectTwin(m().at(M10X, P::ELECTRICAL_RESISTIVITY, 0), m().at(M10X, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(5.4e-7, DataTest::curveValue(m().at(M10X, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  EXPECT_EQ(7.6, DataTest::curveValue(m().at(M10X, P::DENSITY, 0), 293.15));
  // Phase 0 is labelled by property.
  EXPECT_EQ("solid", m().phaseLabel(M10X, P::ULTIMATE_TENSILE_STRENGTH, 0));
  // The same phase index reads differently by property, so a label has to be looked up with its
  // property: the DC sets add CRNO, which the AC sets below leave out.
  for (int p :
       {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY, P::MAGNETIC_FIELD_INTENSITY_H})
    EXPECT_EQ("as-sheared, 50/50, CRNO", m().phaseLabel(M10X, p, 0)) << p;
  for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER})
    EXPECT_EQ("as-sheared, 50/50", m().phaseLabel(M10X, p, 0)) << p;
}

TEST(MagneticAlloysP20_DiMaxM10x, DcGroupsOfBothDirections) {
  const char* labels[] = {"tested at $$20C$$, 50/50", "tested at $$20C$$, parallel"};
  for (int o = 0; o < 2; ++o) {
    // Here the third value varies, 0 for the 50/50 average and 1 for parallel, while the phase
    // stays 0.
    const Slot slot = {M10X, 0, o, DC};
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.05);
    EXPECT_EQ(labels[o], m().orientationLabel(M10X, P::MAGNETIC_FIELD_INTENSITY_H, 0, o));
    // The average B-H curve has three pieces but its H-B curve has four, so the pieces of the two
    // do not pair up one to one.
    EXPECT_EQ(o == 0 ? 3 : 4, m().at(M10X, P::MAGNETIC_FLUX_DENSITY_B, 0, o).getNumOfEqu());
    EXPECT_EQ(4, m().at(M10X, P::MAGNETIC_FIELD_INTENSITY_H, 0, o).getNumOfEqu());
  }
  const BlockOfData& b = m().at(M10X, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  expectThrough(b, {{8, 0.0267}, {30, 0.261}, {155, 1.245}, {12508, 1.821}}, 0.002);
  const BlockOfData& h = m().at(M10X, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  // Read backwards near both ends of the average curve; the tolerances allow for small differences
  // between the two curves, such as 1.821 T at 12508 A/m against 12480 A/m at 1.811 T.
  EXPECT_NEAR(7.9, DataTest::curveValue(h, 0.026), 0.1);
  EXPECT_NEAR(12480, DataTest::curveValue(h, 1.811), 30);
  // The parallel direction carries more flux density at every field.
  const BlockOfData& parallel = m().at(M10X, P::MAGNETIC_FLUX_DENSITY_B, 0, 1);
  // The sampled fields lie within the parallel curve's limits of 8 and 12508 A/m, checked below,
  // so that curve is not read beyond its ends.
  for (double H : {10.0, 50.0, 200.0, 1000.0, 10000.0})
    EXPECT_GT(DataTest::curveValue(parallel, H), DataTest::curveValue(b, H)) << H;
  // Four pieces need five boundaries, and both outer ends are in the list. A field of 50 A/m, for
  // example, falls in the second piece, from 21 to 70 A/m.
  const double inner[] = {8, 21, 70, 183, 12508};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(inner[i], parallel.getTemperature(i));
}

TEST(MagneticAlloysP20_DiMaxM10x, AcSeriesByFrequency) {
  // List position is the orientation index: 0 is 50 Hz, 1 is 60 Hz and 8 is 2.5 kHz.
  expectAcSeries(m(), M10X, 0, {50, 60, 100, 200, 400, 600, 1000, 2000, 2500},
                 "as-sheared, average of parallel and transverse measurements, LL(0.35 mm)LL thick, cold-rolled, fully "
                 "processed, non-orientated, ASTM(A343 and A348)ASTM, hardness B92",
                 0.3, {0.4, 1.0});
  const BlockOfData& loss50 = m().at(M10X, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss50, {{0.995, 0.874}, {1.5, 2.18}, {1.7, 2.94}}, 0.01);
  // The lower limit differs by frequency: exciting power starts at 0.3 T for 50 Hz but at 0.26 T
  // for 60 Hz, so one limit cannot be assumed for the whole series.
  EXPECT_EQ(0.3, m().at(M10X, P::MAGNETIC_EXCITING_POWER, 0, 0).getTemperature(0));
  EXPECT_EQ(0.26, m().at(M10X, P::MAGNETIC_EXCITING_POWER, 0, 1).getTemperature(0));
  EXPECT_EQ(1.4, m().at(M10X, P::MAGNETIC_CORE_LOSS, 0, 8).getTemperature(2));
}

}  // namespace

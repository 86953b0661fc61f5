// DI-MAX HF-10X electrical steel (zDefineMagneticAlloysP18): the one record
// without a composition, its sources and versions, the DC group of the
// sheared sheet and its core loss and exciting power from 50 Hz to 5 kHz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // The static local is built on the first call and then shared read-only by the tests below, so
  // none of them depends on another having run first.
  static const MagneticAlloys run(18, 18, 380, 1);
  return run;
}

constexpr long HF10X = 10264;

TEST(MagneticAlloysP18_DiMaxHf10x, AppendsOneRecordWithoutComposition) {
  EXPECT_EQ(m().start() + 1, m().end());
  // The 22 equals the four DC data sets (B, H and the two permeabilities) plus core loss and
  // exciting power at nine frequencies: 4 + 2 * 9.
  expectIdentityRows(m(), {{HF10X, "DI-MAX HF-10X electrical steel", "magnetic", "Fe", "", "", "", 22, 6}});
  DataTest::forEachDataSet(m().byId(HF10X), [&](int p, int q, int, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    // A single sheet condition means a single phase index; a data set under phase 1 would fail
    // here, with its identifier in the trace.
    EXPECT_EQ(0, q);
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == P::DENSITY ? "" : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA",
              str(d.getReference()));
  });
  EXPECT_EQ(7.6, DataTest::curveValue(m().at(HF10X, P::DENSITY, 0), 293.15));
  FeAlloysTest::expectTwin(m().at(HF10X, P::ELECTRICAL_RESISTIVITY, 0), m().at(HF10X, P::ELECTRICAL_CONDUCTIVITY, 0),
                           "");
  EXPECT_EQ(6e-7, DataTest::curveValue(m().at(HF10X, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  EXPECT_EQ("Vickers hardness 193", str(m().at(HF10X, P::YIELD_STRENGTH, 0).note));
}

TEST(MagneticAlloysP18_DiMaxHf10x, DcGroup) {
  const Slot slot = {HF10X, 0, 0, DC};
  expectMagnetisationSlot(m(), slot, "", "", false);
  expectHBReadsBHBack(m(), slot, 0.03);
  const BlockOfData& b = m().at(HF10X, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, b.getEquationType());
  // Pairs are field in A/m and flux density in T. The H-B checks below run the same ends
  // backwards: 16.2 A/m gives 0.0997 T and 0.1 T gives back about 16.2 A/m, so a change to one
  // curve needs the other to follow.
  expectThrough(b, {{16.2, 0.0997}, {100, 1.050}, {1000, 1.458}, {24200, 1.898}}, 0.002);
  const BlockOfData& h = m().at(HF10X, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  EXPECT_NEAR(16.2, DataTest::curveValue(h, 0.1), 0.4);
  EXPECT_NEAR(24180, DataTest::curveValue(h, 1.9), 50);
}

TEST(MagneticAlloysP18_DiMaxHf10x, AcSeriesByFrequency) {
  // The position in this list is the orientation index used below: 0 is 50 Hz and 8 is 5 kHz.
  expectAcSeries(m(), HF10X, 0, {50, 60, 100, 200, 400, 800, 1000, 2500, 5000},
                 "as-sheared, average of parallel and transverse, ASTM(A343)ASTM, LL(0.25 mm)LL thick, cold-rolled, "
                 "fully processed, non-orientated, Vickers hardness 193",
                 0.1, {0.2, 0.4});
  const BlockOfData& loss50 = m().at(HF10X, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss50, {{0.1, 0.0115}, {1.5, 1.96}, {1.8, 2.74}}, 0.01);
  // getTemperature returns a boundary of the curve's own variable, here flux density in T, not a
  // temperature.
  EXPECT_EQ(0.5, m().at(HF10X, P::MAGNETIC_EXCITING_POWER, 0, 8).getTemperature(1));
  EXPECT_EQ(3, m().at(HF10X, P::MAGNETIC_EXCITING_POWER, 0, 0).getNumOfEqu());
}

}  // namespace

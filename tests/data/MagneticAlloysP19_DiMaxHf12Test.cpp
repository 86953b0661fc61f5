// DI-MAX HF-12 electrical steel (zDefineMagneticAlloysP19): the one record,
// its sources and versions, the DC groups of the sheared and the annealed
// sheet and their core loss and exciting power from 50 Hz to 10 kHz.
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
  // Built once, on first use, and shared by the three tests; the start of 390 leaves room after
  // the run at 380 and before the one at 400.
  static const MagneticAlloys run(19, 19, 390, 1);
  return run;
}

constexpr long HF12 = 10265;

TEST(MagneticAlloysP19_DiMaxHf12, AppendsOneRecord) {
  EXPECT_EQ(m().start() + 1, m().end());
  // The 56 is two conditions times 28 data sets: four DC ones, plus core loss and exciting power
  // at twelve frequencies.
  expectIdentityRows(m(), {{HF12, "DI-MAX HF-12 electrical steel", "magnetic", "Fe", "bal. Fe, 3.1 Si, 0.8 Al (wt %)",
                            "", "", 56, 6}});
  DataTest::forEachDataSet(m().byId(HF12), [&](int p, int, int, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    // Density is the exception that must cite nothing; the other properties must carry the data
    // sheet's exact text.
    EXPECT_EQ(p == P::DENSITY ? "" : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA",
              str(d.getReference()));
  });
  FeAlloysTest::expectTwin(m().at(HF12, P::ELECTRICAL_RESISTIVITY, 0), m().at(HF12, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  // Read through the conductivity data set, yet the expected number is the resistivity, 5.6e-7,
  // and not its reciprocal of about 1.79e6: the twin sets hold the same figure.
  EXPECT_EQ(5.6e-7, DataTest::curveValue(m().at(HF12, P::ELECTRICAL_CONDUCTIVITY, 0), 293.15));
  EXPECT_EQ(7.65, DataTest::curveValue(m().at(HF12, P::DENSITY, 0), 293.15));
  EXPECT_EQ("hardness HRB 90, Vickers hardness 193", str(m().at(HF12, P::PERCENT_ELONGATION, 0).note));
}

TEST(MagneticAlloysP19_DiMaxHf12, DcGroupsOfBothConditions) {
  // Phase index 0 is the sheared sheet and 1 the annealed one; the AC series below uses the same
  // order.
  for (int q = 0; q < 2; ++q) {
    const Slot slot = {HF12, q, 0, DC};
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.02);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
              m().at(HF12, P::MAGNETIC_FLUX_DENSITY_B, q, 0).getEquationType());
  }
  const BlockOfData& b = m().at(HF12, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  expectThrough(b, {{27, 0.200}, {68.1, 0.900}, {7040, 1.698}}, 0.002);
  const BlockOfData& h = m().at(HF12, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  // The inverse of the first and last points above, within a tolerance: 27 A/m gives 0.200 T, and
  // 0.2 T must give 27.0 A/m to within 0.3.
  EXPECT_NEAR(27.0, DataTest::curveValue(h, 0.2), 0.3);
  EXPECT_NEAR(7045, DataTest::curveValue(h, 1.7), 20);
  // Boundary 0 is the lower end of the curve, so the annealed H-B curve starts at 0.1 T.
  EXPECT_EQ(0.1, m().at(HF12, P::MAGNETIC_FIELD_INTENSITY_H, 1, 0).getTemperature(0));
  // The anneal gives more flux density at moderate fields.
  for (double H : {50.0, 100.0, 400.0})
    EXPECT_GT(DataTest::curveValue(m().at(HF12, P::MAGNETIC_FLUX_DENSITY_B, 1, 0), H), DataTest::curveValue(b, H)) << H;
}

TEST(MagneticAlloysP19_DiMaxHf12, AcSeriesByFrequency) {
  // The order fixes the orientation indices used below: 0 is 50 Hz, 5 is 400 Hz and 11 is 10 kHz.
  // Inserting a frequency shifts them.
  const std::vector<double> hz = {50, 60, 100, 200, 300, 400, 800, 1000, 2000, 2500, 5000, 10000};
  expectAcSeries(m(), HF12, 0, hz,
                 "as-sheared, average of parallel and transverse, ASTM(A343)ASTM and A348, LL(0.3 mm)LL thick, "
                 "cold-rolled, fully processed, non-orientated, hardness B90",
                 0.2, {0.25, 0.3});
  expectAcSeries(m(), HF12, 1, hz,
                 "stress relief annealed 1 h at $$830C$$ in 95% CC(N2)CC, 5% CC(H2)CC, average of parallel and "
                 "transverse, ASTM(A343)ASTM and A348, LL(0.3 mm)LL thick, cold-rolled, fully processed, "
                 "non-orientated, hardness B90",
                 0.2, {0.25, 0.3});
  // The anneal must lower the loss at all twelve frequencies. The bound repeats the length of hz
  // and has to change with it; 0.25 T is one of the flux densities also handed to the series
  // checks above.
  for (int o = 0; o < 12; ++o)
    EXPECT_LT(DataTest::curveValue(m().at(HF12, P::MAGNETIC_CORE_LOSS, 1, o), 0.25),
              DataTest::curveValue(m().at(HF12, P::MAGNETIC_CORE_LOSS, 0, o), 0.25))
        << o;
  const BlockOfData& loss50 = m().at(HF12, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss50, {{1.1, 0.986}, {1.5, 2.13}, {1.7, 3.12}}, 0.01);
  // The stated ranges: the annealed loss reaches 1.6 T up to 400 Hz.
  EXPECT_EQ(1.6, m().at(HF12, P::MAGNETIC_CORE_LOSS, 1, 5).getTemperature(2));
  // The sheared sheet at the same 400 Hz has its boundary 1 at 1.1 T.
  EXPECT_EQ(1.1, m().at(HF12, P::MAGNETIC_CORE_LOSS, 0, 5).getTemperature(1));
  EXPECT_EQ(0.3, m().at(HF12, P::MAGNETIC_EXCITING_POWER, 1, 11).getTemperature(1));
}

}  // namespace

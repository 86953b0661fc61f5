// Chrome Core 29 and, after a separator, DI-MAX HF-10 electrical steel
// (zDefineMagneticAlloysP17): the three records, the sources and versions,
// the expansion family of the stainless steel, the DC groups of the sheared
// and the annealed sheet and their core loss and exciting power from 50 Hz
// to 10 kHz.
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
  static const MagneticAlloys run(17, 17, 370, 3);
  return run;
}

constexpr long CC29 = 3108, HF10 = 10263;
const std::string AK_SHEET = "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA";
const std::vector<double> HZ = {50, 60, 100, 200, 400, 700, 1000, 1500, 2500, 5000, 10000};

TEST(MagneticAlloysP17_DiMaxHf10, AppendsThreeRecordsWithASeparatorBetween) {
  EXPECT_EQ(m().start() + 3, m().end());
  SoldersTest::expectSeparator(m().record(1), "");
  expectIdentityRows(m(), {{CC29, "Chrome Core 29 Solenoid Quality Stainless", "magnetic", "Fe",
                            "bal. Fe, 28.5 Cr, 0.4 Mn, 0.4 Si, 0.02 C, 0.004 S max (wt %)", "", "", 4, 0}});
  expectIdentityRows(
      m(),
      {{HF10, "DI-MAX HF-10 electrical steel", "magnetic", "Fe", "bal. Fe, 2.65 Si, 0.7 Al (wt %)", "", "", 52, 6}}, 2);
  // Every set is release 948; the steel's cite the maker's sheet but its
  // density, which cites nothing.
  for (long uid : {CC29, HF10}) {
    DataTest::forEachDataSet(m().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      if (uid == HF10) {
        EXPECT_EQ(p == P::DENSITY ? "" : AK_SHEET, str(d.getReference()));
      }
    });
  }
  EXPECT_EQ("", str(m().at(HF10, P::DENSITY, 0).note));
  EXPECT_EQ(7.65, DataTest::curveValue(m().at(HF10, P::DENSITY, 0), 293.15));
  FeAlloysTest::expectTwin(m().at(HF10, P::ELECTRICAL_RESISTIVITY, 0), m().at(HF10, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(5.6e-7, DataTest::curveValue(m().at(HF10, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    EXPECT_EQ("hardness B78", str(m().at(HF10, p, 0).note)) << p;
}

TEST(MagneticAlloysP17_DiMaxHf10, StainlessExpansionFamily) {
  expectExpansionBlock(m(), CC29, 293, 1173.16, 7.474);
  EXPECT_NEAR(7.229, DataTest::curveValue(m().at(CC29, P::DENSITY, 0), 1173.16), 1e-3);
  EXPECT_EQ("", str(m().at(CC29, P::MTE, 0).getNote()));
}

TEST(MagneticAlloysP17_DiMaxHf10, DcGroupsOfBothConditions) {
  const std::string annealedHB =
      "stress relief annealed 1 h at $$830C$$ in 95% CC(N2)CC, 5% CC(H2)CC, average of parallel and transverse "
      "measurements, LL(0.25 mm)LL thick, cold-rolled, fully processed, non-orientated, measured with a DC field, "
      "ASTM(A596)ASTM, hardness B78";
  for (int q = 0; q < 2; ++q) {
    Slot slot = {HF10, q, 0, DC};
    if (q == 1) slot.hbNote = annealedHB.c_str();
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.08);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
              m().at(HF10, P::MAGNETIC_FLUX_DENSITY_B, q, 0).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
              m().at(HF10, P::MAGNETIC_FIELD_INTENSITY_H, q, 0).getEquationType());
  }
  // The sheared sheet's own curve and the H-B curve beside it.
  const BlockOfData& b = m().at(HF10, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  EXPECT_NEAR(0.00267, DataTest::curveValue(b, 1), 1e-5);
  EXPECT_NEAR(0.827, DataTest::curveValue(b, 100), 1e-3);
  EXPECT_NEAR(1.757, DataTest::curveValue(b, 9540), 1e-3);
  EXPECT_NEAR(9062, DataTest::curveValue(m().at(HF10, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.75), 20);
  // The anneal gives more flux density at moderate fields.
  for (double H : {50.0, 100.0, 400.0})
    EXPECT_GT(DataTest::curveValue(m().at(HF10, P::MAGNETIC_FLUX_DENSITY_B, 1, 0), H), DataTest::curveValue(b, H)) << H;
}

TEST(MagneticAlloysP17_DiMaxHf10, AcSeriesByFrequency) {
  const char* notes[] = {
      "as-sheared, average of parallel and transverse, ASTM(A343)ASTM, LL(0.25 mm)LL thick, cold-rolled, fully "
      "processed, non-orientated, hardness B78",
      "stress relief annealed 1 h at $$830C$$ in 95% CC(N2)CC, 5% CC(H2)CC, average of parallel and transverse, "
      "ASTM(A343)ASTM, LL(0.25 mm)LL thick, cold-rolled, fully processed, non-orientated, hardness B78"};
  for (int q = 0; q < 2; ++q) {
    expectAcSeries(m(), HF10, q, HZ, notes[q], 0.1, {0.2, 0.4});
    // The anneal lowers the loss.
    for (int o = 0; q == 1 && o < 11; ++o)
      EXPECT_LT(DataTest::curveValue(m().at(HF10, P::MAGNETIC_CORE_LOSS, 1, o), 0.1),
                DataTest::curveValue(m().at(HF10, P::MAGNETIC_CORE_LOSS, 0, o), 0.1))
          << o;
  }
  // The sheared sheet's own 50 Hz loss; at 2500 Hz only the annealed
  // exciting power reaches 1.3 T.
  const BlockOfData& loss50 = m().at(HF10, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss50, {{0.1, 0.0124}, {1.5, 2.45}, {1.8, 3.64}}, 0.01);
  EXPECT_EQ("tested at $$20C$$, 2.5 kHz", m().orientationLabel(HF10, P::MAGNETIC_CORE_LOSS, 0, 8));
  EXPECT_EQ("tested at $$20C$$, 700 Hz", m().orientationLabel(HF10, P::MAGNETIC_EXCITING_POWER, 1, 5));
  EXPECT_EQ(1, m().at(HF10, P::MAGNETIC_EXCITING_POWER, 1, 8).getNumOfEqu());
  EXPECT_EQ(1.3, m().at(HF10, P::MAGNETIC_EXCITING_POWER, 1, 8).getTemperature(1));
  for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
    EXPECT_EQ(1.0, m().at(HF10, p, 0, 8).getTemperature(2)) << p;
  }
}

}  // namespace

// DI-MAX M-13 and, after a separator, M-2 LITE CARLITE electrical steel
// (zDefineMagneticAlloysP21): the three records, the sources and versions,
// the phase labels each property gives, the DC groups and AC series of the
// two measurements of the non-oriented sheet, and the values by direction,
// DC curves and 50 and 60 Hz curves of the grain-oriented strip.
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
  // The static is built on the first call and then kept, so the tests in this file share one run
  // and can only read it. The run holds 3 records from 410 on, 410 to 412, and the P22 tests start
  // theirs at 420; a class that gains records has to stay below the next start.
  static const MagneticAlloys run(21, 21, 410, 3);
  return run;
}

constexpr long M13 = 10267, M2 = 10272;
const std::string AK_SHEET = "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA";

TEST(MagneticAlloysP21_DiMaxM13LiteCarlite, AppendsTwoSteelsAroundASeparator) {
  // Two steels and the separator make 3, with end() one past the last record.
  EXPECT_EQ(m().start() + 3, m().end());
  SoldersTest::expectSeparator(m().record(1), "");
  expectIdentityRows(m(), {{M13, "DI-MAX M-13 electrical steel", "magnetic M250-50A", "Fe",
                            "bal. Fe, 3.1 Si, 0.8 Al (wt %)", "", "", 44, 6}});
  // The trailing 2 is the position of the first expected row within the run: 0 is M-13 and 1 is
  // the separator.
  expectIdentityRows(m(), {{M2, "M-2 LITE CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 8, 9}},
                     2);
  EXPECT_EQ("1.0891", str(m().byId(M13).getMaterialStandard(MaterialStandardsEnums::WNR)));
  for (long uid : {M13, M2}) {
    DataTest::forEachDataSet(m().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      // Density is the one property expected without a source, so its reference must be empty
      // while all other data sets name the data sheet.
      EXPECT_EQ(p == P::DENSITY ? "" : AK_SHEET, str(d.getReference()));
    });
  }
  const struct {
    long uid;
    double rho, density;
  } rows[] = {{M13, 5.6e-7, 7.6}, {M2, 5.1e-7, 7.65}};
  for (const auto& r : rows) {
    FeAlloysTest::expectTwin(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "");
    // The comparison is exact, so evaluating the curve at 293.15 K must give back the tabulated
    // number itself. The handbook test is the loose one: it accepts 5.6e-7 against 5.5e-7 within 5
    // %.
    EXPECT_EQ(r.rho, DataTest::curveValue(m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
    EXPECT_EQ(r.density, DataTest::curveValue(m().at(r.uid, P::DENSITY, 0), 293.15));
    EXPECT_EQ("", str(m().at(r.uid, P::DENSITY, 0).note));
  }
  // A phase index takes another label in every kind of property.
  EXPECT_EQ("solid", m().phaseLabel(M13, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("as-sheared, 50/50, CRNO", m().phaseLabel(M13, P::MAGNETIC_CORE_LOSS, 0));
  EXPECT_EQ("as-sheared, 50/50, NOES", m().phaseLabel(M13, P::RELATIVE_PERMEABILITY, 1));
  EXPECT_EQ("stress relief annealed, GOES, 50/50", m().phaseLabel(M2, P::MAGNETIC_FIELD_INTENSITY_H, 0));
  EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(M2, P::MAGNETIC_EXCITING_POWER, 0));
}

TEST(MagneticAlloysP21_DiMaxM13LiteCarlite, GrainOrientedValuesByDirection) {
  expectGrainOrientedValues(m(), M2, 5.1e-7);
}

TEST(MagneticAlloysP21_DiMaxM13LiteCarlite, DcGroups) {
  // q is the phase index, and the two measurements of the M-13 sheet are kept as phases of one
  // record: 0 is CRNO and 1 is NOES.
  for (int q = 0; q < 2; ++q) {
    const Slot slot = {M13, q, 0, DC};
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.02);
  }
  const Slot goes = {M2, 0, 0, DC};
  expectMagnetisationSlot(m(), goes, "", "", false);
  // The grain-oriented strip is given 0.06 here, where the non-oriented sheet has to meet 0.02.
  expectHBReadsBHBack(m(), goes, 0.06);
  const BlockOfData& crno = m().at(M13, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  expectThrough(crno, {{27, 0.30}, {7300, 1.70}}, 0.005);
  // The NOES measurement needs 2 % more field than the CRNO one.
  const BlockOfData& noes = m().at(M13, P::MAGNETIC_FLUX_DENSITY_B, 1, 0);
  // The shift is applied to the field, not to the flux density: CRNO at 100 A/m is compared with
  // NOES at 102 A/m, and the two must agree within 0.005 T. The four fields run from the steep
  // part of the curve to near saturation.
  for (double H : {40.0, 100.0, 500.0, 3000.0})
    EXPECT_NEAR(DataTest::curveValue(crno, H), DataTest::curveValue(noes, 1.02 * H), 0.005) << H;
  // The grain-oriented strip magnetises far more easily.
  for (double H : {30.0, 100.0, 1000.0})
    EXPECT_GT(DataTest::curveValue(m().at(M2, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), H), DataTest::curveValue(crno, H))
        << H;
}

TEST(MagneticAlloysP21_DiMaxM13LiteCarlite, AcSeries) {
  // The position of a frequency in this list is also the orientation index of its data set, so the
  // order matters: index 0 is 50 Hz, index 3 is 400 Hz and index 8 is 10000 Hz. The handbook cases
  // for M-13 rely on the same numbering.
  const std::vector<double> hz = {50, 60, 100, 400, 800, 1000, 2000, 5000, 10000};
  expectAcSeries(m(), M13, 0, hz,
                 "as-sheared, LL(0.5 mm)LL thick, average of parallel and transverse measurements, cold-rolled, fully "
                 "processed, non-orientated, ASTM(A343 and A348)ASTM, hardness B92",
                 0.3, {0.35, 0.5});
  // Phase 1 repeats the series with the same frequencies; its note differs from that of phase 0
  // only in lacking "cold-rolled".
  expectAcSeries(m(), M13, 1, hz,
                 "as-sheared, LL(0.5 mm)LL thick, average of parallel and transverse measurements, fully processed, "
                 "non-orientated, ASTM(A343 and A348)ASTM, hardness B92",
                 0.3, {0.35, 0.5});
  const BlockOfData& loss50 = m().at(M13, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss50, {{0.3, 0.123}, {1.22, 1.46}, {1.7, 3.16}}, 0.01);
  // The argument of a loss curve is flux density, so getTemperature gives teslas here: the 10000
  // Hz curve has 0.5 T at index 1.
  EXPECT_EQ(0.5, m().at(M13, P::MAGNETIC_CORE_LOSS, 0, 8).getTemperature(1));
  // The grain-oriented strip at 50 and 60 Hz, its labels naming the test.
  for (int o = 0; o < 2; ++o) {
    for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
      const BlockOfData& d = m().at(M2, p, 0, o);
      // One getter serves several quantities, depending on the property; for these AC curves it
      // holds the frequency in Hz.
      EXPECT_EQ(o == 0 ? 50 : 60, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 0 ? "tested at $$20C$$, 50 Hz, ASTM A343" : "tested at $$20C$$, 60 Hz, ASTM A343",
                m().orientationLabel(M2, p, 0, o));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    }
    // Exciting power is apparent power (VA/kg) and core loss is its real part (W/kg), so at equal
    // flux density the first has to be the larger. A failure here would point to swapped curves.
    for (double B : {0.5, 1.5, 1.8})
      EXPECT_GT(DataTest::curveValue(m().at(M2, P::MAGNETIC_EXCITING_POWER, 0, o), B),
                DataTest::curveValue(m().at(M2, P::MAGNETIC_CORE_LOSS, 0, o), B))
          << B;
  }
  EXPECT_GT(DataTest::curveValue(m().at(M2, P::MAGNETIC_CORE_LOSS, 0, 1), 1.5),
            DataTest::curveValue(m().at(M2, P::MAGNETIC_CORE_LOSS, 0, 0), 1.5));
  // find() gives a null pointer for a data set that does not exist, which shows that the strip has
  // just the 50 and 60 Hz curves.
  EXPECT_EQ(nullptr, m().find(M2, P::MAGNETIC_CORE_LOSS, 0, 2));
}

}  // namespace

// The separator that opens the nickel-iron alloys and HCR
// (zDefineMagneticAlloysP06): the two records, HCR's room-temperature
// values, its AC magnetisation curves of three strips at four frequencies
// (permeabilities from 0.001 A/m) and its core loss, whose fourth frequency
// is not the magnetisation curves' fourth.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(6, 6, 150, 2);
  return run;
}

constexpr long HCR = 14945;
const double BH_HZ[] = {50, 400, 1600, 3200};
const double LOSS_HZ[] = {50, 400, 1600, 2400};

double at(int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(HCR, property, phase, orientation), x);
}

TEST(MagneticAlloysP06_Hcr, AppendsTheNickelSeparatorAndHcr) {
  EXPECT_EQ(m().start() + 2, m().end());
  SoldersTest::expectSeparator(m().record(0), "Ni");
  expectIdentityRows(m(),
                     {{HCR, "HCR", "", "Fe Ni", "50 Fe, 50 Ni (wt %)", "",
                       "Curie point near $$840F$$, hard rolled hardness HV 275", 60, 8}},
                     1);
  expectEverySetCites(m(), HCR, NI_FE_SHEET, "950");
  DataTest::forEachDataSet(
      m().byId(HCR), [&](int p, int, int o, const BlockOfData& d) { EXPECT_EQ(d.isSinglePointData(), o < 0) << p; });
  EXPECT_EQ("14945|43|2|3", str(m().at(HCR, P::MAGNETIC_CORE_LOSS, 2, 3).getDatasetUniqueIdentifierStr()));
}

TEST(MagneticAlloysP06_Hcr, RoomTemperatureValues) {
  EXPECT_EQ("hard rolled", m().phaseLabel(HCR, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ(nullptr, m().find(HCR, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(900, at(P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293.15));
  const double cp = at(P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(0.46 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  // The diffusivity is k over rho cp, cp in J/(g-K).
  EXPECT_NEAR(0.16 / (8.25 * 0.46), at(P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("calculated from the thermal conductivity, specific heat, and density",
            str(m().at(HCR, P::THERMAL_DIFFUSIVITY, 0).note));
  FeAlloysTest::expectTwin(m().at(HCR, P::ELECTRICAL_RESISTIVITY, 0), m().at(HCR, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_NEAR(2.5e6, DataChecker::value(m().at(HCR, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1);
}

TEST(MagneticAlloysP06_Hcr, MagnetisationCurvesOfThreeStripsAtFourFrequencies) {
  for (int phase = 0; phase < 3; ++phase) {
    double last = 0;
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const Slot s = {HCR, phase, o, BH_HZ[o], 20, 0.001};
      const std::string base = expectMagnetisationSlot(m(), s);
      EXPECT_EQ(
          m().phaseLabel(HCR, P::MAGNETIC_FLUX_DENSITY_B, phase) + ", values very close to zero were interpolated",
          base);
      // The source's own pair at 50 Hz reads back within 20 %.
      expectHBReadsBHBack(m(), s, phase == 0 && o == 0 ? 0.2 : 0.07, 8, 2);
      const BlockOfData& b = m().at(HCR, P::MAGNETIC_FLUX_DENSITY_B, phase, o);
      const BlockOfData& h = m().at(HCR, P::MAGNETIC_FIELD_INTENSITY_H, phase, o);
      // Both curves pass through the origin, with no constant term in their
      // first segments, and the B vs H curve reaches the H vs B curve's
      // last flux density by 90 A/m.
      for (const BlockOfData* d : {&b, &h}) {
        const std::string first = str(d->getEquation(0));
        EXPECT_EQ('x', first.back()) << first;
        EXPECT_EQ(0, d->getTemperature(0));
      }
      EXPECT_EQ(90, b.getTemperature(b.getNumOfEqu()));
      EXPECT_GE(DataTest::curveValue(b, 90), h.getTemperature(h.getNumOfEqu()));
      // The field that brings 1 T rises with the frequency.
      const double h1 = DataTest::curveValue(h, 1.0);
      EXPECT_GT(h1, last);
      last = h1;
    }
  }
  EXPECT_NEAR(1.517, at(P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 90), 1e-3);
}

TEST(MagneticAlloysP06_Hcr, CoreLossHasItsOwnFourthFrequency) {
  for (int phase = 0; phase < 3; ++phase) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const BlockOfData& d = m().at(HCR, P::MAGNETIC_CORE_LOSS, phase, o);
      EXPECT_EQ(LOSS_HZ[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("tested at $$20C$$, " + std::to_string((int)LOSS_HZ[o]) + " Hz",
                m().orientationLabel(HCR, P::MAGNETIC_CORE_LOSS, phase, o));
      EXPECT_EQ(m().phaseLabel(HCR, P::MAGNETIC_CORE_LOSS, phase), str(d.getNote()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(1.36, d.getTemperature(1));
      // A straight line in ln-ln but at 2400 Hz, a quadratic there.
      EXPECT_EQ(o == 3, str(d.getEquation(0)).find("x2") != std::string::npos);
      if (o > 0) {
        EXPECT_GT(DataTest::curveValue(d, 1.0), at(P::MAGNETIC_CORE_LOSS, phase, o - 1, 1.0));
        // The thicker strip loses more at the higher frequencies.
        if (phase > 0) {
          EXPECT_LT(DataTest::curveValue(d, 1.0), at(P::MAGNETIC_CORE_LOSS, phase - 1, o, 1.0));
        }
      }
    }
  }
  EXPECT_EQ("tested at $$20C$$, 3200 Hz", m().orientationLabel(HCR, P::MAGNETIC_FLUX_DENSITY_B, 0, 3));
  EXPECT_EQ(0.38, m().at(HCR, P::MAGNETIC_CORE_LOSS, 0, 0).getTemperature(0));
  EXPECT_EQ(0.417, m().at(HCR, P::MAGNETIC_CORE_LOSS, 1, 0).getTemperature(0));
  EXPECT_EQ(0.524, m().at(HCR, P::MAGNETIC_CORE_LOSS, 2, 0).getTemperature(0));
  EXPECT_EQ(0.2, m().at(HCR, P::MAGNETIC_CORE_LOSS, 2, 3).getTemperature(0));
  EXPECT_NEAR(0.343, at(P::MAGNETIC_CORE_LOSS, 0, 0, 1.0), 1e-3);
}

}  // namespace

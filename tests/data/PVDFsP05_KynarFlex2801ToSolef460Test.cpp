// The Kynar Flex grades from 2801-00 and Solef 460S/461S (zDefinePVDFsP05):
// the records landed so far and their counts, the dielectric lines given
// at 1 MHz, and 2801-00's specific volumes by pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest;

constexpr long KF2801 = 11742;

const PVDFs& run() { return classRun(5, 1); }

const Record RECORDS[] = {
    {KF2801, "Kynar Flex 2801-00", -40 + 273.15, 0, 0, 7, 9},
};

// 2801-00 gives no melting point; its resistivity pair at 65 % relative
// humidity.
TEST(PVDFsP05_KynarFlex2801ToSolef460, AppendsTheLandedRecords) {
  expectRecords(run(), RECORDS);
  expectPolymerNamed(run(), KF2801, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  expectResistivityAt65RH(run(), KF2801, 2e12, "at 65% relative humidity");
  EXPECT_NEAR(0.00162, run().value(KF2801, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
}

// Both lines given at 1 MHz with the same note, 11.0 and 7.0 at 100 Hz and
// 1 MHz for the permittivity.
TEST(PVDFsP05_KynarFlex2801ToSolef460, DielectricLinesGivenAt1MHz) {
  const BlockOfData &dk = run().at(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = run().at(KF2801, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_EQ(str(dk.note), str(df.note));
  EXPECT_EQ(str("probably dry as molded (DAM), " + UserLabels::limitedData("1 MHz")),
            str(dk.note).substr(0, str("probably dry as molded (DAM), " + UserLabels::limitedData("1 MHz")).size()));
  EXPECT_NEAR(11.0, run().value(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(7.0, run().value(KF2801, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-6);
  EXPECT_EQ(TempConversion::convertCtoK(23), df.getRefTemperatureK());
}

// Five pressures from 0.1 to 120 MPa, each phase labelled and valued by its
// pressure, from 313 to 493.16 K, falling with the pressure.
TEST(PVDFsP05_KynarFlex2801ToSolef460, SpecificVolumesOf2801) {
  const double pressures[] = {0.1, 20, 40, 80, 120};
  for (int phase = 0; phase < 5; ++phase) {
    const BlockOfData& d = run().at(KF2801, P::SPECIFIC_VOLUME, phase);
    EXPECT_EQ(pressures[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[phase])),
              run().phaseLabel(KF2801, P::SPECIFIC_VOLUME, phase));
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(493.16, d.getTemperature(3));
    if (phase == 0) continue;
    for (double t = 313; t <= 493; t += 10) {
      EXPECT_LT(run().value(KF2801, P::SPECIFIC_VOLUME, phase, -1, t),
                run().value(KF2801, P::SPECIFIC_VOLUME, phase - 1, -1, t))
          << phase << ", " << t;
    }
  }
}

}  // namespace

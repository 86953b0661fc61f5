#include <gtest/gtest.h>

#include "catalog/LabelTestCases.h"
#include "catalog/MaterialStandardsEnums.h"

namespace {
using UL = UserLabels;

using LabelTestCases::expectAll;
}  // namespace

TEST(UserLabelsBuilders, TensileSummaries) {
  expectAll({
      {UL::UTS_et_al_MPa_at_RT(450, 300, 12),
       "at room temperature: UTS = SS(450.00 MPa)SS, YS = SS(300.00 MPa)SS, 12% elongation"},
      {UL::UTS_et_al_MPa_at_RT(0, 0, 0, 0), "at room temperature: "},
      {UL::UTS_et_al_MPa_at_RT(1e-6, 5e-7), "at room temperature: "},
      {UL::UTS_et_al_MPa_at_RT(0, 0, 20), "at room temperature: 20% elongation"},
      {UL::UTS_et_al_MPa_at_RT(0, 0, 19.5, 7), "at room temperature: 19.5% elongation, 7% uniform elongation"},
      {UL::UTS_et_al_MPa_at_T(20, 500, 0), "at room temperature: UTS = SS(500.00 MPa)SS"},
      {UL::UTS_et_al_MPa_at_T(25, 500, 0), "at $$25C$$: UTS = SS(500.00 MPa)SS"},
      {UL::UTS_et_al_MPa_at_T("4K", 0, 800.5, 30.2), "at $$4K$$: YS = SS(800.50 MPa)SS, 30% elongation"},
      {UL::UTS_et_al_ksi_at_T(68, 60, 40), "at room temperature: UTS = SS(60.00 ksi)SS, YS = SS(40.00 ksi)SS"},
      {UL::UTS_et_al_ksi_at_T(70, 60, 0), "at $$70F$$: UTS = SS(60.00 ksi)SS"},
      {UL::UTS_et_al_ksi_at_T("78K", 60, 0, 0, 3), "at $$78K$$: UTS = SS(60.00 ksi)SS, 3% uniform elongation"},
      {UL::UTS_et_al_ksi_at_RT(60, 0), "at room temperature: UTS = SS(60.00 ksi)SS"},
      {UL::UTS_et_al_MPa(450, 300), "UTS = SS(450.00 MPa)SS, YS = SS(300.00 MPa)SS"},
      {UL::UCS_et_al_MPa_at_RT(900, 700, 2), "at room temperature: UCS = SS(900.00 MPa)SS, CYS = SS(700.00 MPa)SS, 2% elongation"},
      {UL::UCS_et_al_MPa_at_T(-40, 900, 0, 0), "at $$-40C$$: UCS = SS(900.00 MPa)SS"},
      {UL::UTS_T_str(300, 'K'), "at room temperature: "},
  });
}

TEST(UserLabelsBuilders, StressLabelsRatiosAndKt) {
  expectAll({
      {UL::getCreepModulusLabel(10, ", 1000 h"), "SS(10.0000, MPA)SS, 1000 h"},
      {UL::getSpecificVolumeLabel(10), "pressure = SS(10 MPA)SS"},
      {UL::getSpecificVolumeLabel(0.1), "pressure = SS(0.1 MPA)SS"},
      {UL::getPressureMeasuredAtLabel("1 MPa"), "at SS(1 MPa)SS"},
      {UL::R_RatioAsText(-1), "-1"},
      {UL::R_RatioAsText(0.1), "0.1"},
      {UL::R_RatioAsText(0.05), "0.05"},
      {UL::R_RatioAsText(0.999999), "1"},
      {UL::R_RatioAsText(6e9), "R is undefined"},
      {UL::R_RatioAsTextForNote(0.1), "R = 0.1"},
      {UL::R_RatioAsTextForNote(1e10), "R is undefined"},
      {UL::KtAsText(2.5), "2.5"},
      {UL::KtAsText(1e10), "undefined"},
      {UL::KtAsTextForNote(1), "smooth Kt = 1"},
      {UL::KtAsTextForNote(2.5), "notched Kt = 2.5"},
      {UL::KtAsTextForNote(1e10), "notched Kt = undefined"},
  });
}

TEST(UserLabelsBuilders, Frequencies) {
  expectAll({
      {UL::getMagneticFrequencyWithUnitsAsText(50), "50 Hz"},
      {UL::getMagneticFrequencyWithUnitsAsText(1000), "1 kHz"},
      {UL::getMagneticFrequencyWithUnitsAsText(2500), "2.5 kHz"},
      {UL::getMagneticFrequencyWithUnitsAsText(0.5), "0.5 Hz"},
      {UL::getMagneticFrequencyWithUnitsAsText(1000000), "1 MHz"},
      {UL::getMagneticFrequencyWithUnitsAsText(0), "0 Hz"},
      {UL::getMagneticFrequencyWithUnitsAsText(999.9), "1000 Hz"},
      {UL::getMagneticFrequencyWithUnitsAsText(999.95), "1 kHz"},
      {UL::Hz_str(1e6), "1 MHz"},
      {UL::Hz_str(1.5e4), "15 kHz"},
      {UL::Hz_str(60), "60 Hz"},
      {UL::Hz_str(999), "999 Hz"},
      {UL::Hz_str(1000), "1 kHz"},
      {UL::Hz_str(2.45e9), "2.5 GHz"},
      {UL::Hz_str(3e12), "3 THz"},
  });
}

TEST(UserLabelsBuilders, DielectricFlammabilityAndStandards) {
  FXString designations[MaterialStandardsEnums::NUM_STANDARDS];
  designations[MaterialStandardsEnums::UNS] = "S30400";
  designations[MaterialStandardsEnums::WNR] = "1.4301";
  designations[MaterialStandardsEnums::GB_GB_T] = "06Cr19Ni10";
  expectAll({
      {UL::DC_DF_single_value("1 MHz", "3.5", "0.002"), "at 1 MHz: Dk = 3.5, Df = 0.002"},
      {UL::DC_single_value("1 kHz", "< 3.5"), "at 1 kHz: Dk < 3.5"},
      {UL::DF_single_value("1 kHz", "0.01"), "at 1 kHz: Df = 0.01"},
      {UL::DC_single_value_no_Hz("3.1"), "Dk = 3.1"},
      {UL::DC_DF_no_Hz_single_value("3.1", "0.02"), "Dk = 3.1, Df = 0.02"},
      {UL::DC_TCEr(-40, 85, "-50"), "thermal coefficient of Er from $$-40C$$ to $$85C$$ = -50 ppm/;deg_ns;C"},
      {UL::getULFlammability("V-0", "1.5 mm"), "UL 94: V-0 (1.5 mm)"},
      {UL::getULFlammability("HB"), "UL 94: HB"},
      {UL::getULFlammability("1.5 mm", 130), "RTIe (d = 1.5 mm) = 130C"},
      {UL::getULFlammability("V-0", "", "3 mm", 140), "UL 94: V-0: RTIe (d = 3 mm) = 140C"},
      {UL::getULFlammability("", "", "", 0), ""},
      {UL::getMatStandardsStr(designations), "UNS S30400, WNR 1.4301, GB & GB/T 06Cr19Ni10"},
      {UL::getMatStandardsStr(nullptr), ""},
  });
}

TEST(UserLabelsBuilders, CrossHeadSpeeds) {
  EXPECT_EQ(UL::displayDecimals(2), 0);
  EXPECT_EQ(UL::displayDecimals(-2.5), 1);
  EXPECT_EQ(UL::displayDecimals(0.05), 2);
  EXPECT_EQ(UL::displayDecimals(0.125), 3);
  EXPECT_EQ(UL::displayDecimals(0.00012), 4);
  expectAll({
      {UL::getCrossHeadSpeedLabel(5), "5 mm/min"},
      {UL::getCrossHeadSpeedLabel(2.5), "2.5 mm/min"},
      {UL::getCrossHeadSpeedLabel(0.05), "0.05 mm/min"},
      {UL::getCrossHeadSpeedLabel(-1), "unknown cross-head speed"},
      {UL::getCrossHeadSpeedNote(5), "5 mm/min cross-head speed"},
      {UL::getCrossHeadSpeedNote(0), "0 mm/min"},
      {UL::getCrossHeadSpeedNote(-1), "unknown cross-head speed"},
      {UL::getCrossHeadSpeedNote(1.5), "1.5 mm/min cross-head speed"},
      {UL::getCrossHeadSpeedMetersSecondNote(2), "2 m/s cross-head speed"},
      {UL::getCrossHeadSpeedMetersSecondLabel(0.5), "0.5 m/s"},
      {UL::getCrossHeadSpeedMetersSecondNote(-0.5), "unknown cross-head speed"},
  });
}

TEST(UserLabelsBuilders, GlassLiquidsAndPrinting) {
  expectAll({
      {UL::getGlassCriticalTempsC(890, 1000, 1490),
       "strain point = $$890C$$, annealing point = $$1000C$$, softening point = $$1490C$$"},
      {UL::getGlassCriticalTempsC(0, 0, 700, 1000), "softening point = $$700C$$, working point = $$1000C$$"},
      {UL::getGlassCriticalTempsC(0, 0, 0), ""},
      {UL::getOrganicLiquidCriticalValuesLabel(594.8, 5.78), "critical point: $$594.8K$$ and SS(5.78 MPa)SS"},
      {UL::getOrganicLiquidCriticalValuesLabel(0, 5.78), ""},
      {UL::getOrganicLiquidCriticalValuesLabel(594.8), "critical point: $$594.8K$$"},
      {UL::getOrganicLiquidCriticalValuesLabel(594.8, 5.78, 178.2, 0.0009),
       "critical point: $$594.8K$$ and SS(5.78 MPa)SS, triple point: $$178.2K$$ and 9.0e-04 kPa"},
      {UL::getOrganicLiquidCriticalValuesLabel(0, 0, 178.2, 0.5), "triple point: $$178.2K$$ and 0.50 kPa"},
      {UL::getOrganicLiquidCriticalValuesLabel(0, 0, 178.2, 12.34), "triple point: $$178.2K$$ and 12.3 kPa"},
      {UL::getLPDF(375, 1250, 50, 110, 0, 0, 175),
       "laser power = 375 W, scan speed = 1250 mm/s, layer thickness = 50 microns, hatch spacing = 110 "
       "microns, substrate preheated to $$175C$$"},
      {UL::getLPDF(0, 0, 0, 0, 0, 0, 0), ""},
      {UL::getLPDF(0, 0, 0, 0, 0, 0, -1), "substrate was not preheated"},
      {UL::getLPDF(200, 0, 0, 0, 80, 67, -1),
       "laser power = 200 W, laser spot size = 80 microns, 67 degree rotation between layers, substrate was not preheated"},
  });
}

TEST(UserLabelsBuilders, PowersOfTenAndInterpolatedData) {
  expectAll({
      {UL::getPowerOfTenString("2", -3), "EE(2^-3)EE"},
      {UL::getScientificNotationStr(0.0015, 3), "EE(1.5^-3)EE"},
      {UL::getScientificNotationStr(0.015, 3), "0.015"},
      {UL::getScientificNotationStr(2, 3), "2"},
      {UL::getScientificNotationStr(1000, 3), "EE(1^3)EE"},
      {UL::getScientificNotationStr(0, 3), "0"},
      {UL::getScientificNotationStr(5e9, 3), "unknown strain rate"},
      {UL::getScientificNotationStr(0.5, -2), "EE(5^-1)EE"},
      {UL::getScientificNotationStr(2, -2), "EE(2^0)EE"},
      {UL::limitedData("$$1100C$$ and $$1150C$$"),
       "data given at $$1100C$$ and $$1150C$$ and was interpolated between these values"},
      {UL::get_data_only_at_left_marker(), "data given at"},
      {UL::get_data_only_at_right_marker(), "and was interpolated between these values"},
  });
  EXPECT_EQ(UL::MIN_MAX_EXPONENT_FOR_STRAIN_RATE, 3);
}

TEST(UserLabelsBuilders, LengthAndStressDecimals) {
  struct Nd {
    double x;
    int length;
    int stress;
  };
  const Nd cases[] = {{150, 0, 0},   {50, 1, 0},    {5, 2, 0},    {0.5, 3, 1},  {0.05, 4, 2},
                      {0.005, 5, 3}, {0.0005, 6, 0}, {0.00005, 7, 0}, {0, 0, 0}, {-5.5, 0, 1},
                      {85, 1, 0},    {12.3278, 1, 1}, {1.25, 2, 2},  {0.125, 3, 3}, {99.9999, 1, 0}};
  for (const Nd& c : cases) {
    EXPECT_EQ(UL::getNdForLength(c.x), c.length) << c.x;
    EXPECT_EQ(UL::getNdForStress(c.x), c.stress) << c.x;
  }
  EXPECT_STREQ(UL::getLengthRemoveZeros(1.5 / 25.4).text(), "0.0591");
  EXPECT_STREQ(UL::getLengthRemoveZeros(25.4).text(), "25.4");
  EXPECT_STREQ(UL::getLengthRemoveZeros(100 / 25.4).text(), "3.94");
  EXPECT_STREQ(UL::getLengthRemoveZeros(24 * 25.4).text(), "610");
  EXPECT_STREQ(UL::getLengthRemoveZeros(3.94, true).text(), "3.94");
  EXPECT_DOUBLE_EQ(UL::get_mm_from_inch_str("2 inch"), 50.8);
  EXPECT_DOUBLE_EQ(UL::get_inch_from_cm_str("2.54cm"), 1.0);
  EXPECT_DOUBLE_EQ(UL::get_inch_from_mm_str("x mm"), 0.0);
}

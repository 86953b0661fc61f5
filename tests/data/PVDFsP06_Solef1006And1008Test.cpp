// Solef 1006 and 1008 (zDefinePVDFsP06): the two records and their counts,
// the guide's thermal curves given alike for the Solef grades, the melt
// viscosity at 200 C, and Solef 1008's expansion with the density along
// it, resistivity pair, fatigue line, specific volumes by pressure and film
// transmissions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S1006 = 3181, S1008 = 3182;

const PVDFs& run() { return classRun(6, 2); }

const Record RECORDS[] = {
    {S1006, "Solef 1006", 0, 0, 0, 4, 1},
    {S1008, "Solef 1008", -30 + 273.15, 445.15, 0, 23, 4},
};

// Solef 1006 gives no characteristic temperature and no material note;
// Solef 1008 its UL rating; every set of both cites the guide.
TEST(PVDFsP06_Solef1006And1008, AppendsBothRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {S1006, S1008}) {
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
    DataTest::forEachDataSet(run().byId(uid), [](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26), str(d.getReference()))
          << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ("", str(run().byId(S1006).getMaterialNote()));
  EXPECT_EQ(0, str(run().byId(S1008).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0"))));
}

// The two grades share the guide's conductivity, specific heat and
// diffusivity at every temperature.
TEST(PVDFsP06_Solef1006And1008, SharedThermalCurvesAgree) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    const double hi = run().at(S1006, p, 0).getTemperature(1);
    EXPECT_EQ(hi, run().at(S1008, p, 0).getTemperature(1)) << p;
    EXPECT_EQ(str(run().at(S1006, p, 0).getNote()), str(run().at(S1008, p, 0).getNote())) << p;
    for (double t = 293; t <= hi; t += 10) {
      EXPECT_EQ(run().value(S1006, p, 0, -1, t), run().value(S1008, p, 0, -1, t)) << p << " " << t;
    }
  }
}

// The guide prints Solef 1008's tensile modulus as 22 GPa, ten times the
// homopolymer's: stored as 2.2 GPa, next to its own flexural modulus at
// 23 C (within 20 %) and a tenth of the printed figure.
TEST(PVDFsP06_Solef1006And1008, TensileModulusCarriesItsDecimalPoint) {
  const double e = run().value(S1008, P::ELASTIC_MODULUS, 0, -1, 293);
  EXPECT_DOUBLE_EQ(22.0 / 10, e);
  const double fm = run().value(S1008, P::FLEXURAL_MODULUS, 0, -1, 296.15);
  EXPECT_NEAR(fm, e, 0.2 * fm);
}

// Solef 1008's expansion: dL/L zero at 293 K, the mean coefficient dL/L /
// (T - 293 K) on the same breakpoints, the density 1.78 / (1 + dL/L)^3.
TEST(PVDFsP06_Solef1006And1008, ExpansionAndDensityAgree) {
  EXPECT_EQ(293.0, run().at(S1008, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(S1008, P::MTE, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(S1008, P::DL_L, 0, -1, 293), 1e-9);
  for (double t = 295; t <= 396; t += 5) {
    const double d = run().value(S1008, P::DL_L, 0, -1, t);
    EXPECT_NEAR(d / (t - 293), run().value(S1008, P::MTE, 0, -1, t), 1e-9) << t;
    EXPECT_NEAR(1.78 / std::pow(1 + d, 3), run().value(S1008, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
}

// The resistivity curve stored alike as conductivity, whose note names its
// reciprocal; the surface resistivity noted first as the minimum value.
TEST(PVDFsP06_Solef1006And1008, ResistivityPairAndSurfaceValue) {
  const BlockOfData &r = run().at(S1008, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = run().at(S1008, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(r.getTemperature(1), c.getTemperature(1));
  EXPECT_EQ(str(r.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(c.getNote()));
  for (double t = 293; t <= 403; t += 10) {
    EXPECT_NEAR(1 / run().value(S1008, P::ELECTRICAL_RESISTIVITY, 0, -1, t),
                run().value(S1008, P::ELECTRICAL_CONDUCTIVITY, 0, -1, t),
                1e-9 / run().value(S1008, P::ELECTRICAL_RESISTIVITY, 0, -1, t))
        << t;
  }
  const BlockOfData& s = run().at(S1008, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(1e14, run().value(S1008, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ(0, str(s.getNote()).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr()));
}

// The fatigue line at R = 0 and 20 C; the refractive index at the sodium
// D line, its wavelength the label's; four film thicknesses, thinner ones
// passing more light at every wavelength.
TEST(PVDFsP06_Solef1006And1008, FatigueRefractiveIndexAndTransmission) {
  const BlockOfData& f = run().at(S1008, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(0.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(20), f.getRefTemperatureK());
  const BlockOfData& n = run().at(S1008, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
            n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM)),
            run().orientationLabel(S1008, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(0, str(n.getNote()).find(run().phaseLabel(S1008, P::REFRACTIVE_INDEX_VS_T, 0)));
  EXPECT_EQ("988", str(n.getAddEditHistoryVersionStr()));
  const int segments[] = {4, 4, 4, 5};
  for (int k = 0; k < 4; ++k) {
    const BlockOfData& t = run().at(S1008, P::TRANSMISSION_VS_WL, k, 0);
    EXPECT_EQ(segments[k], t.getNumOfEqu()) << k;
    EXPECT_EQ(200.0, t.getTemperature(0)) << k;
    EXPECT_EQ(814.0, t.getTemperature(t.getNumOfEqu())) << k;
    EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_23C_ASTM_D1003_TRANSMISSION, t.getRefTemperatureK()) << k;
    EXPECT_EQ("988", str(t.getAddEditHistoryVersionStr())) << k;
    EXPECT_EQ(0, str(t.getNote()).find(run().phaseLabel(S1008, P::TRANSMISSION_VS_WL, k))) << k;
    for (double w = 200; w <= 814; w += 6) {
      const double v = run().value(S1008, P::TRANSMISSION_VS_WL, k, 0, w);
      EXPECT_GE(v, 0.0) << k << " " << w;
      EXPECT_LT(v, 1.0) << k << " " << w;
      if (k > 0) {
        EXPECT_GE(v, run().value(S1008, P::TRANSMISSION_VS_WL, k - 1, 0, w)) << k << " " << w;
      }
    }
  }
}

// Six specific volumes, 0.1 to 160 MPa, from 293 to 536 K.
TEST(PVDFsP06_Solef1006And1008, SpecificVolumesByPressure) {
  expectSpecificVolumesByPressure(run(), S1008, {0.1, 20.0, 40.0, 80.0, 120.0, 160.0}, 536, 293);
}

// The diffusivity is k / (rho cp) of the guide's conductivity and specific
// heat at 1.78 g/cm3 within 4 % (the guide carries the density down with
// temperature); the melt curve at 200 C on the liquid's
// only orientation.
TEST(PVDFsP06_Solef1006And1008, ThermalCurvesAndMeltViscosity) {
  for (double t = 293; t <= 373; t += 10) {
    const double a = run().value(S1006, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
                     (1.78 * run().value(S1006, P::SPECIFIC_HEAT, 0, -1, t) * 4.184);
    EXPECT_NEAR(a, run().value(S1006, P::THERMAL_DIFFUSIVITY, 0, -1, t), 0.04 * a) << t;
  }
  EXPECT_EQ(443.16, run().at(S1006, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(200), run().at(S1006, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_EQ(nullptr, run().find(S1006, P::APPARENT_VISCOSITY, 1, 1));
}

}  // namespace

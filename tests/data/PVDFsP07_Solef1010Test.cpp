// Solef 1010 (zDefinePVDFsP07): its one record and set counts, the expansion
// with the density along it, the resistivity pair, the thermal curves of
// the solid and the melt, the moduli from E and v, hoop-stress rupture,
// fatigue, the creep families at 23 C, melt viscosities and the dielectric
// isotherms from -50 to 150 C.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/PVDFsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S1010 = 3183;

const PVDFs& run() { return classRun(7, 1); }

const Material& solef() { return run().byId(S1010); }

const Record RECORDS[] = {
    {S1010, "Solef 1010", -30 + 273.15, 445.15, 0, 84, 7},
};

// One record, rated UL 94 V-0; the sets from the thermal curves to the melt
// viscosities cite the guide, the dielectric isotherms its later edition;
// only the surface resistivity carries the version "992".
TEST(PVDFsP07_Solef1010, AppendsItsRecord) {
  expectRecords(run(), RECORDS);
  expectPolymerNamed(run(), S1010, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(solef().getMaterialNote()));
  int versions992 = 0;
  DataTest::forEachDataSet(solef(), [&](int p, int q, int r, const BlockOfData& d) {
    const bool dielectric = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
    EXPECT_EQ(str(dielectric ? ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V27
                             : ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26),
              str(d.getReference()))
        << p << "|" << q << "|" << r;
    if (str(d.getAddEditHistoryVersionStr()) == "992") {
      ++versions992;
      EXPECT_EQ(P::SURFACE_ELECTRICAL_RESISTIVITY, p);
    } else {
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
    }
  });
  EXPECT_EQ(1, versions992);
}

// Permittivity and dissipation factor each fill 21 orientations of phase 0,
// the creep strength six phases of one orientation, the isochronous creep
// one phase of six orientations.
TEST(PVDFsP07_Solef1010, FamiliesFillTheirSlots) {
  std::map<int, std::map<int, int>> slots;  // property -> phase -> orientation-level sets
  DataTest::forEachDataSet(solef(), [&](int p, int q, int r, const BlockOfData&) {
    if (r >= 0) ++slots[p][q];
  });
  const std::map<int, std::map<int, int>> want = {
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, {{0, 21}}},
      {P::DISSIPATION_FACTOR, {{0, 21}}},
      {P::CREEP_STRENGTH, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {P::ISOCHRONOUS_CREEP, {{0, 6}}},
      {P::STRESS_RUPTURE, {{0, 6}}},
      {P::FATIGUE_S_N_CURVE, {{0, 3}, {1, 3}}},
      {P::APPARENT_VISCOSITY, {{1, 4}}},
  };
  for (const auto& w : want) EXPECT_EQ(w.second, slots[w.first]) << w.first;
}

// dL/L zero at 293 K, the coefficient its slope, the mean coefficient dL/L
// / (T - 293 K) and the density 1.78 / (1 + dL/L)^3, all from 233 to 424 K.
TEST(PVDFsP07_Solef1010, ExpansionAndDensityAgree) {
  expectExpansionGroup(run(), S1010, 1.78, 1e-4, 1e-6);
  EXPECT_EQ(233.0, run().at(S1010, P::DL_L, 0).getTemperature(0));
  EXPECT_EQ(424.0, run().at(S1010, P::DL_L, 0).getTemperature(1));
}

// One value stored as resistivity and conductivity, the conductivity
// reading its reciprocal, each noted as the minimum or maximum of its own
// property; the surface resistivity's note is the volume resistivity's
// minimum wording.
TEST(PVDFsP07_Solef1010, ResistivityPairAndSurfaceValue) {
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run().at(S1010, p, 0);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM"))),
              str(d.note))
        << p;
    EXPECT_EQ(str(run().at(S1010, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)), str(d.getEquation(0))) << p;
  }
  EXPECT_EQ(1e12, run().value(S1010, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1e-12, run().value(S1010, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-24);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(S1010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e14, run().value(S1010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// The solid's conductivity is Solef 1008's at every temperature; the melt
// curves start above the melting point, leaving a gap after the solid's,
// and the diffusivity is k / (4.184 cp rho) of the record's own curves.
TEST(PVDFsP07_Solef1010, ThermalCurvesOfSolidAndMelt) {
  const PVDFs& p06 = classRun(6, 2);
  for (double t = 293; t <= 443; t += 10) {
    EXPECT_EQ(p06.value(3182, P::THERMAL_CONDUCTIVITY, 0, -1, t), run().value(S1010, P::THERMAL_CONDUCTIVITY, 0, -1, t))
        << t;
  }
  const double tm = solef().getTmp();
  const struct {
    int property;
    double solidEnd, meltStart;
  } gaps[] = {{P::THERMAL_CONDUCTIVITY, 443.16, 446}, {P::SPECIFIC_HEAT, 430, 460}};
  for (const auto& g : gaps) {
    const BlockOfData &s = run().at(S1010, g.property, 0), &l = run().at(S1010, g.property, 1);
    EXPECT_EQ(g.solidEnd, s.getTemperature(s.getNumOfEqu())) << g.property;
    EXPECT_EQ(g.meltStart, l.getTemperature(0)) << g.property;
    EXPECT_GT(l.getTemperature(0), tm) << g.property;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(S1010, g.property, 1));
  }
  for (double t = 293; t <= 423; t += 10) {
    const double a =
        run().value(S1010, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
        (4.184 * run().value(S1010, P::SPECIFIC_HEAT, 0, -1, t) * run().value(S1010, P::DENSITY, 0, -1, t));
    EXPECT_NEAR(a, run().value(S1010, P::THERMAL_DIFFUSIVITY, 0, -1, t), 0.01 * a) << t;
  }
}

// The shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of
// one E at v = 0.35: their ratio 3, that E within 5 % of the tensile
// modulus at 20 C; the yield strength's phase is its cross-head speed.
TEST(PVDFsP07_Solef1010, ModuliFromEAndV) {
  const double v = run().value(S1010, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_EQ(0.35, v);
  const double g = run().value(S1010, P::SHEAR_MODULUS, 0, -1, 293),
               k = run().value(S1010, P::BULK_MODULUS, 0, -1, 293);
  const double e = 2 * g * (1 + v);
  EXPECT_NEAR(e, 3 * k * (1 - 2 * v), 1e-8);
  EXPECT_NEAR(e, run().value(S1010, P::ELASTIC_MODULUS, 0, 0, 293.15), 0.05 * e);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(S1010, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("extruded", run().orientationLabel(S1010, P::YIELD_STRENGTH, 0, 0));
  EXPECT_NEAR(66.6, run().value(S1010, P::PERCENT_ELONGATION, 0, 0, 293.15), 0.5);
}

// Hoop stress from 0.01 h to each temperature's last hour, falling; the
// reference temperature the label's.
TEST(PVDFsP07_Solef1010, HoopStressRupture) {
  const double ends[] = {40000, 40000, 300000, 300000, 50000, 20000};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = run().at(S1010, P::STRESS_RUPTURE, 0, o);
    const double c = celsiusOf(run().orientationLabel(S1010, P::STRESS_RUPTURE, 0, o));
    EXPECT_EQ(TempConversion::convertCtoK(c), d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.01, d.getTemperature(0)) << o;
    EXPECT_EQ(ends[o], d.getTemperature(1)) << o;
    if (o > 0) {
      EXPECT_LT(run().value(S1010, P::STRESS_RUPTURE, 0, o, 1000),
                run().value(S1010, P::STRESS_RUPTURE, 0, o - 1, 1000));
    }
  }
}

// Fatigue at R = 0 of the two plates at 20, 60 and 100 C: the thicker plate
// and the hotter test lasting less at every stress.
TEST(PVDFsP07_Solef1010, FatigueOfTwoPlates) {
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(S1010, P::FATIGUE_S_N_CURVE, q, o);
      EXPECT_EQ(0.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(TempConversion::convertCtoK(celsiusOf(run().orientationLabel(S1010, P::FATIGUE_S_N_CURVE, q, o))),
                d.getRefTemperatureK());
      EXPECT_EQ(0, str(d.getNote()).find(run().phaseLabel(S1010, P::FATIGUE_S_N_CURVE, q)));
      if (q == 1) {
        EXPECT_LT(run().value(S1010, P::FATIGUE_S_N_CURVE, 1, o, 1000),
                  run().value(S1010, P::FATIGUE_S_N_CURVE, 0, o, 1000));
      }
      if (o > 0) {
        EXPECT_LT(run().value(S1010, P::FATIGUE_S_N_CURVE, q, o, 1000),
                  run().value(S1010, P::FATIGUE_S_N_CURVE, q, o - 1, 1000));
      }
    }
  }
}

// Creep at 23 C: each creep-strength phase's strain is its extra value, the
// 8 % curve starting at 100 h, the others at 1 h; each isochronous curve's
// label, note and extra value name one time, from 1,000 h on with
// thousands separators; every curve starts at zero stress, and the stress
// for a strain after a time is the isochronous curve's stress there.
TEST(PVDFsP07_Solef1010, CreepFamiliesAgree) {
  const double strains[] = {0.5, 1, 2, 4, 6, 8};
  const double hours[] = {1, 10, 100, 1000, 10000, 100000};
  for (int q = 0; q < 6; ++q) {
    const BlockOfData& d = run().at(S1010, P::CREEP_STRENGTH, q, 0);
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(q == 5 ? 100.0 : 1.0, d.getTemperature(0)) << q;
    EXPECT_EQ(100000.0, d.getTemperature(1)) << q;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << q;
  }
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(S1010, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string t = hours[o] < 1000 ? std::to_string((int)hours[o])
                                          : str(FunctionsForDataInput::getValueAsStringWithCommas(hours[o]));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(t + " h", run().orientationLabel(S1010, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ("extruded sheet, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(t.c_str())), str(d.getNote()));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, run().value(S1010, P::ISOCHRONOUS_CREEP, 0, o, 0));
    for (int q = 0; q < 6; ++q) {
      const double e = strains[q] / 100;
      const BlockOfData& s = run().at(S1010, P::CREEP_STRENGTH, q, 0);
      if (e > d.getTemperature(1) || hours[o] < s.getTemperature(0)) continue;
      const double sigma = run().value(S1010, P::ISOCHRONOUS_CREEP, 0, o, e);
      EXPECT_NEAR(sigma, run().value(S1010, P::CREEP_STRENGTH, q, 0, hours[o]), 0.01 * sigma) << q;
    }
  }
  EXPECT_EQ(0.084, run().at(S1010, P::ISOCHRONOUS_CREEP, 0, 3).getTemperature(1));
}

// The melt viscosities from 190 to 240 C over 10 to 3800 1/s, falling with
// temperature at every shear rate.
TEST(PVDFsP07_Solef1010, MeltViscosities) {
  expectViscositiesByTemperature(run(), S1010, 4, 10, 3800);
  EXPECT_EQ(TempConversion::convertCtoK(190), run().at(S1010, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_EQ(TempConversion::convertCtoK(240), run().at(S1010, P::APPARENT_VISCOSITY, 1, 3).getRefTemperatureK());
}

// Orientation k of both dielectric properties is the isotherm at -50 + 10 k
// C, its reference temperature converted at load (so the -30 C isotherm's
// is the record's Tg); the two share labels but not always segments, and
// the permittivity at 1 kHz rises with temperature from -50 to 150 C.
TEST(PVDFsP07_Solef1010, DielectricIsotherms) {
  const int dkSegments[] = {1, 2, 1, 1, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const int dfSegments[] = {1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2};
  for (int k = 0; k < 21; ++k) {
    SCOPED_TRACE(k);
    const double c = -50 + 10 * k;
    const BlockOfData &dk = run().at(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, k),
                      &df = run().at(S1010, P::DISSIPATION_FACTOR, 0, k);
    EXPECT_EQ(TempConversion::convertCtoK(c), dk.getRefTemperatureK());
    EXPECT_EQ(TempConversion::convertCtoK(c), df.getRefTemperatureK());
    EXPECT_EQ(c, celsiusOf(run().orientationLabel(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, k)));
    EXPECT_EQ(run().orientationLabel(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, k),
              run().orientationLabel(S1010, P::DISSIPATION_FACTOR, 0, k));
    EXPECT_EQ(dkSegments[k], dk.getNumOfEqu());
    EXPECT_EQ(dfSegments[k], df.getNumOfEqu());
    EXPECT_EQ(str(dk.getNote()), str(df.getNote()));
    for (const BlockOfData* d : {&dk, &df}) {
      EXPECT_EQ(60.0, d->getTemperature(0));
      EXPECT_EQ(100000.0, d->getTemperature(d->getNumOfEqu()));
    }
    if (k > 0) {
      EXPECT_GT(run().value(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, k, 1000),
                run().value(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, k - 1, 1000));
    }
  }
  EXPECT_EQ(solef().getTg(), run().at(S1010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 2).getRefTemperatureK());
  EXPECT_NE(243.15, solef().getTg());
}

}  // namespace

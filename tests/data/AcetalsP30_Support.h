// The Hostaform grades of the acetal family, zDefineAcetalsP30 onwards, for
// their tests: the run of these classes for the handbook checks, the
// sources and versions of their data sheets, the melt diffusivity, the
// dielectric pair, the melt viscosity and the tensile creep in plastic
// strain.  Built on AcetalsTestSupport.h.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
namespace Hostaform {

/// The first class of these grades.
constexpr int FIRST_PART = 30;

/// Names of the registered classes from the first Hostaform class up to
/// the first part that is not registered.
inline std::vector<std::string> landedClassNames() { return HostaformSheets::classNamesFrom(FIRST_PART); }

/// The handbook run of these classes, records by unique ID, made once.
inline const HandbookCheck::Family& hostaformGrades() { return HostaformSheets::familyFrom(FIRST_PART); }

/// Expects every data set of the run to cite the data sheet under the
/// version "944", but the surface resistivities ("992").
inline void expectHostaformSources(const Run& run) { HostaformSheets::expectSources(run); }

/// Expects `uid`'s melt (phase 1, over the 10 K above its melting point):
/// density `rho`, specific heat `cp` and conductivity `k` averaged for
/// melts, the diffusivity calculated from them (orientation 0, labelled
/// so, its note `calcNote`) and the effective one `effective`
/// (orientation 1), no phase-level diffusivity.
inline void expectMelt(const Run& run, long uid, double rho, double cp, double k, const std::string& calcNote,
                       double effective) {
  SCOPED_TRACE(uid);
  expectMeltConstant(run, uid, P::DENSITY, rho);
  expectMeltConstant(run, uid, P::SPECIFIC_HEAT, cp);
  expectMeltConstant(run, uid, P::THERMAL_CONDUCTIVITY, k);
  const double tm = run.byId(uid).getTmp();
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 0));
  EXPECT_EQ(calcNote, str(run.at(uid, P::THERMAL_DIFFUSIVITY, 1, 0).note));
  EXPECT_EQ("effective value", run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 1, 1).note));
  EXPECT_NEAR(k / (rho * cp * 4.184), run.value(uid, P::THERMAL_DIFFUSIVITY, 1, 0, tm), 1e-9);
  EXPECT_NEAR(effective, run.value(uid, P::THERMAL_DIFFUSIVITY, 1, 1, tm + 5), 1e-12);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run.at(uid, P::THERMAL_DIFFUSIVITY, 1, o);
    EXPECT_EQ(tm, d.getTemperature(0)) << o;
    EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << o;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::THERMAL_DIFFUSIVITY, 1, -1));
  EXPECT_EQ(nullptr, run.find(uid, P::THERMAL_DIFFUSIVITY, 1, 2));
}

/// Expects `uid`'s permittivity and dissipation factor at 100 Hz (`dk100`,
/// `df100`) and 1 MHz (`dk1M`, `df1M`) to IEC 60250 at 23 C, in ln f.
inline void expectDielectric(const Run& run, long uid, double dk100, double dk1M, double df100, double df1M) {
  SCOPED_TRACE(uid);
  const std::string note = str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC";
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(note, str(d.note)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    EXPECT_EQ(7, d.getEquationType()) << p;
    EXPECT_EQ(100.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1e6, d.getTemperature(1)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 1)) << p;
  }
  EXPECT_NEAR(dk100, run.value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-6);
  EXPECT_NEAR(dk1M, run.value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(df100, run.value(uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-5);
  EXPECT_NEAR(df1M, run.value(uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-5);
}

/// Expects `uid`'s melt viscosity (phase 1) at the `celsius` test
/// temperatures, orientation by orientation, ln-ln from `from` to `to`
/// 1/s, shear-thinning and thinner at each higher temperature.
inline void expectMeltViscosity(const Run& run, long uid, const std::vector<int>& celsius, double from, double to) {
  SCOPED_TRACE(uid);
  const int AV = P::APPARENT_VISCOSITY;
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const int o = (int)i;
    const BlockOfData& d = run.at(uid, AV, 1, o);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, AV, 1));
    EXPECT_EQ("tested at $$" + std::to_string(celsius[i]) + "C$$", run.orientationLabel(uid, AV, 1, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[i]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(3, d.getEquationType()) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(from, d.getTemperature(0)) << o;
    EXPECT_EQ(to, d.getTemperature(d.getNumOfEqu())) << o;
    for (int k = 1; k <= 40; ++k) {
      const double g0 = from * std::pow(to / from, (k - 1) / 40.0), g1 = from * std::pow(to / from, k / 40.0);
      EXPECT_LT(run.value(uid, AV, 1, o, g1), run.value(uid, AV, 1, o, g0)) << o << " " << g1;
      if (o > 0) {
        EXPECT_LT(run.value(uid, AV, 1, o, g1), run.value(uid, AV, 1, o - 1, g1)) << o << " " << g1;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, AV, 1, (int)celsius.size()));
}

/// A load duration of the isochronous curves in plastic strain: its text
/// as shown, hours, the strain below which the data are interpolated and
/// the end strain.
struct PlasticDuration {
  std::string shown;
  double hours, minStrain, end;
};

/// Expects `uid`'s tensile creep at `celsius` in phase 0: creep moduli at
/// the `stresses` (MPa) in ln t from `first` to `last` h, falling with time
/// and stress; isochronous curves in plastic strain after the `durations`,
/// labelled and noted by the duration shown and the minimum strain, from
/// zero stress at zero strain, the first stress reached at the minimum
/// strain and the last at the end strain (within 0.03 MPa), later curves
/// to larger strains; and no more.
inline void expectPlasticCreep(const Run& run, long uid, int celsius, const std::vector<double>& stresses, double first,
                               double last, const std::vector<PlasticDuration>& durations) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP;
  const double refT = TempConversion::convertCtoK(celsius);
  const std::string test = "tested at $$" + std::to_string(celsius) + "C$$";
  EXPECT_EQ(test, run.phaseLabel(uid, CM, 0));
  for (std::size_t o = 0; o < stresses.size(); ++o) {
    SCOPED_TRACE(stresses[o]);
    const BlockOfData& d = PolymerGradesTest::expectCreepModulusSet(run, uid, (int)o, stresses[o], refT);
    EXPECT_EQ(first, d.getTemperature(0));
    EXPECT_EQ(last, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k <= 40; ++k) {
      const double t = first * std::pow(last / first, k / 40.0),
                   before = first * std::pow(last / first, (k - 1) / 40.0);
      EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o, before)) << t;
      if (o > 0) {
        EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, 0, (int)stresses.size()));
  EXPECT_EQ(test + ", " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL), run.phaseLabel(uid, IC, 0));
  for (std::size_t o = 0; o < durations.size(); ++o) {
    const PlasticDuration& t = durations[o];
    SCOPED_TRACE(t.shown);
    const BlockOfData& d = run.at(uid, IC, 0, (int)o);
    EXPECT_EQ(t.shown + " h", run.orientationLabel(uid, IC, 0, (int)o));
    EXPECT_EQ(
        "ISO(899-1)ISO, " + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(t.minStrain, t.shown.c_str())),
        str(d.note));
    EXPECT_EQ(t.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(t.end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, run.value(uid, IC, 0, (int)o, 0.0), 1e-12);
    EXPECT_NEAR(stresses.front(), run.value(uid, IC, 0, (int)o, t.minStrain), 0.03);
    EXPECT_NEAR(stresses.back(), run.value(uid, IC, 0, (int)o, t.end), 0.03);
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(run.value(uid, IC, 0, (int)o, t.end * k / 20), run.value(uid, IC, 0, (int)o, t.end * (k - 1) / 20))
          << k;
    }
    if (o > 0) {
      EXPECT_GT(t.minStrain, durations[o - 1].minStrain);
      EXPECT_GT(t.end, durations[o - 1].end);
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)durations.size()));
}

/// Expects `uid`'s stress-strain curves at 50 mm/min tested to yield
/// (phase 0) to be the `curves`, orientation o tested at its temperature
/// converted at load, labelled and noted by the test temperature and the
/// yield, at the strain rate of 50 mm/min; from zero stress at zero
/// strain, rising to the yield strength over temperature (within 3 %) at
/// the strain of the elongation at yield over temperature (within
/// `strainTolerance` %-points); and no more.
inline void expectStressStrainToYield(const Run& run, long uid, const std::vector<SheetCurve>& curves,
                                      double strainTolerance) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const SheetCurve& c = curves[i];
    SCOPED_TRACE(testing::Message() << "at " << c.celsius << " C");
    const BlockOfData& d = run.at(uid, SS, 0, o);
    const double t = TempConversion::convertCtoK(c.celsius), end = c.x.back();
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + yield, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + yield + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(t, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
    }
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k <= 50; ++k) {
      EXPECT_GT(run.value(uid, SS, 0, o, end * k / 50), run.value(uid, SS, 0, o, end * (k - 1) / 50)) << k;
    }
    const double top = run.value(uid, SS, 0, o, end);
    EXPECT_NEAR(top, run.value(uid, P::YIELD_STRENGTH, 0, 0, t), 0.03 * top);
    EXPECT_NEAR(100 * end, run.value(uid, P::PERCENT_ELONGATION, 0, 1, t), strainTolerance);
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size()));
}

/// Expects `uid`'s values to ISO of a grade tested to yield (the
/// glass-sphere and chalk grades): the tensile modulus `e` and flexural
/// modulus `fm` GPa (none when not positive), no flexural strength, the yield strength over
/// temperature at 50 mm/min, the elongation `atBreak`
/// % a single value and at yield a curve over the same range (233 to
/// `top` K), the surface resistivity 1e14 ohm and the volume resistivity
/// 1e12 ohm-m.
inline void expectYieldGradeValues(const Run& run, long uid, double e, double fm, double atBreak, double top = 413.16) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(1e14, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(e, run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  if (fm > 0) {
    EXPECT_EQ(fm, run.value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  } else {
    EXPECT_EQ(nullptr, run.find(uid, P::FLEXURAL_MODULUS, 0, -1));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::FLEXURAL_STRENGTH, 0, -1));
  const BlockOfData &brk = run.at(uid, P::PERCENT_ELONGATION, 0, 0), &yield = run.at(uid, P::PERCENT_ELONGATION, 0, 1);
  EXPECT_TRUE(brk.isSinglePointData());
  EXPECT_EQ(atBreak, run.value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_FALSE(yield.isSinglePointData());
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run.orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run.orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, P::PERCENT_ELONGATION, 0));
  const BlockOfData& ys = run.at(uid, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO", str(ys.note));
  for (const BlockOfData* d : {&ys, &yield}) {
    EXPECT_EQ(233.0, d->getTemperature(0));
    EXPECT_EQ(top, d->getTemperature(d->getNumOfEqu()));
  }
  expectVolumeResistivity(run, uid, 1e12);
}

/// Expects `uid`'s expansion given along the flow only, the coefficient
/// `a` over the ISO 10350 range (see Delrin::expectExpansionAt), and the
/// density along it, `rho` g/cm3 at 293 K, noted as from the plain dL/L.
inline void expectParallelExpansion(const Run& run, long uid, double a, double rho) {
  SCOPED_TRACE(uid);
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  Delrin::expectExpansionAt(run, uid, 0, t0, t1);
  EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(uid, P::DL_L, 0, 0));
  EXPECT_NEAR(a, run.value(uid, P::MTE, 0, 0, 310), 1e-6 * a);
  EXPECT_EQ(nullptr, run.find(uid, P::DL_L, 0, 1));
  Delrin::expectDensityFromExpansion(run, uid, 0, t0, t1, rho);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run.at(uid, P::DENSITY, 0).note));
}

/// Expects `uid`'s melt (phase 1, over the 10 K above its melting point):
/// density `rho`, specific heat `cp` and conductivity `k` averaged for
/// melts, and at phase level only the diffusivity `dif` calculated from
/// them, noted so.
inline void expectMeltPhaseDiffusivity(const Run& run, long uid, double rho, double cp, double k, double dif) {
  SCOPED_TRACE(uid);
  expectMeltConstant(run, uid, P::DENSITY, rho);
  expectMeltConstant(run, uid, P::SPECIFIC_HEAT, cp);
  expectMeltConstant(run, uid, P::THERMAL_CONDUCTIVITY, k);
  expectMeltConstant(run, uid, P::THERMAL_DIFFUSIVITY, dif);
  EXPECT_NEAR(k / (rho * cp * 4.184), dif, 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 1).note));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run.find(uid, p, 1, 0)) << p;
  }
}

/// Expects `uid`'s isochronous curves at 23 C (phase 0) after the
/// `durations` from the `first`-th on to reach each of the creep-modulus
/// `stresses` (orientation k of the moduli) at the strain that modulus
/// gives after that time, within `tolerance` of the stress.
inline void expectIsochronousFromModuli(const Run& run, long uid, const std::vector<double>& stresses,
                                        const std::vector<Duration>& durations, std::size_t first, double tolerance) {
  SCOPED_TRACE(uid);
  for (std::size_t o = first; o < durations.size(); ++o) {
    SCOPED_TRACE(durations[o].shown);
    for (std::size_t k = 0; k < stresses.size(); ++k) {
      const double modulus = run.value(uid, P::CREEP_MODULUS_PLASTICS, 0, (int)k, durations[o].hours);
      EXPECT_NEAR(stresses[k], run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, stresses[k] / (1000 * modulus)),
                  tolerance * stresses[k])
          << stresses[k];
    }
  }
}

/// Expects `uid`'s Poisson's ratio `nu` (no note) and the shear and bulk
/// moduli calculated from it and the tensile modulus `e`.
inline void expectPoissonModuli(const Run& run, long uid, double e, double nu) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(e, run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(nu, run.value(uid, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_EQ("", str(run.at(uid, P::POISSONS_RATIO, 0).note));
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run.at(uid, p, 0).note)) << p;
  }
  EXPECT_NEAR(e / (2 * (1 + nu)), run.value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run.value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
}

/// The keys of the data sets that the data sheets of the unfilled C 9021
/// XAP grades share after their values to ISO: the melt, the
/// resistivities, the expansion in every direction with the density along
/// it, the dielectric pair, the melt viscosity and the tensile creep at
/// 23 C (creep moduli under 5 to 30 MPa, isochronous curves after 1 to
/// 10,000 h, creep strengths to 0.5 to 3 % plastic strain).
inline std::vector<Delrin::Key> xapSheetKeys() {
  std::vector<Delrin::Key> keys = {{P::DENSITY, 1, -1},
                                   {P::SPECIFIC_HEAT, 1, -1},
                                   {P::THERMAL_CONDUCTIVITY, 1, -1},
                                   {P::THERMAL_DIFFUSIVITY, 1, 0},
                                   {P::THERMAL_DIFFUSIVITY, 1, 1},
                                   {P::ELECTRICAL_RESISTIVITY, 0, 0},
                                   {P::ELECTRICAL_CONDUCTIVITY, 0, 0}};
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) keys.push_back({p, 0, o});
  }
  keys.push_back({P::DENSITY, 0, -1});
  keys.push_back({P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0});
  keys.push_back({P::DISSIPATION_FACTOR, 0, 0});
  for (int o = 0; o < 3; ++o) keys.push_back({P::APPARENT_VISCOSITY, 1, o});
  for (int o = 0; o < 6; ++o) keys.push_back({P::CREEP_MODULUS_PLASTICS, 0, o});
  for (int o = 0; o < 5; ++o) keys.push_back({P::ISOCHRONOUS_CREEP, 0, o});
  for (int q = 0; q < 6; ++q) keys.push_back({P::CREEP_STRENGTH, q, 0});
  return keys;
}

/// Expects the data sets of `ua` in `a` and of `ub` in `b` to be one, set
/// for set (see Delrin::expectSameSet), and `ub` to hold no further set.
inline void expectSameSheet(const Run& a, long ua, const Run& b, long ub) {
  SCOPED_TRACE(testing::Message() << ua << " and " << ub);
  int sets = 0;
  DataTest::forEachDataSet(a.byId(ua), [&](int p, int q, int r, const BlockOfData&) {
    Delrin::expectSameSet(a, ua, b, ub, {p, q, r});
    ++sets;
  });
  EXPECT_GT(sets, 0);
  EXPECT_EQ(sets, DataTest::countDataSets(b.byId(ub)));
}

/// Expects `uid`'s creep strengths (phase q to the q-th of the
/// `strengths`, orientation 0) to be the stress at which the isochronous
/// curves (phase 0) of the `durations` reach that strain, from the
/// strength's first hour on, within `tolerance` of that stress.
inline void expectCreepStrengthsOnIsochronous(const Run& run, long uid, const std::vector<Duration>& durations,
                                              const std::vector<CreepStrength>& strengths, double tolerance) {
  SCOPED_TRACE(uid);
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    SCOPED_TRACE(strengths[q].pct);
    for (std::size_t o = 0; o < durations.size(); ++o) {
      if (durations[o].hours < strengths[q].from) continue;
      const double stress = run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, strengths[q].pct / 100);
      EXPECT_NEAR(stress, run.value(uid, P::CREEP_STRENGTH, (int)q, 0, durations[o].hours), tolerance * stress)
          << durations[o].shown;
    }
  }
}

/// Expects `uid`'s stress-strain curves to fracture (phase 0, orientation
/// o tested as the o-th of `curves`) to reach the yield strength over
/// temperature at their second inner breakpoint (within 0.1 %), to stay
/// below it on either side and to end below `end` times it; the elongation
/// at yield over temperature to lie within `atYield` %-points of that
/// strain and the elongation at break within `atBreak` %-points of the
/// curve's end.
inline void expectYieldAtSecondBreakpoint(const Run& run, long uid, const std::vector<SheetCurve>& curves, double end,
                                          double atYield, double atBreak) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (std::size_t o = 0; o < curves.size(); ++o) {
    const SheetCurve& c = curves[o];
    SCOPED_TRACE(c.celsius);
    const double t = TempConversion::convertCtoK(c.celsius), ys = run.value(uid, P::YIELD_STRENGTH, 0, 0, t);
    const double yield = run.value(uid, SS, 0, (int)o, c.x[2]);
    EXPECT_NEAR(ys, yield, 1e-3 * ys);
    for (double f : {0.5, 0.9, 1.1, 2.0}) {
      EXPECT_LT(run.value(uid, SS, 0, (int)o, std::min(f * c.x[2], c.x.back())), yield) << f;
    }
    EXPECT_LT(run.value(uid, SS, 0, (int)o, c.x.back()), end * yield);
    EXPECT_NEAR(100 * c.x[2], run.value(uid, P::PERCENT_ELONGATION, 0, 1, t), atYield);
    EXPECT_NEAR(100 * c.x.back(), run.value(uid, P::PERCENT_ELONGATION, 0, 0, t), atBreak);
  }
}

/// How the curves of the unfilled Hostaform data sheets run: densities,
/// yield strengths, melt viscosities, creep moduli and creep strengths
/// fall staying positive; dL/L and the elongations (staying positive) rise
/// with temperature, the stress of the stress-strain and isochronous
/// curves with strain.
inline std::vector<PolymerGradesTest::Trend> unfilledSheetTrends() {
  return {{P::DENSITY, true, true},
          {P::DL_L, false, false},
          {P::YIELD_STRENGTH, true, true},
          {P::PERCENT_ELONGATION, false, true},
          {P::APPARENT_VISCOSITY, true, true},
          {P::ENG_STRESS_ENG_STRAIN, false, false},
          {P::CREEP_MODULUS_PLASTICS, true, true},
          {P::ISOCHRONOUS_CREEP, false, false},
          {P::CREEP_STRENGTH, true, true}};
}

}  // namespace Hostaform
}  // namespace AcetalsTest

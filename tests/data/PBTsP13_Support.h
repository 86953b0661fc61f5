// The Celanex 2302 grades of zDefinePBTsP13 on, for their tests: the
// constants of the melt over the ten kelvin above the melting point, the
// melt viscosity against shear rate at several temperatures, and the creep
// data at 23 C (creep modulus by stress, isochronous curves by time and
// creep strength by strain level) checked against one another.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace PBTsTest {
inline namespace P13Line {

/// The constants of a grade's melt: density (g/cm3), thermal conductivity
/// (W/cm-K), specific heat (cal/g-K) and thermal diffusivity (cm2/s).
struct MeltConstants {
  double density, conductivity, specificHeat, diffusivity;
};

/// Expects the melt constants of `uid` to be phase-level sets of the
/// liquid over [Tm, Tm + CONST_VALUE_DT], Tm its melting point, each the
/// constant given and noted as a melts' average; the diffusivity noted as
/// calculated and equal to conductivity / (density x specific heat, in
/// J/g-K) within 1e-6.
inline void expectMeltConstants(const PBTs& run, long uid, const MeltConstants& melt) {
  SCOPED_TRACE(uid);
  const double tm = run.byId(uid).getTmp();
  ASSERT_GT(tm, 0.0);
  const std::vector<std::pair<int, double>> sets = {{P::DENSITY, melt.density},
                                                    {P::THERMAL_CONDUCTIVITY, melt.conductivity},
                                                    {P::SPECIFIC_HEAT, melt.specificHeat},
                                                    {P::THERMAL_DIFFUSIVITY, melt.diffusivity}};
  const std::string average = str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS);
  for (const auto& s : sets) {
    SCOPED_TRACE(s.first);
    const BlockOfData& d = run.at(uid, s.first, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, s.first, 1));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(tm, d.getTemperature(0));
    EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    for (double T : {tm, tm + 5, tm + ConstantsForData::CONST_VALUE_DT})
      EXPECT_NEAR(s.second, run.value(uid, s.first, 1, -1, T), 1e-9 * s.second) << T;
    if (s.first == P::THERMAL_DIFFUSIVITY) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " + average, str(d.note));
    } else {
      EXPECT_EQ(average, str(d.note));
    }
  }
  EXPECT_NEAR(melt.conductivity / (melt.density * melt.specificHeat * 4.184), melt.diffusivity,
              1e-6 * melt.diffusivity);
}

/// A melt viscosity curve: its orientation, test temperature (C) and the
/// shear rates (1/s) its range ends and starts at.
struct MeltViscosity {
  int orientation;
  double celsius, end = 10000, start = 100;
};

/// Expects the melt viscosity curves of `uid`, in rising test temperature,
/// to be liquid sets labelled and referenced at their test temperature,
/// ln-ln from their starts (100 1/s unless given) to their ends with no
/// note, shear thinning, and each hotter melt the thinner at every shear
/// rate up to 10000 1/s.
inline void expectMeltViscosities(const PBTs& run, long uid, const std::vector<MeltViscosity>& curves) {
  SCOPED_TRACE(uid);
  const int AV = P::APPARENT_VISCOSITY;
  for (size_t i = 0; i < curves.size(); ++i) {
    const MeltViscosity& c = curves[i];
    SCOPED_TRACE(c.celsius);
    const BlockOfData& d = run.at(uid, AV, 1, c.orientation);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, AV, 1));
    EXPECT_EQ("tested at $$" + std::to_string((int)c.celsius) + "C$$", run.orientationLabel(uid, AV, 1, c.orientation));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(c.start, d.getTemperature(0));
    EXPECT_EQ(c.end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ("", str(d.note));
    for (double rate : {c.start, 300.0, 1000.0, 3000.0, 10000.0}) {
      const double v = run.value(uid, AV, 1, c.orientation, rate);
      EXPECT_GT(v, 0.0) << rate;
      if (rate > c.start) {
        EXPECT_LT(v, run.value(uid, AV, 1, c.orientation, rate / std::sqrt(10.0))) << rate;
      }
      if (i > 0) {
        EXPECT_LT(v, run.value(uid, AV, 1, curves[i - 1].orientation, rate)) << rate;
      }
    }
  }
}

/// The creep modulus (GPa) of `uid` at `t` h under `stress` MPa, read
/// linearly between the creep-modulus curves of the stresses listed
/// (orientation i at stresses[i], rising).
inline double creepModulusAt(const PBTs& run, long uid, const std::vector<double>& stresses, double stress, double t) {
  size_t i = 1;
  while (i + 1 < stresses.size() && stresses[i] < stress) ++i;
  const double lo = run.value(uid, P::CREEP_MODULUS_PLASTICS, 0, (int)i - 1, t);
  const double hi = run.value(uid, P::CREEP_MODULUS_PLASTICS, 0, (int)i, t);
  return lo + (hi - lo) * (stress - stresses[i - 1]) / (stresses[i] - stresses[i - 1]);
}

/// The isochronous curves of a grade: the hours of each (orientation i
/// at hours[i]) and the strain it ends at.
struct Isochronous {
  double hours, end;
};

/// Expects the creep data of `uid` at 23 C to hang together as one creep
/// law: each isochronous curve (total strain, labelled by its hours with
/// thousands separators) from the origin, below the one before at every
/// strain; at each strain along it the stress over the strain within
/// `tolerance` of the creep modulus at that stress and time (between the
/// stresses of the creep-modulus curves); every creep-modulus curve
/// falling with time and below the one of the next lower stress.
inline void expectCreepLaw(const PBTs& run, long uid, const std::vector<double>& stresses,
                           const std::vector<Isochronous>& curves, double tolerance) {
  SCOPED_TRACE(uid);
  const int IC = P::ISOCHRONOUS_CREEP, CM = P::CREEP_MODULUS_PLASTICS;
  for (size_t o = 0; o < stresses.size(); ++o) {
    expectCreepModulusSet(run, uid, (int)o, stresses[o], TempConversion::convertCtoK(23));
    for (double t : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
      if (t > 1) {
        EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o, t / 10)) << stresses[o] << " " << t;
      }
      if (o > 0) {
        EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o - 1, t)) << stresses[o] << " " << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, 0, (int)stresses.size()));
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)curves.size()));
  for (size_t o = 0; o < curves.size(); ++o) {
    const Isochronous& c = curves[o];
    SCOPED_TRACE(c.hours);
    const BlockOfData& d = run.at(uid, IC, 0, (int)o);
    // "1", "10" and "100" as written; "1,000" and "10,000" with their
    // thousands separators.
    const std::string hours =
        c.hours < 1000 ? std::to_string((int)c.hours) : str(FunctionsForDataInput::getValueAsStringWithCommas(c.hours));
    EXPECT_EQ(hours + " h", run.orientationLabel(uid, IC, 0, (int)o));
    EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run.phaseLabel(uid, IC, 0));
    EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.0025, hours.c_str())), str(d.note));
    EXPECT_EQ(c.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(c.end, d.getTemperature(1));
    EXPECT_NEAR(0.0, run.value(uid, IC, 0, (int)o, 0), 1e-12);
    for (int k = 1; k <= 10; ++k) {
      const double e = c.end * k / 10, s = run.value(uid, IC, 0, (int)o, e);
      if (o > 0 && e <= curves[o - 1].end) {
        EXPECT_LT(s, run.value(uid, IC, 0, (int)o - 1, e)) << e;
      }
      if (s < stresses.front() || s > stresses.back()) continue;
      const double modulus = creepModulusAt(run, uid, stresses, s, c.hours);
      EXPECT_NEAR(modulus, s / e / 1000, tolerance * modulus) << e << " strain, " << s << " MPa";
    }
  }
}

/// A creep-strength curve: its strain level (%), its phase and the hours
/// its range starts at.
struct CreepStrength {
  double percent;
  int phase;
  double from;
};

/// Expects the creep strengths of `uid` at 23 C, phase i at levels[i] %
/// total strain, each to 10000 h in ln t, labelled and noted as read from
/// the isochronous curves, falling with time, above the level before, and
/// within `tolerance` of the stress the isochronous curve of each of its
/// hours gives at that strain (where the curve reaches it).
inline void expectCreepStrengths(const PBTs& run, long uid, const std::vector<CreepStrength>& levels,
                                 const std::vector<Isochronous>& curves, double tolerance) {
  SCOPED_TRACE(uid);
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  for (size_t i = 0; i < levels.size(); ++i) {
    const CreepStrength& l = levels[i];
    SCOPED_TRACE(l.percent);
    const BlockOfData& d = run.at(uid, CS, l.phase, 0);
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, CS, l.phase, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                  str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA),
              str(d.note));
    EXPECT_EQ(l.percent, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(l.from, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    for (size_t o = 0; o < curves.size(); ++o) {
      const double t = curves[o].hours;
      if (t < l.from) continue;
      const double s = run.value(uid, CS, l.phase, 0, t);
      if (t > l.from) {
        EXPECT_LT(s, run.value(uid, CS, l.phase, 0, t / 10)) << t;
      }
      if (i > 0 && t >= levels[i - 1].from) {
        EXPECT_GT(s, run.value(uid, CS, levels[i - 1].phase, 0, t)) << t;
      }
      if (l.percent / 100 <= curves[o].end) {
        EXPECT_NEAR(run.value(uid, IC, 0, (int)o, l.percent / 100), s, tolerance * s) << t << " h";
      }
    }
  }
}

/// Expects every set of the records `uids` to cite the data sheet and to
/// carry the default version, the surface resistivity alone "992".
inline void expectSheetVersions(const PBTs& run, std::initializer_list<long> uids) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : uids) {
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(sheet, str(d.getReference()));
    });
  }
}

/// Expects the ASTM designation of `m` (standard 4) to be the end of its
/// other names from their last " D" on, stored without its blanks.
inline void expectDesignationEndsOtherNames(const Material& m) {
  const std::string other = str(m.getOtherNames());
  std::string tail = other.substr(other.rfind(" D") + 1);
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  EXPECT_EQ(tail, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4)));
  EXPECT_EQ(15u, tail.size());
}

}  // namespace P13Line
}  // namespace PBTsTest

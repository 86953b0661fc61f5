// The thermoset and thermoplastic polyurethane family,
// zDefineThermosetPolyurethanesP00 onwards, for its tests: runs of its
// classes and the checks of the sets the Elastollan grades share (the
// grade's identity, the data sheet's values, the electrical brochure's
// surface and volume resistivity, permittivity and dissipation factor).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FamilyClassRun.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace ThermosetPolyurethanesTest {

using ElementTest::str;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names share this prefix and two-digit part numbers.
constexpr const char* PREFIX = "zDefineThermosetPolyurethanesP";

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, 2); }

/// The family's classes that are registered, P00 to the last landed one.
inline std::vector<std::string> registeredClasses() { return FamilyClassRun::registered(PREFIX, 2); }

/// A run of the family's classes.
using Urethanes = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Urethanes& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, 2, part, start, records);
}

/// The family's registered classes loaded once for the handbook audits,
/// records looked up by unique ID.
inline const HandbookCheck::Family& urethanes() {
  static const HandbookCheck::Family f(registeredClasses(), 120, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// What the handbook audits write their cases with: the case, the short
/// names of HandbookCheck::Shorthand and a few more, and the loaded family.
namespace HandbookShorthand {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
inline const HandbookCheck::Family& urethanes() { return ThermosetPolyurethanesTest::urethanes(); }

/// Expects the supplied curves of the potting combinations `uids` sampled
/// over their ranges: the density falling and the expansion rising with
/// temperature, the permittivity falling with frequency, all of them and
/// the dissipation factor positive.
inline void expectPottingCurvesRunTheRightWay(const std::vector<long>& uids) {
  urethanes().expectTrend(RHO, -1, 0.0, 1e9, {}, uids);
  urethanes().expectTrend(DLL, 1, 0.0, 1e9, {}, uids);
  urethanes().expectTrend(MTE, 1, 1e-4, 1e9, {}, uids);
  urethanes().expectTrend(DK, -1, 0.0, 1e9, {}, uids);
  urethanes().expectNonNegative({RHO, MTE, DK, DefinePropNames::DISSIPATION_FACTOR});
}
}  // namespace HandbookShorthand

/// The generic polymer types: thermoplastic polyurethane elastomer (the
/// BASF, Mitsubishi and UltiMaker grades) and polyurethane (the cast and
/// potting compounds).
constexpr int TPU_TYPE = 94;
constexpr int PUR_TYPE = 85;

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Urethanes& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// The note a single value holds for the note `base` it was given: the
/// model adds that it is a room-temperature value.
inline std::string singleNote(const std::string& base) {
  return base.empty() ? "room temperature value" : base + ", room temperature value";
}

/// Expects the class's records in order: a separator (the break string,
/// family "C", no unique ID, no other names, no data) where `ids` holds -1,
/// else a material of that unique ID and family "C".
inline void expectRecordOrder(const Urethanes& run, const std::vector<long>& ids) {
  ASSERT_EQ(run.start() + (long)ids.size(), run.end());
  for (int i = 0; i < (int)ids.size(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = run.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ("C", str(m.getElementFamily()));
    if (ids[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ(0, DataTest::countDataSets(m));
    }
  }
}

/// An Elastollan grade: its unique ID, its glass transition (K, 0 where the
/// data sheet gives none) and its number of data sets.
struct Grade {
  long uid;
  double tg;
  int sets;
};

/// Expects each grade to be an unfilled thermoplastic polyurethane as the
/// data sheets name it, with its glass transition and its number of sets.
template <size_t N>
void expectUnfilledGrades(const Urethanes& run, const Grade (&grades)[N]) {
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    EXPECT_EQ(0u, str(m.getFullName()).find("Elastollan "));
    EXPECT_EQ("Thermoset Polyurethane TPU", str(m.getOtherNames()));
    EXPECT_EQ("Thermoset Polyurethane (TPU), unfilled", str(m.getComposition()));
    EXPECT_EQ(TPU_TYPE, (int)m.getGenericPolymerType());
    EXPECT_DOUBLE_EQ(g.tg, m.getTg());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(g.sets, DataTest::countDataSets(m));
  }
}

/// A room-temperature value as the data sheet states it, at (property,
/// phase, orientation; -1 at phase level).
/// A LOCTITE product: unique ID, glass transition (K) and its data sets.
struct LoctiteProduct {
  long uid;
  double tg;
  int sets;
};

/// Expects each product a polyurethane without other names or melting
/// point, of its glass transition and number of data sets.
template <size_t N>
void expectLoctiteProducts(const Urethanes& run, const LoctiteProduct (&products)[N]) {
  for (const LoctiteProduct& p : products) {
    SCOPED_TRACE(p.uid);
    const Material& m = run.byId(p.uid);
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("polyurethane", str(m.getComposition()));
    EXPECT_DOUBLE_EQ(p.tg, m.getTg());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(PUR_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ(p.sets, DataTest::countDataSets(m));
  }
}

struct SheetValue {
  long uid;
  int property, phase, orientation;
  double value;
};

/// Expects each value stored (to the last bits of the product where it is
/// converted from ksi).
template <size_t N>
void expectSheetValues(const Urethanes& run, const SheetValue (&values)[N]) {
  for (const SheetValue& c : values) {
    const BlockOfData* d = run.find(c.uid, c.property, c.phase, c.orientation);
    ASSERT_NE(nullptr, d) << c.uid << " " << c.property << " " << c.phase << "/" << c.orientation;
    EXPECT_TRUE(d->isSinglePointData()) << c.uid << " " << c.property;
    EXPECT_DOUBLE_EQ(c.value, valueAt(*d, c.property, 293.15)) << c.uid << " " << c.property;
  }
}

/// The electrical brochure's values of a grade: surface resistivity (ohm),
/// volume resistivity (ohm-m), and the permittivity and dissipation factor
/// at 100 Hz and 1 MHz; whether the volume resistivity cites the brochure
/// too (or another sheet).
struct Electrical {
  long uid;
  double surface, volume;
  double dk100, dk1M, df100, df1M;
  bool volumeFromBrochure = true;
};

/// Expects each grade's electrical sets: the surface resistivity with its
/// own version code, the volume resistivity stored as resistivity and as
/// conductivity (the same number, read as its reciprocal) with one
/// reference, and the two dielectric lines of the brochure at 23 C through
/// its values at 100 Hz and 1 MHz, sharing one note.
template <size_t N>
void expectElectrical(const Urethanes& run, const Electrical (&grades)[N]) {
  for (const Electrical& g : grades) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& s = run.at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_TRUE(s.isSinglePointData());
    EXPECT_DOUBLE_EQ(g.surface, valueAt(s, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr()));
    EXPECT_EQ(singleNote("IEC(60093)IEC"), str(s.getNote()));
    const BlockOfData& r = run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run.at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_DOUBLE_EQ(g.volume, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / g.volume, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_EQ(singleNote(""), str(r.getNote()));
    EXPECT_EQ(singleNote("calculated as the reciprocal of the resistivity"), str(c.getNote()));
    EXPECT_EQ(g.volumeFromBrochure, s.getReference() == r.getReference());
    EXPECT_EQ(r.getReference(), c.getReference());
    const BlockOfData& dk = run.at(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
    const BlockOfData& df = run.at(g.uid, P::DISSIPATION_FACTOR, 0, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, df.getEquationType());
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run.at(g.uid, p, 0, 0);
      EXPECT_EQ("DAM", run.phaseLabel(g.uid, p, 0)) << p;
      EXPECT_EQ("tested at $$23C$$", run.orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ(23 + 273.15, d.getRefTemperatureK()) << p;
      EXPECT_EQ(100.0, d.getTemperature(0)) << p;
      EXPECT_EQ(1e6, d.getTemperature(1)) << p;
      EXPECT_EQ(dk.getNote(), d.getNote()) << p;
      EXPECT_EQ(s.getReference(), d.getReference()) << p;
    }
    EXPECT_NEAR(g.dk100, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 1e-6);
    EXPECT_NEAR(g.dk1M, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-6);
    EXPECT_NEAR(g.df100, valueAt(df, P::DISSIPATION_FACTOR, 100), 1e-6 * g.df100);
    EXPECT_NEAR(g.df1M, valueAt(df, P::DISSIPATION_FACTOR, 1e6), 1e-6 * g.df1M);
  }
}

/// A series of engineering stress-strain curves of one cross-head speed:
/// its phase, the speed (mm/min), the strain rate the sets carry, whether
/// the tests ran to fracture, and the test temperatures (C), one
/// orientation each.
struct StressStrainSeries {
  int phase;
  int speed;
  double rate;
  bool toBreak;
  std::vector<int> celsius;
};

/// Expects the series of `uid`: the phase labelled with the speed, one
/// orientation per temperature labelled with it and with whether the test
/// ran to fracture, the temperature converted to kelvin, one note and
/// reference per series, every curve from 0 at zero strain, and at the
/// common strain `at` a stress that falls as the temperature rises.
inline void expectStressStrainSeries(const Urethanes& run, long uid, const StressStrainSeries& s, double at) {
  const int p = P::ENG_STRESS_ENG_STRAIN;
  SCOPED_TRACE(testing::Message() << uid << " at " << s.speed << " mm/min");
  EXPECT_EQ(std::to_string(s.speed) + " mm/min", run.phaseLabel(uid, p, s.phase));
  const BlockOfData& first = run.at(uid, p, s.phase, 0);
  const std::string end = s.toBreak ? "tested to fracture" : "test stopped before fracture";
  double above = 1e300;
  for (int o = 0; o < (int)s.celsius.size(); ++o) {
    SCOPED_TRACE(s.celsius[o]);
    const BlockOfData& d = run.at(uid, p, s.phase, o);
    EXPECT_EQ("tested at $$" + std::to_string(s.celsius[o]) + "C$$, " + end, run.orientationLabel(uid, p, s.phase, o));
    EXPECT_EQ(s.celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(s.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(first.getNote(), d.getNote());
    EXPECT_EQ(first.getReference(), d.getReference());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, valueAt(d, p, 0), 1e-9);
    const double v = valueAt(d, p, at);
    EXPECT_GT(v, 0);
    EXPECT_LT(v, above);
    above = v;
  }
  EXPECT_NE(std::string::npos, str(first.getNote()).find(end));
  EXPECT_EQ(nullptr, run.find(uid, p, s.phase, (int)s.celsius.size()));
}

/// Expects the isochronous stress-strain curves of `uid` at 23 C, one
/// orientation per load time `hours` (the label showing the time with
/// thousands separators from 1,000 h on, the time the set's extra value),
/// each through `stresses` (MPa) at its breakpoints, with the strain at a
/// stress growing with the load time; and the creep-strength curves, one
/// phase per plastic strain `strains` (%), to be those curves read across:
/// at each load time from the first whose curve reaches the strain, the
/// stress of the isochronous curve at that strain, within `within`.
inline void expectCreepCurves(const Urethanes& run, long uid, const std::vector<double>& hours,
                              const std::vector<double>& stresses, const std::vector<double>& strains, double within) {
  const int ic = P::ISOCHRONOUS_CREEP, cs = P::CREEP_STRENGTH;
  EXPECT_EQ("tested at $$23C$$, plastic strain", run.phaseLabel(uid, ic, 0));
  for (int o = 0; o < (int)hours.size(); ++o) {
    SCOPED_TRACE(hours[o]);
    const BlockOfData& d = run.at(uid, ic, 0, o);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", hours[o]);
    const std::string shown =
        hours[o] < 1000 ? std::string(digits) : str(FunctionsForDataInput::getValueAsStringWithCommas(hours[o]));
    EXPECT_EQ(shown + " h", run.orientationLabel(uid, ic, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(23 + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(shown.c_str())), str(d.getNote()));
    ASSERT_EQ((int)stresses.size(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_NEAR(k == 0 ? 0.0 : stresses[k - 1], valueAt(d, ic, d.getTemperature(k)), 1e-6) << k;
      if (o > 0 && k > 0) {
        EXPECT_GT(d.getTemperature(k), run.at(uid, ic, 0, o - 1).getTemperature(k)) << k;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, ic, 0, (int)hours.size()));
  for (int q = 0; q < (int)strains.size(); ++q) {
    SCOPED_TRACE(testing::Message() << strains[q] << " %");
    const BlockOfData& d = run.at(uid, cs, q, 0);
    char label[32];
    std::snprintf(label, sizeof label, "%g%% plastic strain", strains[q]);
    EXPECT_EQ(label, run.phaseLabel(uid, cs, q));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, cs, q, 0));
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(23 + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(hours.back(), d.getTemperature(d.getNumOfEqu()));
    const double e = strains[q] / 100;
    bool first = true;
    for (int o = 0; o < (int)hours.size(); ++o) {
      const BlockOfData& c = run.at(uid, ic, 0, o);
      if (c.getTemperature(c.getNumOfEqu()) < e) continue;
      if (first) {
        EXPECT_EQ(hours[o], d.getTemperature(0));
      }
      first = false;
      const double stress = valueAt(c, ic, e);
      EXPECT_NEAR(stress, valueAt(d, cs, hours[o]), within * stress) << hours[o] << " h";
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, cs, (int)strains.size(), 0));
}

/// A LOCTITE UK potting combination "LOCTITE UK <resin> / UK <hardener>":
/// unique ID, glass transition (K), number of data sets, the volume
/// resistivity (ohm-m) and the density of the uncured mixture (g/cm3).
struct PottingCombination {
  long uid;
  double tg;
  int sets;
  double ohmM, liquid;
};

/// Expects each combination a polyurethane whose other name is the
/// maker's older name of the same two components ("hysol <resin>/<hardener>
/// polyurethane"), of its glass transition and number of sets, every set
/// of the default version; its resistivity stored twice (the conductivity
/// its reciprocal, one reference) and the uncured density in the liquid
/// phase.
template <size_t N>
void expectPottingCombinations(const Urethanes& run, const PottingCombination (&grades)[N]) {
  for (const PottingCombination& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    const std::string name = str(m.getFullName());
    const size_t slash = name.find(" / UK ");
    ASSERT_EQ(0u, name.find("LOCTITE UK "));
    ASSERT_NE(std::string::npos, slash);
    const std::string resin = name.substr(11, slash - 11), hardener = name.substr(slash + 6);
    EXPECT_EQ("hysol " + resin + "/" + hardener + " polyurethane", str(m.getOtherNames()));
    EXPECT_EQ("polyurethane", str(m.getComposition()));
    EXPECT_EQ(PUR_TYPE, (int)m.getGenericPolymerType());
    EXPECT_DOUBLE_EQ(g.tg, m.getTg());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(g.sets, DataTest::countDataSets(m));
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << phase << "/" << o;
    });
    const BlockOfData& r = run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run.at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(r.isSinglePointData());
    EXPECT_DOUBLE_EQ(g.ohmM, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / g.ohmM, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_EQ(singleNote(""), str(r.getNote()));
    EXPECT_EQ(singleNote("calculated as the reciprocal of the resistivity"), str(c.getNote()));
    EXPECT_EQ(r.getReference(), c.getReference());
    EXPECT_EQ("liquid", run.phaseLabel(g.uid, P::DENSITY, 1));
    EXPECT_DOUBLE_EQ(g.liquid, valueAt(run.at(g.uid, P::DENSITY, 1), P::DENSITY, 293.15));
  }
}

/// Expects the cured combination's expansion sets to hold together: dL/L
/// zero at 293 K and continuous, the mean coefficient dL/L / (T - 293) away
/// from 293 K, the density that of 293 K over (1 + dL/L)^3 and falling, all
/// three over the same range and, where `tgSplit`, the density and dL/L
/// split at the glass transition in whole kelvin.  The handbook's curves
/// near the glass transition carry its warning in their notes.
inline void expectCuredExpansion(const Urethanes& run, long uid, bool tgSplit, bool warned) {
  SCOPED_TRACE(uid);
  const int RHO = P::DENSITY, DLL = P::DL_L, MTE = P::MTE;
  const BlockOfData& rho = run.at(uid, RHO, 0);
  const BlockOfData& dll = run.at(uid, DLL, 0);
  const BlockOfData& mte = run.at(uid, MTE, 0);
  ASSERT_EQ(rho.getNumOfEqu(), dll.getNumOfEqu());
  for (int k = 0; k <= rho.getNumOfEqu(); ++k) {
    EXPECT_EQ(rho.getTemperature(k), dll.getTemperature(k)) << k;
  }
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
  EXPECT_EQ(lo, mte.getTemperature(0));
  EXPECT_EQ(hi, mte.getTemperature(mte.getNumOfEqu()));
  if (tgSplit) {
    EXPECT_EQ(std::floor(run.byId(uid).getTg()), rho.getTemperature(1));
  }
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  const double rho293 = valueAt(rho, RHO, 293);
  for (double t = lo; t <= hi; t += 2.5) {
    const double e = valueAt(dll, DLL, t);
    if (std::fabs(t - 293) > 2) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 0.01 * valueAt(mte, MTE, t)) << t;
    }
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-4) << t;
    EXPECT_GT(valueAt(rho, RHO, t), valueAt(rho, RHO, t + 2.5)) << t;
  }
  for (int k = 1; k < dll.getNumOfEqu(); ++k) {
    const double x = dll.getTemperature(k);
    EXPECT_NEAR(valueAt(dll, DLL, x - 1e-6), valueAt(dll, DLL, x + 1e-6), 1e-8) << x;
  }
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (int p : {RHO, DLL, MTE}) {
    const std::string note = str(run.at(uid, p, 0).getNote());
    EXPECT_EQ(warned, note.size() > warning.size() && note.substr(note.size() - warning.size()) == warning) << p;
    EXPECT_EQ(rho.getReference(), run.at(uid, p, 0).getReference()) << p;
  }
}

/// Expects the combination's permittivity and dissipation factor at 23 C
/// to ASTM D150 from 100 Hz to 100 kHz with the breakpoints `dk` and `df`,
/// continuous at each inner breakpoint, positive, the permittivity never
/// rising with frequency; both cite `ref`.
inline void expectD150Dielectric(const Urethanes& run, long uid, const std::vector<double>& dk,
                                 const std::vector<double>& df, const FXString& ref) {
  SCOPED_TRACE(uid);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const std::vector<double>& breaks = p == DK ? dk : df;
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("ASTM D150", run.phaseLabel(uid, p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0));
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(ref, d.getReference());
    ASSERT_EQ((int)breaks.size() - 1, d.getNumOfEqu());
    for (int k = 0; k < (int)breaks.size(); ++k) {
      EXPECT_EQ(breaks[k], d.getTemperature(k)) << k;
      if (k > 0 && k + 1 < (int)breaks.size()) {
        EXPECT_NEAR(valueAt(d, p, breaks[k] * (1 - 1e-9)), valueAt(d, p, breaks[k] * (1 + 1e-9)), 1e-6) << k;
      }
    }
    for (double f = 100; f < 1e5 * 1.001; f *= std::sqrt(10.0)) {
      EXPECT_GT(valueAt(d, p, f), 0) << f;
      if (p == DK) {
        EXPECT_GE(valueAt(d, p, f) + 1e-9, valueAt(d, p, std::fmin(f * std::sqrt(10.0), 1e5))) << f;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, DK, 0, 1));
  EXPECT_EQ(nullptr, run.find(uid, DK, 1, 0));
}

}  // namespace ThermosetPolyurethanesTest

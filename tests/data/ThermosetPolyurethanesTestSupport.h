// The thermoset and thermoplastic polyurethane family,
// zDefineThermosetPolyurethanesP00 onwards, for its tests: runs of its
// classes and the checks of the sets the Elastollan grades share (the
// grade's identity, the data sheet's values, the electrical brochure's
// surface and volume resistivity, permittivity and dissipation factor).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FamilyClassRun.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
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
/// at 100 Hz and 1 MHz.
struct Electrical {
  long uid;
  double surface, volume;
  double dk100, dk1M, df100, df1M;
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
    EXPECT_EQ(s.getReference(), r.getReference());
    EXPECT_EQ(s.getReference(), c.getReference());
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

}  // namespace ThermosetPolyurethanesTest

// The food classes zDefineFoodsP00 onwards (vegetable oils, oil blends,
// citrus essential oils, juices and purees), for their tests: the family's
// class names, runs and identity checks (from the family header), and the
// checks every density group shares, kept general so that all the food
// lines can call them.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FoodsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "support/DataTestSupport.h"

namespace foods00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names and runs (see FoodsTest).
using FoodsTest::classNames;
using FoodsTest::Foods;

/// Two citations of one data set, joined as the program joins them.
inline std::string joined(const FXString& first, const FXString& second) {
  return str(first) + str(NoteAndReference::getReferenceSeparator()) + str(second);
}

/// The family's identity checks (see FoodsTest).
using FoodsTest::designations;
using FoodsTest::expectFoodRecord;
using FoodsTest::isCasNumber;
using FoodsTest::isEcNumber;

/// Expects the density of a slot and the dL/L, MTE and CTE calculated from
/// it: all four present, the three expansion sets on the density's range,
/// with its reference, tested batch and version, noted as calculated from
/// the density (after the sample's own words where the class gives them);
/// the dL/L and MTE referred to `refT`, zero there, the CTE to none.  The
/// numbers of the relation itself are the checker's.
inline void expectDensityGroup(const Material& m, int phase, int orientation, double refT,
                               const std::string& sample = "") {
  SCOPED_TRACE(str(m.getFullName()) + " phase " + std::to_string(phase) + " orientation " + std::to_string(orientation));
  const BlockOfData* rho = DataTest::dataSet(m, P::DENSITY, phase, orientation);
  ASSERT_NE(nullptr, rho);
  const std::string note = (sample.empty() ? "" : sample + ", ") + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData* d = DataTest::dataSet(m, p, phase, orientation);
    ASSERT_NE(nullptr, d) << p;
    EXPECT_EQ(note, str(d->note)) << p;
    EXPECT_EQ(str(rho->getReference()), str(d->getReference())) << p;
    EXPECT_EQ(str(rho->getComposition()), str(d->getComposition())) << p;
    EXPECT_EQ(str(rho->getAddEditHistoryVersionStr()), str(d->getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(rho->getNumOfEqu(), d->getNumOfEqu()) << p;
    EXPECT_EQ(rho->getTemperature(0), d->getTemperature(0)) << p;
    EXPECT_EQ(rho->getTemperature(rho->getNumOfEqu()), d->getTemperature(d->getNumOfEqu())) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : refT, d->getRefTemperatureK()) << p;
  }
  EXPECT_NEAR(0.0, valueAt(*DataTest::dataSet(m, P::DL_L, phase, orientation), P::DL_L, refT), 1e-6);
  // A liquid oil expands about 0.07 % per K in volume, a third of it in
  // length: the CTE lies between 1.5e-4 and 4e-4 per K.
  const BlockOfData& cte = *DataTest::dataSet(m, P::CTE, phase, orientation);
  for (double x : {cte.getTemperature(0), cte.getTemperature(cte.getNumOfEqu())}) {
    EXPECT_GT(valueAt(cte, P::CTE, x), 1.5e-4) << x;
    EXPECT_LT(valueAt(cte, P::CTE, x), 4e-4) << x;
  }
}

/// The note of the 2005 DSC specific heats of the oils: extrapolated to 20
/// C, with the source's note on the dip near 90 C.
inline std::string dscSpecificHeatNote() {
  return str(ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C) + ", " + str(References::JTAC_2005_OIL_HEAT_CAPACITY_DIP_NOTE);
}

/// The canola, coconut, corn and crambe oils (zDefineFoodsP00), loaded at
/// an index away from 0.
inline const Foods& canolaToCrambe() {
  static const Foods f(0, 0, 40, 4);
  return f;
}

/// The grapefruit to milkweed oils (zDefineFoodsP01), loaded at an index
/// away from 0.
inline const Foods& grapefruitToMilkweed() {
  static const Foods f(1, 1, 40, 7);
  return f;
}

/// The part of a note after its first ", ": the sample's own words of a
/// density note that leads with its test standard.
inline std::string afterFirstComma(const std::string& note) {
  const size_t at = note.find(", ");
  return at == std::string::npos ? "" : note.substr(at + 2);
}

/// A separator of the food classes: the break name only, no unique ID, no
/// element family, no data.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// Expects the records of a run, in order, to be food records with these
/// unique IDs and counts of curves and single values (unique ID -1: a
/// separator).
struct RecordRow {
  long uid;
  int curves, singles;
};
inline void expectRecords(const Foods& run, const std::vector<RecordRow>& rows) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());  // the next slot untouched
  EXPECT_EQ("", str(run.materials()[(FXint)run.end()].getFullName()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Material& m = run.record((int)i);
    if (rows[i].uid == -1) {
      SCOPED_TRACE(i);
      expectSeparator(m);
      continue;
    }
    EXPECT_EQ(rows[i].uid, m.getUniqueID()) << i;
    expectFoodRecord(m);
    EXPECT_EQ(rows[i].curves, countSets(m).curves) << rows[i].uid;
    EXPECT_EQ(rows[i].singles, countSets(m).singles) << rows[i].uid;
  }
}

/// Expects a citrus essential oil's sample at an orientation of phase 1: a
/// single density noted with the sample's treatment and a single
/// diffusivity noted with the treatment and the photoacoustic method, both
/// from the 2011 study, under one orientation label that starts with the
/// treatment.
inline void expectCitrusSample(const Foods& run, long uid, int orientation) {
  SCOPED_TRACE(std::to_string(uid) + " orientation " + std::to_string(orientation));
  const BlockOfData& rho = run.at(uid, P::DENSITY, 1, orientation);
  const BlockOfData& dif = run.at(uid, P::THERMAL_DIFFUSIVITY, 1, orientation);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_TRUE(dif.isSinglePointData());
  EXPECT_EQ(str(rho.note) + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_2011_CITRUS_OILS_BASE_NOTE),
            str(dif.note));
  EXPECT_EQ(0u, run.orientationLabel(uid, P::DENSITY, 1, orientation).find(str(rho.note)));
  EXPECT_EQ(run.orientationLabel(uid, P::DENSITY, 1, orientation),
            run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, orientation));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_2011_CITRUS_OILS), str(dif.getReference()));
  EXPECT_EQ(str(rho.getReference()), str(dif.getReference()));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, P::DENSITY, 1));
}

/// Expects the set labelled "average" at an orientation of a property to
/// stand for the orientations stored before it: its reference joins theirs
/// in orientation order, and it runs from the lowest of their first
/// breakpoints to the highest of their last.  Where `meanTolerance` is
/// above 0 it is also their mean, within it, wherever they all hold.
inline void expectAverageOf(const Material& m, int property, int phase, int average, double meanTolerance = 0) {
  SCOPED_TRACE(str(m.getFullName()) + " property " + std::to_string(property));
  const BlockOfData* avg = DataTest::dataSet(m, property, phase, average);
  ASSERT_NE(nullptr, avg);
  EXPECT_EQ("average", str(DataTest::orientationLabel(m, property, phase, average)));
  std::string refs;
  double lo = 1e9, hi = 0, from = 0, to = 1e9;
  for (int o = 0; o < average; ++o) {
    const BlockOfData* d = DataTest::dataSet(m, property, phase, o);
    ASSERT_NE(nullptr, d) << o;
    refs += (o ? str(NoteAndReference::getReferenceSeparator()) : "") + str(d->getReference());
    lo = std::fmin(lo, d->getTemperature(0));
    hi = std::fmax(hi, d->getTemperature(d->getNumOfEqu()));
    from = std::fmax(from, d->getTemperature(0));
    to = std::fmin(to, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_EQ(refs, str(avg->getReference()));
  EXPECT_EQ(lo, avg->getTemperature(0));
  EXPECT_EQ(hi, avg->getTemperature(avg->getNumOfEqu()));
  if (meanTolerance <= 0) return;
  for (int i = 0; i <= 4; ++i) {
    const double T = from + (to - from) * i / 4;
    double mean = 0;
    for (int o = 0; o < average; ++o) mean += valueAt(*DataTest::dataSet(m, property, phase, o), property, T) / average;
    EXPECT_NEAR(mean, valueAt(*avg, property, T), meanTolerance * std::fabs(mean)) << T;
  }
}

/// The version codes of every set of a run, with their counts.
inline std::map<std::string, int> versionCounts(const Foods& run) {
  std::map<std::string, int> versions;
  for (long i = 0; i < run.end() - run.start(); ++i)
    DataTest::forEachDataSet(run.record((int)i), [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
  return versions;
}

/// The olive, orange and palm oils (zDefineFoodsP02), loaded at an index
/// away from 0.
inline const Foods& oliveToPalm() {
  static const Foods f(2, 2, 40, 3);
  return f;
}

/// The peanut, rice bran, sesame and soybean oils (zDefineFoodsP03),
/// loaded at an index away from 0.
inline const Foods& peanutToSoybean() {
  static const Foods f(3, 3, 40, 4);
  return f;
}

/// The sunflower oil to the peach puree (zDefineFoodsP04), loaded at an
/// index away from 0.
inline const Foods& sunflowerToPeach() {
  static const Foods f(4, 4, 40, 12);
  return f;
}

}  // namespace foods00

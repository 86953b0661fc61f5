// The PMMA and acrylic family, zDefinePMMA_AcrylicsP00 onwards, for its
// tests: runs of its classes and the checks of the sets every moulding grade
// of the Rohm data sheets carries (the grade's identity, the expansion set of
// one mean coefficient, room-temperature values labelled with their test
// standard and cross-head speed, the sodium-line refractive index).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

namespace PMMA_AcrylicsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names share this prefix and two-digit part numbers.
constexpr const char* PREFIX = "zDefinePMMA_AcrylicsP";

/// Names of the family's classes first to last ("zDefinePMMA_AcrylicsP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, 2); }

/// The family's classes that are registered, P00 to the last landed one.
inline std::vector<std::string> registeredClasses() { return FamilyClassRun::registered(PREFIX, 2); }

/// A run of the family's classes (see WeightedClassRun: P00 computes the
/// generic record's composition from the atomic weights).
using Acrylics = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Acrylics& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, 2, part, start, records);
}

/// The generic polymer type of PMMA.
constexpr int PMMA_TYPE = 64;
/// The wavelength of the sodium D line every refractive index is given at, nm.
constexpr double SODIUM_D_NM = 589.26;

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Acrylics& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// A separator: no unique ID, the break string, family `family` and no data.
inline void expectSeparator(const Material& m, const std::string& family = "C") {
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// Expects the class's records in order: a separator where `ids` holds -1
/// (family "C"), else a material of that unique ID.
inline void expectRecordOrder(const Acrylics& run, const std::vector<long>& ids) {
  ASSERT_EQ(run.start() + (long)ids.size(), run.end());
  for (int i = 0; i < (int)ids.size(); ++i) {
    SCOPED_TRACE(i);
    if (ids[i] < 0) {
      expectSeparator(run.record(i));
    } else {
      EXPECT_EQ(ids[i], run.record(i).getUniqueID());
    }
  }
}

/// A moulding grade of the data sheets: its unique ID, glass transition (K,
/// 0 where the sheet gives none), and its expansion set: the mean
/// coefficient alpha (1/K) from 273 K to `high` K, the room-temperature
/// density (g/cm^3) and the test standard of the coefficient (markup).
struct Grade {
  long uid;
  double tg;
  double alpha, high, density;
  const char* standard;
};

/// Expects a grade's identity as the data sheets name it: "ACRYLITE/PLEXIGLAS
/// X" is known also as "PMMA ACRYLITE X PLEXIGLAS X" (the maker's PMMI and
/// CYROLITE lines by their polymer), family "C", PMMA without a molecular
/// weight, the glass transition where the sheet gives one, and a note
/// naming the Vicat softening temperature.
inline void expectGradeIdentity(const Acrylics& run, const Grade& g) {
  SCOPED_TRACE(g.uid);
  const Material& m = run.byId(g.uid);
  const std::string name = str(m.getFullName());
  const std::string line = "ACRYLITE/PLEXIGLAS ";
  if (name.compare(0, line.size(), line) == 0) {
    const std::string grade = name.substr(line.size());
    EXPECT_EQ("PMMA ACRYLITE " + grade + " PLEXIGLAS " + grade, str(m.getOtherNames()));
    EXPECT_EQ("PMMA", str(m.getComposition()));
  }
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(PMMA_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(g.tg, m.getTg());
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("Vicat softening temperature = $$"));
}

/// Expects a grade's expansion set: dL/L = alpha (T - 293) from 273 K to
/// `high`, the mean coefficient (of the named standard) and the coefficient
/// alpha, and the density line through the stated density at 293 K within
/// 5e-6 of density / (1 + dL/L)^3 (the sheets' own quadratics), all four citing
/// one sheet.
inline void expectExpansion(const Acrylics& run, const Grade& g) {
  SCOPED_TRACE(g.uid);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    const BlockOfData& d = run.at(g.uid, p, 0);
    EXPECT_EQ("solid", run.phaseLabel(g.uid, p, 0)) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(273.0, d.getTemperature(0)) << p;
    EXPECT_EQ(g.high, d.getTemperature(1)) << p;
    EXPECT_EQ(run.at(g.uid, P::DL_L, 0).getReference(), d.getReference()) << p;
  }
  EXPECT_EQ(293.0, run.at(g.uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run.at(g.uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(g.uid, P::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(g.uid, P::DENSITY, 0).getRefTemperatureK());
  EXPECT_EQ(std::string("limited data, ") + g.standard, str(run.at(g.uid, P::MTE, 0).getNote()));
  EXPECT_EQ(run.at(g.uid, P::DL_L, 0).getNote(), run.at(g.uid, P::CTE, 0).getNote());
  EXPECT_NEAR(g.density, valueOf(run, g.uid, P::DENSITY, 0, -1, 293), 1e-6);
  for (double t = 273; t <= g.high; t += 5) {
    const double dll = g.alpha * (t - 293);
    EXPECT_NEAR(dll, valueOf(run, g.uid, P::DL_L, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(g.alpha, valueOf(run, g.uid, P::CTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(g.alpha, valueOf(run, g.uid, P::MTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(g.density / std::pow(1 + dll, 3), valueOf(run, g.uid, P::DENSITY, 0, -1, t), 5e-6) << t;
  }
}

/// Expects every grade's identity and expansion set.
template <size_t N>
void expectGrades(const Acrylics& run, const Grade (&grades)[N]) {
  for (const Grade& g : grades) {
    expectGradeIdentity(run, g);
    expectExpansion(run, g);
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
/// converted from a sheet's unit).
template <size_t N>
void expectSheetValues(const Acrylics& run, const SheetValue (&values)[N]) {
  for (const SheetValue& c : values) {
    const BlockOfData* d = run.find(c.uid, c.property, c.phase, c.orientation);
    ASSERT_NE(nullptr, d) << c.uid << " " << c.property << " " << c.phase << "/" << c.orientation;
    EXPECT_TRUE(d->isSinglePointData()) << c.uid << " " << c.property;
    EXPECT_DOUBLE_EQ(c.value, valueAt(*d, c.property, 293.15)) << c.uid << " " << c.property;
  }
}

/// Where a value names the cross-head speed of its test: the speed (mm/min)
/// its label shows and the one its note names (0: none).  The label is the
/// orientation label, or the phase label of an elongation (whose
/// orientation is at break or at yield).
struct Speeds {
  long uid;
  int property, phase, orientation;
  int label, note;
};

/// Expects each value's label and note to name the speeds given and no
/// other.
template <size_t N>
void expectSpeeds(const Acrylics& run, const Speeds (&cases)[N]) {
  for (const Speeds& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.property << " " << c.phase << "/" << c.orientation);
    const bool elongation = c.property == P::PERCENT_ELONGATION;
    const std::string label = elongation || c.orientation < 0
                                  ? run.phaseLabel(c.uid, c.property, c.phase)
                                  : run.orientationLabel(c.uid, c.property, c.phase, c.orientation);
    const std::string note = str(run.at(c.uid, c.property, c.phase, c.orientation).getNote());
    const std::string speed = " mm/min";
    if (c.label > 0) {
      EXPECT_NE(std::string::npos, label.find(std::to_string(c.label) + speed)) << label;
    } else {
      EXPECT_EQ(std::string::npos, label.find(speed)) << label;
    }
    if (c.note > 0) {
      EXPECT_NE(std::string::npos, note.find(", " + std::to_string(c.note) + speed + " cross-head speed")) << note;
    } else {
      EXPECT_EQ(std::string::npos, note.find(speed)) << note;
    }
  }
}

/// Expects a refractive index `n` measured in air at the sodium D line, the
/// wavelength its second value and, as a text, its orientation label.
inline void expectSodiumIndex(const Acrylics& run, long uid, double n) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_DOUBLE_EQ(n, valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15));
  EXPECT_EQ(SODIUM_D_NM, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured in air", run.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 589.3 nm", run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

/// Expects the number of data sets of each record (unique ID to count).
inline void expectSetCounts(const Acrylics& run, const std::map<long, int>& counts) {
  for (const auto& c : counts) EXPECT_EQ(c.second, DataTest::countDataSets(run.byId(c.first))) << c.first;
}

/// Expects `other` to hold every set of `uid` in the same place with the
/// same texts, note and reference, and no further set.
inline void expectSameSets(const Acrylics& run, long uid, long other) {
  SCOPED_TRACE(testing::Message() << uid << " and " << other);
  EXPECT_EQ(DataTest::countDataSets(run.byId(uid)), DataTest::countDataSets(run.byId(other)));
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
    const BlockOfData* twin = run.find(other, p, phase, o);
    ASSERT_NE(nullptr, twin) << p << " " << phase << "/" << o;
    EXPECT_TRUE(sameCurve(d, *twin)) << p;
    EXPECT_EQ(d.getNote(), twin->getNote()) << p;
    EXPECT_EQ(d.getReference(), twin->getReference()) << p;
  });
}

/// Expects the value of `property` at phase 2, labelled as the average of
/// the ASTM and ISO measurements, to be the mean of the ASTM D638 value
/// (phase 0) and the ISO 527 value (phase 1, orientation 0).
inline void expectAstmIsoAverage(const Acrylics& run, long uid, int property) {
  SCOPED_TRACE(testing::Message() << uid << " " << property);
  EXPECT_NEAR((valueOf(run, uid, property, 0, -1, 293.15) + valueOf(run, uid, property, 1, 0, 293.15)) / 2,
              valueOf(run, uid, property, 2, -1, 293.15), 1e-12);
  EXPECT_EQ("ASTM D638", run.phaseLabel(uid, property, 0));
  EXPECT_EQ("ISO 527", run.phaseLabel(uid, property, 1));
  EXPECT_EQ("average of ASTM and ISO measurements", run.phaseLabel(uid, property, 2));
}

/// Expects every set of the records to cite the reference `citeOf` gives for
/// the record, property and phase (separators, -1, are passed over).
inline void expectCitations(const Acrylics& run, const std::vector<long>& ids,
                            const std::function<FXString(long uid, int property, int phase)>& citeOf) {
  for (long uid : ids) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(citeOf(uid, p, phase), d.getReference()) << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

}  // namespace PMMA_AcrylicsTest

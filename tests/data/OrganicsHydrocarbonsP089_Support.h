// The thiols, sulfides and thiophenes of zDefineOrganicsHydrocarbonsP089,
// for their tests: the class loaded alone, its handbook run, the records'
// unique IDs, the molecular weights the specific heats are divided by and
// the checks the two groups of like records share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p089 {

constexpr int RECORDS = 18;

/// The class loaded alone at index 40.
inline const Fluids &run() { return classRun(89, 40, RECORDS); }

/// The class loaded for the handbook audit (see lineHandbook).
inline const HandbookCheck::Family &handbook() { return lineHandbook(89, 89); }

constexpr long THIIRANE = 18093, ETHANETHIOL = 17962, DIMETHYL_SULFIDE = 18407,
               THIETANE = 18094, METHYLTHIOETHANE = 18408, THIOPHENE = 17772,
               THIOLANE = 18095, METHYL_PROPYL_SULFIDE = 18409,
               DIETHYL_SULFIDE = 18410, ISOPROPYL_METHYL_SULFIDE = 18411,
               METHYLTHIOPHENE_2 = 18096, METHYLTHIOPHENE_3 = 18097,
               CYCLOPENTANETHIOL = 18098, METHYLTHIOLANE_2 = 18099,
               METHYLTHIOLANE_3 = 18100, THIANE = 18101,
               BUTYL_METHYL_SULFIDE = 18412;

/// The unique IDs in append order, the separator's -1 first.
const std::vector<long> UIDS = {-1,
                                THIIRANE,
                                ETHANETHIOL,
                                DIMETHYL_SULFIDE,
                                THIETANE,
                                METHYLTHIOETHANE,
                                THIOPHENE,
                                THIOLANE,
                                METHYL_PROPYL_SULFIDE,
                                DIETHYL_SULFIDE,
                                ISOPROPYL_METHYL_SULFIDE,
                                METHYLTHIOPHENE_2,
                                METHYLTHIOPHENE_3,
                                CYCLOPENTANETHIOL,
                                METHYLTHIOLANE_2,
                                METHYLTHIOLANE_3,
                                THIANE,
                                BUTYL_METHYL_SULFIDE};

/// The phase slots the class writes.
constexpr int SOLID_SLOT = 0, LIQUID_SLOT = 1, SLOT_2 = 2, SLOT_3 = 3;

/// The molecular weights of the atomic-weight array, g/mol, that each
/// specific heat is its heat capacity divided by.
constexpr double MW_C2H6S = 62.1294, MW_C3H8S = 76.1562, MW_C4H10S = 90.183,
                 MW_C5H12S = 104.2098;

/// Expects the specific-heat set at a phase to be the heat-capacity set
/// divided by `mw`, segment by segment over the same breakpoints, with the
/// same note, reference and version, in the records of `fluids`.
inline void expectSpecificHeatOf(const Fluids &fluids, long uid, int phase,
                                 double mw) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const BlockOfData &hc = fluids.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData &sh = fluids.at(uid, P::SPECIFIC_HEAT, phase);
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  std::vector<double> xs;
  for (int k = 0; k <= hc.getNumOfEqu(); ++k)
    xs.push_back(hc.getTemperature(k));
  expectBreakpoints(sh, xs);
  EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()),
            str(sh.getAddEditHistoryVersionStr()));
  EXPECT_EQ(fluids.phaseLabel(uid, P::HEAT_CAPACITY, phase),
            fluids.phaseLabel(uid, P::SPECIFIC_HEAT, phase));
  for (double T : Alcohols::overRange(hc)) {
    const double c = valueAt(hc, P::HEAT_CAPACITY, T) / mw;
    EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-6 * std::fabs(c))
        << T << " K";
  }
}

/// As above for a record of this class.
inline void expectSpecificHeatOf(long uid, int phase, double mw) {
  expectSpecificHeatOf(run(), uid, phase, mw);
}

/// Expects a room-temperature density of `fluids` at a phase: its label,
/// its value, the note the setter gives a single value passed an empty
/// one, its reference and version.
inline void expectDensity(const Fluids &fluids, long uid, int phase,
                          const std::string &label, double value,
                          const std::string &reference, const char *version) {
  SCOPED_TRACE(uid);
  const BlockOfData &d = fluids.at(uid, P::DENSITY, phase);
  EXPECT_EQ(label, fluids.phaseLabel(uid, P::DENSITY, phase));
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, valueAt(d, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING),
            str(d.getNote()));
  EXPECT_EQ(reference, str(d.getReference()));
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
}

/// Expects a record's room-temperature liquid density (as above).
inline void expectDensity(long uid, double value, const std::string &reference,
                          const char *version) {
  expectDensity(run(), uid, LIQUID_SLOT,
                str(PhaseOrientationNames::LIQUID_PHASE), value, reference,
                version);
}

/// Expects a vapour pressure of `fluids` in the liquid slot: its phase
/// label, note, reference, fit, the degree of its one polynomial and its
/// range.
inline void expectVapourPressure(const Fluids &fluids, long uid,
                                 const std::string &label,
                                 const std::string &note,
                                 const std::string &reference,
                                 EquationTypeEnums::EquationFitTypes fit,
                                 int degree, double low, double high) {
  SCOPED_TRACE(uid);
  const BlockOfData &d = fluids.at(uid, P::VAPOR_PRESSURE, LIQUID_SLOT);
  EXPECT_EQ(label, fluids.phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID_SLOT));
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(reference, str(d.getReference()));
  EXPECT_EQ(fit, d.getEquationType());
  EXPECT_EQ(degree, p085::degreeOf(d));
  expectBreakpoints(d, {low, high});
}

/// Expects a record's vapour pressure at the saturated liquid (as above).
inline void expectVapourPressure(long uid, const std::string &note,
                                 const std::string &reference,
                                 EquationTypeEnums::EquationFitTypes fit,
                                 int degree, double low, double high) {
  expectVapourPressure(run(), uid,
                       str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), note,
                       reference, fit, degree, low, high);
}

} // namespace p089
} // namespace OrganicsHydrocarbonsTest

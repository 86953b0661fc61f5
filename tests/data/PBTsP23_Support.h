// The PBT classes zDefinePBTsP23 onwards, for their tests: the handbook run
// of these classes alone, and the checks their Celanex grades share beyond
// the family's (PBTsTestSupport.h): the surface resistivity read as a
// minimum value, the version codes, the
// references a grade's sets cite and the sets a grade does not have.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace PBTsTest {
inline namespace P23Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 23, LINE_LAST = 30;

/// The handbook run of the line's registered classes alone (see
/// lineFamilyOf).
inline const HandbookCheck::Family& lineFamily() { return lineFamilyOf(LINE_FIRST, LINE_LAST); }

/// The property ids the line's record tests name most.
namespace Ids {
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              VISC = P::APPARENT_VISCOSITY;
}  // namespace Ids

/// The two references the Celanex grades cite: the data sheet and the
/// polyester manual.
inline std::string sheet() { return str(ReferencesCelanese::CELANESE_DATASHEET); }
inline std::string manual() { return str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF); }

/// A grade whose data sheet gives one mean coefficient per direction over
/// the ISO 10350 range: parallel `par` and transverse `tra` (1/K), and its
/// room-temperature density `rho` (g/cm3).
struct Iso10350Grade {
  long uid;
  double par, tra, rho;
};

/// Expects each grade's three directions over the ISO 10350 range, the
/// weighted average (par + 2 tra) / 3 (read at 300 and 320 K), and its
/// density from the weighted average.
inline void expectIso10350Expansion(const PBTs& run, const std::vector<Iso10350Grade>& grades) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (const Iso10350Grade& g : grades) {
    expectConstantDirection(run, g.uid, 0, lo, hi, g.par, true);
    expectConstantDirection(run, g.uid, 1, lo, hi, g.tra, true);
    expectConstantDirection(run, g.uid, 2, lo, hi, (g.par + 2 * g.tra) / 3, true);
    expectWeightedAverage(run, g.uid, {300, 320});
    expectDensityFromExpansion(run, g.uid, g.rho, 2);
  }
}

/// Expects the phase-level density of `uid` to be a single value `rho`
/// noted `note`.
inline void expectSingleDensity(const PBTs& run, long uid, double rho, const std::string& note) {
  SCOPED_TRACE(uid);
  EXPECT_TRUE(run.at(uid, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(note, str(run.at(uid, P::DENSITY, 0).note));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293.15), 1e-9);
}

/// Expects the surface resistivity of `uid` to be a phase-level single
/// value `ohm` under the solid phase, noted as a minimum value
/// to `standard` (the note builder handed the resistivity's id).
inline void expectSurfaceMinimum(const PBTs& run, long uid, double ohm, const char* standard) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const BlockOfData& d = run.at(uid, SR, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(ohm, run.value(uid, SR, 0, -1, 293.15), 1e-6 * ohm);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, SR, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, standard)),
            str(d.note));
  EXPECT_EQ(0u, str(d.note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  EXPECT_EQ(std::to_string(uid) + "|50|0|-1", str(d.getDatasetUniqueIdentifierStr()));
}

/// Expects every set of `uid` to carry the version "992" when it is a
/// surface resistivity and the default version otherwise.
inline void expectVersions(const PBTs& run, long uid) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// Expects every set of `uid` to cite `usual`, but the sets of the
/// properties in `others`, which cite `other`.
inline void expectReferences(const PBTs& run, long uid, const std::string& usual, const std::string& other,
                             const std::vector<int>& others) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    bool listed = false;
    for (int w : others) listed = listed || w == p;
    EXPECT_EQ(listed ? other : usual, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// Expects `uid` to have no set of any of the properties at phase 0, phase
/// level or at orientation 0.
inline void expectNoSetsOf(const PBTs& run, long uid, const std::vector<int>& properties) {
  for (int p : properties) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0)) << uid << ", " << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 0)) << uid << ", " << p;
  }
}

}  // namespace P23Line
}  // namespace PBTsTest

// The Ultraform AT grades of the acetal family, zDefineAcetalsP86 to
// zDefineAcetalsP88, for their tests: the handbook run of these classes,
// the identity of a grade, and the ten data sets every grade carries from
// BASF's product-range brochures (surface resistivity, tensile values to
// ISO 527 at 50 mm/min, density, the resistivity pair and the dielectric
// curves to IEC 60250 at 23 C).  Builds on the family's support; header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesBASF.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P86Line {

/// The Ultraform classes, parts 86 to 88, that are registered.
inline std::vector<std::string> ultraformClassNames() {
  std::vector<std::string> names;
  for (int part = 86; part <= 88; ++part)
    if (DataTest::isRegistered(className(part))) names.push_back(className(part));
  return names;
}

/// The handbook run of the Ultraform classes, records by unique ID, made
/// once.
inline const HandbookCheck::Family& ultraformFamily() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f)
    f.reset(new HandbookCheck::Family(ultraformClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// Expects `uid` to be an Ultraform grade whose modifier `modifier`
/// ("impact modified, " ... or empty) heads its other names and
/// composition, melting at `celsius` C (stored in K), of the material note
/// `note` (empty: none) and the generic polymer type of POM.
inline void expectUltraformIdentity(const Run& run, long uid, const std::string& modifier, double celsius,
                                    const std::string& note) {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  EXPECT_EQ(modifier + "POM polyoxymethylene", str(m.getOtherNames()));
  EXPECT_EQ(modifier + "POM (polyoxymethylene)", str(m.getComposition()));
  EXPECT_EQ(note, str(m.getMaterialNote()));
  EXPECT_EQ(TempConversion::convertCtoK(celsius), m.getTmp());
  EXPECT_EQ(POM_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// The brochure's values of a grade: surface resistivity (ohm), modulus
/// (GPa), yield strength (MPa), elongation at yield and at break (%),
/// density (g/cm3), volume resistivity (ohm-m), the permittivity and the
/// dissipation factor at the first frequency and at 1 MHz; the first
/// frequency (Hz), whether the dissipation factor is a curve in ln f (else
/// ln-ln) and whether the elongation at break is a lower bound.
struct UltraformSheet {
  long uid;
  double surface, e, ys, atYield, atBreak, rho, volume;
  double dk0, dk1, df0, df1;
  double from = 100;
  bool dfInLnF = false, minimumAtBreak = false;
};

/// Expects `s.uid` to hold the ten data sets of the brochure with the
/// values of `s`: the single values phase level but the yield strength
/// (orientation 0, labelled by the cross-head speed) and the elongations
/// (one phase, at yield orientation 1, at break 0), labelled and noted to
/// their standards; the resistivity stored twice, as resistivity and
/// conductivity; the permittivity and dissipation factor one segment each
/// from the first frequency to 1 MHz at 23 C, their values at the
/// breakpoints to six digits; the single values citing the Ultradur
/// brochure, the curves the Ultraform AT brochure; every set the default
/// version history but the surface resistivity ("992") and identified by
/// unique ID, property, phase and orientation (-1 at phase level); and no
/// more sets.
inline void expectUltraformSheet(const Run& run, const UltraformSheet& s) {
  SCOPED_TRACE(s.uid);
  const long uid = s.uid;
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    speedNote = str(UserLabels::getCrossHeadSpeedNote(50)),
                    solid = str(PhaseOrientationNames::SOLID_PHASE),
                    singles = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                    curves = str(ReferencesBASF::BASF_ULTRAFORM_POM_AT_PRODUCT_RANGE_PDF);
  const std::string atYield = str(ConstantsForPlasticsData::AT_YIELD),
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  const std::string breakHead =
      s.minimumAtBreak ? atBreak + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) : atBreak;
  const struct {
    int p, o;
    std::string phase, orientation, note;
    double value;
  } values[] = {
      {P::SURFACE_ELECTRICAL_RESISTIVITY, -1, solid, "", "IEC(60093)IEC", s.surface},
      {P::ELASTIC_MODULUS, -1, "ISO 527", "", "ISO(527)ISO", s.e},
      {P::YIELD_STRENGTH, 0, "ISO 527", speed, "ISO(527)ISO, " + speedNote, s.ys},
      {P::PERCENT_ELONGATION, 1, "ISO 527, " + speed, atYield, atYield + ", ISO(527)ISO, " + speedNote, s.atYield},
      {P::PERCENT_ELONGATION, 0, "ISO 527, " + speed, atBreak, breakHead + ", ISO(527)ISO, " + speedNote, s.atBreak},
      {P::DENSITY, -1, solid, "", "", s.rho},
      {P::ELECTRICAL_RESISTIVITY, -1, solid, "", "", s.volume},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.p << " " << v.o);
    const BlockOfData& d = run.at(uid, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(v.phase, run.phaseLabel(uid, v.p, 0));
    if (v.o >= 0) {
      EXPECT_EQ(v.orientation, run.orientationLabel(uid, v.p, 0, v.o));
    }
    EXPECT_EQ(v.note, str(d.note));
    EXPECT_EQ(singles, str(d.getReference()));
    EXPECT_NEAR(v.value, run.value(uid, v.p, 0, v.o, 293.15), 1e-9 * v.value);
  }
  PolymerGradesTest::expectResistivityPairOf(run, uid, s.volume, -1);
  EXPECT_EQ(solid, run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  const struct {
    int p, fit;
    double at0, at1;
  } dielectric[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 7, s.dk0, s.dk1},
                    {P::DISSIPATION_FACTOR, s.dfInLnF ? 7 : 3, s.df0, s.df1}};
  const std::string given = s.from == 100 ? "100 Hz and 1 MHz" : "500 Hz and 1 MHz";
  const std::string curveNote =
      "probably dry as molded (DAM), " + str(UserLabels::limitedData(given.c_str())) + ", IEC(60250)IEC";
  for (const auto& c : dielectric) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run.at(uid, c.p, 0, 0);
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, c.p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, c.p, 0, 0));
    EXPECT_EQ(curveNote, str(d.note));
    EXPECT_EQ(curves, str(d.getReference()));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(c.fit, (int)d.getEquationType());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(s.from, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_NEAR(c.at0, run.value(uid, c.p, 0, 0, s.from), 5e-6 * c.at0);
    EXPECT_NEAR(c.at1, run.value(uid, c.p, 0, 0, 1e6), 5e-6 * c.at1);
  }
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r),
              str(d.getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ(10, sets);
}

/// Expects the separator at position `i` of the run: no unique ID, the
/// break name, tagged "C" and nothing else.
inline void expectUltraformSeparator(const Run& run, int i) {
  SCOPED_TRACE(i);
  const Material& m = run.record(i);
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0, (int)m.getGenericPolymerType());
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// Expects every dielectric curve of the Ultraform classes to run as POM's
/// do over frequency: the permittivity level or falling and the dissipation
/// factor rising, both positive, but for the `exempted` curves; returns
/// the number of curves sampled.
inline int expectUltraformDielectricTrends(const std::vector<PolymerGradesTest::TrendExemption>& exempted) {
  return PolymerGradesTest::expectCurveTrends(
      ultraformFamily(),
      {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, true, true}, {P::DISSIPATION_FACTOR, false, true}}, exempted);
}

}  // namespace P86Line
}  // namespace AcetalsTest

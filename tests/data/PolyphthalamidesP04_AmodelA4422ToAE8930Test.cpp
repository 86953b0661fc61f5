// Amodel A-4422 LS, A-6135 HN, a separator, AE-1133 and AE-8930
// (zDefinePolyphthalamidesP04): their records and counts, the data sheets'
// release against the guide's, the elastic constants from E and v, the
// expansion by flow direction with its density (the shifted-range notes of
// A-4422 LS, the two-segment lines of AE-1133 without a coefficient), the
// resistivity pair, and the dielectric lines with their test temperature
// converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long A4422 = 15060, A6135 = 3024, AE1133 = 15061, AE8930 = 15062;

const Polyphthalamides& run() { return classRun(4, 5); }

const Record RECORDS[] = {{A4422, "Amodel A-4422 LS", 0, 597.15, 22, 10, 5},
                          {A6135, "Amodel A-6135 HN", 361.1, 583.15, 35, 15, 13},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {AE1133, "Amodel AE-1133", 0, 586.15, 33, 14, 11},
                          {AE8930, "Amodel AE-8930", 408.15, 598.15, 30, 11, 5}};

TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, AppendsFiveRecordsWithTheSeparatorBeforeTheAEGrades) {
  expectRecords(run(), RECORDS);
  const Material& separator = run().record(2);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getOtherNames()));
  EXPECT_EQ("", str(run().byId(A4422).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(A6135).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "3.2")) + ", "));
  EXPECT_EQ(str(UserLabels::DF_single_value("60 Hz", "0.007")), str(run().byId(AE8930).getMaterialNote()));
}

// The AE grades' data sheet is release 952 throughout; A-4422 LS is too
// but for its tensile strength and elongation; A-6135 HN, from the guides,
// keeps the default history.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, DataSheetReleaseAgainstTheGuides) {
  PolyarylamidesTest::expectVersionsOf(
      run(), 0, [](int p) { return p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION ? "948" : "952"; });
  PolyarylamidesTest::expectVersions(run(), 1, [](int) { return false; });
  for (int i : {3, 4}) PolyarylamidesTest::expectVersionsOf(run(), i, [](int) { return "952"; });
}

// A-6135 HN: G and K from E = 11.5 GPa, the guide's ISO 527 modulus at
// 296 K to one decimal; AE-1133: from its own sheet's E and v in the phase
// "ASTM method", the note the bare estimate.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, ShearAndBulkModuliFromEAndV) {
  const struct {
    long uid;
    double e;
  } rows[] = {{A6135, std::round(10 * run().value(A6135, P::ELASTIC_MODULUS, 1, 0, 296)) / 10},
              {AE1133, run().value(AE1133, P::ELASTIC_MODULUS, 0, -1, 293.15)}};
  for (const auto& r : rows) {
    expectModuliFromE(run(), r.uid, r.e);
    EXPECT_EQ(str(run().at(r.uid, P::SHEAR_MODULUS, 0).note), str(run().at(r.uid, P::BULK_MODULUS, 0).note));
  }
  EXPECT_NEAR(11.5, rows[0].e, 1e-12);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(AE1133, P::SHEAR_MODULUS, 0).note));
  EXPECT_EQ("ASTM method", run().phaseLabel(AE1133, P::POISSONS_RATIO, 0));
}

// Along, across and weighted over the flow with the density carried along
// the weighted dL/L: A-4422 LS and A-6135 HN from 273 to 473.16 K, AE-8930
// from 233 to 383.16 K, whose sheet's mean coefficient along the flow
// agrees with its dL/L / (T - 293) to 1e-7 1/K only.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, ExpansionByFlowDirectionAndItsDensity) {
  EXPECT_NEAR(1.4504, expectFlowExpansion(run(), A4422, {1e-10, 1e-13, 1e-6, 3e-5}), 1e-4);
  EXPECT_NEAR(1.48, expectFlowExpansion(run(), A6135, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
  PolyarylamidesTest::expectExpansionRelations(run(), AE8930, 0, 233, 383.16, 1e-7);
  for (int o = 1; o < 3; ++o) PolyarylamidesTest::expectExpansionRelations(run(), AE8930, o, 233, 383.16, 1e-10);
  EXPECT_NEAR(1.44, expectGuideExpansion(run(), AE8930, 233, 383.16, {1e-10, 1e-13, 1e-6, 3e-5}), 3e-5);
  for (long uid : {A4422, AE1133, AE8930})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::DENSITY, 0)) << uid;
}

// AE-1133 has dL/L and the mean coefficient only, in two segments split at
// 373 K but for the mean coefficient along the flow: each dL/L its mean
// coefficient times (T - 293), the weighted sets (parallel + 2 transverse)
// / 3, and the density 1.46 g/cm3 at 293 K carried along the weighted
// dL/L, both segments of every line meeting at 373 K.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, AE1133ExpansionWithoutCoefficient) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(nullptr, run().find(AE1133, P::CTE, 0, o));
    EXPECT_EQ(2, run().at(AE1133, P::DL_L, 0, o).getNumOfEqu());
    EXPECT_EQ(o == 0 ? 1 : 2, run().at(AE1133, P::MTE, 0, o).getNumOfEqu());
    EXPECT_EQ("ASTM E831", run().phaseLabel(AE1133, P::DL_L, 0));
  }
  auto at = [](int p, int o, double t) { return run().value(AE1133, p, 0, o, t); };
  const double rho = run().value(AE1133, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.46, rho, 3e-5);
  for (int k = 0; k <= 40; ++k) {
    const double t = 273 + 200.16 * k / 40;
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(at(P::MTE, o, t) * (t - 293), at(P::DL_L, o, t), 1e-10);
    EXPECT_NEAR((at(P::DL_L, 0, t) + 2 * at(P::DL_L, 1, t)) / 3, at(P::DL_L, 2, t), 1e-10);
    EXPECT_NEAR((at(P::MTE, 0, t) + 2 * at(P::MTE, 1, t)) / 3, at(P::MTE, 2, t), 1e-13);
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, 2, t), 3), run().value(AE1133, P::DENSITY, 0, -1, t), 3e-5);
  }
}

// A-4422 LS's expansion and density notes carry the data sheet's shifted
// temperature ranges, one text from one place: the density's note is that
// text and the estimate.  In the weighted dL/L the averaging precedes it;
// in the weighted coefficients it follows.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, A4422NotesCarryTheShiftedRanges) {
  const std::string density = str(run().at(A4422, P::DENSITY, 0).note),
                    tail = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L);
  ASSERT_EQ(density.size() - tail.size(), density.rfind(tail));
  const std::string shift = density.substr(0, density.size() - tail.size()),
                    degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  EXPECT_NE(shift.find(degree), shift.rfind(degree));
  const std::string weighted = str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const std::string note = str(run().at(A4422, p, 0, o).note);
      EXPECT_NE(std::string::npos, note.find(shift));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(A4422, p, 0));
      if (o == 2) {
        EXPECT_EQ(p == P::DL_L, note.find(weighted) < note.find(shift));
      }
    }
}

// AE-1133 stores its one volume resistivity alike as conductivity.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, ResistivityOfAE1133StoredAlikeAsConductivity) {
  expectResistivityPair(run(), AE1133, 1e14);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(AE1133, P::ELECTRICAL_CONDUCTIVITY, 0));
  for (long uid : {A4422, A6135, AE8930}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// AE-1133's ISO curves at phase level beside the ASTM values, their
// segments as the sheet splits them; AE-8930's elongation sits under the
// ASTM label with the ISO note of its tensile strength.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, PhasesAndSegmentsOfTheAEGrades) {
  const struct {
    int p, segments;
  } rows[] = {
      {P::ELASTIC_MODULUS, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 2}, {P::FLEXURAL_MODULUS, 3}, {P::FLEXURAL_STRENGTH, 2}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(AE1133, r.p, 1);
    EXPECT_EQ(r.segments, d.getNumOfEqu()) << r.p;
    EXPECT_EQ(448.16, d.getTemperature(d.getNumOfEqu())) << r.p;
    EXPECT_NE(nullptr, run().find(AE1133, r.p, 0)) << r.p;
  }
  EXPECT_EQ(3, run().at(AE1133, P::PERCENT_ELONGATION, 1, 0).getNumOfEqu());
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(AE8930, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(run().phaseLabel(AE1133, P::PERCENT_ELONGATION, 0), run().phaseLabel(AE8930, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(
      str(run().at(AE8930, P::ULTIMATE_TENSILE_STRENGTH, 0).note) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
      str(run().at(AE8930, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NE(nullptr, run().find(AE1133, P::COMPRESSIVE_STRENGTH, 0));
}

// The dielectric lines at 23 C converted at load against ln(frequency):
// AE-1133's permittivity and dissipation factor to 1 MHz, AE-8930's
// permittivity alone, constant from 1 kHz, in the phase of its standard.
TEST(PolyphthalamidesP04_AmodelA4422ToAE8930, DielectricLines) {
  for (long uid : {AE1133, AE8930})
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData* d = run().find(uid, p, 0, 0);
      if (uid == AE8930 && p == P::DISSIPATION_FACTOR) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d) << uid << " " << p;
      EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
      EXPECT_EQ(60.0, d->getTemperature(0));
      EXPECT_EQ(1e6, d->getTemperature(d->getNumOfEqu()));
    }
  const std::string standard = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_D150_IEC_60250),
                    note = str(run().at(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note);
  EXPECT_EQ(standard, run().phaseLabel(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
  EXPECT_EQ(note.size() - standard.size(), note.rfind(standard));
  const double k1 = run().value(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 2000);
  EXPECT_EQ(k1, run().value(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6));
  EXPECT_NEAR(k1, run().value(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1000), 1e-6);
  EXPECT_GT(run().value(AE8930, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 60), k1);
  EXPECT_EQ(str(run().at(AE1133, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note),
            str(run().at(AE1133, P::DISSIPATION_FACTOR, 0, 0).note));
}

}  // namespace

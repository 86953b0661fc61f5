// The Talcoprene and Tecnoprene grades of zDefinePolypropylenesP23: the
// records behind their two separators with their notes, sources and
// versions, the values at 5 and 50 mm/min, the tensile curves against
// temperature, the expansion by flow direction with the density along it,
// the A60K6's resistivity pair and dielectric curves, and the tensile
// stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP23_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace pp23;

constexpr long T1020 = 13071, T1522 = 13072, K2 = 14685, K4 = 13073, K6 = 14686, VK8 = 14687, A60K4 = 13074,
               A60K6 = 13075;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(23, 10); }

// The Tecnoprene 3K grades take their unique IDs out of order.
// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                 0, 0, 0,  0,  0},
    {T1020, "Talcoprene 1020CMV0",   0, 0, 20, 5,  4},
    {T1522, "Talcoprene 1522SMT Y1", 0, 0, 20, 11, 6},
    {-1,    "-----",                 0, 0, 0,  0,  0},
    {K2,    "Tecnoprene 3K2",        0, 0, 10, 1,  7},
    {K4,    "Tecnoprene 3K4ELU1",    0, 0, 20, 1,  7},
    {K6,    "Tecnoprene 3K6",        0, 0, 30, 2,  8},
    {VK8,   "Tecnoprene 3VK8",       0, 0, 40, 2,  7},
    {A60K4, "Tecnoprene A60K4",      0, 0, 20, 16, 4},
    {A60K6, "Tecnoprene A60K6",      0, 0, 30, 7,  7},
};
// clang-format on

TEST(PolypropylenesP23_TalcopreneAndTecnoprene, AppendsEightGradesBehindTwoSeparators) {
  expectLineRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    const std::string composition = str(run().byId(r.uid).getComposition());
    EXPECT_EQ(0u, composition.find(std::to_string((int)r.filler) + "% ")) << composition;
    EXPECT_NE(std::string::npos, composition.find(r.uid == T1020 || r.uid == T1522 ? "talc" : "glass fiber"))
        << composition;
  }
}

// The Talcoprene notes open with their UL 94 rating, the A60 grades' end
// in their dielectric constant, the 3K6's is that alone; the 3K2, 3K4ELU1
// and 3VK8 have none.
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, MaterialNotes) {
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  EXPECT_EQ(0u, note(T1020).find(str(UserLabels::getULFlammability("V-0", "1.6-3.2")) + ", ")) << note(T1020);
  EXPECT_EQ(0u, note(T1522).find(str(UserLabels::getULFlammability("HB", "1.6-3.2")) + ", ")) << note(T1522);
  EXPECT_EQ(str(UserLabels::DC_single_value_no_Hz("2.5")), note(K6));
  for (const auto& dk : {std::make_pair(A60K4, "2.4"), std::make_pair(A60K6, "2.6")}) {
    const std::string tail = ", " + str(UserLabels::DC_single_value_no_Hz(dk.second));
    EXPECT_EQ(note(dk.first).size() - tail.size(), note(dk.first).rfind(tail)) << note(dk.first);
  }
  for (long uid : {K2, K4, VK8}) EXPECT_EQ("", note(uid)) << uid;
}

// Every set cites the Celanese sheet at phase 0; only the three surface
// resistivities carry "992".
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, SourcesAndVersions) {
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    EXPECT_EQ(r.curves + r.singles, expectCelaneseSets(run(), r.uid, r.uid == K6 || r.uid == A60K4 || r.uid == A60K6));
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int o, const BlockOfData&) {
      EXPECT_EQ(0, q) << r.uid << ": " << p << "|" << o;
    });
  }
}

// Moduli and flexural values at phase level to ISO 527 and 178; the
// density a value but where it is the line along the expansion (the
// 1522SMT Y1 and the A60K4); the yield strength and elongations of the
// 1522SMT Y1 and the 3K grades at 50 mm/min.  The 3K6's elongation at
// yield (3.2 %) lies above that at break (2.7 %): the sheet's own.
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, SingleValues) {
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    SCOPED_TRACE(r.uid);
    for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      const BlockOfData& d = run().at(r.uid, p, 0);
      EXPECT_TRUE(d.isSinglePointData()) << p;
      EXPECT_EQ(p == P::ELASTIC_MODULUS ? "ISO 527" : "ISO 178", run().phaseLabel(r.uid, p, 0)) << p;
      EXPECT_EQ(p == P::ELASTIC_MODULUS ? "ISO(527)ISO" : "ISO(178)ISO", str(d.note)) << p;
    }
    const BlockOfData& rho = run().at(r.uid, P::DENSITY, 0);
    EXPECT_EQ(r.uid != T1522 && r.uid != A60K4, rho.isSinglePointData());
    if (rho.isSinglePointData()) {
      EXPECT_EQ("ISO(1183)ISO", str(rho.note));
    }
  }
  const At50 at50[] = {
      {T1522, 30, 13, 4}, {K2, 44, 5, 3.75}, {K4, 45, 7, 5.5}, {K6, 76, 2.7, 3.2}, {VK8, 80, 4.5, 3.5}};
  for (const At50& v : at50) expectValuesAt50(run(), v);
  EXPECT_EQ(3.5, run().value(T1020, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(1.3, run().value(T1020, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(1.22, run().value(VK8, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(130.0, run().value(A60K6, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  for (long uid : {T1020, A60K4, A60K6}) EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
}

// Tensile strength and elongation at break against temperature at 5
// mm/min; the elongations' segments meet at their inner breakpoint.  The
// A60K6's line gives 86.67 MPa at 23 C, its 23 C stress-strain curve ends
// at 86.89 MPa.
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, TensileCurves) {
  expectTensileCurve(run(), T1020, UTS, 233, 358.16, "", 25.6);
  expectTensileCurve(run(), T1020, EL, 233, 358.16, "", 3.0);
  expectTensileCurve(run(), A60K4, UTS, 233, 403.16, "", 75.0);
  expectTensileCurve(run(), A60K4, EL, 233, 403.16, "", 3.14);
  expectTensileCurve(run(), A60K6, UTS, 233, 403.16, "", 86.7);
  expectTensileCurve(run(), A60K6, EL, 233, 403.16, "", 3.1);
  for (const auto& inner : {std::make_pair(A60K4, 368.0), std::make_pair(A60K6, 296.0)}) {
    const BlockOfData& d = run().at(inner.first, EL, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu()) << inner.first;
    EXPECT_EQ(inner.second, d.getTemperature(1)) << inner.first;
    const double left = DataTest::polynomialValue(d.getEquation(0), inner.second);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), inner.second), 1e-5 * left) << inner.first;
  }
  EXPECT_NEAR(86.67, run().value(A60K6, UTS, 0, 0, 296.15), 0.005);
  EXPECT_NEAR(86.89, run().value(A60K6, SS, 0, 1, 0.0311), 0.005);
  EXPECT_EQ(nullptr, run().find(T1522, UTS, 0, 0));
}

// Along and across the flow and the weighted average (a0 + 2 a1) / 3 of
// 1.1e-4 1/K for both grades, from 243 to 353.16 K; the density lines
// along the average give 1.0601 and 1.0401 g/cm3 at 293 K and lie within
// 5e-4 of rho / (1 + dL/L)^3 at the ends (the sheets' lines, 4.4e-4 and
// 3.5e-4 low at 243 K).
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, ExpansionByFlowDirection) {
  const double lo = ReferencesCelanese::TECNOPRENE_PP_MIN_T, hi = ReferencesCelanese::TECNOPRENE_PP_MAX_T;
  expectFlowExpansion(run(), T1522, 9e-5, 1.2e-4, lo, hi, 1.06007, 1.0600725, 5e-4);
  expectFlowExpansion(run(), A60K4, 3e-5, 1.5e-4, lo, hi, 1.04007, 1.0400711, 5e-4);
  for (long uid : {T1522, A60K4}) {
    EXPECT_NEAR(1.1e-4, run().value(uid, P::MTE, 0, 2, 300), 1e-12) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(uid, P::MTE, 0, 2).note));
  }
  for (long uid : {T1020, K2, A60K6}) EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
}

// The A60K6's volume resistivity is stored twice at orientation 0 of the
// solid phase, one number and one source, the conductivity reading 1e-13
// S/m; each note is built for its own property (a maximum, a minimum).
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, ResistivityPairOfTheA60K6) {
  const int RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY;
  for (int p : {RES, CON}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(A60K6, p, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(A60K6, p, 0));
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(A60K6, p, 0, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(d.note));
    EXPECT_EQ(nullptr, run().find(A60K6, p, 0, 1));
    EXPECT_EQ(nullptr, run().find(A60K6, p, 0));
  }
  const BlockOfData &r = run().at(A60K6, RES, 0, 0), &c = run().at(A60K6, CON, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  EXPECT_EQ(0u, str(r.note).find("maximum value"));
  EXPECT_EQ(0u, str(c.note).find("minimum value"));
  EXPECT_NEAR(1e13, run().value(A60K6, RES, 0, 0, 293.15), 1e-6 * 1e13);
  EXPECT_NEAR(1e-13, run().value(A60K6, CON, 0, 0, 293.15), 1e-19);
  EXPECT_EQ(nullptr, run().find(A60K4, RES, 0, 0));
}

// The A60K6's permittivity and dissipation factor in ln f at 23 C through
// the sheet's values at 1.9, 5 and 10 GHz, the permittivity's segments
// meeting at 5 GHz.  The sheet's second permittivity segment fell to 1.68
// at 10 GHz, below unfilled PP; the line to 2.68 in its place stays
// within the sheet's 2.68 to 2.78 over the whole range.
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, DielectricCurvesOfTheA60K6) {
  const struct {
    int p;
    double x[3], at[3], digits;
  } curves[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, {1.9e9, 5e9, 1e10}, {2.68, 2.78, 2.68}, 5e-5},
                {P::DISSIPATION_FACTOR, {1.9e9, 1e10, 0}, {0.0021, 0.0025, 0}, 5e-7}};
  const std::string note = str(UserLabels::limitedData("1.9 GHz, 5 GHz, and 10 GHz")) + ", IEC(61189-2-721)IEC";
  for (const auto& c : curves) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run().at(A60K6, c.p, 0, 0);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ("IEC 61189-2-721", run().phaseLabel(A60K6, c.p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(A60K6, c.p, 0, 0));
    EXPECT_EQ(note, str(d.note));
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature(k));
      EXPECT_NEAR(c.at[k], run().value(A60K6, c.p, 0, 0, c.x[k]), c.digits) << c.x[k];
    }
    EXPECT_EQ(nullptr, run().find(A60K6, c.p, 0, 1));
  }
  const BlockOfData& dk = run().at(A60K6, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  ASSERT_EQ(2, dk.getNumOfEqu());
  EXPECT_NEAR(DataTest::polynomialValue(dk.getEquation(0), std::log(5e9)),
              DataTest::polynomialValue(dk.getEquation(1), std::log(5e9)), 1e-6);
  for (int k = 0; k <= 20; ++k) {
    const double f = 1.9e9 * std::pow(1e10 / 1.9e9, k / 20.0),
                 v = run().value(A60K6, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f);
    EXPECT_GE(v, 2.68 - 1e-6) << f;
    EXPECT_LE(v, 2.78 + 1e-6) << f;
  }
  EXPECT_NEAR(0.0024, run().value(A60K6, P::DISSIPATION_FACTOR, 0, 0, 5e9), 5e-7);
}

// The stress-strain curves by test temperature, at 5 mm/min but for the
// 3K grades' at 50; the 1020CMV0's notes give the speed before the
// standard.  The A60K6's 130 C curve ends on the constant 21.27 MPa from
// 0.17 to 0.195.
TEST(PolypropylenesP23_TalcopreneAndTecnoprene, StressStrainCurves) {
  const double r5 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
               r50 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), T1522, 5, r5, {{23, {0, 0.00186, 0.014, 0.039, 0.134}}});
  expectSheetStressStrain(run(), K2, 50, r50, {{23, {0, 0.0195, 0.05}}});
  expectSheetStressStrain(run(), K4, 50, r50, {{23, {0, 0.004, 0.014, 0.068}}});
  expectSheetStressStrain(run(), K6, 50, r50, {{23, {0, 0.0113, 0.0322}}, {100, {0, 0.008, 0.0364, 0.0955, 0.143}}});
  expectSheetStressStrain(run(), VK8, 50, r50, {{23, {0, 0.0155, 0.0452}}, {100, {0, 0.008, 0.0336, 0.08, 0.166}}});
  expectSheetStressStrain(
      run(), A60K4, 5, r5,
      {{-40, {0, 0.01, 0.0263}}, {23, {0, 0.01, 0.0314}}, {95, {0, 0.0157, 0.076}}, {130, {0, 0.012, 0.0427, 0.185}}});
  expectSheetStressStrain(run(), A60K6, 5, r5,
                          {{-40, {0, 0.01, 0.0232}}, {23, {0, 0.01, 0.0311}}, {130, {0, 0.0068, 0.03, 0.17, 0.195}}});
  for (double x : {0.17, 0.18, 0.195}) EXPECT_NEAR(21.2657903, run().value(A60K6, SS, 0, 2, x), 1e-7) << x;
  const std::string tested = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(T1020, SS, 0));
  const struct {
    int celsius;
    double last;
  } t1020[] = {{-40, 0.00785}, {23, 0.03}, {85, 0.047}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(t1020[o].celsius);
    const BlockOfData& d = run().at(T1020, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(t1020[o].celsius) + "C$$, " + tested,
              run().orientationLabel(T1020, SS, 0, o));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " + tested + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(t1020[o].celsius), d.getRefTemperatureK());
    EXPECT_EQ(r5, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(t1020[o].last, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, run().value(T1020, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
  }
  EXPECT_EQ(nullptr, run().find(T1020, SS, 0, 3));
}

}  // namespace

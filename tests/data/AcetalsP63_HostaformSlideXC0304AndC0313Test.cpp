// The Hostaform SlideX grades of zDefineAcetalsP63, C0304 XAP 2 and C0313
// XAP 2 behind a separator: records and counts, sources and versions,
// values to ISO (C0313's yield over temperature), the expansion alike in
// every direction, stress-strain curves meeting the tensile values, and
// the tensile creep at 23 C: creep moduli, isochronous curves in plastic
// strain and creep strengths that agree with one another.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long C0304 = 13598, C0313 = 13599;
constexpr int EL = P::PERCENT_ELONGATION, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(63, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                        0, 0,      0, 0,  0},
    {C0304, "Hostaform SlideX C0304 XAP 2", 0, 439.15, 0, 28, 6},
    {C0313, "Hostaform SlideX C0313 XAP 2", 0, 443.15, 0, 33, 3},
};
// clang-format on

// The durations of the isochronous curves with the strains the data sheet
// gives for 10 and 20 MPa.
std::vector<Hostaform::PlasticDuration> durations(const double (&strains)[10][2]) {
  const char* shown[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1,000", "3,000"};
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000};
  std::vector<Hostaform::PlasticDuration> d;
  for (int k = 0; k < 10; ++k) d.push_back({shown[k], hours[k], strains[k][0], strains[k][1]});
  return d;
}

const double C0304_STRAINS[10][2] = {{0.00418, 0.00875}, {0.00445, 0.00945}, {0.00481, 0.0105}, {0.00516, 0.0117},
                                     {0.00557, 0.0134},  {0.00602, 0.0152},  {0.00665, 0.0171}, {0.00734, 0.0191},
                                     {0.00815, 0.0214},  {0.0088, 0.0236}};
const double C0313_STRAINS[10][2] = {{0.00412, 0.00821}, {0.00433, 0.0089}, {0.00462, 0.00983}, {0.00495, 0.0109},
                                     {0.0054, 0.0124},   {0.0059, 0.0141},  {0.00656, 0.0163},  {0.00729, 0.0186},
                                     {0.00818, 0.0213},  {0.00893, 0.0242}};

TEST(AcetalsP63_HostaformSlideXC0304AndC0313, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {C0304, C0313}) {
    EXPECT_EQ("POM polyoxymethylene acetal copolymer", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  int sets = 0;
  DataTest::forEachDataSet(run().record(0), [&](int, int, int, const BlockOfData&) { ++sets; });
  EXPECT_EQ(0, sets);
}

TEST(AcetalsP63_HostaformSlideXC0304AndC0313, SourcesAndVersions) { expectHostaformSources(run()); }

// Values to ISO: C0304's all single, C0313's yield strength and elongation
// at yield over -30 to 90 C; the expansion alike in every direction with
// the density along it.
TEST(AcetalsP63_HostaformSlideXC0304AndC0313, ValuesAndExpansion) {
  EXPECT_EQ(2.6, run().value(C0304, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(56.0, run().value(C0304, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(45.0, run().value(C0304, EL, 0, 0, 293.15));
  EXPECT_EQ(8.0, run().value(C0304, EL, 0, 1, 293.15));
  EXPECT_EQ(2.35, run().value(C0304, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(77.0, run().value(C0304, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ("ISO 178", run().phaseLabel(C0304, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("ISO(178)ISO", str(run().at(C0304, P::FLEXURAL_STRENGTH, 0).note));
  EXPECT_EQ(2.7, run().value(C0313, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(40.0, run().value(C0313, EL, 0, 0, 293.15));
  EXPECT_EQ(2.55, run().value(C0313, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(C0313, P::FLEXURAL_STRENGTH, 0));
  for (long uid : {C0304, C0313}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  for (int o : {0, 1}) {
    const BlockOfData& d = run().at(C0313, o == 0 ? (int)P::YIELD_STRENGTH : EL, 0, o);
    EXPECT_FALSE(d.isSinglePointData()) << o;
    EXPECT_EQ(243.0, d.getTemperature(0)) << o;
    EXPECT_EQ(363.16, d.getTemperature(1)) << o;
  }
  EXPECT_TRUE(run().at(C0304, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  expectFlowExpansion(run(), C0304, 1.4e-4, 1.4e-4, 1.40015);
  expectFlowExpansion(run(), C0313, 1.3e-4, 1.3e-4, 1.40014);
}

// C0304's curve at 23 C and C0313's from -30 to 90 C (converted from true
// stress and strain but at 23 C), peaking at the grade's yield strength
// and, on their flat tops, near its elongation at yield at the test
// temperature.
TEST(AcetalsP63_HostaformSlideXC0304AndC0313, StressStrainCurves) {
  expectTensileCurves(run(), C0304, {{23, {0, 0.0293, 0.0873, 0.404}, End::BREAK, NAN}});
  const std::vector<TensileCurve> curves = {{-30, {0, 0.0183, 0.064, 0.18}, End::BREAK, NAN},
                                            {23, {0, 0.0183, 0.087, 0.39}, End::BREAK, NAN},
                                            {60, {0, 0.01, 0.0433, 0.163, 0.773}, End::BREAK, 33.8762},
                                            {90, {0, 0.029, 0.115, 2.27}, End::BREAK, NAN}};
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // Each curve checked alone: the 23 C one is not converted.
    const std::string note = str(run().at(C0313, P::ENG_STRESS_ENG_STRAIN, 0, (int)i).note);
    EXPECT_EQ(i != 1, note.size() > converted.size() && note.substr(note.size() - converted.size()) == converted) << i;
  }
  expectSheetStressStrain(run(), C0313, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-30, curves[0].x}, {23, curves[1].x}, {60, curves[2].x}, {90, curves[3].x}});
  EXPECT_NEAR(33.8762, run().value(C0313, P::ENG_STRESS_ENG_STRAIN, 0, 2, 0.773), 1e-3);
  EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), C0304, 1, {0.03, 0.8, -1}));
  EXPECT_EQ(4, expectCurvesMeetTensileValues(run(), C0313, 1, {0.01, 1.5, -1}));
}

// The tensile creep at 23 C: creep moduli at 10, 15 and 20 MPa from 0.05
// to 3,700 or 3,600 h falling with time and stress, isochronous curves in
// plastic strain from 0.1 to 3,000 h through 10 MPa at their inner
// breakpoints and 20 MPa at their ends.
TEST(AcetalsP63_HostaformSlideXC0304AndC0313, CreepModuliAndIsochronousCurves) {
  Hostaform::expectPlasticCreep(run(), C0304, 23, {10, 15, 20}, 0.05, 3700, durations(C0304_STRAINS));
  Hostaform::expectPlasticCreep(run(), C0313, 23, {10, 15, 20}, 0.05, 3600, durations(C0313_STRAINS));
  EXPECT_EQ(10.0, run().at(C0304, CM, 0, 2).getTemperature(1));
  EXPECT_EQ(3.5, run().at(C0313, CM, 0, 2).getTemperature(1));
  EXPECT_EQ("1,000 h", run().orientationLabel(C0313, IC, 0, 8));
  EXPECT_EQ(1000.0, run().at(C0313, IC, 0, 8).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The creep modulus at 10 and 20 MPa is the stress over the strain of the
// isochronous curves: for C0313, whose moduli are supplied from them,
// within 0.6 % from 0.3 h on and 3 % at 0.1 h; for C0304, whose sheet
// gives both, within 7 %.  Each creep strength to p % plastic strain is
// the stress of the isochronous curves at p % (within 0.7 % where
// supplied, 3 % for C0313's quadratic at 0.5 %, whose points bend where
// the curves' inner breakpoints pass 0.5 %, and 6 % for the sheet's own
// lines), falling with time and rising with the strain.
TEST(AcetalsP63_HostaformSlideXC0304AndC0313, CreepDataAgree) {
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000};
  const struct {
    long uid;
    const double (*strains)[2];
    double moduli, shortModuli;
    double firsts[4], tolerances[4];
  } grades[] = {{C0304, C0304_STRAINS, 0.07, 0.07, {0.1, 1, 30, 1000}, {0.06, 0.007, 0.007, 0.06}},
                {C0313, C0313_STRAINS, 0.006, 0.03, {0.1, 3, 100, 1000}, {0.03, 0.007, 0.007, 0.06}}};
  const double pcts[] = {0.5, 1, 1.5, 2};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int k = 0; k < 10; ++k) {
      const double tol = hours[k] < 0.2 ? g.shortModuli : g.moduli;
      for (int s = 0; s < 2; ++s) {
        const double want = (s == 0 ? 10.0 : 20.0) / 1000 / g.strains[k][s];
        EXPECT_NEAR(want, run().value(g.uid, CM, 0, 2 * s, hours[k]), tol * want) << hours[k] << " h";
      }
    }
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(pcts[q]);
      const BlockOfData& d = run().at(g.uid, CS, q, 0);
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(g.uid, CS, q, 0));
      EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
      EXPECT_EQ(pcts[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(g.firsts[q], d.getTemperature(0));
      EXPECT_EQ(3000.0, d.getTemperature(1));
      int compared = 0;
      for (int k = 0; k < 10; ++k) {
        if (hours[k] < g.firsts[q]) continue;
        const double want = run().value(g.uid, IC, 0, k, pcts[q] / 100);
        EXPECT_NEAR(want, run().value(g.uid, CS, q, 0, hours[k]), g.tolerances[q] * want) << hours[k];
        ++compared;
      }
      EXPECT_GE(compared, 2);
      EXPECT_GT(run().value(g.uid, CS, q, 0, g.firsts[q]), run().value(g.uid, CS, q, 0, 3000));
      if (q > 0) {
        EXPECT_GT(run().value(g.uid, CS, q, 0, 3000), run().value(g.uid, CS, q - 1, 0, 3000));
      }
    }
    EXPECT_EQ(nullptr, run().find(g.uid, CS, 4, 0));
  }
}

}  // namespace

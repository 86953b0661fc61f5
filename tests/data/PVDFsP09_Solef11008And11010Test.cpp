// Solef 11008 and 11010 (zDefinePVDFsP09): the two records and their
// counts, the resistivity pairs, Solef 11008's specific heat, melt
// viscosities and dielectric isotherms of grade 0003, and Solef 11010's
// expansion with the density along it and its conductivity taken from
// Solef 1010's.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S11008 = 3186, S11010 = 3185;

const PVDFs& run() { return classRun(9, 2); }

const Record RECORDS[] = {
    {S11008, "Solef 11008", 256.15, 0, 0, 46, 11},
    {S11010, "Solef 11010", 244.15, 433.15, 0, 9, 6},
};

// The degree of a polynomial text: the power of its first term.
int degreeOf(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return 0;
  return x + 1 < text.size() && std::isdigit((unsigned char)text[x + 1]) ? text[x + 1] - '0' : 1;
}

// The IDs run downwards; Solef 11008 gives no melting point; both grades'
// notes name the permittivity and dissipation factor at 1 MHz; the
// dielectric isotherms cite the later edition, every other set the guide;
// only the surface resistivities carry the version "992".
TEST(PVDFsP09_Solef11008And11010, AppendsBothRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {S11008, S11010}) {
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
    EXPECT_NE(std::string::npos,
              str(run().byId(uid).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("1 MHz", "7", "0.2"))));
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool dielectric = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
      EXPECT_EQ(str(dielectric ? ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V27
                               : ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26),
                str(d.getReference()))
          << uid << "|" << p << "|" << q << "|" << r;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << uid << "|" << p;
    });
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "ASTM(D257)ASTM")),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  }
  EXPECT_EQ(0.0, run().byId(S11008).getTmp());
}

// Each grade's one value stored as resistivity and conductivity, the
// conductivity reading its reciprocal; the diffusivity both give is
// k / (4.184 cp rho) of Solef 11008's conductivity, density and specific
// heat at 293 K.
TEST(PVDFsP09_Solef11008And11010, ResistivityPairsAndDiffusivity) {
  for (long uid : {S11008, S11010}) {
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM"))),
                str(run().at(uid, p, 0).note))
          << uid << "|" << p;
    }
    EXPECT_EQ(1e12, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uid;
    EXPECT_NEAR(1e-12, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-24) << uid;
    EXPECT_EQ(8.9873e-4, run().value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293)) << uid;
  }
  const double a =
      run().value(S11008, P::THERMAL_CONDUCTIVITY, 0, -1, 293) /
      (4.184 * run().value(S11008, P::SPECIFIC_HEAT, 0, -1, 293) * run().value(S11008, P::DENSITY, 0, -1, 293));
  EXPECT_NEAR(a, 8.9873e-4, 1e-3 * a);
}

// Solef 11008's specific heat: the solid's to 430 K, the melt's from 439 K,
// leaving a gap; the melts from 220 to 280 C, of degrees 5, 4, 4 and 4,
// thinner at every shear rate the hotter they are.
TEST(PVDFsP09_Solef11008And11010, SpecificHeatAndMelts) {
  const BlockOfData &s = run().at(S11008, P::SPECIFIC_HEAT, 0), &l = run().at(S11008, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(430.0, s.getTemperature(s.getNumOfEqu()));
  EXPECT_EQ(439.0, l.getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(S11008, P::SPECIFIC_HEAT, 1));
  expectViscositiesByTemperature(run(), S11008, 4, 10, 3800);
  const int degrees[] = {5, 4, 4, 4};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(220.0 + 20 * o, celsiusOf(run().orientationLabel(S11008, P::APPARENT_VISCOSITY, 1, o)));
    EXPECT_EQ(degrees[o], degreeOf(str(run().at(S11008, P::APPARENT_VISCOSITY, 1, o).getEquation(0)))) << o;
  }
}

// Grade 0003's isotherms: orientation k at -50 to 10 C, 23 C at 7, then 30
// to 150 C; 21 permittivities and 19 dissipation factors (none at 140 and
// 150 C), each on the segments and of the degrees of its source; only the
// 23 C pair spans 6 Hz to 10 MHz, noted apart; there the curves give the
// note's 7 and 0.2 at 1 MHz.
TEST(PVDFsP09_Solef11008And11010, DielectricIsothermsOfGradeZeroZeroZeroThree) {
  struct Member {
    int segments;
    double inner;  // first inner breakpoint, 0 for none
    int degrees[3];
  };
  const Member dk[] = {{2, 500, {2, 2}}, {2, 500, {3, 2}},  {2, 500, {3, 2}},     {2, 500, {3, 2}}, {2, 500, {3, 2}},
                       {2, 500, {3, 2}}, {2, 500, {3, 2}},  {3, 1896, {6, 4, 4}}, {2, 500, {3, 2}}, {1, 0, {3}},
                       {1, 0, {3}},      {2, 1000, {2, 1}}, {2, 800, {2, 2}},     {2, 500, {2, 2}}, {2, 500, {2, 2}},
                       {2, 500, {2, 2}}, {2, 500, {3, 2}},  {2, 500, {3, 2}},     {2, 500, {3, 2}}, {2, 500, {3, 2}},
                       {2, 500, {2, 3}}};
  const Member df[] = {{2, 500, {4, 2}},  {2, 500, {3, 2}},  {2, 500, {3, 2}},     {2, 500, {3, 2}},  {2, 500, {3, 2}},
                       {2, 1000, {3, 1}}, {2, 1000, {3, 1}}, {3, 7943, {6, 4, 4}}, {2, 1000, {3, 1}}, {2, 1000, {3, 1}},
                       {2, 1000, {3, 1}}, {2, 500, {3, 2}},  {2, 500, {3, 2}},     {2, 500, {3, 2}},  {2, 500, {3, 2}},
                       {2, 1000, {3, 2}}, {2, 1000, {3, 1}}, {2, 1000, {3, 1}},    {2, 1000, {3, 1}}};
  const auto expectMember = [&](int p, int k, const Member& m) {
    SCOPED_TRACE(testing::Message() << p << "|" << k);
    const BlockOfData& d = run().at(S11008, p, 0, k);
    const double c = celsiusOf(run().orientationLabel(S11008, p, 0, k));
    EXPECT_EQ(k < 7 ? -50 + 10 * k : k == 7 ? 23 : 30 + 10 * (k - 8), c);
    EXPECT_EQ(TempConversion::convertCtoK(c), d.getRefTemperatureK());
    EXPECT_EQ("LL(2 mm)LL thick, grade 0003", run().phaseLabel(S11008, p, 0));
    EXPECT_EQ(m.segments, d.getNumOfEqu());
    EXPECT_EQ(k == 7 ? 6.0 : 60.0, d.getTemperature(0));
    EXPECT_EQ(k == 7 ? 1e7 : 1e5, d.getTemperature(d.getNumOfEqu()));
    if (m.inner > 0) {
      EXPECT_EQ(m.inner, d.getTemperature(1));
    }
    for (int s = 0; s < m.segments && s < 3; ++s) EXPECT_EQ(m.degrees[s], degreeOf(str(d.getEquation(s)))) << s;
    const bool limited = str(d.note).find(str(UserLabels::limitedData("60 Hz, 111 Hz, 500 Hz, 1 kHz, and 100 kHz"))) !=
                         std::string::npos;
    EXPECT_EQ(k != 7, limited);
  };
  for (int k = 0; k < 21; ++k) expectMember(P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, k, dk[k]);
  for (int k = 0; k < 19; ++k) expectMember(P::DISSIPATION_FACTOR, k, df[k]);
  EXPECT_EQ(nullptr, run().find(S11008, P::DISSIPATION_FACTOR, 0, 19));
  EXPECT_EQ(nullptr, run().find(S11008, P::DISSIPATION_FACTOR, 0, 20));
  EXPECT_EQ(str(run().at(S11008, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 7).note),
            str(run().at(S11008, P::DISSIPATION_FACTOR, 0, 7).note));
  EXPECT_NEAR(7.0, run().value(S11008, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 7, 1e6), 0.05 * 7);
  EXPECT_NEAR(0.2, run().value(S11008, P::DISSIPATION_FACTOR, 0, 7, 1e6), 0.1 * 0.2);
}

// Solef 11010: dL/L zero at 293 K, the mean coefficient dL/L / (T - 293 K)
// within 1 % and the density 1.78 / (1 + dL/L)^3 within 1e-4 on one set of
// breakpoints; its conductivity Solef 1010's times 0.95 at every
// temperature; tension and compression moduli orientations of one phase.
TEST(PVDFsP09_Solef11008And11010, SolefElevenThousandTenCurves) {
  EXPECT_NEAR(0.0, run().value(S11010, P::DL_L, 0, -1, 293), 1e-9);
  for (double t = 233; t <= 423; t += 5) {
    const double d = run().value(S11010, P::DL_L, 0, -1, t);
    if (std::fabs(t - 293) > 10) {
      EXPECT_NEAR(d / (t - 293), run().value(S11010, P::MTE, 0, -1, t), 0.01 * std::fabs(d / (t - 293))) << t;
    }
    EXPECT_NEAR(1.78 / std::pow(1 + d, 3), run().value(S11010, P::DENSITY, 0, -1, t), 1e-4 * 1.78) << t;
  }
  for (int p : {P::MTE, P::DENSITY}) {
    for (int k = 0; k <= 2; ++k) {
      EXPECT_EQ(run().at(S11010, P::DL_L, 0).getTemperature(k), run().at(S11010, p, 0).getTemperature(k)) << p;
    }
  }
  const PVDFs& p07 = classRun(7, 1);
  for (double t = 293; t <= 443; t += 10) {
    EXPECT_NEAR(0.95 * p07.value(3183, P::THERMAL_CONDUCTIVITY, 0, -1, t),
                run().value(S11010, P::THERMAL_CONDUCTIVITY, 0, -1, t), 1e-9)
        << t;
  }
  EXPECT_EQ("molded plates", run().phaseLabel(S11010, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION) + ", " + str(UserLabels::getCrossHeadSpeedLabel(1)),
            run().orientationLabel(S11010, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION) + ", " + str(UserLabels::getCrossHeadSpeedLabel(1.3)),
            run().orientationLabel(S11010, P::ELASTIC_MODULUS, 0, 1));
}

}  // namespace

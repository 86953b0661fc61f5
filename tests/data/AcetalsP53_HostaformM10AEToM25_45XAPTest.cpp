// Behind a separator, the Hostaform grades M10AE, M15HP, M15HP XAP and
// M25-45 XAP (zDefineAcetalsP53): records and counts, sources and
// versions, values to ISO, resistivities and dielectric lines, the melt
// density or viscosity, tensile curves over temperature, expansion by flow
// direction and stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long M10AE = 13548, M15HP = 13549, M15HP_XAP = 13550, M25_45_XAP = 13551;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(53, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,         "-----",                0, 0,      0, 0,  0},
    {M10AE,      "Hostaform M10AE",      0, 440.15, 0, 10, 7},
    {M15HP,      "Hostaform M15HP",      0, 446.15, 0, 20, 3},
    {M15HP_XAP,  "Hostaform M15HP XAP",  0, 446.15, 0, 20, 3},
    {M25_45_XAP, "Hostaform M25-45 XAP", 0, 439.15, 0, 10, 4},
};
// clang-format on

TEST(AcetalsP53_HostaformM10AEToM25_45XAP, AppendsASeparatorAndFourGrades) {
  expectRecords(run(), RECORDS);
  const char* const notes[][2] = {{"13548", "breakdown strength (AC) = DS(28 kV/mm)DS"},
                                  {"13549", "hardness Rockwell M 84"},
                                  {"13550", "hardness Rockwell M 84"},
                                  {"13551", ""}};
  for (const auto& n : notes) {
    const Material& m = run().byId(std::stol(n[0]));
    EXPECT_EQ(n[1], str(m.getMaterialNote())) << n[0];
    EXPECT_EQ(std::string(m.getUniqueID() == M25_45_XAP ? "UV-stabilized, " : "") + "unfilled, acetal resin, POM",
              str(m.getComposition()))
        << n[0];
  }
}

TEST(AcetalsP53_HostaformM10AEToM25_45XAP, SourcesAndVersions) { expectHostaformSources(run()); }

// The values to ISO at 50 mm/min; the M15HP grades give the yield strength
// and the elongation at yield over -40 to 120 C, M25-45 XAP its elongation
// at yield alone at orientation 0.
TEST(AcetalsP53_HostaformM10AEToM25_45XAP, TensileValues) {
  for (long uid : {M10AE, M15HP, M15HP_XAP}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  expectIso527At50(run(), M25_45_XAP, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), M25_45_XAP, EL, 0, false);
  EXPECT_EQ(nullptr, run().find(M25_45_XAP, EL, 0, 1));
  EXPECT_EQ(nullptr, run().find(M10AE, P::FLEXURAL_MODULUS, 0));
  for (long uid : {M15HP, M15HP_XAP}) {
    for (int p : {(int)P::YIELD_STRENGTH, EL}) {
      const BlockOfData& d = run().at(uid, p, 0, p == EL ? 1 : 0);
      EXPECT_EQ(233.0, d.getTemperature(0)) << uid;
      EXPECT_EQ(393.16, d.getTemperature(1)) << uid;
    }
    const double ys[][2] = {{233, 98.34}, {296.15, 63.81}, {393.16, 21.35}};
    for (const auto& v : ys) {
      EXPECT_NEAR(v[1], run().value(uid, P::YIELD_STRENGTH, 0, 0, v[0]), 0.01) << uid << " " << v[0];
    }
  }
}

// M10AE: the surface and volume resistivities, a constant permittivity
// and the dissipation factor in ln f from 0.002 to 0.005, the melt
// viscosity at 180 to 220 C; the M15HP grades: the melt density over the
// 10 K above their own melting point.
TEST(AcetalsP53_HostaformM10AEToM25_45XAP, ElectricalAndMeltData) {
  EXPECT_EQ(1e14, run().value(M10AE, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), M10AE, 1e12);
  EXPECT_NEAR(1e-12, run().value(M10AE, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(M10AE, p, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(M10AE, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(M10AE, p, 0, 0));
    EXPECT_EQ(str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(4.0, run().value(M10AE, DK, 0, 0, f), 1e-9) << f;
  }
  EXPECT_NEAR(0.002, run().value(M10AE, DF, 0, 0, 100), 1e-8);
  EXPECT_NEAR(0.005, run().value(M10AE, DF, 0, 0, 1e6), 1e-8);
  const int VIS = P::APPARENT_VISCOSITY;
  const int celsius[] = {180, 200, 220};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(M10AE, VIS, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(M10AE, VIS, 1, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(10.0, d.getTemperature(0));
    EXPECT_EQ(600.0, d.getTemperature(1));
    EXPECT_EQ("", str(d.note));
    if (o > 0) {
      EXPECT_LT(run().value(M10AE, VIS, 1, o, 100), run().value(M10AE, VIS, 1, o - 1, 100)) << o;
    }
  }
  EXPECT_NEAR(4113, run().value(M10AE, VIS, 1, 0, 10), 5);
  EXPECT_NEAR(655, run().value(M10AE, VIS, 1, 0, 600), 2);
  EXPECT_EQ(nullptr, run().find(M10AE, P::DENSITY, 1));
  for (long uid : {M15HP, M15HP_XAP}) {
    expectMeltConstant(run(), uid, P::DENSITY, 1.16);
    EXPECT_EQ(446.15, run().at(uid, P::DENSITY, 1).getTemperature(0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, VIS, 1, 0)) << uid;
  }
}

// M10AE expands parallel to the flow alone; M15HP's notes along and across
// the flow say the data sheet's directions were exchanged, M15HP XAP's
// mean coefficients' alone.
TEST(AcetalsP53_HostaformM10AEToM25_45XAP, ExpansionByFlowDirection) {
  expectParallelExpansion(run(), M10AE, 1.3e-4, 1.4104);
  expectFlowExpansion(run(), M15HP, 1.2e-4, 1.3e-4, 1.4104);
  expectFlowExpansion(run(), M15HP_XAP, 1.1e-4, 1.2e-4, 1.4103);
  expectFlowExpansion(run(), M25_45_XAP, 1.1e-4, 1.1e-4, 1.4103);
  expectExchangedRemark(run(), M15HP, true, true);
  expectExchangedRemark(run(), M15HP_XAP, false, true);
  expectExchangedRemark(run(), M25_45_XAP, false, false);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(M10AE, p, 0, 2)) << p;
  }
}

// M10AE to fracture at 23 C, rising to about 66 MPa; the M15HP grades to
// yield from -40 to 120 C, the same curves in both.
TEST(AcetalsP53_HostaformM10AEToM25_45XAP, StressStrainCurves) {
  expectTensileCurves(run(), M10AE, {{23, {0, 0.032, 0.0665, 0.146}, End::BREAK, 64.747}});
  const double m10ae[][2] = {{0.032, 55.816}, {0.0665, 65.611}, {0.0847, 66.04}};
  for (const auto& v : m10ae) {
    EXPECT_NEAR(v[1], run().value(M10AE, SS, 0, 0, v[0]), 2e-3) << v[0];
  }
  for (long uid : {M15HP, M15HP_XAP}) {
    expectTensileCurves(run(), uid,
                        {{-40, {0, 0.0386, 0.0754}, End::YIELD, 98.398},
                         {23, {0, 0.0256, 0.0536, 0.12}, End::YIELD, 62.933},
                         {40, {0, 0.03, 0.065, 0.111}, End::YIELD, NAN},
                         {60, {0, 0.0325, 0.0667, 0.106}, End::YIELD, NAN},
                         {80, {0, 0.0538, 0.103}, End::YIELD, NAN},
                         {100, {0, 0.052, 0.1}, End::YIELD, NAN},
                         {120, {0, 0.0579, 0.106}, End::YIELD, NAN}});
    EXPECT_NEAR(91.454, run().value(uid, SS, 0, 0, 0.0386), 1e-3) << uid;
    EXPECT_NEAR(48.329, run().value(uid, SS, 0, 1, 0.0256), 1e-3) << uid;
    EXPECT_NEAR(60.409, run().value(uid, SS, 0, 1, 0.0536), 1e-3) << uid;
    for (int o = 1; o < 7; ++o) {
      EXPECT_LT(run().value(uid, SS, 0, o, 0.02), run().value(uid, SS, 0, o - 1, 0.02)) << uid << " " << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(M25_45_XAP, SS, 0, 0));
}

}  // namespace

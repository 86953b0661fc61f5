// Zenite 6130LX, 6140L and 6140L BK010 & WT010 (zDefineLCPsP17): records and
// counts, references by source, the moduli from E and v, the resistivity
// pairs, the data sheet's expansion of 6140L, the guide's expansion by
// thickness of 6130LX and of the 6140L colour grades with their own
// departures, 6130LX's dielectric lines, strength, elongation and
// stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace LCPsTest;

constexpr long LX = 2248, Z6140 = 13183, COLOURS = 2249;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN, DLL = P::DL_L;

const LCPs& run() { return classRun(17, 3); }

// clang-format off
const Record RECORDS[] = {
    {LX,      "Zenite 6130LX",              393.15, 608.15, 30, 37, 9},
    {Z6140,   "Zenite 6140L",               393.15, 608.15, 40, 10, 8},
    {COLOURS, "Zenite 6140L BK010 & WT010", 393.15, 608.15, 40, 22, 0},
};
// clang-format on

TEST(LCPsP17_Zenite6130LXAnd6140L, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(Z6140).getOtherNames()), str(run().byId(COLOURS).getOtherNames()));
  EXPECT_EQ(str(run().byId(Z6140).getComposition()), str(run().byId(COLOURS).getComposition()));
  EXPECT_EQ("heat deflection temperature of $$280C$$", str(run().byId(COLOURS).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(LX).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.75-1.5"))));
  EXPECT_EQ(0u, str(run().byId(Z6140).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.4-1.5"))));
  for (long uid : {LX, Z6140, COLOURS}) expectDataSheetVersions(run(), uid);
}

// The guide for the expansion, density and dielectric lines, the data sheet
// for the rest; every one of the colour grades' sets from the guide.
TEST(LCPsP17_Zenite6130LXAnd6140L, ReferencesBySource) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {LX, Z6140, COLOURS}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool fromGuide =
          uid == COLOURS ||
          (uid == LX && (p == DLL || p == P::MTE || p == P::CTE || p == P::DENSITY || p == DK || p == DF));
      EXPECT_EQ(fromGuide ? guideReference() : sheet, str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// G = E / (2 (1 + v)) and K = E / (3 (1 - 2 v)) with E = 15 GPa, v = 0.33.
TEST(LCPsP17_Zenite6130LXAnd6140L, ModuliFromEAndV) {
  const double e = run().value(LX, P::ELASTIC_MODULUS, 0, -1, 293), v = run().value(LX, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_EQ(15.0, e);
  EXPECT_EQ(0.33, v);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(LX, P::SHEAR_MODULUS, 0, -1, 293), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(LX, P::BULK_MODULUS, 0, -1, 293), 1e-7);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(LX, p, 0).note)) << p;
}

// One stored number 1e13 for both properties, the notes from the
// maximum-minimum builder; 6140L's orientation is labelled by ASTM D257.
TEST(LCPsP17_Zenite6130LXAnd6140L, ResistivityPairs) {
  const char* labels[] = {"IEC 62631-3-1", "ASTM D257"};
  const long uids[] = {LX, Z6140};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(uids[i]);
    const BlockOfData &r = run().at(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0),
                      &c = run().at(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(1e13, run().value(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0, 293));
    EXPECT_EQ(labels[i], run().orientationLabel(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
                str(run().at(uids[i], p, 0, 0).note));
    }
    EXPECT_EQ("992", str(run().at(uids[i], P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  }
}

TEST(LCPsP17_Zenite6130LXAnd6140L, DataSheetExpansionOf6140L) {
  expectVectraExpansion(run(), Z6140, 4e-6, 6.4e-5, 1.71, 253, 373.16);
}

// dL/L zero at 293 K, the coefficient its slope and the mean coefficient
// dL/L / (T - 293 K) from t0 to t1.
void expectDirection(long uid, int phase, int o, double t0, double t1, bool mean = true) {
  SCOPED_TRACE(testing::Message() << uid << ", " << phase << "|" << o);
  EXPECT_NEAR(0.0, run().value(uid, DLL, phase, o, 293), 1e-10);
  for (double t = t0; t <= t1; t += 10) {
    const double slope = (run().value(uid, DLL, phase, o, t + 0.01) - run().value(uid, DLL, phase, o, t - 0.01)) / 0.02;
    EXPECT_NEAR(slope, run().value(uid, P::CTE, phase, o, t), 1e-9) << t;
    if (mean && std::fabs(t - 293) > 1) {
      const double m = run().value(uid, DLL, phase, o, t) / (t - 293);
      EXPECT_NEAR(m, run().value(uid, P::MTE, phase, o, t), 1e-5 * std::fabs(m)) << t;
    }
  }
}

// 6130LX: 4 mm specimens keep every relation to 533.16 K, the weighted
// average from the guide itself; the 2 mm parallel curves meet at 433 K,
// their coefficient and the weighted average ending at 433.16 K, the mean
// coefficient's straight second piece up to 7.5 % above dL/L / (T - 293 K).
TEST(LCPsP17_Zenite6130LXAnd6140L, GuideExpansionOf6130LX) {
  expectGuideExpansion(run(), LX, 1, 1.66, 2e-5, guideReference(), {}, 533.16, guideReference());
  for (int o : {0, 1}) expectDirection(LX, 0, o, 233, 430);
  expectDirection(LX, 0, 1, 233, 533.16);
  EXPECT_EQ(433.0, run().at(LX, DLL, 0, 0).getTemperature(1));
  EXPECT_EQ(433.16, run().at(LX, P::CTE, 0, 0).getTemperature(1));
  EXPECT_EQ(1, run().at(LX, P::CTE, 0, 0).getNumOfEqu());
  for (double t = 443; t <= 533.16; t += 10) {
    const double m = run().value(LX, DLL, 0, 0, t) / (t - 293), got = run().value(LX, P::MTE, 0, 0, t);
    EXPECT_GE(got, m * (1 - 1e-3)) << t;
    EXPECT_LE(got, m * 1.076) << t;
  }
  for (double t = 233; t <= 433.16; t += 10) {
    for (int p : {DLL, (int)P::CTE}) {
      const double w = (run().value(LX, p, 0, 0, std::min(t, 433.0)) + 2 * run().value(LX, p, 0, 1, t)) / 3;
      EXPECT_NEAR(w, run().value(LX, p, 0, 2, t), 1e-6 * std::fabs(w) + 1e-10) << p << ", " << t;
    }
    EXPECT_NEAR(1.66 / std::pow(1 + run().value(LX, DLL, 0, 2, t), 3), run().value(LX, P::DENSITY, 0, -1, t), 2e-5)
        << t;
  }
  EXPECT_EQ(433.16, run().at(LX, P::DENSITY, 0).getTemperature(1));
}

// The colour grades: the 2 mm parallel mean coefficient and coefficient are
// 6130LX's texts while their own dL/L lies below 6130LX's; the weighted
// averages are fits of their own, not zero at 293 K, within 1.9e-5 (2 mm)
// and 4.8e-6 (4 mm) of a third of the parallel and two thirds of the
// transverse; the densities from 1.71 (black) and 1.77 g/cm3 (white) along
// them.
TEST(LCPsP17_Zenite6130LXAnd6140L, GuideExpansionOfTheColourGrades) {
  for (int p : {P::MTE, P::CTE}) {
    const BlockOfData &a = run().at(LX, p, 0, 0), &b = run().at(COLOURS, p, 0, 0);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << p;
    for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << p;
  }
  for (double t = 233; t <= 433; t += 20)
    EXPECT_NEAR(run().value(LX, DLL, 0, 0, t) - 1e-6 * (t - 293), run().value(COLOURS, DLL, 0, 0, t), 2e-8) << t;
  EXPECT_NEAR(1.4e-4, run().value(LX, DLL, 0, 0, 500) - run().value(COLOURS, DLL, 0, 0, 500), 2e-6);
  for (int o : {0, 1}) expectDirection(COLOURS, 1, o, 233, 533.16);
  expectDirection(COLOURS, 0, 1, 233, 533.16);
  EXPECT_NEAR(-4.253e-6, run().value(COLOURS, DLL, 0, 2, 293), 1e-9);
  EXPECT_NEAR(1.696e-6, run().value(COLOURS, DLL, 1, 2, 293), 1e-9);
  const double tol[] = {1.9e-5, 4.8e-6}, mteTol[] = {0.011, 0.0014};
  const char* grades[2][2] = {{"BK101", "WT101"}, {"BK010", "WT010"}};
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    for (double t = 233; t <= 533.16; t += 10) {
      const auto third = [&](int p) {
        return (run().value(COLOURS, p, q, 0, t) + 2 * run().value(COLOURS, p, q, 1, t)) / 3;
      };
      EXPECT_NEAR(third(DLL), run().value(COLOURS, DLL, q, 2, t), tol[q]) << t;
      EXPECT_NEAR(third(P::MTE), run().value(COLOURS, P::MTE, q, 2, t), mteTol[q] * third(P::MTE)) << t;
      const double slope =
          (run().value(COLOURS, DLL, q, 2, t + 0.01) - run().value(COLOURS, DLL, q, 2, t - 0.01)) / 0.02;
      EXPECT_NEAR(slope, run().value(COLOURS, P::CTE, q, 2, t), 1e-9) << t;
      const double grow = std::pow(1 + run().value(COLOURS, DLL, q, 2, t), 3);
      EXPECT_NEAR(1.71 / grow, run().value(COLOURS, P::DENSITY, q, 0, t), 2e-5) << t;
      EXPECT_NEAR(1.77 / grow, run().value(COLOURS, P::DENSITY, q, 1, t), 2e-5) << t;
    }
    for (int o : {0, 1}) {
      EXPECT_EQ(grades[q][o], run().orientationLabel(COLOURS, P::DENSITY, q, o));
      EXPECT_EQ(0.0, run().at(COLOURS, P::DENSITY, q, o).getRefTemperatureK());
    }
    EXPECT_EQ(nullptr, run().find(COLOURS, P::DENSITY, q));
  }
  // The 2 mm black density's note names BK010 under the label BK101.
  EXPECT_EQ(0u, str(run().at(COLOURS, P::DENSITY, 0, 0).note).find("LL(2 mm)LL thick BK010, "));
}

// Lines through the guide's values: the permittivity at 23 C 4.5 at 1 GHz
// and 4.6 at 10 and 20 GHz, 4.2 at 1 kHz and 4.0 at 1 MHz, at 100 to 200 C
// from 1 kHz to 1 MHz; the dissipation factor at 23 C 0.006 to 10 GHz and
// 0.007 at 20 GHz, then by temperature.
TEST(LCPsP17_Zenite6130LXAnd6140L, DielectricLines) {
  expectThroughPoints(run(), LX, DK, 0, 0, {{1e9, 4.5}, {1e10, 4.6}, {2e10, 4.6}});
  expectThroughPoints(run(), LX, DK, 0, 1, {{1e3, 4.2}, {1e6, 4.0}});
  expectThroughPoints(run(), LX, DK, 0, 2, {{1e3, 4.6}, {1e6, 4.3}});
  expectThroughPoints(run(), LX, DK, 0, 3, {{1e3, 4.6}, {1e6, 4.4}});
  expectThroughPoints(run(), LX, DK, 0, 4, {{1e3, 4.6}, {1e6, 4.4}});
  expectThroughPoints(run(), LX, DF, 0, 0, {{1e9, 0.006}, {1e10, 0.006}, {2e10, 0.007}});
  expectThroughPoints(run(), LX, DF, 0, 1, {{1e3, 0.017}, {1e6, 0.031}});
  expectThroughPoints(run(), LX, DF, 0, 2, {{1e3, 0.012}, {1e6, 0.036}});
  expectThroughPoints(run(), LX, DF, 0, 3, {{1e3, 0.011}, {1e6, 0.015}});
  expectThroughPoints(run(), LX, DF, 0, 4, {{1e3, 0.017}, {1e6, 0.005}});
  const double celsius[] = {23, 23, 100, 150, 200};
  for (int p : {DK, DF})
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), run().at(LX, p, 0, o).getRefTemperatureK()) << p << ", " << o;
      EXPECT_EQ("LL(2 mm)LL thick, BK010", run().phaseLabel(LX, p, 0));
    }
}

// The strength and elongation from 293 to 453.16 K; each stress-strain
// curve ends where the elongation (within 0.02 %) and the strength (within
// 1 %) at its test temperature put it.
TEST(LCPsP17_Zenite6130LXAnd6140L, StrengthElongationAndStressStrain) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (int p : {UTS, EL}) {
    EXPECT_EQ(293.0, run().at(LX, p, 0, 0).getTemperature(0)) << p;
    EXPECT_EQ(453.16, run().at(LX, p, 0, 0).getTemperature(1)) << p;
  }
  const std::vector<double> celsius = {23, 60, 100, 140, 180};
  expectStressStrainByTemperature(run(), LX, celsius);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(LX, SS, 0, o);
    const double t = TempConversion::convertCtoK(celsius[o]), strain = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(LX, EL, 0, 0, t), 100 * strain, 0.02) << o;
    const double uts = run().value(LX, UTS, 0, 0, t);
    EXPECT_NEAR(uts, valueAt(d, SS, strain), 0.01 * uts) << o;
    if (d.getNumOfEqu() == 2) {
      EXPECT_NEAR(valueAt(d, SS, d.getTemperature(1) - 1e-12), run().value(LX, SS, 0, o, d.getTemperature(1) + 1e-12),
                  1e-4)
          << o;
    }
  }
}

}  // namespace

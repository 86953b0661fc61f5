// The records of zDefinePBTsP28: Celanex DEV 3209 HRHF (15 % glass fibre),
// DS 30 HRLM (30 %), MT2008, the PBT/PC blend PBT 357 FR and, after a
// second separator, the XFR grades 4840, 6842 GF15, GF30 and GF30 HRHP:
// identity and counts, references and versions, the electrical values, the
// tensile notes, the expansion by flow direction with the density from it
// (357 FR's across its glass transition), the elastic constants of GF15,
// the stress-strain curves and the dielectric lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr int YS = P::YIELD_STRENGTH, NU = P::POISSONS_RATIO, G = P::SHEAR_MODULUS, B = P::BULK_MODULUS;

constexpr long C3209 = 13040, C30 = 13041, C2008 = 13042, C357 = 13043, C4840 = 13044, GF15 = 13045, GF30 = 13046,
               HRHP = 13047;
constexpr long GRADES[] = {C3209, C30, C2008, C357, C4840, GF15, GF30, HRHP};

const PBTs& run() { return classRun(28, 10); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                      0,      0,      0,  0,  0},
    {C3209, "Celanex DEV 3209 HRHF",      333.15, 498.15, 15, 10, 5},
    {C30,   "Celanex DS 30 HRLM",         333.15, 498.15, 30, 12, 8},
    {C2008, "Celanex MT2008",             333.15, 498.15, 0,  1,  8},
    {C357,  "Celanex PBT 357 FR",         323.15, 0,      0,  8,  4},
    {-1,    "-----",                      0,      0,      0,  0,  0},
    {C4840, "Celanex XFR 4840",           0,      498.15, 0,  1,  4},
    {GF15,  "Celanex XFR 6842 GF15",      0,      498.15, 15, 1,  10},
    {GF30,  "Celanex XFR 6842 GF30",      0,      498.15, 30, 3,  4},
    {HRHP,  "Celanex XFR 6842 GF30 HRHP", 0,      498.15, 30, 1,  6},
};
// clang-format on

TEST(PBTsP28_CelanexDEV3209HRHF, AppendsEightGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  // The composition is the other names with a comma before the polymer, or
  // "unfilled, " before them; the blend's names both polymers.
  for (long uid : {C3209, C30, GF15, GF30, HRHP}) {
    std::string other = str(run().byId(uid).getOtherNames());
    other.insert(other.find(" PBT"), ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {C2008, C4840}) {
    EXPECT_EQ("unfilled, " + str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ("unfilled, PBT/PC", str(run().byId(C357).getComposition()));
  for (long uid : GRADES) {
    expectReferences(run(), uid, sheet(), sheet(), {});
    expectVersions(run(), uid);
  }
  expectNoSetsOf(run(), C3209, {SR, RES, COND, DK, DF, SS});
}

// The UL 94 ratings open the XFR grades' notes, the 1 MHz dielectric values
// close MT2008's and the two flame-retardant glass grades'; GF30 HRHP has
// no note.
TEST(PBTsP28_CelanexDEV3209HRHF, MaterialNotes) {
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.8")), str(run().byId(C4840).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(HRHP).getMaterialNote()));
  struct Row {
    long uid;
    const char *thickness, *dk, *df;
  };
  for (const Row& r :
       {Row{C2008, nullptr, "3.2", "0.02"}, Row{GF15, "0.4", "3.3", "0.015"}, Row{GF30, "0.4-1.6", "3.6", "0.014"}}) {
    const std::string note = str(run().byId(r.uid).getMaterialNote()),
                      tail = str(UserLabels::DC_DF_single_value("1 MHz", r.dk, r.df));
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << r.uid;
    if (r.thickness) {
      EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0", r.thickness)) + ", ")) << r.uid;
    }
  }
}

// DS 30 HRLM's surface resistivity a minimum naming no standard, its
// resistivity pair at orientation 0 named after IEC 62631-3-1, a maximum
// resistivity and a minimum conductivity; its dielectric lines at 23 C.
TEST(PBTsP28_CelanexDEV3209HRHF, DS30HRLMElectricalValues) {
  expectSurfaceMinimum(run(), C30, 1e15, "");
  expectResistivityValuePair(run(), C30, 1e13, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(RES, "IEC(62631-3-1)IEC")),
            str(run().at(C30, RES, 0, 0).note));
  expectDielectricAt23C(run(), C30, 4.50, 4.10, 0.0022, 0.016);
  EXPECT_EQ(std::string::npos, str(run().at(C30, DF, 0, 0).note).find("0.001"));
  EXPECT_EQ(str(run().at(C30, DK, 0, 0).note), str(run().at(C30, DF, 0, 0).note));
}

// The tensile notes open with the speed; the expansion over the ISO 10350
// range and the density from it.
TEST(PBTsP28_CelanexDEV3209HRHF, TensileNotesAndExpansion) {
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  for (long uid : {C3209, C30}) {
    EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(note5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(uid, EL, 0, 0).note))
        << uid;
  }
  expectIso10350Expansion(run(), {{C3209, 4e-5, 1.2e-4, 1.41}, {C30, 2.5e-5, 1e-4, 1.55}});
}

// MT2008's surface resistivity a minimum naming no standard and its pair a
// maximum resistivity, GF15's surface resistivity a minimum to IEC
// 62631-3-2; GF15's and GF30 HRHP's pairs noted by the standard alone.
TEST(PBTsP28_CelanexDEV3209HRHF, SecondGroupElectricalValues) {
  expectSurfaceMinimum(run(), C2008, 1e15, "");
  expectSurfaceMinimum(run(), GF15, 1e16, "IEC(62631-3-2)IEC");
  expectResistivityValuePair(run(), C2008, 1e13, 0);
  EXPECT_EQ(str(run().at(C30, RES, 0, 0).note), str(run().at(C2008, RES, 0, 0).note));
  expectResistivityValuePair(run(), GF15, 2e14, 0);
  expectResistivityValuePair(run(), HRHP, 1e13, 0);
  for (long uid : {GF15, HRHP}) {
    EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note)) << uid;
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, COND, 0, 0)) << uid;
  }
  for (long uid : {C357, C4840}) expectNoSetsOf(run(), uid, {SR, RES, COND, DK, DF});
  for (long uid : {C2008, C357, C4840, GF15, GF30, HRHP}) expectNoSetsOf(run(), uid, {DK, DF});
}

// GF30's resistivity and conductivity one phase-level ln-rho curve from 293
// to 423.16 K, its surface resistivity another to 423.15 K carrying "992";
// both continuous and falling more than a hundredfold.
TEST(PBTsP28_CelanexDEV3209HRHF, XFR6842GF30ResistivityCurves) {
  const BlockOfData &r = run().at(GF30, RES, 0), &c = run().at(GF30, COND, 0), &sr = run().at(GF30, SR, 0);
  const double resAt[] = {293, 332, 390, 423.16}, srAt[] = {293, 333, 392.2, 423.15};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(resAt[i], r.getTemperature(i));
    EXPECT_EQ(resAt[i], c.getTemperature(i));
    EXPECT_EQ(srAt[i], sr.getTemperature(i));
  }
  for (const BlockOfData* d : {&r, &c, &sr}) {
    EXPECT_EQ(3, d->getNumOfEqu());
    EXPECT_EQ(8, d->getEquationType());
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i))) << i;
  EXPECT_EQ("IEC(62631-3-1)IEC", str(r.note));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(sr.note));
  EXPECT_NEAR(1.0, run().value(GF30, RES, 0, -1, 350) * run().value(GF30, COND, 0, -1, 350), 1e-9);
  for (int i = 1; i < 3; ++i) {
    for (int p : {RES, SR}) {
      const double t = p == RES ? resAt[i] : srAt[i];
      const double below = run().value(GF30, p, 0, -1, t - 1e-6), above = run().value(GF30, p, 0, -1, t + 1e-6);
      EXPECT_NEAR(1.0, below / above, 1e-3) << p << " at " << t;
    }
  }
  for (int p : {RES, SR}) {
    EXPECT_GT(run().value(GF30, p, 0, -1, 293), 1e2 * run().value(GF30, p, 0, -1, 423)) << p;
  }
}

// PBT 357 FR's yield strength and 4840's at 50 mm/min; 357 FR's minimum
// elongation at 50 mm/min at phase 0, its elongation at 5 mm/min at phase 1;
// MT2008 gives no modulus; GF15's shear and bulk moduli from its modulus
// and Poisson's ratio.
TEST(PBTsP28_CelanexDEV3209HRHF, TensileAndElasticValues) {
  const std::string note50 = str(UserLabels::getCrossHeadSpeedNote(50)), iso = "ISO(527)ISO",
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {C357, C4840}) {
    EXPECT_EQ(note50 + ", " + iso, str(run().at(uid, YS, 0, 0).note)) << uid;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, YS, 0, 0)) << uid;
  }
  EXPECT_EQ(note50 + ", " + iso + ", " + atBreak, str(run().at(C4840, EL, 0, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " + note50 + ", " + iso + ", " + atBreak,
            str(run().at(C357, EL, 0, 0).note));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(C357, EL, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(C357, EL, 1));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + iso + ", " + atBreak,
            str(run().at(C357, EL, 1, 0).note));
  EXPECT_NEAR(10, run().value(C357, EL, 0, 0, 296.15), 1e-9);
  EXPECT_NEAR(30, run().value(C357, EL, 1, 0, 296.15), 1e-9);
  EXPECT_EQ(nullptr, run().find(C357, EL, 1, 1));
  expectNoSetsOf(run(), C2008, {P::ELASTIC_MODULUS, P::DL_L, P::MTE, P::CTE});
  const double e = run().value(GF15, P::ELASTIC_MODULUS, 0, 0, 296.15), nu = run().value(GF15, NU, 0, -1, 296.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(GF15, G, 0, -1, 296.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(GF15, B, 0, -1, 296.15), 1e-8);
  EXPECT_EQ("", str(run().at(GF15, NU, 0).note));
  for (int p : {G, B}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(GF15, p, 0).note)) << p;
  }
  expectSingleDensity(run(), C2008, 1.31, "ISO(1183)ISO");
  expectSingleDensity(run(), C4840, 1.34, "ISO(1183)ISO");
  expectSingleDensity(run(), GF15, 1.42, "ISO(1183)ISO");
  for (long uid : {GF30, HRHP}) expectSingleDensity(run(), uid, 1.53, "ISO(1183)ISO");
}

// PBT 357 FR's expansion from 233 to 411.16 K across its glass transition:
// dL/L in two lines split at 323 K, the mean coefficient constant below it
// and cubic above (split at 323, 328 and 342 K), both continuous, each
// dL/L its mean coefficient times (T - 293 K), the weighted average that of
// the directions, no CTE; every note and the density's end in the glass
// transition warning, the class's only seven.
TEST(PBTsP28_CelanexDEV3209HRHF, PBT357FRExpansionAcrossTheGlassTransition) {
  const std::string warning = ", " + str(ConstantsForPlasticsData::TG_WARNING);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &dll = run().at(C357, P::DL_L, 0, o), &mte = run().at(C357, P::MTE, 0, o);
    EXPECT_EQ(nullptr, run().find(C357, P::CTE, 0, o));
    EXPECT_EQ(2, dll.getNumOfEqu());
    EXPECT_EQ(4, mte.getNumOfEqu());
    EXPECT_EQ(233.0, dll.getTemperature(0));
    EXPECT_EQ(323.0, dll.getTemperature(1));
    EXPECT_EQ(411.16, dll.getTemperature(2));
    EXPECT_EQ(411.16, mte.getTemperature(4));
    for (const BlockOfData* d : {&dll, &mte}) {
      EXPECT_EQ(293.0, d->getRefTemperatureK());
      EXPECT_EQ(directionLabel(o), run().orientationLabel(C357, d == &dll ? P::DL_L : P::MTE, 0, o));
      const std::string note = str(d->note);
      EXPECT_EQ(note.size() - warning.size(), note.rfind(warning));
    }
    EXPECT_NEAR(run().value(C357, P::MTE, 0, o, 250), run().value(C357, P::MTE, 0, o, 300), 1e-15);
    for (double t : {323.0, 328.0, 342.0}) {
      EXPECT_NEAR(run().value(C357, P::MTE, 0, o, t - 1e-6), run().value(C357, P::MTE, 0, o, t + 1e-6), 1e-8) << t;
    }
    EXPECT_NEAR(run().value(C357, P::DL_L, 0, o, 323 - 1e-6), run().value(C357, P::DL_L, 0, o, 323 + 1e-6), 1e-8);
    for (double t : {233.0, 270.0, 323.0, 335.0, 360.0, 411.16}) {
      const double e = run().value(C357, P::DL_L, 0, o, t);
      EXPECT_NEAR(e, run().value(C357, P::MTE, 0, o, t) * (t - 293), 2e-3 * std::fabs(e) + 1e-7) << t;
    }
  }
  expectWeightedAverage(run(), C357, {250, 300, 325, 335, 380, 411});
  const BlockOfData& rho = run().at(C357, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L) + warning,
            str(rho.note));
  EXPECT_NEAR(1.28, run().value(C357, P::DENSITY, 0, -1, 293), 1e-4);
  for (double t : {233.0, 323.0, 411.16}) {
    const double e = run().value(C357, P::DL_L, 0, 2, t);
    EXPECT_NEAR(1.28 / std::pow(1 + e, 3), run().value(C357, P::DENSITY, 0, -1, t), 1e-3) << t;
  }
  int uses = 0;
  for (long uid : GRADES) {
    DataTest::forEachDataSet(run().byId(uid), [&](int, int, int, const BlockOfData& d) {
      uses += str(d.note).find(str(ConstantsForPlasticsData::TG_WARNING)) != std::string::npos;
    });
  }
  EXPECT_EQ(7, uses);
}

// The stress-strain curves at 23 C: 357 FR's and 4840's at 50 mm/min in
// three pieces peaking near their yield strength, the others at 5 mm/min
// in two ending near their tensile strength; all continuous and noted
// alike.
TEST(PBTsP28_CelanexDEV3209HRHF, StressStrainCurvesAt23C) {
  const double at23[] = {23};
  struct Row {
    long uid;
    int speed, segments, strength;
  };
  for (const Row& r : {Row{C357, 50, 3, YS}, Row{C4840, 50, 3, YS}, Row{C2008, 5, 2, UTS}, Row{GF15, 5, 2, UTS},
                       Row{HRHP, 5, 2, UTS}}) {
    SCOPED_TRACE(r.uid);
    const double rate = r.speed == 50 ? ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN
                                      : ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
    expectStressStrainAtSpeed(run(), r.uid, r.speed, rate, at23);
    const BlockOfData& d = run().at(r.uid, SS, 0, 0);
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(r.speed)) + ", ISO(527)ISO, " +
                  str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    double peak = 0;
    for (int i = 1; i <= r.segments; ++i) {
      const double x = d.getTemperature(i);
      peak = std::max(peak, run().value(r.uid, SS, 0, 0, x));
      if (i < r.segments) {
        EXPECT_NEAR(run().value(r.uid, SS, 0, 0, x - 1e-9), run().value(r.uid, SS, 0, 0, x + 1e-9), 0.05) << x;
      }
    }
    const double strength = run().value(r.uid, r.strength, 0, 0, 296.15);
    if (r.uid == C2008) {
      // MT2008's curve tops out at 48.6 MPa against its 60 MPa strength.
      EXPECT_NEAR(48.6, peak, 0.1);
    } else {
      EXPECT_NEAR(strength, peak, 0.03 * strength);
    }
  }
}

}  // namespace

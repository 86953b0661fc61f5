// The records of zDefinePBTsP29: separators, Celanex J600 (40 % glass and
// mineral), Celstran PBT-GF-40-08 (40 % long glass fibre) and the
// unreinforced Crastin 6129, 6130 and 6131: identity and counts,
// references and versions, the electrical values, the tensile notes, the
// expansion by flow direction with the density from it, J600's
// stress-strain curves from -40 to 120 C and the dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr long J600 = 3356, GF40 = 13385, C6129 = 2179, C6130 = 2180, C6131 = 2181;
constexpr long CRASTIN[] = {C6129, C6130, C6131};

const PBTs& run() { return PBTsTest::classRun(29, 8); }

std::string guide() { return str(ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",        0, 0,      0,  0,  0},
    {J600, "Celanex J600", 0, 498.15, 40, 17, 8},
    {-1,   "-----",        0, 0,      0,  0,  0},
    {GF40, "Celstran PBT-GF-40-08", 0, 0, 40, 10, 5},
    {-1,   "-----",        0, 0,      0,  0,  0},
    {C6129, "Crastin 6129 / 6129C", 0, 498.15, 0, 12, 9},
    {C6130, "Crastin 6130 / 6130C", 0, 498.15, 0, 10, 3},
    {C6131, "Crastin 6131 / 6131C", 0, 498.15, 0, 10, 4},
};
// clang-format on

// The manual gives the single values and the stress-strain curves, the
// data sheet the expansion and density, the grade's own data sheet the
// dielectric lines; the surface resistivity alone carries "992".
TEST(PBTsP29_CelanexJ600, AppendsASeparatorAndCelanexJ600) {
  PBTsTest::expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(J600).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.82")) + ", "));
  DataTest::forEachDataSet(run().byId(J600), [&](int p, int q, int o, const BlockOfData& d) {
    const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    const std::string want = (p == DK || p == DF) ? "Celanex J600 datasheet, Celanese" : expansion ? sheet() : manual();
    EXPECT_EQ(want, str(d.getReference())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(str(run().at(J600, DK, 0, 0).getReference()), str(run().at(J600, DF, 0, 0).getReference()));
  expectVersions(run(), J600);
  expectReferences(run(), GF40, sheet(), sheet(), {});
  expectVersions(run(), GF40);
  EXPECT_EQ("", str(run().byId(GF40).getMaterialNote()));
  EXPECT_EQ(str(run().byId(GF40).getOtherNames()), str(run().byId(GF40).getComposition()));
}

// The surface resistivity a minimum naming no standard, the phase-level
// pair a minimum resistivity and maximum conductivity to IEC 60093; the
// tensile notes open with the standard, at 50 mm/min.
TEST(PBTsP29_CelanexJ600, ElectricalAndTensileValues) {
  expectSurfaceMinimum(run(), J600, 1e15, "");
  PBTsTest::expectResistivityValuePair(run(), J600, 1e13, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(J600, RES, 0).note));
  const std::string note50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ("ISO(527)ISO, " + note50, str(run().at(J600, UTS, 0, 0).note));
  EXPECT_EQ("ISO(527)ISO, " + note50 + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(J600, EL, 0, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(J600, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(J600, EL, 0));
  // Celstran's notes open with the speed, at 5 mm/min; it has no
  // electrical values.
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(GF40, UTS, 0, 0).note));
  EXPECT_EQ(note5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(GF40, EL, 0, 0).note));
  expectNoSetsOf(run(), GF40, {SR, RES, COND, DK, DF, SS});
}

// The expansion over the ISO 10350 range and the density from it; the
// dielectric lines at 23 C.
TEST(PBTsP29_CelanexJ600, ExpansionAndDielectricLines) {
  expectIso10350Expansion(run(), {{J600, 2e-5, 6.8e-5, 1.62}, {GF40, 1.6e-5, 8.7e-5, 1.61}});
  PBTsTest::expectDielectricAt23C(run(), J600, 5.10, 4.40, 0.010, 0.022);
}

// Five curves to ISO 527 at an unstated speed, stopped before fracture,
// each in one piece from the origin, weakening as the test temperature
// rises.
TEST(PBTsP29_CelanexJ600, StressStrainCurvesStoppedBeforeFracture) {
  const int celsius[] = {-40, 23, 40, 93, 120};
  const double ends[] = {0.017, 0.017, 0.016, 0.038, 0.035};
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  EXPECT_EQ("ISO 527", run().phaseLabel(J600, SS, 0));
  EXPECT_EQ(nullptr, run().find(J600, SS, 0, 5));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(J600, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + stop, run().orientationLabel(J600, SS, 0, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("ISO(527)ISO, " + stop + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(J600, SS, 0, o, 0), 1e-9);
    EXPECT_GT(run().value(J600, SS, 0, o, ends[o]), 0.0);
    if (o > 0) {
      EXPECT_LT(run().value(J600, SS, 0, o, 0.015), run().value(J600, SS, 0, o - 1, 0.015));
    }
  }
}

// Every Crastin set cites the resin guide; 6129 alone has a surface
// resistivity ("992") and a note; the three grades share other names and
// differ in viscosity.
TEST(PBTsP29_CelanexJ600, CrastinGradesFromTheResinGuide) {
  for (long uid : CRASTIN) {
    expectReferences(run(), uid, guide(), guide(), {});
    expectVersions(run(), uid);
    EXPECT_EQ(str(run().byId(C6129).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    if (uid != C6129) {
      EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
      expectNoSetsOf(run(), uid, {SR, RES, COND, DK, DF, P::THERMAL_CONDUCTIVITY, P::FLEXURAL_MODULUS});
    }
  }
  EXPECT_EQ(0u, str(run().byId(C6129).getMaterialNote()).find("Vicat softening temperature (10 N) = $$215C$$, "));
  EXPECT_EQ(nullptr, run().find(C6130, P::FLEXURAL_STRENGTH, 0));
}

// 6129's electrical values: a minimum surface resistivity to IEC 60093,
// the pair of NC010, the conductivity 0.0025 W/(cm K); its modulus and
// yield strength at the speeds, the other two's at phase level.
TEST(PBTsP29_CelanexJ600, CrastinElectricalAndTensileValues) {
  expectSurfaceMinimum(run(), C6129, 1e12, "IEC(60093)IEC");
  PBTsTest::expectResistivityValuePair(run(), C6129, 1e13, -1);
  EXPECT_EQ("NC010", run().phaseLabel(C6129, RES, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(C6129, RES, 0).note));
  const int TC = P::THERMAL_CONDUCTIVITY;
  EXPECT_NEAR(0.0025, run().value(C6129, TC, 0, -1, 293.15), 1e-12);
  EXPECT_EQ("DIN(51046)DIN", str(run().at(C6129, TC, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(C6129, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(C6129, P::YIELD_STRENGTH, 0, 0));
  struct Tensile {
    long uid;
    double e, ys, el, fs;
  };
  const Tensile rows[] = {{C6129, 2.6, 58, 200, 85}, {C6130, 2.6, 59, 110, 0}, {C6131, 2.6, 59, 65, 85}};
  const std::string note50 = str(UserLabels::getCrossHeadSpeedNote(50));
  for (const Tensile& t : rows) {
    SCOPED_TRACE(t.uid);
    const int o = t.uid == C6129 ? 0 : -1;
    EXPECT_NEAR(t.e, run().value(t.uid, P::ELASTIC_MODULUS, 0, o, 293.15), 1e-9);
    EXPECT_NEAR(t.ys, run().value(t.uid, P::YIELD_STRENGTH, 0, o, 293.15), 1e-9);
    EXPECT_NEAR(t.el, run().value(t.uid, EL, 0, 0, 293.15), 1e-9);
    EXPECT_EQ(note50 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
              str(run().at(t.uid, EL, 0, 0).note));
    if (t.fs > 0) {
      EXPECT_NEAR(t.fs, run().value(t.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
    }
    if (o < 0) {
      EXPECT_EQ("ISO 527", run().phaseLabel(t.uid, P::YIELD_STRENGTH, 0));
      EXPECT_EQ("ISO(527)ISO", str(run().at(t.uid, P::YIELD_STRENGTH, 0).note));
      EXPECT_EQ(str(run().at(t.uid, P::YIELD_STRENGTH, 0).note), str(run().at(t.uid, P::ELASTIC_MODULUS, 0).note));
    }
  }
}

// 6129's dielectric lines in ln f from 50 Hz: 3.8 there and 3.2 at 1 MHz;
// the dissipation line 0.0020 at 100 Hz and 0.020 at 1 MHz, still positive
// at 50 Hz; J600's dissipation factor the only ln-ln line of the class.
TEST(PBTsP29_CelanexJ600, CrastinDielectricLines) {
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(C6129, p, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(C6129, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(C6129, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(str(UserLabels::limitedData("50 Hz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
    EXPECT_EQ(7, d.getEquationType());
  }
  EXPECT_EQ(7, run().at(J600, DK, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(J600, DF, 0, 0).getEquationType());
  EXPECT_NEAR(3.8, run().value(C6129, DK, 0, 0, 50), 0.01);
  EXPECT_NEAR(3.2, run().value(C6129, DK, 0, 0, 1e6), 0.01);
  EXPECT_NEAR(0.0020, run().value(C6129, DF, 0, 0, 100), 1e-5);
  EXPECT_NEAR(0.020, run().value(C6129, DF, 0, 0, 1e6), 1e-4);
  EXPECT_GT(run().value(C6129, DF, 0, 0, 50), 0.0);
}

// The Crastin expansion from 233 to 433.16 K, below and above its
// reference 293 K: in each direction dL/L = MTE (T - 293) and CTE its
// derivative, the measured directions' notes naming NC010, 6130's and
// 6131's naming both grades; the density from the weighted average, 1.30
// g/cm3 at 293 K; 6131's ten curves those of 6130, set for set.
TEST(PBTsP29_CelanexJ600, CrastinExpansionAndDensity) {
  const std::string names = str(run().byId(C6130).getFullName()) + " and " + str(run().byId(C6131).getFullName());
  for (long uid : CRASTIN) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " direction " << o);
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_EQ("NC010", run().phaseLabel(uid, p, 0));
        EXPECT_EQ(PBTsTest::directionLabel(o), run().orientationLabel(uid, p, 0, o));
        EXPECT_EQ(233.0, d.getTemperature(0));
        EXPECT_EQ(433.16, d.getTemperature(1));
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
        if (o < 2) {
          EXPECT_EQ(uid != C6129, str(d.note).find(names) != std::string::npos) << p;
        }
      }
      EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, o, 293), 1e-6);
      for (double T = 233; T <= 433; T += 25) {
        EXPECT_NEAR(run().value(uid, P::MTE, 0, o, T) * (T - 293), run().value(uid, P::DL_L, 0, o, T), 1e-6) << T;
        const double slope =
            (run().value(uid, P::DL_L, 0, o, T + 0.01) - run().value(uid, P::DL_L, 0, o, T - 0.01)) / 0.02;
        EXPECT_NEAR(slope, run().value(uid, P::CTE, 0, o, T), 1e-7) << T;
      }
    }
    PBTsTest::P31Line::expectDensityAlongWeightedMte(run(), uid, 1.30, 0.003);
  }
  DataTest::forEachDataSet(run().byId(C6130), [&](int p, int q, int o, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    const BlockOfData& other = run().at(C6131, p, q, o);
    EXPECT_EQ(str(d.getEquation(0)), str(other.getEquation(0))) << p << "|" << o;
    EXPECT_EQ(str(d.note), str(other.note)) << p << "|" << o;
    EXPECT_EQ(d.getTemperature(1), other.getTemperature(1)) << p << "|" << o;
  });
}

}  // namespace

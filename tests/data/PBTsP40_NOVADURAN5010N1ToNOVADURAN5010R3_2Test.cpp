// The grades of zDefinePBTsP40, NOVADURAN 5010N1, 5010N5, 5010N6 2,
// 5010N6-6 and 5010R3-2: records and counts, references and versions, their
// resistivities and single values, the expansion they share across the
// glass transition and the densities from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long N5010N1 = 12659, N5010N5 = 12660, N5010N6_2 = 12661, N5010N6_6 = 12662, R5010R3_2 = 10022;
constexpr long GRADES[] = {N5010N1, N5010N5, N5010N6_2, N5010N6_6, R5010R3_2};
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY;

const PBTs& run() { return classRun(40, 5); }

// clang-format off
const Record RECORDS[] = {
    {N5010N1, "NOVADURAN 5010N1", 308.15, 497.15, 0, 10, 8},
    {N5010N5, "NOVADURAN 5010N5", 308.15, 497.15, 0, 10, 8},
    {N5010N6_2, "NOVADURAN 5010N6 2", 308.15, 497.15, 0, 10, 8},
    {N5010N6_6, "NOVADURAN 5010N6-6", 308.15, 497.15, 0, 10, 8},
    {R5010R3_2, "NOVADURAN 5010R3-2", 308.15, 497.15, 0, 10, 8},
};
// clang-format on

// Four flame-retardant grades and a UL-HB one, no separator and no filler
// content set; their notes end with the permittivity and dissipation
// factor at 1 MHz.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    const bool ulhb = uid == R5010R3_2;
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    const std::string note = str(m.getMaterialNote()),
                      dcdf = str(ulhb ? UserLabels::DC_DF_single_value("1 MHz", "3.3", "0.022")
                                      : UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.02"));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find(ulhb ? "UL-HB" : "flame retardant")) << uid;
  }
}

// Every set from the maker's data sheet, the surface resistivity alone
// "992"; surface resistivity 1e15 ohm and the volume pair 1e14 ohm-m
// (1e-14 S/m) under the solid phase with the plain standard; the tensile
// values to ISO 527, the flexural ones at 2 mm/min (orientation 0).
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, ReferencesAndSingleValues) {
  struct Grade {
    long uid;
    double e, ys, el, fm, fs;
  };
  for (const Grade& g : {Grade{N5010N1, 2.97, 63, 20, 2.78, 96}, Grade{N5010N5, 2.8, 54, 30, 2.5, 90},
                         Grade{N5010N6_2, 2.8, 55, 50, 2.6, 90}, Grade{N5010N6_6, 2.8, 55, 20, 2.6, 85}}) {
    SCOPED_TRACE(g.uid);
    P31Line::expectReferencesByProperty(run(), g.uid, str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_DATASHEET), {});
    P23Line::expectVersions(run(), g.uid);
    for (int p : {SR, RES, COND}) {
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(g.uid, p, 0)) << p;
    }
    EXPECT_EQ("IEC(60093)IEC", str(run().at(g.uid, SR, 0).note));
    EXPECT_NEAR(1e15, run().value(g.uid, SR, 0, -1, 293.15), 1e9);
    expectResistivityValuePair(run(), g.uid, 1e14, -1);
    struct Row {
      int p, o;
      const char* phase;
      double value;
    };
    for (const Row& r : {Row{P::ELASTIC_MODULUS, -1, "ISO 527", g.e}, Row{P::YIELD_STRENGTH, -1, "ISO 527", g.ys},
                         Row{P::PERCENT_ELONGATION, 0, "ISO 527", g.el}, Row{P::FLEXURAL_MODULUS, 0, "ISO 178", g.fm},
                         Row{P::FLEXURAL_STRENGTH, 0, "ISO 178", g.fs}}) {
      EXPECT_EQ(r.phase, run().phaseLabel(g.uid, r.p, 0)) << r.p;
      EXPECT_NEAR(r.value, run().value(g.uid, r.p, 0, r.o, 293.15), 1e-9 * r.value) << r.p;
    }
    for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run().orientationLabel(g.uid, p, 0, 0)) << p;
      EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(run().at(g.uid, p, 0, 0).note)) << p;
    }
  }
}

// 5010R3-2 from the maker's properties guide, the surface resistivity
// alone "992": surface resistivity 3e15 ohm, the volume pair 4e14 ohm-m
// (2.5e-15 S/m), its elongation at break 200 % a minimum; its flexural
// strength and modulus at phase level to plain ISO 178.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, TheUlHbGradeFromThePropertiesGuide) {
  P31Line::expectReferencesByProperty(
      run(), R5010R3_2,
      str(ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF),
      {});
  P23Line::expectVersions(run(), R5010R3_2);
  EXPECT_NEAR(3e15, run().value(R5010R3_2, SR, 0, -1, 293.15), 1e9);
  expectResistivityValuePair(run(), R5010R3_2, 4e14, -1);
  EXPECT_NEAR(2.55, run().value(R5010R3_2, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(55, run().value(R5010R3_2, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(200, run().value(R5010R3_2, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-12);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(R5010R3_2, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NEAR(80, run().value(R5010R3_2, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(2.3, run().value(R5010R3_2, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
  int flexural = 0;
  DataTest::forEachDataSet(run().byId(R5010R3_2), [&](int p, int, int o, const BlockOfData& d) {
    if (p != P::FLEXURAL_MODULUS && p != P::FLEXURAL_STRENGTH) return;
    ++flexural;
    EXPECT_EQ(-1, o) << p;
    EXPECT_EQ("ISO 178", run().phaseLabel(R5010R3_2, p, 0)) << p;
    EXPECT_EQ("ISO(178)ISO", str(d.note)) << p;
  });
  EXPECT_EQ(2, flexural);
}

// The expansion from 243 to 393.16 K of every grade: each MTE linear, its
// dL/L the MTE times (T - 293) and its CTE the dL/L's derivative (equal to
// the MTE at 293 K within 4e-14), the weighted MTE (parallel + 2
// transverse) / 3 within 4e-13; the parallel MTE 7.4e-5, 9.4e-5 and
// 1.34064e-4 at 243, 293 and 393.16 K, its dL/L -3.7e-3 at 243 K; the
// measured MTE noted with the glass-transition warning.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, Expansion) {
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    auto v = [uid](int p, int o, double T) { return run().value(uid, p, 0, o, T); };
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(o);
      for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_EQ(lo, d.getTemperature(0)) << p;
        EXPECT_EQ(hi, d.getTemperature(1)) << p;
        EXPECT_EQ(directionLabel(o), run().orientationLabel(uid, p, 0, o)) << p;
      }
      EXPECT_NEAR(0, v(P::DL_L, o, 293), 4e-12);
      EXPECT_NEAR(v(P::MTE, o, 293), v(P::CTE, o, 293), 4e-14);
      for (double T = lo; T <= hi; T += 10) {
        EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 1e-10) << T;
        EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-10) << T;
        EXPECT_NEAR((v(P::MTE, 0, T) + 2 * v(P::MTE, 1, T)) / 3, v(P::MTE, 2, T), 4e-13) << T;
      }
      const std::string warning = str(ConstantsForPlasticsData::TG_WARNING),
                        mte = str(run().at(uid, P::MTE, 0, o).note);
      EXPECT_EQ(o<2, mte.size()> warning.size() && mte.rfind(warning) == mte.size() - warning.size());
      EXPECT_EQ(0u, mte.find("limited data, "));
    }
    EXPECT_NEAR(7.4e-5, v(P::MTE, 0, lo), 1e-12);
    EXPECT_NEAR(9.4e-5, v(P::MTE, 0, 293), 1e-12);
    EXPECT_NEAR(1.34064e-4, v(P::MTE, 0, hi), 1e-12);
    EXPECT_NEAR(-3.7e-3, v(P::DL_L, 0, lo), 1e-10);
  }
}

// The density within 2e-4 g/cm3 of the room-temperature density over (1 +
// dL/L)^3 of the weighted average, not pinned to it at 293 K: 1.43 for
// 5010N1 and 5010N6-6, 1.42 for 5010N5 and 5010N6 2, 1.31 for 5010R3-2.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, Density) {
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  struct Density {
    long uid;
    double rt, at293, atLo, atHi;
  };
  for (const Density& g : {Density{N5010N1, 1.43, 1.429976, 1.447129, 1.371245},
                           Density{N5010N5, 1.42, 1.419976, 1.437009, 1.361656},
                           Density{N5010N6_2, 1.42, 1.419976, 1.437009, 1.361656},
                           Density{N5010N6_6, 1.43, 1.429976, 1.447129, 1.371245},
                           Density{R5010R3_2, 1.31, 1.309978, 1.325985, 1.256126}}) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
              str(run().at(g.uid, P::DENSITY, 0).note));
    auto rho = [&](double T) { return run().value(g.uid, P::DENSITY, 0, -1, T); };
    EXPECT_NEAR(g.at293, rho(293), 1e-6);
    EXPECT_NEAR(g.atLo, rho(lo), 1e-6);
    EXPECT_NEAR(g.atHi, rho(hi), 1e-6);
    for (double T = lo; T <= hi; T += 10) {
      EXPECT_NEAR(g.rt / std::pow(1 + run().value(g.uid, P::DL_L, 0, 2, T), 3), rho(T), 2e-4) << T;
    }
  }
}

// The data sheet's four grades share all nine expansion curves, texts and
// notes; 5010N1 and 5010N6-6 one density, 5010N5 and 5010N6 2 the other.
// 5010R3-2 shares only the curves in the flow direction.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, SharedCurves) {
  auto text = [](long uid, int p, int o) { return str(run().at(uid, p, 0, o).getEquation(0)); };
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      for (long uid : {N5010N5, N5010N6_2, N5010N6_6}) {
        EXPECT_EQ(text(N5010N1, p, o), text(uid, p, o)) << uid;
        EXPECT_EQ(str(run().at(N5010N1, p, 0, o).note), str(run().at(uid, p, 0, o).note)) << uid;
      }
      EXPECT_EQ(o == 0, text(N5010N1, p, o) == text(R5010R3_2, p, o));
    }
  }
  auto density = [](long uid) { return str(run().at(uid, P::DENSITY, 0).getEquation(0)); };
  EXPECT_EQ(density(N5010N1), density(N5010N6_6));
  EXPECT_EQ(density(N5010N5), density(N5010N6_2));
  EXPECT_NE(density(N5010N1), density(N5010N5));
}

}  // namespace

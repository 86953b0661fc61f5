// The grades of zDefinePBTsP40 landed so far, NOVADURAN 5010N1, 5010N5 and
// 5010N6 2:
// records and counts, references and versions, their resistivities and
// single values, the expansion they share across the glass transition and
// the densities from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long N5010N1 = 12659, N5010N5 = 12660, N5010N6_2 = 12661;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY;

const PBTs& run() { return classRun(40, 3); }

// clang-format off
const Record RECORDS[] = {
    {N5010N1, "NOVADURAN 5010N1", 308.15, 497.15, 0, 10, 8},
    {N5010N5, "NOVADURAN 5010N5", 308.15, 497.15, 0, 10, 8},
    {N5010N6_2, "NOVADURAN 5010N6 2", 308.15, 497.15, 0, 10, 8},
};
// clang-format on

// Flame-retardant grades, no separator and no filler content set; their
// notes end with the permittivity and dissipation factor at 1 MHz.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {N5010N1, N5010N5, N5010N6_2}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    const std::string note = str(m.getMaterialNote()),
                      dcdf = str(UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.02"));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("flame retardant")) << uid;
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
                         Grade{N5010N6_2, 2.8, 55, 50, 2.6, 90}}) {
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

// The expansion from 243 to 393.16 K: each MTE linear, its dL/L the MTE
// times (T - 293) and its CTE the dL/L's derivative (equal to the MTE at
// 293 K within 4e-14), the weighted MTE (parallel + 2 transverse) / 3
// within 4e-13; the parallel MTE 7.4e-5, 9.4e-5 and 1.34064e-4 at 243, 293
// and 393.16 K, its dL/L -3.7e-3 at 243 K; the measured MTE noted with the
// glass-transition warning.  The density within 2e-4 g/cm3 of 1.43 / (1 +
// dL/L)^3 of the weighted average, 1.429976 at 293 K, 1.447129 at 243 K
// and 1.371245 at 393.16 K; 5010N5's and 5010N6 2's expansion the same
// texts, their one density 1.42 along it, 1.419976, 1.437009 and 1.361656.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, ExpansionAndDensity) {
  auto v = [](int p, int o, double T) { return run().value(N5010N1, p, 0, o, T); };
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run().at(N5010N1, p, 0, o);
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(directionLabel(o), run().orientationLabel(N5010N1, p, 0, o)) << p;
    }
    EXPECT_NEAR(0, v(P::DL_L, o, 293), 4e-12);
    EXPECT_NEAR(v(P::MTE, o, 293), v(P::CTE, o, 293), 4e-14);
    for (double T = lo; T <= hi; T += 10) {
      EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-10) << T;
      EXPECT_NEAR((v(P::MTE, 0, T) + 2 * v(P::MTE, 1, T)) / 3, v(P::MTE, 2, T), 4e-13) << T;
    }
    const std::string warning = str(ConstantsForPlasticsData::TG_WARNING),
                      mte = str(run().at(N5010N1, P::MTE, 0, o).note);
    EXPECT_EQ(o<2, mte.size()> warning.size() && mte.rfind(warning) == mte.size() - warning.size());
    EXPECT_EQ(0u, mte.find("limited data, "));
  }
  EXPECT_NEAR(7.4e-5, v(P::MTE, 0, lo), 1e-12);
  EXPECT_NEAR(9.4e-5, v(P::MTE, 0, 293), 1e-12);
  EXPECT_NEAR(1.34064e-4, v(P::MTE, 0, hi), 1e-12);
  EXPECT_NEAR(-3.7e-3, v(P::DL_L, 0, lo), 1e-10);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(run().at(N5010N1, P::DENSITY, 0).note));
  EXPECT_NEAR(1.429976, run().value(N5010N1, P::DENSITY, 0, -1, 293), 1e-6);
  EXPECT_NEAR(1.447129, run().value(N5010N1, P::DENSITY, 0, -1, lo), 1e-6);
  EXPECT_NEAR(1.371245, run().value(N5010N1, P::DENSITY, 0, -1, hi), 1e-6);
  for (double T = lo; T <= hi; T += 10) {
    EXPECT_NEAR(1.43 / std::pow(1 + v(P::DL_L, 2, T), 3), run().value(N5010N1, P::DENSITY, 0, -1, T), 2e-4) << T;
    EXPECT_NEAR(1.42 / std::pow(1 + v(P::DL_L, 2, T), 3), run().value(N5010N5, P::DENSITY, 0, -1, T), 2e-4) << T;
  }
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(str(run().at(N5010N1, p, 0, o).getEquation(0)), str(run().at(N5010N5, p, 0, o).getEquation(0)))
          << p << o;
      EXPECT_EQ(str(run().at(N5010N1, p, 0, o).note), str(run().at(N5010N5, p, 0, o).note)) << p << o;
    }
  }
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(str(run().at(N5010N1, p, 0, o).getEquation(0)), str(run().at(N5010N6_2, p, 0, o).getEquation(0)))
          << p << o;
    }
  }
  EXPECT_EQ(str(run().at(N5010N5, P::DENSITY, 0).getEquation(0)),
            str(run().at(N5010N6_2, P::DENSITY, 0).getEquation(0)));
  EXPECT_NEAR(1.419976, run().value(N5010N5, P::DENSITY, 0, -1, 293), 1e-6);
  EXPECT_NEAR(1.437009, run().value(N5010N5, P::DENSITY, 0, -1, lo), 1e-6);
  EXPECT_NEAR(1.361656, run().value(N5010N5, P::DENSITY, 0, -1, hi), 1e-6);
}

}  // namespace

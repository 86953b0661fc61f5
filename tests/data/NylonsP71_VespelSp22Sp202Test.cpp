// The graphite-filled polyimide Vespel SP-22 and the conductive Vespel
// SP-202 (zDefineNylonsPolyamidesP71): counts and metadata, SP-22's
// expansion with the machined parts' dL/L made of their density, its
// direct-formed parts against the machined ones and its curve families,
// SP-202's electrical values by level and version code, its expansion whose
// weighted-average coefficients stop short of its dL/L, and its density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(71, 71, 4, 2);
  return n;
}

constexpr long SP22 = 2100, SP202 = 11878;
constexpr int PARALLEL = 0, PERPENDICULAR = 1, AVERAGE = 2;

TEST(NylonsP71_VespelSp22Sp202, AppendsTheGrades) {
  expectRecordCounts(run(), {{SP22, 43, 4}, {SP202, 20, 6}}, 73);
  EXPECT_EQ(40, run().byId(SP22).getFillerContentWtPct());
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(SP202).getFillerContentWtPct());
  EXPECT_TRUE(Material::fillerContentIsUndefined(run().byId(SP202).getFillerContentWtPct()));
  for (long uid : {SP22, SP202}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(POLYIMIDE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, m.getTg()) << uid;
    EXPECT_EQ(0.0, m.getTmp()) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
  expectVersions(run(), SP22, "948");
  expectVersions(run(), SP202, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // 23, 100 and 300 C, and the 260 C curves taken at 500 F.
  EXPECT_EQ(21, expectTestedAtTheirLabelTemperature(run(), {SP22, SP202}));
  // SP-22 has no electrical, dielectric or fatigue data.
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::FATIGUE_S_N_CURVE})
    EXPECT_EQ(nullptr, run().find(SP22, p, 0, 0)) << p;
}

// Direct-formed parts are as much softer in tension as in compression,
// weaker in every test and as stiff in bending; strengths fall with
// temperature, and each tensile curve tested to fracture ends at the
// elongation at break and near the tensile strength of its temperature.
TEST(NylonsP71_VespelSp22Sp202, Sp22DirectFormedParts) {
  const double compression = valueOf(run(), SP22, P::ELASTIC_MODULUS, 1, DIRECT_FORMED, 293.15) /
                             valueOf(run(), SP22, P::ELASTIC_MODULUS, 1, MACHINED, 293.15);
  for (double t : {296.0, 573.0})
    EXPECT_NEAR(compression,
                valueOf(run(), SP22, P::ELASTIC_MODULUS, 0, DIRECT_FORMED, t) /
                    valueOf(run(), SP22, P::ELASTIC_MODULUS, 0, MACHINED, t),
                1e-6);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    for (double t : {296.0, 533.0}) {
      SCOPED_TRACE(testing::Message() << p << " at " << t);
      const double machined = valueOf(run(), SP22, p, 0, MACHINED, t);
      if (p == P::FLEXURAL_MODULUS) {
        EXPECT_EQ(machined, valueOf(run(), SP22, p, 0, DIRECT_FORMED, t));
      } else {
        EXPECT_LT(valueOf(run(), SP22, p, 0, DIRECT_FORMED, t), machined);
      }
      EXPECT_LT(valueOf(run(), SP22, p, 0, MACHINED, t + 1), machined);
    }
  }
  expectTensileCurvesEndAtBreak(run(), SP22, 0.05);
  // Each compressive curve starts with its part's compressive modulus.
  for (int q : {MACHINED, DIRECT_FORMED}) {
    const BlockOfData& curve = run().at(SP22, P::COMP_ENG_STRESS_ENG_STRAIN, q, 0);
    EXPECT_NEAR(1000 * valueOf(run(), SP22, P::ELASTIC_MODULUS, 1, q, 293.15),
                valueAt(curve, P::COMP_ENG_STRESS_ENG_STRAIN, 1e-6) / 1e-6, 1.0)
        << q;
  }
}

// Each kind of part's expansion follows its dL/L, the average's is their
// mean, and each part's density, the machined parts' made of their dL/L
// here, follows its dL/L.
TEST(NylonsP71_VespelSp22Sp202, Sp22ExpansionAndDensity) { expectSLineExpansionAndDensity(run(), SP22, 2e-5, 2e-5); }

// The isochronous curves rise with strain and fall with time, 1,000 h
// written with a separator; the one creep strength falls with time; the
// tensile and compressive curves rise from the origin.
TEST(NylonsP71_VespelSp22Sp202, Sp22CurveFamilies) {
  expectIsochronousFamilies(run(), SP22, {{1, 3, 10, 30, 100, 300, 1000}, {1, 3, 10, 30, 100, 300, 1000}}, 0.003);
  for (int q = 0; q < 2; ++q) EXPECT_EQ("1,000 h", run().orientationLabel(SP22, P::ISOCHRONOUS_CREEP, q, 6));
  const BlockOfData& creep = run().at(SP22, P::CREEP_STRENGTH, 0, 0);
  EXPECT_EQ("tested at $$300C$$", run().orientationLabel(SP22, P::CREEP_STRENGTH, 0, 0));
  EXPECT_EQ(0.5, creep.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (double h = 10; h < 1000; h *= 1.5)
    EXPECT_GT(valueAt(creep, P::CREEP_STRENGTH, h), valueAt(creep, P::CREEP_STRENGTH, h * 1.5)) << h;
  EXPECT_EQ(nullptr, run().find(SP22, P::CREEP_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(SP22, P::CREEP_STRENGTH, 1, 0));
  expectStressStrainCurvesRise(run(), SP22);
}

// Surface resistivity is phase-level by direction with its own version
// code; resistivity and conductivity are one loop pair per direction under
// "solid", both holding the resistivity.
TEST(NylonsP71_VespelSp22Sp202, Sp202Electrical) {
  const char* directions[] = {"parallel", "perpendicular"};
  const double surface[] = {0.1, 10}, volume[] = {0.1, 0.001};
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(directions[d]);
    const BlockOfData& s = run().at(SP202, P::SURFACE_ELECTRICAL_RESISTIVITY, d);
    EXPECT_EQ(directions[d], run().phaseLabel(SP202, P::SURFACE_ELECTRICAL_RESISTIVITY, d));
    EXPECT_EQ(nullptr, run().orientation(SP202, P::SURFACE_ELECTRICAL_RESISTIVITY, d, 0));
    EXPECT_DOUBLE_EQ(surface[d], valueAt(s, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15));
    expectResistivityPair(run(), SP202, 0, d);
    EXPECT_EQ("solid", run().phaseLabel(SP202, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(directions[d], run().orientationLabel(SP202, P::ELECTRICAL_CONDUCTIVITY, 0, d));
    EXPECT_NEAR(volume[d], valueOf(run(), SP202, P::ELECTRICAL_RESISTIVITY, 0, d, 293.15), 1e-6 * volume[d]);
  }
}

// Each direction's coefficient is the slope and mean of its dL/L; the
// weighted average is (2 parallel + perpendicular) / 3, its coefficients
// ending at 533.16 K and its dL/L at 573.16 K; the phase-level density is
// the room-temperature one over the cube of 1 + that dL/L.
TEST(NylonsP71_VespelSp22Sp202, Sp202ExpansionAndDensity) {
  for (int o : {PARALLEL, PERPENDICULAR}) expectExpansionFollowsDlL(run(), SP202, {0, o, o, o}, 1e-6);
  const double a0 = valueOf(run(), SP202, P::MTE, 0, PARALLEL, 400);
  const double a1 = valueOf(run(), SP202, P::MTE, 0, PERPENDICULAR, 400);
  EXPECT_EQ(573.16, run().at(SP202, P::DL_L, 0, AVERAGE).getTemperature(1));
  for (int p : {P::MTE, P::CTE}) {
    EXPECT_EQ(533.16, run().at(SP202, p, 0, AVERAGE).getTemperature(1)) << p;
    EXPECT_NEAR((2 * a0 + a1) / 3, valueOf(run(), SP202, p, 0, AVERAGE, 400), 1e-13) << p;
  }
  for (double t = 313; t <= 573.16; t += 20)
    EXPECT_NEAR((2 * a0 + a1) / 3 * (t - 293), valueOf(run(), SP202, P::DL_L, 0, AVERAGE, t), 1e-10) << t;
  EXPECT_EQ(nullptr, run().orientation(SP202, P::DENSITY, 0, 0));
  const BlockOfData& rho = run().at(SP202, P::DENSITY, 0);
  EXPECT_NEAR(1.49, valueAt(rho, P::DENSITY, 293), 1e-5);
  expectDensityFollowsDlL(run(), SP202, rho, AVERAGE, 533.16, 1e-5);
}

// The lines over temperature fall (the parallel elongation is level), and
// the perpendicular direction, that of the lower expansion, is the stronger
// and stiffer one.
TEST(NylonsP71_VespelSp22Sp202, Sp202Lines) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    for (double t : {296.15, 533.15}) {
      SCOPED_TRACE(testing::Message() << p << " at " << t);
      const double parallel = valueOf(run(), SP202, p, 0, PARALLEL, t);
      EXPECT_LT(parallel, valueOf(run(), SP202, p, 0, PERPENDICULAR, t));
      EXPECT_LT(valueOf(run(), SP202, p, 0, PARALLEL, t + 1), parallel);
    }
  }
  EXPECT_EQ("parallel, at break", run().orientationLabel(SP202, P::PERCENT_ELONGATION, 0, PARALLEL));
  EXPECT_EQ(2.6, valueOf(run(), SP202, P::PERCENT_ELONGATION, 0, PARALLEL, 400));
  EXPECT_NEAR(2.6, valueOf(run(), SP202, P::PERCENT_ELONGATION, 0, PERPENDICULAR, 296.15), 1e-6);
}

}  // namespace

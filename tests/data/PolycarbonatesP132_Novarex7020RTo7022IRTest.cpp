// Mitsubishi's NOVAREX 7020R, 7022E TH, 7022FD2 and 7022IR
// (zDefinePolycarbonatesP132): counts, identities, single values, sources,
// expansion and density lines, and dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long N7020R = 9995, N7022ETH = 12026, N7022FD2 = 12027, N7022IR = 12723, N7020IR = 12722;

const Polycarbonates& only() {
  static const Polycarbonates n(132, 132, 6, 4);
  return n;
}

// With the class of NOVAREX 7020IR.
const Polycarbonates& run() {
  static const Polycarbonates n(131, 132, 2, 10);
  return n;
}

// Four grades and no separator, of the series' glass transition.
TEST(PolycarbonatesP132_Novarex7020RTo7022IR, AppendsFourGrades) {
  expectRecordCounts(only(), {{N7020R, 12, 11}, {N7022ETH, 11, 11}, {N7022FD2, 10, 11}, {N7022IR, 12, 11}});
  const struct {
    long uid;
    const char *name, *other;
    int mfr;
  } grades[] = {{N7020R, "NOVAREX 7020R", "PC polycarbonate novarex", 19},
                {N7022ETH, "NOVAREX 7022E TH", "PC polycarbonate", 20},
                {N7022FD2, "NOVAREX 7022FD2", "PC polycarbonate", 15},
                {N7022IR, "NOVAREX 7022IR", "PC polycarbonate", 14}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.other, str(m.getOtherNames()));
    EXPECT_EQ(str(run().byId(N7020IR).getComposition()), str(m.getComposition()));
    EXPECT_EQ(run().byId(N7020IR).getTg(), m.getTg());
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_TRUE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
    EXPECT_EQ(0u,
              str(m.getMaterialNote()).find("melt flow rate of " + std::to_string(g.mfr) + " g/10 min at $$300C$$"));
  }
  for (long uid : {N7022ETH, N7022FD2}) {
    EXPECT_EQ(std::string::npos, str(only().byId(uid).getMaterialNote()).find("breakdown")) << uid;
  }
  EXPECT_NE(str(only().byId(N7020R).getMaterialNote()), str(only().byId(N7022IR).getMaterialNote()));
}

// The single values, at phase level but the elongation and flexural
// values; the shear and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v));
// the resistivity pairs.
TEST(PolycarbonatesP132_Novarex7020RTo7022IR, SingleValues) {
  const struct {
    long uid;
    double surface, e, yield, elongation, fm, fs, resistivity;
  } sheets[] = {{N7020R, 6e15, 2.4, 62, 120, 2.3, 93, 3e14},
                {N7022ETH, 3e13, 2.3, 62, 100, 2.5, 100, 3e12},
                {N7022FD2, 6e15, 2.5, 62, 120, 2.1, 90, 3e14},
                {N7022IR, 6e15, 2.4, 60, 140, 2.3, 93, 3e14}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.uid);
    // clang-format off
    expectSingleValues(only(), {
        {s.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, s.surface}, {s.uid, P::ELASTIC_MODULUS, -1, s.e},
        {s.uid, P::YIELD_STRENGTH, -1, s.yield}, {s.uid, P::PERCENT_ELONGATION, 0, s.elongation},
        {s.uid, P::FLEXURAL_MODULUS, 0, s.fm}, {s.uid, P::FLEXURAL_STRENGTH, 0, s.fs},
        {s.uid, P::POISSONS_RATIO, -1, 0.37}});
    // clang-format on
    EXPECT_NEAR(s.e / 2.74, valueOf(only(), s.uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NEAR(s.e / 0.78, valueOf(only(), s.uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
    expectResistivityPair(only(), s.uid, -1, s.resistivity);
    EXPECT_EQ(referenceOf(only(), s.uid, P::ELECTRICAL_RESISTIVITY),
              referenceOf(only(), s.uid, P::ELECTRICAL_CONDUCTIVITY));
    EXPECT_EQ("solid", str(DataTest::phaseLabel(only().byId(s.uid), P::SURFACE_ELECTRICAL_RESISTIVITY, 0)));
  }
  EXPECT_EQ("9995|50|0|-1",
            str(only().at(N7020R, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9995|29|0|0", str(only().at(N7020R, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12723|16|0|1", str(only().at(N7022IR, P::CTE, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12027|24|0|-1", str(only().at(N7022FD2, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// 7020R cites the Iupilon data sheet for its values and the properties
// guide for its curves; the others the NOVAREX data sheet for their values
// (7022IR its resistivity of the guide), 7022E TH and 7022IR for their
// curves but 7022E TH's permittivity, 7022FD2 the guide; every surface
// resistivity the Iupilon data sheet (992), every Poisson's ratio the
// polycarbonate guide, the history else 948.
TEST(PolycarbonatesP132_Novarex7020RTo7022IR, Sources) {
  const std::string iupilon = referenceOf(only(), N7020R, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    novarex = referenceOf(only(), N7022ETH, P::ELASTIC_MODULUS),
                    guide = referenceOf(only(), N7020R, P::DENSITY),
                    polycarbonate = referenceOf(only(), N7020R, P::POISSONS_RATIO);
  const struct {
    long uid;
    std::string values, resistivity, curves, permittivity;
  } sources[] = {{N7020R, iupilon, iupilon, guide, guide},
                 {N7022ETH, novarex, novarex, novarex, guide},
                 {N7022FD2, novarex, novarex, guide, ""},
                 {N7022IR, novarex, guide, novarex, novarex}};
  EXPECT_EQ(iupilon, referenceOf(only(), N7020R, P::ELASTIC_MODULUS));
  for (const auto& s : sources) {
    expectMitsubishiSources(only().byId(s.uid),
                            {iupilon, polycarbonate, s.values, s.resistivity, s.values, s.curves, s.permittivity});
  }
}

// 6.5e-5 1/K along and 6.6e-5 across the flow from 248 to 373.16 K, the
// weighted average (6.5 + 2 x 6.6) / 3, dL/L zero at 293 K and 0.0052104
// at 373.16 K along the flow; the density lines 1.20 / (1 + dL/L)^3 (1.21
// for 7022FD2) to 1.5e-6, 7022FD2's 1.21 / 1.20 times the others'; the
// mean coefficients to ISO 11359-2 but 7020R's; 7022IR worded as 7020IR.
TEST(PolycarbonatesP132_Novarex7020RTo7022IR, ExpansionAndDensity) {
  for (long uid : {N7020R, N7022ETH, N7022FD2, N7022IR}) {
    SCOPED_TRACE(uid);
    expectExpansionTriple(only(), uid, uid == N7022FD2 ? 1.21 : 1.20, 1.5e-6, 248, 373.16);
    EXPECT_NEAR(6.5e-5, valueOf(only(), uid, P::MTE, 0, 0, 300), 1e-15);
    EXPECT_NEAR(6.6e-5, valueOf(only(), uid, P::MTE, 0, 1, 300), 1e-15);
    EXPECT_NEAR(0.0052104, valueOf(only(), uid, P::DL_L, 0, 0, 373.16), 1e-10);
    for (int o : {0, 1}) {
      const std::string note = str(only().at(uid, P::MTE, 0, o).getNote());
      EXPECT_EQ(uid != N7020R, note.find("ISO(11359-2)ISO") != std::string::npos) << note;
    }
  }
  for (double t = 248; t <= 373.16; t += 10) {
    EXPECT_NEAR(1.21 / 1.20 * valueOf(only(), N7020R, P::DENSITY, 0, -1, t),
                valueOf(only(), N7022FD2, P::DENSITY, 0, -1, t), 1e-8)
        << t;
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(N7020IR, p, 0, o).getNote()), str(run().at(N7022IR, p, 0, o).getNote())) << p;
      EXPECT_EQ(str(only().at(N7022ETH, p, 0, o).getNote()), str(only().at(N7022FD2, p, 0, o).getNote())) << p;
    }
  }
}

// A flat permittivity of 3.1 and, for 7020R and 7022IR, the dissipation
// factor from 0.0006 at 100 Hz to 0.009 at 1 MHz straight in ln-ln; 7022E
// TH no dissipation factor, 7022FD2 no dielectric line.
TEST(PolycarbonatesP132_Novarex7020RTo7022IR, DielectricLines) {
  for (long uid : {N7020R, N7022ETH, N7022IR}) {
    SCOPED_TRACE(uid);
    for (double hz : {100.0, 1e4, 1e6}) {
      EXPECT_NEAR(3.1, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, hz), 1e-9);
    }
    EXPECT_NEAR(296.15, only().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getRefTemperatureK(), 1e-9);
  }
  for (long uid : {N7020R, N7022IR}) {
    EXPECT_NEAR(6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9) << uid;
    EXPECT_NEAR(9e-3, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8) << uid;
    EXPECT_NEAR(std::sqrt(6e-4 * 9e-3), valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-8) << uid;
  }
  expectNoSets(only().byId(N7022ETH), {P::DISSIPATION_FACTOR});
  expectNoSets(only().byId(N7022FD2), {P::DISSIPATION_FACTOR, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
}

}  // namespace

// Mitsubishi's NOVAREX 7022IRF, 7022R, 7025IR and 7025R
// (zDefinePolycarbonatesP133): counts, identities, single values, sources,
// expansion and density lines, and dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long N7022IRF = 12724, N7022R = 9996, N7025IR = 12725, N7025R = 9997, N7022IR = 12723, N7022ETH = 12026;

const Polycarbonates& only() {
  static const Polycarbonates n(133, 133, 3, 4);
  return n;
}

// With the class of NOVAREX 7022E TH and 7022IR.
const Polycarbonates& run() {
  static const Polycarbonates n(132, 133, 2, 8);
  return n;
}

// Four grades and no separator, the unique IDs out of order.
TEST(PolycarbonatesP133_Novarex7022IRFTo7025R, AppendsFourGrades) {
  expectRecordCounts(only(), {{N7022IRF, 12, 11}, {N7022R, 12, 11}, {N7025IR, 12, 11}, {N7025R, 12, 11}});
  const struct {
    long uid;
    const char *name, *other, *mfr, *thick;
  } grades[] = {{N7022IRF, "NOVAREX 7022IRF", "PC polycarbonate", "14", "1 mm"},
                {N7022R, "NOVAREX 7022R", "PC polycarbonate novarex", "14", "2 mm"},
                {N7025IR, "NOVAREX 7025IR", "PC polycarbonate", "8.4", "1 mm"},
                {N7025R, "NOVAREX 7025R", "PC polycarbonate", "8.4", "2 mm"}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.other, str(m.getOtherNames()));
    EXPECT_EQ(str(run().byId(N7022IR).getComposition()), str(m.getComposition()));
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(std::string("melt flow rate of ") + g.mfr +
                            " g/10 min at $$300C$$, breakdown strength (LL(" + g.thick + ")LL)"))
        << note;
  }
  EXPECT_EQ(str(run().byId(N7022IR).getMaterialNote()), str(only().byId(N7022IRF).getMaterialNote()));
}

// The single values: the same moduli, flexural values and resistivity in
// all four, the yield strengths and elongations their own; 7025R's
// flexural values at phase level.
TEST(PolycarbonatesP133_Novarex7022IRFTo7025R, SingleValues) {
  const struct {
    long uid;
    double yield, elongation;
  } sheets[] = {{N7022IRF, 60, 140}, {N7022R, 60, 140}, {N7025IR, 61, 120}, {N7025R, 61, 115}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.uid);
    const int flexural = s.uid == N7025R ? -1 : 0;
    // clang-format off
    expectSingleValues(only(), {
        {s.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 6e15}, {s.uid, P::ELASTIC_MODULUS, -1, 2.4},
        {s.uid, P::YIELD_STRENGTH, -1, s.yield}, {s.uid, P::PERCENT_ELONGATION, 0, s.elongation},
        {s.uid, P::FLEXURAL_MODULUS, flexural, 2.3}, {s.uid, P::FLEXURAL_STRENGTH, flexural, 93},
        {s.uid, P::POISSONS_RATIO, -1, 0.37}, {s.uid, P::SHEAR_MODULUS, -1, 0.875912409},
        {s.uid, P::BULK_MODULUS, -1, 3.076923077}});
    // clang-format on
    expectResistivityPair(only(), s.uid, -1, 3e14);
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(only().byId(N7025R), P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(only().byId(N7022R), P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_EQ("9997|32|0|-1", str(only().at(N7025R, P::FLEXURAL_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9996|32|0|0", str(only().at(N7022R, P::FLEXURAL_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12724|50|0|-1",
            str(only().at(N7022IRF, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12725|8|0|2", str(only().at(N7025IR, P::MTE, 0, 2).getDatasetUniqueIdentifierStr()));
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    const std::string note = str(only().at(N7025R, p, 0).getNote());
    EXPECT_EQ(0u, note.find("ISO(178)ISO")) << note;
    EXPECT_EQ(std::string::npos, note.find("mm/min")) << note;
  }
}

// 7022IRF and 7025IR cite the NOVAREX data sheet but for their resistivity
// of the properties guide; 7022R the guide but for its flexural values of
// the data sheet; 7025R the guide throughout; every surface resistivity the
// Iupilon data sheet (992), every Poisson's ratio the polycarbonate guide,
// the resistivity pairs the properties guide, the history else 948.
TEST(PolycarbonatesP133_Novarex7022IRFTo7025R, Sources) {
  const std::string iupilon = referenceOf(run(), N7022ETH, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    novarex = referenceOf(run(), N7022ETH, P::ELASTIC_MODULUS),
                    guide = referenceOf(run(), N7022IR, P::ELECTRICAL_RESISTIVITY),
                    polycarbonate = referenceOf(run(), N7022ETH, P::POISSONS_RATIO);
  const struct {
    long uid;
    std::string values, flexural;
  } sources[] = {
      {N7022IRF, novarex, novarex}, {N7022R, guide, novarex}, {N7025IR, novarex, novarex}, {N7025R, guide, guide}};
  for (const auto& s : sources) {
    expectMitsubishiSources(only().byId(s.uid),
                            {iupilon, polycarbonate, s.values, guide, s.flexural, s.values, s.values});
  }
}

// The expansion, density and dielectric lines of the series: 6.5e-5 1/K
// along and 6.6e-5 across the flow from 248 to 373.16 K, transverse dL/L
// 0.00529056 at 373.16 K, the density line 1.20 / (1 + dL/L)^3 to 1.5e-6;
// the IR grades worded as 7022IR, 7022R and 7025R as 7022E TH; a flat
// permittivity of 3.1 and the dissipation factor from 0.0006 to 0.009.
TEST(PolycarbonatesP133_Novarex7022IRFTo7025R, ExpansionDensityAndDielectricLines) {
  for (long uid : {N7022IRF, N7022R, N7025IR, N7025R}) {
    SCOPED_TRACE(uid);
    expectExpansionTriple(only(), uid, 1.20, 1.5e-6, 248, 373.16);
    EXPECT_NEAR(0.00529056, valueOf(only(), uid, P::DL_L, 0, 1, 373.16), 1e-10);
    EXPECT_NEAR(1.20, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 1e-7);
    const long model = uid == N7022IRF || uid == N7025IR ? N7022IR : N7022ETH;
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      for (int o = 0; o < 3; ++o) {
        EXPECT_EQ(str(run().at(model, p, 0, o).getNote()), str(run().at(uid, p, 0, o).getNote())) << p;
      }
    }
    for (double hz : {100.0, 1e4, 1e6}) {
      EXPECT_NEAR(3.1, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, hz), 1e-9);
    }
    EXPECT_NEAR(6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
    EXPECT_NEAR(9e-3, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
    EXPECT_NEAR(296.15, only().at(uid, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK(), 1e-9);
  }
}

}  // namespace

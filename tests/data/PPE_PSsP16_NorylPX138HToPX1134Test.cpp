// NORYL PX138H, PX0844, PX0888, PX1112 and PX1134: the records (no
// separator), the data sheets' tensile and flexural values by standard and
// speed, PX0844's curves citing the shorter sheet, the expansion by flow
// direction (PX0888's parallel alone) with the density along it, and the
// conductivity, resistivity and dielectric lines of PX1112 and PX1134.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PX138H = 12211, PX0844 = 12212, PX0888 = 12213, PX1112 = 12214, PX1134 = 12215;

const PPE_PSs& run() { return classRun(16, 5); }

// clang-format off
const Record RECORDS[] = {
    {PX138H, "NORYL PX138H", 0, 0, 20, 10, 9},
    {PX0844, "NORYL PX0844", 0, 0, 0, 10, 9},
    {PX0888, "NORYL PX0888", 0, 0, 0, 4, 4},
    {PX1112, "NORYL PX1112", 0, 0, 0, 12, 8},
    {PX1134, "NORYL PX1134", 0, 0, 0, 12, 8},
};
// clang-format on

// PX138H the one glass filled grade; every note but PX0888's (none) opening
// with the Vicat temperature, PX1134's going on to its breakdown strength.
TEST(PPE_PSsP16, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("20% glass fiber reinforced PPE/PS blend", str(run().byId(PX138H).getComposition()));
  for (long uid : {PX0844, PX0888, PX1112, PX1134}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {PX138H, PX0844, PX1112, PX1134}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  }
  EXPECT_EQ("", str(run().byId(PX0888).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(PX1134).getMaterialNote()).find(", breakdown strength (in oil, "));
}

// Every set cites the NORYL sheet with the default version, but PX0844's
// curves, which cite the shorter sheet.
TEST(PPE_PSsP16, SetsCiteTheDataSheets) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{PX138H, 19}, {PX0844, 19}, {PX0888, 8}, {PX1112, 20}, {PX1134, 20}};
  for (const auto& g : grades) {
    EXPECT_EQ(g.sets, expectCitesSplit(run(), g.uid, sheet(), shortSheet(),
                                       [&](int, int, bool single) { return g.uid == PX0844 && !single; }));
  }
}

// PX138H to both standards at 5 mm/min (100 MPa as yield and as tensile
// strength), PX0844 to ASTM with its ISO modulus and its flexural values
// at 2.6 mm/min beside, PX0888 to ASTM without a modulus, PX1112 and PX1134
// to ISO.
TEST(PPE_PSsP16, TensileAndFlexuralValues) {
  const Standards astm5 = {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 5, 5, 1.3};
  expectSheet(run(), {PX138H, 100, 3, 6.5, 140, 5.3}, astm5, sheet());
  expectSheet(run(), {PX0844, 49, 30, 2.29, 80, 2.55}, astm(5), sheet());
  expectSheet(run(), {PX0888, 58, 30, 0, 93, 2.35}, astm(), sheet());
  expectSheet(run(), {PX1112, 40, 30, 2.1, 70, 1.9}, iso(), sheet());
  expectSheet(run(), {PX1134, 40, 40, 2.1, 85, 1.9}, iso(), sheet());
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectValues(run(), PX138H,
               isoPhaseRows(6, 150, 5.4,
                            {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 100, "ASTM D638", speedLabel(5),
                              speedNote(5) + ", ASTM(D638)ASTM"}}),
               sheet());
  expectValues(run(), PX0844,
               {{P::ELASTIC_MODULUS, 1, 0, 2.35, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
                {P::FLEXURAL_STRENGTH, 1, 0, 75, "ASTM D790, " + speedLabel(2.6), tty,
                 tty + ", " + speedNote(2.6) + ", ASTM(D790)ASTM"},
                {P::FLEXURAL_MODULUS, 0, 1, 2.24, "ASTM D790", speedLabel(2.6), speedNote(2.6) + ", ASTM(D790)ASTM"},
                conductivity(0.0023, "")},
               sheet());
  // The yield and tensile strength of PX138H: one number, one labelling.
  const BlockOfData &ys = run().at(PX138H, P::YIELD_STRENGTH, 0, 0),
                    &uts = run().at(PX138H, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(str(ys.getEquation(0)), str(uts.getEquation(0)));
  EXPECT_EQ(str(ys.note), str(uts.note));
  for (long uid : {PX0888, PX1112, PX1134}) {
    int atPhase1 = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int, int q, int, const BlockOfData&) { atPhase1 += q == 1; });
    EXPECT_EQ(0, atPhase1) << uid;
  }
  // PX1112 and PX1134 differ in their single values only in the elongation
  // and the flexural strength.
  const auto singles = [](long uid) {
    std::map<std::string, std::string> values;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        values[std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r)] =
            str(d.getEquation(0)) + " " + str(d.note);
      }
    });
    return values;
  };
  const std::map<std::string, std::string> a = singles(PX1112), b = singles(PX1134);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& kv : a) {
    const bool differs = kv.first == std::to_string(P::PERCENT_ELONGATION) + "|0|0" ||
                         kv.first == std::to_string(P::FLEXURAL_STRENGTH) + "|0|0";
    const auto other = b.find(kv.first);
    ASSERT_NE(b.end(), other) << kv.first;
    EXPECT_EQ(differs, kv.second != other->second) << kv.first;
  }
}

// PX138H from -40 to 40 C (the mean coefficients to ASTM E831 and ISO
// 11359-2), PX0844 direction by direction to ASTM E831 and PX1112 and
// PX1134 to ISO 11359-2 from 20 to 80 C, PX0888 parallel to the flow alone
// from 0 to 100 C with approximate densities.
TEST(PPE_PSsP16, ExpansionAndDensity) {
  expectExpansion(run(), {PX138H, 233, 313.16, 3.05e-5, 7.85e-5, 1.23, false},
                  str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2), sheet());
  expectExpansion(run(), {PX0844, 293, 353.16, 8e-5, 9e-5, 1.06, false, Notes::BY_DIRECTION}, "ASTM(E831)ASTM",
                  shortSheet());
  for (long uid : {PX1112, PX1134}) {
    expectExpansion(run(), {uid, 293, 353.16, 7e-5, 9e-5, 1.06, false}, "ISO(11359-2)ISO", sheet());
  }
  expectApproximateParallelExpansion(run(), PX0888, 273, 373.16, 7.38e-5, 1.04);
}

// PX1112 and PX1134: 0.0023 W/cm-K to ISO 8302, 1e13 ohm-m to IEC 60093,
// the permittivity 2.7 at 50 Hz and 2.6 at 1 MHz, the dissipation factor
// from 0.0004 to 0.001 and 0.0009; the two hold the same curves but the
// dissipation factor.
TEST(PPE_PSsP16, PX1112AndPX1134ElectricalData) {
  const struct {
    long uid;
    double df1M;
  } grades[] = {{PX1112, 0.001}, {PX1134, 0.0009}};
  for (const auto& g : grades) {
    expectValues(run(), g.uid, {conductivity(0.0023, "ISO(8302)ISO")}, sheet());
    expectResistivityPair(run(), g.uid, 1e13);
    expectIec60250Lines(run(), g.uid, {2.7, 2.6, 0.0004, g.df1M});
  }
  auto a = curveLines(run(), PX1112), b = curveLines(run(), PX1134);
  const std::string df = std::to_string(P::DISSIPATION_FACTOR) + "|0|0";
  EXPECT_NE(a[df], b[df]);
  a.erase(df);
  b.erase(df);
  EXPECT_EQ(a, b);
  for (long uid : {PX138H, PX0844, PX0888})
    for (int p :
         {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

}  // namespace

// The TACONIC TLY-5Z, TLY-3FF, TLX series, TLX-8 and TRF-41 laminates
// (zDefineCircuitBoardsSubstratesP11): records and separators, the
// family's relations, the values by direction, the thermal values of
// TLY-5Z, the density along the expansion, the values after exposure of
// the TLX line and the dielectric curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP09_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace cb09;

constexpr long TLY5Z = 10370, TLY3FF = 10351, TLX = 10368, TLX8 = 12251, TRF41 = 10347;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(11, 7); }

// clang-format off
const Record RECORDS[] = {
    {TLY5Z,  "TACONIC TLY-5Z",     0, 0, 0, 11, 16},
    {TLY3FF, "TACONIC TLY-3FF",    0, 0, 0, 2,  1},
    {-1,     "-----",              0, 0, 0, 0,  0},
    {TLX,    "TACONIC TLX series", 0, 0, 0, 10, 7},
    {TLX8,   "TACONIC TLX-8",      0, 0, 0, 11, 17},
    {-1,     "-----",              0, 0, 0, 0,  0},
    {TRF41,  "TACONIC TRF-41",     0, 0, 0, 11, 6},
};
// clang-format on

// Seven records in three groups; TLY-3FF has no note, TRF-41 is the
// ceramic-filled one of another composition.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, AppendsFiveLaminatesInThreeGroups) {
  expectRecords(run(), RECORDS);
  for (long uid : {TLY3FF, TLX, TLX8}) EXPECT_EQ(str(run().byId(TLY5Z).getComposition()), str(run().byId(uid).getComposition()));
  EXPECT_NE(str(run().byId(TLY5Z).getComposition()), str(run().byId(TRF41).getComposition()));
  EXPECT_EQ("", str(run().byId(TLY3FF).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(TRF41).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(TLX).getMaterialNote()).find("at 10 GHz: Dk "));
  EXPECT_NE(std::string::npos,
            str(run().byId(TLX8).getMaterialNote()).find(str(UserLabels::DC_single_value("1.9 GHz", "2.55"))));
}

// TLY-3FF's density alone has neither note nor reference.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, KeepTheFamilysRelations) {
  for (long uid : {TLY5Z, TLX, TLX8, TRF41})
    expectLaminateRelations(run(), uid, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
  expectLaminateRelations(run(), TLY3FF, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET, {{P::DENSITY, ""}});
  const BlockOfData& rho = expectSingle(run(), TLY3FF, P::DENSITY, 0, -1, 2.19);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// The values in the machine and cross-machine direction: the phase labels
// of every pair the same, each note the direction's and the pair's method,
// the elongations at break at orientation 0.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, ValuesByDirection) {
  const struct {
    long uid;
    int p;
    double md, cd;
    bool atBreak;
  } pairs[] = {{TLY5Z, P::ULTIMATE_TENSILE_STRENGTH, 63, 66, false}, {TLY5Z, P::ELASTIC_MODULUS, 1.26, 1.14, false},
               {TLY5Z, P::PERCENT_ELONGATION, 6, 6.9, true},         {TLY5Z, P::FLEXURAL_STRENGTH, 71, 80, false},
               {TLY5Z, P::FLEXURAL_MODULUS, 2.6, 2.98, false},       {TLX8, P::FLEXURAL_STRENGTH, 199, 142, false},
               {TLX8, P::ULTIMATE_TENSILE_STRENGTH, 245, 190, false}, {TLX8, P::PERCENT_ELONGATION, 3.9, 3.9, true},
               {TRF41, P::FLEXURAL_STRENGTH, 17 * 6.895, 15 * 6.895, false}};
  const std::string mdLabel = run().phaseLabel(TRF41, P::FLEXURAL_STRENGTH, 0),
                    cdLabel = run().phaseLabel(TRF41, P::FLEXURAL_STRENGTH, 1);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  for (const auto& x : pairs) {
    SCOPED_TRACE(testing::Message() << x.uid << " " << x.p);
    const int o = x.atBreak ? 0 : -1;
    const std::string md = str(expectSingle(run(), x.uid, x.p, 0, o, x.md).note),
                      cd = str(expectSingle(run(), x.uid, x.p, 1, o, x.cd).note);
    EXPECT_EQ(mdLabel, run().phaseLabel(x.uid, x.p, 0));
    EXPECT_EQ(cdLabel, run().phaseLabel(x.uid, x.p, 1));
    EXPECT_EQ(0u, md.find("machine direction, "));
    EXPECT_EQ(0u, cd.find("cross-" + md.substr(0, md.find(", ")) + ", "));
    EXPECT_EQ(md.substr(md.find(", ")), cd.substr(cd.find(", ")));
    if (x.atBreak) {
      EXPECT_EQ(brk, run().orientationLabel(x.uid, x.p, 0, 0));
      EXPECT_EQ(md.size() - brk.size(), md.rfind(brk));
    } else {
      EXPECT_EQ(nullptr, run().find(x.uid, x.p, 0, 0));
    }
  }
  // the products of the sheet's ksi, to the stored text's digits
  EXPECT_NEAR(17 * 6.895, run().value(TRF41, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(15 * 6.895, run().value(TRF41, P::FLEXURAL_STRENGTH, 1, -1, 293.15), 1e-9);
  // TLX-8's moduli by direction and standard: three phases, none at the plain labels
  const double e[] = {6.757, 8.274, 11.238};
  for (int q = 0; q < 3; ++q) {
    expectSingle(run(), TLX8, P::ELASTIC_MODULUS, q, -1, e[q]);
    EXPECT_EQ(0u, run().phaseLabel(TLX8, P::ELASTIC_MODULUS, q).find(q == 1 ? cdLabel : mdLabel + ", ASTM D"));
  }
  EXPECT_NE(run().phaseLabel(TLX8, P::ELASTIC_MODULUS, 0), run().phaseLabel(TLX8, P::ELASTIC_MODULUS, 2));
  expectSingle(run(), TLX8, P::POISSONS_RATIO, 0, -1, 0.135);
}

// TLY-5Z's specific heat is the sheet's 0.95 J/(g K) in calories, its
// diffusivity k / (rho cp) of its conductivity, that value and its
// density at 293 K.  The conductivities: TLY-5Z's without a note, the TLX
// line's noted by its method.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, TLY5ZThermalValues) {
  EXPECT_NEAR(0.95 / 4.184, run().value(TLY5Z, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  const double k = run().value(TLY5Z, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(TLY5Z, P::DENSITY, 0, -1, 293);
  EXPECT_EQ(0.002, k);
  const BlockOfData& a = expectSingle(run(), TLY5Z, P::THERMAL_DIFFUSIVITY, 0, -1, 0.001096524);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.note));
  // to the sheet's rounding of the density
  EXPECT_NEAR(k / (rho * 0.95), 0.001096524, 1e-4 * 0.001096524);
  EXPECT_NEAR(0.0043, run().value(TRF41, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
  for (long uid : {TLX, TLX8}) {
    const std::string note = str(expectSingle(run(), uid, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0019).note);
    EXPECT_FALSE(note.empty());
    EXPECT_EQ(str(run().at(TLX, P::THERMAL_CONDUCTIVITY, 0).note), note);
  }
  EXPECT_EQ("", str(run().at(TLY5Z, P::THERMAL_CONDUCTIVITY, 0).note));
}

// The densities fall from their values at 293 K with the volume expansion
// of the three directions; TLX-8 repeats the series' texts.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, DensityAlongTheExpansion) {
  const struct {
    long uid;
    double end, at293;
  } d[] = {{TLY5Z, 423.16, 1.92}, {TLX, 533.16, 2.25}, {TLX8, 533.16, 2.25}};
  for (const auto& x : d) {
    SCOPED_TRACE(x.uid);
    const BlockOfData& rho = run().at(x.uid, P::DENSITY, 0);
    EXPECT_FALSE(rho.isSinglePointData());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.note));
    EXPECT_EQ(293.0, rho.getTemperature(0));
    EXPECT_EQ(x.end, rho.getTemperature(1));
    EXPECT_EQ(x.end, run().at(x.uid, P::DL_L, 0, 2).getTemperature(1));
    EXPECT_NEAR(x.at293, run().value(x.uid, P::DENSITY, 0, -1, 293), 1e-4);
    for (double t : {350.0, x.end}) {
      double grown = 1;
      for (int o = 0; o < 3; ++o) grown *= 1 + run().value(x.uid, P::DL_L, 0, o, t);
      EXPECT_NEAR(x.at293 / grown, run().value(x.uid, P::DENSITY, 0, -1, t), 2e-3) << t;
    }
  }
  for (int p : {P::DENSITY, P::DL_L, P::MTE})
    for (int o : {-1, 0, 1, 2}) {
      const BlockOfData *a = run().find(TLX, p, 0, o), *b = run().find(TLX8, p, 0, o);
      ASSERT_EQ(a == nullptr, b == nullptr);
      if (a) { EXPECT_EQ(str(a->getEquation(0)), str(b->getEquation(0))); }
    }
  EXPECT_EQ(373.16, run().at(TRF41, P::DL_L, 0, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(TRF41, P::DENSITY, 0));
}

// The TLX line's values after exposure: surface resistivity on two phases,
// volume resistivity on two orientations, TLX-8's humid surface value its
// own.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, TLXValuesAfterExposure) {
  const double humid[] = {2.6e12, 3.55e12};
  const long uids[] = {TLX, TLX8};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(uids[i]);
    expectSingle(run(), uids[i], SR, 0, -1, 6.6e14);
    expectSingle(run(), uids[i], SR, 1, -1, humid[i]);
    for (int q = 0; q < 2; ++q)
      EXPECT_EQ(0u, str(run().at(uids[i], SR, q).note).find(run().phaseLabel(uids[i], SR, q) + ", "));
    const double volume[] = {1.11e14, 1.046e14};
    for (int o = 0; o < 2; ++o) {
      PolymerGradesTest::expectResistivityPairOf(run(), uids[i], volume[o], o);
      EXPECT_EQ(run().orientationLabel(uids[i], P::ELECTRICAL_RESISTIVITY, 0, o),
                str(run().at(uids[i], P::ELECTRICAL_RESISTIVITY, 0, o).note));
    }
  }
  PolymerGradesTest::expectResistivityPairOf(run(), TLY5Z, 1e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), TRF41, 8e11, -1);
  expectSingle(run(), TLY5Z, SR, 0, -1, 1e14);
  expectSingle(run(), TRF41, SR, 0, -1, 3e13);
}

// The dissipation factors of TLY-5Z and TLX-8 are one line in ln f, 0.0002
// apart, under two method labels; TRF-41's two segments meet at 2.98 GHz.
TEST(CircuitBoardsSubstratesP09_TaconicTLYTLXTRF41, DielectricCurves) {
  for (long uid : {TLY5Z, TLX8}) {
    const BlockOfData& d = run().at(uid, DF, 0, 0);
    EXPECT_EQ(1.9e9, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(1));
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0));
  }
  EXPECT_NE(run().phaseLabel(TLY5Z, DF, 0), run().phaseLabel(TLX8, DF, 0));
  EXPECT_EQ(0u, run().phaseLabel(TLY5Z, DF, 0).find(run().phaseLabel(TLX8, DF, 0)));
  for (double f : {1.9e9, 5e9, 1e10})
    EXPECT_NEAR(0.0002, run().value(TLX8, DF, 0, 0, f) - run().value(TLY5Z, DF, 0, 0, f), 1e-12) << f;
  EXPECT_NEAR(0.0015, run().value(TLY5Z, DF, 0, 0, 1e10), 1e-8);
  const BlockOfData& trf = run().at(TRF41, DF, 0, 0);
  ASSERT_EQ(2, trf.getNumOfEqu());
  EXPECT_EQ(1e9, trf.getTemperature(0));
  EXPECT_EQ(2.98e9, trf.getTemperature(1));
  EXPECT_EQ(1e10, trf.getTemperature(2));
  const double below = run().value(TRF41, DF, 0, 0, 2.98e9 * (1 - 1e-12)),
               above = run().value(TRF41, DF, 0, 0, 2.98e9 * (1 + 1e-12));
  EXPECT_NEAR(below, above, 1e-4 * below);
  EXPECT_NE(str(run().at(TRF41, DK, 0, 0).note), str(trf.note));
  EXPECT_EQ(9e9, run().at(TRF41, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(1.7e10, run().at(TLY3FF, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(1.1e10, run().at(TLY3FF, DF, 0, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(TLX, DF, 0, 0));
}

}  // namespace

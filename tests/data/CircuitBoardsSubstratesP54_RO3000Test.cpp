// The RO3003, RO3003G2, RO3006 and RO3010 laminates of
// zDefineCircuitBoardsSubstratesP55: the records behind their separator,
// sources and versions, the room-temperature values with the specific
// heats converted at load and the diffusivities they give, the
// resistivity pairs, the expansion at 50 % relative humidity with the
// density along it and the permittivity curves against frequency.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb54;

constexpr long RO3003 = 10528, G2 = 10533, RO3006 = 10529, RO3010 = 10530;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, K = P::THERMAL_CONDUCTIVITY,
              CP = P::SPECIFIC_HEAT, DIF = P::THERMAL_DIFFUSIVITY;

const Run& run() { return classRun(55, 5); }

// The RO3003G2 (10533) is appended between the RO3003 and the RO3006.
// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",             0, 0, 0, 0,  0},
    {RO3003, "RO3003 laminate",   0, 0, 0, 12, 8},
    {G2,     "RO3003G2 laminate", 0, 0, 0, 12, 7},
    {RO3006, "RO3006 laminate",   0, 0, 0, 12, 8},
    {RO3010, "RO3010 laminate",   0, 0, 0, 12, 8},
};
// clang-format on

TEST(CircuitBoardsSubstratesP54_RO3000, AppendsFourLaminatesBehindOneSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {RO3003, G2, RO3006, RO3010}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(run().byId(RO3003).getComposition()), str(m.getComposition())) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("ceramic-filled PTFE")) << uid;
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(m.getMaterialNote())) << uid;
  }
}

TEST(CircuitBoardsSubstratesP54_RO3000, SourcesAndVersions) {
  const std::pair<long, double> surface[] = {{RO3003, 1e13}, {G2, 2.6e12}, {RO3006, 1e11}, {RO3010, 1e11}};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(RECORDS[i + 1].curves + RECORDS[i + 1].singles,
              expectRogersSets(run(), surface[i].first, surface[i].second));
}

// The specific heats in J/(g-K), converted at load and noted with nothing;
// each diffusivity is the conductivity over the room-temperature density
// and specific heat, to five digits.  The RO3003G2 gives its specific heat
// as a curve and its conductivity and diffusivity through the thickness.
TEST(CircuitBoardsSubstratesP54_RO3000, ThermalValues) {
  const double toCal = ConstantsForSinglePointData::JOULES_TO_CALS;
  const std::pair<long, double> heats[] = {{RO3003, 0.9}, {RO3006, 0.86}, {RO3010, 0.8}};
  for (const auto& h : heats) {
    expectSingleValue(run(), h.first, CP, -1, h.second * toCal);
    EXPECT_EQ("", str(run().at(h.first, CP, 0).note)) << h.first;
  }
  EXPECT_FALSE(run().at(G2, CP, 0).isSinglePointData());
  EXPECT_NEAR(0.77 * toCal, run().value(G2, CP, 0, -1, 293), 1e-6);
  for (int p : {K, DIF}) {
    EXPECT_EQ(nullptr, run().find(G2, p, 0)) << p;
    EXPECT_EQ("Z-direction", run().orientationLabel(G2, p, 0, 0)) << p;
    EXPECT_EQ(0u, str(run().at(G2, p, 0, 0).note).find("Z-direction, ")) << p;
  }
  for (long uid : {RO3003, G2, RO3006, RO3010}) {
    const int o = uid == G2 ? 0 : -1;
    const double k = run().value(uid, K, 0, o, 293.15), rho = run().value(uid, P::DENSITY, 0, -1, 293),
                 cp = run().value(uid, CP, 0, -1, 293) / toCal;
    EXPECT_NEAR(k / (rho * cp), run().value(uid, DIF, 0, o, 293.15), 5e-5 * k / (rho * cp)) << uid;
    EXPECT_NE(std::string::npos,
              str(run().at(uid, DIF, 0, o).note).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  }
}

TEST(CircuitBoardsSubstratesP54_RO3000, ElasticModuliAndResistivityPairs) {
  struct Row {
    long uid;
    double x, y, volume;
  };
  const Row rows[] = {{RO3003, 0.93, 0.823, 1e11}, {G2, 0.378, 0.396, 1.4e13}, {RO3006, 1.498, 1.293, 1e9},
                      {RO3010, 1.902, 1.934, 1e9}};
  for (const Row& r : rows) {
    expectSingleValue(run(), r.uid, P::ELASTIC_MODULUS, 0, r.x);
    expectSingleValue(run(), r.uid, P::ELASTIC_MODULUS, 1, r.y);
    EXPECT_EQ("Y-direction, ASTM(D638)ASTM", str(run().at(r.uid, P::ELASTIC_MODULUS, 0, 1).note));
    PolymerGradesTest::expectResistivityPairOf(run(), r.uid, r.volume, 0);
  }
}

// The RO3003G2 sheet's curves end at 150 C, written 423.16 K; each
// density curve gives the room-temperature density at 293 K.
TEST(CircuitBoardsSubstratesP54_RO3000, ExpansionAndDensity) {
  const std::string method = "50% relative humidity, IPC650(2.4.41)IPC650";
  expectExpansion(run(), RO3003, 218, 561, method, {1.7e-5, 1.6e-5, 2.5e-5});
  expectExpansion(run(), G2, 273, 423.16, method, {1.6e-5, 1.7e-5, 1.8e-5});
  expectExpansion(run(), RO3006, 218, 561, method, {1.7e-5, 1.7e-5, 2.4e-5});
  expectExpansion(run(), RO3010, 218, 561, method, {1.3e-5, 1.1e-5, 1.6e-5});
  const std::pair<long, double> densities[] = {{RO3003, 2.1}, {G2, 2.15}, {RO3006, 2.6}, {RO3010, 2.8}};
  for (const auto& d : densities) EXPECT_NEAR(d.second, run().value(d.first, P::DENSITY, 0, -1, 293), 1e-5);
}

// The RO3003G2 has its one curve in phase 1; the RO3003's thin-foil
// curve is noted in the short form, without dissipation factor or
// thermal coefficient.
TEST(CircuitBoardsSubstratesP54_RO3000, DielectricCurves) {
  struct Curve {
    long uid;
    int phase;
    double from, to, at10GHz;
  };
  const Curve curves[] = {{RO3003, 0, 1e9, 5e10, 3.00}, {RO3003, 1, 1e9, 1e11, 3.24}, {G2, 1, 1e9, 1e11, 3.08},
                          {RO3006, 0, 1e9, 5e10, 6.17}, {RO3006, 1, 1e9, 5e10, 6.52}, {RO3010, 0, 1e9, 5e10, 10.23},
                          {RO3010, 1, 1e9, 5e10, 11.23}};
  const std::string method =
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  for (const Curve& c : curves) {
    const BlockOfData& d = expectDielectric(run(), c.uid, DK, c.phase, 7, c.from, c.to);
    EXPECT_NEAR(c.at10GHz, run().value(c.uid, DK, c.phase, 0, 1e10), 0.01) << c.uid << " " << c.phase;
    expectContinuous(run(), c.uid, DK, c.phase, 0, 1e-5);
    const std::string note = str(d.note), label = run().phaseLabel(c.uid, DK, c.phase);
    EXPECT_EQ(note.size() - method.size(), note.rfind(method)) << note;
    const bool shortForm = c.uid == RO3003 && c.phase == 1;
    EXPECT_EQ(!shortForm, note.find(", at 10 GHz: Df = ") != std::string::npos) << note;
    EXPECT_EQ(label.substr(0, 18), note.substr(0, 18)) << note;
  }
  EXPECT_EQ(nullptr, run().find(G2, DK, 0, 0));
}

}  // namespace

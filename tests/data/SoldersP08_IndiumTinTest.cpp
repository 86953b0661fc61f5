// Indium-tin alloys (zDefineSoldersEtcP08): the separator and 13 alloys with
// the sets each holds, the melt expansion that goes with each melt density,
// the resistivity and conductivity twins, the solid sets the two eutectic
// alloys share, the tested samples and the joined references.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  static const Solders run(8, 8, 240, 14);
  return run;
}

constexpr int IN = 48;

// The alloys with a melt density, which all come with the three expansion sets.
const long MELTS[] = {16564, 9566, 17435, 9567, 9568, 9569, 9570, 9571, 9572, 9573, 2753, 16565};
// The alloys with a melt resistivity and its conductivity twin.
const long RESISTIVE[] = {9565, 9566, 17435, 9567, 9568, 9569, 9570, 9571, 9572, 9573, 2753};

int citations(long uid, int p, int phase) {
  const std::string r = str(s().at(uid, p, phase).getReference());
  int n = 1;
  for (std::size_t at = r.find("|||"); at != std::string::npos; at = r.find("|||", at + 3)) ++n;
  return n;
}

TEST(SoldersP08_IndiumTin, AppendsTheSeparatorAndThirteenAlloys) {
  EXPECT_EQ(s().start() + 14, s().end());
  const std::vector<RecordRow> rows = {
      {-1, "", "Sn", "", nullptr, 0, 0, 0, 0},
      {9565, "In - 8.95 Sn (at %)", "In Sn", byAtoms({{IN, 91.05}, {SN, 8.95}}), nullptr, 417.15, 422.15, 2, 0},
      {16564, "In - 10 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 10}}), nullptr, 416.15, 421.15, 5, 0},
      {9566, "In - 14.7 Sn (at %)", "In Sn", byAtoms({{IN, 85.3}, {SN, 14.7}}), nullptr, 413.15, 416.65, 7, 0},
      // Named 19.5 Sn, made of 19.47 at % tin.
      {17435, "In - 19.5 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 19.47}}), nullptr, 409.15, 412.15, 9, 0},
      {9567, "In - 21.3 Sn (at %)", "In Sn", byAtoms({{IN, 78.7}, {SN, 21.3}}), nullptr, 407.15, 411.15, 7, 0},
      {9568, "In - 25.3 Sn (at %)", "In Sn", byAtoms({{IN, 74.7}, {SN, 25.3}}), nullptr, 404.65, 408.15, 7, 0},
      {9569, "In - 30.24 Sn (at %)", "In Sn", byAtoms({{IN, 69.76}, {SN, 30.24}}), nullptr, 400.15, 403.15, 7, 0},
      {9570, "In - 36 Sn (at %)", "In Sn", byAtoms({{IN, 64}, {SN, 36}}), nullptr, 396.15, 399.15, 7, 0},
      {9571, "In - 42 Sn (at %)", "In Sn", byAtoms({{IN, 58}, {SN, 42}}), nullptr, 393.15, 397.15, 7, 0},
      {9572, "In - 42.5 Sn (at %)", "In Sn", byAtoms({{IN, 57.5}, {SN, 42.5}}), nullptr, 392.15, 397.15, 7, 0},
      {9573, "In - 47.22 Sn (at %)", "In Sn", byAtoms({{IN, 52.78}, {SN, 47.22}}), nullptr, 393.15, 395.15, 8, 1},
      {2753, "In - 48.1 Sn (at %)", "In Sn", byAtoms({{IN, 51.9}, {SN, 48.1}}), nullptr, 393.15, 393.15, 9, 1},
      {16565, "In - 50 Sn (at %)", "In Sn", byAtoms({{IN, 0}, {SN, 50}}), nullptr, 393.15, 397.15, 7, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(89, t.curves);
  EXPECT_EQ(2, t.singles);
  EXPECT_EQ(1, t.separators);
  for (const RecordRow& r : rows) {
    if (r.uid < 0) continue;
    // Atom per cent with no formula weight: the molecular weight stays unset.
    EXPECT_EQ(0, s().byId(r.uid).getMolecularWeight()) << r.name;
    EXPECT_EQ(r.uid == 2753 ? "eutectic composition" : "", str(s().byId(r.uid).getMaterialNote())) << r.name;
  }
  // The balance indium comes out of the builder as the whole remainder.
  EXPECT_EQ(byAtoms({{IN, 90}, {SN, 10}}), str(s().byId(16564).getComposition()));
}

TEST(SoldersP08_IndiumTin, MeltExpansionGoesWithTheDensity) {
  for (long uid : MELTS) {
    SCOPED_TRACE(uid);
    expectMeltExpansionFromDensity(s(), uid, 673);
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    EXPECT_EQ(673, rho.getTemperature(0));
    EXPECT_EQ(1073.16, rho.getTemperature(1));
    // Measured melts compute their expansion from the density; estimated
    // ones are estimated throughout.
    const bool measured = str(rho.getNote()).empty();
    EXPECT_EQ(measured, uid == 16564 || uid == 9569 || uid == 16565);
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(measured ? "calculated from the density" : "estimated from neighboring compositions",
                str(s().at(uid, p, 1).getNote()));
  }
}

TEST(SoldersP08_IndiumTin, ResistivityTwinsShareOneCurve) {
  for (long uid : RESISTIVE) {
    // Only the 19.5 Sn melt is estimated from its neighbours.
    expectResistivityTwins(s(), uid, uid == 17435 ? "estimated from neighboring compositions" : "");
    // The melt ranges end 0.16 K past where the density ranges begin.
    const BlockOfData& rho = s().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    EXPECT_EQ(673.16, rho.getTemperature(1)) << uid;
    EXPECT_LT(rho.getTemperature(0), 500) << uid;
  }
  for (long uid : {16564L, 16565L}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(s().byId(uid), P::ELECTRICAL_RESISTIVITY, 1, -1)) << uid;
    EXPECT_EQ(nullptr, DataTest::dataSet(s().byId(uid), P::ELECTRICAL_CONDUCTIVITY, 1, -1)) << uid;
  }
}

TEST(SoldersP08_IndiumTin, TheEutecticAlloysShareTheirSolidSets) {
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS}) {
    SCOPED_TRACE(p);
    const BlockOfData& a = s().at(9573, p, 0);
    const BlockOfData& b = s().at(2753, p, 0);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    EXPECT_EQ(a.getEquation(0), b.getEquation(0));
    for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k));
    EXPECT_EQ(str(a.getNote()), str(b.getNote()));
    EXPECT_EQ(str(a.getReference()), str(b.getReference()));
    EXPECT_EQ("solid", str(DataTest::phaseLabel(s().byId(9573), p, 0)));
  }
  // The room-temperature density sits beside the melt density of the same
  // property, each in its own phase.
  for (long uid : {9573L, 2753L}) {
    const BlockOfData& solid = s().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(solid.isSinglePointData());
    EXPECT_EQ("7.30000000E+00", str(solid.getEquation(0)));
    EXPECT_EQ(293.15, solid.getTemperature(0));
    EXPECT_EQ(293.15, solid.getTemperature(1));
    EXPECT_EQ("room temperature value", str(solid.getNote()));
    EXPECT_FALSE(s().at(uid, P::DENSITY, 1).isSinglePointData());
    EXPECT_EQ("liquid", str(DataTest::phaseLabel(s().byId(uid), P::DENSITY, 1)));
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(s().byId(9572), P::DENSITY, 0, -1));
}

TEST(SoldersP08_IndiumTin, TestedSamplesAndJoinedReferences) {
  // The 50 Sn melt's conductivity and diffusivity were measured on a
  // 47.93 at % tin melt, the eutectic's strength on an equal-weight alloy.
  const std::string sample = byAtoms({{IN, 0}, {SN, 47.93}});
  EXPECT_EQ(sample, str(s().at(16565, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  EXPECT_EQ(sample, str(s().at(16565, P::THERMAL_DIFFUSIVITY, 1).getComposition()));
  EXPECT_EQ("", str(s().at(16565, P::DENSITY, 1).getComposition()));
  EXPECT_EQ("", str(s().at(17435, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  const std::string strength = str(s().at(2753, P::ULTIMATE_TENSILE_STRENGTH, 0).getComposition());
  EXPECT_NE(std::string::npos, strength.find("(wt %)"));
  EXPECT_NE(str(s().byId(2753).getComposition()), strength);
  // Measured tensions join the two melt articles; estimated ones cite the
  // density article alone, except the 19.5 Sn melt.
  for (long uid : {16564L, 9567L, 9569L, 9571L, 9572L, 9573L, 2753L, 16565L, 17435L}) {
    EXPECT_EQ(2, citations(uid, P::SURFACE_TENSION, 1)) << uid;
    EXPECT_EQ(0u, str(s().at(uid, P::SURFACE_TENSION, 1).getReference()).find(str(s().at(uid, P::DENSITY, 1).getReference())))
        << uid;
  }
  for (long uid : {9566L, 9568L, 9570L}) EXPECT_EQ(1, citations(uid, P::SURFACE_TENSION, 1)) << uid;
  for (long uid : MELTS) {
    const BlockOfData& st = s().at(uid, P::SURFACE_TENSION, 1);
    const bool measured = str(st.getNote()).empty();
    EXPECT_EQ(measured ? 523 : 673, st.getTemperature(0)) << uid;
    EXPECT_EQ(1073.16, st.getTemperature(1)) << uid;
    EXPECT_EQ(uid == 17435 ? "988" : measured ? "978 982" : "978", str(st.getAddEditHistoryVersionStr())) << uid;
  }
  EXPECT_EQ(1, citations(17435, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(str(s().at(17435, P::THERMAL_CONDUCTIVITY, 1).getReference()),
            str(s().at(16565, P::THERMAL_DIFFUSIVITY, 1).getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(s().at(2753, P::ULTIMATE_TENSILE_STRENGTH, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(s().at(17435, P::DENSITY, 1).getAddEditHistoryVersionStr()));
}

}  // namespace

// Glyptal and sea water (zDefineOtherMatsP01): the records, the sixteen
// resistivity and conductivity pairs of the natural and the dilute
// synthetic waters, their average and salt make-up, the labels one
// salinity carries in different properties, and the permittivity curves
// over frequency.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/CarbidesTestSupport.h"
#include "data/OtherMatsP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "model/NoteAndReference.h"

namespace {

using namespace other00;

constexpr long GLYPTAL = 18865, SEAWATER = 3428;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY;

}  // namespace

TEST(OtherMatsP01, RecordsAndSets) {
  const OtherMats& r = p01();
  BoridesTest::expectRecords(r, 4, {{1, ""}, {3, ""}}, {{2, GLYPTAL, 1, 0}, {4, SEAWATER, 47, 2}}, 48, 2);
  std::map<std::string, int> versions;
  for (int i = 0; i < 4; ++i) {
    expectOtherRecord(r.record(i), r.record(i).getUniqueID() == -1);
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      ++versions[v];
      if (v == "948 962") {
        EXPECT_EQ(962, d.getLastAddEditHistoryVersion());
      }
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"948", 31}, {"948 962", 18}, {"994", 1}}), versions);
  EXPECT_EQ("", str(r.byId(SEAWATER).getComposition()));
  const BlockOfData& rho = r.at(SEAWATER, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.getReference()));
}

// The varnish: one phase-level specific heat from 1 to 100 K whose six
// segments meet.
TEST(OtherMatsP01, GlyptalSpecificHeat) {
  const OtherMats& r = p01();
  int n = 0;
  DataTest::forEachDataSet(r.byId(GLYPTAL), [&](int p, int q, int o, const BlockOfData&) {
    EXPECT_EQ(P::SPECIFIC_HEAT, p);
    EXPECT_EQ(0, q);
    EXPECT_EQ(-1, o);
    ++n;
  });
  EXPECT_EQ(1, n);
  const BlockOfData& cp = r.at(GLYPTAL, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(6, cp.getNumOfEqu());
  for (int k = 1; k < 6; ++k) {
    const double x = cp.getTemperature(k);
    EXPECT_NEAR(valueAt(cp, P::SPECIFIC_HEAT, x - 1e-6), valueAt(cp, P::SPECIFIC_HEAT, x + 1e-6),
                0.02 * valueAt(cp, P::SPECIFIC_HEAT, x)) << x;
    EXPECT_GT(valueAt(cp, P::SPECIFIC_HEAT, x), 0);
  }
}

// Every resistivity row has its conductivity twin: the natural waters'
// stored as resistivities, the dilute solutions' as conductivities.
TEST(OtherMatsP01, ResistivityAndConductivityPairs) {
  const OtherMats& r = p01();
  int pairs = 0;
  for (int phase : {0, 1})
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* res = r.find(SEAWATER, RES, phase, o);
      if (!res) continue;
      SCOPED_TRACE(std::to_string(phase) + " " + std::to_string(o));
      const BlockOfData& con = r.at(SEAWATER, CON, phase, o);
      CarbidesTest::expectResistivityPair(*res, con, phase == 1);
      EXPECT_EQ(r.orientationLabel(SEAWATER, RES, phase, o), r.orientationLabel(SEAWATER, CON, phase, o));
      EXPECT_EQ(str(res->getComposition()), str(con.getComposition()));
      ++pairs;
    }
  EXPECT_EQ(16, pairs);
  EXPECT_EQ(r.phaseLabel(SEAWATER, RES, 0), r.phaseLabel(SEAWATER, CON, 0));
  // the natural waters' notes name the body of water
  for (int o = 0; o < 7; ++o)
    EXPECT_EQ(r.orientationLabel(SEAWATER, RES, 0, o), str(r.at(SEAWATER, RES, 0, o).note));
}

// The average of the six seas is their mean; the dilute solutions conduct
// the more, the more chloride, each naming its own strength before the
// shared salt recipe.
TEST(OtherMatsP01, NaturalAverageAndDiluteSolutions) {
  const OtherMats& r = p01();
  std::vector<const BlockOfData*> seas;
  for (int o = 0; o < 6; ++o) seas.push_back(r.find(SEAWATER, RES, 0, o));
  min03::expectMeanOf(r.at(SEAWATER, RES, 0, 6), seas, RES, 1e-4, 0);
  std::string recipe;
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(SEAWATER, RES, 1, o);
    const std::string label = r.orientationLabel(SEAWATER, RES, 1, o), compo = str(d.getComposition());
    ASSERT_EQ(0u, compo.find(label + ", salt: ")) << compo;
    const std::string tail = compo.substr(label.size() + 8);
    if (o == 0) recipe = tail;
    EXPECT_EQ(recipe, tail);
    if (o > 0) {
      for (double T : {280.0, 323.0, 390.0})
        EXPECT_LT(valueAt(d, RES, T), valueAt(r.at(SEAWATER, RES, 1, o - 1), RES, T)) << T;
    }
  }
  EXPECT_EQ(nullptr, r.find(SEAWATER, RES, 1, 9));
}

// One salinity label, different orientations; the surface tension below
// freezing cites two sources; the diffusivity follows k / (4.184 cp
// density) at 20 C.
TEST(OtherMatsP01, SalinityLabelsAndSources) {
  const OtherMats& r = p01();
  const std::string s35 = r.orientationLabel(SEAWATER, P::THERMAL_DIFFUSIVITY, 1, 0);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::VISCOSITY})
    EXPECT_EQ(s35, r.orientationLabel(SEAWATER, p, 1, 0)) << p;
  EXPECT_EQ(s35, r.orientationLabel(SEAWATER, P::SURFACE_TENSION, 1, 2));
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& st = r.at(SEAWATER, P::SURFACE_TENSION, 1, o);
    EXPECT_EQ(o < 4, str(st.getReference()).find(separator) != std::string::npos) << o;
    EXPECT_EQ(o < 4 ? 248.0 : 273.0, st.getTemperature(0));
    if (o > 0 && o < 4) {
      EXPECT_GT(valueAt(st, P::SURFACE_TENSION, 298), valueAt(r.at(SEAWATER, P::SURFACE_TENSION, 1, o - 1), P::SURFACE_TENSION, 298));
    }
  }
  const double a = valueAt(r.at(SEAWATER, P::THERMAL_DIFFUSIVITY, 1, 0), P::THERMAL_DIFFUSIVITY, 293.15);
  const double k = valueAt(r.at(SEAWATER, P::THERMAL_CONDUCTIVITY, 1, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(r.at(SEAWATER, P::SPECIFIC_HEAT, 1, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(r.at(SEAWATER, P::DENSITY, 1), P::DENSITY, 293.15);
  EXPECT_NEAR(k / (4.184 * cp * rho), a, 0.01 * a);
}

// The permittivity runs over frequency; its test temperature is the
// reference temperature, and more salt lowers it.
TEST(OtherMatsP01, PermittivityOverFrequency) {
  const OtherMats& r = p01();
  const int EPS = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  for (int phase = 0; phase < 3; ++phase)
    for (int o : {0, 1}) {
      const BlockOfData& d = r.at(SEAWATER, EPS, phase, o);
      EXPECT_DOUBLE_EQ(o == 0 ? 288.15 : 302.15, d.getRefTemperatureK());
      EXPECT_DOUBLE_EQ(5.33e9, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(7.0e9, d.getTemperature(3));
      if (phase > 0) { EXPECT_LT(valueAt(d, EPS, 6e9), valueAt(r.at(SEAWATER, EPS, phase - 1, o), EPS, 6e9)); }
    }
  EXPECT_EQ(r.orientationLabel(SEAWATER, EPS, 0, 1), r.orientationLabel(SEAWATER, EPS, 2, 1));
}

// Nitinol, ERNiCr-3 and INCO weld A, and Ni - 0.5 Co to Ni - 25 Co
// (zDefineNiAlloysP84): the records with their compositions built from the
// atomic weights, set counts and version codes; Ni-Ti's expansion, density
// and diffusivity by their relations in the solid and the melt, its
// resistivity on heating and cooling stored with its conductivity, its
// fatigue sets and its powder-bed parts; the weld metals' rupture and creep
// rate at 1200 F; and the nickel-cobalt resistivity through the Curie point
// and melt surface tension.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/NiAlloysBinarySupport.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

using namespace NiAlloysTest;

namespace {

constexpr long NITINOL = 2851, ERNICR3 = 3004, WELD_A = 3005, NI_20CO = 16984;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, FLOW = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, YS = 13, EN = 14,
              CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, ST = 38, CREEP_RATE = 51;

/// The nickel-cobalt alloys in append order with their cobalt content.
struct NickelCobalt {
  long uid;
  double cobalt;
  bool resistivity, surfaceTension, testedComposition;
};
const NickelCobalt NICKEL_COBALT[] = {
    {17406, 0.5, false, true, false}, {17407, 1, false, true, false},    {17408, 3, false, true, false},
    {17409, 5, true, true, false},    {17410, 10, true, true, true},     {17411, 15, true, true, true},
    {16984, 20, true, true, true},    {17433, 22.2, true, false, false}, {17432, 24.6, true, false, false},
    {17412, 25, true, true, true},
};

const Alloys& alloys() {
  static const Alloys a(84, 84);
  return a;
}

double C(double celsius) { return TempConversion::convertCtoK(celsius); }

}  // namespace

TEST(NiAlloysP84, AppendsSixteenRecords) {
  std::vector<Row> rows = {
      separator("Ni"),
      {NITINOL,
       "Ni-Ti (Nitinol)",
       {},
       "shape memory SMA Ti-Ni",
       "Ti Ni",
       "55.9 Ni, 44.1 Ti (wt %) or 50.83 Ni, 49.17 Ti (at %)",
       37,
       12,
       0,
       0,
       C(1310)},
      separator("Ni"),
      {ERNICR3,
       "ERNiCr-3 weld metal",
       {},
       "",
       "Ni",
       "bal. Ni, 20.9 Cr, 0.11 Fe, 3.35 Mn, 0.03 Si, 0.03 Cu, 0.42 Ti, 0.02 C, 0.02 Co, 2.88 (Nb+Ta) (wt %)",
       4,
       0},
      {WELD_A,
       "INCO weld A",
       {},
       "",
       "Ni",
       "bal. Ni, 9.05 Fe, 15.04 Cr, 0.89 Mo, 1.52 Mn, 0.41 Si, 0.3 Cu, 0.42 Ti, 0.02 C, 0.02 Co, 2.29 Nb (wt %)",
       4,
       0},
      separator("Co")};
  struct Alloy {
    const char *name, *composition;
    int curves;
    double solidus, liquidus;
  };
  const Alloy SERIES[] = {
      {"Ni - 0.5 Co (at %)", "99.5 Ni, 0.502 Co (wt %) or 99.5 Ni, 0.5 Co (at %)", 1, 1728.05, 1728.15},
      {"Ni - 1 Co (at %)", "99 Ni, 1 Co (wt %) or 99 Ni, 1 Co (at %)", 1, 1728.15, 1728.25},
      {"Ni - 3 Co (at %)", "96.99 Ni, 3.01 Co (wt %) or 97 Ni, 3 Co (at %)", 1, 1729.05, 1729.05},
      {"Ni - 5 Co (at %)", "94.98 Ni, 5.02 Co (wt %) or 95 Ni, 5 Co (at %)", 3, 1729.15, 1729.95},
      {"Ni - 10 Co (at %)", "89.96 Ni, 10.04 Co (wt %) or 90 Ni, 10 Co (at %)", 3, 1731.15, 1731.95},
      {"Ni - 15 Co (at %)", "84.95 Ni, 15.05 Co (wt %) or 85 Ni, 15 Co (at %)", 3, 1733.15, 1734.05},
      {"Ni - 20 Co (at %)", "79.93 Ni, 20.07 Co (wt %) or 80 Ni, 20 Co (at %)", 7, 1735.15, 1736.15},
      {"Ni - 22.2 Co (at %)", "77.73 Ni, 22.27 Co (wt %) or 77.8 Ni, 22.2 Co (at %)", 2, 1736.15, 1737.05},
      {"Ni - 24.6 Co (at %)", "75.32 Ni, 24.68 Co (wt %) or 75.4 Ni, 24.6 Co (at %)", 2, 1737.15, 1738.05},
      {"Ni - 25 Co (at %)", "74.92 Ni, 25.08 Co (wt %) or 75 Ni, 25 Co (at %)", 3, 1738.15, 1738.25},
  };
  for (size_t i = 0; i < sizeof SERIES / sizeof SERIES[0]; ++i) {
    const Alloy& s = SERIES[i];
    rows.push_back({NICKEL_COBALT[i].uid, s.name, {}, "", "Ni", s.composition, s.curves, 0, s.solidus, s.liquidus});
  }
  expectRows(alloys(), 84, rows);
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(NITINOL),
                        {{RHO, 3},
                         {DLL, 2},
                         {CTE, 2},
                         {MTE, 2},
                         {K, 1},
                         {CP, 1},
                         {DIF, 3},
                         {RES, 2},
                         {COND, 2},
                         {E, 2},
                         {SN, 10},
                         {EN, 6},
                         {FLOW, 4},
                         {UTS, 3},
                         {YS, 3},
                         {EL, 3}},
                        49);
  expectSetsPerProperty(a.byId(ERNICR3), oneEach({UTS, YS, RUPTURE, CREEP_RATE}), 4);
  expectSetsPerProperty(a.byId(WELD_A), oneEach({UTS, YS, EL, CREEP_RATE}), 4);
  expectSetsPerProperty(a.byId(NI_20CO), oneEach({RHO, DLL, MTE, CTE, RES, COND, ST}), 7);
  for (const NickelCobalt& n : NICKEL_COBALT)
    if (n.uid != NI_20CO) {
      expectSetsPerProperty(a.byId(n.uid),
                            oneEach(n.surfaceTension ? std::initializer_list<int>{ST} : std::initializer_list<int>{},
                                    n.resistivity ? std::vector<std::pair<int, int>>{{RES, 1}, {COND, 1}}
                                                  : std::vector<std::pair<int, int>>{}),
                            (n.surfaceTension ? 1 : 0) + (n.resistivity ? 2 : 0));
    }
  for (long uid : {NITINOL, ERNICR3, WELD_A}) expectOwnIdentifiers(a.byId(uid));
  for (const NickelCobalt& n : NICKEL_COBALT) expectOwnIdentifiers(a.byId(n.uid));
}

// The version codes, by the source they come from; every curve of several
// segments meets at its inner breakpoints.
TEST(NiAlloysP84, VersionCodesAndContinuity) {
  const Alloys& a = alloys();
  auto expectVersion = [&](long uid, int p, int q, int o, const char* version) {
    EXPECT_EQ(version, str(a.at(uid, p, q, o).getAddEditHistoryVersionStr()))
        << uid << " " << p << " " << q << " " << o;
  };
  for (int p : {RHO, DLL, CTE, MTE}) expectVersion(NITINOL, p, 0, 0, "992");
  for (int p : {K, CP}) expectVersion(NITINOL, p, 0, -1, "992");
  expectVersion(NITINOL, DIF, 0, 0, "992");
  for (int o : {1, 2}) expectVersion(NITINOL, DIF, 0, o, "988");
  expectVersion(NITINOL, RHO, 0, 1, "948");
  for (int p : {RHO, DLL, CTE, MTE}) expectVersion(NITINOL, p, 1, -1, "948");
  for (int p : {RES, COND})
    for (int o : {0, 1}) expectVersion(NITINOL, p, 0, o, "978");
  expectVersion(NITINOL, E, 0, 0, "948");
  expectVersion(NITINOL, E, 0, 1, "976");
  for (int q = 0; q < 3; ++q) expectVersion(NITINOL, SN, q, 0, "948");
  for (int q = 0; q < 3; ++q) expectVersion(NITINOL, EN, q, 0, "948");
  expectVersion(NITINOL, FLOW, 0, 0, "956");
  for (int o = 0; o < 3; ++o) {
    for (int p : {UTS, YS, EL}) expectVersion(NITINOL, p, 0, o, "994");
    expectVersion(NITINOL, FLOW, 1, o, "994");
  }
  for (int o = 0; o < 5; ++o) expectVersion(NITINOL, SN, 3, o, "994");
  for (int p : {UTS, YS}) expectVersion(ERNICR3, p, 0, -1, "948");
  expectVersion(ERNICR3, RUPTURE, 0, 0, "948");
  for (long uid : {ERNICR3, WELD_A}) expectVersion(uid, CREEP_RATE, 0, 0, "994");
  for (int p : {UTS, YS, EL}) expectVersion(WELD_A, p, 0, -1, "948");
  for (const NickelCobalt& n : NICKEL_COBALT) {
    if (n.surfaceTension) expectVersion(n.uid, ST, 1, -1, "988");
    if (n.resistivity)
      for (int p : {RES, COND}) expectVersion(n.uid, p, 0, -1, "988");
  }
  for (int p : {RHO, DLL, MTE, CTE}) expectVersion(NI_20CO, p, 1, -1, "978");
  for (long uid : {NITINOL, ERNICR3, WELD_A, NI_20CO})
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  for (const NickelCobalt& n : NICKEL_COBALT)
    if (n.resistivity) expectZonesMeet(a.at(n.uid, RES, 0), RES, 1e-6);
}

// Solid Ni-Ti of one tested lot: dL/L from the quoted density, its slope
// and mean coefficient, and the diffusivity k / (cp rho) of the lot's
// conductivity, specific heat and density; the lot's composition on all
// seven sets and not the record's.
TEST(NiAlloysP84, NitinolSolidExpansionDensityAndDiffusivity) {
  const Alloys& a = alloys();
  const BlockOfData &rho = a.at(NITINOL, RHO, 0, 0), &k = a.at(NITINOL, K, 0), &cp = a.at(NITINOL, CP, 0),
                    &dif = a.at(NITINOL, DIF, 0, 0);
  expectExpansionFromDensity(rho, a.at(NITINOL, DLL, 0, 0), a.at(NITINOL, MTE, 0, 0), a.at(NITINOL, CTE, 0, 0), 1e-6);
  EXPECT_EQ(293, dif.getTemperature(0));
  for (double T = 293; T <= dif.getTemperature(1); T += 25)
    EXPECT_NEAR(
        1, valueAt(dif, DIF, T) * JOULES_PER_CALORIE * valueAt(cp, CP, T) * valueAt(rho, RHO, T) / valueAt(k, K, T),
        1e-3)
        << T;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.note));
  const std::string lot = str(rho.getComposition());
  EXPECT_NE(str(a.byId(NITINOL).getComposition()), lot);
  for (int p : {DLL, CTE, MTE}) EXPECT_EQ(lot, str(a.at(NITINOL, p, 0, 0).getComposition())) << p;
  for (const BlockOfData* d : {&k, &cp, &dif}) {
    EXPECT_EQ(lot, str(d->getComposition()));
    EXPECT_EQ(str(rho.getReference()), str(d->getReference()));
  }
  // the lot is named by the orientation label of its density, in weight per
  // cent like its composition
  EXPECT_EQ(0u, lot.find(a.orientationLabel(NITINOL, RHO, 0, 0).substr(0, 4)));
}

// The room-temperature values: the diffusivity of the martensite below that
// of the austenite, one cast lot and one note but the phase it opens with;
// the density without note or source on the lot of the modulus set, stated
// in atom per cent under a label in weight per cent.
TEST(NiAlloysP84, NitinolRoomTemperatureValues) {
  const Alloys& a = alloys();
  const BlockOfData &m = a.at(NITINOL, DIF, 0, 1), &au = a.at(NITINOL, DIF, 0, 2), &rho = a.at(NITINOL, RHO, 0, 1);
  for (const BlockOfData* d : {&m, &au, &rho}) EXPECT_TRUE(d->isSinglePointData());
  EXPECT_LT(valueAt(m, DIF, 293.15), valueAt(au, DIF, 293.15));
  EXPECT_EQ(str(m.getComposition()), str(au.getComposition()));
  EXPECT_EQ(str(m.getReference()), str(au.getReference()));
  const std::string mNote = str(m.note), aNote = str(au.note);
  const std::string mHead = a.orientationLabel(NITINOL, DIF, 0, 1) + ", ",
                    aHead = a.orientationLabel(NITINOL, DIF, 0, 2) + ", ";
  ASSERT_EQ(0u, mNote.find(mHead));
  ASSERT_EQ(0u, aNote.find(aHead));
  EXPECT_EQ(mNote.substr(mHead.size()), aNote.substr(aHead.size()));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ(str(a.at(NITINOL, E, 0, 0).getComposition()), str(rho.getComposition()));
  EXPECT_NE(std::string::npos, a.orientationLabel(NITINOL, RHO, 0, 1).find("(wt %)"));
  EXPECT_NE(std::string::npos, str(rho.getComposition()).find("50.8 Ni, 49.2 Ti (at %)"));
}

// The melts of Ni-Ti and Ni - 20 Co: dL/L from the quoted density, its mean
// coefficient and its slope, on the density's range and tested lot.
TEST(NiAlloysP84, MeltsExpandByTheirDensity) {
  const Alloys& a = alloys();
  for (long uid : {NITINOL, NI_20CO}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDensity(a.at(uid, RHO, 1), a.at(uid, DLL, 1), a.at(uid, MTE, 1), a.at(uid, CTE, 1), 1e-9);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a.phaseLabel(uid, RHO, 1));
    for (int p : {DLL, MTE, CTE}) {
      const BlockOfData& d = a.at(uid, p, 1);
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.note));
      EXPECT_EQ(str(a.at(uid, RHO, 1).getComposition()), str(d.getComposition()));
      EXPECT_EQ(str(a.at(uid, RHO, 1).getReference()), str(d.getReference()));
    }
  }
  EXPECT_EQ("", str(a.at(NI_20CO, RHO, 1).getComposition()));
  EXPECT_EQ(str(References::AALTO_SULFIDE_ALLOY_DENSITY_2010), str(a.at(NI_20CO, RHO, 1).getReference()));
  EXPECT_NE("", str(a.at(NITINOL, RHO, 1).getComposition()));
}

// Resistivity on heating and cooling, each stored again as conductivity
// with the reciprocal remark; the notes part only in the direction; cooling
// starts and ends on the heating curve and passes the premartensitic peak
// above it.
TEST(NiAlloysP84, NitinolResistivityOnHeatingAndCooling) {
  const Alloys& a = alloys();
  const BlockOfData &heating = a.at(NITINOL, RES, 0, 0), &cooling = a.at(NITINOL, RES, 0, 1);
  for (int o : {0, 1}) {
    expectTwin(a.at(NITINOL, RES, 0, o), a.at(NITINOL, COND, 0, o), str(a.at(NITINOL, RES, 0, o).note));
    EXPECT_EQ(a.orientationLabel(NITINOL, RES, 0, o), a.orientationLabel(NITINOL, COND, 0, o));
    EXPECT_EQ(str(heating.getComposition()), str(a.at(NITINOL, COND, 0, o).getComposition()));
    EXPECT_NEAR(1, valueAt(a.at(NITINOL, COND, 0, o), COND, 300) * valueAt(a.at(NITINOL, RES, 0, o), RES, 300), 1e-12);
  }
  const std::string h = str(heating.note), c = str(cooling.note);
  EXPECT_EQ(h.substr(0, h.rfind(", ")), c.substr(0, c.rfind(", ")));
  EXPECT_NE(std::string::npos, h.find(";deg;C/min"));
  EXPECT_EQ(5, cooling.getNumOfEqu());
  for (int end : {0, 1}) {
    const double T = end == 0 ? cooling.getTemperature(0) : cooling.getTemperature(5);
    EXPECT_EQ(T, heating.getTemperature(end == 0 ? 0 : 3));
    EXPECT_NEAR(1, valueAt(cooling, RES, T) / valueAt(heating, RES, T), 1e-6) << T;
  }
  EXPECT_GT(valueAt(cooling, RES, 275), 1.05 * valueAt(heating, RES, 275));
  EXPECT_GT(valueAt(cooling, RES, 275), valueAt(cooling, RES, 295));
  EXPECT_GT(valueAt(cooling, RES, 275), valueAt(cooling, RES, 263));
}

// Young's modulus softening towards the martensite start of each lot and
// stiffening in the austenite above it.
TEST(NiAlloysP84, NitinolModulus) {
  const Alloys& a = alloys();
  const BlockOfData &e0 = a.at(NITINOL, E, 0, 0), &e1 = a.at(NITINOL, E, 0, 1);
  EXPECT_LT(valueAt(e0, E, 225), valueAt(e0, E, 100));
  EXPECT_LT(valueAt(e0, E, 225), valueAt(e0, E, 350));
  EXPECT_LT(valueAt(e1, E, 260), valueAt(e1, E, 318));
  EXPECT_LT(valueAt(e1, E, 318), valueAt(e1, E, 423));
  EXPECT_NE(str(e0.getComposition()), str(e1.getComposition()));
}

// The fatigue sets: R ratio, Kt 1, the test temperature of the label in
// kelvin, the kind the label names at the end of the note, fit on ln N; at
// R = 0 and in rotary bending the stress or strain at a life falls with the
// test temperature.
TEST(NiAlloysP84, NitinolFatigue) {
  const Alloys& a = alloys();
  struct Set {
    int p, q, o;
    double r, celsius;
  };
  const Set SETS[] = {{SN, 0, 0, -1, 20}, {SN, 1, 0, -1, 20},  {SN, 2, 0, 0, 30},  {SN, 2, 1, 0, 60},
                      {SN, 2, 2, 0, 160}, {EN, 0, 0, -1, 50},  {EN, 1, 0, -1, 20}, {EN, 1, 1, -1, 50},
                      {EN, 1, 2, -1, 80}, {EN, 1, 3, -1, 110}, {EN, 2, 0, -1, 50}, {SN, 3, 0, -1, 20},
                      {SN, 3, 1, -1, 20}, {SN, 3, 2, -1, 20},  {SN, 3, 3, -1, 20}, {SN, 3, 4, -1, 20}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.p << " " << s.q << " " << s.o);
    const BlockOfData& d = expectFatigueSet(a, NITINOL, s.p, s.q, s.o, s.r, 1.0, C(s.celsius));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    char at[32];
    std::snprintf(at, sizeof at, "tested at $$%gC$$", s.celsius);
    EXPECT_EQ(0u, a.orientationLabel(NITINOL, s.p, s.q, s.o).find(at));
    EXPECT_NE("", str(d.getComposition()));
  }
  EXPECT_EQ(str(a.at(NITINOL, SN, 2, 0).note), str(a.at(NITINOL, SN, 2, 2).note));
  EXPECT_GT(valueAt(a.at(NITINOL, SN, 2, 0), SN, 3000), valueAt(a.at(NITINOL, SN, 2, 1), SN, 3000));
  EXPECT_GT(valueAt(a.at(NITINOL, SN, 2, 1), SN, 3000), valueAt(a.at(NITINOL, SN, 2, 2), SN, 3000));
  for (int o = 1; o < 4; ++o)
    EXPECT_LT(valueAt(a.at(NITINOL, EN, 1, o), EN, 10000), valueAt(a.at(NITINOL, EN, 1, o - 1), EN, 10000)) << o;
  // the two cast lots at R = -1 cite the same review first, as the R = 0 lot
  const std::string r7 = str(a.at(NITINOL, SN, 0, 0).getReference()), r8 = str(a.at(NITINOL, SN, 2, 0).getReference());
  EXPECT_EQ(r7.substr(0, r7.find("|||")), r8.substr(0, r8.find("|||")));
  EXPECT_NE(r7, r8);
  EXPECT_EQ(str(a.at(NITINOL, SN, 0, 0).getReference()), str(a.at(NITINOL, SN, 1, 0).getReference()));
}

// The laser powder-bed parts: the room-temperature values of each condition
// at 8e-5/s on one tested lot; the flow curves from the yield strength to
// the tensile strength as true stress; the fatigue notes ending with the
// strength text of their condition and the stress kind, nothing between.
TEST(NiAlloysP84, NitinolPowderBedParts) {
  const Alloys& a = alloys();
  const std::string lot = str(a.at(NITINOL, UTS, 0, 0).getComposition());
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {UTS, YS, EL}) {
      const BlockOfData& d = a.at(NITINOL, p, 0, o);
      EXPECT_TRUE(d.isSinglePointData());
      expectExtras(d, 8e-05, 1e10, 1e10);
      EXPECT_EQ(lot, str(d.getComposition()));
      EXPECT_EQ(str(a.at(NITINOL, UTS, 0, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(a.orientationLabel(NITINOL, UTS, 0, o), a.orientationLabel(NITINOL, p, 0, o));
    }
    const double uts = valueAt(a.at(NITINOL, UTS, 0, o), UTS, 293.15),
                 ys = valueAt(a.at(NITINOL, YS, 0, o), YS, 293.15), el = valueAt(a.at(NITINOL, EL, 0, o), EL, 293.15);
    const BlockOfData& flow = a.at(NITINOL, FLOW, 1, o);
    expectExtras(flow, 8e-05, 1e10, 1);
    EXPECT_DOUBLE_EQ(C(20), flow.getRefTemperatureK());
    EXPECT_EQ(a.orientationLabel(NITINOL, UTS, 0, o), a.orientationLabel(NITINOL, FLOW, 1, o));
    const double end = flow.getTemperature(1);
    EXPECT_NEAR(ys, valueAt(flow, FLOW, 0), 1e-9);
    EXPECT_NEAR(uts * std::exp(end), valueAt(flow, FLOW, end), 1e-6);
    EXPECT_LT(end, std::log(1 + el / 100));
    const std::string strength = str(UserLabels::UTS_et_al_MPa_at_RT(uts, ys, el));
    EXPECT_EQ(str(a.at(NITINOL, UTS, 0, o).note) + ", " + strength + ", " +
                  str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN),
              str(flow.note));
    // the fatigue conditions: as-built; annealed, plain and polished; aged,
    // plain and polished
    for (int f : o == 0 ? std::vector<int>{0} : std::vector<int>{2 * o - 1, 2 * o}) {
      const std::string note = str(a.at(NITINOL, SN, 3, f).note),
                        tail = strength + str(ConstantsForCreepFatigueData::getFatigueType(
                                              ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
      ASSERT_LT(tail.size(), note.size()) << f;
      EXPECT_EQ(tail, note.substr(note.size() - tail.size())) << f;
      EXPECT_EQ(lot, str(a.at(NITINOL, SN, 3, f).getComposition()));
    }
  }
  // ageing raises the yield above the annealed one
  EXPECT_GT(valueAt(a.at(NITINOL, YS, 0, 2), YS, 293.15), valueAt(a.at(NITINOL, YS, 0, 1), YS, 293.15));
  // the electron-beam part: its own phase, strain rate and no tested lot
  const BlockOfData& eb = a.at(NITINOL, FLOW, 0, 0);
  expectExtras(eb, 0.0003, 1e10, 1);
  EXPECT_EQ("", str(eb.getComposition()));
  EXPECT_NE(std::string::npos, str(eb.note).find(str(UserLabels::UTS_et_al_MPa_at_RT(735, 200, 5.2))));
  EXPECT_EQ(a.phaseLabel(NITINOL, UTS, 0), a.phaseLabel(NITINOL, SN, 3));
}

// The weld metals: one report, no tested lot, rupture and creep rate at
// 1200 F converted at load, the creep-rate note the deposit's with the
// creep remark, and INCO weld A's two measured points on its curve.
TEST(NiAlloysP84, WeldMetals) {
  const Alloys& a = alloys();
  for (long uid : {ERNICR3, WELD_A})
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGovernment::ORNL_TM_8728_1983), str(d.getReference())) << p;
      EXPECT_EQ("", str(d.getComposition())) << p;
    });
  for (long uid : {ERNICR3, WELD_A}) {
    const BlockOfData& rate = a.at(uid, CREEP_RATE, 0, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), rate.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, rate.getEquationType());
    EXPECT_EQ(a.phaseLabel(uid, UTS, 0), a.phaseLabel(uid, CREEP_RATE, 0));
    const std::string note = str(rate.note), tail = ", " + str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE);
    ASSERT_LT(tail.size(), note.size());
    EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
    EXPECT_EQ(0u, str(a.at(uid, UTS, 0).note).find(note.substr(0, note.size() - tail.size())));
  }
  EXPECT_EQ(str(a.at(ERNICR3, UTS, 0).note), str(a.at(ERNICR3, RUPTURE, 0, 0).note));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), a.at(ERNICR3, RUPTURE, 0, 0).getRefTemperatureK());
  // the deposit's creep rate at the stress that ruptures it in 10 h and in
  // 60,000 h spans the curve's rates
  const BlockOfData &rupture = a.at(ERNICR3, RUPTURE, 0, 0), &rate = a.at(ERNICR3, CREEP_RATE, 0, 0);
  EXPECT_NEAR(1, valueAt(rate, CREEP_RATE, rate.getTemperature(0)) / valueAt(rupture, RUPTURE, 60000), 0.02);
  EXPECT_NEAR(1, valueAt(rate, CREEP_RATE, rate.getTemperature(1)) / valueAt(rupture, RUPTURE, 10), 0.08);
  const Orientation* o = a.orientation(WELD_A, CREEP_RATE, 0, 0);
  ASSERT_TRUE(o && o->hasRawData());
  const std::vector<FXString> points = o->getRawData().getDataPoints();
  ASSERT_EQ(2u, points.size());
  for (const FXString& p : points) {
    const double x = std::atof(p.text()), y = std::atof(std::strchr(p.text(), ' '));
    EXPECT_NEAR(1, valueAt(a.at(WELD_A, CREEP_RATE, 0, 0), CREEP_RATE, x) / y, 0.005) << p.text();
  }
  EXPECT_EQ(nullptr, a.find(WELD_A, RUPTURE, 0, 0));
  EXPECT_EQ(nullptr, a.find(ERNICR3, EL, 0));
}

// The nickel-cobalt series: the resistivity through the Curie point of the
// note, which lies inside the middle segment and rises with the cobalt
// content, rising over the range, stored with its conductivity; the tested lot where there is one, near the record's;
// the melt surface tension on one layout, rising with the cobalt content.
TEST(NiAlloysP84, NickelCobaltSeries) {
  const Alloys& a = alloys();
  double gamma = 0, curie = 0;
  for (const NickelCobalt& n : NICKEL_COBALT) {
    SCOPED_TRACE(n.uid);
    if (n.resistivity) {
      const BlockOfData& res = a.at(n.uid, RES, 0);
      const double tc = expectNickelCobaltResistivity(a, n.uid);
      EXPECT_GT(tc, curie);
      curie = tc;
      // no breakpoint at the Curie temperature: it lies inside the middle
      // segment
      EXPECT_GT(res.getTemperature(2), tc);
      EXPECT_EQ(36, res.getTemperature(0));
      // the resistivity at room temperature above nickel's, near 1e-7 ohm-m
      EXPECT_NEAR(1.0e-7, valueAt(res, RES, 293), 0.2e-7);
      const std::string lot = str(res.getComposition());
      EXPECT_EQ(n.testedComposition, lot != "");
      if (n.testedComposition) {
        EXPECT_NE(str(a.byId(n.uid).getComposition()), lot);
        EXPECT_NEAR(n.cobalt, atomPercentOf(lot, "Co"), 0.21);
      }
    }
    if (n.surfaceTension) {
      const BlockOfData& st = a.at(n.uid, ST, 1);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a.phaseLabel(n.uid, ST, 1));
      EXPECT_EQ(1373, st.getTemperature(0));
      EXPECT_EQ(1873.16, st.getTemperature(1));
      EXPECT_EQ(str(a.at(17406, ST, 1).note), str(st.note));
      EXPECT_EQ(str(a.at(17406, ST, 1).getReference()), str(st.getReference()));
      EXPECT_EQ("", str(st.getComposition()));
      EXPECT_GT(valueAt(st, ST, 1728), gamma);
      gamma = valueAt(st, ST, 1728);
    }
  }
}

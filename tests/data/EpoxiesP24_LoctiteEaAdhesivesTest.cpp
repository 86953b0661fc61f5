// The LOCTITE EA adhesives and potting compounds of zDefineEpoxiesP24: the
// eight records with their Hysol names and identities read against their
// data sheets' compositions, the resistivity pairs, the sheets' values,
// the expansion sets of the recipe, EA 9461's component viscosities and
// the dielectric curves, EA 9497's mended above 1 MHz.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(24, 30, 8); }

const std::vector<long> IDS = {11062, 11063, 11034, 11064, 11035, 11036, 11037, 11038};

TEST(EpoxiesP24_LoctiteEaAdhesives, AppendsEightMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 34, 50);
  const Identity rows[] = {
      {11062, 35, 346.15, EP_TYPE, 14}, {11063, 40, 346.15, EP_TYPE, 4}, {11034, 0, 323.15, EP_TYPE, 11},
      {11064, 0, 308.15, EP_TYPE, 12},  {11035, 0, 323.15, EP_TYPE, 10}, {11036, 0, 334.15, EP_TYPE, 13},
      {11037, 34, 340.15, EP_TYPE, 13}, {11038, 25, 347.15, EP_TYPE, 7},
  };
  expectLaterIdentities(run(), rows, "C");
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    // The Hysol name is the number, with "EA" for the AERO grades.
    const std::string name = str(m.getFullName());
    const bool aero = name.find(" AERO") != std::string::npos;
    const std::string number = name.substr(11, aero ? name.size() - 16 : std::string::npos);
    EXPECT_EQ("Hysol " + std::string(aero ? "EA " : "") + number, str(m.getOtherNames()));
  }
  std::vector<std::pair<long, int>> surface;
  for (long uid : {11062L, 11034L, 11064L, 11035L, 11036L, 11037L}) {
    surface.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY});
  }
  expectVersionAndReference(run(), VERSION, run().at(11062, P::ELECTRICAL_RESISTIVITY, 0).getReference(), surface);
  EXPECT_EQ(nullptr, run().find(11038, P::ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(11038, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(11035, P::DL_L, 0, -1));
}

TEST(EpoxiesP24_LoctiteEaAdhesives, ResistivityPairsAndSheetValues) {
  const struct {
    long uid;
    double ohmM;
    const char* r;
    const char* c;
  } pairs[] = {{11062, 4e11, "IEC(60093)IEC", "IEC(60093)IEC, "},
               {11034, 1e13, "", "calculated as the reciprocal"},
               {11064, 9e15, "IEC(60093)IEC", "IEC(60093)IEC, "},
               {11035, 1.9e15, "minimum value", "maximum value, calculated as the reciprocal"},
               {11036, 7e16, "IEC(60093)IEC", "IEC(60093)IEC, "},
               {11037, 4.1e14, "IEC(60093)IEC", "IEC(60093)IEC, "}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    const std::string r = str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    EXPECT_EQ(0u, r.find(*p.r ? p.r : "room temperature value")) << r;
    EXPECT_EQ(0u, str(run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find(p.c));
  }
  expectResistivityPairs(run(), uids);
  // EA 9394 AERO's elastic constants: E = 2 G (1 + v) to within a tenth;
  // the sheet's bulk modulus is its own.
  const double e = valueOf(run(), 11062, P::ELASTIC_MODULUS, 0, -1, 293.15);
  const double g = valueOf(run(), 11062, P::SHEAR_MODULUS, 0, -1, 293.15);
  const double nu = valueOf(run(), 11062, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e, 2 * g * (1 + nu), 0.1 * e);
  EXPECT_DOUBLE_EQ(17.8, valueOf(run(), 11062, P::BULK_MODULUS, 0, -1, 293.15));
  // EA 9395 AERO's cured density is a single estimate above its liquid's.
  EXPECT_TRUE(run().at(11063, P::DENSITY, 0).isSinglePointData());
  EXPECT_GT(valueOf(run(), 11063, P::DENSITY, 0, -1, 293.15), valueOf(run(), 11063, P::DENSITY, 1, -1, 293.15));
  const struct {
    long uid;
    double uts, el, e;
  } iso[] = {{11064, 1.3, 80, 0.06}, {11036, 47, 3.2, 2.1}, {11037, 52.6, 2.9, 2.42}, {11038, 38, 1.1, 3.9}};
  for (const auto& c : iso) {
    SCOPED_TRACE(c.uid);
    EXPECT_DOUBLE_EQ(c.uts, valueOf(run(), c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(c.el, valueOf(run(), c.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_DOUBLE_EQ(c.e, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO 527", run().phaseLabel(c.uid, P::ELASTIC_MODULUS, 0));
  }
  EXPECT_EQ("solid", run().phaseLabel(11034, P::ELASTIC_MODULUS, 0));
}

// Every record with expansion curves follows the recipe; 11062's density
// times (1 + dL/L)^3 stays 1.38.
TEST(EpoxiesP24_LoctiteEaAdhesives, ExpansionRecipe) {
  // EA 9395 AERO and EA 9461 have no expansion curves.
  expectRecipeOfAll(run(), IDS, {11063, 11035}, {}, 0.003);
  EXPECT_NEAR(2.9468e-3, valueOf(run(), 11062, P::DL_L, 0, -1, 346 - 1e-9), 1e-9);
  EXPECT_NEAR(2.9468e-3, valueOf(run(), 11062, P::DL_L, 0, -1, 346 + 1e-9), 1e-9);
  for (double t = 273; t <= 396; t += 3) {
    const double e = valueOf(run(), 11062, P::DL_L, 0, -1, t);
    EXPECT_NEAR(1.38, valueOf(run(), 11062, P::DENSITY, 0, -1, t) * std::pow(1 + e, 3), 1.38e-5) << t;
  }
  // EA 9450's cured density is the sheet's, 1.6 g/cm3 at 293 K, 39 % above
  // its uncured 1.15, odd as that is for an unfilled epoxy.
  EXPECT_NEAR(1.6, valueOf(run(), 11034, P::DENSITY, 0, -1, 293), 1e-6);
  EXPECT_NEAR(1.391, valueOf(run(), 11034, P::DENSITY, 0, -1, 293) / valueOf(run(), 11034, P::DENSITY, 1, -1, 293.15),
              0.002);
  EXPECT_EQ(293, run().at(11036, P::DL_L, 0).getTemperature(0));
  EXPECT_EQ(258, run().at(11064, P::DL_L, 0).getTemperature(0));
}

// EA 9461's resin and hardener thin with the shear rate at 25 C.
TEST(EpoxiesP24_LoctiteEaAdhesives, ComponentViscosities) {
  const struct {
    const char* what;
    double at10, at50;
  } components[] = {{"resin", 85.98, 38.57}, {"hardener", 59.53, 42.86}};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(components[o].what);
    const BlockOfData& d = run().at(11035, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(std::string("tested at $$25C$$, ") + components[o].what,
              run().orientationLabel(11035, P::APPARENT_VISCOSITY, 1, o));
    EXPECT_DOUBLE_EQ(298.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_NEAR(components[o].at10, valueAt(d, P::APPARENT_VISCOSITY, 10), 0.01);
    EXPECT_NEAR(components[o].at50, valueAt(d, P::APPARENT_VISCOSITY, 50), 0.01);
  }
}

// The dielectric curves through the sheets' values, EA 9497's to the
// sheet's 2.5 and 0.983 at 10 MHz (odd as they are: below the resin's
// permittivity and far above any filled epoxy's loss).
TEST(EpoxiesP24_LoctiteEaAdhesives, DielectricCurves) {
  const struct {
    long uid;
    double f, dk, df;
  } points[] = {{11062, 100, 7.72, 0.017},
                {11062, 1e3, 7.51, 0.022},
                {11062, 1e4, 7.2, 0.033},
                {11037, 1e3, 5.5, 0.038},
                {11037, 1e6, 5.0, 0.001}};
  for (const auto& c : points) {
    EXPECT_NEAR(c.dk, valueOf(run(), c.uid, DK, 0, 0, c.f), 0.006) << c.uid << " at " << c.f;
    EXPECT_NEAR(c.df, valueOf(run(), c.uid, DF, 0, 0, c.f), 6e-4) << c.uid << " at " << c.f;
  }
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(11037, p, 0, 0);
    EXPECT_NEAR(valueAt(d, p, 1e6 * (1 - 1e-9)), valueAt(d, p, 1e6 * (1 + 1e-9)), 1e-6) << p;
  }
  EXPECT_NEAR(2.5, valueOf(run(), 11037, DK, 0, 0, 1e7), 1e-6);
  EXPECT_NEAR(0.983, valueOf(run(), 11037, DF, 0, 0, 1e7), 1e-6);
  // The methods: ASTM D150 from 100 Hz for the AERO grades, IEC 60250 from
  // 1 kHz for the others; the 7-day cures name themselves.
  for (long uid : IDS) {
    if (!run().find(uid, DK, 0, 0)) continue;
    const bool aero = uid == 11062 || uid == 11063;
    EXPECT_EQ(aero ? "ASTM D150" : "IEC 60250", run().phaseLabel(uid, DK, 0)) << uid;
    EXPECT_EQ(aero ? 100 : 1000, run().at(uid, DK, 0, 0).getTemperature(0)) << uid;
    EXPECT_EQ(run().at(uid, DK, 0, 0).getNote(), run().at(uid, DF, 0, 0).getNote()) << uid;
    EXPECT_DOUBLE_EQ(296.15, run().at(uid, DF, 0, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_EQ(0u, str(run().at(11064, DK, 0, 0).getNote()).find("cured 7 days at $$22C$$, "));
}

}  // namespace

// The Ohara silica glasses SK-1310, SK-1320 series, SK-4304 and SK-4306 (zDefineGlassesP169), after a separator: one
// expansion group for all four, SK-1310's and SK-1320's conductivity, specific heat and diffusivity tied together, the
// melts through the points their notes name, SK-4304 and SK-4306 one record's data under two compositions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "catalog/UserLabels.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SK1310 = 10947, SK1320 = 10948, SK4304 = 10949, SK4306 = 10950;
const long ALL[] = {SK1310, SK1320, SK4304, SK4306};

const Glasses& classP169() { return oharaClass(169, 5); }

// clang-format off
const CountRow ROWS[] = {{-1, "-----", 0, 0},
                         {SK1310, "Ohara SK-1310", 6, 6}, {SK1320, "Ohara SK-1320 series", 6, 6},
                         {SK4304, "Ohara SK-4304", 5, 4}, {SK4306, "Ohara SK-4306", 5, 4}};
// clang-format on

TEST(GlassesP169_OharaSilica, AppendsASeparatorAndFourGlasses) {
  const Glasses& g = classP169();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(22, total.curves);
  EXPECT_EQ(20, total.singles);
  EXPECT_EQ("Si", str(g.record(0).getElementFamily()));
  EXPECT_EQ(str(Material::BREAK_STRING), str(g.record(0).getFullName()));
  for (long uid : ALL) {
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << uid;
    EXPECT_EQ(0.0, m.getTg()) << uid;
    EXPECT_EQ(uid == SK4304 || uid == SK4306, !str(m.getComposition()).empty()) << uid;
    const std::string other = str(m.getOtherNames());
    EXPECT_EQ("quartz", other.substr(other.size() - 6)) << uid;
  }
}

// Each note the glass's critical temperatures, SK-1310's after the glass codes its other names give (1060, 1160 and
// 1600 C); the melts of SK-1310 and SK-1320 through 10^13.5, 10^12 and 10^6.6 Pa-s at them (+ 273 K), from the strain
// point + 273 to the softening point + 273.16 K.
TEST(GlassesP169_OharaSilica, NotesNameThePointsTheMeltsRunThrough) {
  const Glasses& g = classP169();
  for (long uid : {SK1310, SK1320}) {
    SCOPED_TRACE(uid);
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
    const int strain = (int)std::lround(melt.getTemperature(0) - 273);
    const int softening = (int)std::lround(melt.getTemperature(1) - 273.16);
    const int annealing = (int)std::lround(oharaMeltAt(melt, 12.0) - 273);
    EXPECT_NEAR(softening + 273.16, melt.getTemperature(1), 1e-9);
    const std::string note = str(g.byId(uid).getMaterialNote());
    const std::string points = str(UserLabels::getGlassCriticalTempsC(strain, annealing, softening));
    EXPECT_EQ(points, note.substr(note.size() - std::min(note.size(), points.size())));
    const double levels[][2] = {{13.5, strain + 273.0}, {12.0, annealing + 273.0}, {6.6, softening + 273.0}};
    for (const auto& p : levels)
      EXPECT_NEAR(p[0], std::log10(DataChecker::value(melt, P::VISCOSITY, p[1])), 1e-6) << p[1] << " K";
  }
  std::istringstream names(str(g.byId(SK1310).getOtherNames()));
  unsigned long d = 0, e = 0;
  names >> d >> e;
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(d, e)) + ", " +
                str(UserLabels::getGlassCriticalTempsC(1060, 1160, 1600)),
            str(g.byId(SK1310).getMaterialNote()));
  for (long uid : {SK1320, SK4304, SK4306}) {
    EXPECT_EQ(0u, str(g.byId(uid).getMaterialNote()).find("strain point = ")) << uid;
  }
}

// SK-4304's and SK-4306's melt, revised in 9.52, runs from 1000 C to the softening point + 273.16 K, falling, and lies
// within 0.75 decades under the points' 10^13.5, 10^12 and 10^6.6 Pa-s.
TEST(GlassesP169_OharaSilica, TheRevisedMeltOfSk4304AndSk4306) {
  const Glasses& g = classP169();
  for (long uid : {SK4304, SK4306}) {
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ("928 952", str(melt.getAddEditHistoryVersionStr()));
    EXPECT_EQ(1273, melt.getTemperature(0));
    EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(1060, 1170, 1720)), str(g.byId(uid).getMaterialNote()));
    const double points[][2] = {{13.5, 1333}, {12.0, 1443}, {6.6, 1993}};
    for (const auto& p : points) {
      const double level = std::log10(DataChecker::value(melt, P::VISCOSITY, p[1]));
      EXPECT_LT(level, p[0]) << p[1];
      EXPECT_GT(level, p[0] - 0.75) << p[1];
    }
    for (double T = 1283; T <= 1993.16; T += 10)
      EXPECT_LT(DataChecker::value(melt, P::VISCOSITY, T), DataChecker::value(melt, P::VISCOSITY, T - 10)) << T;
  }
}

// One expansion group for all four: 5.5E-07/K, the density 2.20 g/cm^3 at 293 K through it; the mean CTE's note
// SK-1310's own (none), the same for the other three.
TEST(GlassesP169_OharaSilica, OneExpansionGroup) {
  const Glasses& g = classP169();
  const std::string limited = str(g.at(SK1320, P::MTE, 0).getNote());
  EXPECT_FALSE(limited.empty());
  for (long uid : ALL) {
    expectMeanExpansion(g, uid, 5.5e-7, 2.2, uid == SK1310 ? "" : limited);
    EXPECT_EQ(limited + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
              str(g.at(uid, P::DL_L, 0).getNote()))
        << uid;
    EXPECT_EQ(273, g.at(uid, P::DL_L, 0).getTemperature(0));
    EXPECT_EQ(473.16, g.at(uid, P::DL_L, 0).getTemperature(1));
  }
}

// SK-1310's and SK-1320's diffusivity is their conductivity over specific heat and density at 293.15 K, the specific
// heat an average in J/(g-K) stored in calories; SK-4304 and SK-4306 give none of the three.
TEST(GlassesP169_OharaSilica, DiffusivityFromConductivitySpecificHeatAndDensity) {
  const Glasses& g = classP169();
  for (long uid : {SK1310, SK1320}) {
    const double k = nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
    const double cp = nikonValue(g, uid, P::SPECIFIC_HEAT, 0, -1, 293.15) * 4.184;
    const double rho = nikonValue(g, uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_NEAR(1.0, nikonValue(g, uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15) / (k / (cp * rho)), 1e-6) << uid;
    EXPECT_NEAR(std::round(1000 * cp) / 1000, cp, 1e-8) << uid;
    EXPECT_EQ(293, g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
    EXPECT_EQ(373.16, g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  }
  EXPECT_NE(str(g.at(SK1310, P::THERMAL_CONDUCTIVITY, 0).getNote()),
            str(g.at(SK1320, P::THERMAL_CONDUCTIVITY, 0).getNote()));
  for (long uid : {SK4304, SK4306}) {
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << uid << ", " << p;
    }
  }
}

// SK-4304 and SK-4306 hold the same sets; every set names the catalogue and was added in 9.28 (SK-4304's and SK-4306's
// melts revised in 9.52), only the melt in the liquid phase; the moduli tied to E and Poisson's ratio.
TEST(GlassesP169_OharaSilica, SetsAndModuli) {
  const Glasses& g = classP169();
  EXPECT_EQ(9, expectSetsSameWhere(g, SK4304, SK4306, [](int, int, int) { return true; }));
  for (long uid : ALL) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGlasses::OHARA_GLASS_WEB_SITE), str(d.getReference())) << uid << ", " << property;
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << uid << ", " << property;
      EXPECT_EQ(-1, orientation) << uid << ", " << property;
      const bool revised = property == P::VISCOSITY && (uid == SK4304 || uid == SK4306);
      EXPECT_EQ(revised ? "928 952" : "928", str(d.getAddEditHistoryVersionStr())) << uid << ", " << property;
    });
    auto rt = [&](int p) { return nikonValue(g, uid, p, 0, -1, 293.15); };
    const double E = rt(P::ELASTIC_MODULUS), v = rt(P::POISSONS_RATIO);
    EXPECT_NEAR(E / (2 * (1 + v)), rt(P::SHEAR_MODULUS), 0.05) << uid;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), rt(P::BULK_MODULUS), 0.05) << uid;
  }
}

}  // namespace

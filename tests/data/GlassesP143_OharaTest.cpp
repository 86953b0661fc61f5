// The Ohara lanthanum dense flints S-LAH60V, S-LAH63, S-LAH63Q and S-LAH64 (zDefineGlassesP143): the records keeping
// the rules of an Ohara record from their own data; S-LAH60V the catalogue's record throughout, the others' density,
// index and transmission carried over from the catalogue's values and S-LAH60V's curves.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAH60V = 10853, SLAH63 = 10854, SLAH63Q = 10855, SLAH64 = 10856;
const long ALL[] = {SLAH60V, SLAH63, SLAH63Q, SLAH64};

const Glasses& classP143() { return oharaClass(143, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAH60V, "Ohara S-LAH60V", 21, 4}, {SLAH63, "Ohara S-LAH63", 21, 4},
                         {SLAH63Q, "Ohara S-LAH63Q", 21, 4}, {SLAH64, "Ohara S-LAH64", 21, 4}};

// S-LAH60V's own index curves and S-LAH63Q's own curves against temperature
// miss the other curves by more than the rules' defaults, as the catalogue
// gives them: S-LAH60V's at 20 C by 2.3E-04, elsewhere by 7.2E-04, its red
// line 1.0E-03 below; S-LAH63Q's 480 nm line 2.0E-04 off its 20 C curve and
// its curves 9.2E-04 from the others; a quartic on 435 to 1014 nm misses a
// lanthanum flint's index by up to 5E-04; these flints' index rises by up to
// 1E-05/K.
const OharaRules RULES[] = {
    {SLAH60V, 1, 0.5, 2.5e-4, 1e-5, 1.1e-3, 8e-4, 0, 643.8, 0, 0.16},
    {SLAH63, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SLAH63Q, 1, 0.5, 2.5e-4, 1e-5, 1e-3, 1e-3, 0, 643.8, 0, 0.16},
    {SLAH64, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP143_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP143(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP143(), {SLAH60V, SLAH63, SLAH63Q, SLAH64});
}

TEST(GlassesP143_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP143(), RULES, SLAH60V); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by S-LAH60V's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP143_Ohara, CarriedOverFromSLah60V) {
  for (long uid : ALL) expectDensityThroughExpansion(classP143(), uid);
  for (long uid : {SLAH63, SLAH64}) {
    expectChangeWithTemperatureOf(classP143(), uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
  for (long uid : {SLAH63, SLAH63Q, SLAH64}) expectTransmissionOfSLah60V(classP143(), uid);
}

// S-LAH63Q's curves against temperature are the catalogue's, cubic at 435.8
// and 480 nm and quartic at the others, on the schedule's breakpoints; the
// other records' are quadratics.
TEST(GlassesP143_Ohara, TheCurvesAgainstTemperature) {
  const Glasses& g = classP143();
  for (long uid : ALL) {
    for (int l = 0; l < 7; ++l) {
      const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
      EXPECT_EQ(uid != SLAH63Q ? 2 : l < 2 ? 3 : 4, nikonDegree(n, 0)) << uid << ", " << l;
      EXPECT_EQ(243, n.getTemperature(0));
      EXPECT_EQ(343.16, n.getTemperature(1));
    }
  }
}

// S-LAH63 and S-LAH63Q: the same codes, notes alike as far as their codes,
// every critical temperature, Tg and expansion their own.
TEST(GlassesP143_Ohara, TheQualityVariant) {
  const Glasses& g = classP143();
  const Material &a = g.byId(SLAH63), &b = g.byId(SLAH63Q);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  const std::string na = str(a.getMaterialNote()), nb = str(b.getMaterialNote());
  EXPECT_EQ(na.substr(0, na.find(", strain")), nb.substr(0, nb.find(", strain")));
  EXPECT_NE(na, nb);
  EXPECT_NE(a.getTg(), b.getTg());
  for (int p : {P::DL_L, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
    EXPECT_NE(str(g.at(SLAH63, p, p == P::VISCOSITY ? 1 : 0).getEquation(0)),
              str(g.at(SLAH63Q, p, p == P::VISCOSITY ? 1 : 0).getEquation(0)))
        << p;
  }
}

// The conductivity is of the shape every Ohara glass's has (S-BSM14's of
// zDefineGlassesP136 here).
TEST(GlassesP143_Ohara, TheConductivityShapeOfTheOharaGlasses) {
  const BlockOfData& k = classP143().at(SLAH60V, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& s = oharaClass(136, 4).at(10825, P::THERMAL_CONDUCTIVITY, 0);
  auto at = [](const BlockOfData& d, double T) { return DataChecker::value(d, P::THERMAL_CONDUCTIVITY, T); };
  for (double T = 273; T <= 373.16; T += 10) EXPECT_NEAR(at(s, T) / at(s, 293), at(k, T) / at(k, 293), 1e-7) << T;
}

}  // namespace

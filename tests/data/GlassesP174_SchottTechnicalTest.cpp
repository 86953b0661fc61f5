// The Schott technical glasses of zDefineGlassesP174: one mean CTE carried into dL/L, the CTE and the density, melts
// through the points the notes name, the crowns' index and transmission, the sealing glasses' moduli, conductivity
// and resistivity; 8240 and 8241 one glass under two numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/UserLabels.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8158 = 14776, S8211 = 14780, S8214 = 14803, S8218 = 14775, S8219 = 14788, S8228 = 10647, S8229 = 10648,
           S8230 = 10649, S8240 = 14755, S8241 = 14756, S8242 = 14757, S8245 = 14732;
const long ALL[] = {S8158, S8211, S8214, S8218, S8219, S8228, S8229, S8230, S8240, S8241, S8242, S8245};

const Glasses& classP174() { return oharaClass(174, 12); }

// clang-format off
const CountRow ROWS[] = {
    {S8158, "Schott 8158", 6, 0}, {S8211, "Schott 8211", 6, 0}, {S8214, "Schott 8214", 7, 0},
    {S8218, "Schott 8218", 5, 1}, {S8219, "Schott 8219", 6, 1}, {S8228, "Schott 8228", 5, 0},
    {S8229, "Schott 8229", 5, 0}, {S8230, "Schott 8230", 5, 0}, {S8240, "Schott 8240", 7, 6},
    {S8241, "Schott 8241", 7, 6}, {S8242, "Schott 8242", 5, 1}, {S8245, "Schott 8245", 7, 6}};
// clang-format on

TEST(GlassesP174_SchottTechnical, AppendsTwelveGlasses) {
  const Glasses& g = classP174();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(71, total.curves);
  EXPECT_EQ(21, total.singles);
  for (long uid : ALL) {
    const Material& m = g.byId(uid);
    SCOPED_TRACE(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    const bool named = uid == S8158 || uid == S8211 || uid == S8214 || uid == S8218 || uid == S8219;
    EXPECT_EQ(named, !str(m.getOtherNames()).empty());
    EXPECT_EQ(named, m.getTg() == 0);
    EXPECT_EQ(uid == S8229 || uid == S8230, str(m.getMaterialNote()).empty());
    DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << property;
    });
  }
  EXPECT_EQ(13, expectSetsSameWhere(g, S8240, S8241, [](int, int, int) { return true; }));
  EXPECT_EQ(str(g.byId(S8240).getMaterialNote()), str(g.byId(S8241).getMaterialNote()));
}

// Every melt through the points its note names within 1E-06 decades; 8229's and 8230's, whose notes name none, from
// 10^12 Pa-s just above Tg to 10^3 Pa-s; every glass of one mean CTE, its density through it within 3E-08 g/cm^3;
// 8228 to 8230's notes those of the brochure's tables of limited data.
TEST(GlassesP174_SchottTechnical, MeltsExpansionAndDensity) {
  const Glasses& g = classP174();
  for (long uid : ALL) {
    expectMeltThroughNotedPoints(g, uid, 1e-6);
    expectOneMeanCte(g, uid, 1e-11, 3e-8);
  }
  for (long uid : {S8229, S8230}) {
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_NEAR(12.0, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(0))), 1e-6) << uid;
    EXPECT_NEAR(3.0, std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1) - 0.16)), 1e-6) << uid;
    EXPECT_GT(melt.getTemperature(0), g.byId(uid).getTg()) << uid;
  }
  for (long uid : {S8228, S8229, S8230}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(g.at(uid, P::DL_L, 0).getNote())) << uid;
    EXPECT_EQ(str(g.at(S8228, P::MTE, 0).getNote()), str(g.at(uid, P::MTE, 0).getNote())) << uid;
    EXPECT_NE(str(g.at(S8158, P::MTE, 0).getNote()), str(g.at(uid, P::MTE, 0).getNote())) << uid;
  }
  EXPECT_NE(str(g.at(S8229, P::VISCOSITY, 1).getReference()), str(g.at(S8229, P::DL_L, 0).getReference()));
  EXPECT_NE(str(g.at(S8245, P::DENSITY, 0).getReference()), str(g.at(S8245, P::DL_L, 0).getReference()));
}

// The crowns' index at 23 C: 8211's and 8214's 8158's carried over to their n_d 1.5230, 8211's note the data sheet's
// remark on its table; 8214's and 8219's transmission zones meeting, within 0 to 1, rising through the edge to
// 440 nm and above 0.8 beyond 450 nm.
TEST(GlassesP174_SchottTechnical, CrownsIndexAndTransmission) {
  const Glasses& g = classP174();
  for (long uid : {S8211, S8214}) {
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
    EXPECT_NEAR(1.5230, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.56), 1e-6) << uid;
    for (double wl = 480; wl <= 657; wl += 3) {
      EXPECT_NEAR(nikonValue(g, S8158, P::REFRACTIVE_INDEX_VS_WL, 0, 0, wl),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl), 1e-3)
          << uid << ", " << wl;
    }
  }
  const std::string note = str(g.at(S8211, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote());
  EXPECT_EQ(str(g.at(S8158, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()) + ", ", note.substr(0, note.find(", ") + 2));
  for (long uid : {S8214, S8219}) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(uid == S8214 ? 5 : 7, t.getNumOfEqu());
    expectTransmissionEdge(g, uid, 440, 450);
  }
}

// 8240's and 8245's moduli tied to E and Poisson's ratio (8245's data sheet gives a shear and bulk modulus of a
// Poisson's ratio of 0.20 beside its stated 0.22: the record keeps those of 0.22), their conductivity at 90 C; the
// resistivity stored with its reciprocal; 8245's note its dielectric values first, 8240's its critical temperatures
// first.
TEST(GlassesP174_SchottTechnical, SealingGlassesSinglesAndResistivity) {
  const Glasses& g = classP174();
  for (long uid : {S8240, S8245}) {
    SCOPED_TRACE(uid);
    auto rt = [&](int p) { return nikonValue(g, uid, p, 0, -1, 293); };
    const double E = rt(P::ELASTIC_MODULUS), v = rt(P::POISSONS_RATIO);
    EXPECT_NEAR(E / (2 * (1 + v)), rt(P::SHEAR_MODULUS), 0.005);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), rt(P::BULK_MODULUS), 0.005);
    EXPECT_GT(std::fabs(E / (3 * (1 - 2 * 0.20)) - rt(P::BULK_MODULUS)), uid == S8245 ? 2.0 : 0.0);
    EXPECT_FALSE(str(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()).empty());
    const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(setTexts(r), setTexts(c));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r.getEquationType());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.getNote()));
    EXPECT_GT(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 523),
              10 * DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 623));
  }
  EXPECT_EQ(0u, str(g.byId(S8245).getMaterialNote()).find("at 1 MHz"));
  EXPECT_EQ(0u, str(g.byId(S8240).getMaterialNote()).find("annealing point"));
}

}  // namespace

// The Hoya lanthanum crowns LAC13 and LAC14 (zDefineGlassesP028): the two
// records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index
// (LAC13's at 20 C and 632.8 nm, LAC14's at eleven temperatures and ten
// wavelengths) and the transmission curves for two and three thicknesses.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(28, 28, 40, 2);
  return glasses;
}

const long LAC13 = 14158, LAC14 = 14159;

const CountRow ROWS[] = {{LAC13, "Hoya LAC13", 9, 7}, {LAC14, "Hoya LAC14", 29, 7}};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // rho: the file's two-decimal density
  double visHi, transmissionEnd;
  int thicknesses;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {LAC13, "694-533", 603, 620, 701, 899.15, 0.00855, 0.574, 0.0041841, 3.56, 974.16, 1550, 2, {10, 9, 0}},
    {LAC14, "697-555", 613, 633, 705, 910.15, 0.00979, 0.632, 0.0042208, 3.67, 978.16, 2500, 3, {9, 10, 6}},
};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP028_Hoya, AppendsTwoGlassesWithoutSeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(38, total.curves);
  EXPECT_EQ(14, total.singles);
  for (int i = 0; i < 2; ++i) EXPECT_NE("-----", str(g().record(i).getFullName()));
}

// The specific heat is the product of the J/g-K figure and the factor,
// formed at load and written as the single value's text.
TEST(GlassesP028_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
    char product[32];
    std::snprintf(product, sizeof product, "%.8E", r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS);
    EXPECT_EQ(product, str(g().at(r.uid, P::SPECIFIC_HEAT, 0).getEquation(0)));
    for (int q = 0; q < r.thicknesses; ++q)
      EXPECT_EQ("984", str(g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0).getAddEditHistoryVersionStr())) << q;
  }
  EXPECT_NEAR(0.137189292543021, at(g().at(LAC13, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(0.15105162523900573, at(g().at(LAC14, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

// LAC13's mean coefficient is a straight line; LAC14's dL/L is a cubic that
// is slightly off zero at 293 K.  Both melts end at the softening point +
// 273.16 K, a little below 10^6.6 Pa-s.
TEST(GlassesP028_Hoya, ExpansionDensityAndMelts) {
  expectHoyaExpansion(g(), LAC13, 243, 3.56, 1e-6, 1e-10, true, 6e-6);
  EXPECT_EQ("limited data", str(g().at(LAC13, P::MTE, 0).getNote()));
  expectFullExpansion(g(), LAC14, 3.67, 573.16);
  EXPECT_NEAR(-5.2e-12, at(g().at(LAC14, P::DL_L, 0), P::DL_L, 293), 1e-12);
  EXPECT_NEAR(3.6699699, at(g().at(LAC14, P::DENSITY, 0), P::DENSITY, 293), 1e-7);
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "944");
    const double atEnd = std::log10(at(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi));
    EXPECT_LT(atEnd, 6.6);
    EXPECT_GT(atEnd, 6.58);
  }
  EXPECT_NEAR(6.5917, std::log10(at(g().at(LAC13, P::VISCOSITY, 1), P::VISCOSITY, 974.16)), 1e-4);
}

// LAC13's one 20 C curve sits at orientation 0, LAC14's at orientation 3
// though written first; the curves start at 365 nm.
TEST(GlassesP028_Hoya, RefractiveIndex) {
  expectBasicIndex(g(), LAC13, "694-533");
  expectFullIndex(g(), LAC14, "697-555", 1e-7);
  EXPECT_EQ(365, g().at(LAC13, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(365, g().at(LAC14, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  for (int o = 0; o < 11; ++o)
    EXPECT_EQ(o == 3 ? 3 : 1, g().at(LAC14, P::REFRACTIVE_INDEX_VS_WL, 0, o).getNumOfEqu()) << o;
  // The 632.8 nm index at 20 C, from the curve against temperature, and the
  // 20 C curve against it within 1e-5.
  const struct {
    long uid;
    double n;
  } AT_632[] = {{LAC13, 1.6908}, {LAC14, 1.6942}};
  for (const auto& c : AT_632) {
    const BlockOfData& nt = g().at(c.uid, P::REFRACTIVE_INDEX_VS_T, 0, c.uid == LAC13 ? 0 : 6);
    const BlockOfData& n20 = g().at(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, c.uid == LAC13 ? 0 : 3);
    EXPECT_NEAR(c.n, at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-5) << c.uid;
    EXPECT_NEAR(at(n20, P::REFRACTIVE_INDEX_VS_WL, 632.8), at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5) << c.uid;
  }
  // LAC14 at 587.6 nm rises with the test temperature.
  const struct {
    int orientation;
    double n;
  } AT_D[] = {{0, 1.69662}, {3, 1.69685}, {10, 1.69736}};
  for (const auto& c : AT_D)
    EXPECT_NEAR(c.n, at(g().at(LAC14, P::REFRACTIVE_INDEX_VS_WL, 0, c.orientation), P::REFRACTIVE_INDEX_VS_WL, 587.6),
                5e-6) << c.orientation;
  // LAC13's curve against temperature is a cubic, LAC14's are quartics.
  EXPECT_EQ(std::string::npos, str(g().at(LAC13, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0)).find("x4"));
  EXPECT_NE(std::string::npos, str(g().at(LAC14, P::REFRACTIVE_INDEX_VS_T, 0, 5).getEquation(0)).find("x4"));
}

TEST(GlassesP028_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (q >= r.thicknesses) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, r.transmissionEnd, 1e-7);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
  // The ends of each curve.
  const struct {
    long uid;
    int phase;
    double x, value, slack;
  } ENDS[] = {
      {LAC13, 0, 280, 0, 0},        {LAC13, 0, 290, 0, 0},        {LAC13, 1, 280, 0, 1e-14},
      {LAC13, 0, 1550, 0.988, 5e-4}, {LAC13, 1, 1550, 0.994, 5e-4}, {LAC14, 0, 280, 0.230, 5e-4},
      {LAC14, 1, 280, 0.481, 5e-4}, {LAC14, 2, 280, 0.746, 5e-4}, {LAC14, 0, 2500, 0.427, 5e-4},
      {LAC14, 1, 2500, 0.653, 5e-4}, {LAC14, 2, 2500, 0.843, 5e-4},
  };
  for (const auto& c : ENDS)
    EXPECT_NEAR(c.value, at(g().at(c.uid, P::TRANSMISSION_VS_WL, c.phase, 0), P::TRANSMISSION_VS_WL, c.x), c.slack)
        << c.uid << " " << c.phase << " " << c.x;
  // Level zones: LAC14's 5 mm curve on 500-1300 nm and 2 mm curve on
  // 460-1600 nm; LAC14's 10 mm curve has none and a sixth-term zone on
  // 1300-2000 nm.
  const BlockOfData& t5 = g().at(LAC14, P::TRANSMISSION_VS_WL, 1, 0);
  const BlockOfData& t2 = g().at(LAC14, P::TRANSMISSION_VS_WL, 2, 0);
  EXPECT_EQ(std::string::npos, str(t5.getEquation(6)).find('x'));
  EXPECT_EQ(std::string::npos, str(t2.getEquation(3)).find('x'));
  EXPECT_EQ(at(t5, P::TRANSMISSION_VS_WL, 501), at(t5, P::TRANSMISSION_VS_WL, 1299));
  const BlockOfData& t10 = g().at(LAC14, P::TRANSMISSION_VS_WL, 0, 0);
  for (int k = 0; k < t10.getNumOfEqu(); ++k) EXPECT_NE(std::string::npos, str(t10.getEquation(k)).find('x')) << k;
  EXPECT_NE(std::string::npos, str(t10.getEquation(7)).find("x5 "));
  EXPECT_EQ(322, t10.getTemperature(1));
  // Vanishing leading terms stay in the texts as written.
  EXPECT_NE(std::string::npos, str(g().at(LAC13, P::TRANSMISSION_VS_WL, 1, 0).getEquation(2)).find("E-18x3 "));
  EXPECT_NE(std::string::npos, str(t5.getEquation(3)).find("E-18x3 "));
}

}  // namespace

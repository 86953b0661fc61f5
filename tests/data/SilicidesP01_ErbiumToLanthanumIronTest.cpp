// The second silicides (zDefineSilicidesP01): records and separators, the
// heat-capacity pairs, HfSi2's four expansion orientations and its
// resistivity pair, and FeSi's and LaFe11.7Si1.3's phase-level expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& second() {
  static const Silicides s(1, 1, 35, 15);
  return s;
}

}  // namespace

TEST(SilicidesP01, RecordsSeparatorsAndSetCounts) {
  const Silicides& r = second();
  expectRecordsAndSets(r, {2597, 2598, -1, 2599, 15891, 15892, -1, 2600, -1, 2601, -1, 2602, 2603, -1, 2604},
                       {10, 10, 0, 7, 2, 2, 0, 9, 0, 16, 0, 9, 10, 0, 2});
  for (int i = 0; i < 15; ++i) EXPECT_EQ(0, countSets(r.record(i)).singles) << i;
  for (long uid : {2600, 2602, 2604}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  EXPECT_EQ("", str(r.byId(2604).getChemicalCompoundName()));
  EXPECT_EQ(1683.0, r.byId(2599).getTmp());
  EXPECT_EQ("hafnium disilicide", str(r.byId(2601).getChemicalCompoundName()));
}

TEST(SilicidesP01, HeatCapacitiesAndTheirSpecificHeats) {
  const Silicides& r = second();
  expectHeatCapacityPairs(r, {{2599, 2, "948"}, {15891, 1, "970"}, {15892, 1, "970"}});
  EXPECT_EQ(2, r.at(15892, P::HEAT_CAPACITY, 0).getNumOfEqu());
}

// HfSi2 holds a-, b- and c-axes and the polycrystal (their mean); its
// resistivity and conductivity are one text with notes that differ.
TEST(SilicidesP01, HafniumDisilicide) {
  const Silicides& r = second();
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, r.find(2601, p, 0));
    for (int o = 0; o < 4; ++o) EXPECT_NE(nullptr, r.find(2601, p, 0, o)) << p << " " << o;
  }
  for (double T : {400.0, 900.0, 1400.0}) {
    double sum = 0;
    for (int o = 1; o <= 3; ++o) sum += valueAt(r.at(2601, P::DL_L, 0, o), P::DL_L, T);
    EXPECT_NEAR(sum / 3, valueAt(r.at(2601, P::DL_L, 0, 0), P::DL_L, T), 1e-9) << T;
  }
  const BlockOfData& res = r.at(2601, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& con = r.at(2601, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0)));
  EXPECT_EQ("19% porosity", str(res.note));
  EXPECT_EQ("19% porosity, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(con.note));
  EXPECT_EQ("974", str(res.getAddEditHistoryVersionStr()));
  for (long uid : {2597, 2598, 2600, 2602, 2603}) expectAxisSets(r, uid);
}

// FeSi's expansion, mean coefficient and density are phase-level sets of
// the "epsilon" phase down to 4 K; its mean coefficient and density follow
// the quoted expansion.
TEST(SilicidesP01, IronMonosilicideFromFourKelvin) {
  const Silicides& r = second();
  EXPECT_EQ("epsilon", r.phaseLabel(2599, P::DL_L, 0));
  EXPECT_EQ("solid", r.phaseLabel(2599, P::HEAT_CAPACITY, 0));
  const BlockOfData& dll = r.at(2599, P::DL_L, 0);
  const BlockOfData& rho = r.at(2599, P::DENSITY, 0);
  EXPECT_EQ(4.0, dll.getTemperature(0));
  for (double T : {10.0, 100.0, 200.0, 600.0, 1100.0}) {
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), valueAt(r.at(2599, P::MTE, 0), P::MTE, T), 0.01 * std::fabs(e / (T - 293))) << T;
    EXPECT_NEAR(6.16 / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 5e-4) << T;
  }
}

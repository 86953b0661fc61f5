// Ti - 5 Al - 2.5 Sn ELI, Ti - 0.15 Pd (Grades 7 and 11) and Ti - 3 Al -
// 2.5 V (Grade 9), zDefineTiAlloysP08: the four records and the table of
// counts of their data sets, the texts the two palladium grades share, the
// tested material built from the atomic weights, the resistivity pair and
// the room-temperature values, and the relations the derived sets were
// computed by.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ELI = 9356, G7 = 9345, G9 = 9352, G11 = 9346;
const Titanium& ti() { static const Titanium t(8, 8, 61, 4); return t; }

TEST(TiAlloysP08, AppendsFourRecords) {
  EXPECT_EQ(ti().start() + 4, ti().end());
  const struct {
    long uid;
    const char* name;
    double liquidus;
    std::vector<int> standards;
    int curves, singles;
  } rows[] = {{ELI, "Ti - 5 Al - 2.5 Sn ELI", 1950.15, {7}, 11, 0},
              {G7, "Ti - 0.15 Pd (Grade 7)", 1938.15, {0, 4}, 22, 0},
              {G9, "Ti - 3 Al - 2.5 V (Grade 9)", 1973.15, {0, 1, 2, 4, 7}, 14, 6},
              {G11, "Ti - 0.15 Pd (Grade 11)", 1938.15, {0, 1, 2, 4}, 22, 0}};
  for (int i = 0; i < 4; ++i) {
    const Material& m = ti().record(i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ("Ti", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_DOUBLE_EQ(rows[i].liquidus, m.getTliq());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    std::vector<int> given;
    for (int s = 0; s < 13; ++s)
      if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) given.push_back(s);
    EXPECT_EQ(rows[i].standards, given);
    EXPECT_EQ(i == 0, !str(m.getOtherNames()).empty());
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
  }
}

// Per record, property and phase: whether it holds a phase-level set and
// which orientation slots hold sets.
TEST(TiAlloysP08, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1};
  struct Row {
    long uid;
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  };
  std::vector<Row> rows;
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO,
                P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({ELI, p, 0, true, none});
  for (long uid : {G7, G11}) {
    for (int p : {P::DL_L, P::MTE, P::DENSITY, P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO,
                  P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
      rows.push_back({uid, p, 0, true, none});
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT})
      rows.push_back({uid, p, 1, true, none});
    rows.push_back({uid, P::THERMAL_CONDUCTIVITY, 0, false, first});
    rows.push_back({uid, P::THERMAL_DIFFUSIVITY, 0, false, first});
    rows.push_back({uid, P::HEMI_TOTAL_EMISSIVITY, 0, false, two});
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DL_L, P::CTE, P::MTE, P::DENSITY,
                P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    rows.push_back({G9, p, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 3; ++ph) rows.push_back({G9, p, ph, true, none});
  const int total = TiAlloysTest::expectSetSlots(ti(), -1, rows);
  EXPECT_EQ(75, total);
  EXPECT_EQ(nullptr, ti().find(G7, P::CTE, 0));
}

// The two palladium grades carry one block of data: every set alike but
// the tensile strength and yield curves and the tensile notes.
TEST(TiAlloysP08, PalladiumGradesShareTheirData) {
  int same = 0;
  DataTest::forEachDataSet(ti().byId(G7), [&](int p, int q, int r, const BlockOfData& a) {
    const BlockOfData* b = ti().find(G11, p, q, r);
    ASSERT_TRUE(b) << p << "|" << q << "|" << r;
    const bool tensile = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
    EXPECT_EQ(!tensile || p == P::PERCENT_ELONGATION, FeAlloysTest::sameCurve(a, *b)) << p;
    EXPECT_EQ(!tensile, str(a.note) == str(b->note)) << p;
    EXPECT_EQ(str(a.getReference()), str(b->getReference()));
    EXPECT_EQ(str(a.getComposition()), str(b->getComposition()));
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b->getAddEditHistoryVersionStr()));
    if (!tensile) ++same;
  });
  EXPECT_EQ(19, same);
  EXPECT_EQ("948 970", str(ti().at(G11, P::SPECIFIC_HEAT, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(ti().at(G11, P::THERMAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
  for (double T : {1800.0, 2000.0, 2200.0}) EXPECT_DOUBLE_EQ(0.138, valueAt(ti().at(G7, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T));
  // The ELI alloy and Grade 9 share their elastic curves, each with its note.
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(ti().at(ELI, p, 0), ti().at(G9, p, 0))) << p;
    EXPECT_EQ(p == P::POISSONS_RATIO || p == P::BULK_MODULUS, str(ti().at(ELI, p, 0).note) == str(ti().at(G9, p, 0).note));
  }
}

// The tested material of the palladium grades' moduli, made from atom per
// cent with the element records' atomic weights, is the one text the
// commercially pure grades' moduli carry (same builder call).
TEST(TiAlloysP08, TestedMaterialFromTheAtomicWeights) {
  static const Titanium grade1(0, 0, 12, 1);
  const std::string cp = str(grade1.at(2831, P::ELASTIC_MODULUS, 0).getComposition());
  for (long uid : {G7, G11})
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) EXPECT_EQ(cp, str(ti().at(uid, p, 0).getComposition())) << uid;
  EXPECT_EQ(0u, cp.find("99.4 Ti, 0.241 Al, 0.272 V"));
  EXPECT_NE(std::string::npos, cp.find(" (wt %) or 99.18 Ti, 0.426 Al"));
  EXPECT_EQ("99.99% Ti from Goodfellow", str(ti().at(G7, P::HEMI_TOTAL_EMISSIVITY, 0, 1).getComposition()));
  // The element's solid conductivity and liquid specific heat, from the
  // commercially pure grades' block.
  for (const auto& s : {std::make_pair(P::THERMAL_CONDUCTIVITY, 0), std::make_pair(P::SPECIFIC_HEAT, 1)}) {
    const BlockOfData& g1 = grade1.at(2831, s.first, s.second, s.second == 0 ? 0 : -1);
    const BlockOfData& g7 = ti().at(G7, s.first, s.second, s.second == 0 ? 0 : -1);
    EXPECT_TRUE(FeAlloysTest::sameCurve(g1, g7)) << s.first;
    EXPECT_EQ(str(g1.note), str(g7.note));
    EXPECT_EQ(str(g1.getReference()), str(g7.getReference()));
    EXPECT_EQ(str(g1.getAddEditHistoryVersionStr()), str(g7.getAddEditHistoryVersionStr()));
  }
  EXPECT_TRUE(str(ti().at(G7, P::POISSONS_RATIO, 0).getComposition()).empty());
}

// Grade 9's room-temperature values: the resistivity stored for both
// properties, the strengths of the cold-reduced material converted from
// ksi when the class runs.
TEST(TiAlloysP08, Grade9RoomTemperatureValues) {
  const BlockOfData& rho = ti().at(G9, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(G9, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData() && sigma.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.27e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_NEAR(787401.57, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 0.01);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
  EXPECT_EQ(str(rho.getReference()), str(sigma.getReference()));
  EXPECT_EQ("974", str(sigma.getAddEditHistoryVersionStr()));
  const struct {
    int property, phase;
    double value;
  } rows[] = {{P::PERCENT_ELONGATION, 1, 18}, {P::ULTIMATE_TENSILE_STRENGTH, 2, 149 * 6.895},
              {P::YIELD_STRENGTH, 2, 129.5 * 6.895}, {P::PERCENT_ELONGATION, 2, 7}};
  for (const auto& r : rows) {
    const BlockOfData& d = ti().at(G9, r.property, r.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-6) << r.property << "|" << r.phase;
  }
  EXPECT_NEAR(1027.355, valueAt(ti().at(G9, P::ULTIMATE_TENSILE_STRENGTH, 2), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-6);
  EXPECT_EQ("cold-reduced", ti().phaseLabel(G9, P::YIELD_STRENGTH, 2));
  EXPECT_EQ(1189, ti().at(G9, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(811, ti().at(G9, P::DL_L, 0).getTemperature(1));
}

// The derived sets bear out their relations.
TEST(TiAlloysP08, DerivedSetsFollowTheirRelations) {
  for (long uid : {ELI, G9}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = ti().at(uid, P::DL_L, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    for (double T = dll.getTemperature(0); T <= dll.getTemperature(1); T += 10) {
      const double e = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR((T - 293) * valueAt(ti().at(uid, P::MTE, 0), P::MTE, T), e, 1e-12) << T;
      EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                  valueAt(ti().at(uid, P::CTE, 0), P::CTE, T), 1e-12);
      EXPECT_NEAR(4.48 / std::pow(1 + e, 3), valueAt(ti().at(uid, P::DENSITY, 0), P::DENSITY, T), 1e-5) << T;
    }
  }
  for (long uid : {ELI, G9, G7}) {
    const double nuTolerance = uid == G7 ? 0.0003 : 0.0013;
    for (double T = 293; T <= 1073.16; T += 20) {
      const double e = valueAt(ti().at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
      const double g = valueAt(ti().at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
      EXPECT_NEAR(e / (2 * g) - 1, valueAt(ti().at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), nuTolerance) << uid << " " << T;
      if (uid != G7) {
        EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(ti().at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.03);
      }
    }
  }
  // The palladium grades: the solid density and diffusivity, the liquid
  // expansion from the liquid density with 1941 K as reference.
  const BlockOfData& dll = ti().at(G7, P::DL_L, 0);
  const BlockOfData& rho = ti().at(G7, P::DENSITY, 0);
  for (double T = 100; T <= 1144; T += 12) {
    EXPECT_NEAR(4.50996 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 3e-4) << T;
    const double expected = valueAt(ti().at(G7, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T) /
                            (4.184 * valueAt(ti().at(G7, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(ti().at(G7, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << T;
  }
  const BlockOfData& ld = ti().at(G7, P::DENSITY, 1);
  const BlockOfData& ldll = ti().at(G7, P::DL_L, 1);
  EXPECT_NEAR(0, valueAt(ldll, P::DL_L, 1941), 2e-6);
  for (double T = 1873; T <= 2155.41; T += 10) {
    const double e = valueAt(ldll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(ld, P::DENSITY, 1941) / valueAt(ld, P::DENSITY, T)) - 1, e, 2e-6) << T;
    if (std::fabs(T - 1941) > 5) {
      EXPECT_NEAR(e / (T - 1941), valueAt(ti().at(G7, P::MTE, 1), P::MTE, T), 1e-9) << T;
    }
    EXPECT_NEAR((valueAt(ldll, P::DL_L, T + 0.01) - valueAt(ldll, P::DL_L, T - 0.01)) / 0.02,
                valueAt(ti().at(G7, P::CTE, 1), P::CTE, T), 1e-12);
  }
  // The palladium grades' modulus and the ELI alloy's tensile curve.
  const BlockOfData& E = ti().at(G11, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(109.41, valueAt(E, P::ELASTIC_MODULUS, 293 - 1e-9), 0.005);
  EXPECT_NEAR(109.41, valueAt(E, P::ELASTIC_MODULUS, 293 + 1e-9), 0.005);
  EXPECT_NEAR(121.59, valueAt(E, P::ELASTIC_MODULUS, 93), 0.005);
  EXPECT_NEAR(63.13, valueAt(E, P::ELASTIC_MODULUS, 1073.16), 0.005);
  const BlockOfData& uts = ti().at(ELI, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(1581.2, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 20), 0.05);
  EXPECT_NEAR(1037.7, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.16), 0.15);
}

}  // namespace

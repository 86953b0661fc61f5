// The Kanthal thermostatic bimetals (zDefineBimetalsAlloysP00): identity
// and notes, the five sets of every bimetal from the one brochure, the
// resistivity and conductivity pairs through the brochure's values, the
// records that share data, and the R grades' resistivity at 20 C.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/BimetalsAlloysTestSupport.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BimetalsAlloysTest;
using P = DefinePropNames;

const Bimetals& bimetals() {
  static const Bimetals run(0, 0, 30, 30);
  return run;
}

// Unique ID, designation, deflection and curvature texts.
struct Row {
  long uid;
  const char *designation, *deflection, *curvature;
};
// clang-format off
const Row ROWS[] = {
    {11918, "50HT", "5", "9.4"},           {11917, "60", "6", "11.3"},            {11916, "90S", "9.5", "17.8"},
    {11915, "100 TB0965", "1", "18.6"},    {11914, "115 TB1170", "11.7", "22"},   {11913, "130", "13.2", "24.8"},
    {11912, "135", "13.9", "25.9"},        {11911, "145", "14.8", "27.7"},        {11910, "155C", "15.6", "28.5"},
    {11909, "155 TB1577", "15.6", "28.5"}, {11907, "200 TB20110", "20.8", "39"},  {11908, "200/72", "20.8", "39"},
    {11906, "230", "22.7", "43"},          {-1, nullptr, nullptr, nullptr},
    {11919, "130R03", "13.2", "24.5"},     {11920, "135R05", "14.2", "26.6"},     {11926, "135R25 TB1425", "14", "26.1"},
    {11921, "140R10", "13.9", "26.1"},     {11932, "140R140", "14", "26.1"},      {11922, "145R10 TB1511", "15", "27.8"},
    {11923, "145R15", "14.9", "27.7"},     {11924, "145R17", "14.9", "27.9"},     {11925, "145R19", "14.9", "27.9"},
    {11927, "145R35 TB1435", "14.8", "27.4"}, {11934, "145R45", "14.9", "27.7"}, {11929, "145R50", "14.9", "27.7"},
    {11930, "155R55 TB1555", "15", "28.2"}, {11931, "180R05", "18", "33.8"},     {11933, "200R10", "20", "39"},
    {11928, "200R110 TB20110", "20.8", "39"},
};
// clang-format on
const std::string BROCHURE = "KANTHAL Thermostatic Bimetal product brochure, 3-B-1-3 07-08-3000";

TEST(BimetalsAlloysP00_KanthalBimetals, AppendsThirtyRecordsWithTheirNotes) {
  EXPECT_EQ(bimetals().start() + 30, bimetals().end());
  for (size_t i = 0; i < sizeof(ROWS) / sizeof(ROWS[0]); ++i) {
    const Row& r = ROWS[i];
    const Material& m = bimetals().record((int)i);
    if (r.uid == -1) {
      HighEntropyAlloysTest::expectSeparator(m, "Ni Fe");
      EXPECT_EQ("", str(m.getMaterialNote()));
      continue;
    }
    SCOPED_TRACE(r.designation);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(std::string("Kanthal bimetal ") + r.designation, str(m.getFullName()));
    EXPECT_EQ(std::string("specific deflection = EE(") + r.deflection + "^-6)EE/;deg_ns;C, specific curvature = EE(" +
                  r.curvature + "^-6)EE/;deg_ns;C",
              str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, m.getTsol());
    EXPECT_EQ(2, countSets(m).curves);
    EXPECT_EQ(3, countSets(m).singles);
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(BROCHURE, str(d.getReference())) << p;
      EXPECT_EQ(0, phase);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// The conductivity is the resistivity's curve; the 50HT's segments meet
// at 373 K where the brochure gives 7.20E-07 ohm-m, the 200R10 ends at
// 573 K, not 573.16 K.
TEST(BimetalsAlloysP00_KanthalBimetals, ResistivitiesComeWithTheirConductivities) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    const BlockOfData& res = bimetals().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& cond = bimetals().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(res, cond)) << r.uid;
    EXPECT_EQ("", str(res.getNote()));
    EXPECT_EQ(reciprocal, str(cond.getNote()));
    for (int i = 1; i < res.getNumOfEqu(); ++i) {
      const double T = res.getTemperature(i);
      EXPECT_NEAR(valueAt(res, P::ELECTRICAL_RESISTIVITY, T - 1e-9), valueAt(res, P::ELECTRICAL_RESISTIVITY, T + 1e-9),
                  1e-3 * valueAt(res, P::ELECTRICAL_RESISTIVITY, T))
          << r.uid << " at " << T;
    }
  }
  const BlockOfData& ht = bimetals().at(11918, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(6.35e-7, valueAt(ht, P::ELECTRICAL_RESISTIVITY, 273), 0.005e-7);
  EXPECT_NEAR(7.20e-7, valueAt(ht, P::ELECTRICAL_RESISTIVITY, 373), 0.005e-7);
  EXPECT_NEAR(8.30e-7, valueAt(ht, P::ELECTRICAL_RESISTIVITY, 573.16), 0.005e-7);
  const BlockOfData& r10 = bimetals().at(11933, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(573, r10.getTemperature(4));
}

// An R grade's number is its resistivity at 20 C in 1E-8 ohm-m: every R
// grade holds to it within a quarter but the 145R45 and the 200R10, which
// keep the brochure's 3.0E-08 and 1.0E-08 ohm-m at 293 K, a tenth of it.
TEST(BimetalsAlloysP00_KanthalBimetals, RGradesHaveTheirResistivityAt20C) {
  int grades = 0;
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    const std::string d = r.designation;
    const size_t at = d.find('R');
    if (at == std::string::npos) continue;
    ++grades;
    if (r.uid == 11934 || r.uid == 11933) continue;
    const double nominal = std::atof(d.c_str() + at + 1) * 1e-8;
    const double v = valueAt(bimetals().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293);
    EXPECT_NEAR(nominal, v, 0.25 * nominal) << d;
  }
  EXPECT_EQ(16, grades);
}

// The two grades whose brochure values look odd keep them: the 145R45
// falls from 4.4E-07 ohm-m at 273 K to 3.0E-08 at 293 K and rises again
// to 6.7E-07 at 473 K, the 200R10 is 1.0E-08 ohm-m from 293 K to 373 K.
TEST(BimetalsAlloysP00_KanthalBimetals, OddBrochureResistivitiesAreKept) {
  struct At {
    long uid;
    double T, ohmMetre;
  };
  const At points[] = {{11934, 273, 4.4e-7}, {11934, 293, 3.0e-8}, {11934, 373, 4.0e-8}, {11934, 473, 6.7e-7},
                       {11933, 273, 9.0e-8}, {11933, 293, 1.0e-8}, {11933, 330, 1.0e-8}, {11933, 373, 1.0e-8},
                       {11933, 473, 1.7e-7}};
  for (const At& a : points) {
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = bimetals().at(a.uid, p, 0);
      EXPECT_NEAR(a.ohmMetre, valueAt(d, P::ELECTRICAL_RESISTIVITY, a.T), 1e-3 * a.ohmMetre)
          << a.uid << " property " << p << " at " << a.T;
    }
  }
}

// Rows that share data: the 155C and the 155 TB1577, the 200 TB20110 and
// the 200/72 are alike but for ID and name; the 115 TB1170 and the 130
// share the resistivity, the 135 and the 145 every set; the 200R110
// TB20110 has the 200 TB20110's note and values and a curve of its own.
TEST(BimetalsAlloysP00_KanthalBimetals, RowsThatShareData) {
  const int props[] = {P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::DENSITY, P::ELECTRICAL_RESISTIVITY,
                       P::ELECTRICAL_CONDUCTIVITY};
  auto same = [&](long a, long b, int p) { return sameCurve(bimetals().at(a, p, 0), bimetals().at(b, p, 0)); };
  for (const auto& pair :
       {std::make_pair(11910L, 11909L), std::make_pair(11907L, 11908L), std::make_pair(11912L, 11911L)}) {
    for (int p : props) EXPECT_TRUE(same(pair.first, pair.second, p)) << pair.first << " property " << p;
  }
  EXPECT_EQ(str(bimetals().byId(11910).getMaterialNote()), str(bimetals().byId(11909).getMaterialNote()));
  EXPECT_NE(str(bimetals().byId(11912).getMaterialNote()), str(bimetals().byId(11911).getMaterialNote()));
  EXPECT_TRUE(same(11914, 11913, P::ELECTRICAL_RESISTIVITY));
  EXPECT_FALSE(same(11914, 11913, P::THERMAL_CONDUCTIVITY));
  EXPECT_EQ(str(bimetals().byId(11907).getMaterialNote()), str(bimetals().byId(11928).getMaterialNote()));
  for (int p : {P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::DENSITY}) EXPECT_TRUE(same(11907, 11928, p)) << p;
  EXPECT_FALSE(same(11907, 11928, P::ELECTRICAL_RESISTIVITY));
}

}  // namespace

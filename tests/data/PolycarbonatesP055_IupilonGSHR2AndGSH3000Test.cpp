// The glass-fibre Iupilon grades GSH2030R2 and GSH2040R2, a separator,
// GSH3110R, GSH3120R and GSH3130R (zDefinePolycarbonatesP055): counts,
// GSH2030R2 of the data sheet with its electrical values, and the GSH3000
// grades' transverse dL/L notes.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH2030KR = 11960, GSH2040KR = 11961, GSH2030R2 = 11956, GSH2040R2 = 11957, GSH3110R = 11962,
               GSH3120R = 11963, GSH3130R = 11964;

// The class of the KR grades before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(54, 55, 8, 12);
  return n;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(PolycarbonatesP055_IupilonGSHR2AndGSH3000, AppendsTwoGradesASeparatorAndThreeGrades) {
  const Polycarbonates only(55, 55, 8, 6);
  expectRecordCounts(
      only,
      {{GSH2030R2, 12, 8}, {GSH2040R2, 10, 5}, {-1, 0, 0}, {GSH3110R, 10, 5}, {GSH3120R, 10, 5}, {GSH3130R, 10, 5}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
  for (int i : {3, 4, 5}) EXPECT_EQ("", str(only.record(i).getMaterialNote())) << i;
}

// GSH2030R2 cites the data sheet throughout: its surface resistivity alone
// with the version "992", the volume resistivity with its reciprocal, the
// dielectric lines through the sheet's values at 23 C, its flexural values
// at 2 mm/min and no Poisson's ratio, moduli from it or yield strength.
TEST(PolycarbonatesP055_IupilonGSHR2AndGSH3000, GSH2030R2OfTheDataSheet) {
  const Material& m = run().byId(GSH2030R2);
  const std::string sheet = referenceOf(run(), GSH2030R2, P::ELASTIC_MODULUS);
  EXPECT_NE(sheet, referenceOf(run(), GSH2040R2, P::ELASTIC_MODULUS));
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_NEAR(2e15, valueOf(run(), GSH2030R2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e9);
  expectDataSheetElectrical(run(), {GSH2030R2, 2e14, 3.6, 3.5, 0.0011, 0.0084, -1});
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_NEAR(296.15, run().at(GSH2030R2, p, 0, 0).getRefTemperatureK(), 1e-9) << p;
  expectNoSets(m, {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::YIELD_STRENGTH});
  EXPECT_EQ(nullptr, run().find(GSH2030R2, P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_EQ(nullptr, run().find(GSH2030R2, P::FLEXURAL_STRENGTH, 0, -1));
  EXPECT_NEAR(8.5, valueOf(run(), GSH2030R2, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(180, valueOf(run(), GSH2030R2, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  expectExpansionTriple(run(), GSH2030R2, 1.43, 2e-6, 248, 373.16);
}

// The R2 grades share the expansion and density lines of the KR grades of
// the same fibre content.
TEST(PolycarbonatesP055_IupilonGSHR2AndGSH3000, R2GradesExpandAsTheKRGrades) {
  for (const auto& twin : {std::make_pair(GSH2030KR, GSH2030R2), std::make_pair(GSH2040KR, GSH2040R2)})
    for (int o : {-1, 0, 1, 2})
      for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
        if ((p == P::DENSITY) != (o == -1)) continue;
        EXPECT_EQ(str(run().at(twin.first, p, 0, o).getEquation(0)), str(run().at(twin.second, p, 0, o).getEquation(0)))
            << twin.second << ": property " << p << ", orientation " << o;
      }
  expectExpansionTriple(run(), GSH2040R2, 1.52, 2e-6, 248, 373.16);
}

// The transverse dL/L note of GSH3110R and GSH3120R names the direction
// alone; their parallel one and GSH3130R's transverse one say the line comes
// from the mean coefficient.  From 10 to 30 % fibre the GSH3000 grades grow
// stiffer and denser.
TEST(PolycarbonatesP055_IupilonGSHR2AndGSH3000, GSH3000GradesAndTheirTransverseNotes) {
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const std::string across = str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION);
  const long grades[] = {GSH3110R, GSH3120R, GSH3130R};
  const double density[] = {1.25, 1.32, 1.40};
  for (int k = 0; k < 3; ++k) {
    const long uid = grades[k];
    SCOPED_TRACE(uid);
    const std::string transverse = str(run().at(uid, P::DL_L, 0, 1).getNote());
    EXPECT_EQ(k < 2 ? "limited data, " + across : "limited data, " + across + ", " + fromMte, transverse);
    EXPECT_TRUE(endsWith(str(run().at(uid, P::DL_L, 0, 0).getNote()), fromMte));
    EXPECT_EQ(10.0 * (k + 1), run().byId(uid).getFillerContentWtPct());
    expectExpansionTriple(run(), uid, density[k], 2e-6, 248, 373.16);
    if (k == 0) continue;
    for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::DENSITY})
      EXPECT_LT(valueOf(run(), grades[k - 1], p, 0, -1, 293), valueOf(run(), uid, p, 0, -1, 293)) << p;
  }
  // Apart from that note GSH3110R's sets are worded as GSH3130R's.
  expectWordedAs(run().byId(GSH3130R), run().byId(GSH3110R), {{P::DL_L, 1}});
}

}  // namespace

// The Hoya optical glasses BAFD8 to E-CF6 (zDefineGlassesP012): the nine
// records and the separator with their data sets by number, BSC7's
// specific-heat curve with its joined citations, the relations of the
// room-temperature values, the expansion groups, the melts, the index curves
// and the transmission curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Built once, on the first call, and shared by the tests below. The 10 counts the separator as
// well as the nine glasses, so it matches the rows of ROWS.
const Glasses& g() {
  static const Glasses glasses(12, 12, 40, 10);
  return glasses;
}

// BAFD8 comes first although its number is the highest, and the separator is third, which is why
// the first test reads it as record(2). The columns of curves and single points add up to the 86
// and 38 expected there.
const CountRow ROWS[] = {
    {14118, "Hoya BAFD8", 10, 7},    {14101, "Hoya BSC7", 11, 6},      {-1, "-----", 0, 0},
    {14102, "Hoya E-ADF10", 9, 3},   {14103, "Hoya E-ADF50", 9, 3},    {14104, "Hoya E-BACD10", 9, 7},
    {14105, "Hoya E-BACED20", 9, 3}, {14106, "Hoya E-BAF8", 9, 3},     {14107, "Hoya E-C3", 10, 3},
    {14108, "Hoya E-CF6", 10, 3},
};

// The fixed points are in C and tg is in K. A cpJ of 0 is a marker, not a value: it switches the
// specific heat and density of the diffusivity check to the stored curves. visDegree only selects
// the version expected of the melt, 952 for 3 and 944 otherwise.
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // cpJ 0: a curve
  int visDegree;
};
const HoyaRow HOYA[] = {
    {14118, "723-380", 573, 592, 718, 871.15, 0.0101, 0.565, 4.9382E-03, 3.62, 2},
    {14101, "517-642", 529, 550, 711, 829.15, 0.0121, 0, 6.334621E-03, 2.52, 2},
    {14102, "613-444", 468, 486, 570, 769.15, 0.00706, 0.622, 3.7337E-03, 3.04, 2},
    {14103, "654-396", 474, 488, 568, 770.15, 0.00753, 0.614, 3.6284E-03, 3.38, 2},
    {14104, "623-569", 605, 623, 745, 903.15, 0.00824, 0.558, 4.0347E-03, 3.66, 2},
    {14105, "649-530", 585, 601, 748, 882.15, 0.00806, 0.545, 4.0187E-03, 3.68, 3},
    {14106, "624-471", 537, 554, 696, 834.15, 0.00766, 0.589, 3.9172E-03, 3.32, 2},
    {14107, "518-590", 471, 492, 652, 774.15, 0.00987, 0.756, 5.1603E-03, 2.53, 2},
    {14108, "517-522", 471, 487, 681, 767.15, 0.0097, 0.715, 5.5829E-03, 2.43, 3},
};

TEST(GlassesP012_Hoya, AppendsNineGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(86, total.curves);
  EXPECT_EQ(38, total.singles);
  // The separator carries the family name like a glass, but an empty note and a zero tg.
  const Material& sep = g().record(2);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0.0, sep.getTg());
  // The trailing space belongs to the stored text and is compared too.
  EXPECT_EQ("624-471 J-BAF8 K-BaF8 ", str(g().byId(14106).getOtherNames()));
  // The identifier joins record number, property number, phase and orientation with bars. The last
  // field is -1 for data sets looked up without an orientation, as for viscosity and specific heat
  // below.
  EXPECT_EQ("14118|45|0|0", str(g().at(14118, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14118|26|1|-1", str(g().at(14118, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14118|49|2|0", str(g().at(14118, P::TRANSMISSION_VS_WL, 2, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14101|9|0|-1", str(g().at(14101, P::SPECIFIC_HEAT, 0).getDatasetUniqueIdentifierStr()));
  // The three glasses with an elastic modulus are those with six or seven single points in ROWS;
  // the other six have three and must not have one.
  for (long uid : {14118L, 14101L, 14104L}) EXPECT_NE(nullptr, g().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
  for (long uid : {14102L, 14103L, 14105L, 14106L, 14107L, 14108L}) EXPECT_EQ(nullptr, g().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
}

TEST(GlassesP012_Hoya, IdentityAndRoomTemperatureValues) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const Material& m = g().byId(r.uid);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.code) + ", " +
                  UserLabels::getGlassCriticalTempsC(r.strain, r.annealing, r.softening)),
              str(m.getMaterialNote()));
    EXPECT_EQ(0, str(m.getOtherNames()).find(r.code));
    EXPECT_DOUBLE_EQ(r.tg, m.getTg());
    const double k = DataChecker::value(g().at(r.uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    EXPECT_DOUBLE_EQ(r.k, k);
    const BlockOfData& cp = g().at(r.uid, P::SPECIFIC_HEAT, 0);
    // Works both ways: a glass with a tabled cpJ must store a single point, and BSC7 must store a
    // curve.
    EXPECT_EQ(r.cpJ == 0, !cp.isSinglePointData());
    // For BSC7 the curve's value at 293 K, in cal/g-K, is turned into J/g-K and comes to about
    // 0.758; its density is read from the record as well.
    const double cpJ = r.cpJ > 0 ? r.cpJ : 4.184 * DataChecker::value(cp, P::SPECIFIC_HEAT, 293);
    const double rho = r.cpJ > 0 ? r.rho : DataChecker::value(g().at(r.uid, P::DENSITY, 0), P::DENSITY, 293);
    // The tabled diffusivities are rounded to five digits, so they get 5e-5 relative; BSC7's has
    // seven and is held to 1e-6. For BAFD8, 0.0101 / (0.565 * 3.62) is 4.9382E-03.
    EXPECT_NEAR(r.dif, r.k / (cpJ * rho), (r.cpJ > 0 ? 5e-5 : 1e-6) * r.dif);
    if (r.cpJ > 0) {
      EXPECT_NEAR(r.cpJ / 4.184, DataChecker::value(cp, P::SPECIFIC_HEAT, 293.15), 1e-9);
    }
  }
  const BlockOfData& bsc7cp = g().at(14101, P::SPECIFIC_HEAT, 0);
  const FXString sep = NoteAndReference::getReferenceSeparator();
  // The order of the three citations matters, since they are compared as one string with the
  // separator between them.
  EXPECT_EQ(str(FXString(ReferencesInternationalJournalOfThermophysics::IJTP_2005_THERMAL_CONDUCTIVITY_PMMA_BK7) + sep +
                FXString(ReferencesInternationalJournalOfThermophysics::IJTP_2020_THERMAL_CONDUCTIVITY_REFERENCE_CORRELATIONS) +
                sep + FXString(ReferencesInternationalJournalOfThermophysics::IJTP_2008_THERMAL_CONDUCTIVITY_PMMA_BK7_7740)),
            str(bsc7cp.getReference()));
  EXPECT_EQ("944 988", str(bsc7cp.getAddEditHistoryVersionStr()));
  // Index 1 is the upper end of the curve's first zone.
  EXPECT_EQ(498.16, bsc7cp.getTemperature(1));
  const BlockOfData& bsc7dif = g().at(14101, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(bsc7dif.getReference()));
  EXPECT_EQ("944 988", str(bsc7dif.getAddEditHistoryVersionStr()));
  // These two numbers belong to BAFD8. They give 106 / (3 * 0.498) = 70.9505, which is 0.0495 from
  // 71.0 and so only just inside the 0.05; the stored modulus itself must be 71.0.
  const double E = 106.0, nu = 0.251;
  EXPECT_NEAR(71.0, E / (3 * (1 - 2 * nu)), 0.05);
  EXPECT_DOUBLE_EQ(71.0, DataChecker::value(g().at(14118, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15));
}

TEST(GlassesP012_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    // The density curve must give the tabled rho at 293 K within 2e-6, so for BSC7 the 2.52 is
    // checked here, although the diffusivity check reads its density from the curve.
    expectHoyaExpansion(g(), r.uid, 243, r.rho, 2e-6, 1e-10);
    EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    expectHoyaMelt(g(), r.uid, r.strain, r.annealing, r.softening, 1e-5, r.visDegree == 3 ? "952" : "944");
  }
}

// BAFD8's quoted curve gives 1.72357 at the d line, past its code's 723.
TEST(GlassesP012_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    // Its first group comes out as 723.57, which is 0.57 from 723 and would fail the default slack
    // of 0.5.
    expectHoyaDispersion(g(), r.uid, 0, r.code, r.uid == 14118 ? 0.6 : 0.5);
    // Takes the dispersion curve just checked as the reference, so a wrong index at 632.8 nm in
    // either curve shows up as a mismatch at 293.15 K.
    expectHoyaIndexVsT(g(), r.uid, 0, 632.8, 343.16, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), 4e-6);
  }
}

TEST(GlassesP012_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    const bool thin = r.uid == 14118 || r.uid == 14101 || r.uid == 14107 || r.uid == 14108;
    // Requires the 2 mm curve for the four glasses named above and its absence for the other five;
    // the loop below then asks only for thicknesses that exist.
    EXPECT_EQ(thin, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0) != nullptr) << r.uid;
    for (int q = 0; q < (thin ? 3 : 2); ++q) expectHoyaTransmission(g(), r.uid, q, 1550, 1e-6);
  }
  EXPECT_EQ("8.881784197E-16", str(g().at(14108, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  // The shared check lets values dip to -1e-9; here, at 300 nm, the 2 mm curve must be strictly
  // above zero.
  EXPECT_GT(DataChecker::value(g().at(14108, P::TRANSMISSION_VS_WL, 2, 0), P::TRANSMISSION_VS_WL, 300), 0.0);
}

}  // namespace

// The Sumita optical glasses of zDefineGlassesP225, no separator: the lanthanum crowns K-LaFK60 to K-LaFK65 with
// their thermal values, the lanthanum flints K-LaFn1 to K-LaFn9; K-LaFn1, K-LaFn2 and K-LaFn9 without curves against
// temperature and their index to 1014 nm, K-LaFn2 with its density at 20 C only; the transmission at two thicknesses
// tied together as in zDefineGlassesP221.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP225_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LAFK60 = 14307, LAFK63 = 14308, LAFK65 = 14309, LAFN1 = 14310, LAFN2 = 14311, LAFN3 = 14312, LAFN5 = 14313,
           LAFN9 = 14314;

const Glasses& classP225() { return sumitaClass(225); }

// clang-format off
const SumitaRow ROWS[] = {
    {{LAFK60, "Sumita K-LaFK60", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{LAFK63, "Sumita K-LaFK63", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{LAFK65, "Sumita K-LaFK65", 10, 7}, 365, 1548.1, 10, 3, true, 3, true},
    {{LAFN1, "Sumita K-LaFn1", 7, 4}, 365, 1014, 25, 10, false, 0, true},
    {{LAFN2, "Sumita K-LaFn2", 3, 5}, 365, 1014, 25, 10, false, 0, false},
    {{LAFN3, "Sumita K-LaFn3", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAFN5, "Sumita K-LaFn5", 10, 4}, 365, 1548.1, 25, 10, false, 3, true},
    {{LAFN9, "Sumita K-LaFn9", 7, 4}, 404, 1014, 25, 10, false, 0, true}};
// clang-format on

double single(long uid, int p) { return DataChecker::value(classP225().at(uid, p, 0), p, 293.15); }

TEST(GlassesP225_Sumita, AppendsEightGlassesOfTheFilesLayout) {
  const Glasses& g = classP225();
  // K-LaFK60's own transmission keeps Beer-Lambert within 0.06 in the edge.
  const SetCounts total = expectSumitaRows(g, ROWS, 0, {{LAFK60, {7e-5, 4e-4, 2e-5, 0.01, 0.06}}});
  EXPECT_EQ(67, total.curves);
  EXPECT_EQ(42, total.singles);
  // Transmission from 0.001 to 0.999, a fraction.
  for (const SumitaRow& r : ROWS) expectSumitaTransmissionWithin(g, r.count.uid, 0.001, 0.999);
}

// The thermal values of the crowns: the specific heat stored in calories from the file's J/(g-K).
TEST(GlassesP225_Sumita, CrownsStoreTheirSpecificHeatInCalories) {
  const double joules[] = {0.54, 0.532, 0.536};
  const long crowns[] = {LAFK60, LAFK63, LAFK65};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(joules[k] * ConstantsForSinglePointData::JOULES_TO_CALS, single(crowns[k], P::SPECIFIC_HEAT), 1e-9);
  EXPECT_NEAR(0.12906309751434034, single(LAFK60, P::SPECIFIC_HEAT), 1e-9);
}

// K-LaFn2: its density at 20 C, 3.98 g/cm^3, of the note of its moduli and the version of the rest of its record.
TEST(GlassesP225_Sumita, LaFn2GivesItsDensityAtTwentyOnly) {
  const Glasses& g = classP225();
  const BlockOfData& rho = g.at(LAFN2, P::DENSITY, 0);
  EXPECT_DOUBLE_EQ(3.98, single(LAFN2, P::DENSITY));
  EXPECT_EQ("944", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(g.at(LAFN2, P::ELASTIC_MODULUS, 0).getNote()), str(rho.getNote()));
  EXPECT_EQ(str(ReferencesGlasses::SUMITA_GLASS_EXCEL_FILE), str(rho.getReference()));
}

// The transmission: K-LaFK60's constant 0.998 zones of the file; the crowns' from 270 nm, the flints' from 330 to
// 360 nm; K-LaFn1, K-LaFn2 and K-LaFn3 on the same breakpoints, each of its own texts; the thinner sample clearer
// in the supplied curves.
TEST(GlassesP225_Sumita, Transmission) {
  const Glasses& g = classP225();
  expectSumitaFlat(g, LAFK60, 0, 600, 1500, 0.998, 2e-9);
  expectSumitaFlat(g, LAFK60, 1, 440, 1500, 0.998, 3e-8);
  for (const SumitaRow& r : ROWS) {
    SCOPED_TRACE(r.count.name);
    const long uid = r.count.uid;
    for (int q = 0; q < 2; ++q) {
      const double from = g.at(uid, P::TRANSMISSION_VS_WL, q, 0).getTemperature(0);
      if (r.heat) {
        EXPECT_EQ(270, from) << q;
      } else {
        EXPECT_GE(from, 330) << q;
        EXPECT_LE(from, 360) << q;
      }
    }
    if (uid != LAFK60) expectSumitaThinnerClearer(g, uid);
  }
  for (int q = 0; q < 2; ++q) {
    expectSumitaSameBreaksOwnTexts(g, LAFN1, LAFN2, q);
    expectSumitaSameBreaksOwnTexts(g, LAFN2, LAFN3, q);
  }
}

// K-LaFK65's 587.6 nm curve against temperature, of a squared term of the order of 1E-20 as the file gives it: a
// straight line of -1.8E-06 per K.
TEST(GlassesP225_Sumita, LaFK65IndexFallsStraightAtTheDLine) {
  const BlockOfData& n = classP225().at(LAFK65, P::REFRACTIVE_INDEX_VS_T, 0, 1);
  auto at = [&](double T) { return DataChecker::value(n, P::REFRACTIVE_INDEX_VS_T, T); };
  EXPECT_NEAR(-1.8e-6, (at(323.16) - at(243)) / (323.16 - 243), 1e-12);
  EXPECT_NEAR(-1.8e-6, (at(300) - at(250)) / 50, 1e-12);
}

}  // namespace

// The LOCTITE ABLESTIK heat-cure epoxies of zDefineEpoxiesP08: the 104
// grades, black assembly and heat-sink bonding adhesives and the epoxy
// films on glass fabric: the records in order with their identities, the
// two 104 grades' shared sets, the resistivity pairs, the expansions, the
// moduli against temperature and 285 CAT 27-1's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(8, 41, 13); }

TEST(EpoxiesP08_LoctiteAblestikAssemblyFilms, ThirteenEpoxiesInOrder) {
  expectRecordOrder(run(), {11184, 11185, 11186, 11187, 11188, 11189, 11190, 11191, 11192, 11193, 11194, 11195, 11011});
  expectCurvesAndSingles(run(), 53, 35);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11184, 0, 0, EP_TYPE, 7},         {11185, 0, 0, EP_TYPE, 7},         {11186, 0, 380.15, EP_TYPE, 8},
      {11187, 0, 383.15, EP_TYPE, 7},    {11188, 0, 333.15, EP_TYPE, 4},    {11189, 0, 0, EP_TYPE, 8},
      {11190, 0, 378.15, EP_TYPE, 9},    {11191, 0, 385.15, EP_TYPE, 8},    {11192, 0, 0, EP_TYPE, 9},
      {11193, 0, 383.15, EP_TYPE, 8},    {11194, none, 276.15, EP_TYPE, 4}, {11195, none, 374.15, EP_TYPE, 4},
      {11011, none, 378.15, EP_TYPE, 5},
  };
  expectIdentities(run(), rows);
  for (int i = 0; i < 13; ++i) EXPECT_EQ("C", str(run().record(i).getElementFamily())) << i;
  // The films share their composition; 282 carries 281's former trade name
  // as its sheet does.
  for (long uid : {11195L, 11011L}) {
    EXPECT_EQ(str(run().byId(11194).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(str(run().byId(11189).getOtherNames()), str(run().byId(11190).getOtherNames()));
  // The records without a Tg carry no Tg warning.
  for (long uid : {11184L, 11185L, 11189L, 11192L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(std::string::npos, str(d.getNote()).find(str(ConstantsForPlasticsData::TG_WARNING))) << uid << " " << p;
    });
  }
}

// The two 104 grades differ only in their lap shear strength (note): every
// set of the one is the other's.
TEST(EpoxiesP08_LoctiteAblestikAssemblyFilms, The104GradesShareTheirSets) {
  const Material& rr = run().byId(11184);
  const Material& standard = run().byId(11185);
  EXPECT_NE(str(rr.getMaterialNote()), str(standard.getMaterialNote()));
  int shared = 0;
  DataTest::forEachDataSet(rr, [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData& other = run().at(11185, p, q, r);
    EXPECT_TRUE(sameCurve(d, other)) << p;
    EXPECT_EQ(str(d.getNote()), str(other.getNote())) << p;
    EXPECT_EQ(d.getRefTemperatureK(), other.getRefTemperatureK()) << p;
    ++shared;
  });
  EXPECT_EQ(7, shared);
}

// Every record but A 164-1 and 285 CAT 27-1 stores its volume resistivity
// twice; 282 gives it as a maximum, the 104 grades as a line falling to
// 180 C.
TEST(EpoxiesP08_LoctiteAblestikAssemblyFilms, ResistivityPairs) {
  // The sheets' room-temperature conductivities are stored without a note.
  for (long uid : {11186L, 11189L, 11190L, 11191L, 11192L, 11193L}) {
    EXPECT_EQ("", std::string(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note.text())) << uid;
  }
  expectResistivityPairs(run(), {11184, 11185, 11186, 11187, 11189, 11190, 11191, 11192, 11194, 11195, 11011});
  EXPECT_NE(std::string::npos, str(run().at(11190, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                   .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))));
  for (long uid : {11184L, 11185L}) {
    expectFallingCurve(run(), uid, P::ELECTRICAL_RESISTIVITY);
    EXPECT_EQ(423.16, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1)) << uid;
  }
  for (long uid : {11188L, 11193L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  EXPECT_NE(std::string::npos, str(run().at(11190, P::DENSITY, 1).getNote()).find("estimated value"));
}

// One-coefficient expansions on the assembly adhesives, split ones at Tg on
// A 164-1, 285 CAT 27-1 and the films; 506's Tg lies below room
// temperature, so its mean coefficient from 293 K blends both slopes below
// Tg and is the rubbery slope above.  The moduli fall with temperature.
TEST(EpoxiesP08_LoctiteAblestikAssemblyFilms, ExpansionAndModuli) {
  for (long uid : {11184L, 11185L, 11186L, 11187L, 11189L, 11190L, 11191L, 11192L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11188L, 11193L, 11195L, 11011L}) expectTgSplitExpansion(run(), uid);
  const BlockOfData& dll = run().at(11194, P::DL_L, 0);
  const BlockOfData& mte = run().at(11194, P::MTE, 0);
  EXPECT_NEAR(run().byId(11194).getTg(), dll.getTemperature(1), 0.2);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  EXPECT_NEAR(-valueAt(dll, P::DL_L, 253) / 40, valueAt(mte, P::MTE, 253), 1e-6);
  EXPECT_NEAR((valueAt(dll, P::DL_L, 323) - valueAt(dll, P::DL_L, 300)) / 23, valueAt(mte, P::MTE, 310), 1e-9);
  for (int i = 1; i < mte.getNumOfEqu(); ++i) {
    const double t = mte.getTemperature(i);
    EXPECT_NEAR(valueAt(mte, P::MTE, t - 1e-6), valueAt(mte, P::MTE, t + 1e-6), 2e-6) << t;
  }
  for (long uid : {11190L, 11193L, 11011L}) expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
}

// 285 CAT 27-1's permittivity and dissipation factor at 23 C to ASTM D150;
// the dissipation factor, given at 100 Hz and 1 kHz, has its own note.
TEST(EpoxiesP08_LoctiteAblestikAssemblyFilms, DielectricLines) {
  const BlockOfData& dk = run().at(11193, DK, 0, 0);
  const BlockOfData& df = run().at(11193, DF, 0, 0);
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_EQ(23 + 273.15, d->getRefTemperatureK());
    EXPECT_EQ(1e6, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_NE(str(dk.getNote()), str(df.getNote()));
  EXPECT_EQ(run().phaseLabel(11193, DK, 0), run().phaseLabel(11193, DF, 0));
  EXPECT_NEAR(valueAt(dk, DK, 1e3 - 1e-3), valueAt(dk, DK, 1e3 + 1e-3), 1e-6);
  for (double f : {100.0, 1e3, 1e4, 1e5, 1e6}) {
    EXPECT_GT(valueAt(df, DF, f), 0) << f;
    EXPECT_GT(valueAt(dk, DK, f), 5) << f;
  }
}

}  // namespace

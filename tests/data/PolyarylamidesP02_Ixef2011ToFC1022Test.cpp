// The Ixef grades 2011, 2030, 3012, 5002, BXT 2000-0203, DW-1022, DW-1032
// and FC-1022 (zDefinePolyarylamidesP02): records and counts, the values by
// specimen state, the expansion lines and Ixef 2011's design-guide
// expansion with its density, the resistivity pairs, the version
// histories, Ixef 2030's tensile curves, the resin's melt viscosity and the
// three glass-fibre grades that share one layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolyarylamidesTestSupport.h"

namespace {

using namespace PolyarylamidesTest;

constexpr long IXEF2011 = 3118, IXEF2030 = 12806, IXEF3012 = 12807, IXEF5002 = 15065, BXT = 9421, DW1022 = 12808,
               DW1032 = 12809, FC1022 = 12810;

const Polyarylamides& run() { return classRun(2, 8); }

const Record RECORDS[] = {
    {IXEF2011, "Ixef 2011", 0, 0, 50, 10, 7},
    {IXEF2030, "Ixef 2030", 0, 510.4, 55, 7, 8},
    {IXEF3012, "Ixef 3012", 0, 0, 55, 10, 13},
    {IXEF5002, "Ixef 5002", 0, 0, 20, 3, 8},
    {BXT, "Ixef BXT 2000-0203", 368.15, 503.15, 0, 2, 1},
    {DW1022, "Ixef DW-1022", 0, 0, 50, 3, 9},
    {DW1032, "Ixef DW-1032", 0, 0, 60, 3, 9},
    {FC1022, "Ixef FC-1022", 0, 0, 50, 3, 9},
};

// The unfilled resin alone sets a glass transition, and it and the three
// glass-fibre grades set no material note.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, AppendsEightRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {BXT, DW1022, DW1032, FC1022}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  for (long uid : {IXEF2030, IXEF3012})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB")))) << uid;
  EXPECT_EQ(str(UserLabels::getULFlammability("HB")), str(run().byId(IXEF3012).getMaterialNote()));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(0.0, run().record(i).getMolecularWeight()) << i;
}

// Ixef DW-1022 and FC-1022 write the same sets with the same values;
// DW-1032 writes the same sets, labels and notes with values of its own.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, GlassFibreGradesShareOneLayout) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(DW1022), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    ++sets;
    const BlockOfData &fc = run().at(FC1022, p, q, r), &dw = run().at(DW1032, p, q, r);
    EXPECT_EQ(str(d.getEquation(0)), str(fc.getEquation(0)));
    for (const BlockOfData* o : {&fc, &dw}) {
      EXPECT_EQ(str(d.note), str(o->note));
      EXPECT_EQ(str(d.getReference()), str(o->getReference()));
      EXPECT_EQ(d.getTemperature(0), o->getTemperature(0));
    }
    if (r >= 0) {
      EXPECT_EQ(run().orientationLabel(DW1022, p, q, r), run().orientationLabel(DW1032, p, q, r));
    }
  });
  EXPECT_EQ(12, sets);
  EXPECT_NE(str(run().at(DW1022, P::DENSITY, 0).getEquation(0)), str(run().at(DW1032, P::DENSITY, 0).getEquation(0)));
}

// Ixef 2011 and 3012 give their values by specimen state, each noted with
// its state first, Ixef 3012 dry and conditioned for every property;
// Ixef 2030 and 5002 at phase level, but Ixef 5002's sheet notes its
// modulus and flexural strength as dry.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, ValuesBySpecimenState) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("dry", run().orientationLabel(IXEF2011, p, 0, 0));
    EXPECT_EQ(nullptr, run().find(IXEF2011, p, 0, 1));
    EXPECT_EQ(0u, str(run().at(IXEF2011, p, 0, 0).note).find("dry, "));
    EXPECT_EQ("conditioned", run().orientationLabel(IXEF3012, p, 0, 1));
    EXPECT_EQ(0u, str(run().at(IXEF3012, p, 0, 1).note).find("conditioned, "));
    for (long uid : {IXEF2030, IXEF5002}) {
      EXPECT_NE(nullptr, run().find(uid, p, 0)) << uid;
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid;
    }
    const bool dry = p == P::ELASTIC_MODULUS || p == P::FLEXURAL_STRENGTH;
    EXPECT_EQ(dry, str(run().at(IXEF5002, p, 0).note).find("dry, ") == 0);
  }
  // Ixef 2030's elongation cites the fluoropolymer guide as the first
  // class's data-sheet grades do, Ixef 5002's the data sheet.
  EXPECT_NE(str(run().at(IXEF2030, P::DENSITY, 0).getReference()),
            str(run().at(IXEF2030, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_EQ(str(run().at(IXEF5002, P::DENSITY, 0).getReference()),
            str(run().at(IXEF5002, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_EQ(str(run().at(IXEF2030, P::PERCENT_ELONGATION, 0, 0).note),
            str(classRun(0, 4).at(12802, P::PERCENT_ELONGATION, 0, 0).note));
}

// The one-coefficient lines: along the flow from 243 K (from 273 K for Ixef
// 5002) to 373.16 K, Ixef 3012's in all three directions to 323.16 K, its
// weighted average exactly (parallel + 2 transverse) / 3 and its density
// 1.570 g/cm3 at 293 K.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, ExpansionLinesKeepTheirRelations) {
  for (long uid : {IXEF2030, DW1022, DW1032, FC1022}) expectExpansionRelations(run(), uid, 0, 243, 373.16, 1e-12);
  expectExpansionRelations(run(), IXEF5002, 0, 273, 373.16, 1e-12);
  for (int o = 0; o < 3; ++o) expectExpansionRelations(run(), IXEF3012, o, 243, 323.16, 1e-12);
  auto mean = [](int o) { return run().value(IXEF3012, P::MTE, 0, o, 300); };
  EXPECT_NEAR((mean(0) + 2 * mean(1)) / 3, mean(2), 1e-12);
  EXPECT_NEAR(1.5700, run().value(IXEF3012, P::DENSITY, 0, -1, 293), 5e-5);
  for (long uid : {IXEF2011, IXEF3012}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0, 0)) << uid;
}

// Ixef 2011's guide sets by direction over 211 to 403.16 K; its density
// curve gives 1.590 g/cm3 at 293 K.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, GuideExpansionByDirection) {
  EXPECT_NEAR(1.5899, expectGuideExpansion(run(), IXEF2011, 211, 403.16, {1e-6, 1e-7, 0.002, 5e-4}), 1e-4);
}

TEST(PolyarylamidesP02_Ixef2011ToFC1022, ResistivityStoredAlikeAsConductivity) {
  expectResistivityPair(run(), IXEF2011, 2e13);
  expectResistivityPair(run(), IXEF2030, 1e11);
  expectResistivityPair(run(), IXEF3012, 810);
  expectResistivityPair(run(), IXEF5002, 1e13);
  // Ixef 3012 alone gives a surface resistivity, noted with the standard of
  // its volume resistivity.
  EXPECT_EQ(str(run().at(IXEF3012, P::ELECTRICAL_RESISTIVITY, 0).note),
            str(run().at(IXEF3012, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  for (long uid : {BXT, DW1022, DW1032, FC1022})
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// Ixef 2011's curves carry release 988, its values the default; Ixef 3012's
// surface resistivity is of release 992, Ixef 5002's sets but its density
// of release 952; every other set carries the default.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, VersionHistories) {
  for (int i = 0; i < 8; ++i) {
    const long uid = run().record(i).getUniqueID();
    expectVersionsOf(run(), i, [&](int p) {
      const bool curve = p == P::DL_L || p == P::CTE || p == P::MTE || p == P::DENSITY;
      if (uid == IXEF2011 && curve) return "948 988";
      if (uid == IXEF3012 && p == P::SURFACE_ELECTRICAL_RESISTIVITY) return "992";
      if (uid == IXEF5002 && p != P::DENSITY) return "952";
      return "948";
    });
  }
}

TEST(PolyarylamidesP02_Ixef2011ToFC1022, TensileCurvesTestConditions) {
  expectTensileConditions(run(), IXEF2030, str(UserLabels::getCrossHeadSpeedLabel(5)), 0.0017, {23, 70, 100, 130});
  EXPECT_EQ(str(run().at(IXEF2030, P::DENSITY, 0).getReference()),
            str(run().at(IXEF2030, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()));
  EXPECT_EQ(str(classRun(0, 4).at(12802, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
            str(run().at(IXEF2030, P::ENG_STRESS_ENG_STRAIN, 0, 3).note));
}

// The resin's viscosity at 240 C and at 260 C (stored from 500 F), the
// hotter melt the thinner; its three sets cite its data sheet by one text
// and carry no note.
TEST(PolyarylamidesP02_Ixef2011ToFC1022, ResinMeltViscosity) {
  const BlockOfData &v240 = run().at(BXT, P::APPARENT_VISCOSITY, 1, 0),
                    &v260 = run().at(BXT, P::APPARENT_VISCOSITY, 1, 1);
  EXPECT_NEAR(513.15, v240.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(533.15, v260.getRefTemperatureK(), 1e-9);
  for (const BlockOfData* d : {&v240, &v260}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d->getEquationType());
    EXPECT_EQ(100, d->getTemperature(0));
    EXPECT_EQ("", str(d->note));
    EXPECT_EQ(str(run().at(BXT, P::DENSITY, 0).getReference()), str(d->getReference()));
  }
  EXPECT_EQ("", str(run().at(BXT, P::DENSITY, 0).note));
  for (double rate : {100.0, 1000.0, 4750.0})
    EXPECT_LT(run().value(BXT, P::APPARENT_VISCOSITY, 1, 1, rate), run().value(BXT, P::APPARENT_VISCOSITY, 1, 0, rate))
        << rate;
  EXPECT_EQ(nullptr, run().find(BXT, P::APPARENT_VISCOSITY, 1, 2));
}

}  // namespace

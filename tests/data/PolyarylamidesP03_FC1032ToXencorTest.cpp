// The Ixef grades FC-1032, GS-1022 and HC-1022, a separator and Xencor PARA
// LGF-1050 (zDefinePolyarylamidesP03): records and counts, the glass-fibre
// grades' layouts shared with the DW grades, the expansion lines and the
// Xencor grade's two-point curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyarylamidesTestSupport.h"

namespace {

using namespace PolyarylamidesTest;

constexpr long FC1032 = 12811, GS1022 = 12812, HC1022 = 12813, XENCOR = 12906;
constexpr long DW1022 = 12808, DW1032 = 12809, IXEF5002 = 15065;  // zDefinePolyarylamidesP02

const Polyarylamides& run() { return classRun(3, 5); }
const Polyarylamides& dwGrades() { return classRun(2, 8); }

const Record RECORDS[] = {
    {FC1032, "Ixef FC-1032", 0, 0, 60, 3, 9},
    {GS1022, "Ixef GS-1022", 0, 0, 50, 3, 6},
    {HC1022, "Ixef HC-1022", 0, 0, 50, 3, 9},
    // The separator.
    {-1, "-----", 0, 0, 0, 0, 0},
    {XENCOR, "Xencor PARA LGF-1050", 0, 0, 50, 2, 4},
};

// The separator before the Xencor grade carries only its name and the
// family "C"; no record sets a material note.
TEST(PolyarylamidesP03_FC1032ToXencor, AppendsFiveRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(Material::BREAK_STRING), str(run().record(3).getFullName()));
  EXPECT_EQ("C", str(run().record(3).getElementFamily()));
  EXPECT_EQ("", str(run().record(3).getComposition()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ("", str(run().record(i).getMaterialNote())) << i;
  EXPECT_EQ(str(run().byId(GS1022).getComposition()), str(run().byId(HC1022).getComposition()));
  EXPECT_EQ(str(run().byId(GS1022).getOtherNames()), str(run().byId(HC1022).getOtherNames()));
}

// Ixef FC-1032 and HC-1022 write the sets of Ixef DW-1032 and DW-1022 with
// the same labels, notes, values and texts.
TEST(PolyarylamidesP03_FC1032ToXencor, GradesRepeatTheDwLayouts) {
  const struct { long uid, dw; } pairs[] = {{FC1032, DW1032}, {HC1022, DW1022}};
  for (const auto& pr : pairs) {
    int sets = 0;
    DataTest::forEachDataSet(run().byId(pr.uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << pr.uid << " " << p << "|" << q << "|" << r);
      ++sets;
      const BlockOfData& o = dwGrades().at(pr.dw, p, q, r);
      EXPECT_EQ(str(o.getEquation(0)), str(d.getEquation(0)));
      EXPECT_EQ(str(o.note), str(d.note));
      EXPECT_EQ(str(o.getReference()), str(d.getReference()));
      EXPECT_EQ(o.getTemperature(1), d.getTemperature(1));
      if (r >= 0) {
        EXPECT_EQ(dwGrades().orientationLabel(pr.dw, p, q, r), run().orientationLabel(pr.uid, p, q, r));
      }
    });
    EXPECT_EQ(12, sets) << pr.uid;
  }
}

// The one-coefficient lines along the flow, Ixef GS-1022's the same texts
// as Ixef HC-1022's; GS-1022 gives its tensile and flexural values with no
// specimen state, its elongation alone at orientation 0.
TEST(PolyarylamidesP03_FC1032ToXencor, ExpansionLinesAndGs1022Values) {
  for (long uid : {FC1032, GS1022, HC1022}) expectExpansionRelations(run(), uid, 0, 243, 373.16, 1e-12);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ(str(run().at(HC1022, p, 0, 0).getEquation(0)), str(run().at(GS1022, p, 0, 0).getEquation(0))) << p;
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_NE(nullptr, run().find(GS1022, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(GS1022, p, 0, 0)) << p;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(GS1022, P::PERCENT_ELONGATION, 0, 0));
  for (long uid : {FC1032, HC1022})
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) EXPECT_EQ(nullptr, run().find(uid, p, 0, 1)) << uid;
}

// The Xencor grade's modulus and tensile strength from 293 to 343.16 K at
// phase level, in phases named after two parts of ISO 527 (the elongation
// under the tensile strength's), both noted as limited data alike; its
// density carries the note of Ixef 5002's.
TEST(PolyarylamidesP03_FC1032ToXencor, XencorTwoPointCurves) {
  const BlockOfData &e = run().at(XENCOR, P::ELASTIC_MODULUS, 0),
                    &uts = run().at(XENCOR, P::ULTIMATE_TENSILE_STRENGTH, 0);
  for (const BlockOfData* d : {&e, &uts}) {
    EXPECT_EQ(293, d->getTemperature(0));
    EXPECT_EQ(343.16, d->getTemperature(1));
    EXPECT_EQ(1, d->getNumOfEqu());
    EXPECT_EQ(0, d->getRefTemperatureK());
  }
  const std::string eNote = str(e.note), sNote = str(uts.note);
  EXPECT_EQ(eNote.substr(eNote.find(", ")), sNote.substr(sNote.find(", ")));
  EXPECT_NE(run().phaseLabel(XENCOR, P::ELASTIC_MODULUS, 0), run().phaseLabel(XENCOR, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(run().phaseLabel(XENCOR, P::ULTIMATE_TENSILE_STRENGTH, 0),
            run().phaseLabel(XENCOR, P::PERCENT_ELONGATION, 0));
  EXPECT_NE(run().phaseLabel(FC1032, P::PERCENT_ELONGATION, 0), run().phaseLabel(XENCOR, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(dwGrades().at(IXEF5002, P::DENSITY, 0).note), str(run().at(XENCOR, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(FC1032, P::DENSITY, 0).note));
}

TEST(PolyarylamidesP03_FC1032ToXencor, EverySetCarriesTheDefaultHistory) {
  for (int i = 0; i < 5; ++i) expectVersions(run(), i, [](int) { return false; });
}

}  // namespace

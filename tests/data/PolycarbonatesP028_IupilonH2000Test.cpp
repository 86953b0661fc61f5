// A separator and the Iupilon grades H-2000, H-2000R, H-2000U and H-2000UR
// (zDefinePolycarbonatesP028): counts, the UL rating in H-2000's note alone,
// one data sheet with its expansion notes, and its sources: the properties
// guide in three grades, the data sheet in H-2000UR.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long H2000 = 9973, H2000R = 12685, H2000U = 12686, H2000UR = 12687;

const Polycarbonates& run() {
  static const Polycarbonates n(28, 28, 8, 5);
  return n;
}

std::string referenceOf(long uid, int property, int orientation) {
  return str(run().at(uid, property, 0, orientation).getReference());
}

TEST(PolycarbonatesP028_IupilonH2000, AppendsASeparatorAndFourGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {H2000, 12, 11}, {H2000R, 12, 11}, {H2000U, 12, 11}, {H2000UR, 12, 11}});
  EXPECT_EQ("C H", str(run().record(0).getElementFamily()));
  expectSameDataSheet(run().byId(H2000R), run().byId(H2000U));
  expectSetsOf(run().byId(H2000R), run().byId(H2000));
  const std::string note = str(run().byId(H2000).getMaterialNote());
  const std::string plain = str(run().byId(H2000R).getMaterialNote());
  EXPECT_EQ(0u, note.find("UL 94: V-2, ")) << note;
  EXPECT_EQ(note.size() - plain.size(), note.rfind(plain)) << note;
  EXPECT_EQ(std::string::npos, plain.find("UL 94")) << plain;
  EXPECT_EQ(plain, str(run().byId(H2000UR).getMaterialNote()));
}

// Every expansion note says "limited data"; no mean coefficient cites ISO
// 11359-2.
TEST(PolycarbonatesP028_IupilonH2000, DataSheetValuesAndExpansionNotes) {
  for (long uid : {H2000R, H2000UR}) {
    expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    for (int p : {P::DL_L, P::MTE, P::CTE})
      for (int o = 0; o < 3; ++o) {
        const std::string note = str(run().at(uid, p, 0, o).getNote());
        EXPECT_EQ(0u, note.find("limited data, ")) << uid << ": " << note;
        EXPECT_EQ(std::string::npos, note.find("11359")) << uid << ": " << note;
      }
  }
}

// H-2000UR holds the values and notes of H-2000R; where H-2000R cites the
// properties guide, H-2000UR cites the data sheet; both cite the data sheet
// for the elongation and flexural values and the polycarbonate overview for
// Poisson's ratio.
TEST(PolycarbonatesP028_IupilonH2000, SourcesOfTheData) {
  const std::string sheet = referenceOf(H2000UR, P::PERCENT_ELONGATION, 0);
  const std::string guide = referenceOf(H2000R, P::ELASTIC_MODULUS, -1);
  EXPECT_NE(sheet, guide);
  const Material& ur = run().byId(H2000UR);
  DataTest::forEachDataSet(run().byId(H2000R), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(ur, p, q, r);
    ASSERT_NE(nullptr, same);
    FeAlloysTest::expectSameSegments(d, *same);
    EXPECT_EQ(str(d.getNote()), str(same->getNote()));
    const std::string a = str(d.getReference()), b = str(same->getReference());
    if (p == P::PERCENT_ELONGATION || p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) {
      EXPECT_EQ(sheet, a);
      EXPECT_EQ(sheet, b);
    } else if (p == P::POISSONS_RATIO) {
      EXPECT_EQ(a, b);
      EXPECT_NE(sheet, a);
    } else {
      EXPECT_EQ(0u, a.find(guide)) << a;
      EXPECT_EQ(0u, b.find(sheet)) << b;
    }
  });
}

}  // namespace

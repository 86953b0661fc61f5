// Mitsubishi's NOVAREX 7027R and 7030R, a separator, NOVAREX M7020AD2 and
// M7025U-7 (zDefinePolycarbonatesP134): counts, identities, single values,
// sources, and the properties guide's curves that all four share.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long N7027R = 9998, N7030R = 9999, M7020AD2 = 9994, M7025U7 = 10000, N7025R = 9997;

const Polycarbonates& only() {
  static const Polycarbonates n(134, 134, 2, 5);
  return n;
}

// With the class of NOVAREX 7025R, whose guide sheet three of them share.
const Polycarbonates& run() {
  static const Polycarbonates n(133, 134, 1, 9);
  return n;
}

// Two grades, a separator and two grades; the blend M7020AD2 alone holds
// no resistivities and no Poisson's ratio.
TEST(PolycarbonatesP134_Novarex7027RToM7025U7, AppendsFourGradesAndASeparator) {
  expectRecordCounts(only(), {{N7027R, 12, 11}, {N7030R, 12, 11}, {-1, 0, 0}, {M7020AD2, 12, 5}, {M7025U7, 12, 11}});
  EXPECT_EQ("C", str(only().record(2).getElementFamily()));
  EXPECT_EQ(0u, propertyCount(only().record(2)));
  const struct {
    long uid;
    const char* name;
    const char* mfr;
  } grades[] = {{N7027R, "NOVAREX 7027R", "6"},
                {N7030R, "NOVAREX 7030R", "4.2"},
                {M7020AD2, "NOVAREX M7020AD2", "63"},
                {M7025U7, "NOVAREX M7025U-7", "6.5"}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(std::string("melt flow rate of ") + g.mfr + " g/10 min at $$300C$$"));
    if (g.uid != M7020AD2) {
      EXPECT_EQ(str(run().byId(N7025R).getOtherNames()), str(m.getOtherNames()));
      EXPECT_EQ(str(run().byId(N7025R).getComposition()), str(m.getComposition()));
      const std::string note = str(m.getMaterialNote()), model = str(run().byId(N7025R).getMaterialNote());
      EXPECT_EQ(model.substr(model.find(", ")), note.substr(note.find(", ")));
    }
  }
  const Material& blend = only().byId(M7020AD2);
  EXPECT_NE(std::string::npos, str(blend.getComposition()).find("polycarbonate/polyester blend"));
  EXPECT_NE(std::string::npos, str(blend.getOtherNames()).find("polyester"));
  EXPECT_EQ(std::string::npos, str(blend.getMaterialNote()).find("breakdown"));
  expectNoSets(blend, {P::SURFACE_ELECTRICAL_RESISTIVITY, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS,
                       P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY});
}

// The single values; flexural values at phase level in all four.
TEST(PolycarbonatesP134_Novarex7027RToM7025U7, SingleValues) {
  const struct {
    long uid;
    double e, yield, elongation;
  } sheets[] = {{N7027R, 2.4, 60, 104}, {N7030R, 2.4, 60, 107}, {M7020AD2, 2.4, 62, 80}, {M7025U7, 2.3, 62, 100}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.uid);
    // clang-format off
    expectSingleValues(only(), {
        {s.uid, P::ELASTIC_MODULUS, -1, s.e}, {s.uid, P::YIELD_STRENGTH, -1, s.yield},
        {s.uid, P::PERCENT_ELONGATION, 0, s.elongation}, {s.uid, P::FLEXURAL_STRENGTH, -1, 93},
        {s.uid, P::FLEXURAL_MODULUS, -1, 2.3}});
    // clang-format on
    if (s.uid != M7020AD2) {
      EXPECT_EQ(6e15, valueOf(only(), s.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
      EXPECT_NEAR(0.37, valueOf(only(), s.uid, P::POISSONS_RATIO, 0, -1, 293.15), 1e-12);
      EXPECT_NEAR(s.e / 2.74, valueOf(only(), s.uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
      EXPECT_NEAR(s.e / 0.78, valueOf(only(), s.uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
      expectResistivityPair(only(), s.uid, -1, 3e14);
    }
  }
  EXPECT_EQ("9998|2|0|-1", str(only().at(N7027R, P::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9998|10|0|-1", str(only().at(N7027R, P::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9998|8|0|1", str(only().at(N7027R, P::MTE, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9998|29|0|0", str(only().at(N7027R, P::PERCENT_ELONGATION, 0, 0).getDatasetUniqueIdentifierStr()));
}

// Every set cites the properties guide, but the surface resistivities (the
// Iupilon data sheet, 992), the Poisson's ratios (the polycarbonate guide)
// and the moduli from them (both guides); 7027R, 7030R and M7025U-7 are
// worded and cited as 7025R.
TEST(PolycarbonatesP134_Novarex7027RToM7025U7, Sources) {
  const std::string guide = referenceOf(only(), M7020AD2, P::ELASTIC_MODULUS);
  for (long uid : {N7027R, N7030R, M7025U7}) expectWordedAs(run().byId(N7025R), only().byId(uid));
  DataTest::forEachDataSet(only().byId(M7020AD2), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(guide, str(d.getReference())) << p;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ(guide, referenceOf(run(), N7025R, P::ELASTIC_MODULUS));
}

// The same twelve curves in all four: 7025R's expansion, density and
// dielectric lines; dL/L 0.0052104 along the flow at 373.16 K, the density
// 1.2 g/cm3 at 293 K, the dissipation factor 0.0006 at 100 Hz and 0.009 at
// 1 MHz.
TEST(PolycarbonatesP134_Novarex7027RToM7025U7, SharedCurves) {
  for (long uid : {N7027R, N7030R, M7020AD2, M7025U7}) {
    SCOPED_TRACE(uid);
    DataTest::forEachDataSet(only().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const BlockOfData* same = DataTest::dataSet(run().byId(N7025R), p, q, r);
      ASSERT_NE(nullptr, same) << p;
      FeAlloysTest::expectSameCurve(*same, d);
      EXPECT_EQ(str(same->getNote()), str(d.getNote())) << p;
    });
    expectExpansionTriple(only(), uid, 1.20, 1.5e-6, 248, 373.16);
    EXPECT_NEAR(0.0052104, valueOf(only(), uid, P::DL_L, 0, 0, 373.16), 1e-10);
    EXPECT_NEAR(1.2, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 1e-7);
    EXPECT_NEAR(6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
    EXPECT_NEAR(9e-3, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
    EXPECT_NEAR(3.1, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
  }
}

}  // namespace

// Covestro's Makrolon Ai2417 RE, Ai2417 ST, Ai2457, Ai2497, Ai2497 ST,
// Ai2675 ST and Ai2695 ST (zDefinePolycarbonatesP111): counts, identity, the
// four grades of Ai2417's sheet, the two of spectra alone at 2 mm (two
// quoted, two through their stated values) and Ai2695 ST's sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AI2417 = 13845, AI2417RE = 13846, AI2417ST = 13847, AI2457 = 13848, AI2497 = 13849,
               AI2497ST = 18840, AI2675ST = 18841, AI2695ST = 13850;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// With the classes of Makrolon 2805 MAS145 and Ai2417.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 110, 111}, 8, 16);
  return n;
}

// Seven grades, no separator; 18840 and 18841 between 13849 and 13850.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, AppendsSevenGrades) {
  const Polycarbonates only(111, 111, 8, 7);
  expectRecordCounts(only, {{AI2417RE, 10, 7},
                            {AI2417ST, 10, 7},
                            {AI2457, 10, 7},
                            {AI2497, 10, 7},
                            {AI2497ST, 3, 0},
                            {AI2675ST, 1, 0},
                            {AI2695ST, 12, 11}});
}

// The four of Ai2417's sheet carry its name, designation, composition, note
// and every set; Ai2497 ST has neither composition nor note, Ai2675 ST no
// note; Ai2675 ST and Ai2695 ST are unfilled as MAS145 and of a glass
// transition of 143 C, Ai2695 ST of 143 C and 34 kV/mm.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, Identity) {
  const Material& model = run().byId(AI2417);
  for (long uid : {AI2417RE, AI2417ST, AI2457, AI2497}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ(0.0, m.getTg());
    expectSameValues(model, m, {TR});
    expectSetsOf(model, m);
  }
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  for (long uid : {AI2497ST, AI2675ST, AI2695ST}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(model.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(uid == AI2497ST ? 0.0 : 416.15, m.getTg());
    EXPECT_EQ(uid == AI2497ST ? "" : str(run().byId(MAS145).getComposition()), str(m.getComposition()));
  }
  EXPECT_EQ("", str(run().byId(AI2497ST).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(AI2675ST).getMaterialNote()));
  std::string note = noteWithVicat(run().byId(MAS145), 143);
  note = note.substr(note.find("Vicat"));
  EXPECT_EQ(note, str(run().byId(AI2695ST).getMaterialNote()));
}

// Ai2695 ST: Ai2417's sheet values but 65 MPa at yield and 2.4 GPa in
// flexure, with 1e16 ohm, 0.002 W/cm-K, 1e14 ohm-m and the dielectric lines
// through 3.1 and 3.0, 0.0005 and 0.009.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, Ai2695STSheet) {
  // clang-format off
  expectSingleValues(run(), {
      {AI2695ST, P::ELASTIC_MODULUS, 0, 2.4},    {AI2695ST, P::YIELD_STRENGTH, 0, 65},
      {AI2695ST, P::PERCENT_ELONGATION, 0, 120}, {AI2695ST, P::PERCENT_ELONGATION, 1, 6},
      {AI2695ST, P::FLEXURAL_MODULUS, 0, 2.4},   {AI2695ST, P::FLEXURAL_STRENGTH, 0, 98},
      {AI2695ST, P::FLEXURAL_STRENGTH, 1, 74},   {AI2695ST, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
  // clang-format on
  EXPECT_EQ(1e16, valueOf(run(), AI2695ST, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectMakrolon6p5Sheet(run(), AI2695ST);
  expectWordedAs(run().byId(AI2695ST), run().byId(AI2417),
                 {{TR, 0}, {TR, 1}, {TR, 2}, {TR, 3}, {TR, 4}, {TR, 5}, {TR, 6}, {TR, 7}});
  expectMakrolonSheetSources(run(), MAS145, {AI2695ST});
}

// The spectra at 2 mm, phase 1 alone: through their stated values at every
// breakpoint (to 5e-5), meeting within 4e-8 (the brochure's own to four
// decimals), rising from about 0.01 to
// above 0.45 at the second breakpoint and staying from 0.74 to 0.90 from
// the third on; 971064's and 978007's the brochure's.
TEST(PolycarbonatesP111_MakrolonAi2417REToAi2695ST, Spectra) {
  struct Spectrum {
    long uid;
    int o;
    std::vector<double> values;
  };
  const Spectrum spectra[] = {
      {AI2497ST,
       0,
       {0.0119, 0.4887, 0.7988, 0.8216, 0.8506, 0.8546, 0.7709, 0.8206, 0.8295, 0.8693, 0.8709, 0.7859, 0.8224, 0.8330,
        0.8099}},
      {AI2497ST,
       1,
       {0.0110, 0.5268, 0.7797, 0.8857, 0.8870, 0.8928, 0.8461, 0.7952, 0.8138, 0.8657, 0.8891, 0.8592, 0.8301, 0.8528,
        0.8742, 0.8214}},
      {AI2497ST,
       2,
       {0.0100, 0.4655, 0.7544, 0.8496, 0.8287, 0.7578, 0.7859, 0.8722, 0.8734, 0.7902, 0.8248, 0.8355, 0.8124}},
      {AI2675ST,
       0,
       {0.0133, 0.5474, 0.8454, 0.8845, 0.8904, 0.8826, 0.8022, 0.8149, 0.8732, 0.8944, 0.8705, 0.8346, 0.8705, 0.8733,
        0.8333}}};
  for (const Spectrum& s : spectra) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o);
    const BlockOfData& d = run().at(s.uid, TR, 1, s.o);
    ASSERT_EQ((int)s.values.size(), d.getNumOfEqu() + 1);
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_NEAR(s.values[(size_t)k], valueAt(d, TR, d.getTemperature(k)), 5e-5) << k;
    }
    expectSegmentsMeet(d, s.uid == AI2497ST && s.o != 1 ? 4e-8 : 5e-5);
    EXPECT_EQ(1600, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-12);
    const double third = d.getTemperature(2);
    for (int k = 0; k <= 400; ++k) {
      const double x = third + (1600 - third) * k / 400, v = valueAt(d, TR, x);
      EXPECT_TRUE(v >= 0.74 && v <= 0.90) << v << " at " << x;
    }
    EXPECT_EQ(str(run().at(AI2417, TR, 1, 0).getReference()), str(d.getReference()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, run().find(AI2497ST, TR, 0, 0));
  EXPECT_EQ(nullptr, run().find(AI2675ST, TR, 1, 1));
  expectSegmentDegrees(run().at(AI2497ST, TR, 1, 2), std::vector<int>(12, 4));
  expectSegmentDegrees(run().at(AI2497ST, TR, 1, 0), std::vector<int>(14, 4));
}

}  // namespace

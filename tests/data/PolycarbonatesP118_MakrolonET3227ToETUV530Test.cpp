// Covestro's Makrolon ET3227, ET3227 RE, a separator and the Makrolon ET UV
// grades UV110, UV130, UV510 and UV530 (zDefinePolycarbonatesP118): counts,
// identity, ET3227's sheet, melts and isobars, and the short sheets of the
// UV grades with their melts at 240 to 280 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AX2677 = 13859, ET3113 = 13862, ET3117 = 13864, ET3227 = 13868, ET3227RE = 13869,
               UV110 = 13870, UV130 = 13871, UV510 = 13872, UV530 = 13873;
constexpr long UV_GRADES[] = {UV110, UV130, UV510, UV530};

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation),
// AX2677 and ET3113 and ET3117.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 115, 116, 118}, 8, 21);
  return n;
}

// ET3227 of 23 curves and ET3227 RE of 12, each of 12 single values, the
// separator tagged "C" alone, then the four UV grades of 3 curves and 4
// single values each.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, AppendsTwoGradesASeparatorAndFourUVGrades) {
  const Polycarbonates only(118, 118, 8, 7);
  expectRecordCounts(
      only,
      {{ET3227, 23, 12}, {ET3227RE, 12, 12}, {-1, 0, 0}, {UV110, 3, 4}, {UV130, 3, 4}, {UV510, 3, 4}, {UV530, 3, 4}});
  const Material& m = only.record(2);
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTg());
}

// ET3227 and ET3227 RE are named, designated and composed as ET3117, of its
// glass transition of 146 C, which is their Vicat temperature; rated HB at
// 1.5-6 mm with a temperature index of 125 C at 1.5 mm ahead of ET3117's
// Vicat temperature, of 36 kV/mm.  The two are one grade but for their
// names.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, ET3227Identity) {
  const Material &m = run().byId(ET3117), &a = run().byId(ET3227), &b = run().byId(ET3227RE);
  expectNamedAs(m, a);
  expectNamedAs(a, b);
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-6", "1.5 mm", 125)) +
                replaced(note.substr(note.find(", Vicat")), "34 kV", "36 kV"),
            str(a.getMaterialNote()));
  for (const Material* r : {&a, &b}) {
    const std::string own = str(r->getMaterialNote()), vicat = own.substr(own.find("= $$") + 4, 3);
    EXPECT_EQ(std::stod(vicat), r->getTg() - 273.15) << r->getUniqueID();
  }
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
}

// ET3227: 2.4 GPa in tension and flexure, a yield of 66 MPa at 6.2 %, 100 %
// at break, 100 and 74 MPa in flexure, the index 1.586, the dissipation
// factor from 0.0008 to 0.0095, worded as ET3117's and cited from the data
// sheet; ET3227 RE its first 24 sets.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, ET3227Sheet) {
  expectEtSheets(run(), {{{ET3227, 2.4, 66, 100, 6.2, 2.4, 100, 74, 1.586, false}, 8e-4, 9.5e-3}});
  expectWordedAs(run().byId(ET3117), run().byId(ET3227), {{DefinePropNames::APPARENT_VISCOSITY, 0}});
  expectSetsOf(run().byId(ET3227), run().byId(ET3227RE));
  expectNoSets(run().byId(ET3227RE), {DefinePropNames::APPARENT_VISCOSITY, DefinePropNames::SPECIFIC_VOLUME,
                                      DefinePropNames::ENG_STRESS_ENG_STRAIN});
  expectNoSets(run().byId(ET3227), {DefinePropNames::ENG_STRESS_ENG_STRAIN});
  expectMakrolonSheetSources(run(), MAS145, {ET3227, ET3227RE});
}

// ET3227's melts at 260 to 320 C, of 4111 Pa-s at 25 1/s, 637.86 at 1300
// 1/s from either segment and 62.89 at 50000 1/s at 260 C, thinning with
// shear rate and temperature; its isobars those of ET3113.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, ET3227MeltsAndIsobars) {
  const double stated[4][3] = {
      {4111.4, 637.86, 62.89}, {1969.9, 449.7, 45.9}, {999.3, 325.7, 35.1}, {549.6, 239.0, 28.0}};
  expectNotelessMeltsThin(run(), ET3227, stated, 2e-3, 533.15, 20);
  EXPECT_NEAR(4111, valueOf(run(), ET3227, DefinePropNames::APPARENT_VISCOSITY, 1, 0, 25), 1);
  expectIsobarsOf(run(), ET3113, ET3227);
}

// The UV grades: named as ET3227, of no designation and no glass
// transition, composed with a UV absorber in place of ET3227's stabiliser,
// noted by their Vicat temperatures (136, 134, 144 and 143 C) alone, UV510
// rated V-2 at 0.36 mm ahead of it.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, UVGradesIdentity) {
  const Material& et = run().byId(ET3227);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  const int vicats[] = {136, 134, 144, 143};
  for (int i = 0; i < 4; ++i) {
    const Material& m = run().byId(UV_GRADES[i]);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(str(et.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialStandard(iso)));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(replaced(str(et.getComposition()), "UV-stabilized", "UV absorber"), str(m.getComposition()));
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    std::string note = noteWithVicat(et, vicats[i]);
    note = note.substr(note.find("Vicat"));
    note = note.substr(0, note.find(", breakdown"));
    if (UV_GRADES[i] == UV510) note = str(UserLabels::getULFlammability("V-2", "0.36")) + ", " + note;
    EXPECT_EQ(note, str(m.getMaterialNote()));
  }
}

// The UV grades' sheets: the surface resistivity of ET3227's, a single
// density of 1.19 g/cm3 to ISO 1183 at phase level and 1e14 ohm-m, cited
// from the data sheet; their melts at 240, 260 and 280 C without a note, at
// the viscosities of the sheet's curves at 25, 1300 and 50000 1/s, thinning
// with shear rate and temperature, UV110's and UV510's alike and UV130's and
// UV530's within 3 % of each other.
TEST(PolycarbonatesP118_MakrolonET3227ToETUV530, UVGradesSheets) {
  using P = DefinePropNames;
  const double melts[4][3][3] = {{{6537.1, 810.6, 54.8}, {2598.2, 577.1, 41.4}, {1117.9, 408.6, 32.8}},
                                 {{5777.2, 774.9, 73.0}, {2151.6, 489.5, 47.9}, {865.5, 317.9, 33.7}},
                                 {{6526.9, 810.9, 55.2}, {2600.9, 577.0, 41.6}, {1117.4, 408.7, 33.0}},
                                 {{5704.1, 764.6, 72.2}, {2128.3, 482.9, 47.3}, {856.8, 314.2, 33.5}}};
  for (int i = 0; i < 4; ++i) {
    const long uid = UV_GRADES[i];
    SCOPED_TRACE(uid);
    EXPECT_EQ(1e16, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(str(run().at(ET3227, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()));
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0, 0));
    EXPECT_NEAR(1.19, valueAt(rho, P::DENSITY, 293.15), 1e-12);
    EXPECT_NE(std::string::npos, str(rho.getNote()).find("ISO(1183)ISO"));
    expectResistivityPair(run(), uid, 0, 1e14);
    EXPECT_EQ(str(run().at(ET3227, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()),
              str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
    expectNotelessMeltsThin(run(), uid, melts[i], 2e-3, 513.15, 20);
    expectMakrolonSheetSources(run(), AX2677, {uid});
  }
  for (const auto& pair : {std::make_pair(UV110, UV510), std::make_pair(UV130, UV530)})
    for (int o = 0; o < 3; ++o)
      for (double rate = 25; rate <= 50000; rate *= 2) {
        EXPECT_NEAR(1,
                    valueOf(run(), pair.first, P::APPARENT_VISCOSITY, 1, o, rate) /
                        valueOf(run(), pair.second, P::APPARENT_VISCOSITY, 1, o, rate),
                    0.03)
            << pair.first << " " << o << " " << rate;
      }
}

}  // namespace

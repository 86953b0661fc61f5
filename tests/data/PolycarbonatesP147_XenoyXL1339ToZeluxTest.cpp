// The family's last class (zDefinePolycarbonatesP147): SABIC's XENOY XL1339
// and XL1562, a separator, UltiMaker's printing filament PC White 1642 and
// Zelux polycarbonate sheet: counts, identities, the XENOY sheets, the
// filament's printed pieces and its thermal values of a journal article,
// Zelux's emissivity, and the end of the polycarbonates' list box.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"
#include "loader/MaterialDatabase.h"
#include "notes/References.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long XL1339 = 12128, XL1562 = 12129, FILAMENT = 15591, ZELUX = 1793;
constexpr int POLYCARBONATES_BOX = 32;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{147}, 8, 5);
  return n;
}

// Expects the sheet of a XENOY grade of the class: its tests to ISO at 50
// mm/min, its sources, 0.18 W/m-K, at least 1e12 ohm-m, and its expansion
// worded for a coefficient per direction to ISO 11359-2.
void expectXenoySheet(long uid) {
  SCOPED_TRACE(uid);
  expectXenoyTests(only(), isoTests(uid, 50));
  expectXenoySources(only().byId(uid));
  EXPECT_NEAR(0.0018, valueOf(only(), uid, Prop::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
  expectResistivityPair(only(), uid, -1, 1e12);
  EXPECT_EQ(ElementTest::singleNote(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", IEC(60093)IEC"),
            str(only().at(uid, Prop::ELECTRICAL_RESISTIVITY, 0).getNote()));
  expectExpansionNotes(only(), uid, flowTails(", ISO(11359-2)ISO"));
}

// The printed pieces' builds, in the orientations of the moduli and
// strengths.
const char* const BUILDS[] = {"XY (flat)", "YZ (side)", "Z (up)"};

// Two XENOY grades, the separator (tagged "C", nothing else), the filament
// with 41 sets and Zelux with 2.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, AppendsItsRecords) {
  expectRecordCounts(only(), {{XL1339, 12, 8}, {XL1562, 12, 8}, {-1, 0, 0}, {FILAMENT, 13, 28}, {ZELUX, 1, 1}});
  const Material& separator = only().record(2);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getOtherNames()).empty());
  EXPECT_TRUE(str(separator.getComposition()).empty());
  EXPECT_EQ(0, (int)separator.getGenericPolymerType());
}

// XENOY XL1339, a PC blend of the PC type: tested to ISO at 50 mm/min, 0.18
// W/m-K, at least 1e12 ohm-m, a coefficient per direction from 293 to
// 353.16 K with the density line of 1.22 g/cm3, and the dielectric lines.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, XL1339Sheet) {
  expectXenoyGrades(only(), {{XL1339, "XENOY XL1339", "PC PET polycarbonate", "PC blend", 0,
                              vicat50(130) + ", breakdown strength (in oil, LL(3.2 mm)LL) = DS(17 kV/mm)DS", 48}});
  expectXenoyValues(only(), {{XL1339, 55, 70, 2.3, 80, 2.2}});
  expectXenoySheet(XL1339);
  expectXenoyTriples(only(), {{XL1339, 1.22, 293, 353.16}}, 5e-7);
  expectXenoyDielectric(only(), {XL1339, 3.3, 3.1, 0.002, 0.02});
  EXPECT_EQ(ElementTest::singleNote("50 mm/min cross-head speed, ISO(527)ISO"),
            str(only().at(XL1339, Prop::YIELD_STRENGTH, 0, 0).getNote()));
  EXPECT_EQ("ISO 527, 50 mm/min", only().phaseLabel(XL1339, Prop::PERCENT_ELONGATION, 0));
  EXPECT_EQ("12128|13|0|0", str(only().at(XL1339, Prop::YIELD_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12128|24|0|-1", str(only().at(XL1339, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// XENOY XL1562, a PC/PBT blend of the PBT type with three breakdown
// strengths: XL1339's tests, 1.1e-4 1/K both ways with the density line of
// 1.23 g/cm3, and its permittivity rising from 2.8 to 2.9, as its data
// sheet gives it.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, XL1562Sheet) {
  expectXenoyGrades(only(), {{XL1562, "XENOY XL1562", "PC PBT polycarbonate", "PC/PBT blend", 0,
                              vicat50(125) + ", breakdown strength (in oil, LL(0.8 mm)LL) = DS(32 kV/mm)DS", 43}});
  EXPECT_NE(std::string::npos, str(only().byId(XL1562).getMaterialNote()).find("LL(1.6 mm)LL) = DS(25 kV/mm)DS"));
  expectXenoyValues(only(), {{XL1562, 54, 100, 2.1, 74, 2.0}});
  expectXenoySheet(XL1562);
  expectXenoyTriples(only(), {{XL1562, 1.23, 293, 353.16}}, 5e-7);
  EXPECT_NEAR(1.1e-4, valueOf(only(), XL1562, Prop::MTE, 0, 1, 300), 1e-15);
  expectXenoyDielectric(only(), {XL1562, 2.8, 2.9, 0.002, 0.02});
  EXPECT_EQ("12129|2|0|-1", str(only().at(XL1562, Prop::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12129|10|0|-1", str(only().at(XL1562, Prop::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// The filament: no composition, other names or filler, the PC polymer
// type, the glass transition of 353.15 K as its data give it (below the
// Vicat temperature of 114.7 C its note states), and a note that ends in
// its permittivity and dissipation factor at 1 MHz.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, FilamentIdentity) {
  const Material& m = only().byId(FILAMENT);
  EXPECT_EQ("UltiMaker PC White 1642", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_TRUE(str(m.getOtherNames()).empty());
  EXPECT_TRUE(str(m.getComposition()).empty());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(353.15, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const std::string note = str(m.getMaterialNote()),
                    dielectric = str(UserLabels::DC_DF_single_value("1 MHz", "2.76", "0.012"));
  EXPECT_EQ(0u, note.find("hardness Shore D 81, Vicat softening temperature (ISO 306/A120) = $$114.7C$$, ")) << note;
  EXPECT_EQ(note.size() - dielectric.size(), note.rfind(", " + dielectric) + 2) << note;
}

// The maker's data sheet on pieces printed flat, on their side and upright:
// each value labelled with its build and cross-head speed, its note the
// speed's, the build and the standard; the yield strength in two builds,
// the elongation at break in three and at yield in two; every set of the
// history 968.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, FilamentPrintedPieces) {
  const int E = Prop::ELASTIC_MODULUS, UTS = Prop::ULTIMATE_TENSILE_STRENGTH, YS = Prop::YIELD_STRENGTH,
            FM = Prop::FLEXURAL_MODULUS, FS = Prop::FLEXURAL_STRENGTH, EL = Prop::PERCENT_ELONGATION;
  expectSingleValues(only(), {{FILAMENT, E, 0, 2.394},
                              {FILAMENT, E, 1, 2.352},
                              {FILAMENT, E, 2, 2.255},
                              {FILAMENT, UTS, 0, 43.2},
                              {FILAMENT, UTS, 1, 54.8},
                              {FILAMENT, UTS, 2, 25.2},
                              {FILAMENT, YS, 0, 53.3},
                              {FILAMENT, YS, 1, 58.5},
                              {FILAMENT, EL, 0, 9.2},
                              {FILAMENT, EL, 1, 6.1},
                              {FILAMENT, EL, 2, 6.7},
                              {FILAMENT, EL, 3, 5.9},
                              {FILAMENT, EL, 4, 2.0},
                              {FILAMENT, FM, 0, 1.619},
                              {FILAMENT, FM, 1, 2.052},
                              {FILAMENT, FM, 2, 2.032},
                              {FILAMENT, FS, 0, 89.4},
                              {FILAMENT, FS, 1, 98.4},
                              {FILAMENT, FS, 2, 32.3}});
  EXPECT_EQ(nullptr, only().find(FILAMENT, YS, 0, 2));
  struct Piece {
    int property, speed;
    std::string standard;
  };
  const Piece pieces[] = {{E, 1, "ASTM(D3039)ASTM"}, {UTS, 5, "ASTM(D3039)ASTM"}, {FM, 1, "ISO(178)ISO"}};
  const std::string printed = str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS);
  for (const Piece& p : pieces) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p.property << " " << BUILDS[o]);
      EXPECT_EQ(printed, only().phaseLabel(FILAMENT, p.property, 0));
      EXPECT_EQ(std::string(BUILDS[o]) + ", " + speedLabel(p.speed),
                only().orientationLabel(FILAMENT, p.property, 0, o));
      EXPECT_EQ(ElementTest::singleNote(speedNote(p.speed) + ", " + BUILDS[o] + " orientation, " + p.standard),
                str(only().at(FILAMENT, p.property, 0, o).getNote()));
    }
  }
  const std::string strains[] = {"6.9", "6.1", "1.5"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(ElementTest::singleNote(speedNote(5) + ", " + BUILDS[o] + " orientation, at " + strains[o] +
                                      "% strain, ISO(178)ISO"),
              str(only().at(FILAMENT, FS, 0, o).getNote()));
  }
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    atYield = str(ConstantsForPlasticsData::AT_YIELD);
  const std::string conditions[] = {atBreak, atYield, atBreak, atYield, atBreak};
  const int builds[] = {0, 0, 1, 1, 2};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(std::string(BUILDS[builds[o]]) + ", " + speedLabel(5) + ", " + conditions[o],
              only().orientationLabel(FILAMENT, EL, 0, o));
    EXPECT_EQ(ElementTest::singleNote(speedNote(5) + ", " + BUILDS[builds[o]] + " orientation, ASTM(D3039)ASTM, " +
                                      conditions[o]),
              str(only().at(FILAMENT, EL, 0, o).getNote()));
  }
  EXPECT_EQ("XY (flat), 5 mm/min, at yield", only().orientationLabel(FILAMENT, EL, 0, 1));
  EXPECT_EQ("15591|29|0|4", str(only().at(FILAMENT, EL, 0, 4).getDatasetUniqueIdentifierStr()));
  DataTest::forEachDataSet(only().byId(FILAMENT), [&](int p, int, int r, const BlockOfData& d) {
    if (p != E && p != UTS && p != YS && p != FM && p != FS && p != EL) return;
    SCOPED_TRACE(testing::Message() << p << "/" << r);
    EXPECT_EQ(str(References::ULTIMAKER_TECH_DATASHEET), str(d.getReference()));
    EXPECT_EQ("968", str(d.getAddEditHistoryVersionStr()));
  });
}

// The article's thermal values of printed pieces: each diffusivity the
// direction's conductivity over 1.191 g/cm3 times 0.3011472 cal/g-K (1.26
// J/g-K), the fourth direction the mean of the three; the conductivities
// by the hot-disk method, the diffusivities calculated; the specific heat
// under the solid phase.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, FilamentThermalValues) {
  const int K = Prop::THERMAL_CONDUCTIVITY, DIF = Prop::THERMAL_DIFFUSIVITY, CP = Prop::SPECIFIC_HEAT;
  expectSingleValues(only(), {{FILAMENT, CP, 0, 0.3011472},
                              {FILAMENT, K, 0, 0.00256},
                              {FILAMENT, K, 1, 0.00258},
                              {FILAMENT, K, 2, 0.00256},
                              {FILAMENT, K, 3, 0.002566667}});
  const double cp = valueOf(only(), FILAMENT, CP, 0, 0, 293.15);
  EXPECT_NEAR(1.26, cp * 4.184, 1e-6);
  double k = 0, a = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const double ko = valueOf(only(), FILAMENT, K, 0, o, 293.15), ao = valueOf(only(), FILAMENT, DIF, 0, o, 293.15);
    EXPECT_NEAR(ko / (1.191 * cp * 4.184), ao, 2e-6 * ao);
    if (o < 3) {
      k += ko / 3;
      a += ao / 3;
    } else {
      EXPECT_NEAR(k, ko, 1e-9);
      EXPECT_NEAR(a, ao, 1e-9);
    }
    const std::string kNote = str(only().at(FILAMENT, K, 0, o).getNote()),
                      aNote = str(only().at(FILAMENT, DIF, 0, o).getNote());
    EXPECT_EQ(o < 3, kNote.find("hot-disk method") != std::string::npos) << kNote;
    EXPECT_EQ(std::string::npos, aNote.find("hot-disk")) << aNote;
    EXPECT_EQ(o < 3, aNote.find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)) != std::string::npos);
    EXPECT_EQ(str(References::FFF_THERMAL_PROPERTIES_ARTICLE), str(only().at(FILAMENT, K, 0, o).getReference()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), only().phaseLabel(FILAMENT, CP, 0));
  EXPECT_EQ(str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS), only().orientationLabel(FILAMENT, CP, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS), only().phaseLabel(FILAMENT, K, 0));
  EXPECT_EQ("Z : build direction", only().orientationLabel(FILAMENT, K, 0, 2));
}

// The article's expansion from 293 to 373.16 K: dL/L the mean coefficient
// times (T - 293) and the coefficient of thermal expansion its slope in
// each direction; the fourth direction's dL/L and coefficient the means of
// the three, its mean coefficient within 3e-12 1/K of theirs; the density
// line gives 1.191 g/cm3 at 293 K and follows it over the average's cube.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, FilamentExpansionAndDensity) {
  for (double t = 293; t <= 373.16; t += 4) {
    SCOPED_TRACE(t);
    double mean[3] = {0, 0, 0};
    for (int o = 0; o < 4; ++o) {
      const double mte = valueOf(only(), FILAMENT, Prop::MTE, 0, o, t),
                   dl = valueOf(only(), FILAMENT, Prop::DL_L, 0, o, t),
                   cte = valueOf(only(), FILAMENT, Prop::CTE, 0, o, t);
      const double slope = (valueOf(only(), FILAMENT, Prop::DL_L, 0, o, t + 0.01) -
                            valueOf(only(), FILAMENT, Prop::DL_L, 0, o, t - 0.01)) /
                           0.02;
      EXPECT_NEAR(cte, slope, 1e-9) << o;
      if (o < 3) {
        EXPECT_NEAR(mte * (t - 293), dl, 1e-9) << o;
        mean[0] += mte / 3;
        mean[1] += dl / 3;
        mean[2] += cte / 3;
      } else {
        EXPECT_NEAR(mean[0], mte, 3e-12);
        EXPECT_NEAR(mean[1], dl, 1e-9);
        EXPECT_NEAR(mean[2], cte, 1e-10);
        const double d = 1 + dl, rho = valueOf(only(), FILAMENT, Prop::DENSITY, 0, 0, t);
        EXPECT_NEAR(1.191 / (d * d * d), rho, 1.5e-4);
      }
    }
  }
  EXPECT_NEAR(1.191, valueOf(only(), FILAMENT, Prop::DENSITY, 0, 0, 293), 2e-5);
  EXPECT_EQ("15591|24|0|0", str(only().at(FILAMENT, Prop::DENSITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), only().phaseLabel(FILAMENT, Prop::DENSITY, 0));
  // The mean coefficient across the print direction is noted "normal to
  // print direction", its dL/L and coefficient "normal to the print
  // direction"; the average's notes hold the printing conditions alone.
  const std::string mte1 = str(only().at(FILAMENT, Prop::MTE, 0, 1).getNote());
  EXPECT_EQ(0u, mte1.find("measured in-plane normal to print direction, "));
  for (int p : {(int)Prop::DL_L, (int)Prop::CTE}) {
    EXPECT_EQ(0u,
              str(only().at(FILAMENT, p, 0, 1).getNote()).find("measured in-plane normal to the print direction, "));
  }
  const std::string average = str(only().at(FILAMENT, Prop::MTE, 0, 3).getNote());
  EXPECT_EQ(0u, average.find("average of all directions, UltiMaker PC White 1642, "));
  EXPECT_EQ(std::string::npos, average.find("limited data"));
  EXPECT_NE(std::string::npos, mte1.find(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) +
                                         ", measured after 1 heating cycle, limited data, "));
  for (int p : {(int)Prop::MTE, (int)Prop::DL_L, (int)Prop::CTE, (int)Prop::DENSITY}) {
    const BlockOfData& d = only().at(FILAMENT, p, 0, p == Prop::DENSITY ? 0 : 2);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(373.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == Prop::MTE || p == Prop::DL_L ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ("968 988", str(d.getAddEditHistoryVersionStr())) << p;
  }
}

// Zelux polycarbonate: 1.2 g/cm3 without note or source, and the
// hemispherical total emissivity of a film over aluminium falling from 0.931
// at 175 K to 0.886 at 300 K.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, Zelux) {
  const Material& m = only().byId(ZELUX);
  EXPECT_EQ("Zelux polycarbonate", str(m.getFullName()));
  EXPECT_EQ("PC polycarbonate Zelux", str(m.getOtherNames()));
  EXPECT_EQ("PC (polycarbonate)", str(m.getComposition()));
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getTg());
  expectSingleValues(only(), {{ZELUX, Prop::DENSITY, -1, 1.2}});
  const BlockOfData& density = only().at(ZELUX, Prop::DENSITY, 0);
  EXPECT_EQ(ElementTest::singleNote(""), str(density.getNote()));
  EXPECT_TRUE(str(density.getReference()).empty());
  const BlockOfData& e = only().at(ZELUX, Prop::HEMI_TOTAL_EMISSIVITY, 0);
  EXPECT_EQ(175.0, e.getTemperature(0));
  EXPECT_EQ(300.0, e.getTemperature(1));
  EXPECT_EQ(0.0, e.getRefTemperatureK());
  EXPECT_NEAR(0.9307, valueOf(only(), ZELUX, Prop::HEMI_TOTAL_EMISSIVITY, 0, -1, 175), 1e-4);
  EXPECT_NEAR(0.8859, valueOf(only(), ZELUX, Prop::HEMI_TOTAL_EMISSIVITY, 0, -1, 300), 1e-4);
  EXPECT_EQ(str(References::PLASTICS_EMISSIVITY_SYMPOSIUM_PAPER), str(e.getReference()));
  EXPECT_EQ("948", str(e.getAddEditHistoryVersionStr()));
  EXPECT_EQ("1793|24|0|-1", str(density.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1793|20|0|-1", str(e.getDatasetUniqueIdentifierStr()));
}

// The polycarbonates' list box ends with the class's last record: Zelux,
// after the filament, the separator and XL1562.
TEST(PolycarbonatesP147_XenoyXL1339ToZelux, ItsLastRecordClosesTheListBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[POLYCARBONATES_BOX];
  const Material& last = db.materials[(FXint)box.lastIndex];
  EXPECT_EQ(POLYCARBONATES_BOX, last.getListBoxIndex());
  EXPECT_NE(POLYCARBONATES_BOX, db.materials[(FXint)box.lastIndex + 1].getListBoxIndex());
  EXPECT_EQ(ZELUX, last.getUniqueID());
  EXPECT_EQ(FILAMENT, db.materials[(FXint)box.lastIndex - 1].getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, db.materials[(FXint)box.lastIndex - 2].getFullName());
  EXPECT_EQ(XL1562, db.materials[(FXint)box.lastIndex - 3].getUniqueID());
}

}  // namespace

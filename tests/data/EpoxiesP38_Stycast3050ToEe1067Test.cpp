// The LOCTITE Stycast 3050 CAT 28, A 316-48, E 1070, E 2502, E 2534 FR and
// EE 1067 / HD 3561 of zDefineEpoxiesP38: records and separators, the
// resistivity pairs (single values, bounds and curves), the values given
// in ksi, the expansion sets of the recipe and of the two cure schedules
// of E 2502, and the sheets' curves against temperature and frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesP35Test;

const Epoxies& run() { return classRun(38, 70, 10); }

const std::vector<long> IDS = {11446, -1, 11450, -1, 11451, 11452, 11453, 11454, -1, 11455};
constexpr long E_1070 = 11451, E_2502 = 11452, EE_1067 = 11455;

// Each material's curves and single values.
struct SetCounts {
  long uid;
  int curves, singles;
};

TEST(EpoxiesP38_Stycast3050ToEe1067, AppendsSevenMaterialsAndThreeSeparators) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 48, 26);
  expectSetIdentifiers(run());
  expectCurvesPositive(run());
  expectCuredDensitiesFalling(run());
  const SetCounts counts[] = {{11446, 6, 5}, {11450, 5, 3}, {E_1070, 2, 1},  {E_2502, 12, 5},
                              {11453, 7, 2}, {11454, 6, 5}, {EE_1067, 10, 5}};
  for (const SetCounts& c : counts) {
    int curves = 0, singles = 0;
    DataTest::forEachDataSet(
        run().byId(c.uid), [&](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? singles : curves); });
    EXPECT_EQ(c.curves, curves) << c.uid;
    EXPECT_EQ(c.singles, singles) << c.uid;
  }
  const Identity rows[] = {
      {11446, 45, 378.15, EP_TYPE, 11},   {11450, 20, 418.15, EP_TYPE, 8}, {E_1070, 1, 418.15, EP_TYPE, 3},
      {E_2502, 67, 405.15, EP_TYPE, 17},  {11453, 75, 349.15, EP_TYPE, 9}, {11454, 75, 333.15, EP_TYPE, 11},
      {EE_1067, 36, 323.15, EP_TYPE, 15},
  };
  expectLaterIdentities(run(), rows, "C");
  EXPECT_EQ(
      std::string::npos,
      str(run().byId(E_1070).getComposition()).find(str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING)));
  // Only the surface resistivities given as single values came with
  // release 992.
  expectVersionAndReference(run(), VERSION, run().at(11446, P::ELECTRICAL_RESISTIVITY, 0).getReference(),
                            surfaceSets({11446, E_2502, 11454}));
  EXPECT_FALSE(run().at(EE_1067, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).isSinglePointData());
  EXPECT_NE(std::string::npos,
            str(run().byId(11450).getMaterialNote()).find(str(UserLabels::DC_single_value("1 kHz", "3.75"))));
}

// The volume resistivity as a single value (plain or a minimum), or as a
// line of ln rho falling with temperature whose note names the sheet's test
// temperatures; EE 1067 / HD 3561's surface resistivity falls the same way.
TEST(EpoxiesP38_Stycast3050ToEe1067, ResistivityPairsAndSheetValues) {
  expectResistivityPairs(run(), {11446, 11450, E_1070, E_2502, 11454, EE_1067});
  EXPECT_EQ(nullptr, run().find(11453, P::ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {E_2502, 11454L}) {
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString base = ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
          p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p));
      EXPECT_EQ(singleNote(str(base)), str(run().at(uid, p, 0).getNote())) << uid << " " << p;
    }
  }
  EXPECT_EQ(singleNote(""), str(run().at(11446, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(str(run().at(11450, P::ELECTRICAL_RESISTIVITY, 0).getNote()),
            str(run().at(E_1070, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_NE(std::string::npos, str(run().at(11450, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                   .find(str(UserLabels::limitedData("$$25C$$ and $$130C$$"))));
  EXPECT_EQ(str(run().at(EE_1067, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()),
            str(run().at(EE_1067, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  const std::pair<long, int> lines[] = {{11450, P::ELECTRICAL_RESISTIVITY},
                                        {E_1070, P::ELECTRICAL_RESISTIVITY},
                                        {EE_1067, P::ELECTRICAL_RESISTIVITY},
                                        {EE_1067, P::SURFACE_ELECTRICAL_RESISTIVITY}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.first);
    const BlockOfData& d = run().at(l.first, l.second, 0);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    const double top = d.getTemperature(1);
    EXPECT_GT(valueAt(d, l.second, 293), 10 * valueAt(d, l.second, top));
    EXPECT_GT(valueAt(d, l.second, top), 1e8);
  }
  EXPECT_DOUBLE_EQ(1.3e14, valueOf(run(), 11446, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(2.4e14, valueOf(run(), E_2502, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  // EE 1067 / HD 3561's strengths converted from the sheet's ksi.
  const KsiValue ksi[] = {{EE_1067, P::ULTIMATE_TENSILE_STRENGTH, 6.6}, {EE_1067, P::FLEXURAL_STRENGTH, 13.5}};
  expectKsiValues(run(), ksi);
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(atBreak, run().phaseLabel(EE_1067, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(singleNote(atBreak), str(run().at(EE_1067, P::PERCENT_ELONGATION, 0).getNote()));
  const std::pair<long, int> unnoted[] = {{11446, P::THERMAL_CONDUCTIVITY},          {11450, P::THERMAL_CONDUCTIVITY},
                                          {11454, P::THERMAL_CONDUCTIVITY},          {EE_1067, P::THERMAL_CONDUCTIVITY},
                                          {EE_1067, P::ULTIMATE_TENSILE_STRENGTH},   {EE_1067, P::FLEXURAL_STRENGTH},
                                          {11454, P::SURFACE_ELECTRICAL_RESISTIVITY}};
  for (const auto& u : unnoted) {
    EXPECT_EQ(singleNote(""), str(run().at(u.first, u.second, 0).getNote())) << u.first << " " << u.second;
  }
  EXPECT_EQ(str(run().at(E_2502, P::THERMAL_CONDUCTIVITY, 0).getNote()),
            str(run().at(11453, P::THERMAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_DOUBLE_EQ(17.3, valueOf(run(), 11450, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
}

// The recipe holds on the phase-level expansion sets; the mean coefficient
// of three sheets takes a third segment 20 K above the Tg break.
// E 1070 gives no expansion.
TEST(EpoxiesP38_Stycast3050ToEe1067, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {E_1070, E_2502});
  for (long uid : {11446L, 11454L, EE_1067}) {
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    ASSERT_EQ(3, mte.getNumOfEqu()) << uid;
    EXPECT_EQ(mte.getTemperature(1) + 20, mte.getTemperature(2)) << uid;
  }
  EXPECT_EQ(2, run().at(11450, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(339.0, run().at(11453, P::DL_L, 0).getTemperature(1));
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_EQ(nullptr, run().find(E_1070, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(E_1070, P::THERMAL_CONDUCTIVITY, 0));
}

// E 2502's expansion sets per cure schedule (orientations 0 and 1, none at
// phase level): each split at 405 K, dL/L zero at 293 K and continuous,
// the mean coefficient its slope below Tg, the density from the
// room-temperature one and dL/L; the hotter, shorter cure expands less.
TEST(EpoxiesP38_Stycast3050ToEe1067, E2502CureSchedules) {
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_EQ(nullptr, run().find(E_2502, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(E_2502, p, 0, 2)) << p;
  }
  double below[2] = {0, 0};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const std::string cure = run().orientationLabel(E_2502, P::DL_L, 0, o);
    EXPECT_EQ(0u, cure.find("cured "));
    const BlockOfData& dll = run().at(E_2502, P::DL_L, 0, o);
    const BlockOfData& mte = run().at(E_2502, P::MTE, 0, o);
    const BlockOfData& rho = run().at(E_2502, P::DENSITY, 0, o);
    for (int p : {(int)P::DENSITY, (int)P::MTE}) {
      EXPECT_EQ(cure, run().orientationLabel(E_2502, p, 0, o));
      EXPECT_NE(std::string::npos, str(run().at(E_2502, p, 0, o).getNote()).find(cure));
    }
    for (const BlockOfData* d : {&dll, &mte, &rho}) {
      ASSERT_EQ(2, d->getNumOfEqu());
      EXPECT_EQ(273.0, d->getTemperature(0));
      EXPECT_EQ(405.0, d->getTemperature(1));
      EXPECT_EQ(455.0, d->getTemperature(2));
    }
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_NEAR(valueAt(dll, P::DL_L, 405 - 1e-7), valueAt(dll, P::DL_L, 405 + 1e-7), 1e-9);
    below[o] = (valueAt(dll, P::DL_L, 400) - valueAt(dll, P::DL_L, 300)) / 100;
    EXPECT_NEAR(below[o], valueAt(mte, P::MTE, 350), 1e-9);
    const double rho293 = valueAt(rho, P::DENSITY, 293);
    for (double t : {273.0, 350.0, 430.0, 455.0}) {
      const double expected = rho293 / std::pow(1 + valueAt(dll, P::DL_L, t), 3);
      EXPECT_NEAR(expected, valueAt(rho, P::DENSITY, t), 1e-4 * expected) << t;
    }
  }
  EXPECT_GT(below[0], below[1]);
}

// The moduli fall (E 2502's a storage modulus); E 2502's strengths fall
// between the sheet's two temperatures, and its Brookfield viscosity with
// warming.  The dielectric curves pass through the sheets' values, EE 1067
// / HD 3561's at 25 C and 85 C.
TEST(EpoxiesP38_Stycast3050ToEe1067, SheetCurves) {
  expectModulusCurves(run(), {11446, E_2502, 11453, 11454});
  const std::string storage = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  EXPECT_EQ(storage, run().phaseLabel(E_2502, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(0u, str(run().at(E_2502, P::ELASTIC_MODULUS, 0).getNote()).find(storage + ", "));
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FLEXURAL_STRENGTH}) {
    const BlockOfData& s = run().at(E_2502, p, 0);
    EXPECT_GT(valueAt(s, p, 293), valueAt(s, p, 393.16)) << p;
    EXPECT_EQ(str(run().at(E_2502, P::FLEXURAL_STRENGTH, 0).getNote()), str(s.getNote())) << p;
  }
  const BlockOfData& visc = run().at(E_2502, P::VISCOSITY, 1, 0);
  EXPECT_EQ("Brookfield viscosity", run().orientationLabel(E_2502, P::VISCOSITY, 1, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(E_2502, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, run().find(E_2502, P::VISCOSITY, 1));
  for (double t = 293; t < 323; t += 5) {
    EXPECT_GT(valueAt(visc, P::VISCOSITY, t), valueAt(visc, P::VISCOSITY, t + 5)) << t;
  }
  EXPECT_GT(valueAt(visc, P::VISCOSITY, 323.16), 0);
  expectUnnamedMethodDielectrics(run(), {11446, E_2502, 11453, 11454}, 25);
  expectDielectricsAt(run(), EE_1067, "unknown method", {25, 85});
  for (int p : {DK, DF}) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = run().at(EE_1067, p, 0, o);
      EXPECT_EQ(p == DK && o == 1 ? 1 : 2, d.getNumOfEqu()) << p << " " << o;
      EXPECT_EQ(10000.0, d.getTemperature(d.getNumOfEqu())) << p << " " << o;
    }
  }
  const SheetPoint points[] = {
      {EE_1067, DK, 0, 100, 4.7}, {EE_1067, DK, 0, 1000, 4.7}, {EE_1067, DK, 0, 1e4, 4.6}, {EE_1067, DK, 1, 100, 8.3},
      {EE_1067, DK, 1, 1e4, 7.1}, {11453, DK, 0, 60, 6.6},     {11453, DK, 0, 1000, 6.1},  {11453, DK, 0, 1e6, 6.0},
      {11453, DF, 0, 60, 0.03},   {11453, DF, 0, 1000, 0.03},
  };
  expectSheetPoints(run(), points);
}

}  // namespace

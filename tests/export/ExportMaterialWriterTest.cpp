// The "Write data" step: refused choices, the Poisson's ratio source of the
// elastic modulus, ZADAR Classic duplicates, a missing file and the text
// that says what a write left.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "export/ExportMaterialWriter.h"
#include "export/ZadarClassicFile.h"
#include "tests/export/ExportFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramRunSupport.h"

using namespace ExportFixtures;

namespace {

struct FakePrompts : ExportMaterialWriter::Prompts {
  std::vector<std::string> titles;
  std::vector<std::string> texts;
  std::vector<double> asked;     ///< the value each prompt started from
  std::deque<double> answers;    ///< typed values; none left: cancel
  void message(const FXString& title, const FXString& text) override {
    titles.push_back(title.text());
    texts.push_back(text.text());
  }
  bool askConstantPoissonsRatio(double* value, bool* valid) override {
    asked.push_back(*value);
    if (answers.empty()) return false;
    *value = answers.front();
    answers.pop_front();
    *valid = *value >= 0.001 && *value <= 0.5;
    return true;
  }
};

struct Fixture {
  SolidWorksProp records[SolidWorksProp::NUM_ENTRIES];
  MultiplePropOutputOptions options;
  std::vector<ExportMaterialWriter::Choice> choices = std::vector<ExportMaterialWriter::Choice>(52);
  FakePrompts prompts;

  void tick(int p, const char* direction = "", int d = 0) {
    choices[p].include = true;
    choices[p].phaseText = "solid";
    choices[p].direction = direction;
    choices[p].directionIndex = d;
  }
  bool write(const Material& m, int format, int output, ZadarClassicFile* file = nullptr,
             bool database = true) {
    ExportMaterialWriter::Settings s;
    s.format = format;
    s.outputFormat = output;
    s.classicFile = file;
    ExportMaterialWriter w(m, s, &options, records);
    return w.write(choices.data(), database, &prompts);
  }
};

// An open ZADAR Classic file in SI units; the program's unit selection is
// given back afterwards.
struct OpenClassicFile {
  explicit OpenClassicFile(const char* name) : before(__global_unitsIndexClass) {
    __global_unitsIndexClass.setZadarClassicUnits(W::SI_MPL);
    EXPECT_TRUE(file.create((ProgramRun::makeTempDir() + "/" + name).c_str(), 0));
  }
  ~OpenClassicFile() { __global_unitsIndexClass = before; }
  UnitsIndexClass before;
  ZadarClassicFile file;
};

}  // namespace

TEST(ExportMaterialWriter, RefusesTwoStressStrainCurvesAndBlankPhases) {
  Fixture f;
  f.tick(4);
  f.tick(35);
  EXPECT_FALSE(f.write(steel(), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT));
  EXPECT_EQ(f.prompts.titles, std::vector<std::string>{"Stress-strain error"});
  Fixture g;
  g.tick(DENSITY);
  g.choices[DENSITY].phaseText = "";
  EXPECT_FALSE(g.write(steel(), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT));
  EXPECT_EQ(g.prompts.titles, std::vector<std::string>{"Phase error"});
  Fixture h;
  h.tick(DENSITY);
  h.choices[DENSITY].orientationEnabled = true;
  EXPECT_FALSE(h.write(steel(), W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT));
  EXPECT_EQ(h.prompts.titles, std::vector<std::string>{"Orientation error"});
}

TEST(ExportMaterialWriter, ConstantPoissonsRatioIsAskedUntilValid) {
  Material m;
  m.setFullName("Plain");
  addSet(&m, MODULUS, 293.0, 1200.0, "2.0E+02");
  Fixture f;
  f.tick(MODULUS);
  f.prompts.answers = {0.9, 0.28};
  EXPECT_TRUE(f.write(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT));
  EXPECT_EQ(f.prompts.asked, (std::vector<double>{0.33, 0.9}));
  EXPECT_TRUE(f.records[POISSON].getProp());
  EXPECT_FALSE(f.records[POISSON].getTempDependent());
  EXPECT_DOUBLE_EQ(f.records[POISSON].getRTvalue(), 0.28);
  EXPECT_STREQ(f.records[POISSON].getShortName().text(), "NUXY");
  // The next write starts from the last value; a cancel stops it.
  f.prompts.asked.clear();
  EXPECT_FALSE(f.write(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT));
  EXPECT_EQ(f.prompts.asked, (std::vector<double>{0.28}));
}

TEST(ExportMaterialWriter, SingleDatabaseRatioNeedsNoPrompt) {
  Material m;
  m.setFullName("Plain");
  addSet(&m, MODULUS, 293.0, 1200.0, "2.0E+02");
  m.setSinglePointRTData(POISSON, 0, "solid", "", "", 0.31, "");
  Fixture f;
  f.tick(MODULUS);
  EXPECT_TRUE(f.write(m, W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT));
  EXPECT_TRUE(f.prompts.asked.empty());
  EXPECT_DOUBLE_EQ(f.records[POISSON].getRTvalue(), 0.31);
  EXPECT_FALSE(f.records[POISSON].getTempDependent());
}

TEST(ExportMaterialWriter, ClassicRefusesDuplicatesAndAMissingFile) {
  OpenClassicFile classic("a.SI_MPL");
  ZadarClassicFile& file = classic.file;
  ASSERT_TRUE(file.isOpen());
  Fixture f;
  f.tick(CONDUCTIVITY, "KXX", 0);
  EXPECT_TRUE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &file));
  EXPECT_TRUE(f.prompts.titles.empty());
  EXPECT_GE(file.getText().find("MPDATA, KXX, _MATL, 1"), 0);
  EXPECT_TRUE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &file));
  EXPECT_EQ(f.prompts.titles, std::vector<std::string>{"Repeat property warning"});
  f.prompts.titles.clear();
  f.choices[CONDUCTIVITY].direction = "KYY";
  f.choices[CONDUCTIVITY].directionIndex = 1;
  EXPECT_TRUE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &file));
  EXPECT_TRUE(f.prompts.titles.empty());
  EXPECT_GE(file.getText().find("MPDATA, KYY, _MATL, 1"), 0);
  Fixture g;
  g.tick(DENSITY, "DENS", 0);
  EXPECT_FALSE(g.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, nullptr));
  EXPECT_EQ(g.prompts.titles, std::vector<std::string>{"Database file error"});
}

// A material the file cannot take (the disk full, the file-size limit
// reached) is refused with the system's reason; the file keeps what it had.
TEST(ExportMaterialWriter, AClassicFileThatCannotGrowSaysWhy) {
  OpenClassicFile classic("full.SI_MPL");
  ASSERT_TRUE(classic.file.isOpen());
  const FXString before = classic.file.getText();
  Fixture f;
  f.tick(CONDUCTIVITY, "KXX", 0);
  {
    const FileSizeLimit full((rlim_t)before.length() + 16);
    EXPECT_FALSE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &classic.file));
  }
  ASSERT_EQ(f.prompts.titles, std::vector<std::string>{"Database file error"});
  EXPECT_NE(f.prompts.texts[0].find("File too large."), std::string::npos) << f.prompts.texts[0];
  EXPECT_NE(f.prompts.texts[0].find(classic.file.getPath().text()), std::string::npos) << f.prompts.texts[0];
  EXPECT_STREQ(classic.file.getText().text(), before.text());
  std::ifstream in(classic.file.getPath().text(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), before.text());
}

TEST(ExportMaterialWriter, ClassicCountsAsWrittenOnlyWhatTheFileTook) {
  OpenClassicFile classic("c.SI_MPL");
  ASSERT_TRUE(classic.file.isOpen());
  Fixture f;
  f.tick(CONDUCTIVITY, "KXX", 0);
  // No file to take it, and a material without a table of it: neither
  // leaves the conductivity in the file, so the next material adds it.
  EXPECT_FALSE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, nullptr));
  Material empty;
  empty.setFullName("No data");
  EXPECT_TRUE(f.write(empty, W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &classic.file));
  EXPECT_EQ(f.prompts.titles, std::vector<std::string>{"Database file error"});
  f.prompts.titles.clear();
  EXPECT_TRUE(f.write(steel(), W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &classic.file));
  EXPECT_TRUE(f.prompts.titles.empty());
  EXPECT_GE(classic.file.getText().find("MPDATA, KXX, _MATL, 1"), 0);

  // Once it is there, the next material's is refused by name, and the
  // line under the properties says which and why.
  f.choices[CONDUCTIVITY].caption = "Thermal conductivity";
  ExportMaterialWriter::Settings s;
  s.format = W::ZADAR_CLASSIC_DB;
  s.outputFormat = UO::ZADAR_CLASSIC_FORMAT;
  s.classicFile = &classic.file;
  const Material second = steel("Steel 2");
  ExportMaterialWriter again(second, s, &f.options, f.records);
  EXPECT_TRUE(again.write(f.choices.data(), true, &f.prompts));
  EXPECT_EQ(f.prompts.titles, std::vector<std::string>{"Repeat property warning"});
  EXPECT_STREQ(again.writtenText(f.choices.data()).text(),
               "No property data were written: the database file holds Thermal conductivity (KXX) already.");
}

TEST(ExportMaterialWriter, ClassicConstantPoissonsRatioCarriesItsLabel) {
  // A modulus without Poisson's ratio data: the ratio's row offers no
  // direction, and the constant the user types still needs PRXY.
  OpenClassicFile classic("plain.SI_MPL");
  ASSERT_TRUE(classic.file.isOpen());
  Material m;
  m.setFullName("Plain");
  addSet(&m, MODULUS, 293.0, 1200.0, "2.0E+02");
  Fixture f;
  f.tick(MODULUS, "EX", 0);
  f.prompts.answers = {0.3};
  EXPECT_TRUE(f.write(m, W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, &classic.file));
  const FXString text = classic.file.getText();
  EXPECT_GE(text.find("/COM, data is in units of unitless\nMPDATA, PRXY, _MATL, 1, 3.000000e-01\n"), 0)
      << text.text();
  EXPECT_LT(text.find("MPDATA, ,"), 0);
  EXPECT_GE(text.find("MPDATA, EX, _MATL, 1, 2.000000e+11"), 0);
}

TEST(ExportMaterialWriter, TheWrittenTextNamesWhatTheWriteLeft) {
  Material m;
  m.setFullName("Plain");
  addSet(&m, MODULUS, 293.0, 1200.0, "2.0E+02");
  addSet(&m, DENSITY, 293.0, 1200.0, "7.8E+00");
  Fixture f;
  f.tick(MODULUS);
  f.tick(DENSITY);
  for (int p = 0; p < 52; ++p) f.choices[p].caption = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, p);
  f.prompts.answers = {0.28};
  ExportMaterialWriter::Settings s;
  s.format = W::SOLIDWORKS_DB;
  s.outputFormat = UO::SOLIDWORKS_XML_FORMAT;
  ExportMaterialWriter w(m, s, &f.options, f.records);
  ASSERT_TRUE(w.write(f.choices.data(), true, &f.prompts));
  // In the order of the dialog, the constant Poisson's ratio with its value.
  EXPECT_STREQ(w.writtenText(f.choices.data()).text(),
               "Written for the database material \"Plain\": Density, Elastic modulus, Poisson's ratio (constant 0.28)");

  OpenClassicFile open("b.SI_MPL");
  Fixture g;
  g.tick(DENSITY, "DENS", 0);
  g.choices[DENSITY].caption = "Density";
  s.format = W::ZADAR_CLASSIC_DB;
  s.outputFormat = UO::ZADAR_CLASSIC_FORMAT;
  s.classicFile = &open.file;
  ExportMaterialWriter classic(m, s, &g.options, g.records);
  ASSERT_TRUE(classic.write(g.choices.data(), true, &g.prompts));
  EXPECT_STREQ(classic.writtenText(g.choices.data()).text(), "Written to the database file for \"Plain\": Density");
}

// The modulus of a Classic file takes its Poisson's ratio and shear modulus
// from the database beside it (and the bulk modulus, which the Classic file
// has no line for).  Written again unchanged, nothing reaches the file: the
// ratio and the shear modulus, never ticked, are in it already as much as
// the modulus; and neither line names the bulk modulus.
TEST(ExportMaterialWriter, ClassicRewriteAddsNothingTheModulusBroughtAlong) {
  OpenClassicFile classic("again.SI_MPL");
  ASSERT_TRUE(classic.file.isOpen());
  Material m = steel("Steel 4340");
  addSet(&m, DefinePropNames::SHEAR_MODULUS, 293.0, 1200.0, "7.7E+01");
  addSet(&m, DefinePropNames::BULK_MODULUS, 293.0, 1200.0, "1.6E+02");
  Fixture f;
  f.tick(MODULUS, "EX", 0);
  f.tick(DENSITY, "DENS", 0);
  for (int p = 0; p < 52; ++p) f.choices[p].caption = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, p);
  ExportMaterialWriter::Settings s;
  s.format = W::ZADAR_CLASSIC_DB;
  s.outputFormat = UO::ZADAR_CLASSIC_FORMAT;
  s.classicFile = &classic.file;
  s.shearAndBulk = true;
  ExportMaterialWriter first(m, s, &f.options, f.records);
  ASSERT_TRUE(first.write(f.choices.data(), true, &f.prompts));
  const FXString once = classic.file.getText();
  for (const char* label : {"EX", "PRXY", "GXY", "DENS"})
    EXPECT_GE(once.find(FXString("MPDATA, ") + label + ", _MATL"), 0) << label << "\n" << once.text();
  EXPECT_STREQ(first.writtenText(f.choices.data()).text(),
               "Written to the database file for \"Steel 4340\": Density, Elastic modulus, Shear modulus, "
               "Poisson's ratio");
  EXPECT_TRUE(f.prompts.titles.empty());

  ExportMaterialWriter second(m, s, &f.options, f.records);
  ASSERT_TRUE(second.write(f.choices.data(), true, &f.prompts));
  EXPECT_STREQ(classic.file.getText().text(), once.text());
  EXPECT_EQ(f.prompts.titles, std::vector<std::string>(4, "Repeat property warning"));
  EXPECT_STREQ(second.writtenText(f.choices.data()).text(),
               "No property data were written: the database file holds Elastic modulus (EX), Shear modulus "
               "(GXY), Poisson's ratio (PRXY), Density (DENS) already.");
}

// The units the user-material editor's boxes choose and the units texts it
// writes of them, read back by the file's reader and by the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitSlots.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatUnitsChoice.h"

typedef UserMatUnitsChoice U;

TEST(UserMatUnitsChoice, DefaultsAndLabels) {
  const U units;
  EXPECT_STREQ(units.unitLabel(4).text(), "MPa");
  EXPECT_STREQ(units.unitLabel(3).text(), "GPa");
  EXPECT_STREQ(units.unitLabel(18).text(), "mm Hg");
  EXPECT_STREQ(units.unitLabel(1).text(), "W/(cm-K)");
  EXPECT_STREQ(units.unitLabel(8).text(), "1/K");
  // Written with the factor 1: the stored unit, not the family's first.
  EXPECT_STREQ(units.unitLabel(DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY).text(), "ohm");
}

// The label the table's heading and the plot's axis show is the unit the
// written factor converts from, for every property, with the boxes as they
// start: a value typed as labelled is stored as meant.
TEST(UserMatUnitsChoice, EveryLabelNamesTheUnitOfItsWrittenFactor) {
  const U units;
  const UnitsDefinitions definitions;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    // The expansion coefficients' label is the temperature scale's; the
    // editor's radios of the permeabilities are disabled.
    if (p == 8 || p == 16 || p == DefinePropNames::RELATIVE_PERMEABILITY ||
        p == DefinePropNames::ABSOLUTE_PERMEABILITY)
      continue;
    double x = 0, value = 0;
    units.getUnitsString(p, &x, &value);
    EXPECT_DOUBLE_EQ(definitions.getLocalUnitConversionFactor(p, units.unitIndex(p)), value)
        << p << " " << units.unitLabel(p).text();
  }
}

TEST(UserMatUnitsChoice, ChoicesFollowTheirFamily) {
  U units;
  units.choose(U::STRESS, 5);  // psi
  EXPECT_STREQ(units.unitLabel(13).text(), "psi");
  EXPECT_STREQ(units.unitLabel(51).text(), "psi");
  EXPECT_STREQ(units.unitLabel(3).text(), "GPa");
  units.choose(U::MODULUS, 3);  // ksi
  for (int p : {3, 11, 27, 32}) EXPECT_STREQ(units.unitLabel(p).text(), "ksi") << p;
  EXPECT_EQ(units.shownItem(U::MODULUS), 3);
}

TEST(UserMatUnitsChoice, UnitsTexts) {
  U units;
  double x = 0, value = 0;
  EXPECT_STREQ(units.getUnitsString(1, &x, &value).text(), "T_K 1.000000000e+00");
  units.choose(U::THERMAL_CONDUCTIVITY, 2);  // W/(m-K)
  EXPECT_STREQ(units.getUnitsString(1, &x, &value).text(), "T_K 1.000000000e+02");
  EXPECT_DOUBLE_EQ(value, 100);
  units.choose(U::TEMPERATURE, 3);  // Fahrenheit
  EXPECT_STREQ(units.getUnitsString(8, &x, &value).text(), "T_F 5.555555556e-01");
  EXPECT_STREQ(units.unitLabel(8).text(), "1/F");
  units.choose(U::SURFACE_TENSION, 2);  // mN/m
  EXPECT_STREQ(units.getUnitsString(38, &x, &value).right(15).text(), "1.000000000e+03");
  EXPECT_STREQ(units.getUnitsString(14, &x, &value).text(), "1.000000000e+00");
  EXPECT_STREQ(units.getUnitsString(45, &x, &value).text(), "");
  // A B-H curve: no token; the flux factor, then the field factor.
  units.choose(U::MAGNETIC_FLUX, 2);   // kG
  units.choose(U::MAGNETIC_FIELD, 1);  // Oe
  const FXString bh = units.getUnitsString(23, &x, &value);
  EXPECT_EQ(bh.contains(' '), 1) << bh.text();
  EXPECT_EQ(bh.find("T_"), -1);
  EXPECT_NE(x, 1.0);
  EXPECT_NE(value, 1.0);
}

namespace {

/// One data set as the editor stores it: its property, whether it is a
/// room-temperature value, and the unit choices it was saved with.
struct EditorUnits {
  int property;
  bool single;
  U choice;
  std::string what;
};

/// Every units choice the editor's boxes offer for a property: each
/// temperature scale, each unit of its own box (and of its x box).
std::vector<EditorUnits> everyChoiceOf(int p) {
  std::vector<EditorUnits> out;
  const int family = U::familyOf(p);
  const int scales = DefinePropNames::isPropTemperatureDependent(p) ? 4 : 1;
  const int items = family > U::TEMPERATURE ? UnitsNamesEnums::getNumUnits(UnitSlots::family(p)) : 1;
  const bool two = U::hasTwoUnitFactors(p);
  const int xItems = two ? UnitsNamesEnums::getNumUnits(UnitSlots::family(U::xSlotOf(p))) : 1;
  for (int single = 0; single < 2; ++single) {
    if (single && !DefinePropNames::propertySupportsSinglePointData(p)) continue;
    for (int scale = 0; scale < scales; ++scale)
      for (int item = 0; item < items; ++item)
        for (int xItem = 0; xItem < xItems; ++xItem) {
          U choice;
          choice.choose(U::TEMPERATURE, scale);
          if (family > U::TEMPERATURE) choice.choose((U::Family)family, item);
          if (two) choice.choose(U::xFamilyOf(p), xItem);
          out.push_back({p, single != 0, choice,
                         "property " + std::to_string(p) + (single ? " room-temperature value" : " x-y") +
                             " scale " + std::to_string(scale) + " unit " + std::to_string(item) + "/" +
                             std::to_string(xItem)});
        }
  }
  return out;
}

}  // namespace

// What the editor writes its own reader takes as written: no units text of
// a data set saved with any choice of the editor's boxes gives the start's
// "do not have units" warning, nor the editor's "Units not found" when the
// set is shown again, which shows the units it was saved in.
TEST(UserMatUnitsChoice, EveryUnitsTextTheEditorWritesReadsBackAsWritten) {
  int checked = 0;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    // The editor's radios of the permeabilities are disabled: it stores none.
    if (p == DefinePropNames::RELATIVE_PERMEABILITY || p == DefinePropNames::ABSOLUTE_PERMEABILITY) continue;
    for (const EditorUnits& e : everyChoiceOf(p)) {
      SCOPED_TRACE(e.what);
      UserMatEditorSession::Session s;
      s.units = e.choice;
      s.form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
      s.form.roomTemperature = e.single;
      s.form.metaData = "1";  // within the range of every property that stores one
      if (e.single) {
        s.form.table.assign(1, {"293.15", "10"});
      } else {
        s.form.table[0] = {"300", "10"};
        s.form.table[1] = {"400", "12"};
      }
      const UserMatDataSet::SaveResult saved = s.save(s.at(p, 0, -1), "ref");
      ASSERT_TRUE(saved.stored) << saved.message.text();
      FXArray<Material> list;
      list.append(s.material);
      const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(UserMatFileFixtures::compose(list));
      ASSERT_TRUE(r.ok) << r.problems.text();
      EXPECT_FALSE(r.unitsMissing) << "\"" << saved.unitsText.text() << "\"";
      ASSERT_EQ(r.materials.no(), 1);
      const Phase* back = r.materials[0].getProperty(p)->getPhase(0);
      EXPECT_STREQ(back->getUserMatUnitsStr().text(), saved.unitsText.text());
      UserMatForm shown;
      U loaded;
      const UserMatDataSet::LoadResult load =
          UserMatDataSet::load(r.materials[0], s.at(p, 0, -1), OutputOptions::Formatting(), shown, loaded);
      EXPECT_TRUE(load.found);
      EXPECT_STREQ(load.message.text(), "");
      EXPECT_STREQ(loaded.getUnitsString(p, nullptr, nullptr).text(), saved.unitsText.text());
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

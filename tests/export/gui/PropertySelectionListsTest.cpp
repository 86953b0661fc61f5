// The property selection as the data sheet's "Add to database" opens it for
// materials of the database (an iron-nickel alloy, an element, a filled
// polymer, a ceramic with Classic directions, a liquid with 64 orientations
// of one property, a user material read back from its file): every list of
// it clicked with the pointer opens, draws its rows on the screen, and the
// item chosen in it is what the write takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "datasheet/DataSheetSelection.h"
#include "datasheet/MaterialDataForm.h"
#include "export/ExportDatabaseLauncher.h"
#include "export/ExportPropertyChoices.h"
#include "export/MultiplePropOutput.h"
#include "support/DataTestSupport.h"
#include "support/DialogTestActions.h"
#include "support/DropDownActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/export/ExportFixtures.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/UserMatCopy.h"
#include "widgets/ComboBox_zrk1.h"

using namespace ExportFixtures;
namespace DD = DropDownActions;
using DP = DefinePropNames;

namespace {

const UIColorsStruct THEME = {FXRGB(236, 233, 216), FXRGB(255, 255, 255), FXRGB(128, 128, 128),
                              FXRGB(250, 250, 250), FXRGB(0, 120, 215)};

// The database material of that name.
Material databaseMaterial(const char* name) {
  const MaterialDatabase& all = DataTest::wholeDatabase();
  for (long i = 0; i <= all.lastDatabaseIndex; ++i)
    if (all.materials[(FXint)i].getFullName() == name) return all.materials[(FXint)i];
  ADD_FAILURE() << "no material " << name;
  return Material();
}

// Invar copied to the user materials, written to the file and read back.
Material userMaterial() {
  Material copy;
  EXPECT_TRUE(UserMatCopy::makeCopy(databaseMaterial("Invar"), false, &copy));
  FXArray<Material> one;
  one.append(copy);
  UserMatFileFixtures::ReadResult back = UserMatFileFixtures::read(UserMatFileFixtures::compose(one));
  EXPECT_TRUE(back.ok) << back.problems.text();
  return back.materials.no() ? back.materials[0] : Material();
}

// Brings a widget of the dialog's scrolled matrix into view, as the user
// drags the scroll bar to it (the contents move at once).
void scrollIntoView(FXWindow* w) {
  for (FXWindow* up = w->getParent(); up; up = up->getParent()) {
    if (!up->isMemberOf(FXMETACLASS(FXScrollWindow))) continue;
    FXScrollWindow* scroll = static_cast<FXScrollWindow*>(up);
    FXint x = 0, y = 0;
    w->translateCoordinatesTo(x, y, scroll->contentWindow(), 0, 0);
    if (x + w->getWidth() > scroll->getViewportWidth() - scroll->getXPosition() || x < -scroll->getXPosition() ||
        y + w->getHeight() > scroll->getViewportHeight() - scroll->getYPosition() || y < -scroll->getYPosition())
      scroll->setPosition(-x, -y);
    GuiTest::runEventsFor(5);
    return;
  }
}

struct Case {
  const char* name;  // null: the user material
  int format;
  int outputFormat;
  int pictureProperty;  // whose orientation list is kept as a picture, when asked for
  const char* picture;
};

class PropertySelectionLists : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  }
  void TearDown() override {
    for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
    delete owner;
    GuiTest::runEventsFor(30);
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }

  // Opens the list with the pointer, checks its popup is drawn, chooses its
  // last item (the first when the last is shown already), and checks the
  // write would take that item.
  void openAndChoose(MultiplePropOutput* dialog, const Material& m, int p, const char* which, ComboBox_zrk1* list,
                     const Case& c) {
    SCOPED_TRACE(std::string(which) + " list of " + DP::propName(DP::MEDIUM_NAME, p).text());
    scrollIntoView(list);
    std::string why;
    ASSERT_TRUE(DD::open(list, &why)) << why;
    if (c.picture && p == c.pictureProperty && std::string(which) == "orientation") {
      GuiTest::runEventsFor(100);
      GuiTest::screenshotWhenAsked(c.picture);
    }
    const int last = list->getNumItems() - 1;
    const int item = list->getText() == list->getItem(last) && last > 0 ? 0 : last;
    ASSERT_TRUE(DD::choose(list, item, &why)) << why;
    // The choice as the write reads it, against what the material offers.
    const ExportPropertyChoices offered(&m, c.format, OutputOptions::Formatting());
    const ExportMaterialWriter::Choice taken = dialog->choices()[p];
    const std::vector<ExportPropertyChoices::Entry> phases = offered.phases(p);
    if (list == dialog->getDirectionList(p)) {
      EXPECT_EQ(taken.directionIndex, item);
      EXPECT_EQ(taken.direction, ExportPropertyChoices::classicDirections(p)[item]);
    } else if (list == dialog->getPhaseList(p)) {
      ASSERT_LT(item, (int)phases.size());
      EXPECT_EQ(taken.phase, phases[item].index);
      EXPECT_EQ(taken.phaseText, phases[item].name);
      // The orientation list now offers that phase's own.
      const ExportPropertyChoices::Orientations o = offered.orientations(p, taken.phase);
      ComboBox_zrk1* orientations = dialog->getOrientationList(p);
      ASSERT_EQ(orientations->getNumItems(), (int)o.entries.size());
      for (size_t k = 0; k < o.entries.size(); ++k) EXPECT_EQ(orientations->getItem((int)k), o.entries[k].name);
      EXPECT_EQ(orientations->isEnabled() != FALSE, !o.entries.empty());
    } else {
      const ExportPropertyChoices::Orientations o = offered.orientations(p, taken.phase);
      ASSERT_LT(item, (int)o.entries.size());
      EXPECT_EQ(taken.orientation, o.entries[item].index);
      EXPECT_EQ(taken.orientationText, o.entries[item].name);
    }
  }

  FXMainWindow* owner = nullptr;
};

}  // namespace

TEST_F(PropertySelectionLists, EveryListOpensAndItsChoiceTakes) {
  const Case cases[] = {
      {"Invar", W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DP::SPECIFIC_HEAT, "property_lists_invar.png"},
      {"Iron", W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DP::YIELD_STRENGTH, "property_lists_iron.png"},
      {"VICTREX PEEK 450GL30", W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, -1, nullptr},
      {"CC(Al2O3)CC (alpha)", W::ZADAR_CLASSIC_DB, UO::ZADAR_CLASSIC_FORMAT, -1, nullptr},
      {"CC(C6H14)CC (2-methylpentane)", W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DP::MTE,
       "property_lists_64_orientations.png"},
      {nullptr, W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "user material");
    const Material m = c.name ? databaseMaterial(c.name) : userMaterial();
    MaterialDataFormOptions sheetOptions;
    sheetOptions.equationOutputFormat = UO::DATA_FORMAT;
    sheetOptions.databaseMaterialOpen = true;  // the database window's "Start Mat"
    for (int p = 0; p < DP::NUM_PROPERTIES; ++p)
      if (m.getAvailableProperty(p)) sheetOptions.iMaterialProperty = p;
    OutputOptions output;
    IterationOptions iteration;
    UnitOptions units;
    MultiplePropOutputOptions options;
    ExportDatabaseLauncher launcher;
    launcher.setup.options = &options;
    int lists = 0;
    {
      MaterialDataForm sheet(owner, c.format, THEME, &sheetOptions, 1);
      const long lastDatabaseIndex = DataTest::wholeDatabase().lastDatabaseIndex;
      sheet.setData(m, false, true, false, 0, true, false, 3, 5.0, 0, false, lastDatabaseIndex, nullptr,
                    c.name ? 10 : lastDatabaseIndex + 1, "/tmp", false, "", false, "help@example.org", false,
                    &output, &iteration, &units);
      sheet.setDatabaseOutputLauncher(&launcher);
      sheet.create();
      sheet.show(PLACEMENT_OWNER);
      // The sheet places itself once it is up (a timer of its own); the
      // user's first click comes after that.
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(
          &sheet, [&] { return !GuiTest::app()->hasTimeout(&sheet, MaterialDataForm::ID_POSITION_TIMER); }));
      GuiTest::clickPointer(sheet.getFormatButton(c.outputFormat), 4, 4);
      ASSERT_EQ(sheetOptions.equationOutputFormat, c.outputFormat);
      ASSERT_STREQ(sheet.getDisplayButton()->getText().text(), "Add to database");
      // The sheet widens to its new captions once laid out; the user's next
      // click comes after that.
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(&sheet));
      ModalDriver::expect("MultiplePropOutput", [&](FXTopWindow* d) {
        auto* dialog = static_cast<MultiplePropOutput*>(d);
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
        for (int p = 0; p < DP::NUM_PROPERTIES && !HasFatalFailure(); ++p) {
          // The orientations as the dialog opens, then those of another phase.
          const std::pair<const char*, ComboBox_zrk1*> rows[] = {{"direction", dialog->getDirectionList(p)},
                                                                 {"orientation", dialog->getOrientationList(p)},
                                                                 {"phase", dialog->getPhaseList(p)}};
          for (const auto& row : rows) {
            if (HasFatalFailure() || !row.second->isEnabled() || !DD::shownToTheUser(row.second)) continue;
            ++lists;
            openAndChoose(dialog, m, p, row.first, row.second, c);
          }
        }
        DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
      });
      GuiTest::clickPointer(sheet.getDisplayButton(), 10, 5);
    }
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_GE(lists, 3);
  }
}

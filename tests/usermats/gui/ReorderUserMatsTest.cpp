/*
 * Drives the reorder dialog through real FOX windows and checks the order of the rows and of the
 * numbers attached to them. Each test calls open() first, because the fixture creates only the
 * owner window up front. Commands go straight to the dialog's handler instead of through mouse
 * clicks, and results are read back with getData().
 */
#include <gtest/gtest.h>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "usermats/ReorderUserMats.h"

namespace {

class Reorder : public ::testing::Test {
protected:
  void SetUp() override { owner = GuiTest::openOwnerWindow(0, 0, 900, 700); }
  void TearDown() override {
    // The dialog was built on owner, so it goes first; if open() never ran, deleting null does
    // nothing.
    delete dialog;
    delete owner;
    GuiTest::runEventsFor(30);
  }
  void open(int rows, bool allowDelete) {
    dialog = new ReorderUserMats(owner, "Reorder", allowDelete, FXRGB(230, 230, 230), FXRGB(255, 255, 255));
    FXArray<FXString> names;
    std::vector<long> numbers;
    for (int i = 0; i < rows; ++i) {
      FXString name;
      name.format("material %d", i);
      names.append(name);
      // The number records the starting row, so 107 marks the row that began at index 7 wherever
      // it moves.
      numbers.push_back(100 + i);
    }
    dialog->setData(names, numbers.data());
    dialog->create();
    dialog->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(30);
  }
  void current(int row) {
    dialog->getList()->killSelection();
    dialog->getList()->setCurrentItem(row);
    dialog->getList()->selectItem(row);
  }
  void send(int id) { dialog->handle(dialog, FXSEL(SEL_COMMAND, id), nullptr); }
  std::vector<long> numbers() {
    std::vector<long> out((size_t)dialog->getList()->getNumItems());
    // Passing null skips the names; the buffer needs one slot per remaining row.
    dialog->getData(nullptr, out.data());
    return out;
  }

  FXMainWindow* owner = nullptr;
  ReorderUserMats* dialog = nullptr;
};

TEST_F(Reorder, EndsDoNotMove) {
  open(3, false);
  EXPECT_EQ(dialog->getList()->getCurrentItem(), 0);
  send(ReorderUserMats::ID_MOVE_UP);
  current(2);
  send(ReorderUserMats::ID_MOVE_DOWN);
  EXPECT_EQ(numbers(), (std::vector<long>{100, 101, 102}));
  EXPECT_FALSE(dialog->getDeleteButton()->shown());
}

TEST_F(Reorder, MovesCarryTheirNumbersAndScroll) {
  open(20, false);
  current(7);
  send(ReorderUserMats::ID_MOVE_UP);
  EXPECT_EQ(numbers()[6], 107);
  EXPECT_EQ(numbers()[7], 106);
  EXPECT_EQ(dialog->getList()->getCurrentItem(), 6);
  // The first move only swapped rows 6 and 7, so row 17 still holds 117.
  current(17);
  send(ReorderUserMats::ID_MOVE_DOWN);
  EXPECT_EQ(numbers()[18], 117);
  EXPECT_TRUE(dialog->getList()->isItemVisible(19));
  GuiTest::screenshotWhenAsked("reorder_user_mats.png");
}

TEST_F(Reorder, DeleteKeepsARowCurrent) {
  open(5, true);
  EXPECT_TRUE(dialog->getDeleteButton()->shown());
  current(4);
  send(ReorderUserMats::ID_DELETE_MAT);
  EXPECT_EQ(dialog->getList()->getNumItems(), 4);
  // With row 4 gone, the last index is 3.
  EXPECT_EQ(dialog->getList()->getCurrentItem(), 3);
  current(1);
  send(ReorderUserMats::ID_DELETE_MAT);
  EXPECT_EQ(dialog->getList()->getCurrentItem(), 1);
  FXArray<FXString> names;
  names.append("kept");
  std::vector<long> out(3);
  dialog->getData(&names, out.data());
  // Rows are appended after "kept": 1 + 3 = 4. ASSERT stops before the indexing below.
  ASSERT_EQ(names.no(), 4);
  EXPECT_STREQ(names[0].text(), "kept");
  EXPECT_STREQ(names[1].text(), "material 0");
  EXPECT_STREQ(names[2].text(), "material 2");
  EXPECT_EQ(out, (std::vector<long>{100, 102, 103}));
}

TEST_F(Reorder, OkAndCancel) {
  open(2, false);
  dialog->hide();
  // Registered beforehand because execute() blocks until the dialog closes.
  ModalDriver::expect("ReorderUserMats", [](FXTopWindow* w) { ModalDriver::accept(w); });
  EXPECT_NE(dialog->execute(PLACEMENT_OWNER), 0u);
  ModalDriver::expect("ReorderUserMats", [](FXTopWindow* w) { ModalDriver::cancel(w); });
  EXPECT_EQ(dialog->execute(PLACEMENT_OWNER), 0u);
}

}  // namespace

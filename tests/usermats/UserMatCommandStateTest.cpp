// The waiting command of the User Materials menu and the usable entries.
#include <gtest/gtest.h>

#include "usermats/UserMatCommandState.h"

typedef UserMatCommandState S;

TEST(UserMatCommandState, ArmedCommandsRunOnTheNextDoubleClick) {
  S s;
  EXPECT_EQ(s.doubleClick(true), S::OPEN_MATERIAL);
  s.armEdit();
  EXPECT_EQ(s.doubleClick(true), S::EDIT_MATERIAL);
  EXPECT_EQ(s.getPending(), S::NONE_PENDING);
  EXPECT_EQ(s.doubleClick(true), S::OPEN_MATERIAL);
  s.armDelete();
  EXPECT_EQ(s.doubleClick(true), S::DELETE_MATERIAL);
  // A built-in material opens as usual and the waiting edit is gone.
  s.armEdit();
  EXPECT_EQ(s.doubleClick(false), S::OPEN_MATERIAL);
  EXPECT_EQ(s.doubleClick(true), S::OPEN_MATERIAL);
  // Copy takes any material, also from the periodic table.
  EXPECT_TRUE(s.toggleCopy());
  EXPECT_EQ(s.doubleClick(false), S::COPY_MATERIAL);
  EXPECT_FALSE(s.copyPending());
  s.toggleCopy();
  EXPECT_EQ(s.elementClick(), S::COPY_MATERIAL);
  EXPECT_EQ(s.elementClick(), S::OPEN_MATERIAL);
}

TEST(UserMatCommandState, OtherCommandsCancel) {
  S s;
  s.armEdit();
  EXPECT_TRUE(s.anythingPending());
  s.reset();
  EXPECT_FALSE(s.anythingPending());
  EXPECT_TRUE(s.toggleCopy());
  EXPECT_STREQ(s.copyItemText(), "Cancel copy material to User Materials");
  EXPECT_FALSE(s.toggleCopy());  // the copy command again cancels it
  EXPECT_STREQ(s.copyItemText(), "Copy material to User Materials");
  s.toggleCopy();
  s.armDelete();  // "Delete material..." drops a waiting copy
  EXPECT_FALSE(s.copyPending());
  EXPECT_EQ(s.doubleClick(true), S::DELETE_MATERIAL);
}

TEST(UserMatCommandState, UsableMenuEntries) {
  // One row per state: local file, tab 24, then the usable entries in menu order.
  struct Case {
    S::Pending pending;
    bool local, tab;
    const char* usable;
  } cases[] = {
      {S::EDIT_PENDING, true, true, "000001000000"},
      {S::DELETE_PENDING, false, false, "000001000000"},
      {S::NONE_PENDING, true, true, "111110111111"},
      {S::NONE_PENDING, true, false, "110000000111"},
      {S::NONE_PENDING, false, true, "110000000000"},
  };
  for (const Case& c : cases) {
    S s;
    if (c.pending == S::EDIT_PENDING) s.armEdit();
    if (c.pending == S::DELETE_PENDING) s.armDelete();
    for (int item = 0; item < S::NUM_ITEMS; ++item)
      EXPECT_EQ(s.isEnabled((S::Item)item, c.local, c.tab), c.usable[item] == '1')
          << "pending " << c.pending << " local " << c.local << " tab " << c.tab << " item " << item;
  }
}

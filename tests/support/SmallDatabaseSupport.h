// A small database for window tests: the 103 elements (carbon without a
// unique ID, as in the real table) and a few materials in seven families,
// with a separator row, a designation and an ampersand in a name; and the
// window opened on it with HOME in a fresh folder.
#pragma once

#include <string>
#include <vector>

#include "app/Voru.h"

namespace SmallDatabase {

/// The load order and classes of the small database.
const Voru::LoadSource& source();

/// Tabs and list boxes the database fills.
constexpr int TAB_IRON = 1;
constexpr int TAB_CARBONS = 24;
constexpr int IRON = 1, NICKEL = 2, COPPER = 3, EXPANSION = 4, CARBONS = 15, WOODS = 43, OTHER = 74;

/// HOME points at a fresh folder while the object lives.
class TemporaryHome {
public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::string& path() const { return home; }
  /// The settings file a window opened now reads and writes.
  std::string iniPath() const { return home + "/VORU_WEXO/voru.ini"; }
  /// Creates the data folder and writes the settings file with `text`.
  void writeIni(const std::string& text) const;
  /// The same for the user-material file.
  void writeUserMats(const std::string& text) const;

private:
  std::string home;
  std::string savedHome;
};

/// The small database's load order with one more family, placed before
/// the first family of a later list box (a built-in class, a fixture's).
std::vector<LoadOrderFamily> familiesWith(const LoadOrderFamily& family);

/// Builds, creates and focuses a main window on the small database.
Voru* openWindow();
/// The same on another database (the small one with more classes, say).
Voru* openWindow(const Voru::LoadSource& source);

/// The first check button below `pane` whose text starts with `text`.
FXCheckButton* findCheck(FXWindow* pane, const std::string& text);

/// Ticks or clears a menu check as a click does: new state, then its message.
void clickCheck(FXCheckButton* check);

/// The first menu command directly in `pane` whose text holds `text`.
FXMenuCommand* findCommand(FXWindow* pane, const std::string& text);

} // namespace SmallDatabase

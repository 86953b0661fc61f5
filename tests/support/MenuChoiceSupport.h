// Menu entries chosen as the user chooses them: the menu opened by a click
// on its title (or by what brings a popup up), the pointer moved onto the
// entry and the entry clicked, every event through the display server.
#pragma once

#include <functional>
#include <string>

#include "base/FoxCompat.h"

namespace MenuChoice {

/// The menu title in a menu bar that opens `pane`; null when none does (a
/// popup menu).
FXMenuTitle* titleOf(FXPopup* pane);

/// Opens the menu `entry` stands in (a command, a check or a radio of a
/// menu pane) by a click on its title, unless it is open already, and
/// clicks the entry.  Returns what went otherwise than for a user (the
/// menu did not open, the entry is disabled, hidden or off the screen, the
/// click ran no command, a command left its menu open); empty when the
/// choice went as a user's; a choice that went wrong leaves no menu open.
/// A command has run, with every dialog it opened
/// come and gone, when this returns (the entry and its menu must outlive
/// it); a check or radio leaves its menu open, as it does for the user, and
/// the menu is then closed with closeMenu.
std::string choose(FXWindow* entry);

/// The same in a popup menu that `open` brings up (a release of the right
/// button through the server, say), made when it opens and run in a loop
/// of its own until it closes, as the program's context menus are:
/// `entryOf` finds the entry once the popup is up (null while it is not).
std::string chooseInPopup(const std::function<void()>& open, const std::function<FXWindow*()>& entryOf);

/// Opens the menu `pane` of a menu title by a click on the title and waits
/// until it is drawn; what went wrong, or empty.
std::string openMenu(FXPopup* pane);

/// Closes an open menu of a menu title as a user does, by a click on the
/// title again.  Empty when it closed.
std::string closeMenu(FXPopup* pane);

}  // namespace MenuChoice

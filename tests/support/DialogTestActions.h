// What the user does in the options dialogs, for the window tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <fxkeys.h>

#include "base/FoxCompat.h"

namespace DialogTestActions {

/// A click on a radio or check button: its new state, then its message.
inline void click(FXWindow* button, bool check = true) {
  if (button->isMemberOf(FXMETACLASS(FXRadioButton)))
    static_cast<FXRadioButton*>(button)->setCheck(check);
  else if (button->isMemberOf(FXMETACLASS(FXCheckButton)))
    static_cast<FXCheckButton*>(button)->setCheck(check);
  button->getTarget()->handle(button, FXSEL(SEL_COMMAND, button->getSelector()), (void*)(FXuval)check);
}

/// The user picks a colour in a well.
inline void pickColor(FXColorWell* well, FXColor color) {
  well->setRGBA(color);
  well->getTarget()->handle(well, FXSEL(SEL_COMMAND, well->getSelector()), (void*)(FXuval)color);
}

/// Types the texts into the first text fields of a window's tree, in tree
/// order, each taken by its target (when it has one) as a finished entry.
inline void typeIntoFields(FXWindow* window, std::initializer_list<const char*> texts) {
  auto next = texts.begin();
  std::function<void(FXWindow*)> visit = [&](FXWindow* parent) {
    for (FXWindow* c = parent->getFirst(); c && next != texts.end(); c = c->getNext()) {
      if (c->isMemberOf(FXMETACLASS(FXTextField))) {
        FXTextField* field = static_cast<FXTextField*>(c);
        field->setText(*next++);
        if (field->getTarget())
          field->getTarget()->handle(field, FXSEL(SEL_COMMAND, field->getSelector()), (void*)field->getText().text());
      }
      visit(c);
    }
  };
  visit(window);
}

/// Types a text into a field as the user does: the field emptied, then the
/// character of each key inserted the way the field takes a key press (a
/// number field's key filter refuses what it does not take).  A text longer
/// than a line is pasted whole, as nobody types ten thousand digits.
inline void typeKeys(FXTextField* field, const std::string& text) {
  const size_t LONGEST_TYPED = 80;
  field->setText("");
  auto insert = [&](const char* s) { field->handle(field, FXSEL(SEL_COMMAND, FXTextField::ID_INSERT_STRING), (void*)s); };
  if (text.size() > LONGEST_TYPED) {
    insert(text.c_str());
    return;
  }
  for (char c : text) {
    const char key[2] = {c, '\0'};
    insert(key);
  }
}

/// Another field of the program copies a text to the clipboard, as the
/// user's copy elsewhere does (`near` gives the window it is made in).  The
/// field holds the clipboard until it is deleted, after the paste.
inline std::unique_ptr<FXTextField> copyToClipboard(FXWindow* near, const std::string& text) {
  std::unique_ptr<FXTextField> source(
      new FXTextField(static_cast<FXComposite*>(near->getShell()), 10, nullptr, 0, LAYOUT_EXPLICIT));
  source->create();
  source->setText(FXString(text.data(), (FXint)text.size()));
  source->selectAll();
  source->handle(source.get(), FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
  return source;
}

/// Ctrl+V pressed and released in a window that has the focus.
inline void pressCtrlV(FXWindow* window) {
  FXEvent key{};
  key.type = SEL_KEYPRESS;
  key.code = KEY_v;
  key.state = CONTROLMASK;
  key.text = "v";
  window->handle(window, FXSEL(SEL_KEYPRESS, 0), &key);
  key.type = SEL_KEYRELEASE;
  window->handle(window, FXSEL(SEL_KEYRELEASE, 0), &key);
}

/// Pastes a text into a field as the user does: another field of the
/// program copies it to the clipboard, then Ctrl+V goes to the field, at
/// its cursor (in place of its selection, when it has one).
inline void paste(FXTextField* field, const std::string& text) {
  // The copy takes the selection away from the field; the user then
  // selects there again.
  const int anchor = field->getAnchorPos(), cursor = field->getCursorPos();
  const bool selected = anchor != cursor && field->isPosSelected(cursor);
  const std::unique_ptr<FXTextField> source = copyToClipboard(field, text);
  if (selected) {
    field->setSelection(std::min(anchor, cursor), std::abs(anchor - cursor));
    field->setCursorPos(cursor);
  }
  pressCtrlV(field);
}

/// A command with the given id sent to a dialog (a button press).
inline void send(FXObject* target, int id) { target->handle(target, FXSEL(SEL_COMMAND, id), nullptr); }

}  // namespace DialogTestActions

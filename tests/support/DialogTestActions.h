// What the user does in the options dialogs, for the window tests.
#pragma once

#include <functional>
#include <initializer_list>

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
/// order, each taken by its target as a finished entry.
inline void typeIntoFields(FXWindow* window, std::initializer_list<const char*> texts) {
  auto next = texts.begin();
  std::function<void(FXWindow*)> visit = [&](FXWindow* parent) {
    for (FXWindow* c = parent->getFirst(); c && next != texts.end(); c = c->getNext()) {
      if (c->isMemberOf(FXMETACLASS(FXTextField))) {
        FXTextField* field = static_cast<FXTextField*>(c);
        field->setText(*next++);
        field->getTarget()->handle(field, FXSEL(SEL_COMMAND, field->getSelector()), (void*)field->getText().text());
      }
      visit(c);
    }
  };
  visit(window);
}

/// A command with the given id sent to a dialog (a button press).
inline void send(FXObject* target, int id) { target->handle(target, FXSEL(SEL_COMMAND, id), nullptr); }

}  // namespace DialogTestActions

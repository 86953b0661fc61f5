// A text rendered once is usually plain text that renders to itself, and
// the file stores it so.  Markup inside markup of one kind (a note
// "LL(LL(2 mm)LL)LL") renders to a text that still holds markup, which the
// next save would render again, and the next: the note would change at
// every save.  Such a text is stored as typed instead; the reader gives it
// back unchanged and the data sheet renders it as it did before the save.
#include "usermats/UserMatStoredText.h"

#include "catalog/UserLabels.h"
#include "model/NoteAndReference.h"
#include "usermats/ReadWriteUserMats.h"

namespace {

/// What the reader gives back of a text written on a quoted line.
FXString asRead(const FXString& text) { return ReadWriteUserMats::fileSafeText(text).trim(); }

template <class Render>
FXString stable(const FXString& text, const Render& render) {
  const FXString typed = asRead(text);
  const FXString rendered = asRead(render(typed));
  return asRead(render(rendered)) == rendered ? rendered : typed;
}

}  // namespace

FXString UserMatStoredText::name(const FXString& fullName) {
  return stable(fullName, [](const FXString& text) {
    return UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING, text);
  });
}

FXString UserMatStoredText::label(const FXString& text, OutputOptions::Formatting formatting) {
  return stable(text, [formatting](const FXString& typed) {
    return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, typed);
  });
}

FXString UserMatStoredText::reference(const FXString& reference) {
  return stable(reference, [](const FXString& text) {
    return NoteAndReference::getReference(text, true, false, UserLabels::PLAIN_TEXT_ENCODING);
  });
}

FXString UserMatStoredText::field(const FXString& field) { return asRead(field); }

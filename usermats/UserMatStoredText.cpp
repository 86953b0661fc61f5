// A text rendered once is usually plain text that renders to itself, and
// the file stores it so.  Markup inside markup of one kind (a phase name
// "LL(LL(2 mm)LL)LL") renders to a text that still holds markup, which the
// next save would render again, and the next: the name would change at
// every save.  Such a text is stored as typed instead; the reader gives it
// back unchanged and the data sheet renders it as it did before the save.
// A note is never rendered here: rendered as plain text, its markup inside
// markup, its superscripts and its temperatures in the units of the day of
// the save would be lost to the sheet and to the editor.
#include "usermats/UserMatStoredText.h"

#include "catalog/UserLabels.h"
#include "model/NoteAndReference.h"
#include "usermats/ReadWriteUserMats.h"

namespace {

/// A text as its quoted line holds it: on one line and trimmed.
FXString asRead(const FXString& text) { return ReadWriteUserMats::fileSafeText(text).trim(); }

/// The text rendered and as read, when rendering that changes it no more.
template <class Render>
bool settled(const FXString& text, const Render& render, FXString* rendered) {
  *rendered = asRead(render(text));
  return asRead(render(*rendered)) == *rendered;
}

// The text is rendered as typed, as the file has always held it, so that a
// line break still counts as the sheet counts it.  Only a rendering that
// would change again is tried on the text's one line, and failing that the
// line itself is kept, blanks and all: the reader gives it back as it is,
// and the next save decides the same.
template <class Render>
FXString stable(const FXString& text, const Render& render) {
  FXString rendered;
  if (settled(text, render, &rendered)) return rendered;
  const FXString line = ReadWriteUserMats::fileSafeText(text);
  return settled(line, render, &rendered) ? rendered : line;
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

FXString UserMatStoredText::note(const FXString& note) { return ReadWriteUserMats::fileSafeText(note); }

FXString UserMatStoredText::reference(const FXString& reference) {
  return stable(reference, [](const FXString& text) {
    return NoteAndReference::getReference(text, true, false, UserLabels::PLAIN_TEXT_ENCODING);
  });
}

FXString UserMatStoredText::field(const FXString& field) { return asRead(field); }

// The hidden window that holds a picture on the system clipboard and hands
// it out as "image/bmp" while the program owns the clipboard.
#pragma once

#include "base/FoxCompat.h"

class ClipboardPicture : public FXShell {
  FXDECLARE(ClipboardPicture)

 protected:
  ClipboardPicture() {}

 public:
  explicit ClipboardPicture(FXApp* app);
  virtual ~ClipboardPicture() {}

  /// The one instance for the application, created on first use.
  static ClipboardPicture* instance(FXApp* app);

  /// Takes the clipboard with the BMP file bytes; false when it cannot.
  bool offer(const FXString& bmpBytes);
  const FXString& picture() const { return bmp; }
  FXDragType bmpType() const { return type; }

  long onClipboardLost(FXObject* sender, FXSelector sel, void* ptr);
  long onClipboardRequest(FXObject* sender, FXSelector sel, void* ptr);

 private:
  FXString bmp;
  FXDragType type = 0;
};

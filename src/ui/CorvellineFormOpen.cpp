// A saved game named on the command line, or handed over by a later start of the program.
#include "foundation/Error.h"
#include "foundation/Translate.h"
#include "ui/CorvellineForm.h"

void TCorvellineForm::OpenGameFile(const std::string& path) {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to load game."), [&] {
    OpenDialog.FileName = path;
    LoadGameFrom(path);
  });
}

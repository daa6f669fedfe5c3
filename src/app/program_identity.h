#pragma once

namespace grafici {

// Ties the windows to the installed desktop entry and gives them the
// program's icon. Call once the QApplication exists.
void SetProgramIdentity();

}  // namespace grafici

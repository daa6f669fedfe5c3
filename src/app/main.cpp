#include <QApplication>

#include "app/command_line.h"
#include "app/program_identity.h"
#include "platform/core/fpu.h"
#include "platform/forms/application.h"
#include "platform/forms/high_dpi.h"
#include "platform/forms/regional_settings_watcher.h"
#include "platform/text/decimal_separator.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

int main(int argc, char** argv) {
  if (const auto exit_code = grafici::AnswerCommandLine(argc, argv)) return *exit_code;

  grafici::InitFpu();
  grafici::DecimalSeparator();  // read the system's regional settings now

  grafici::UseWholeDevicePixelRatios();
  QApplication qt(argc, argv);
  grafici::SetProgramIdentity();
  grafici::Application application(qt);
  grafici::RegionalSettingsWatcher regional_settings(grafici::RegionalSettingsFiles(),
                                                     grafici::ReloadDecimalSeparator);

  application.CreateForm(grafici::Form1);  // the main window, shown
  application.CreateForm(grafici::Form2);  // the plot window, hidden
  return application.Run();
}

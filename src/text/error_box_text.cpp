#include "text/error_box_text.h"

namespace grafici {

std::string ErrorBoxText(const Exception& error) { return error.Message() + "."; }

}  // namespace grafici

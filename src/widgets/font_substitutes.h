// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "widgets/layout.h"

namespace grafici {

// The family every window and control asks for.
inline constexpr char kDesignFontFamily[] = "MS Sans Serif";

// The layouts were measured in the classic Windows sans serif, which Linux
// desktops lack; fontconfig's default sans serif is much wider and cuts the
// captions. Fonts with the same metrics (Liberation Sans from Debian's
// fonts-liberation2, Arimo, Arial, Nimbus Sans) keep every caption in its
// box: the first one installed stands in for it. Without any of them the
// desktop's default sans serif is used. Needs the QGuiApplication.
void SubstituteDesignFont();

// The font of a FontLayout: the design family (a font with its metrics stands
// in for it), pixel height, bold and italic.
QFont MakeFont(const FontLayout& layout);

}  // namespace grafici

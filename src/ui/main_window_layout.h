// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's layout: window properties and one row per
// control in creation order. Included by main_window.cpp and windows.cpp.

#include <array>

#include "command/designed_size.h"
#include "ui/main_window.h"
#include "widgets/layout.h"
#include "widgets/system_colors.h"

namespace grafici::main_window_layout {

// The window's own font has the {colour, height, bold, italic} form noted below for the controls:
// maroon, height -11, neither bold nor italic, with the negative height used like the table's -24,
// -19 and -16. The client size comes from kDesignedClientWidth and kDesignedClientHeight, so
// changing those constants resizes this window too. In kControls, each label's last name matches
// an edit row, and five labels name none. Tab stops run 0 to 16 over the edits and buttons only.
// The inf, sup, inf_x, sup_x and message boxes start hidden. Handlers sit only on a_box, b_box and
// the two buttons.
inline constexpr WindowLayout kLayout{"Grafici",
                                      231,
                                      87,
                                      kDesignedClientWidth,
                                      kDesignedClientHeight,
                                      kButtonShadow,
                                      {kMaroon, -11, false, false},
                                      true,
                                      true};

// Fonts are {colour, height, bold, italic}.
using enum ControlKind;

// clang-format off
inline constexpr std::array<ControlRow<MainWindow>, 36> kControls{{
  // kind    name      left  top    w   h  caption                                       font                          colour         visible tab     cursor     accessible name label for  handler
  {{kLabel,  "name_label",  312,   0, 154, 29, "Quembrol",                                   {kLime, -24, true, false},   kNavy,        true,   kNoTab, kDefaultCursor, nullptr,        nullptr},  nullptr},
  {{kLabel,  "subtitle_label",  192,  32, 451, 29, "Grafico di funzioni razionali, x  in [a,b]", {kLime, -24, true, true},    kNavy,        true,   kNoTab, kDefaultCursor, nullptr,        nullptr},  nullptr},
  {{kLabel,  "a_label",    8, 128,  24, 24, "a=",                                         {kRed, -19, true, false},    kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "a_box"},  nullptr},
  {{kLabel,  "b_label",    8, 160,  25, 24, "b=",                                         {kRed, -19, true, false},    kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "b_box"},  nullptr},
  {{kLabel,  "inf_label",  144, 104,  62, 24, "Inf(F)=",                                    {kRed, -19, true, false},    kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "inf_box"},  nullptr},
  {{kLabel,  "sup_label",  136, 176,  77, 24, "Sup(F)=",                                    {kRed, -19, true, false},    kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "sup_box"},  nullptr},
  {{kLabel,  "formula_label",  384,  64, 189, 24, "F(x)=Num(x)/Den(x)",                         {kAqua, -19, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        nullptr},  nullptr},
  {{kLabel,  "inf_x_label",  144, 136,  65, 24, "per X=",                                     {kBlue, -19, true, false},   kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "inf_x_box"},  nullptr},
  {{kLabel,  "sup_x_label",  144, 216,  65, 24, "per X=",                                     {kBlue, -19, true, false},   kDefaultColor, true,   kNoTab, kDefaultCursor, nullptr,        "sup_x_box"},  nullptr},
  {{kLabel,  "num_label", 368,  96, 234, 24, "Num=a'x^3+b'x^2+c'x+d'",                     {kAqua, -19, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        nullptr},  nullptr},
  {{kLabel,  "den_label", 360, 168, 248, 24, "Den=a''x^3+b''x^2+c''x+d''",                 {kAqua, -19, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        nullptr},  nullptr},
  {{kLabel,  "num_a_label", 352, 136,  25, 20, "a'=",                                        {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "num_a_box"},  nullptr},
  {{kLabel,  "num_b_label", 432, 136,  25, 20, "b'=",                                        {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "num_b_box"},  nullptr},
  {{kLabel,  "num_c_label", 512, 136,  25, 20, "c'=",                                        {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "num_c_box"},  nullptr},
  {{kLabel,  "num_d_label", 600, 136,  25, 20, "d'=",                                        {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "num_d_box"}, nullptr},
  {{kLabel,  "den_a_label", 352, 200,  26, 20, "a''=",                                       {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "den_a_box"}, nullptr},
  {{kLabel,  "den_b_label", 432, 200,  26, 20, "b''=",                                       {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "den_b_box"}, nullptr},
  {{kLabel,  "den_c_label", 512, 200,  26, 20, "c''=",                                       {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "den_c_box"}, nullptr},
  {{kLabel,  "den_d_label", 600, 200,  26, 20, "d''=",                                       {kAqua, -16, true, false},   kMaroon,      true,   kNoTab, kDefaultCursor, nullptr,        "den_d_box"}, nullptr},
  {{kEdit,   "a_box",    32, 120,  57, 32, nullptr,                                      {kRed, -19, true, false},    kDefaultColor, true,   0,      kDefaultCursor, "a=",           nullptr},  &MainWindow::OnAChanged},
  {{kEdit,   "b_box",    32, 160,  57, 32, nullptr,                                      {kRed, -19, true, false},    kDefaultColor, true,   1,      kDefaultCursor, "b=",           nullptr},  &MainWindow::OnBChanged},
  {{kButton, "draw_button",   8, 216,  97, 33, "Disegna",                                    {kMaroon, -19, true, false}, kDefaultColor, true,   2,      kHelpCursor,    nullptr,        nullptr},  &MainWindow::OnDraw},
  {{kButton, "exit_button",  24, 344,  65, 41, "Esci",                                       {kMaroon, -19, true, false}, kDefaultColor, true,   3,      kSplitCursor,  nullptr,        nullptr},  &MainWindow::OnExit},
  {{kEdit,   "inf_box",   208,  96,  65, 32, nullptr,                                      {kRed, -19, true, false},    kDefaultColor, false,  4,      kDefaultCursor, "Inf(F)=",      nullptr},  nullptr},
  {{kEdit,   "sup_box",   208, 168,  65, 32, nullptr,                                      {kRed, -19, true, false},    kDefaultColor, false,  5,      kDefaultCursor, "Sup(F)=",      nullptr},  nullptr},
  {{kEdit,   "inf_x_box",   208, 128,  65, 32, nullptr,                                      {kBlue, -19, true, false},   kDefaultColor, false,  6,      kDefaultCursor, "per X= (Inf)", nullptr},  nullptr},
  {{kEdit,   "sup_x_box",   200, 208,  65, 32, nullptr,                                      {kBlue, -19, true, false},   kDefaultColor, false,  7,      kDefaultCursor, "per X= (Sup)", nullptr},  nullptr},
  {{kEdit,   "num_a_box",   376, 136,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   8,      kDefaultCursor, "a'=",          nullptr},  nullptr},
  {{kEdit,   "num_b_box",   456, 136,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   9,      kDefaultCursor, "b'=",          nullptr},  nullptr},
  {{kEdit,   "num_c_box",   536, 136,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   10,     kDefaultCursor, "c'=",          nullptr},  nullptr},
  {{kEdit,   "num_d_box",  624, 136,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   11,     kDefaultCursor, "d'=",          nullptr},  nullptr},
  {{kEdit,   "den_a_box",  376, 200,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   12,     kDefaultCursor, "a''=",         nullptr},  nullptr},
  {{kEdit,   "den_b_box",  456, 200,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   13,     kDefaultCursor, "b''=",         nullptr},  nullptr},
  {{kEdit,   "den_c_box",  536, 200,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   14,     kDefaultCursor, "c''=",         nullptr},  nullptr},
  {{kEdit,   "den_d_box",  624, 200,  41, 28, nullptr,                                      {kAqua, -16, true, false},   kMaroon,      true,   15,     kDefaultCursor, "d''=",         nullptr},  nullptr},
  {{kEdit,   "message_box",  288, 272, 233, 32, nullptr,                                      {kRed, -19, true, true},     kDefaultColor, false,  16,     kDefaultCursor, "Messaggio",    nullptr},  nullptr},
}};
// clang-format on

}  // namespace grafici::main_window_layout

// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's form description: window properties and one row per
// control in creation order. Included by unit1.cpp and windows.cpp.

#include <array>

#include "draw/designed_size.h"
#include "forms/layout.h"
#include "forms/system_colors.h"
#include "ui/unit1.h"

namespace grafici::unit1 {

// The main window's properties: its title, two placement numbers, a client size taken from the
// shared designed-size constants, the window colour, the window font (colour, height, bold,
// italic) and two flags. clBtnShadow is a desktop colour from system_colors.h, so the form's
// background follows the desktop palette. TForm1's constructor hands this value to TForm before
// LoadControls builds the rows below. The controls do not take their background from it: in
// ControlLoader::Add, each control's palette sets only the roles its row gives, and the window
// colour is not one of them.
inline constexpr FormLayout kForm1Layout{"Grafici",
                                         231,
                                         87,
                                         kDesignedClientWidth,
                                         kDesignedClientHeight,
                                         clBtnShadow,
                                         {clMaroon, -11, false, false},
                                         true,
                                         true};

// Fonts are {colour, height, bold, italic}.
using enum ControlKind;

// clang-format off
inline constexpr std::array<ControlRow<TForm1>, 36> kForm1Controls{{
  // kind    name      left  top    w   h  caption                                       font                          colour         visible tab     cursor     accessible name label for  handler
  {{kLabel,  "Label1",  312,   0, 154, 29, "Quembrol",                                   {clLime, -24, true, false},   clNavy,        true,   kNoTab, crDefault, nullptr,        nullptr},  nullptr},
  {{kLabel,  "Label2",  192,  32, 451, 29, "Grafico di funzioni razionali, x  in [a,b]", {clLime, -24, true, true},    clNavy,        true,   kNoTab, crDefault, nullptr,        nullptr},  nullptr},
  {{kLabel,  "Label3",    8, 128,  24, 24, "a=",                                         {clRed, -19, true, false},    kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit1"},  nullptr},
  {{kLabel,  "Label4",    8, 160,  25, 24, "b=",                                         {clRed, -19, true, false},    kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit2"},  nullptr},
  {{kLabel,  "Label5",  144, 104,  62, 24, "Inf(F)=",                                    {clRed, -19, true, false},    kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit3"},  nullptr},
  {{kLabel,  "Label6",  136, 176,  77, 24, "Sup(F)=",                                    {clRed, -19, true, false},    kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit4"},  nullptr},
  {{kLabel,  "Label7",  384,  64, 189, 24, "F(x)=Num(x)/Den(x)",                         {clAqua, -19, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        nullptr},  nullptr},
  {{kLabel,  "Label8",  144, 136,  65, 24, "per X=",                                     {clBlue, -19, true, false},   kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit5"},  nullptr},
  {{kLabel,  "Label9",  144, 216,  65, 24, "per X=",                                     {clBlue, -19, true, false},   kDefaultColor, true,   kNoTab, crDefault, nullptr,        "Edit6"},  nullptr},
  {{kLabel,  "Label10", 368,  96, 234, 24, "Num=a'x^3+b'x^2+c'x+d'",                     {clAqua, -19, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        nullptr},  nullptr},
  {{kLabel,  "Label11", 360, 168, 248, 24, "Den=a''x^3+b''x^2+c''x+d''",                 {clAqua, -19, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        nullptr},  nullptr},
  {{kLabel,  "Label12", 352, 136,  25, 20, "a'=",                                        {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit7"},  nullptr},
  {{kLabel,  "Label13", 432, 136,  25, 20, "b'=",                                        {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit8"},  nullptr},
  {{kLabel,  "Label14", 512, 136,  25, 20, "c'=",                                        {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit9"},  nullptr},
  {{kLabel,  "Label15", 600, 136,  25, 20, "d'=",                                        {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit10"}, nullptr},
  {{kLabel,  "Label16", 352, 200,  26, 20, "a''=",                                       {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit11"}, nullptr},
  {{kLabel,  "Label17", 432, 200,  26, 20, "b''=",                                       {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit12"}, nullptr},
  {{kLabel,  "Label18", 512, 200,  26, 20, "c''=",                                       {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit13"}, nullptr},
  {{kLabel,  "Label19", 600, 200,  26, 20, "d''=",                                       {clAqua, -16, true, false},   clMaroon,      true,   kNoTab, crDefault, nullptr,        "Edit14"}, nullptr},
  {{kEdit,   "Edit1",    32, 120,  57, 32, nullptr,                                      {clRed, -19, true, false},    kDefaultColor, true,   0,      crDefault, "a=",           nullptr},  &TForm1::Edit1Change},
  {{kEdit,   "Edit2",    32, 160,  57, 32, nullptr,                                      {clRed, -19, true, false},    kDefaultColor, true,   1,      crDefault, "b=",           nullptr},  &TForm1::Edit2Change},
  {{kButton, "Button1",   8, 216,  97, 33, "Disegna",                                    {clMaroon, -19, true, false}, kDefaultColor, true,   2,      crHelp,    nullptr,        nullptr},  &TForm1::Button1Click},
  {{kButton, "Button2",  24, 344,  65, 41, "Esci",                                       {clMaroon, -19, true, false}, kDefaultColor, true,   3,      crHSplit,  nullptr,        nullptr},  &TForm1::Button2Click},
  {{kEdit,   "Edit3",   208,  96,  65, 32, nullptr,                                      {clRed, -19, true, false},    kDefaultColor, false,  4,      crDefault, "Inf(F)=",      nullptr},  nullptr},
  {{kEdit,   "Edit4",   208, 168,  65, 32, nullptr,                                      {clRed, -19, true, false},    kDefaultColor, false,  5,      crDefault, "Sup(F)=",      nullptr},  nullptr},
  {{kEdit,   "Edit5",   208, 128,  65, 32, nullptr,                                      {clBlue, -19, true, false},   kDefaultColor, false,  6,      crDefault, "per X= (Inf)", nullptr},  nullptr},
  {{kEdit,   "Edit6",   200, 208,  65, 32, nullptr,                                      {clBlue, -19, true, false},   kDefaultColor, false,  7,      crDefault, "per X= (Sup)", nullptr},  nullptr},
  {{kEdit,   "Edit7",   376, 136,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   8,      crDefault, "a'=",          nullptr},  nullptr},
  {{kEdit,   "Edit8",   456, 136,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   9,      crDefault, "b'=",          nullptr},  nullptr},
  {{kEdit,   "Edit9",   536, 136,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   10,     crDefault, "c'=",          nullptr},  nullptr},
  {{kEdit,   "Edit10",  624, 136,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   11,     crDefault, "d'=",          nullptr},  nullptr},
  {{kEdit,   "Edit11",  376, 200,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   12,     crDefault, "a''=",         nullptr},  nullptr},
  {{kEdit,   "Edit12",  456, 200,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   13,     crDefault, "b''=",         nullptr},  nullptr},
  {{kEdit,   "Edit13",  536, 200,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   14,     crDefault, "c''=",         nullptr},  nullptr},
  {{kEdit,   "Edit14",  624, 200,  41, 28, nullptr,                                      {clAqua, -16, true, false},   clMaroon,      true,   15,     crDefault, "d''=",         nullptr},  nullptr},
  {{kEdit,   "Edit15",  288, 272, 233, 32, nullptr,                                      {clRed, -19, true, true},     kDefaultColor, false,  16,     crDefault, "Messaggio",    nullptr},  nullptr},
}};
// clang-format on

}  // namespace grafici::unit1
